#pragma once

#include "sample/data_set.h"

namespace miravune::sample {

// The files as they lie on disk: decides which stay loose and which go into archives.
Files Pack(Files&& files);

}  // namespace miravune::sample
