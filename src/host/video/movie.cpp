/*
 * Plays a movie against a clock: the application alters a shared transport, and a thread follows
 * it, decoding frames, handing each over when due and feeding the sound. The current position is
 * not stored as it advances but computed from the transport's last position, tick and rate. A
 * changed jump count makes the thread drop its prepared frame and seek. One mutex guards the
 * transport and flags, and methods call each other while holding it, so the same thread must be
 * able to lock it again.
 */
#include "host/video/movie.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/audio/audio_device.h"
#include "host/video/movie_decoder.h"
#include "host/video/movie_sound.h"

namespace miravune::host {
namespace {

constexpr double kMillisecond = 0.001;
// Times that differ by less are the same time, rounded differently.
constexpr double kRounding = 1e-6;
// In milliseconds. Keeps the wait within uint32_t at very slow rates; waking early does no harm,
// as the wait is then worked out anew.
constexpr double kLongestWait = 60'000;

}  // namespace

// What the movie's thread owns and does.
class Movie::Player {
public:
    explicit Player(Movie& movie)
        : m_Movie(movie), m_Video(*movie.m_pFile, movie.m_pFile->video), m_Converter(movie.Size()) {
        if (movie.m_pMixer) m_Sound.emplace(*movie.m_pFile, movie.m_pMixer);
    }

    // Each round decodes one frame at most, so that sound and commands are never kept waiting.
    void Run() {
        while (const std::optional<Transport> transport = _ReadTransport()) {
            if (m_Jumps != transport->jumps) _Jump(*transport);
            const uint32_t soundWait = _PlaySound(*transport);
            if (!m_NextFrameTime && !m_bEnded) {
                _PrepareFrame(transport->jumpTarget);
            } else if (const uint32_t frameWait = _DeliverFrame(); frameWait > 0) {
                m_Movie.m_Changed.Wait(std::min(frameWait, soundWait));
            }
        }
    }

private:
    std::optional<Transport> _ReadTransport() {
        const std::scoped_lock lock(m_Movie.m_Mutex);
        return m_Movie.m_bClosing ? std::nullopt : std::optional(m_Movie.m_Transport);
    }

    void _Jump(const Transport& transport) {
        m_Jumps = transport.jumps;
        if (m_Sound) m_Sound->Seek(transport.jumpTarget, transport.rate);
        m_Video.Seek(transport.jumpTarget);
        m_NextFrameTime.reset();
        m_bEnded = false;
    }

    // Returns the milliseconds after which the sound needs attention again.
    uint32_t _PlaySound(const Transport& transport) {
        if (m_Sound && transport.running) {
            m_Sound->Play(m_Movie.Position());
            return MovieSound::kTopUpInterval;
        }
        if (m_Sound) m_Sound->Pause();
        return INFINITE;
    }

    // Frames that end by the jump target are decoded but dropped: for a target of 2.0, one from
    // 1.96 to 2.0 goes and the next is kept. The start is capped at the duration because Position
    // never passes it, so a later frame would never fall due.
    void _PrepareFrame(double notBefore) {
        const std::optional<StreamDecoder::Piece> piece = m_Video.Next();
        m_bEnded = !piece;
        if (piece && piece->end > notBefore + kRounding && m_Converter.Convert(*piece->frame)) {
            m_NextFrameTime = std::min(piece->start, m_Movie.Duration());
        }
    }

    // Hands the prepared frame over if it is due. Returns the milliseconds until there is more to do.
    uint32_t _DeliverFrame() {
        // Held while m_OnFrame runs, so SetPosition or a pause cannot return in the middle of a
        // delivery.
        const std::scoped_lock lock(m_Movie.m_Mutex);
        const Transport& transport = m_Movie.m_Transport;
        // The position may have been set since Run read its copy; the prepared frame is then
        // stale, and 0 sends Run straight back to jump.
        if (transport.jumps != m_Jumps) return 0;
        if (m_bEnded) {
            if (!std::exchange(m_Movie.m_bOutOfFrames, true)) m_Movie.m_Progressed.Set();
            return INFINITE;
        }
        if (!transport.running) return INFINITE;

        const double early = *m_NextFrameTime - m_Movie.Position() - kRounding;
        if (early > 0) {
            // Movie time becomes clock time: 0.02 seconds early at rate 2 is a wait of 10 ms. At
            // least 1, since 0 would mean there is no wait.
            return static_cast<uint32_t>(
                std::clamp(std::ceil(early / transport.rate / kMillisecond), 1.0, kLongestWait));
        }
        m_Movie.m_OnFrame(m_Converter.Picture());
        m_NextFrameTime.reset();
        m_Movie.m_bNewFrame = true;
        m_Movie.m_Progressed.Set();
        return 0;
    }

