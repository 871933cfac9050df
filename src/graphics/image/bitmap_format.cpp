/*
 * Builds a whole 24-bit BMP in memory, headers first and then zeroed rows which the canvas copy
 * fills in. It also derives the path of the alpha file that belongs to a picture. The two
 * functions share no state.
 */
#include "graphics/image/bitmap_format.h"

#include "host/canvas/pixel_format.h"
#include "platform/file/byte_writer.h"
#include "platform/util/path_util.h"

namespace miravune {

std::vector<uint8_t> EncodeBitmap(const host::Canvas& picture) {
    constexpr int kBitCount = 24;
    constexpr uint32_t kPixelOffset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
    const SIZE size = picture.Size();
    const int pitch = AlignedPitch(size.cx, kBitCount);
    const uint32_t pixelBytes = pitch * size.cy;

    CByteWriter writer;
    writer.Text(kBitmapSignature);
    writer.Write<uint32_t>(kPixelOffset + pixelBytes);
    writer.Zeros(4);  // reserved
    writer.Write<uint32_t>(kPixelOffset);
    writer.Write<uint32_t>(kBitmapInfoHeaderSize);
    writer.Write<int32_t>(size.cx);
    writer.Write<int32_t>(size.cy);
    writer.Write<uint16_t>(1);  // planes
    writer.Write<uint16_t>(kBitCount);
    writer.Write<uint32_t>(0);  // compression
    writer.Write<uint32_t>(pixelBytes);
    writer.Zeros(16);  // resolution and colour counts
    writer.Zeros(pixelBytes);

    std::vector<uint8_t> file = writer.Take();
    // The canvas starts at the last row of the file and steps backwards, because BMP keeps the
    // bottom row first. With two rows of 16 bytes the file has 86 bytes: row 0 lands at 70 and row
    // 1 at 54.
    host::Canvas(file.data() + file.size() - pitch, -pitch, size, kBitCount)
        .Copy({}, picture, picture.Bounds());
    return file;
}

std::string GetAlphaPath(std::string_view picturePath) {
    std::string folder, file, name, extension;
    SplitPathDirFile(picturePath, folder, file);
    SplitPathNameExt(file, name, extension);
    // Without a folder the separator is left out, or a bare name would become a path from the
    // root.
    return NormalizePath((folder.empty() ? name : folder + '\\' + name) + ".alp");
}

}  // namespace miravune
