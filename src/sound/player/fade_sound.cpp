/*
 * Adds fades and repeats to a sound through timers that call back into the player. Each effect
 * keeps a timer id, made by _Schedule and cleared by _Cancel. The overrides settle the running
 * effects and then go on to CLockedSound, while the ticks call CLockedSound directly so as not to
 * end themselves. The timer's lock guards the effect state; the ticks do not take it, so it must
 * be held around them.
 */
#include "sound/player/fade_sound.h"

#include <algorithm>
#include <utility>

#include "platform/app/app_base.h"
#include "platform/app/app_manager.h"
#include "platform/time/timer_thread.h"

namespace miravune {
namespace {

constexpr int kFadeDelay = 10;
constexpr int kFadeInterval = 15;

// A repeat starts to watch for the end of a play this long before it is due.
constexpr int kFirstRepeatLead = 20;
constexpr int kLaterRepeatLead = 19;
constexpr int kRepeatInterval = 1;

ITimerThread* ApplicationTimer() {
    IAppBase* app = CAppManager::GetAppBase();
    return app ? app->GetTimerThread() : nullptr;
}

}  // namespace

CFadeSound::CFadeSound() : CFadeSound(ApplicationTimer()) {}

// Decoding can take a while, so the other players' fades are not held up for it.
bool CFadeSound::Open(std::string_view path) {
    Close();
    return CLockedSound::Open(path);
}

// Stop goes first because the timers hold callbacks bound to this object, and none may be left
// once it is closed or destroyed.
void CFadeSound::Close() {
    CCriticalLock lock(_EffectLock());
    Stop();
    CLockedSound::Close();
}

bool CFadeSound::Play(bool loop, int start) {
    CCriticalLock lock(_EffectLock());
    Stop();
    return CLockedSound::Play(loop, start);
}

bool CFadeSound::Stop() {
    CCriticalLock lock(_EffectLock());
    m_bStopAtEnd = false;
    for (TimerId* timer : {&m_VolumeFade.timer, &m_PanFade.timer, &m_RepeatTimer}) _Cancel(*timer);
    return CLockedSound::Stop();
}

bool CFadeSound::Pause() {
    CCriticalLock lock(_EffectLock());
    for (const TimerId timer : {m_VolumeFade.timer, m_PanFade.timer, m_RepeatTimer}) {
        // A nonzero id comes from _Schedule, which is reached only with a timer thread, so
        // m_pTimer needs no check.
        if (timer != 0) m_pTimer->Pause(timer);
    }
    return CLockedSound::Pause();
}

bool CFadeSound::Replay() {
    CCriticalLock lock(_EffectLock());
    for (const TimerId timer : {m_VolumeFade.timer, m_PanFade.timer, m_RepeatTimer}) {
        if (timer != 0) m_pTimer->Resume(timer);
    }
    return CLockedSound::Replay();
}

bool CFadeSound::SetVolume(int volume) {
    CCriticalLock lock(_EffectLock());
    _EndVolumeFade();
    return CLockedSound::SetVolume(volume);
}

bool CFadeSound::SetPan(int pan) {
    CCriticalLock lock(_EffectLock());
    _Cancel(m_PanFade.timer);
    return CLockedSound::SetPan(pan);
}

bool CFadeSound::PlayTimes(int count, int start) {
    CCriticalLock lock(_EffectLock());
    if (!IsOpen() || (count > 1 && !m_pTimer)) return false;
    Play(/*loop=*/count <= 0, start);
    if (count > 1) {
        // Play has just cancelled any older repeat, so the new one must be scheduled after it. A
        // count of 3 leaves 2 replays: the first _OnRepeat makes that 1 and schedules again, the
        // second makes it 0 and does not.
        m_ReplaysLeft = count - 1;
        _ScheduleRepeat(kFirstRepeatLead);
    }
    return true;
}

bool CFadeSound::PlayFadeIn(int count, int fadeTime, int start) {
    CCriticalLock lock(_EffectLock());
    if (!IsOpen() || !m_pTimer) return false;
    Stop();
    // The volume is read before it is silenced, as it is where the fade must end. PlayTimes comes
    // before FadeVolume, since the Stop inside Play would cancel the fade.
    const int scale = GetVolumeScale();
    SetVolumeScale(0);
    PlayTimes(count, start);
    return FadeVolume(scale, fadeTime);
}

bool CFadeSound::FadePan(int scale, int fadeTime) {
    CCriticalLock lock(_EffectLock());
    if (!IsOpen() || !m_pTimer) return false;
    _StartFade(m_PanFade, GetPanScale(), scale, fadeTime, &CFadeSound::_OnPanFade);
    return true;
}

ILock* CFadeSound::_EffectLock() { return m_pTimer ? &m_pTimer->GetLock() : nullptr; }

CFadeSound::TimerId CFadeSound::_Schedule(Callback callback, int firstDelay, int interval) {
    return m_pTimer->Add(function_callback::BindMember(callback, this), std::max(firstDelay, 0), interval,
                         ITimerThread::kForever);
}

void CFadeSound::_Cancel(TimerId& timer) {
    if (timer != 0) m_pTimer->Remove(std::exchange(timer, 0));
}

bool CFadeSound::_FadeVolume(int scale, int fadeTime, bool stopAtEnd) {
    CCriticalLock lock(_EffectLock());
    if (!IsOpen() || !m_pTimer) return false;
    _EndVolumeFade();
    _StartFade(m_VolumeFade, GetVolumeScale(), scale, fadeTime, &CFadeSound::_OnVolumeFade);
    // Set after _EndVolumeFade, which would otherwise take it for the old fade's flag and stop the
    // sound at once.
    m_bStopAtEnd = stopAtEnd;
    return true;
}

void CFadeSound::_StartFade(Fade& fade, int from, int to, int fadeTime, Callback callback) {
    _Cancel(fade.timer);
    // 1000 ms gives 1000 / 15 = 66 steps; anything under 30 ms, even 0 or less, gives a single
    // step.
    fade.scale.Set(from, to, std::max(fadeTime / kFadeInterval, 1));
    fade.timer = _Schedule(callback, kFadeDelay, kFadeInterval);
}

void CFadeSound::_EndVolumeFade() {
    _Cancel(m_VolumeFade.timer);
    if (m_bStopAtEnd) Stop();
}

void CFadeSound::_ScheduleRepeat(int lead) {
    // For a 3000 ms sound the first repeat's checks begin after 2980 ms and then come every
    // millisecond. A sound shorter than the lead gives a negative delay, which _Schedule raises to
    // 0.
    m_RepeatTimer = _Schedule(&CFadeSound::_OnRepeat, GetLength() - lead, kRepeatInterval);
}

void CFadeSound::_OnVolumeFade() {
    CLockedSound::SetVolume(VolumeFromScale(m_VolumeFade.scale.GetValue()));
    // Tested after the volume is set, so the fade's last value is applied before a stop.
    if (m_VolumeFade.scale.IsAtEnd()) _EndVolumeFade();
    m_VolumeFade.scale.Next();
}

void CFadeSound::_OnPanFade() {
    CLockedSound::SetPan(PanFromScale(m_PanFade.scale.GetValue()));
    if (m_PanFade.scale.IsAtEnd()) _Cancel(m_PanFade.timer);
    m_PanFade.scale.Next();
}

void CFadeSound::_OnRepeat() {
    if (IsPlaying()) return;
    CLockedSound::Play(/*loop=*/false, 0);
    // The old timer goes before _ScheduleRepeat overwrites its id, or it could no longer be
    // removed.
    _Cancel(m_RepeatTimer);
    if (--m_ReplaysLeft > 0) _ScheduleRepeat(kLaterRepeatLead);
}

}  // namespace miravune
