#include "sound/player/wave_sound.h"

#include "host/trouble.h"
#include "platform/app/app_manager.h"
#include "sound/decoder/wave_decoder.h"
#include "sound/device/direct_sound.h"
#include "sound/device/sound_registry.h"
#include "sound/player/static_sound.h"
#include "sound/player/streamed_sound.h"

namespace miravune {
namespace {

template <class Sound, class Owner>
std::unique_ptr<Sound> MakeOpen(Owner owner, std::string_view path) {
    auto sound = std::make_unique<Sound>(owner);
    return sound->Open(path) ? std::move(sound) : nullptr;
}

}  // namespace

CWaveSoundDSSelect::CWaveSoundDSSelect(CDirectSound* device) : m_pDevice(device) {
    CSoundRegistry::GetInstance().Register({device, this});
}

CWaveSoundDSSelect::~CWaveSoundDSSelect() { CSoundRegistry::GetInstance().Unregister(this); }

std::unique_ptr<IWaveSoundDS> CWaveSoundDSSelect::OpenNext(std::string_view path) {
    CWaveDecoder decoder;
    if (!decoder.Open(path)) return nullptr;
    if (!IsPlayable(*decoder.GetFormat())) {
        host::ReportTrouble(path, "not a mono or stereo sound of 8 or 16 bits");
        return nullptr;
    }

    if (decoder.GetLength() >= kShortestStream) {
        auto stream = std::make_unique<CWaveSoundDSStream>(m_pDevice);
        return stream->TakeOver(path, std::move(decoder)) ? std::move(stream) : nullptr;
    }
    auto sound = std::make_unique<CWaveSoundDS>(m_pDevice);
    return sound->OpenWithDecoder(path, decoder) ? std::move(sound) : nullptr;
}

std::unique_ptr<IRestorableSound> CWaveSoundDirectSound::OpenNext(std::string_view path) {
    CDirectSound* device = CDirectSoundManager::GetInstance().Get(m_Window);
    return device ? MakeOpen<CWaveSoundDSSelect>(device, path) : nullptr;
}

CWaveSound::CWaveSound() : m_Window(CAppManager::GetHWnd()) {}

void CWaveSound::SetHWnd(HWND window) {
    CCriticalLock lock(GetLock());
    m_Window = window;
}

std::unique_ptr<IWaveSound> CWaveSound::OpenNext(std::string_view path) {
    return MakeOpen<CWaveSoundDirectSound>(m_Window, path);
}

}  // namespace miravune
