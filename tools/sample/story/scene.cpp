/*
 * Turns stage directions into commands of the ScenarioBuilder. m_OnStage remembers who stands
 * where and in which mood; Enter, Leave and a change of mood keep it up to date, and clearing the
 * figures empties it. Say reads it to place a voice, and enters the line in the VoiceList that the
 * chapters share. Changes of picture are followed by a wait as long as their transition.
 */
#include "sample/story/scene.h"

#include <algorithm>

namespace miravune::sample {
namespace {

constexpr int kPictureTime = 900;
constexpr int kEntranceTime = 350;
constexpr int kMoodTime = 150;
constexpr int kSoundFade = 1200;
constexpr int kRuleSoftness = 80;

struct Speaker {
    std::string_view name;
    std::string_view voiceStem;  // The game finds each speaker's volume by it.
    Timbre timbre;
};

const Speaker& SpeakerOf(Person person) {
    static constexpr Speaker kSpeakers[] = {
        {"Atula", "voice\\atu_", {62, 1.15, 0.135}},
        {"Konrad", "voice\\kon_", {47, 0.92, 0.18}},
        {"Serel", "voice\\ser_", {65, 1.25, 0.11}},
        {"Ruika", "voice\\rui_", {56, 1.06, 0.155}},
    };
    // The person's value is the index, so the rows must keep the order of Person.
    return kSpeakers[static_cast<int>(person)];
}

// Each piece has its own, so that one can fade into the next.
int ChannelOf(const Track& track) {
    // The channel is the track's place in kTracks. A track that is not listed would get the number
    // just past the last.
    return static_cast<int>(std::ranges::find(kTracks, track.number, &Track::number) - kTracks);
}

int PanOf(Scene::Place place) {
    return place == Scene::Place::Left ? -20 : place == Scene::Place::Right ? 20 : 0;
}

}  // namespace

void Scene::Show(std::string_view picture, TransitionMode mode) {
    _ClearFigures();
    Background(picture);
    _Dissolve(mode, kPictureTime);
}

void Scene::Show(std::string_view picture, std::string_view rule) {
    _ClearFigures();
    Background(picture);
    // Waits by itself, since _Dissolve knows only the plain transitions.
    RuleTransition(rule, kPictureTime, kRuleSoftness);
    Wait(kPictureTime);
}

void Scene::Show(const MovieNames& movie) {
    _ClearFigures();
    Movie(movie.movie, movie.still);
    _Dissolve(TransitionMode::CrossFade, kPictureTime);
}

// Leaves the window, the figures and m_OnStage alone, so people can go on talking with their
// moods.
void Scene::Vary(std::string_view picture) {
    Background2(picture);
    _Dissolve(TransitionMode::CrossFade, kPictureTime);
}

void Scene::FadeToBlack() {
    HideWindow();
    HideAllPictures();
    m_OnStage.clear();
    _Dissolve(TransitionMode::CrossFade, kPictureTime);
}

void Scene::Enter(Person person, Place place, Mood mood) {
    // Someone who is to change places must leave first: this overwrites the record and does not
    // hide the figure at the old place.
    m_OnStage[person] = {place, mood};
    Character(place, Figure(person, mood));
    _Dissolve(TransitionMode::CrossFade, kEntranceTime);
}

void Scene::Leave(Person person) {
    // The place is read from the record, so hiding comes before erasing. Throws std::out_of_range
    // for someone who is not on stage.
    HideCharacter(m_OnStage.at(person).first);
    m_OnStage.erase(person);
    _Dissolve(TransitionMode::CrossFade, kEntranceTime);
}

void Scene::Say(Person person, std::string_view text) {
    const Speaker& speaker = SpeakerOf(person);
    // The number counts the lines of all speakers together: if the first is Atula's and the next
    // Konrad's, they get atu_100 and kon_101.
    const std::string file = std::string(speaker.voiceStem) + std::to_string(100 + m_Voices.size()) + ".ogg";
    // A line the same person has said before keeps its first file. The new name is then dropped,
    // and as the list has not grown, the next new line takes that number.
    const std::string& voice = m_Voices.try_emplace({person, std::string(text)}, file).first->second;
    Text(speaker.name, text, voice, {.pan = m_OnStage.contains(person) ? PanOf(m_OnStage[person].first) : 0});
}

void Scene::Say(Person person, Mood mood, std::string_view text) {
    // References into the record, so the assignment below updates it. Throws if the person has not
    // entered.
    auto& [place, shownMood] = m_OnStage.at(person);
    if (mood != shownMood) {
        shownMood = mood;
        Character(place, Figure(person, mood));
        // No wait here: the line need not hold back until the face has changed.
        Transition(TransitionMode::CrossFade, kMoodTime);
    }
    Say(person, text);
}

void Scene::Music(const Track& track, int volume) {
    // Must come before the new piece starts, or it would stop that too. Both fades take 1200, so
    // the pieces overlap.
    StopAllBgm(kSoundFade);
    PlayBgm(ChannelOf(track), track.file, {.volume = volume, .fadeIn = kSoundFade});
}

void Scene::MusicVolume(const Track& track, int volume) { BgmVolume(ChannelOf(track), volume, kSoundFade); }

void Scene::StopMusic(const Track& track) { StopBgm(ChannelOf(track), kSoundFade); }

void Scene::Loop(int channel, std::string_view effect, int volume) {
    PlaySe(channel, effect, kLoop, {.volume = volume, .fadeIn = kSoundFade});
}

void Scene::InReplayOnly(const std::function<void()>& directions) {
    // In a replay this jumps to the directions. In the story it does nothing, and the next command
    // skips them. Both paths meet at "always".
    ReplayJump("replay only");
    ContinueAt("always");
    Label("replay only");
    directions();
    Label("always");
}

void Scene::_ClearFigures() {
    HideWindow();
    HideAllCharacters();
    m_OnStage.clear();
}

// The story would run on under the transition.
void Scene::_Dissolve(TransitionMode mode, int time) {
    Transition(mode, time);
    Wait(time);
}

const Timbre& TimbreOf(Person person) { return SpeakerOf(person).timbre; }

std::string MovieEntry(const MovieNames& movie) {
    return "movie@" + std::string(movie.movie) + '@' + std::string(movie.still) + "@true";
}

}  // namespace miravune::sample
