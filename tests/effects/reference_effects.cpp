/*
 * Works out the picture an effect or a transition should leave, pixel by pixel, so that tests can
 * compare the blitters with it. A transition is built largely from effects: it draws picture A,
 * then B over it, through ReferenceEffect with a mode, an opacity and a parameter taken from the
 * progress. The pixel arithmetic itself is left to the reference blend functions. Progress runs
 * from 0 to 1024 once clamped. The rule modes also read the two global masks, so those must be
 * filled before the call. The last functions make random inputs and look for stray writes.
 */
#include "reference_effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "blit/blt.h"
#include "blit/stretch.h"
#include "platform/util/random.h"
#include "platform/util/sin_table.h"
#include "support/blit/reference_blend.h"

namespace miravune::test {
namespace {

// The progress from which each cell shows the new picture.
constexpr int kDitherSwitch[16] = {192, 576, 64,  704, 832, 448, 960, 320,
                                   64,  704, 192, 576, 960, 320, 832, 448};
// Read as a 4 by 4 tile, row by row, the values rise by 64 clockwise from the top left corner (32)
// inwards to 992.
constexpr int kSpiralSwitch[16] = {32,  96,  160, 224, 736, 800, 864, 288,
                                   672, 992, 928, 352, 608, 544, 480, 416};

// 1023 already counts as complete and becomes 1024, so the formulas below can reach their exact
// end value.
int Clamped(int progress) { return progress < 0 ? 0 : progress > 1022 ? 1024 : progress; }
int Byte(int value) { return std::clamp(value, 0, 255); }
int Kind(const TestSurface& surface) { return surface.GetFormat() & 3; }

void ForEachPixel(const RECT& area, const std::function<void(int, int)>& visit) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) visit(x, y);
    }
}

// The part of `rect` that the source really has is moved to where it lands, then cut by the clip
// and the destination. Pixels in the result can therefore be read and written without further
// bounds checks.
RECT Covered(const TestSurface& dst, const TestSurface& src, POINT at, const RECT& rect, const RECT& clip) {
    return Intersection(Intersection(clip, dst.GetBounds()),
                        Offset(Intersection(rect, src.GetBounds()), at - rect.TopLeft()));
}

void Blend(TestSurface& dst, int x, int y, uint32_t pixel, int weight) {
    dst.SetRaw(x, y, ReferenceBlend(dst.GetBitCount(), dst.Raw(x, y), pixel, weight));
}

// The weight of a source pixel of any kind that is drawn at `opacity`.
int WeightOf(TestSurface& src, POINT p, int opacity) {
    // Opacity is subtracted, not multiplied: a pixel alpha of 200 at opacity 128 gives 200 + 128 -
    // 255 = 73, and anything below zero is invisible.
    if (Kind(src) == 2) return Byte(src.GetAlpha(p.x, p.y) + opacity - 255);
    // The key is converted to the surface's depth first, because Raw returns the stored pixel
    // value.
    const bool keyed =
        Kind(src) == 1 && src.Raw(p.x, p.y) == ReferencePixel(src.GetBitCount(), src.GetColorKey());
    return keyed ? 0 : opacity;
}

// The result is not clamped, so callers must do it, and the rule effect adds its opacity before it
// does. At level 0 and progress 512 the front is 128: mask value 127 gives 256, fully shown, and
// 128 gives 0. A higher level divides by more and so spreads the edge over more mask values. At
// progress 1024 even mask value 255 reaches 256.
int RuleRamp(const CRuleImage& rule, POINT p, int progress) {
    const int front = progress * (256 + rule.GetLevel()) / 1024;
    return (256 * front - 256 * rule.GetBits()[p.y * rule.GetPitch() + p.x]) / (rule.GetLevel() + 1);
}

