#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "areas.h"
#include "host/audio/audio_buffer.h"
#include "measure.h"
#include "pack/sound_writer.h"
#include "sound/decoder/wave_decoder.h"
#include "support/host/manual_audio.h"
#include "support/host/temp_folder.h"

namespace miravune::bench {
namespace {

constexpr uint32_t kMixerRate = host::Mixer::kFormat.nSamplesPerSec;

// The sample game's music and effects are made at this rate.
constexpr uint32_t kGameRate = 32'000;

std::unique_ptr<host::AudioBuffer> LoopingTone(const std::shared_ptr<host::Mixer>& mixer, uint32_t rate,
                                               double hertz) {
    const WAVEFORMATEX format = MakePcmFormat(2, rate, 16);
    const auto tone = test::Tone(hertz, rate, rate, 2);
    auto buffer = host::AudioBuffer::Create(mixer, format, format.nAvgBytesPerSec);
    std::memcpy(buffer->Lock(0, buffer->Size()).value()[0].data(), tone.data(), buffer->Size());
    buffer->Unlock();
    buffer->SetVolume(-2000);
    buffer->Play(/*loop=*/true);
    return buffer;
}

// One second of 30 playing stereo buffers, half of them resampled from `otherRate`.
void MixOneSecond(State& state, uint32_t otherRate) {
    constexpr int kBuffers = 30;
    const auto mixer = std::make_shared<host::Mixer>();
    std::vector<std::unique_ptr<host::AudioBuffer>> buffers;
    for (int i = 0; i < kBuffers; ++i) {
        buffers.push_back(LoopingTone(mixer, i % 2 == 0 ? kMixerRate : otherRate, 200 + 20 * i));
    }

    std::vector<int16_t> second(2 * kMixerRate);
    state.counters["percent"] = 100 * Time(state, [&] { mixer->Pull(second); });
}

// What a line of text that stands costs the mixer: one sound plays, at the game's rate, and the game's other
// players hold theirs stopped.
void MixOneResampled(State& state) {
    constexpr int kStoppedBuffers = 40;
    const auto mixer = std::make_shared<host::Mixer>();
    std::vector<std::unique_ptr<host::AudioBuffer>> buffers;
    buffers.push_back(LoopingTone(mixer, kGameRate, 440));
    for (int i = 0; i < kStoppedBuffers; ++i) {
        buffers.push_back(LoopingTone(mixer, kGameRate, 200 + 20 * i));
        buffers.back()->Stop();
    }

    std::vector<int16_t> second(2 * kMixerRate);
    state.counters["percent"] = 100 * Time(state, [&] { mixer->Pull(second); });
}

// And what it costs the stream: one second of stereo Ogg Vorbis. Noise, as the sound of the sea is, takes
// more bits than a tone, and more time to decode.
void DecodeNoise(State& state) {
    std::vector<int16_t> noise(2 * 4 * kGameRate);
    std::minstd_rand random(1);
    for (int16_t& sample : noise) sample = static_cast<int16_t>(static_cast<int>(random() % 8001) - 4000);
    const test::TempFolder folder;
    folder.Write("noise.ogg", pack::EncodeOggVorbis(noise, 2, kGameRate));
    CWaveDecoder decoder;
    if (!decoder.Open("noise.ogg")) return Fail(state, "the noise did not open");

    std::vector<uint8_t> second(decoder.GetFormat()->nAvgBytesPerSec);
    state.counters["percent"] = 100 * Time(state, [&] { decoder.Read(second, /*loop=*/true); });
}

}  // namespace

void AddSound() {
    for (const uint32_t rate : {22'050, 48'000})
        Add(
            "sound/mix_with_" + std::to_string(rate), [=](State& state) { MixOneSecond(state, rate); },
            "2 percent");
    Add("sound/mix_one_resampled", MixOneResampled);
    Add("sound/decode_noise", DecodeNoise);
}

}  // namespace miravune::bench
