/*
 * Tests how a mask is made from a picture and how it steers the rule modes. The first tests look
 * at the mask bytes directly. The fixture then loads a ramp into both global masks and draws
 * through the real blitters, so that one pixel's low byte gives the weight for one mask value.
 * Each helper sets the level before it draws, because the global masks keep it between calls.
 */
#include "effects/rule_image.h"

#include <gmock/gmock.h>

#include "effects/effect_blitter.h"
#include "effects/transition_blitter.h"
#include "reference_effects.h"

namespace miravune::test {
namespace {

using testing::ElementsAre;

std::vector<int> MaskRow(const CRuleImage& rule, int y) {
    const uint8_t* row = rule.GetBits() + y * rule.GetPitch();
    return {row, row + rule.GetSize().cx};
}

TEST(RuleImage, RepeatsOrCutsTheBlueChannel) {
    for (const int bitCount : kBitCounts) {
        TestSurface picture({4, 2}, bitCount, TransparencyKind::Opaque, 3);
        // The blues fall in steps of 8, which five bits per channel still hold exactly, so one
        // expectation serves all depths.
        for (int i = 0; i < 8; ++i) picture.SetPixel(i % 4, i / 4, 0xFFFF00 | (248 - 8 * i));

        CRuleImage rule;
        ASSERT_TRUE(rule.CreateFromSurface(&picture, 10, 3));
        // Rows of 10 bytes are padded to a multiple of four.
        EXPECT_EQ(rule.GetPitch(), 12);
        // The picture has two rows, so row 2 of the mask is its row 0 again.
        EXPECT_THAT(MaskRow(rule, 2), ElementsAre(248, 240, 232, 224, 248, 240, 232, 224, 248, 240));

        // A height of 0 takes the picture's own, here 2.
        ASSERT_TRUE(rule.CreateFromSurface(&picture, 3, 0));
        EXPECT_EQ(rule.GetSize(), (SIZE{3, 2}));
        EXPECT_THAT(MaskRow(rule, 1), ElementsAre(216, 208, 200));
    }
}

TEST(RuleImage, AFailureLeavesNoMaskButKeepsTheLevel) {
    TestSurface good({4, 4}, 24), locked = good, released;
    locked.lockFails = true;
    CRuleImage rule;
    EXPECT_EQ(rule.GetLevel(), 255);
    // The level is clamped to 0, which differs from the initial 255, so a failure that reset it
    // would be noticed below.
    rule.SetLevel(-3);
    const std::pair<ISurface*, int> kFailures[] = {{nullptr, 0}, {&released, 0}, {&locked, 0}, {&good, -1}};
    for (const auto& [surface, width] : kFailures) {
        // Each case starts with a good mask, so that there is something to lose.
        ASSERT_TRUE(rule.CreateFromSurface(&good));
        EXPECT_FALSE(rule.CreateFromSurface(surface, width));
        EXPECT_EQ(rule.GetBits(), nullptr);
        EXPECT_EQ(rule.GetSize(), SIZE{});
        EXPECT_EQ(rule.GetLevel(), 0);
    }
    rule.SetLevel(300);
    EXPECT_EQ(rule.GetLevel(), 255);
}

// White is revealed over black through a mask that counts from 0 to 255, so each pixel shows its weight.
class RuleRamp : public testing::Test {
protected:
    static constexpr SIZE kSize{256, 1};

    RuleRamp() {
        TestSurface ramp = Places(kSize);
        g_TransitionRuleImage.CreateFromSurface(&ramp);
        g_EffectRuleImage.CreateFromSurface(&ramp);
        m_White.Fill(0xFFFFFF);
    }

    int TransitionWeight(int level, int progress, int value) {
        // Drawing into a copy keeps m_Black black for use as the old picture.
        TestSurface dst = m_Black;
        g_TransitionRuleImage.SetLevel(level);
        CTransitionBlitter().Blt(TransitionMode::Rule, &dst, &m_Black, &m_White, {}, {}, {}, kSize,
                                 MakeRect(kSize), progress);
        return dst.Raw(value, 0) & 0xFF;
    }

    int EffectWeight(int level, int alpha, int value) {
        TestSurface dst = m_Black;
        g_EffectRuleImage.SetLevel(level);
        CEffectBlitter().Blt(EffectMode::Rule, &dst, &m_White, {}, MakeRect(kSize), MakeRect(kSize), alpha,
                             kFullProgress);
        return dst.Raw(value, 0) & 0xFF;
    }

    TestSurface m_Black{kSize, 24};
    TestSurface m_White{kSize, 24};
};

TEST_F(RuleRamp, TheLevelSetsTheSoftnessOfTheEdge) {
    // At half way and level 0 the front stands at 128, and the edge is hard. At level 255 it is
    // 512 * 511 / 1024 = 255, and the weight is simply 255 minus the mask value.
    EXPECT_EQ(TransitionWeight(0, 512, 127), 255);
    EXPECT_EQ(TransitionWeight(0, 512, 128), 0);
    EXPECT_EQ(TransitionWeight(255, 512, 0), 255);
    EXPECT_EQ(TransitionWeight(255, 512, 254), 1);
    EXPECT_EQ(TransitionWeight(255, 512, 255), 0);
}

TEST_F(RuleRamp, OpacityShiftsTheRampAndAtZeroHidesEverything) {
    // At full progress and level 0, mask value 255 leaves a ramp of 256, and 256 + 128 - 255 =
    // 129. Value 254 leaves 512, which stays above 255 even after the same shift.
    EXPECT_EQ(EffectWeight(0, 128, 255), 129);
    EXPECT_EQ(EffectWeight(0, 128, 254), 255);
    EXPECT_EQ(EffectWeight(0, 0, 0), 0);
}

TEST_F(RuleRamp, NothingIsDrawnWithoutAMask) {
    g_TransitionRuleImage.Release();
    g_EffectRuleImage.Release();
    // Progress and opacity are at their highest here, so only the lack of a mask can keep the
    // pixel black.
    EXPECT_EQ(TransitionWeight(0, kFullProgress, 0), 0);
    EXPECT_EQ(EffectWeight(0, 256, 0), 0);
}

}  // namespace
}  // namespace miravune::test
