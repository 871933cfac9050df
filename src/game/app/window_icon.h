#pragma once

#include "host/window/window_setup.h"

namespace miravune {

// A gold star on a night-blue disc. It is drawn here because the window must have it without any data.
host::Icon MakeWindowIcon();

}  // namespace miravune
