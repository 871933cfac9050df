#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "pack/script_builder.h"
#include "sample/art/catalogue.h"
#include "sample/sound/sounds.h"

namespace miravune::sample {

// The lines that have a voice, each with its file.
using VoiceList = std::map<std::pair<Person, std::string>, std::string>;

// Effect channels.
constexpr int kSeaChannel = 0;
constexpr int kBackdropChannel = 1;
constexpr int kSpotChannel = 2;

// A scenario, written as stage directions. Each of them shows what it changes, so that a game loaded at any
// line looks as it did when it was saved.
class Scene : public pack::ScenarioBuilder {
public:
    using Place = pack::StagePlace;

    // The replay of a scene that has these labels runs from the one to the other.
    static constexpr std::string_view kReplayBegins = "replay begins";
    static constexpr std::string_view kReplayEnds = "replay ends";

    Scene(VoiceList& voices, bool isAddOn) : m_Voices(voices), m_bIsAddOn(isAddOn) {}

    // Whether this is the animation edition's own version.
    bool IsAddOn() const { return m_bIsAddOn; }

    // A new picture without figures; the story waits for it.
    void Show(std::string_view picture, TransitionMode mode = TransitionMode::CrossFade);
    void Show(std::string_view picture, std::string_view rule);
    void Show(const MovieNames& movie);
    // A variation of the picture, behind the window.
    void Vary(std::string_view picture);
    void FadeToBlack();

    void Enter(Person person, Place place, Mood mood = Mood::Calm);
    void Leave(Person person);

    void Tell(std::string_view text) { Text("", text); }
    // The one who tells the story, and who has no voice.
    void Wren(std::string_view text) { Text("Wren", text); }
    void Say(Person person, std::string_view text);
    // For someone who has entered.
    void Say(Person person, Mood mood, std::string_view text);

    // Takes the place of any other music.
    void Music(const Track& track, int volume = 100);
    void MusicVolume(const Track& track, int volume);
    void StopMusic(const Track& track);
    void Loop(int channel, std::string_view effect, int volume);
    void Sound(std::string_view effect, int times = 1) { PlaySe(kSpotChannel, effect, times); }

    // For what the story has set up before the point where a replay begins. Once in a scene.
    void InReplayOnly(const std::function<void()>& directions);

private:
    void _ClearFigures();
    void _Dissolve(TransitionMode mode, int time);

    VoiceList& m_Voices;
    bool m_bIsAddOn;
    std::map<Person, std::pair<Place, Mood>> m_OnStage;
};

const Timbre& TimbreOf(Person person);

// The name under which the stage, and the galleries' tables, know a looping movie.
std::string MovieEntry(const MovieNames& movie);

}  // namespace miravune::sample
