#pragma once

#include "host/window_handle.h"
#include "sound/player/sound_front_end.h"

namespace miravune {

class CDirectSound;

// A sound on a device: loaded whole when it is short, and streamed otherwise. The device closes it
// before it goes, perhaps while another thread is using it, so it has a lock.
class CWaveSoundDSSelect final : public CSoundFrontEnd<IRestorableSound, IWaveSoundDS> {
public:
    static constexpr int kShortestStream = 2000;

    explicit CWaveSoundDSSelect(CDirectSound* device);
    ~CWaveSoundDSSelect() override;

    bool Restore() override { return Forward(&IWaveSoundDS::Restore); }

private:
    std::unique_ptr<IWaveSoundDS> OpenNext(std::string_view path) override;
    ILock* GetLock() override { return &m_Lock; }

    CDirectSound* m_pDevice;
    CCriticalSection m_Lock;
};

// A sound on whichever device the window has when it is opened.
class CWaveSoundDirectSound final : public CSoundFrontEnd<IRestorableSound, IRestorableSound> {
public:
    explicit CWaveSoundDirectSound(HWND window) : m_Window(window) {}

    bool Restore() override { return Forward(&IRestorableSound::Restore); }

private:
    std::unique_ptr<IRestorableSound> OpenNext(std::string_view path) override;

    HWND m_Window;
};

// A sound of the window of the thread that builds it. One thread at a time.
class CWaveSound : public CSoundFrontEnd<IWaveSound, IWaveSound> {
public:
    CWaveSound();

    // Takes effect at the next `Open`.
    void SetHWnd(HWND window);

private:
    std::unique_ptr<IWaveSound> OpenNext(std::string_view path) override;

    HWND m_Window;
};

// A `CWaveSound` for any thread.
class CLockedSound : public CWaveSound {
private:
    ILock* GetLock() final { return &m_SoundLock; }

    CCriticalSection m_SoundLock;
};

}  // namespace miravune
