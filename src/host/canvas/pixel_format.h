#pragma once

#include <cstdint>
#include <cstring>

// The four pixel layouts, as traits for templates. A "pixel" is the stored little-endian value, widened
// to 32 bits; an "rgb" is 0x00RRGGBB. Narrowing a channel keeps its high bits, and widening leaves the
// new low bits 0.

namespace miravune {

constexpr uint16_t ConvertRGBTo555(uint32_t rgb) {
    return static_cast<uint16_t>((rgb >> 9 & 0x7C00) | (rgb >> 6 & 0x03E0) | (rgb >> 3 & 0x001F));
}

constexpr uint16_t ConvertRGBTo565(uint32_t rgb) {
    return static_cast<uint16_t>((rgb >> 8 & 0xF800) | (rgb >> 5 & 0x07E0) | (rgb >> 3 & 0x001F));
}

constexpr int BytesPerPixel(int bitCount) { return (bitCount + 7) / 8; }

// The bytes of one row, rounded up to a multiple of four. Rows of alpha or of indices have 8 bits.
constexpr int AlignedPitch(int width, int bitCount) { return (width * BytesPerPixel(bitCount) + 3) & ~3; }

// One pixel's colour channels, each at the width that its format stores.
struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;
};

template <int BitCount, int RedBlueBits, int GreenBits>
struct PixelFormat {
    static constexpr int kBitCount = BitCount;
    static constexpr int kBytes = BytesPerPixel(BitCount);
    static constexpr int kGreenShift = RedBlueBits;
    static constexpr int kRedShift = RedBlueBits + GreenBits;
    static constexpr int kRedBlueMax = (1 << RedBlueBits) - 1;
    static constexpr int kGreenMax = (1 << GreenBits) - 1;
    // The bits that hold colour: without bit 15 of a 5:5:5 pixel and the fourth byte of a 32-bit one.
    static constexpr uint32_t kColorMask = (1u << (kRedShift + RedBlueBits)) - 1;

    static uint32_t Load(const uint8_t* at) {
        if constexpr (kBytes == 4) {
            uint32_t pixel;
            std::memcpy(&pixel, at, sizeof pixel);
            return pixel;
        } else {
            uint16_t low;
            std::memcpy(&low, at, sizeof low);
            return kBytes == 3 ? low | uint32_t{at[kBytes - 1]} << 16 : low;
        }
    }

    static void Store(uint8_t* at, uint32_t pixel) { std::memcpy(at, &pixel, kBytes); }

    static constexpr Channels Unpack(uint32_t pixel) {
        return {static_cast<int>(pixel >> kRedShift & kRedBlueMax),
                static_cast<int>(pixel >> kGreenShift & kGreenMax), static_cast<int>(pixel & kRedBlueMax)};
    }

    static constexpr uint32_t Pack(Channels c) {
        return static_cast<uint32_t>(c.red << kRedShift | c.green << kGreenShift | c.blue);
    }

    static constexpr uint32_t FromRgb(uint32_t rgb) {
        if constexpr (BitCount == 15) return ConvertRGBTo555(rgb);
        if constexpr (BitCount == 16) return ConvertRGBTo565(rgb);
        return rgb & kColorMask;
    }

    static constexpr uint32_t ToRgb(uint32_t pixel) {
        const Channels c = Unpack(pixel);
        return static_cast<uint32_t>(c.red << (24 - RedBlueBits) | c.green << (16 - GreenBits) |
                                     c.blue << (8 - RedBlueBits));
    }
};

using Format555 = PixelFormat<15, 5, 5>;
using Format565 = PixelFormat<16, 5, 6>;
using Format24 = PixelFormat<24, 8, 8>;
using Format32 = PixelFormat<32, 8, 8>;

// Calls `visit` with the traits of a depth, as in `[&]<class Format>(Format) {...}`. At any other depth
// it calls nothing and returns false.
template <class Visitor>
constexpr bool WithPixelFormat(int bitCount, Visitor&& visit) {
    switch (bitCount) {
        case 15: visit(Format555{}); return true;
        case 16: visit(Format565{}); return true;
        case 24: visit(Format24{}); return true;
        case 32: visit(Format32{}); return true;
        default: return false;
    }
}

constexpr bool IsPixelDepth(int bitCount) {
    return WithPixelFormat(bitCount, [](auto) {});
}

}  // namespace miravune
