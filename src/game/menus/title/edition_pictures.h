#pragma once

#include <string>

#include "host/geometry.h"

// The two pictures by which the start and title screens tell which edition is installed.
namespace miravune {

constexpr POINT kEditionLogoPosition{312, 24};
constexpr POINT kEditionStripPosition{0, 568};

std::string GetEditionLogo();
std::string GetEditionStrip();

}  // namespace miravune
