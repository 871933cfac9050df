/*
 * Makes test pictures from a colour rule, on disk or on a surface, and compares them pixel by
 * pixel. Surfaces are first copied to 32-bit canvases, so one comparison and one dump serve both
 * kinds of picture.
 */
#include "support/graphics/pictures.h"

#include <cstdlib>
#include <fstream>

#include "graphics/image/bitmap_format.h"
#include "graphics/surface/locked_canvas.h"
#include "platform/file/byte_reader.h"
#include "platform/file/disk_file.h"

namespace miravune::test {
namespace {

void Paint(host::Canvas& canvas, const ColorAt& color) {
    for (int y = 0; y < canvas.Size().cy; ++y) {
        for (int x = 0; x < canvas.Size().cx; ++x) canvas.SetPixel({x, y}, color(x, y));
    }
}

}  // namespace

void WritePicture(const std::string& path, SIZE size, const ColorAt& color, const AlphaAt& alpha) {
    host::Canvas picture(size, 24);
    Paint(picture, color);
    ASSERT_TRUE(SaveDiskFile(path, EncodeBitmap(picture)));
    if (!alpha) return;

    std::vector<uint8_t> plane;
    // The plane is one byte a pixel, row by row without a header: at width 4, i = 6 is the pixel
    // (2, 1).
    for (int i = 0; i < size.cx * size.cy; ++i) plane.push_back(alpha(i % size.cx, i / size.cx));
    ASSERT_TRUE(SaveDiskFile(GetAlphaPath(path), plane));
}

void WritePicture(const std::string& path, SIZE size, uint32_t color) {
    host::Canvas picture(size, 24);
    picture.Fill(picture.Bounds(), color);
    ASSERT_TRUE(SaveDiskFile(path, EncodeBitmap(picture)));
}

// The temporary lock lasts until the whole statement ends, so the surface stays locked while it is
// painted.
void PaintPicture(ISurface& surface, const ColorAt& color) { Paint(*CLockedCanvas(surface), color); }

uint32_t Gradient(int x, int y) {
    // Each channel wraps at 256: red is 20 at x = 0, 29 at x = 1, and 7 at x = 27, where the sum
    // is 263.
    return uint8_t(x * 9 + 20) << 16 | uint8_t(y * 11 + 40) << 8 | uint8_t((x + y) * 5);
}

host::Canvas Snapshot(ISurface& surface) {
    host::Canvas copy(surface.GetSizeValue(), 32);
    copy.Copy({}, *CLockedCanvas(surface), copy.Bounds());
    return copy;
}

host::Canvas Cut(const host::Canvas& picture, const RECT& area) {
    host::Canvas piece(area.Size(), 32);
    piece.Copy({}, picture, area);
    return piece;
}

bool IsNear(uint32_t a, uint32_t b, int tolerance) {
    for (const int shift : {0, 8, 16}) {
        // The bytes are widened to int before subtracting, so 0x10 against 0x12 gives -2 and a
        // distance of 2, not a wrapped value.
        if (std::abs(uint8_t(a >> shift) - uint8_t(b >> shift)) > tolerance) return false;
    }
    return true;
}

testing::AssertionResult SamePicture(const host::Canvas& actual, const host::Canvas& expected,
                                     int tolerance) {
    const SIZE size = actual.Size();
    // Empty pictures fail even when both are empty, since otherwise they would match without a
    // single pixel compared.
    if (actual.IsEmpty() || size != expected.Size()) {
        return testing::AssertionFailure() << "the sizes are " << size.cx << " x " << size.cy << " and "
                                           << expected.Size().cx << " x " << expected.Size().cy;
    }
    for (POINT at; at.y < size.cy; ++at.y) {
        for (at.x = 0; at.x < size.cx; ++at.x) {
            if (IsNear(actual.Pixel(at), expected.Pixel(at), tolerance)) continue;
            // The text is built in one Message because std::hex would not carry over between
            // separate insertions into an AssertionResult. The coordinates come before it and stay
            // decimal.
            return testing::AssertionFailure(testing::Message()
                                             << "pixel (" << at.x << ", " << at.y << ") is " << std::hex
                                             << actual.Pixel(at) << ", not " << expected.Pixel(at));
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult SamePicture(ISurface& actual, ISurface& expected, int tolerance) {
    return SamePicture(Snapshot(actual), Snapshot(expected), tolerance);
}

void DumpPicture(const host::Canvas& picture, const std::string& name) {
    if (const char* folder = std::getenv("MIRAVUNE_PICTURES")) {
        // The folder must exist already, as a file stream does not create it and the failure would
        // go unnoticed. The inner brackets make a string first; adding a character to the bare
        // pointer would only move it.
        std::ofstream(folder + ('/' + name) + ".bmp", std::ios::binary) << AsText(EncodeBitmap(picture));
    }
}

void DumpPicture(ISurface& surface, const std::string& name) { DumpPicture(Snapshot(surface), name); }

}  // namespace miravune::test
