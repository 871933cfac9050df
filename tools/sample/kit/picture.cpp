/*
 * Draws shapes, gradients, blurs and other pictures into an image in memory through Cairo. A
 * picture owns one context, which keeps the pixels alive, and its drawing methods change colour,
 * clip or coordinates under a SavedState that puts the old state back. Inside, Placed and
 * BothSides build on this: they change the shared context, run the caller's function so that its
 * calls draw through the change, and undo it. Blur and Tint work on the bytes themselves, and so
 * tell Cairo with a flush and a dirty mark.
 */
#include "sample/kit/picture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace miravune::sample {
namespace {

// Undoes the changes to the context's state when it ends.
class SavedState {
public:
    explicit SavedState(cairo_t* cairo) : m_pCairo(cairo) { cairo_save(cairo); }
    ~SavedState() { cairo_restore(m_pCairo); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    operator cairo_t*() const { return m_pCairo; }

private:
    cairo_t* m_pCairo;
};

cairo_t* CreateContext(SIZE size, cairo_format_t format) {
    cairo_surface_t* surface = cairo_image_surface_create(format, size.cx, size.cy);
    cairo_t* cairo = cairo_create(surface);
    // The context holds its own reference to the surface, so this only gives up ours, and
    // destroying the context later frees both.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    return cairo;
}

void Trace(cairo_t* cairo, const Shape& shape) {
    for (const auto& [verb, to, first, second] : shape.Steps()) {
        switch (verb) {
            case Shape::Verb::Move: cairo_move_to(cairo, to.x, to.y); break;
            case Shape::Verb::Line: cairo_line_to(cairo, to.x, to.y); break;
            case Shape::Verb::Curve:
                cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y);
                break;
            case Shape::Verb::Close: cairo_close_path(cairo); break;
        }
    }
}

void SetPaint(cairo_t* cairo, const Paint& paint, Blend blend = Blend::Over) {
    // Indexed by Blend, so the two must keep the same order.
    constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD, CAIRO_OPERATOR_ATOP,
                                               CAIRO_OPERATOR_DEST_OUT};
    cairo_set_operator(cairo, kOperators[static_cast<int>(blend)]);

    const auto& [colors, from, to, isRadial] = paint;
    // A lone colour needs no pattern, and leaving here also keeps the stops below from dividing by
    // zero. Three colours land at 0, 0.5 and 1.
    if (colors.size() == 1) {
        cairo_set_source_rgba(cairo, colors[0].red, colors[0].green, colors[0].blue, colors[0].alpha);
        return;
    }
    cairo_pattern_t* pattern =
        isRadial ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x)
                 : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (size_t i = 0; i < colors.size(); ++i) {
        const auto [red, green, blue, alpha] = colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, double(i) / double(colors.size() - 1), red, green, blue,
                                          alpha);
    }
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

// Averages each of `count` lines with its neighbours. Beyond the ends the edge goes on.
void BoxBlur(uint8_t* out, const uint8_t* source, int count, std::span<int> sums, int radius) {
    const size_t lineSize = sums.size();
    const auto line = [=](int index) { return source + std::min(std::max(index, 0), count - 1) * lineSize; };
    // Stands in for a division, in 16-bit fixed point. With a radius of 1 it is 21845, and three
    // bytes of 255 give 765 * 21845 + 32768, which shifts down to 255. The sum is at most 255
    // times the window, so the product fits an int.
    const int share = (1 << 16) / (2 * radius + 1);
    int* sum = sums.data();
    std::ranges::fill(sums, 0);
    for (int index = -radius; index <= radius; ++index) {
        std::transform(sum, sum + lineSize, line(index), sum, std::plus{});
    }
    for (int index = 0; index < count; ++index, out += lineSize) {
        const uint8_t *entering = line(index + radius + 1), *leaving = line(index - radius);
        for (size_t i = 0; i < lineSize; ++i) {
            out[i] = uint8_t((sum[i] * share + (1 << 15)) >> 16);
            sum[i] += entering[i] - leaving[i];
        }
    }
}

