#pragma once

#include <string>
#include <string_view>

namespace miravune {

// The file of the small twin of a picture or of a movie entry (see MovieRequest). A movie has a small picture
// of its own, or, with `stillsForMovies` (ConfigItem::StillsForMovies), that of its still. Empty for a movie
// that has none. No file is touched.
std::string GetSmallImageName(std::string_view name, bool stillsForMovies);

}  // namespace miravune
