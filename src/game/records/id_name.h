/*
 * Pairs a number with a name; pairs are equal when both match.
 */
#pragma once

#include <cstdint>
#include <string>

namespace miravune {

struct CIdName {
    int32_t number = 0;
    std::string name;

    friend bool operator==(const CIdName&, const CIdName&) = default;
};

}  // namespace miravune
