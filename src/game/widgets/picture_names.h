#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace miravune {

// "obj\j_000_" and 7 give "obj\j_000_007.bmp".
inline std::string NumberedPicture(std::string_view stem, int number) {
    char tail[16];
    std::snprintf(tail, sizeof tail, "%03d.bmp", number);
    return std::string(stem) + tail;
}

// Scripts may name the copy of a picture in the folder "high\". Five bytes are dropped from the front
// wherever in the name that folder stands.
std::string WithoutHighFolder(std::string_view name);

// A movie background, as a picture name holds it: movie@FILE@STILL@true.
struct MovieRequest {
    std::string movie;
    std::string still;
    bool loop = false;

    // Nothing for the name of a plain picture. Missing fields are empty.
    static std::optional<MovieRequest> Parse(std::string_view name);
    std::string ToName() const;
};

}  // namespace miravune
