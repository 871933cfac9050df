/*
 * Pins down how the dirty rectangle list clips, merges and collapses what it is given. Fixed cases
 * check exact contents and order, and a random run checks the rules that must hold after each
 * addition: at most four entries, no area lost, and no two entries that touch.
 */
#include "surface/dirty_rect_list.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/surface/test_surface.h"

namespace miravune {
namespace {

using Rects = std::vector<RECT>;

constexpr RECT kClip{0, 0, 100, 100};

Rects Contents(const CDirtyRectList& list) { return {list.begin(), list.end()}; }

CDirtyRectList MakeList(bool clipped) {
    CDirtyRectList list;
    if (clipped) list.SetClipRect(kClip.left, kClip.top, kClip.right, kClip.bottom);
    // A clip takes effect only at a clear, so this call must follow SetClipRect.
    list.Clear();
    return list;
}

TEST(DirtyRectList, DropsMergesAndCollapses) {
    // The first four lie apart and fill the list; e is the fifth that overflows it.
    const RECT a{0, 0, 1, 1}, b{10, 0, 11, 1}, c{20, 0, 21, 1}, d{30, 0, 31, 1}, e{40, 40, 41, 41};
    // Held entries are compared in order. In the case of the grown entry, {0, 15, 20, 20} joins
    // {0, 0, 5, 20} to make {0, 0, 20, 20}; that now meets the first entry and absorbs it, but
    // stays behind e.
    const struct {
        const char* what;
        bool clipped;
        Rects added, held;
    } cases[] = {
        {"empty or outside", true, {{5, 5, 5, 9}, {9, 9, 5, 5}, {100, 0, 120, 9}}, {}},
        {"cut by the clip", true, {{-5, 50, 200, 200}}, {{0, 50, 100, 100}}},
        {"shared edge", false, {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"shared corner", false, {{0, 0, 10, 10}, {10, 10, 20, 20}}, {{0, 0, 20, 20}}},
        {"bridge", false, {{0, 0, 10, 10}, e, {20, 0, 30, 10}, {5, 0, 25, 10}}, {{0, 0, 30, 10}, e}},
        {"the grown entry takes an earlier one and keeps its own place",
         false,
         {{15, 0, 20, 5}, e, {0, 0, 5, 20}, {0, 15, 20, 20}},
         {e, {0, 0, 20, 20}}},
        {"a contained fifth is ignored", false, {a, b, c, d, a}, {a, b, c, d}},
        {"a fifth collapses to the box",
         false,
         {a, b, c, d, e, {60, 0, 61, 1}},
         {{0, 0, 41, 41}, {60, 0, 61, 1}}},
        {"even one that could merge", false, {a, b, c, d, {0, 0, 2, 2}}, {{0, 0, 31, 2}}},
        {"or to the clip", true, {a, b, c, d, e, a}, {kClip}},
    };
    for (const auto& test : cases) {
        CDirtyRectList list = MakeList(test.clipped);
        for (const RECT& rect : test.added) list.AddRect(rect);
        EXPECT_EQ(Contents(list), test.held) << test.what;
    }
}

TEST(DirtyRectList, ClipComesIntoForceAtTheNextClear) {
    CDirtyRectList list;
    list.SetClipRect(0, 0, 100, 100);
    // Width and height are added to the corner, 50 + 150 = 200, and the pending clip of 100 does
    // not cut it yet.
    list.AddRectXYWH(50, 50, 150, 150);
    EXPECT_FALSE(list.HasClipRect());
    EXPECT_EQ(list.GetRect(0), (RECT{50, 50, 200, 200}));

    list.Clear();
    list.AddRect(50, 50, 200, 200);
    EXPECT_EQ(list.GetClipRect(), kClip);
    EXPECT_EQ(list.GetRect(0), (RECT{50, 50, 100, 100}));

    list.AddRect(kClip);
    list.Clear();
    list.AddRect(1, 1, 2, 2);
    EXPECT_EQ(Contents(list), (Rects{{1, 1, 2, 2}})) << "a full list records again once cleared";
}

TEST(DirtyRectList, RefusesAnIndexOutsideTheList) {
    CDirtyRectList list;
    list.AddRect(kClip);
    list.Clear();
    // Index 0 held a rectangle before the clear, so a stale entry would show here.
    for (const int index : {-1, 0, 5}) EXPECT_EQ(list.GetRect(index), RECT{});
}

TEST(DirtyRectList, NeverLosesAnAreaAndKeepsEntriesApart) {
    // A fixed seed makes each run use the same rectangles.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        CDirtyRectList list = MakeList(round % 2 == 0);
        Rects added;
        for (int i = 0; i < 8; ++i) {
            // Corners reach 70 and sizes 30, so nothing passes 100 and the clip of the even rounds
            // cuts nothing. The checks below can thus compare with the rectangles as added.
            const POINT at{test::Between(random, 0, 70), test::Between(random, 0, 70)};
            added.push_back(MakeRect(at, {test::Between(random, 1, 30), test::Between(random, 1, 30)}));
            list.AddRect(added.back());

            ASSERT_LE(list.GetCount(), 4);
            for (const RECT& rect : added) {
                // One entry alone must contain the whole rectangle; being covered by several
                // together is not enough.
                ASSERT_TRUE(
                    std::ranges::any_of(list, [&](const RECT& r) { return Intersection(r, rect) == rect; }));
            }
            for (const RECT& one : list) {
                // Growing by 1 turns a shared edge or corner into an overlap: an entry ending at
                // 10 then reaches 11 and meets one starting at 10.
                const RECT grown{one.left - 1, one.top - 1, one.right + 1, one.bottom + 1};
                for (const RECT& other : list)
                    ASSERT_TRUE(&one == &other || Intersection(grown, other).IsEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace miravune
