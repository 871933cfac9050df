/*
 * Draws reveals as series of plain blits: a rectangle is cut into bands along one axis, and the
 * progress decides how much of each band is drawn. CBands turns distances from the starting edge
 * into source rectangles, so the loops that place the bands need not look at the direction. Pixels
 * are not touched here; each piece goes through BltPart, which keeps it in its place within the
 * whole.
 */
#include "effects/modes/bands.h"

#include <algorithm>

#include "effects/progress.h"

namespace miravune {
namespace {

constexpr int kBandSize = 32;
constexpr int kStripCount = 16;
// How many pixels each strip trails the one before it.
constexpr int kStripLag = 4;

enum class WipeDirection { Down, Up, Right, Left };

// A source rectangle, measured from the edge at which a movement starts.
class CBands {
public:
    CBands(const EffectCall& call, WipeDirection direction) : m_Call(call), m_Direction(direction) {}

    int Length() const {
        const bool vertical = m_Direction == WipeDirection::Down || m_Direction == WipeDirection::Up;
        return vertical ? m_Call.srcRect.Height() : m_Call.srcRect.Width();
    }

    // Draws the rows or columns from `begin` up to `end`, as far as the rectangle has them.
    void Draw(int begin, int end) const {
        // The last band may be cut short: with a length of 70, the third band starts at 64 and
        // stops at 70 instead of 96.
        end = std::min(end, Length());
        if (begin < end) m_Call.BltPart(_Part(begin, end));
    }

private:
    RECT _Part(int begin, int end) const {
        const auto [left, top, right, bottom] = m_Call.srcRect;
        switch (m_Direction) {
            case WipeDirection::Down: return {left, top + begin, right, top + end};
            // Distances count back from the far edge here: with a bottom of 100, the range 0 to 32
            // gives rows 68 to 100.
            case WipeDirection::Up: return {left, bottom - end, right, bottom - begin};
            case WipeDirection::Right: return {left + begin, top, left + end, bottom};
            case WipeDirection::Left: return {right - end, top, right - begin, bottom};
        }
        return {};
    }

    // Held by value, so that a call built just for the constructor, as in Blinds, need not outlive
    // it.
    EffectCall m_Call;
    WipeDirection m_Direction;
};

// Rounds down; half of the full progress opens 16 of the 32 rows.
int OpenPartOfBand(int progress) { return ClampProgress(progress) * kBandSize / kFullProgress; }

void OpenBlinds(const EffectCall& call, WipeDirection direction) {
    const CBands bands(call, direction);
    const int open = OpenPartOfBand(call.param);
    for (int start = 0; start < bands.Length(); start += kBandSize) bands.Draw(start, start + open);
}

void StripWipe(const EffectCall& call, WipeDirection direction) {
    const CBands strips(call, direction);
    const int length = strips.Length();
    // Rounding down can leave a remainder, which becomes an extra strip: a length of 100 gives
    // strips of 6, and 17 of them. A size of 0 must return early, since it is a divisor below and
    // the step of the loop.
    const int stripSize = length / kStripCount;
    if (!call.dst || !call.src || stripSize <= 0) return;

    // By the end, the first strip is far enough ahead for the last one to be full.
    const int64_t fullLead = stripSize + int64_t{kStripLag} * length / stripSize;
    // A length of 160 has strips of 10 and a full lead of 10 + 4 * 160 / 10 = 74. At half progress
    // the lead is 37, so seven strips are full, the next three show 9, 5 and 1, and the rest are
    // closed.
    int lead = static_cast<int>(ClampProgress(call.param) * fullLead / kFullProgress);
    for (int start = 0; start < length && lead > 0; start += stripSize, lead -= kStripLag) {
        strips.Draw(start, start + std::min(stripSize, lead));
    }
}

}  // namespace

void BltBlindsH(const EffectCall& call) { OpenBlinds(call, WipeDirection::Down); }
void BltBlindsV(const EffectCall& call) { OpenBlinds(call, WipeDirection::Right); }

void Blinds(const TransitionCall& call) {
    const CBands a(call.Step(call.a, kAlphaOpaque), WipeDirection::Down);
    const CBands b(call.Step(call.b, kAlphaOpaque), WipeDirection::Down);
    const int open = OpenPartOfBand(call.progress);
    for (int start = 0; start < call.size.cy; start += kBandSize) {
        b.Draw(start, start + open);
        a.Draw(start + open, start + kBandSize);
    }
}

void StripWipeDown(const EffectCall& call) { StripWipe(call, WipeDirection::Down); }

void StripWipeUp(const EffectCall& call) { StripWipe(call, WipeDirection::Up); }

void StripWipeRight(const EffectCall& call) { StripWipe(call, WipeDirection::Right); }

void StripWipeLeft(const EffectCall& call) { StripWipe(call, WipeDirection::Left); }

}  // namespace miravune
