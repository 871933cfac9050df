/*
 * Gathers files by edition under one lock and turns pictures into bitmaps, with transparency
 * stored as the caller chose. Pictures are encoded before Add takes the lock, so threads wait for
 * each other only while a file is entered.
 */
#include "sample/data_set.h"

#include <algorithm>

#include "graphics/image/bitmap_format.h"
#include "host/trouble.h"
#include "sample/kit/picture.h"

namespace miravune::sample {
namespace {

constexpr uint32_t kKeyGreen = 0x00FF00;

// Pixels hold colours already multiplied by alpha, which is what an opaque picture on black needs.
// The other kinds divide it out again, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64)
// / 128 = 128. Alpha 0 returns early, which avoids dividing by zero.
uint32_t StoredColor(uint32_t pixel, Storage storage) {
    const uint32_t alpha = pixel >> 24;
    if (storage == Storage::Keyed && alpha < 128) return kKeyGreen;
    if (storage == Storage::Opaque || alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        return std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace

void DataSet::Add(std::string_view path, Bytes bytes, Edition edition) {
    const std::scoped_lock lock(m_Mutex);
    for (const auto& [other, files] : m_Files) {
        // Base and Animation may each have their own file of the same path, but one for Both
        // clashes with either.
        const bool overlaps = other == edition || other == Edition::Both || edition == Edition::Both;
        if (overlaps && files.contains(std::string(path))) {
            host::ReportTrouble(path, "is made twice");
            m_bSound = false;
        }
    }
    // A path already present in this edition keeps its first file.
    m_Files[edition].emplace(path, std::move(bytes));
}

void DataSet::AddText(std::string_view path, std::string_view text, Edition edition) {
    Add(path, {text.begin(), text.end()}, edition);
}

void DataSet::AddPicture(std::string_view path, const Picture& picture, Storage storage, Edition edition) {
    const std::span<const uint32_t> pixels = picture.Pixels();
    std::vector<uint32_t> colors(pixels.size());
    std::ranges::transform(pixels, colors.begin(),
                           [&](uint32_t pixel) { return StoredColor(pixel, storage); });
    const SIZE size = picture.Size();
    Add(path, EncodeBitmap({reinterpret_cast<uint8_t*>(colors.data()), size.cx * 4, size, 32}), edition);
    if (storage != Storage::Alpha) return;

    // The alpha file is bare bytes, one per pixel in the picture's order, with no header for its
    // size.
    Bytes alpha(pixels.size());
    std::ranges::transform(pixels, alpha.begin(), [](uint32_t pixel) { return uint8_t(pixel >> 24); });
    Add(GetAlphaPath(path), std::move(alpha), edition);
}

Files DataSet::FilesOf(Edition edition) const {
    Files all;
    for (const auto& [owner, files] : m_Files) {
        if (owner == edition || owner == Edition::Both) all.insert(files.begin(), files.end());
    }
    return all;
}

}  // namespace miravune::sample
