/*
 * Implements a surface on plain byte vectors, so that tests can see exactly which bytes a drawing
 * loop changed. Pixels and alpha are two planes of the same layout, rows separated by guard bytes,
 * and the alpha plane is made only when something first needs it. The random helpers fill such
 * surfaces and choose rectangles and opacities around the edge cases, and SamePixels then compares
 * a result with an expected surface. They draw from the caller's generator, so the order of the
 * draws is part of what a seed reproduces.
 */
#include "support/surface/test_surface.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "host/canvas/pixel_format.h"

namespace miravune::test {
namespace {

constexpr uint8_t kGuard = 0xA5;
constexpr uint32_t kSharedPixel = 0x00646464;

}  // namespace

// With 6 bytes a row, 2 rows and padding 5, the pitch is 11 and the buffer holds 27 bytes: 5
// guards, a row, 5 guards, a row, 5 guards. Index(0, rows) is therefore the total size, and
// everything is guard until the rows are cleared.
void TestSurface::Plane::Allocate(int newRowBytes, int rows, int newPadding) {
    rowBytes = newRowBytes;
    padding = newPadding;
    bytes.assign(Index(0, rows), kGuard);
    for (int y = 0; y < rows; ++y) std::memset(&bytes[Index(0, y)], 0, rowBytes);
}

bool TestSurface::Plane::GuardsIntact() const {
    // Each step lands on the start of a guard run: 0, 11 and 22 in a buffer of 27 bytes with pitch
    // 11. An unallocated plane passes, as does one without padding.
    for (size_t at = 0; at < bytes.size(); at += Pitch()) {
        if (std::count(&bytes[at], &bytes[at] + padding, kGuard) != padding) return false;
    }
    return true;
}

TestSurface::TestSurface(SIZE size, int bitCount, TransparencyKind kind, int padding) {
    _Create(size, bitCount, padding);
    m_State.keyEnabled = kind == TransparencyKind::ColorKey;
    m_State.alphaEnabled = kind == TransparencyKind::AlphaPlane;
    if (m_State.alphaEnabled) _NeedAlphaPlane();
}

void TestSurface::_Create(SIZE size, int bitCount, int padding) {
    m_State = {.size = size, .bitCount = bitCount, .key = kDefaultColorKey};
    m_State.pixels.Allocate(size.cx * BytesPerPixel(bitCount), size.cy, padding);
}

void TestSurface::_NeedAlphaPlane() {
    // An existing plane is kept, so switching alpha off and on again does not lose its values.
    if (!HasAlphaPlane()) m_State.alpha.Allocate(m_State.size.cx, m_State.size.cy, m_State.pixels.padding);
}

// Starts from a fresh state, so the key and both transparency flags return to their defaults,
// while the counters and surfaceKind stay. A depth of 0 means 32 bits, and a size that is not
// positive leaves the surface uncreated.
bool TestSurface::Create(int width, int height, int bitCount, bool) {
    Release();
    if (width > 0 && height > 0) _Create({width, height}, bitCount == 0 ? 32 : bitCount, 0);
    return IsCreated();
}

void TestSurface::SetAlphaEnabled(bool enabled) {
    m_State.alphaEnabled = enabled;
    if (enabled) _NeedAlphaPlane();
}

SurfaceFormatCode TestSurface::GetFormat() const {
    return MakeSurfaceFormat(surfaceKind, m_State.bitCount, m_State.alphaEnabled, m_State.keyEnabled);
}

// A memory surface has no context to give and counts none. Otherwise one canvas member is rebuilt
// over the pixel buffer at each call, so a later call replaces what an earlier pointer shows.
HDC TestSurface::GetDC() {
    if (surfaceKind == SurfaceKind::Memory) return nullptr;
    ++openContexts;
    m_Canvas = host::Canvas(GetBits(), GetPitch(), m_State.size, m_State.bitCount);
    return &m_Canvas;
}

bool TestSurface::Lock() {
    // A refused lock changes neither counter, so openLocks drops below zero if the caller unlocks
    // anyway.
    if (lockFails || !IsCreated()) return false;
    ++lockCount;
    ++openLocks;
    return true;
}

void TestSurface::Fill(COLORREF color, int left, int top, int right, int bottom) {
    const RECT area = Intersection({left, top, right, bottom}, GetBounds());
    WithPixelFormat(m_State.bitCount, [&]<class Format>(Format) {
        // A COLORREF has red in its low byte, while the pixel formats take 0xRRGGBB.
        const uint32_t pixel = Format::FromRgb(SwapRedBlue(color));
        for (int y = area.top; y < area.bottom; ++y) {
            uint8_t* row = GetBits() + y * GetPitch();
            for (int x = area.left; x < area.right; ++x) Format::Store(row + x * Format::kBytes, pixel);
        }
    });
}

void TestSurface::FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) {
    // Makes the plane if needed but leaves alphaEnabled as it is.
    _NeedAlphaPlane();
    const RECT area = Intersection({left, top, right, bottom}, GetBounds());
    for (int y = area.top; y < area.bottom; ++y) {
        std::memset(&m_State.alpha.bytes[m_State.alpha.Index(area.left, y)], alpha, area.Width());
    }
}

