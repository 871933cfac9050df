#include "graphics/image/bitmap_file.h"

#include <array>

#include "graphics/image/bitmap_format.h"
#include "host/canvas/pixel_format.h"
#include "host/trouble.h"
#include "platform/file/byte_reader.h"
#include "platform/file/file.h"

namespace miravune {
namespace {

constexpr int kPaletteEntrySize = 4;
constexpr int kPaletteSize = 256 * kPaletteEntrySize;

// How the pixels are stored, as the info header says.
enum Compression : uint32_t {
    kNoCompression = 0,
    kRunLength8 = 1,
    kRunLength4 = 2,
    kChannelMasks = 3,
    kJpeg = 4,
    kPng = 5,
};

constexpr uint32_t kMasksSize = 12;
// Red, green and blue of pixels whose bytes are blue, green, red and a spare one.
constexpr std::array<uint32_t, 3> kPlainMasks = {0xFF0000, 0xFF00, 0xFF};

struct InfoHeader {
    uint32_t headerSize = 0;
    SIZE size;
    int bitCount = 0;
    uint32_t compression = kNoCompression;
    // 0 means as many as the depth allows.
    uint32_t colorCount = 0;
    // Red, green and blue, when the header is long enough to hold them.
    std::array<uint32_t, 3> masks{};
};

InfoHeader ReadInfoHeader(CByteReader& reader) {
    InfoHeader info;
    reader.Seek(kBitmapFileHeaderSize);
    info.headerSize = reader.Read<uint32_t>();
    info.size = {reader.Read<int32_t>(), reader.Read<int32_t>()};
    reader.Skip(2);  // planes
    info.bitCount = reader.Read<uint16_t>();
    info.compression = reader.Read<uint32_t>();
    reader.Skip(12);  // image size and resolution
    info.colorCount = reader.Read<uint32_t>();
    reader.Seek(kBitmapFileHeaderSize + kBitmapInfoHeaderSize);
    if (info.compression == kChannelMasks && info.bitCount == 32 &&
        info.headerSize >= kBitmapInfoHeaderSize + kMasksSize) {
        for (uint32_t& mask : info.masks) mask = reader.Read<uint32_t>();
    }
    return info;
}

// What keeps the pixels from being plain rows of the depth; empty when nothing does.
std::string_view StorageFault(const InfoHeader& info) {
    switch (info.compression) {
        case kNoCompression: return {};
        case kRunLength8:
        case kRunLength4: return "the picture is compressed";
        case kChannelMasks:
            // Paint programs spell out the usual masks in a longer header when they write 32 bits.
            if (info.bitCount != 32) return "the picture has colour masks but not 32 bits per pixel";
            if (info.headerSize < kBitmapInfoHeaderSize + kMasksSize) {
                return "the picture's colour masks follow its header instead of lying in it";
            }
            if (info.masks != kPlainMasks) {
                return "the picture's colour masks are not red 0xFF0000, green 0xFF00 and blue 0xFF";
            }
            return {};
        case kJpeg: return "the picture holds a JPEG image";
        case kPng: return "the picture holds a PNG image";
        default: return "the picture's pixels are stored in an unknown way";
    }
}

// What keeps the picture from being read, as far as its header tells; empty when nothing does.
std::string_view HeaderFault(const InfoHeader& info) {
    if (info.headerSize < kBitmapInfoHeaderSize) return "the picture's header is shorter than 40 bytes";
    // These give no depth of their own, so what they hold is the reason.
    if (info.compression == kJpeg || info.compression == kPng) return StorageFault(info);
    if (info.bitCount != 8 && info.bitCount != 24 && info.bitCount != 32) {
        return "the picture does not have 8, 24 or 32 bits per pixel";
    }
    if (const std::string_view fault = StorageFault(info); !fault.empty()) return fault;
    // A shorter palette would move the pixels, which are taken to lie after a full one.
    if (info.bitCount == 8 && info.colorCount != 0 && info.colorCount != kPaletteSize / kPaletteEntrySize) {
        return "the picture's palette does not have 256 colours";
    }
    if (info.size.cy < 0) return "the picture's rows are stored top-down";
    if (info.size.cx <= 0 || info.size.cy == 0) return "the picture's width or height is 0 or less";
    if (!host::Canvas::IsValidSize(info.size)) return "the picture is too large";
    return {};
}

host::PixelMemory ExpandPalette(const uint8_t* palette, const uint8_t* indices, SIZE size) {
    const size_t pitch = AlignedPitch(size.cx, 24);
    host::PixelMemory pixels(pitch * size.cy);
    if (pixels.Bytes().empty()) return pixels;
    for (int y = 0; y < size.cy; ++y, indices += AlignedPitch(size.cx, 8)) {
        uint8_t* out = &pixels.Bytes()[y * pitch];
        for (int x = 0; x < size.cx; ++x)
            std::memcpy(out + x * 3, palette + indices[x] * kPaletteEntrySize, 3);
    }
    return pixels;
}

host::Canvas BottomUp(uint8_t* bottomRow, SIZE size, int bitCount) {
    const int pitch = AlignedPitch(size.cx, bitCount);
    return {bottomRow + ptrdiff_t{pitch} * (size.cy - 1), -pitch, size, bitCount};
}

}  // namespace

bool CBitmapFile::Load(const std::string& path) {
    Close();
    CFile file;
    if (file.Load(path) != kFileOpened) return false;
    if (const std::string_view fault = _Decode(file); !fault.empty()) {
        host::ReportTrouble(path, fault);
        Close();
        return false;
    }
    _LoadAlpha(path);
    return true;
}

void CBitmapFile::Close() { *this = {}; }

bool CBitmapFile::DrawToDC(HDC dc, int x, int y, int sourceX, int sourceY, int width, int height) {
    const SIZE size = width == 0 && height == 0 ? m_Picture.Size() : SIZE{width, height};
    return dc && !dc->Copy({x, y}, m_Picture, MakeRect({sourceX, sourceY}, size)).IsEmpty();
}

std::string_view CBitmapFile::_Decode(IFile& file) {
    constexpr std::string_view kCutShort = "the picture is cut short";
    constexpr std::string_view kUnreadable = "cannot be read";

    const size_t size = file.GetSize();
    if (size == kInvalidFileSize) return kUnreadable;
    m_Memory = host::PixelMemory(size);
    const std::span<uint8_t> bytes = m_Memory.Bytes();
    if (bytes.size() != size || file.Read(bytes.data(), 1, size) != size) return kUnreadable;

    CByteReader reader(bytes);
    if (reader.Text(kBitmapSignature.size()) != kBitmapSignature) return "not a BMP picture";
    const InfoHeader info = ReadInfoHeader(reader);
    if (!reader.Ok()) return kCutShort;
    if (const std::string_view fault = HeaderFault(info); !fault.empty()) return fault;

    // The pixels are taken to follow directly, whatever offset the file header gives.
    reader.Seek(size_t{kBitmapFileHeaderSize} + info.headerSize);
    const auto palette = reader.Bytes(info.bitCount == 8 ? kPaletteSize : 0);
    if (!reader.Holds(info.size.cy, AlignedPitch(info.size.cx, info.bitCount))) return kCutShort;
    uint8_t* pixels = &bytes[reader.Position()];

    if (info.bitCount == 8) {
        m_Memory = ExpandPalette(palette.data(), pixels, info.size);
        if (m_Memory.Bytes().empty()) return kUnreadable;
        m_Picture = BottomUp(m_Memory.Bytes().data(), info.size, 24);
    } else {
        m_Picture = BottomUp(pixels, info.size, info.bitCount);
    }
    return {};
}

void CBitmapFile::_LoadAlpha(const std::string& picturePath) {
    CFile file;
    if (!file.Load(GetAlphaPath(picturePath))) return;
    m_Alpha.resize(size_t(m_Picture.Size().cx) * m_Picture.Size().cy);
    if (file.GetSize() < m_Alpha.size() || file.Read(m_Alpha.data(), m_Alpha.size(), 1) != 1) m_Alpha = {};
}

}  // namespace miravune
