#pragma once

#include <memory>
#include <vector>

#include "host/audio/audio_buffer.h"
#include "host/video/movie_decoder.h"

namespace miravune::host {

// Streams a movie's sound to the mixer, on the movie's thread.
class MovieSound {
public:
    // While it plays, Play must be called about this often, in milliseconds.
    static constexpr uint32_t kTopUpInterval = 50;

    // The movie must have sound.
    MovieSound(MovieFile& movie, std::shared_ptr<Mixer> mixer);

    // Pauses, and queues the sound from there on.
    void Seek(double seconds, double rate);
    // Starts or keeps playing. The movie's position is where to go on should the buffer have been lost.
    void Play(double position);
    void Pause();

private:
    void _Queue(uint32_t bytes);

    SoundTrackDecoder m_Decoder;
    const std::unique_ptr<AudioBuffer> m_pRing;
    std::vector<int16_t> m_Samples;
    uint32_t m_WriteOffset = 0;
    double m_Rate = 1;
};

}  // namespace miravune::host
