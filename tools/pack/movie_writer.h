#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/canvas/canvas.h"

namespace miravune::pack {

enum class MovieFormat {
    Avi,          // WMV2 and PCM; its duration is exact
    LosslessAvi,  // FFV1 and PCM; so are its pixels
    Wmv,          // WMV2 and PCM in ASF
    Mpeg,         // MPEG-1 with B-frames and layer 2 sound, at 24, 25, 30, 50 or 60 frames a second
    H264,         // H.264 with B-frames and PCM in QuickTime
    H264WithoutBFrames,
    H264InAvi,  // with B-frames, and no frame carries the time at which it is shown
};

struct MovieRecipe {
    static constexpr int kSampleRate = 44100;

    MovieFormat format = MovieFormat::Avi;
    // Even numbers, unless the format is lossless.
    SIZE size;
    int frameCount = 0;
    int framesPerSecond = 30;
    // Draws frame number `frame` on a 32-bit canvas, which still holds the frame before.
    std::function<void(int frame, host::Canvas& picture)> paint;
    // Stereo samples, left first; none makes a silent movie. Longer than the frames, they lengthen the movie.
    std::vector<int16_t> sound;
};

// The bytes of the file, the same each time. Empty when the recipe does not suit the format.
std::vector<uint8_t> EncodeMovie(const MovieRecipe& recipe);

}  // namespace miravune::pack
