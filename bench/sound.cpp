#include <cstring>
#include <memory>
#include <vector>

#include "areas.h"
#include "host/audio/audio_buffer.h"
#include "measure.h"
#include "support/host/manual_audio.h"

namespace miravune::bench {
namespace {

// One second of 30 playing stereo buffers, half of them resampled from `otherRate`.
void MixOneSecond(State& state, uint32_t otherRate) {
    constexpr int kBuffers = 30;
    constexpr uint32_t kRate = host::Mixer::kFormat.nSamplesPerSec;
    const auto mixer = std::make_shared<host::Mixer>();
    std::vector<std::unique_ptr<host::AudioBuffer>> buffers;
    for (int i = 0; i < kBuffers; ++i) {
        const WAVEFORMATEX format = MakePcmFormat(2, i % 2 == 0 ? kRate : otherRate, 16);
        const auto tone = test::Tone(200 + 20 * i, format.nSamplesPerSec, format.nSamplesPerSec, 2);
        auto& buffer = buffers.emplace_back(host::AudioBuffer::Create(mixer, format, format.nAvgBytesPerSec));
        std::memcpy(buffer->Lock(0, buffer->Size()).value()[0].data(), tone.data(), buffer->Size());
        buffer->Unlock();
        buffer->SetVolume(-2000);
        buffer->Play(/*loop=*/true);
    }

    std::vector<int16_t> second(2 * kRate);
    state.counters["percent"] = 100 * Time(state, [&] { mixer->Pull(second); });
}

}  // namespace

void AddSound() {
    for (const uint32_t rate : {22'050, 48'000})
        Add(
            "sound/mix_with_" + std::to_string(rate), [=](State& state) { MixOneSecond(state, rate); },
            "2 percent");
}

}  // namespace miravune::bench
