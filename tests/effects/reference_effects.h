#pragma once

#include <cstdint>

#include "effects/rule_image.h"
#include "support/surface/test_surface.h"

// Every mode once more, a pixel at a time and by its stored number, sharing nothing with the loops under
// test but the plain and stretched blits. All surfaces have one depth. Random modes seed themselves as the
// real ones do, so fix the seed around both.

namespace miravune::test {

void ReferenceEffect(int mode, TestSurface& dst, TestSurface& src, POINT at, RECT rect, const RECT& clip,
                     int alpha, int param);

void ReferenceTransition(int mode, TestSurface& dst, TestSurface& a, TestSurface& b, POINT at, POINT aAt,
                         POINT bAt, SIZE size, const RECT& clip, int progress);

// Whether each pixel that differs lies inside the clip and inside a rectangle reported to `after`.
testing::AssertionResult ChangedOnlyWhereReported(TestSurface& after, TestSurface& before, const RECT& clip);

// Favours the values at which some mode changes its behaviour.
int RandomProgress(std::mt19937& random);
// Opaque more often than not, since many modes draw nothing else.
TransparencyKind RandomKind(std::mt19937& random);
POINT RandomPoint(std::mt19937& random, int low, int high);
// A mask of noise, up to `largest`, with a random level.
void RandomizeRule(CRuleImage& rule, std::mt19937& random, SIZE largest);

// A 32-bit surface in which each pixel tells where it is: see `Place`.
TestSurface Places(SIZE size);
constexpr uint32_t Place(int x, int y) { return 1 << 20 | y << 10 | x; }

}  // namespace miravune::test
