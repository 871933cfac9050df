#include "graphics/surface/mem_surface.h"

#include "host/window/display.h"

namespace miravune {

bool CMemSurface::_CreatePixels(SIZE size, int bitCount) {
    m_Canvas = host::Canvas(size, bitCount != 0 ? bitCount : host::GetDesktopBitCount());
    return IsCreated();
}

}  // namespace miravune
