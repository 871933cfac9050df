/*
 * Works out a picture offset per frame from two countdowns, one for the sideways drift and one for
 * the vertical jumps, each refilled at random when it is found at 0.
 */
#include "game/story/film_jitter.h"

#include "platform/util/random.h"

namespace miravune {
namespace {

constexpr uint32_t kLongestDrift = 120;
constexpr uint32_t kLongestCalm = 260;
constexpr uint32_t kJumpStart = 3;

int Between(CRandomMT& random, int low, int high) {
    return low + static_cast<int>(random.Random(high - low + 1));
}

}  // namespace

POINT CFilmJitter::Next(CRandomMT& random) {
    if (m_FramesToDrift == 0) {
        m_Offset.x = Between(random, -1, 1);
        m_FramesToDrift = random.Random(kLongestDrift);
    } else {
        --m_FramesToDrift;
    }

    if (m_FramesToJumpEnd == 0) {
        m_FramesToJumpEnd = random.Random(kLongestCalm);
        return m_Offset;
    }
    // The jump is set at 3 and still returned by the calls that find 2, 1 and 0, which makes four
    // frames.
    if (m_FramesToJumpEnd == kJumpStart) m_Offset = {0, Between(random, -20, 9)};
    if (m_FramesToJumpEnd > kJumpStart) m_Offset.y = 0;
    --m_FramesToJumpEnd;
    return m_Offset;
}

}  // namespace miravune
