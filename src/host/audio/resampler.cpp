#include "host/audio/resampler.h"

#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace miravune::host {
namespace {

constexpr size_t kOutputRate = Mixer::kFormat.nSamplesPerSec;
constexpr size_t kFilterTaps = 32;
constexpr double kKaiserBeta = 12;  // The library's own 9 leaves noise at about -105 dB.
constexpr Mixer::Block kSilence{};

constexpr size_t DivideUp(size_t value, size_t divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

std::unique_ptr<Resampler> Resampler::Create(int channels, uint32_t rate) {
    std::unique_ptr<Resampler> resampler(new Resampler(channels, rate));
    SwrContext*& context = resampler->m_pContext;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    if (swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_FLTP, kOutputRate, &layout, AV_SAMPLE_FMT_FLTP,
                            static_cast<int>(rate), 0, nullptr) < 0 ||
        av_opt_set_int(context, "filter_size", kFilterTaps, 0) < 0 ||
        av_opt_set_double(context, "kaiser_beta", kKaiserBeta, 0) < 0 || swr_init(context) < 0) {
        return nullptr;
    }

    // The library grows its buffers on demand, so show it the largest demand now.
    resampler->Clear();
    resampler->_Feed(kSilence, resampler->_InputFor(Mixer::kBlockFrames));
    resampler->m_Ready = 0;
    return resampler;
}

Resampler::Resampler(int channels, uint32_t rate) : m_Channels(channels), m_Rate(rate) {
    // One frame of input more than was needed can give many of output.
    const size_t surplus = 2 * DivideUp(kOutputRate, rate);
    for (size_t channel = 0; channel < m_Channels; ++channel) {
        m_Output[channel].resize(Mixer::kBlockFrames + surplus);
    }
}

Resampler::~Resampler() { swr_free(&m_pContext); }

// The filter widens when the rate is lowered.
size_t Resampler::TailFrames() const { return 2 * kFilterTaps * DivideUp(m_Rate, kOutputRate); }

// Starting the library afresh would allocate, so wash its history out with silence.
void Resampler::Clear() {
    for (size_t left = TailFrames(); left > 0;) {
        const size_t count = std::min(left, _InputFor(Mixer::kBlockFrames));
        m_Ready = 0;
        _Feed(kSilence, count);
        left -= count;
    }
    m_Ready = 0;
}

size_t Resampler::_InputFor(size_t outputFrames) const {
    return std::min(DivideUp(outputFrames * m_Rate, kOutputRate), Mixer::kBlockFrames);
}

void Resampler::_Feed(const Mixer::Block& block, size_t frames) {
    const uint8_t* input[2] = {};
    uint8_t* output[2] = {};
    for (size_t channel = 0; channel < m_Channels; ++channel) {
        input[channel] = reinterpret_cast<const uint8_t*>(block[channel].data());
        output[channel] = reinterpret_cast<uint8_t*>(m_Output[channel].data() + m_Ready);
    }
    const size_t room = m_Output[0].size() - m_Ready;
    const int made = swr_convert(m_pContext, output, static_cast<int>(room), input, static_cast<int>(frames));
    if (made >= 0) {
        m_Ready += made;
        return;
    }
    // Silence, so that a failure cannot hold up the mixer.
    for (auto& channel : m_Output) std::ranges::fill(channel, 0.0f);
    m_Ready += room;
}

void Resampler::_Take(Mixer::Block& block, size_t frames) {
    for (size_t channel = 0; channel < m_Channels; ++channel) {
        float* output = m_Output[channel].data();
        std::copy_n(output, frames, block[channel].begin());
        std::shift_left(output, output + m_Ready, static_cast<ptrdiff_t>(frames));
    }
    m_Ready -= frames;
}

}  // namespace miravune::host
