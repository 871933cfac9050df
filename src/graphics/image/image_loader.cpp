/*
 * Each load replaces the previous decoder with a new one. A decoder whose load failed is kept and
 * reads as empty.
 */
#include "graphics/image/image_loader.h"

#include "graphics/image/bitmap_file.h"

namespace miravune {

bool CImageLoader::Load(const std::string& path) {
    m_pDecoder = std::make_unique<CBitmapFile>();
    return m_pDecoder->Load(path);
}

bool CImageLoader::DrawToDC(HDC dc, int x, int y, int sourceX, int sourceY, int width, int height) {
    return m_pDecoder && m_pDecoder->DrawToDC(dc, x, y, sourceX, sourceY, width, height);
}

}  // namespace miravune