// Pattern 0 is the dither, 1 the spiral and 2 the random blocks.
void ForEachCell(int pattern, const RECT& area, POINT at, int progress,
                 const std::function<void(int, int, bool)>& visit) {
    if (pattern < 2) {
        const int* switches = pattern == 0 ? kDitherSwitch : kSpiralSwitch;
        return ForEachPixel(area, [&](int x, int y) {
            // The tile is anchored at `at`, not at the clipped area, so moving the clip does not
            // shift the pattern.
            visit(x, y, progress >= switches[((y - at.y) & 3) * 4 + ((x - at.x) & 3)]);
        });
    }
    CRandomMT random;
    // Blocks are counted from the corner of `area`, and each takes one random number even if the
    // edge cuts it. The order of the draws is part of the result: changing the loops or the origin
    // gives other blocks.
    for (int top = area.top; top < area.bottom; top += 2) {
        for (int left = area.left; left < area.right; left += 2) {
            const bool shown = progress >= static_cast<int>(random.Random(1024));
            ForEachPixel(Intersection(area, {left, top, left + 2, top + 2}),
                         [&](int x, int y) { visit(x, y, shown); });
        }
    }
}

void Rotate(TestSurface& dst, TestSurface& src, POINT at, const RECT& rect, const RECT& clip, int alpha,
            int angle) {
    const int w = rect.Width(), h = rect.Height(), cx = w >> 1, cy = h >> 1;
    // A side of one pixel would make the divisions by w - 1 or h - 1 below divide by zero.
    if (w < 2 || h < 2) return;
    // The box tells where the source lands, so its corners turn the opposite way to the lookup in
    // the pixel loop, which goes from destination to source. Products are shifted down by 16 bits,
    // and an index 128 further on in the table of 512 gives the cosine. The margins widen the box
    // by a few pixels on each side.
    const auto boxAt = [&](int turned) {
        const int s = Sin512((1023 - turned) >> 1), c = Sin512(((1023 - turned) >> 1) + 128);
        std::vector<int> xs, ys;
        for (const int dx : {-cx, w - cx}) {
            for (const int dy : {-cy, h - cy}) {
                xs.push_back(at.x + cx + ((dx * c - dy * s) >> 16));
                ys.push_back(at.y + cy + ((dx * s + dy * c) >> 16));
            }
        }
        using std::ranges::max, std::ranges::min;
        return RECT{min(xs) - 2, min(ys) - 2, max(xs) + 3, max(ys) + 3};
    };
    // This box uses the angle as given, before it is clamped. The loop later intersects it with
    // the box of the clamped angle, so the clamping must stay below this line.
    RECT box = boxAt(angle);
    const SIZE span{box.Width() - 1, box.Height() - 1};
    // What the rectangle has beyond the source is taken off the box in proportion. With a width of
    // 101 and a span of 200, a left edge at -10 removes 10 * 200 / 100 = 20 columns.
    box.left += std::max(-rect.left, 0) * span.cx / (w - 1);
    box.top += std::max(-rect.top, 0) * span.cy / (h - 1);
    box.right -= std::max(rect.right - src.GetSizeValue().cx, 0) * span.cx / (w - 1);
    box.bottom -= std::max(rect.bottom - src.GetSizeValue().cy, 0) * span.cy / (h - 1);

    angle = std::clamp(angle, 0, 1023);
    const int s = Sin512(angle >> 1), c = Sin512((angle >> 1) + 128);
    ForEachPixel(Intersection(Intersection(box, boxAt(angle)), Intersection(clip, dst.GetBounds())),
                 [&](int x, int y) {
                     const int dx = x - at.x - cx, dy = y - at.y - cy;
                     const POINT p{rect.left + cx + ((dx * c - dy * s) >> 16),
                                   rect.top + cy + ((dx * s + dy * c) >> 16)};
                     // The box is only a rough bound, so each turned point is still checked before
                     // the source is read.
                     if (!rect.Contains(p) || !src.GetBounds().Contains(p)) return;
                     const int weight = WeightOf(src, p, alpha);
                     // Only when both surfaces carry alpha is the destination's alpha composed and
                     // written as well; otherwise just the colour is blended.
                     if (Kind(src) != 2 || Kind(dst) != 2) return Blend(dst, x, y, src.Raw(p.x, p.y), weight);
                     const PixelAndAlpha result = ReferenceCompose(
                         dst.GetBitCount(), {dst.Raw(x, y), dst.GetAlpha(x, y)}, src.Raw(p.x, p.y), weight);
                     dst.SetRaw(x, y, result.pixel);
                     dst.SetAlpha(x, y, static_cast<uint8_t>(result.alpha));
                 });
}