void TestSurface::Randomize(std::mt19937& random) {
    uint32_t key = 0;
    uint32_t unusedBits = 0;
    WithPixelFormat(m_State.bitCount, [&]<class Format>(Format) {
        key = Format::FromRgb(m_State.key);
        // Bits of the stored value that carry no colour; noise in them must not stop a pixel from
        // matching the key.
        unusedBits = ~Format::kColorMask;
    });
    int run = 0;
    int runKind = 0;
    for (int y = 0; y < m_State.size.cy; ++y) {
        for (int x = 0; x < m_State.size.cx; ++x) {
            // Each draw has its own statement, which fixes the order in which the generator is
            // used.
            const auto noise = static_cast<uint32_t>(random());
            const uint32_t special[] = {key, key | (noise & unusedBits), kSharedPixel, kSharedPixel};
            const size_t pick = random() % 16;
            // Of 16 picks, 0 is the plain key, 1 the key with noisy unused bits, 2 and 3 the
            // shared colour, and the other 12 are noise.
            SetRaw(x, y, pick < std::size(special) ? special[pick] : noise);

            if (!HasAlphaPlane()) continue;
            // The pixel that draws a new run belongs to it too: a draw of 3 covers 4 pixels, so
            // runs last 1 to 25. They carry on across row ends.
            if (run-- == 0) {
                run = Between(random, 0, 24);
                runKind = Between(random, 0, 3);
            }
            const uint8_t alpha = runKind == 0 ? 0 : runKind == 1 ? 255 : static_cast<uint8_t>(random());
            m_State.alpha.bytes[m_State.alpha.Index(x, y)] = alpha;
        }
    }
}

uint32_t TestSurface::Raw(int x, int y) const {
    const int bytes = BytesPerPixel(m_State.bitCount);
    // The bounds check covers the whole buffer, not the row, so an x just past the row reads guard
    // bytes.
    const uint8_t* at = &m_State.pixels.bytes.at(m_State.pixels.Index(x * bytes, y));
    uint32_t pixel = 0;
    // The lowest byte comes first: 56 34 12 in memory reads as 0x123456.
    for (int i = 0; i < bytes; ++i) pixel |= uint32_t{at[i]} << 8 * i;
    return pixel;
}

void TestSurface::SetRaw(int x, int y, uint32_t pixel) {
    const int bytes = BytesPerPixel(m_State.bitCount);
    uint8_t* at = &m_State.pixels.bytes.at(m_State.pixels.Index(x * bytes, y));
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(pixel >> 8 * i);
}

bool TestSurface::GuardsIntact() const {
    return m_State.pixels.GuardsIntact() && m_State.alpha.GuardsIntact();
}

