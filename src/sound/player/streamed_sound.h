#pragma once

#include <cstdint>

#include "platform/thread/thread.h"
#include "sound/decoder/wave_decoder.h"
#include "sound/player/buffered_sound.h"

namespace miravune {

// A long sound. While it plays, a thread of its own keeps two seconds decoded ahead in a ring of three.
// That thread takes only the sound's lock, and is never joined while the lock is held.
class CWaveSoundDSStream final : public CBufferedSound {
public:
    explicit CWaveSoundDSStream(CDirectSound* device);
    ~CWaveSoundDSStream() override { _Halt(); }

    bool Open(std::string_view path) override;
    bool OpenWithDecoder(std::string_view path, CWaveDecoder& decoder) override;
    // Goes on with a decoder that has just opened `path`, so that the file is not unpacked a second time.
    bool TakeOver(std::string_view path, CWaveDecoder decoder);
    void Close() override;
    bool Play(bool loop, int start = 0) override;
    bool Stop() override;
    bool Pause() override;

    // A sound that is playing starts again from the beginning.
    bool Replay() override;

    // Moves the decoder only, so what is queued already is heard first.
    bool SetPosition(int milliseconds) override;

    // 0 while paused.
    int GetPosition() override;
    bool IsPlaying() override;
    int GetLength() override;
    bool Restore() override;

private:
    enum class Outcome { GoOn, Finished, BufferFailed };

    bool _Halt();
    bool _StartAt(int milliseconds);
    bool _StartThread();
    void _Rewind();
    void _Reset();
    bool _CreateBuffer();
    bool _RestoreBuffer();

    // On the streaming thread, under the lock.
    void _ThreadProc();
    Outcome _Stream(CCriticalLock& lock);
    Outcome _Poll();
    bool _TopUp(uint32_t writeCursor);
    bool _WriteBuffer(uint32_t bytes);

    uint32_t _Seconds(double seconds) const;
    uint32_t _Distance(uint32_t from, uint32_t to) const;
    uint32_t _Queued(uint32_t playCursor) const;

    CWaveDecoder m_Decoder;
    bool m_bStarting = false;  // Asked to play, but the thread has not started the buffer yet.
    bool m_bDataEnded = false;
    int m_ResumePosition = 0;
    uint32_t m_Next = 0;     // Where the next write goes.
    uint32_t m_DataEnd = 0;  // Just past the last decoded byte; silence follows up to `m_Next`.
    CThread m_Thread;
};

}  // namespace miravune
