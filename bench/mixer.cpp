#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "host/audio/audio_buffer.h"
#include "support/host/manual_audio.h"

namespace miravune::bench {
namespace {

// One second of 30 playing stereo buffers, half of them resampled from `otherRate`. It should take no
// more than 20 ms, a fiftieth of that second.
void MixOneSecond(benchmark::State& state) {
    constexpr int kBuffers = 30;
    constexpr uint32_t kRate = host::Mixer::kFormat.nSamplesPerSec;
    const auto otherRate = static_cast<uint32_t>(state.range());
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
    for (auto _ : state) mixer->Pull(second);
}

BENCHMARK(MixOneSecond)
    ->Name("mixer")
    ->ArgName("otherRate")
    ->Arg(22050)
    ->Arg(48000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace miravune::bench
