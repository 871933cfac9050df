#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "host/canvas/canvas.h"
#include "surface/surface.h"

namespace miravune::test {

// A surface in plain memory, for testing pixel loops without the graphics library. It starts black, with
// alpha 0. `padding` guard bytes precede the first row and follow each row, of pixels and of alpha; they
// show stray writes. Without padding the buffers are exact, and the address sanitizer sees stray reads.
// It loads and saves no files.
class TestSurface : public ISurface {
public:
    TestSurface() = default;
    TestSurface(SIZE size, int bitCount, TransparencyKind kind = TransparencyKind::Opaque, int padding = 0);
    // Copies the picture and its settings, but not what was recorded.
    TestSurface(const TestSurface& other) : ISurface(), m_State(other.m_State) {}

    // Random pixels and alpha, rich in what loops treat specially: the key with and without the unused bits
    // set, one colour that all random surfaces share, and runs of alpha 0 and 255.
    void Randomize(std::mt19937& random);

    // The stored value of a pixel, unused bits included.
    uint32_t Raw(int x, int y) const;
    void SetRaw(int x, int y, uint32_t pixel);
    bool GuardsIntact() const;
    // Writes a PPM file to look at.
    void SavePpm(const std::string& path);

    SurfaceKind surfaceKind = SurfaceKind::Memory;
    bool lockFails = false;
    // Locks that succeeded, those of them not yet given back, and device contexts not yet given back.
    int lockCount = 0;
    int openLocks = 0;
    int openContexts = 0;
    // The rectangle of each notification, in order.
    std::vector<RECT> touched;

    bool Create(int width, int height, int bitCount = 0, bool withDC = false) override;
    bool Load(const std::string&, int, bool) override { return false; }
    bool SaveBitmap(const std::string&) override { return false; }
    void Release() override { m_State = {}; }
    void SetColorKeyEnabled(bool enabled) override { m_State.keyEnabled = enabled; }
    void SetAlphaEnabled(bool enabled) override;
    bool IsColorKeyEnabled() const override { return m_State.keyEnabled; }
    bool IsAlphaEnabled() const override { return m_State.alphaEnabled; }
    void SetColorKey(COLORREF color) override { m_State.key = SwapRedBlue(color); }
    uint32_t GetColorKey() const override { return m_State.key; }
    bool IsCreated() const override { return !m_State.pixels.bytes.empty(); }
    bool HasAlphaPlane() const override { return !m_State.alpha.bytes.empty(); }
    SurfaceFormatCode GetFormat() const override;
    SIZE GetSizeValue() const override { return m_State.size; }
    int GetBitCount() const override { return m_State.bitCount; }
    HBITMAP GetBitmapHandle() override { return nullptr; }
    HDC GetDC() override;
    void ReleaseDC() override { --openContexts; }
    bool Lock() override;
    void Unlock() override { --openLocks; }
    uint8_t* GetBits() override { return m_State.pixels.Top(); }
    int GetPitch() const override { return m_State.pixels.Pitch(); }
    uint8_t* GetAlphaBits() override { return m_State.alpha.Top(); }
    int GetAlphaPitch() const override { return m_State.alpha.Pitch(); }
    void Fill(COLORREF color) override { Fill(color, 0, 0, m_State.size.cx, m_State.size.cy); }
    void Fill(COLORREF color, int left, int top, int right, int bottom) override;
    void FillAlpha(uint8_t alpha) override { FillAlpha(alpha, 0, 0, m_State.size.cx, m_State.size.cy); }
    void FillAlpha(uint8_t alpha, int left, int top, int right, int bottom) override;
    void CopyAlpha(ISurface*, const RECT&, const RECT&) override { ADD_FAILURE() << "no CopyAlpha here"; }
    bool Restore() override { return false; }
    void SetAutoRestore(bool) override {}
    bool IsAutoRestore() const override { return false; }
    void SetOwner(HWND) override {}
    HWND GetOwner() const override { return nullptr; }

    void _OnStretchBlt(ISurface*, const RECT&, const RECT&, const RECT&, int, int, RECT rect) override {
        touched.push_back(rect);
    }
    void _OnBlt(ISurface*, POINT, const RECT&, const RECT&, int, int, RECT rect) override {
        touched.push_back(rect);
    }
    void _OnDrawTransition(ISurface*, ISurface*, POINT, POINT, POINT, SIZE, const RECT&, int,
                           RECT rect) override {
        touched.push_back(rect);
    }

    // Compares stored pixels and alpha, and checks the guards and that every lock was given back.
    friend testing::AssertionResult SamePixels(const TestSurface& actual, const TestSurface& expected);

private:
    struct Plane {
        std::vector<uint8_t> bytes;
        int rowBytes = 0;
        int padding = 0;

        void Allocate(int newRowBytes, int rows, int newPadding);
        int Pitch() const { return rowBytes + padding; }
        size_t Index(int byte, int y) const { return padding + static_cast<size_t>(y) * Pitch() + byte; }
        uint8_t* Top() { return bytes.empty() ? nullptr : bytes.data() + padding; }
        bool GuardsIntact() const;
    };
    struct State {
        SIZE size;
        int bitCount = 0;
        uint32_t key = 0;
        bool keyEnabled = false;
        bool alphaEnabled = false;
        Plane pixels;
        Plane alpha;
    };

    void _Create(SIZE size, int bitCount, int padding);
    void _NeedAlphaPlane();

    State m_State;
    host::Canvas m_Canvas;
};

testing::AssertionResult SamePixels(const TestSurface& actual, const TestSurface& expected);

constexpr int kBitCounts[] = {15, 16, 24, 32};
constexpr TransparencyKind kTransparencyKinds[] = {TransparencyKind::Opaque, TransparencyKind::ColorKey,
                                                   TransparencyKind::AlphaPlane};

// From `low` to `high`, both included; the same on every standard library.
inline int Between(std::mt19937& random, int low, int high) {
    return low + static_cast<int>(random() % static_cast<uint32_t>(high - low + 1));
}

// Of a random size up to `largest`, with random padding (often none), key and contents.
TestSurface RandomSurface(std::mt19937& random, SIZE largest, int bitCount,
                          TransparencyKind kind = TransparencyKind::Opaque);

// Mostly overlaps `bounds` widely, often sticks out, and now and then is empty or inverted.
RECT RandomRect(std::mt19937& random, SIZE bounds);

// Favours the ends of the range, and goes a little beyond them.
int RandomOpacity(std::mt19937& random);

}  // namespace miravune::test
