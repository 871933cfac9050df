/*
 * Opens a sound through a chain of layers, each of whose OpenNext builds the next one and returns
 * null when that fails. CWaveSound supplies a window, CWaveSoundDirectSound finds the window's
 * device, and CWaveSoundDSSelect decodes the file and picks a static or a streamed sound. The last
 * step opens the decoder once and passes it on to the chosen player. A format that cannot be
 * played is reported with its reasons instead.
 */
#include "sound/player/wave_sound.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/trouble.h"
#include "platform/app/app_manager.h"
#include "sound/decoder/wave_decoder.h"
#include "sound/device/direct_sound.h"
#include "sound/device/sound_registry.h"
#include "sound/player/static_sound.h"
#include "sound/player/streamed_sound.h"

namespace miravune {
namespace {

constexpr uint16_t kFloatTag = 3;
constexpr uint16_t kExtensibleTag = 0xFFFE;

std::string TagText(uint16_t tag) {
    // The size counts the terminating null, and 16 bits fit in four hex digits, so the text is
    // never cut.
    char text[sizeof "0xFFFF"];
    std::snprintf(text, sizeof text, "0x%04X", tag);
    return text;
}

// Everything that keeps a format from playing, in one line.
std::string WhyUnplayable(const WAVEFORMATEX& format) {
    // Call this only for a format that IsPlayable has refused, since finding no reason here puts
    // the blame on the block size or byte rate. A floating point format with 6 channels gives the
    // tag as its only reason; an extensible one with 6 channels and 24 bits gives three, joined by
    // semicolons.
    std::vector<std::string> reasons;
    if (format.wFormatTag != WAVE_FORMAT_PCM) {
        const char* name = format.wFormatTag == kFloatTag        ? " (floating point)"
                           : format.wFormatTag == kExtensibleTag ? " (extensible)"
                                                                 : "";
        reasons.push_back("its format tag " + TagText(format.wFormatTag) + name + " is not plain PCM (" +
                          TagText(WAVE_FORMAT_PCM) + ")");
    }
    // Only the extensible format keeps the plain meaning of the other fields.
    if (reasons.empty() || format.wFormatTag == kExtensibleTag) {
        if (format.nChannels != 1 && format.nChannels != 2) {
            reasons.push_back("it has " + std::to_string(format.nChannels) + " channels, not 1 or 2");
        }
        if (format.wBitsPerSample != 8 && format.wBitsPerSample != 16) {
            reasons.push_back("its samples have " + std::to_string(format.wBitsPerSample) +
                              " bits, not 8 or 16");
        }
        if (!IsPlayableRate(format.nSamplesPerSec)) {
            reasons.push_back("its rate of " + std::to_string(format.nSamplesPerSec) + " Hz is not from " +
                              std::to_string(kLowestRate) + " to " + std::to_string(kHighestRate));
        }
    }
    if (reasons.empty()) return "its block size or bytes per second do not fit its channels, bits and rate";
    std::string line = reasons[0];
    for (size_t i = 1; i < reasons.size(); ++i) line += "; " + reasons[i];
    return line;
}

template <class Sound, class Owner>
std::unique_ptr<Sound> MakeOpen(Owner owner, std::string_view path) {
    auto sound = std::make_unique<Sound>(owner);
    // A sound that fails to open is destroyed here, so callers get an open sound or null.
    return sound->Open(path) ? std::move(sound) : nullptr;
}

}  // namespace

CWaveSoundDSSelect::CWaveSoundDSSelect(CDirectSound* device) : m_pDevice(device) {
    CSoundRegistry::GetInstance().Register({device, this});
}

// Done in the destructor's body, while the lock and the base still exist, so the registry never
// lists a sound that is partly gone.
CWaveSoundDSSelect::~CWaveSoundDSSelect() { CSoundRegistry::GetInstance().Unregister(this); }

std::unique_ptr<IWaveSoundDS> CWaveSoundDSSelect::OpenNext(std::string_view path) {
    CWaveDecoder decoder;
    if (!decoder.Open(path)) return nullptr;
    if (!IsPlayable(*decoder.GetFormat())) {
        host::ReportTrouble(path, WhyUnplayable(*decoder.GetFormat()));
        return nullptr;
    }

    // A length of 1999 is loaded whole and 2000 is streamed. Anything shorter would fit entirely
    // in the two seconds that a stream decodes ahead.
    if (decoder.GetLength() >= kShortestStream) {
        auto stream = std::make_unique<CWaveSoundDSStream>(m_pDevice);
        return stream->TakeOver(path, std::move(decoder)) ? std::move(stream) : nullptr;
    }
    auto sound = std::make_unique<CWaveSoundDS>(m_pDevice);
    return sound->OpenWithDecoder(path, decoder) ? std::move(sound) : nullptr;
}

std::unique_ptr<IRestorableSound> CWaveSoundDirectSound::OpenNext(std::string_view path) {
    // Looked up at each open rather than kept, so a later open gets the device that the window has
    // by then.
    CDirectSound* device = CDirectSoundManager::GetInstance().Get(m_Window);
    return device ? MakeOpen<CWaveSoundDSSelect>(device, path) : nullptr;
}

CWaveSound::CWaveSound() : m_Window(CAppManager::GetHWnd()) {}

void CWaveSound::SetHWnd(HWND window) {
    // GetLock is virtual, so a CLockedSound guards the window with its own lock.
    CCriticalLock lock(GetLock());
    m_Window = window;
}

std::unique_ptr<IWaveSound> CWaveSound::OpenNext(std::string_view path) {
    return MakeOpen<CWaveSoundDirectSound>(m_Window, path);
}

}  // namespace miravune
