#pragma once

#include <string_view>

#include "host/window_handle.h"

namespace miravune::host {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { Information, Error };
enum class MessageAnswer { None, Ok, Yes, No };

// Shows a box over the owner's picture, or in a window of its own without an owner, and returns when
// it is answered. Meanwhile the box takes all input and the thread's other messages are dispatched.
// The answer is None when WM_QUIT cut it short or nothing can be shown. Both texts are code page 932.
MessageAnswer ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                             MessageButtons buttons, MessageIcon icon);

}  // namespace miravune::host
