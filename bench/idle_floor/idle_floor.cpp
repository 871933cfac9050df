// What an SDL program costs that only waits, for scale beside the game's own processor figure on the same
// machine. It opens a window and pumps its events sixty times a second, and no more. With "sound" it also
// keeps an audio device of the mixer's format and block fed with silence, and wakes a thread as often as a
// streamed sound looks at its buffer: the same wake-ups as the game while a line stands and the sea plays.
// It runs until it is told to end.

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string_view>
#include <thread>

#include "host/audio/mixer.h"

namespace {

using Clock = std::chrono::steady_clock;
using miravune::host::Mixer;

constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
constexpr int kWindowWidth = 800;  // The game's own window.
constexpr int kWindowHeight = 600;
constexpr auto kStreamPoll = std::chrono::milliseconds(50);

std::atomic<bool> g_bEnding = false;

void FillWithSilence(void*, Uint8* bytes, int count) { std::memset(bytes, 0, static_cast<size_t>(count)); }

SDL_AudioDeviceID OpenSilentDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(Mixer::kFormat.nSamplesPerSec);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(Mixer::kFormat.nChannels);
    wanted.samples = static_cast<Uint16>(Mixer::kBlockFrames);
    wanted.callback = FillWithSilence;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

int main(int argc, char** argv) {
    const bool withSound = argc > 1 && std::string_view(argv[1]) == "sound";
    std::signal(SIGTERM, [](int) { g_bEnding = true; });
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("idle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWindowWidth, kWindowHeight, 0);
    if (!window) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);

    SDL_AudioDeviceID device = 0;
    std::jthread poller;
    if (withSound) {
        device = OpenSilentDevice();
        if (device == 0) return 1;
        poller = std::jthread([](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::sleep_for(kStreamPoll);
        });
    }

    for (Clock::time_point next = Clock::now(); !g_bEnding; next += kFrame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) g_bEnding = true;
        }
        std::this_thread::sleep_until(next);
    }
    poller = {};
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
