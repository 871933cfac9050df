/*
 * Turns text into outlines and draws them with an optional glow and border. A letter is taken from
 * the font the first time it is needed, brought to size 1 and kept. SetLine puts letters side by
 * side at that size, and TextShape scales the line and sets it in its box. The kept letters are
 * shared by all threads, behind a lock.
 */
#include "sample/kit/text.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

namespace miravune::sample {
namespace {

// Outlines are taken once, so large that rounding does not matter.
constexpr double kMasterSize = 512;
constexpr double kCapitalHeight = 0.73;

// At size 1, starting at the origin on the base line.
struct Lettering {
    Shape shape;
    double width = 0;
};

Shape CurrentPath(cairo_t* cairo) {
    Shape shape;
    cairo_path_t* path = cairo_copy_path(cairo);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const auto point = [&](int n) { return Point{path->data[i + n].point.x, path->data[i + n].point.y}; };
        switch (path->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO: shape.MoveTo(point(1)); break;
            case CAIRO_PATH_LINE_TO: shape.LineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: shape.CurveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: shape.Close(); break;
        }
    }
    cairo_path_destroy(path);
    return shape;
}

Lettering LoadLetter(Face face, const std::string& letter) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit the outline to the pixels of the large size, and the distortion would stay
    // when it is scaled down.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_select_font_face(cairo, face == Face::Title ? "IPAPMincho" : "IPAPGothic", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, kMasterSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, letter.c_str(), &extents);
    cairo_text_path(cairo, letter.c_str());
    Lettering lettering{CurrentPath(cairo).Scaled(1 / kMasterSize), extents.x_advance / kMasterSize};
    cairo_font_options_destroy(options);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return lettering;
}

const Lettering& Letter(Face face, std::string_view letter) {
    static std::mutex mutex;
    static std::map<std::pair<Face, std::string>, Lettering> letters;
    // The lock covers the loading too, so no thread sees an unfinished letter. A map keeps its
    // entries in place, so the returned reference stays good after the lock is gone.
    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = letters.try_emplace({face, std::string(letter)});
    if (isNew) entry->second = LoadLetter(face, entry->first.second);
    return entry->second;
}

Lettering SetLine(std::string_view text, const TextStyle& style) {
    Lettering line;
    while (!text.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a character of three bytes is
        // looked up as one letter.
        size_t length = 1;
        while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
        const Lettering& letter = Letter(style.face, text.substr(0, length));
        text.remove_prefix(length);
        line.shape += letter.shape.Moved({line.width, 0});
        // Spacing is given at the style's size, so it is divided down to size 1, and none follows
        // the last letter.
        line.width += letter.width + (text.empty() ? 0 : style.spacing / style.size);
    }
    return line;
}

}  // namespace

double TextWidth(std::string_view text, const TextStyle& style) {
    return SetLine(text, style).width * style.size;
}

Shape TextShape(std::string_view text, const Box& box, const TextStyle& style) {
    // An empty line has no width to divide by below.
    if (text.empty()) return {};
    const Lettering line = SetLine(text, style);
    // A line that is 11 wide at size 1 gets size 10 in a box of 110, even if the style asks for
    // 20.
    const double size = std::min(style.size, box.width / line.width);
    const double indent = (box.width - line.width * size) * static_cast<int>(style.align) / 2;
    return line.shape.Scaled(size).Moved(
        {box.x + indent, std::round(box.Center().y + size * kCapitalHeight / 2)});
}

void DrawText(Picture& picture, std::string_view text, const Box& box, const TextStyle& style) {
    const Shape shape = TextShape(text, box, style);
    if (style.glow.alpha > 0) {
        for (const double reach : {0.35, 0.15}) picture.Haze(shape, style.glow, style.size * reach);
    }
    // The widest stroke goes first and the fill last, so 1.5 of the outline stays visible on each
    // side.
    if (style.outline.alpha > 0) picture.Stroke(shape, style.outline, style.weight + 3);
    if (style.weight > 0) picture.Stroke(shape, style.color, style.weight);
    picture.Fill(shape, style.color);
}

}  // namespace miravune::sample
