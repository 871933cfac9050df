/*
 * Opens the default SDL audio device and lets its callback pull samples from a mixer that lives in
 * the same object. Callers share that mixer, and holding it is what keeps the device open. A
 * replacement, even a null one, takes precedence over the real device.
 */
#include "host/audio/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>
#include <utility>

#include "host/code_page.h"
#include "host/trouble.h"

namespace miravune::host {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Looking for a device that is not there makes ALSA, when SDL is built with it, print a page of its own.
void SilenceAlsa() {
    // Looked up at run time, so nothing here needs ALSA to link, and without it nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(IgnoreAlsaError)*)>(setHandler)(IgnoreAlsaError);
    }
}

class Device {
public:
    Device() {
        SilenceAlsa();
        // Must precede the initialisation, or SDL may install its own handlers for SIGINT and
        // SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_bInitialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_bInitialized) return;

        const SDL_AudioSpec wanted{.freq = Mixer::kFormat.nSamplesPerSec,
                                   .format = AUDIO_S16SYS,
                                   .channels = Mixer::kFormat.nChannels,
                                   .samples = Mixer::kBlockFrames,
                                   .callback = _Pull,
                                   .userdata = &m_Mixer};
        // No format changes are allowed, so SDL converts for the hardware and `_Pull` can count on
        // the mixer's format.
        m_Id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        // SDL opens devices paused.
        if (IsOpen()) SDL_PauseAudioDevice(m_Id, 0);
    }

    ~Device() {
        // Closing ends the callbacks before `m_Mixer` is destroyed.
        if (IsOpen()) SDL_CloseAudioDevice(m_Id);
        if (m_bInitialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return m_Id != 0; }
    Mixer* GetMixer() { return &m_Mixer; }

private:
    static void _Pull(void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->Pull({reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
    }

    Mixer m_Mixer;
    bool m_bInitialized = false;
    SDL_AudioDeviceID m_Id = 0;
};

std::optional<std::shared_ptr<Mixer>> g_Replacement;
std::weak_ptr<Mixer> g_OpenMixer;
bool g_bReported = false;

}  // namespace

std::shared_ptr<Mixer> OpenAudioDevice() {
    if (g_Replacement) return *g_Replacement;
    if (auto mixer = g_OpenMixer.lock()) return mixer;

    const auto device = std::make_shared<Device>();
    if (!device->IsOpen()) {
        if (!std::exchange(g_bReported, true)) {
            ReportTrouble("audio device", "playing without sound (" + ToCodePage(SDL_GetError()) + ")");
        }
        return nullptr;
    }
    // Points at the mixer but owns the whole `Device`. The global is weak, so it does not hold the
    // device open.
    const std::shared_ptr<Mixer> mixer(device, device->GetMixer());
    g_OpenMixer = mixer;
    return mixer;
}

void ReplaceAudioDevice(std::optional<std::shared_ptr<Mixer>> mixer) { g_Replacement = std::move(mixer); }

}  // namespace miravune::host
