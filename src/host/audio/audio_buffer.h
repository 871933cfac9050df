#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "host/audio/mixer.h"
#include "host/audio/wave_format.h"

namespace miravune::host {

class Resampler;

// A ring of PCM that the mixer plays, once or round and round. Offsets are bytes. Its owner calls it
// from one thread at a time, while the mixer pulls from another.
class AudioBuffer {
public:
    // A lost buffer is silent and its cursors stand still, but it remembers whether it was playing.
    struct Status {
        bool playing = false;
        bool looping = false;
        bool lost = false;
    };

    // From `play` up to `write` the samples are as good as played. They are equal while stopped.
    struct Cursors {
        uint32_t play = 0;
        uint32_t write = 0;
    };

    // A stretch of the ring; the second region is the part that wraps around.
    using Regions = std::array<std::span<uint8_t>, 2>;

    // Silent, stopped and at full volume. Null unless the format is playable and a frame fits.
    static std::unique_ptr<AudioBuffer> Create(std::shared_ptr<Mixer> mixer, const WAVEFORMATEX& format,
                                               uint32_t bytes, bool globalFocus = true);
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer();

    const WAVEFORMATEX& Format() const { return m_Format; }
    uint32_t Size() const { return static_cast<uint32_t>(m_Ring.size()); }

    // The setters refuse a value outside its range. Frequency 0 is the format's own.
    bool SetVolume(int volume);
    bool SetPan(int pan);
    bool SetFrequency(uint32_t frequency);
    int Volume() const { return m_Volume; }
    int Pan() const { return m_Pan; }
    uint32_t Frequency() const { return m_Frequency; }

    // Rounds down to a frame.
    bool SetPosition(uint32_t offset);
    Cursors GetCursors() const;

    // Goes on from the play cursor. Without `loop` it stops at the end and stays there. False when lost.
    bool Play(bool loop);
    void Stop();
    Status GetStatus() const;

    // Nothing when lost, or for a stretch that is empty or does not fit. Should the play cursor get
    // into the stretch before `Unlock`, it plays silence.
    std::optional<Regions> Lock(uint32_t offset, uint32_t bytes);
    void Unlock();

    // Makes a lost buffer usable again, stopped and silent.
    bool Restore();

private:
    friend class Mixer;

    AudioBuffer(std::shared_ptr<Mixer> mixer, const WAVEFORMATEX& format, uint32_t bytes, bool globalFocus);

    std::unique_lock<std::mutex> _Guard() const { return std::unique_lock(m_pMixer->m_Mutex); }
    void _UpdateGains();
    void _CutOff();
    void _FillWithSilence();
    void _AddTo(Mixer::Block& sum, Mixer::Block& voice, size_t frames, bool focused);
    void _Read(Mixer::Block& block, size_t frames);
    bool _IsLocked(size_t offset, size_t bytes) const;

    const std::shared_ptr<Mixer> m_pMixer;
    const WAVEFORMATEX m_Format;
    const bool m_bGlobalFocus;
    std::vector<uint8_t> m_Ring;
    const size_t m_Frames;
    int m_Volume = kVolumeFull;
    int m_Pan = 0;
    uint32_t m_Frequency = Mixer::kFormat.nSamplesPerSec;

    // What the mixer uses too.
    std::unique_ptr<Resampler> m_pResampler;  // Null at the mixer's own rate.
    std::array<float, 2> m_Gains{1, 1};
    std::array<float, 2> m_LastHeard{};
    Status m_Status;
    size_t m_Frame = 0;
    size_t m_FramesPastEnd = 0;
    Regions m_Locked;
};

}  // namespace miravune::host