void Scatter(bool smear, TestSurface& dst, TestSurface& src, const RECT& area, POINT shift, const RECT& clip,
             int alpha, int spread) {
    CRandomMT random;
    for (int y = area.top; y < area.bottom; ++y) {
        // Runs start up to half a spread left of the area and go on past its right edge, so that
        // both borders are covered like the middle. A number is drawn even for a run that ends up
        // invisible, which keeps the random sequence independent of the clip's height of detail
        // within a row.
        int u = static_cast<int>(random.Random(spread)) - spread / 2;
        while (u < area.Width() + spread) {
            // The minimum of 2 makes `u` advance by at least one pixel, without which the loop
            // might never end.
            const int v = std::max<int>(random.Random(spread), 2);
            const POINT p = POINT{area.left + u + v / 2, y} + shift;
            for (int i = 0; i <= v; ++i) {
                const POINT to{area.left + u + i, y};
                // A run takes the source pixel at its middle. With u = 0 and v = 8, pixel 4 is
                // smeared over 0 to 7, or else put only at 0 and 8. The next run starts at 4, so
                // runs overlap and blend over each other.
                const bool written = smear ? i < v : i == 0 || i == v;
                if (written && src.GetBounds().Contains(p) && clip.Contains(to) &&
                    dst.GetBounds().Contains(to)) {
                    Blend(dst, to.x, y, src.Raw(p.x, p.y), alpha);
                }
            }
            u += v / 2;
        }
    }
}

// Rows, or columns, `begin` to `end` of a rectangle.
void BltBand(bool rows, int begin, int end, TestSurface& dst, TestSurface& src, POINT at, const RECT& rect,
             const RECT& clip, int alpha) {
    // Only the clip is narrowed to the band. `at` and `rect` stay whole, so the pixels keep their
    // places whichever band is drawn.
    const RECT band = rows ? RECT{0, begin, rect.Width(), end} : RECT{begin, 0, end, rect.Height()};
    BltAlpha(&dst, &src, at, rect, Intersection(clip, Offset(band, at)), alpha);
}

// The fast rule covers whole groups of eight bytes, and at 24 bits the rest of the row too.
void CrossFade(TestSurface& dst, TestSurface& a, TestSurface& b, const RECT& area, POINT toA, POINT toB,
               int p) {
    const int bits = dst.GetBitCount();
    const bool fast = (GetCpuFlags() & 3) != 0;
    // The number of pixels in eight bytes, except at 24 bits, where 1 puts the whole row under the
    // fast rule. At 16 bits a row of 7 has 4 fast pixels and 3 slow ones.
    const int group = bits == 24 ? 1 : bits == 32 ? 2 : 4;
    ForEachPixel(area, [&](int x, int y) {
        const uint32_t from = a.Raw(x + toA.x, y + toA.y), to = b.Raw(x + toB.x, y + toB.y);
        if (fast && x - area.left < area.Width() / group * group) {
            // The fast weight is out of 256 and the other out of 255. From 1020 on, p >> 2 would
            // be 255, so the fast rule needs the jump to 256 to land exactly on the new picture.
            dst.SetRaw(x, y, ReferenceLerp(bits, from, to, p >= 1020 ? 256 : p >> 2));
        } else {
            dst.SetRaw(x, y, ReferenceMix(bits, dst.Raw(x, y), from, to, p >= 1020 ? 255 : p >> 2));
        }
    });
}

// For a length of 800 at half way the four curves give 600 (growing from nothing), 565 (shrinking
// to nothing), 1000 (growing to double) and 1000 (shrinking from double). The rounding differs on
// purpose between them: the first uses ceil, the others truncate.
int ZoomedLength(int mode, int full, int p) {
    const double rest = 1024 - p;
    switch ((mode - 23) % 4) {
        case 0: return full - static_cast<int>(std::ceil(full * rest * rest / 1048576));
        case 1: return static_cast<int>(full * std::sin(rest * std::numbers::pi / 2048));
        case 2: return full + full * p * p / 1048576;
        default: return full + static_cast<int>(full * rest * rest / 1048576);
    }
}

}  // namespace

