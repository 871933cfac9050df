/*
 * Pins number helpers to worked values: the random generator against the standard library's, the
 * sine table, the tween curves and the processor flags. The tween cases go through one helper that
 * steps a curve from start to end and collects its values. The clock, the fixed seed and the
 * processor override are objects that act while they live, so where a test declares them decides
 * which lines they affect.
 */
#include <gmock/gmock.h>

#include <random>
#include <sstream>
#include <vector>

#include "platform/util/cpu_info.h"
#include "platform/util/random.h"
#include "platform/util/sin_table.h"
#include "platform/util/tween.h"
#include "support/host/manual_clock.h"

namespace miravune {
namespace {

using testing::ElementsAre;

TEST(Random, IsTheStandardGeneratorOnItsOwnSeeding) {
    std::linear_congruential_engine<uint32_t, 69069, 1, 0> seeder(4357);
    std::stringstream state;
    // Each word takes two steps of the seeder: its upper half comes from one value and its lower
    // half from the upper bits of the next. The first word is 0 | 300933634 >> 16 = 4591.
    for (uint32_t word = 0, high = 4357; word < 624; ++word, high = seeder()) {
        state << ((high & 0xFFFF0000) | seeder() >> 16) << ' ';
    }
    // In libstdc++ the text of the engine ends with its position. At 624 all words count as used,
    // so the first draw makes a new block.
    state << 624;
    std::mt19937 reference;
    state >> reference;

    CRandomMT random(4357);
    // The draw is made on a copy, and Random(0) must not draw at all; otherwise the loop below
    // would run out of step with the reference.
    EXPECT_EQ(CRandomMT(random).GenRand(), 2867219139u);
    EXPECT_EQ(random.Random(0), 0u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(random.GenRand(), reference());
        ASSERT_EQ(random.Random(37), reference() % 37);
    }
}

TEST(Random, StartsFromTheClockUnlessTheSeedIsFixed) {
    const test::ManualClock clock(123);
    EXPECT_EQ(CRandomMT().GenRand(), CRandomMT(123).GenRand());
    // The fixed seed wins over the clock that is still set, and 0 is a seed like any other.
    const test::FixedRandomSeed seed(0);
    EXPECT_EQ(CRandomMT().GenRand(), CRandomMT(0).GenRand());
}

TEST(Sine, IsTruncatedTowardZeroAndWraps) {
    // A turn has 512 steps and 65536 is one. Step 64 is 46340.95 and becomes 46340; 448 becomes
    // -46340, not -46341. 640 wraps to 128.
    const std::pair<uint32_t, int32_t> cases[] = {{0, 0},        {1, 804},    {64, 46340},
                                                  {128, 65536},  {256, 0},    {384, -65536},
                                                  {448, -46340}, {511, -804}, {640, 65536}};
    for (const auto& [angle, value] : cases) EXPECT_EQ(Sin512(angle), value) << angle;
}

template <class Tween>
std::vector<int> Values(int start, int end, int steps) {
    Tween tween;
    tween.Set(start, end, steps);
    std::vector<int> values{tween.GetValue()};
    while (!tween.IsAtEnd()) {
        tween.Next();
        values.push_back(tween.GetValue());
    }
    return values;
}

TEST(Tween, EachCurveRunsForwardOrReversed) {
    // The base class has no curve: between its ends it gives the bare position.
    EXPECT_THAT(Values<CTween>(50, 60, 3), ElementsAre(50, 1, 2, 60));
    EXPECT_THAT(Values<CLinearTween>(0, 100, -4), ElementsAre(0, 25, 50, 75, 100));
    // The way covered is truncated, not the value: 100 - 33 = 67, then 100 - 66 = 34.
    EXPECT_THAT(Values<CLinearTween>(100, 0, 3), ElementsAre(100, 67, 34, 0));
    EXPECT_THAT(Values<CLinearTween>(0, 2000000000, 4)[3], 1500000000);
    EXPECT_THAT(Values<CQuadTween>(0, 100, 5), ElementsAre(0, 4, 16, 36, 64, 100));
    // A negative count mirrors the curve: the first value is 100 - 100 * (4/5)² = 36.
    EXPECT_THAT(Values<CQuadTween>(0, 100, -5), ElementsAre(0, 36, 64, 84, 96, 100));
    EXPECT_THAT(Values<CLogTween>(0, 100, 3), ElementsAre(0, 50, 79, 100));
    EXPECT_THAT(Values<CLogTween>(0, 100, -3), ElementsAre(0, 20, 50, 100));
    EXPECT_THAT(Values<CSinTween>(0, 100, 2), ElementsAre(0, 70, 100));
    EXPECT_THAT(Values<CSinTween>(0, 100, -2), ElementsAre(0, 29, 100));
    EXPECT_THAT(Values<CSinTween>(7, 9, 0), ElementsAre(7, 9));

    // The sine of 30 degrees falls just short of a half in double precision.
    EXPECT_THAT(Values<CSinTween>(0, 100, 3)[1], 49);
}

TEST(Tween, StaysBetweenItsEnds) {
    CLinearTween tween;
    EXPECT_TRUE(tween.IsAtStart() && tween.IsAtEnd());
    tween.Set(0, 100, 10);
    tween.Prev();
    EXPECT_EQ(tween.GetPos(), 0);
    // The sign of a position is dropped, so -3 of 10 steps gives 30.
    tween.SetPos(-3);
    EXPECT_EQ(tween.GetValue(), 30);
    tween.SetPos(50);
    tween.Next();
    tween.Prev();
    EXPECT_EQ(tween.GetValue(), 90);
}

TEST(Cpu, AnOverrideLastsForItsScope) {
    const uint32_t real = GetCpuFlags();
#if defined(__x86_64__)
    EXPECT_EQ(real & 7, kCpuMmx | kCpuSse | kCpuSse2);
#endif
    {
        const CCpuOverride mmxOnly(kCpuMmx, /*allowAvx2=*/false);
        EXPECT_EQ(GetCpuFlags(), kCpuMmx);
        EXPECT_FALSE(HasAvx2());
    }
    EXPECT_EQ(GetCpuFlags(), real);
    EXPECT_EQ(HasAvx2(), CCpuInfo::GetInstance().HasAvx2());
}

}  // namespace
}  // namespace miravune
