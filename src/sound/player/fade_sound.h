#pragma once

#include <cstdint>

#include "platform/util/tween.h"
#include "sound/player/sound_scale.h"
#include "sound/player/wave_sound.h"

namespace miravune {

class ITimerThread;

// The game's sound player: a sound with fades and repeats, which run on the timer thread. Any thread may
// call it. Locks are taken in the order timer, player, stream, and the timer's lock guards the effects.
//
// Stopping, playing, opening and closing end every effect; pausing holds them. Setting or fading the
// volume ends a volume fade, and stops the sound if that fade was going to. Times are milliseconds and
// scales are those of sound_scale.h. The calls added here return false while nothing is open.
class CFadeSound final : public CLockedSound {
public:
    // Uses the timer thread of the calling thread's application.
    CFadeSound();

    // The timer outlives the player. Without one, fades and repeats fail.
    explicit CFadeSound(ITimerThread* timer) : m_pTimer(timer) {}
    ~CFadeSound() override { Close(); }

    bool Open(std::string_view path) override;
    void Close() override;
    bool Play(bool loop, int start = 0) override;
    bool Stop() override;
    bool Pause() override;
    bool Replay() override;
    bool SetVolume(int volume) override;
    bool SetPan(int pan) override;

    // A count of 0 or less loops. Only the first play begins at `start`.
    bool PlayTimes(int count, int start = 0);

    // Rises from silence to the volume that is set.
    bool PlayFadeIn(int count, int fadeTime, int start = 0);
    bool FadeOutStop(int fadeTime) { return _FadeVolume(0, fadeTime, /*stopAtEnd=*/true); }
    bool FadeVolume(int scale, int fadeTime) { return _FadeVolume(scale, fadeTime, /*stopAtEnd=*/false); }
    bool FadePan(int scale, int fadeTime);

    bool SetVolumeScale(int scale) { return SetVolume(VolumeFromScale(scale)); }
    int GetVolumeScale() { return IsOpen() ? ScaleFromVolume(GetVolume()) : 0; }
    bool SetPanScale(int scale) { return SetPan(PanFromScale(scale)); }
    int GetPanScale() { return ScaleFromPan(GetPan()); }

private:
    using TimerId = uint32_t;  // 0 while the effect is idle.
    using Callback = void (CFadeSound::*)();

    struct Fade {
        TimerId timer = 0;
        CLinearTween scale;
    };

    ILock* _EffectLock();
    TimerId _Schedule(Callback callback, int firstDelay, int interval);
    void _Cancel(TimerId& timer);
    bool _FadeVolume(int scale, int fadeTime, bool stopAtEnd);
    void _StartFade(Fade& fade, int from, int to, int fadeTime, Callback callback);
    void _EndVolumeFade();
    void _ScheduleRepeat(int lead);

    void _OnVolumeFade();
    void _OnPanFade();
    void _OnRepeat();

    ITimerThread* m_pTimer;
    Fade m_VolumeFade;
    Fade m_PanFade;
    bool m_bStopAtEnd = false;
    TimerId m_RepeatTimer = 0;
    int m_ReplaysLeft = 0;
};

}  // namespace miravune