void ReferenceEffect(int mode, TestSurface& dst, TestSurface& src, POINT at, RECT rect, const RECT& clip,
                     int alpha, int param) {
    // These cases fall back to a plain blit with the opacity unclamped. Transitions depend on it:
    // near their ends the parameter they pass drops to 0 and the picture must appear undistorted.
    if (mode <= 1 || (mode == 10 && param <= 1) || (mode >= 11 && param <= 0)) {
        return BltAlpha(&dst, &src, at, rect, clip, alpha);
    }
    if (mode == 10) {
        // A blur made of shifted copies. A parameter of 3 draws nine copies at offsets -1 to 1 in
        // both directions, each at a ninth of the opacity, rounded down.
        const int low = -(param / 2);
        return ForEachPixel({low, low, low + param, low + param}, [&](int dx, int dy) {
            BltAlpha(&dst, &src, at + POINT{dx, dy}, rect, clip, alpha / (param * param));
        });
    }
    alpha = Byte(alpha);
    if (mode <= 3) return Rotate(dst, src, at, rect, clip, alpha, param);

    const int progress = Clamped(param);
    const POINT shift = rect.TopLeft() - at;
    const RECT area = Covered(dst, src, at, rect, clip);
    const auto under = [&](int x, int y) { return src.Raw(x + shift.x, y + shift.y); };
    if (mode == 4) {
        // The ramp can far exceed 255, so adding alpha - 255 would not hide everything at opacity
        // 0. Hence the early exit.
        if (alpha == 0) return;
        ForEachPixel(Intersection(area, MakeRect(at, g_EffectRuleImage.GetSize())), [&](int x, int y) {
            const int weight = Byte(RuleRamp(g_EffectRuleImage, POINT{x, y} - at, progress) + alpha - 255);
            Blend(dst, x, y, under(x, y), WeightOf(src, POINT{x, y} + shift, weight));
        });
    } else if (mode <= 6) {
        // Each strip is 32 wide and opens by progress / 32. Four strips reach 128 rows or columns,
        // enough for the 70 by 50 pictures of the transition tests; larger ones need more.
        for (int k = 0; k < 4; ++k) {
            BltBand(mode == 5, 32 * k, 32 * k + (progress >> 5), dst, src, at, rect, clip, alpha);
        }
    } else if (Kind(src) != 0) {
        // The modes from 7 on draw only from opaque sources.
        return;
    } else if (mode <= 9) {
        ForEachCell(mode - 7, area, at, progress, [&](int x, int y, bool shown) {
            if (shown) Blend(dst, x, y, under(x, y), alpha);
        });
    } else if (mode == 11) {
        ForEachPixel(area, [&](int x, int y) {
            // Blocks are shifted by half their size, so with a parameter of 8 the first one shows
            // only 4 columns. Its corner would lie outside the picture, and the maximum moves the
            // sample to the edge of the area.
            const int left = std::max(x - (x - at.x + param / 2) % param, area.left);
            const int top = std::max(y - (y - at.y + param / 2) % param, area.top);
            Blend(dst, x, y, under(left, top), alpha);
        });
    } else {
        Scatter(mode == 13, dst, src, area, shift, clip, alpha, param);
    }
}

