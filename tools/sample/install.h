#pragma once

#include <string>

#include "sample/data_set.h"

namespace miravune::sample {

// Makes the folder hold these files and no others, apart from a player's "save" folder. Reports a failure.
bool Install(const Files& files, const std::string& folder);

}  // namespace miravune::sample
