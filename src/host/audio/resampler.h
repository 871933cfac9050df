#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/audio/mixer.h"

struct SwrContext;

namespace miravune::host {

// Brings one or two channels to the mixer's rate. Only `Create` allocates. One thread at a time.
class Resampler {
public:
    static std::unique_ptr<Resampler> Create(int channels, uint32_t rate);
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;
    ~Resampler();

    // Gives `frames` frames in `block`. `read(block, count)` is called for as much input as that takes.
    template <class Read>
    void Fill(Mixer::Block& block, size_t frames, Read read) {
        while (m_Ready < frames) {
            const size_t count = _InputFor(frames - m_Ready);
            read(block, count);
            _Feed(block, count);
        }
        _Take(block, frames);
    }

    // After this many frames of silent input, all that came before has been given out.
    size_t TailFrames() const;

    // Forgets the input so far.
    void Clear();

private:
    Resampler(int channels, uint32_t rate);

    size_t _InputFor(size_t outputFrames) const;
    void _Feed(const Mixer::Block& block, size_t frames);
    void _Take(Mixer::Block& block, size_t frames);

    SwrContext* m_pContext = nullptr;
    const size_t m_Channels;
    const uint32_t m_Rate;
    std::array<std::vector<float>, 2> m_Output;
    size_t m_Ready = 0;
};

}  // namespace miravune::host
