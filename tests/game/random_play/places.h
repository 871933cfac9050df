/*
 * Names what a run can reach and ties scene ids to those names through constant tables. The game
 * scene has no row in the scene table, as its sub-scene id gives the place instead, while the
 * deeds have no id and are counted as they happen. Places are compared by their text and serve as
 * map keys, so two places with equal text would count as one. The views point at string literals
 * and stay valid for the whole program.
 */
#pragma once

#include <string_view>

#include "game/app/scene_id.h"

namespace miravune::test {

// What a player can get to: a scene, a sub-scene of the game scene, or one of a few deeds.
using Place = std::string_view;

namespace place {
constexpr Place kTitle = "title";
constexpr Place kLoadFromTitle = "load screen from the title";
constexpr Place kLoadInGame = "load screen in the game";
constexpr Place kSaveInGame = "save screen";
constexpr Place kPictures = "picture gallery";
constexpr Place kReplays = "replay gallery";
constexpr Place kAnimations = "animation gallery";
constexpr Place kMusic = "music gallery";
constexpr Place kConfigFromTitle = "configuration from the title";
constexpr Place kConfigInGame = "configuration in the game";
constexpr Place kReplayStart = "start of a replay";
constexpr Place kStoryEnd = "end of the story";

constexpr Place kSaved = "game saved";
constexpr Place kLoaded = "game loaded";
constexpr Place kDialog = "confirmation dialog";
constexpr Place kProgramEnd = "program ended";
}  // namespace place

// An id that no row holds is reported as "nowhere".
struct ScenePlace {
    int id;
    Place place;
};

// No screen leads to the scenes Movie, SaveFromTitle and GameCall.
constexpr ScenePlace kScenePlaces[] = {
    {SceneId::Boot, "boot"},
    {SceneId::LogoA, "first logo"},
    {SceneId::LogoB, "second logo"},
    {SceneId::Start, "start screen"},
    {SceneId::Title, place::kTitle},
    {SceneId::LoadFromTitle, place::kLoadFromTitle},
    {SceneId::LoadInGame, place::kLoadInGame},
    {SceneId::SaveInGame, place::kSaveInGame},
    {SceneId::PictureGallery, place::kPictures},
    {SceneId::ReplayGallery, place::kReplays},
    {SceneId::AnimationGallery, place::kAnimations},
    {SceneId::SoundGallery, place::kMusic},
    {SceneId::ConfigFromTitle, place::kConfigFromTitle},
    {SceneId::ConfigInGame, place::kConfigInGame},
    {SceneId::GameStart, "start of a game"},
    {SceneId::GameCallKeep, place::kReplayStart},
    {SceneId::Restart, place::kStoryEnd},
};

// Searched only while the scene is SceneId::Game.
constexpr ScenePlace kSubScenePlaces[] = {
    {AdvSubSceneId::TextPlay, "text"},        {AdvSubSceneId::Choice, "choice"},
    {AdvSubSceneId::FlowChart, "flow"},       {AdvSubSceneId::DayCard, "day card"},
    {AdvSubSceneId::StaffRoll, "staff roll"},
};

// Joined with both tables to make the list of what a run still has to see, so a place left out of
// all three is never asked for.
constexpr Place kDeeds[] = {place::kSaved, place::kLoaded, place::kDialog, place::kProgramEnd};

}  // namespace miravune::test