void ReferenceTransition(int mode, TestSurface& dst, TestSurface& a, TestSurface& b, POINT at, POINT aAt,
                         POINT bAt, SIZE size, const RECT& clip, int progress) {
    const int p = Clamped(progress);
    const RECT aRect = MakeRect(aAt, size), bRect = MakeRect(bAt, size);
    // Only pixels that both pictures can supply are mixed one by one; the draws through
    // ReferenceEffect cut each picture separately.
    const RECT area = Intersection(Covered(dst, a, at, aRect, clip), Covered(dst, b, at, bRect, clip));
    const auto pixelOfA = [&](int x, int y) { return a.Raw(x - at.x + aAt.x, y - at.y + aAt.y); };
    const auto pixelOfB = [&](int x, int y) { return b.Raw(x - at.x + bAt.x, y - at.y + bAt.y); };
    const auto drawA = [&](int effect = 0, int alpha = 256, int param = 0) {
        ReferenceEffect(effect, dst, a, at, aRect, clip, alpha, param);
    };
    const auto drawB = [&](int effect = 0, int alpha = 256, int param = 0) {
        ReferenceEffect(effect, dst, b, at, bRect, clip, alpha, param);
    };
    const auto zoom = [&](TestSurface& src, const RECT& rect, int alpha) {
        const SIZE to{ZoomedLength(mode, size.cx, p), ZoomedLength(mode, size.cy, p)};
        // At its natural size the picture takes the plain blit, as stretching might round
        // differently.
        if (to == size) return BltAlpha(&dst, &src, at, rect, clip, alpha);
        const RECT target = MakeRect(at - POINT{(to.cx - size.cx) / 2, (to.cy - size.cy) / 2}, to);
        (src.IsSmoothStretch() ? StretchBltSmooth : StretchBlt)(&dst, &src, target, rect, clip, alpha);
    };
    const auto wipe = [&](int direction, int alpha) {
        drawA();
        const int length = direction < 2 ? size.cy : size.cx, n = length >> 4;
        for (int k = 0; n > 0 && k * n < length; ++k) {
            // Strips are a sixteenth of the length, and each starts 4 pixels of progress after the
            // last. The added 4 * length / n lets even the last one finish at 1024. A length below
            // 16 gives n = 0 and leaves only picture A.
            const int c = std::min({n, p * (n + 4 * length / n) / 1024 - 4 * k, length - k * n});
            // Odd directions count the strips from the far end and open them backwards.
            const int begin = direction % 2 == 0 ? k * n : length - k * n - c;
            BltBand(direction < 2, begin, begin + c, dst, b, at, bRect, clip, alpha);
        }
    };

    switch (mode) {
        case -1: return dst.Fill(0xFFFFFF, area.left, area.top, area.right, area.bottom);
        case 1:
            if (Kind(a) == 0) CrossFade(dst, a, b, area, aAt - at, bAt - at, p);
            return;
        case 2:
            if (Kind(dst) != 0) return;
            return ForEachPixel(
                Intersection(area, MakeRect(at, g_TransitionRuleImage.GetSize())), [&](int x, int y) {
                    const int weight = Byte(RuleRamp(g_TransitionRuleImage, POINT{x, y} - at, p));
                    dst.SetRaw(x, y,
                               ReferenceMix(dst.GetBitCount(), dst.Raw(x, y), pixelOfA(x, y), pixelOfB(x, y),
                                            weight));
                });
        case 3:
            for (int y = 0; y < size.cy; ++y) {
                // Each row is drawn once, from one picture or the other. At p = 512 the first 16
                // rows of every 32 come from B.
                const bool open = y % 32 < p >> 5;
                BltBand(true, y, y + 1, dst, open ? b : a, at, open ? bRect : aRect, clip, 256);
            }
            return;
        case 4: return drawA(), drawB(6, 256, p);
        case 9: return drawA(), drawB(5, p >> 2, p);
        case 10: return drawA(), drawB(6, p >> 2, p);
        case 21: return p < 512 ? drawA(11, 256, p >> 3) : drawB(11, 256, (1024 - p) >> 3);
        // The opacity of B stays at 0 for the first third, since it starts at -256 and is clamped,
        // and passes 255 at about two thirds.
        case 22: return drawA(11, 256, p >> 3), drawB(11, (p >> 2) + (p >> 1) - 256, (1024 - p) >> 3);
        case 23: return drawA(), zoom(b, bRect, 256);
        case 24: return drawB(), zoom(a, aRect, 256);
        // Doubling A never leads to B, so the final step has to switch pictures.
        case 25: return p < 1024 ? zoom(a, aRect, 256) : drawB();
        case 26: return p > 0 ? zoom(b, bRect, 256) : drawA();
        case 27: return drawA(), zoom(b, bRect, (p >> 3) + (p >> 2));
        // Three eighths of the progress: B becomes opaque at about two thirds of the way, before
        // it has reached full size.
        case 28: return drawB(), zoom(a, aRect, 384 - (p >> 3) - (p >> 2));
        case 29: return zoom(a, aRect, 256), drawB(0, p >> 2);
        case 30: return drawA(), zoom(b, bRect, p >> 2);
        case 31: return p < 512 ? drawA(12, 256, p / 4) : drawB(12, 256, (1024 - p) / 4);
        case 32: return drawA(12, 256, p / 8), drawB(12, p >> 2, (1024 - p) / 8);
        case 33: return p < 512 ? drawA(13, 256, p / 2) : drawB(13, 256, (1024 - p) / 2);
        case 34: return drawA(13, 256, p / 4), drawB(13, p >> 2, (1024 - p) / 4);
    }
    if (mode >= 5 && mode <= 8) wipe(mode - 5, 256);
    if (mode >= 11 && mode <= 14) wipe(mode - 11, p >> 2);
    if (mode >= 15 && mode <= 17 && Kind(a) == 0) {
        ForEachCell(mode - 15, area, at, p, [&](int x, int y, bool shown) {
            dst.SetRaw(x, y, shown ? pixelOfB(x, y) : pixelOfA(x, y));
        });
    }
    // Subtracting 11 turns modes 18 to 20 into effects 7 to 9, the same cell patterns as above but
    // with B fading in.
    if (mode >= 18 && mode <= 20) drawA(), drawB(mode - 11, p >> 2, p);
}

