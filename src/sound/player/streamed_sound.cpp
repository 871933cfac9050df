/*
 * Plays a long sound by decoding it piece by piece into a ring that the buffer plays round and
 * round. Callers put the decoder and ring at a start position, then hand them to a thread that
 * polls the cursors and tops the ring up. The thread holds m_Lock except while it sleeps, so other
 * calls get in between polls. On the caller's side, anything that rewinds or rebuilds goes through
 * _Halt first, which joins the thread. A lost buffer is made again either by the thread or by
 * Restore.
 */
#include "sound/player/streamed_sound.h"

#include <algorithm>
#include <utility>

namespace miravune {
namespace {

constexpr double kRingSeconds = 3;
constexpr double kAheadSeconds = 2;
constexpr double kTopUpAtSeconds = 1.5;

// More than can ever be queued: data that seems further ahead than this is behind the play cursor.
constexpr double kBehindSeconds = 2.5;

constexpr uint32_t kPollInterval = 50;
constexpr uint32_t kDrainInterval = 10;
constexpr int kMostStarts = 5;

}  // namespace

CWaveSoundDSStream::CWaveSoundDSStream(CDirectSound* device) : CBufferedSound(device) {
    m_Thread.SetDelegate(function_callback::BindMember(&CWaveSoundDSStream::_ThreadProc, this));
}

bool CWaveSoundDSStream::Open(std::string_view path) {
    CWaveDecoder decoder;
    decoder.Open(path);
    return TakeOver(path, std::move(decoder));
}

bool CWaveSoundDSStream::TakeOver(std::string_view path, CWaveDecoder decoder) {
    Close();
    m_Decoder = std::move(decoder);
    // A decoder that failed to open shows up here as a missing format, which _CreateBuffer would
    // dereference.
    if (!m_Decoder.GetFormat() || !_CreateBuffer()) return false;
    m_FileName = path;
    return true;
}

bool CWaveSoundDSStream::OpenWithDecoder(std::string_view path, CWaveDecoder& decoder) {
    return decoder.GetFormat() && Open(path);
}

void CWaveSoundDSStream::Close() {
    _Halt();
    m_Buffer.Release();
    m_Decoder.Close();
    m_FileName.clear();
    _Reset();
}

bool CWaveSoundDSStream::Play(bool loop, int start) {
    if (!Stop()) return false;
    // Set after Stop, because its _Reset clears the loop flag.
    m_bLoop = loop;
    return _StartAt(start);
}

bool CWaveSoundDSStream::Stop() {
    const bool stopped = _Halt();
    _Reset();
    return stopped;
}

bool CWaveSoundDSStream::Pause() {
    if (!_Halt()) return false;
    // A second Pause must not take the position again: the first one's _Rewind has made it zero,
    // and the place to resume would be lost.
    if (!std::exchange(m_bPaused, true)) m_ResumePosition = GetPosition();
    _Rewind();
    return true;
}

bool CWaveSoundDSStream::Replay() {
    // Stop clears the resume position, so a playing sound restarts from 0. A paused one keeps its
    // position and its loop flag.
    if (IsPlaying()) Stop();
    if (!_Halt()) return false;
    m_bPaused = false;
    _Rewind();
    return _StartAt(std::exchange(m_ResumePosition, 0));
}

bool CWaveSoundDSStream::SetPosition(int milliseconds) {
    if (!Restore()) return false;
    CCriticalLock lock(m_Lock);
    return m_Decoder.Seek(milliseconds);
}

int CWaveSoundDSStream::GetPosition() {
    CCriticalLock lock(m_Lock);
    const auto cursors = m_Buffer.GetCurrentPosition();
    if (!cursors) return 0;
    const auto queuedTime = static_cast<int>(int64_t{_Queued(cursors->play)} * 1000 / _Seconds(1));
    // With a length of 10000, the decoder at 300 and 2000 queued, this is -1700, and the loop
    // below turns it into 8300.
    int position = m_Decoder.GetPosition() - queuedTime;

    // The decoder has wrapped, perhaps more than once, and the play cursor has yet to.
    const int length = std::max(m_Decoder.GetLength(), 1);
    while (position < 0) position += length;
    return position;
}

bool CWaveSoundDSStream::IsPlaying() {
    if (!Restore()) return false;
    CCriticalLock lock(m_Lock);
    return m_bStarting || GetBufferStatus().playing;
}

int CWaveSoundDSStream::GetLength() {
    CCriticalLock lock(m_Lock);
    return m_Buffer.IsCreated() ? m_Decoder.GetLength() : 0;
}

bool CWaveSoundDSStream::Restore() {
    CCriticalLock lock(m_Lock);
    const ISoundBuffer::Status status = GetBufferStatus();
    if (!status.lost) return m_Buffer.IsCreated();
    // Read before the thread is told to stop, because it clears m_bStarting as it ends. Asking
    // under the lock keeps it from restoring the buffer at the same time.
    const bool wasPlaying = status.playing || m_bStarting;
    m_Thread.RequestStop();
    lock.Leave();

    _Halt();
    return _RestoreBuffer() && (!wasPlaying || _StartThread());
}

// Stops the buffer and ends the thread; the caller then has the sound to itself. False without a buffer.
bool CWaveSoundDSStream::_Halt() {
    CCriticalLock lock(m_Lock);
    const bool stopped = m_Buffer.Stop();
    m_Thread.RequestStop();
    // The thread needs the lock to get out of its sleep and finish, so joining it with the lock
    // held would hang both.
    lock.Leave();
    m_Thread.Stop();
    return stopped;
}

bool CWaveSoundDSStream::_StartAt(int milliseconds) {
    if (!Restore()) return false;
    if (milliseconds != 0) m_Decoder.Seek(milliseconds);
    return _StartThread();
}

bool CWaveSoundDSStream::_StartThread() {
    m_bStarting = true;
    if (!m_Thread.Start()) return m_bStarting = false;
    m_Thread.SetPriority(THREAD_PRIORITY_TIME_CRITICAL);
    return true;
}

// These three go together: GetPosition subtracts what lies between the play cursor and m_DataEnd
// from the decoder's position, and here both become zero.
void CWaveSoundDSStream::_Rewind() {
    m_DataEnd = 0;
    m_Decoder.Seek(0);
    m_Buffer.SetCurrentPosition(0);
}

void CWaveSoundDSStream::_Reset() {
    m_Buffer.Stop();
    m_bLoop = m_bPaused = false;
    m_ResumePosition = 0;
    _Rewind();
}

bool CWaveSoundDSStream::_CreateBuffer() {
    const WAVEFORMATEX* format = m_Decoder.GetFormat();
    return IsPlayable(*format) && m_Buffer.Create(format, _Seconds(kRingSeconds));
}

// Leaves a new buffer stopped, and the decoder at what was last heard.
bool CWaveSoundDSStream::_RestoreBuffer() {
    // Both are read before the old buffer is replaced. The thread already holds the lock when it
    // gets here and GetPosition takes it again, so the lock has to be re-entrant.
    const Settings settings = GetSettings();
    const int position = GetPosition();
    if (!_CreateBuffer()) return false;
    _Rewind();
    m_Decoder.Seek(position);
    ApplySettings(settings);
    return true;
}

void CWaveSoundDSStream::_ThreadProc() {
    CCriticalLock lock(m_Lock);
    int starts = 0;
    while (m_Thread.IsRunning() && _Stream(lock) == Outcome::BufferFailed) {
        // Failures add up over the thread's whole run, and the fifth ends it.
        if (!_RestoreBuffer() || ++starts == kMostStarts) break;
    }
    // Whoever asked the thread to stop, a ring that nobody fills must not go round.
    m_Buffer.Stop();
    // Also needed when the buffer never started: left set, the flag would keep IsPlaying true
    // after the thread has ended.
    m_bStarting = false;
}

CWaveSoundDSStream::Outcome CWaveSoundDSStream::_Stream(CCriticalLock& lock) {
    m_Next = 0;
    m_bDataEnded = false;
    if (!_TopUp(0) || m_Buffer.Play(/*loop=*/true) != BufferResult::Done) return Outcome::BufferFailed;
    m_bStarting = false;

    Outcome outcome = Outcome::GoOn;
    while (outcome == Outcome::GoOn) {
        const uint32_t interval = m_bDataEnded ? kDrainInterval : kPollInterval;
        lock.Leave();
        m_Thread.Sleep(interval);
        lock.Enter();
        outcome = m_Thread.IsRunning() ? _Poll() : Outcome::Finished;
    }
    return outcome;
}

CWaveSoundDSStream::Outcome CWaveSoundDSStream::_Poll() {
    const auto cursors = m_Buffer.GetCurrentPosition();
    if (!cursors || GetBufferStatus().lost) return Outcome::BufferFailed;
    if (m_bDataEnded && _Queued(cursors->play) == 0) {
        _Reset();
        return Outcome::Finished;
    }
    return _TopUp(cursors->write) ? Outcome::GoOn : Outcome::BufferFailed;
}

bool CWaveSoundDSStream::_TopUp(uint32_t writeCursor) {
    // With 1.4 seconds queued past the write cursor, 0.6 are written to make two again; with 1.6,
    // nothing is.
    const uint32_t queued = _Distance(writeCursor, m_Next);
    return queued > _Seconds(kTopUpAtSeconds) || _WriteBuffer(_Seconds(kAheadSeconds) - queued);
}

// Writes sound for as long as there is some, and silence after it.
bool CWaveSoundDSStream::_WriteBuffer(uint32_t bytes) {
    ISoundBuffer::Regions regions;
    if (m_Buffer.Lock(m_Next, bytes, regions) != BufferResult::Done) return false;
    // A write across the ring's end comes as two regions. When the data ends in the first, the
    // second gets only silence and m_DataEnd stays where it is.
    for (const std::span<uint8_t> region : regions) {
        uint32_t count = 0;
        if (!m_bDataEnded && !region.empty()) {
            bool ended = false;
            count = m_Decoder.Read(region, m_bLoop, &ended);
            m_DataEnd = (m_Next + count) % _Seconds(kRingSeconds);
            m_bDataEnded = ended && !m_bLoop;
        }
        std::ranges::fill(region.subspan(count), SilenceByte(*m_Decoder.GetFormat()));
        m_Next = (m_Next + region.size()) % _Seconds(kRingSeconds);
    }
    return m_Buffer.Unlock();
}

uint32_t CWaveSoundDSStream::_Seconds(double seconds) const {
    return static_cast<uint32_t>(seconds * m_Decoder.GetFormat()->nAvgBytesPerSec);
}

uint32_t CWaveSoundDSStream::_Distance(uint32_t from, uint32_t to) const {
    return from <= to ? to - from : to + _Seconds(kRingSeconds) - from;
}

// The decoded bytes that have yet to be heard.
uint32_t CWaveSoundDSStream::_Queued(uint32_t playCursor) const {
    // At 100000 bytes a second with data ending at 50000, a play cursor at 60000 is 290000 away,
    // over the limit of 250000, so nothing is queued. This holds only until the cursor is half a
    // second past the end, so the drain has to be polled often.
    const uint32_t queued = _Distance(playCursor, m_DataEnd);
    return queued > _Seconds(kBehindSeconds) ? 0 : queued;
}

}  // namespace miravune
