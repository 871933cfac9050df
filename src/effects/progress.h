#pragma once

namespace miravune {

// Reveal effects and transitions run from 0 (not begun) to this value (complete).
constexpr int kFullProgress = 1024;

// The last step before the end already counts as complete.
constexpr int ClampProgress(int progress) {
    return progress < 0 ? 0 : progress >= kFullProgress - 1 ? kFullProgress : progress;
}

}  // namespace miravune