// Both surfaces must have the same size, as the loop takes its bounds from `after` alone. A change
// in the alpha counts as well as one in the colour.
testing::AssertionResult ChangedOnlyWhereReported(TestSurface& after, TestSurface& before, const RECT& clip) {
    const auto [width, height] = after.GetSizeValue();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (after.Raw(x, y) == before.Raw(x, y) && after.GetAlpha(x, y) == before.GetAlpha(x, y)) {
                continue;
            }
            const auto holds = [=](const RECT& rect) { return rect.Contains({x, y}); };
            if (!holds(clip) || std::ranges::none_of(after.touched, holds)) {
                return testing::AssertionFailure() << "stray write at " << x << ", " << y;
            }
        }
    }
    return testing::AssertionSuccess();
}

int RandomProgress(std::mt19937& random) {
    constexpr int kEdges[] = {-5, 0, 4, 12, 16, 511, 512, 1008, 1016, 1019, 1020, 1022, 1023, 1024, 5000};
    switch (Between(random, 0, 2)) {
        case 0: return kEdges[random() % std::size(kEdges)];
        // Strips open with progress / 32, so this picks both sides of a step, such as 127 and 128,
        // where the width goes from 3 to 4.
        case 1: return 32 * Between(random, 1, 31) - Between(random, 0, 1);
        default: return Between(random, 0, 1024);
    }
}

TransparencyKind RandomKind(std::mt19937& random) {
    // Three of the five equally likely numbers end up at index 0.
    return kTransparencyKinds[std::max(Between(random, -2, 2), 0)];
}

POINT RandomPoint(std::mt19937& random, int low, int high) {
    return {Between(random, low, high), Between(random, low, high)};
}

void RandomizeRule(CRuleImage& rule, std::mt19937& random, SIZE largest) {
    TestSurface noise = RandomSurface(random, largest, 24);
    // A failed assertion returns from this helper only; the test that called it carries on.
    ASSERT_TRUE(rule.CreateFromSurface(&noise));
    rule.SetLevel(RandomOpacity(random));
}

TestSurface Places(SIZE size) {
    TestSurface surface(size, 32);
    // The low byte of a pixel is its column modulo 256, so the surface also serves as a mask that
    // counts up. No pixel is zero, which tells it from black.
    ForEachPixel(MakeRect(size), [&](int x, int y) { surface.SetRaw(x, y, Place(x, y)); });
    return surface;
}

}  // namespace miravune::test
