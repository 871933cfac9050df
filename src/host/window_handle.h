#pragma once

namespace miravune {
namespace host {
class Window;
}

// Names a window without owning it; null is no window.
using HWND = host::Window*;

}  // namespace miravune