// Two box blurs each way come near enough to a bell.
void BlurSurface(cairo_surface_t* surface, int bytesPerPixel, double reach) {
    cairo_surface_flush(surface);
    uint8_t* bytes = cairo_image_surface_get_data(surface);
    const size_t pitch = cairo_image_surface_get_stride(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Two passes each spread by the radius, so half the reach is enough: a reach of 9 gives 4 and
    // spreads 8.
    const int radius = std::max(1, int(reach / 2));
    std::vector<uint8_t> halfway(pitch * height);
    std::vector<int> sums(pitch);
    for (int pass = 0; pass < 2; ++pass) {
        BoxBlur(halfway.data(), bytes, height, sums, radius);
        for (size_t row = 0; row < halfway.size(); row += pitch) {
            BoxBlur(bytes + row, &halfway[row], int(pitch) / bytesPerPixel,
                    std::span(sums).first(bytesPerPixel), radius);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

Picture::Picture(SIZE size)
    : m_Size(size), m_pCairo(CreateContext(size, CAIRO_FORMAT_ARGB32), cairo_destroy) {}

void Picture::Wash(const Paint& paint, Blend blend) {
    const SavedState cairo(m_pCairo.get());
    SetPaint(cairo, paint, blend);
    cairo_paint(cairo);
}

void Picture::Fill(const Shape& shape, const Paint& paint, Blend blend) {
    const SavedState cairo(m_pCairo.get());
    SetPaint(cairo, paint, blend);
    Trace(cairo, shape);
    cairo_fill(cairo);
}

void Picture::Stroke(const Shape& shape, const Paint& paint, double width) {
    const SavedState cairo(m_pCairo.get());
    SetPaint(cairo, paint);
    cairo_set_line_width(cairo, width);
    Trace(cairo, shape);
    cairo_stroke(cairo);
}

void Picture::Haze(const Shape& shape, Color color, double blur, Blend blend) {
    // A wide blur is worked out on a coarser grid, which nobody can tell.
    const double grid = std::max(1.0, std::floor(blur / 4));
    // The margin lets the blur die out before the edge of the mask. A blur of 20 gives a grid of 5
    // and a margin of 30, and the mask is then blurred by 4 cells.
    const Box area = shape.Bounds().Inset(-blur - 2 * grid);
    const Point corner{std::floor(area.x), std::floor(area.y)};
    const SIZE size{int(area.width / grid) + 2, int(area.height / grid) + 2};
    const decltype(m_pCairo) mask(CreateContext(size, CAIRO_FORMAT_A8), cairo_destroy);
    Trace(mask.get(), shape.Moved(corner * -1).Scaled(1 / grid));
    cairo_fill(mask.get());
    BlurSurface(cairo_get_target(mask.get()), 1, blur / grid);

    const SavedState cairo(m_pCairo.get());
    SetPaint(cairo, color, blend);
    // Cairo applies the last transform first, so the cells grow to their full size and then move
    // to the corner, which undoes the way the shape was put into the mask.
    cairo_translate(cairo, corner.x, corner.y);
    cairo_scale(cairo, grid, grid);
    cairo_mask_surface(cairo, cairo_get_target(mask.get()), 0, 0);
}

void Picture::Glow(Point center, double radius, Color color) {
    std::vector<Color> falloff;
    // The strengths sit a sixth of the radius apart, so 0.16 is left halfway out. The last is 0,
    // so that no rim shows.
    for (const double strength : {1.0, 0.6, 0.33, 0.16, 0.065, 0.018, 0.0})
        falloff.push_back(color.Faded(strength));
    Fill(Circle(center, radius), Outward(center, radius, falloff));
}

void Picture::Draw(const Picture& other, Point at, double opacity) {
    const SavedState cairo(m_pCairo.get());
    cairo_set_source_surface(cairo, cairo_get_target(other.m_pCairo.get()), at.x, at.y);
    cairo_paint_with_alpha(cairo, opacity);
}

void Picture::Inside(const Shape& shape, const Drawing& drawing) {
    const SavedState cairo(m_pCairo.get());
    Trace(cairo, shape);
    // Cairo intersects this with the clip in force, so nested calls can only narrow the area.
    cairo_clip(cairo);
    drawing();
}

void Picture::Placed(Point origin, double scale, double turns, const Drawing& drawing) {
    const SavedState cairo(m_pCairo.get());
    // These take effect from last to first: what is drawn turns about its own origin, is scaled,
    // and then lands at `origin`.
    cairo_translate(cairo, origin.x, origin.y);
    cairo_scale(cairo, scale, scale);
    cairo_rotate(cairo, turns * kTurn);
    drawing();
}

void Picture::BothSides(const Drawing& drawing) {
    drawing();
    const SavedState cairo(m_pCairo.get());
    cairo_scale(cairo, -1, 1);
    drawing();
}

void Picture::Blur(double reach) { BlurSurface(cairo_get_target(m_pCairo.get()), sizeof(uint32_t), reach); }

void Picture::Tint(Color light) {
    for (uint32_t& pixel : Pixels()) {
        // Shares must stay within 0 to 1, as a larger one could carry a channel into its
        // neighbour. A byte of 200 with a share of 0.5 becomes 100.
        const auto lit = [&](int shift, double share) {
            return uint32_t((pixel >> shift & 0xFF) * share) << shift;
        };
        pixel = (pixel & 0xFF000000) | lit(16, light.red) | lit(8, light.green) | lit(0, light.blue);
    }
}

Picture Picture::Resized(SIZE size) const {
    Picture resized(size);
    const SavedState cairo(resized.m_pCairo.get());
    cairo_scale(cairo, double(size.cx) / m_Size.cx, double(size.cy) / m_Size.cy);
    cairo_set_source_surface(cairo, cairo_get_target(m_pCairo.get()), 0, 0);
    // Without this, the edge pixels would blend with the clear space outside and turn faint.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    return resized;
}

std::span<uint32_t> Picture::Pixels() {
    cairo_surface_t* surface = cairo_get_target(m_pCairo.get());
    cairo_surface_flush(surface);
    // Cairo skips work on a surface that it believes to be clear.
    cairo_surface_mark_dirty(surface);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
            size_t(m_Size.cx) * m_Size.cy};
}

std::span<const uint32_t> Picture::Pixels() const {
    const uint8_t* bytes = cairo_image_surface_get_data(cairo_get_target(m_pCairo.get()));
    return {reinterpret_cast<const uint32_t*>(bytes), size_t(m_Size.cx) * m_Size.cy};
}

}  // namespace miravune::sample
