/*
 * Works out from an effect code how a text's picture is put together: the scale, the extra size
 * and the places of the copies. Plain codes are answered first, then shadows, and what is left has
 * to pass as an outline.
 */
#include "graphics/text/text_effect.h"

#include <algorithm>
#include <cstdlib>

namespace miravune {
namespace {

constexpr int32_t kScalesPerEffect = 3;
constexpr int32_t kSidesUnit = 100;

constexpr POINT kLeftEdge{0, 1};
constexpr POINT kUpperEdge{1, 0};
constexpr POINT kLowerEdge{1, 2};
constexpr POINT kRightEdge{2, 1};
constexpr POINT kInsideOutline{1, 1};

constexpr OpenSides kNoOpenSide{0};

std::vector<POINT> OutlineEdges(OpenSides sides) {
    if (sides == kNoOpenSide) return {kLeftEdge, kUpperEdge, kLowerEdge, kRightEdge};
    switch (sides) {
        case OpenSides::Above: return {kLeftEdge, kLowerEdge, kRightEdge};
        case OpenSides::Below: return {kLeftEdge, kUpperEdge, kRightEdge};
        case OpenSides::Left: return {kUpperEdge, kLowerEdge, kRightEdge};
        case OpenSides::Right: return {kLeftEdge, kUpperEdge, kLowerEdge};
        case OpenSides::AboveAndBelow: return {kLeftEdge, kRightEdge};
        case OpenSides::LeftAndRight: return {kUpperEdge, kLowerEdge};
    }
    return {};
}

POINT NotBelowZero(POINT point) { return {std::max(point.x, 0), std::max(point.y, 0)}; }

}  // namespace

std::optional<TextEffectPlan> PlanTextEffect(TextEffectCode code, POINT shadowOffset) {
    const auto number = static_cast<int32_t>(code);
    if (number < 0) return std::nullopt;
    const int32_t base = number % kSidesUnit;
    // The three scales of an effect follow one another: Shadow4x is 5, 5 % 3 is 2, and 1 << 2 is
    // 4.
    const int scale = 1 << base % kScalesPerEffect;

    if (code <= TextEffectCode::Plain4x) return TextEffectPlan{.scale = scale};
    if (IsShadowEffect(code)) {
        // No copy lands below zero: an offset of (-3, 2) gives a margin of (3, 2), the shadow at
        // (0, 2) and the text at (3, 0).
        return TextEffectPlan{scale,
                              {std::abs(shadowOffset.x), std::abs(shadowOffset.y)},
                              {NotBelowZero(shadowOffset)},
                              NotBelowZero(POINT{} - shadowOffset)};
    }
    // 1107 splits into sides 1100 and base 7, an outline at 2x. 1103 has known sides too but is
    // refused, as base 3 is a shadow.
    std::vector<POINT> edges = OutlineEdges(OpenSides{number - base});
    if (edges.empty() || !IsOutlineEffect(TextEffectCode{base})) return std::nullopt;
    return TextEffectPlan{scale, kOutlineMargin, std::move(edges), kInsideOutline};
}

}  // namespace miravune