void TestSurface::SavePpm(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << m_State.size.cx << ' ' << m_State.size.cy << "\n255\n";
    for (int y = 0; y < m_State.size.cy; ++y) {
        for (int x = 0; x < m_State.size.cx; ++x) {
            const uint32_t rgb = GetPixel(x, y);
            for (const int shift : {16, 8, 0}) file.put(static_cast<char>(rgb >> shift));
        }
    }
}

testing::AssertionResult SamePixels(const TestSurface& actual, const TestSurface& expected) {
    const TestSurface::State& a = actual.m_State;
    const TestSurface::State& e = expected.m_State;
    if (a.size != e.size || a.bitCount != e.bitCount || actual.HasAlphaPlane() != expected.HasAlphaPlane()) {
        return testing::AssertionFailure() << "size, depth or planes differ";
    }
    if (!actual.GuardsIntact()) return testing::AssertionFailure() << "a guard byte was overwritten";
    if (actual.openLocks != 0) return testing::AssertionFailure() << actual.openLocks << " locks are open";
    // This also compares guards, so surfaces that differ only in padding fail here and are settled
    // by the loop below.
    if (a.pixels.bytes == e.pixels.bytes && a.alpha.bytes == e.alpha.bytes)
        return testing::AssertionSuccess();

    // The text is built in one Message because the hexadecimal setting would not carry over
    // between values streamed into the result itself.
    const auto differs = [](const char* what, int x, int y, uint32_t is, uint32_t wanted) {
        return testing::AssertionFailure()
               << (testing::Message()
                   << what << " (" << x << ", " << y << ") is 0x" << std::hex << is << ", not 0x" << wanted);
    };
    for (int y = 0; y < a.size.cy; ++y) {
        for (int x = 0; x < a.size.cx; ++x) {
            if (actual.Raw(x, y) != expected.Raw(x, y)) {
                return differs("pixel", x, y, actual.Raw(x, y), expected.Raw(x, y));
            }
            if (!actual.HasAlphaPlane()) continue;
            const uint8_t is = a.alpha.bytes[a.alpha.Index(x, y)];
            const uint8_t wanted = e.alpha.bytes[e.alpha.Index(x, y)];
            if (is != wanted) return differs("alpha", x, y, is, wanted);
        }
    }
    return testing::AssertionSuccess();
}

TestSurface RandomSurface(std::mt19937& random, SIZE largest, int bitCount, TransparencyKind kind) {
    const SIZE size{Between(random, 1, largest.cx), Between(random, 1, largest.cy)};
    // Seven of the 16 possible draws, -6 to 0, become no padding.
    TestSurface surface(size, bitCount, kind, std::max(Between(random, -6, 9), 0));
    // The key has to be set before Randomize, which plants it among the pixels.
    surface.SetColorKey(random() & 0xFFFFFF);
    surface.Randomize(random);
    return surface;
}

RECT RandomRect(std::mt19937& random, SIZE bounds) {
    const bool wild = Between(random, 0, 7) == 0;
    // An inset below 0 sticks out. For length 30 the usual range is -3 to 10, which leaves at
    // least 10 of the length; a wild one goes up to 33 on each side and can invert the rectangle.
    const auto inset = [&](int length) { return Between(random, -3, wild ? length + 3 : length / 3); };
    return {inset(bounds.cx), inset(bounds.cy), bounds.cx - inset(bounds.cx), bounds.cy - inset(bounds.cy)};
}

int RandomOpacity(std::mt19937& random) {
    constexpr int kEnds[] = {-5, 0, 1, 7, 248, 254, 255, 255, 255, 256, 256, 1000};
    // Half of the picks fall in the table, where repeated values such as 255 weigh more; the rest
    // are spread over 1 to 254.
    const size_t pick = random() % (2 * std::size(kEnds));
    return pick < std::size(kEnds) ? kEnds[pick] : Between(random, 1, 254);
}

}  // namespace miravune::test
