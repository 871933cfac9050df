#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/geometry.h"

namespace miravune {

// How a text is rendered. 2x and 4x draw it that much larger and average it down. The codes of open
// outlines come from OpenOutline; every other number is refused.
enum class TextEffectCode : int32_t {
    Plain = 0,
    Plain2x = 1,
    Plain4x = 2,
    Shadow = 3,
    Shadow2x = 4,
    Shadow4x = 5,
    Outline = 6,
    Outline2x = 7,
    Outline4x = 8,
};

// The sides on which an outline has no edge.
enum class OpenSides : int32_t {
    Above = 1100,
    Below = 1200,
    Left = 1300,
    Right = 1400,
    AboveAndBelow = 1500,
    LeftAndRight = 1600,
};

constexpr bool IsShadowEffect(TextEffectCode code) {
    return code >= TextEffectCode::Shadow && code <= TextEffectCode::Shadow4x;
}

// A closed outline.
constexpr bool IsOutlineEffect(TextEffectCode code) {
    return code >= TextEffectCode::Outline && code <= TextEffectCode::Outline4x;
}

constexpr TextEffectCode OpenOutline(TextEffectCode outline, OpenSides sides) {
    return static_cast<TextEffectCode>(static_cast<int32_t>(sides) + static_cast<int32_t>(outline));
}

constexpr POINT kDefaultShadowOffset{2, 2};
constexpr int kOpaqueShadow = 255;

// What an outline adds to the width and the height.
constexpr POINT kOutlineMargin{2, 2};

// How to build a text's picture from copies of one rendering.
struct TextEffectPlan {
    int scale = 1;
    // By how much the picture is larger than the text.
    POINT margin;
    // In drawing order, under the text. None for the plain effects.
    std::vector<POINT> shadowCopies;
    POINT textCopy;
};

// Nothing for a code that is refused.
std::optional<TextEffectPlan> PlanTextEffect(TextEffectCode code, POINT shadowOffset);

}  // namespace miravune