    Movie& m_Movie;
    StreamDecoder m_Video;
    FrameConverter m_Converter;
    std::optional<MovieSound> m_Sound;
    // Empty at first, so it differs from any count and the first round performs the seek that
    // decoding needs.
    std::optional<uint32_t> m_Jumps;
    std::optional<double> m_NextFrameTime;
    bool m_bEnded = false;
};

std::unique_ptr<Movie> Movie::Open(std::string_view path, FrameHandler onFrame) {
    std::unique_ptr<MovieFile> file = MovieFile::Open(path);
    if (!file) return nullptr;
    std::unique_ptr<Movie> movie(new Movie(std::move(file), std::move(onFrame)));
    movie->m_pThread = Thread::Start([&self = *movie] { Player(self).Run(); });
    return movie->m_pThread ? std::move(movie) : nullptr;
}

Movie::Movie(std::unique_ptr<MovieFile> file, FrameHandler onFrame)
    : m_pFile(std::move(file)),
      m_OnFrame(std::move(onFrame)),
      m_pMixer(m_pFile->sound ? OpenAudioDevice() : nullptr) {}

Movie::~Movie() {
    {
        // The lock must be released before the thread is reset, because the thread takes it to see
        // m_bClosing.
        const std::scoped_lock lock(m_Mutex);
        m_bClosing = true;
    }
    m_Changed.Set();
    m_pThread.reset();
}

SIZE Movie::Size() const { return m_pFile->size; }

double Movie::Duration() const { return m_pFile->duration; }

void Movie::SetRunning(bool running) {
    const std::scoped_lock lock(m_Mutex);
    if (running == m_Transport.running) return;
    // Taken before tick and running change, since Position computes from both.
    m_Transport.position = Position();
    m_Transport.tick = timeGetTime();
    m_Transport.running = running;
    m_Changed.Set();
}

double Movie::Position() const {
    const std::scoped_lock lock(m_Mutex);
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
    const uint32_t elapsed = m_Transport.running ? timeGetTime() - m_Transport.tick : 0;
    const double position = m_Transport.position + elapsed * kMillisecond * m_Transport.rate;
    return position < Duration() - kRounding ? position : Duration();
}

void Movie::SetPosition(double seconds) {
    const std::scoped_lock lock(m_Mutex);
    m_Transport.position = m_Transport.jumpTarget = seconds > 0 ? std::min(seconds, Duration()) : 0;
    m_Transport.tick = timeGetTime();
    ++m_Transport.jumps;
    m_bNewFrame = m_bOutOfFrames = false;
    m_Changed.Set();
}

double Movie::Rate() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Transport.rate;
}

bool Movie::SetRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0) return false;
    const std::scoped_lock lock(m_Mutex);
    if (rate == m_Transport.rate) return true;
    // The sound that is already queued was made for the old rate.
    SetPosition(Position());
    // Changed only after Position has been taken at the old rate. The lock is held throughout, so
    // the thread sees the jump and the new rate together.
    m_Transport.rate = rate;
    return true;
}

bool Movie::WaitForFrame() {
    for (;;) {
        {
            const std::scoped_lock lock(m_Mutex);
            if (!m_Transport.running) return false;
            // Checked before m_bOutOfFrames, so that the last frame still counts.
            if (std::exchange(m_bNewFrame, false)) return true;
            if (m_bOutOfFrames) return false;
        }
        m_Progressed.Wait();
    }
}

}  // namespace miravune::host
