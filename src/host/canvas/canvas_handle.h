#pragma once

namespace miravune {
namespace host {
class Canvas;
}

// A device context and the bitmap behind it both name a canvas, without owning it.
using HDC = host::Canvas*;
using HBITMAP = host::Canvas*;

}  // namespace miravune
