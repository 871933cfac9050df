#pragma once

#include <cstdint>

namespace miravune {

// The top-level scenes. The enumerators convert to the plain numbers that a scene manager takes.
struct SceneId {
    enum Value : int32_t {
        Boot = 1,
        LogoB = 2,
        LogoA = 3,
        Movie = 4,
        Start = 5,
        Title = 6,
        LoadFromTitle = 7,
        SaveFromTitle = 8,
        LoadInGame = 9,
        SaveInGame = 10,
        PictureGallery = 11,
        ReplayGallery = 12,
        AnimationGallery = 13,
        SoundGallery = 14,
        ConfigFromTitle = 15,
        ConfigInGame = 16,
        GameStart = 17,
        GameCall = 18,
        GameCallKeep = 19,
        Game = 20,
        Restart = 21,
    };
};

// The sub-scenes of the game scene. Saved games hold these numbers.
struct AdvSubSceneId {
    enum Value : int32_t {
        TextPlay = 1,
        Choice = 2,
        FlowChart = 3,
        DayCard = 4,
        StaffRoll = 5,
    };
};

// How long the cross-fade between two scenes takes.
constexpr int kMenuFadeFrames = 20;  // into and out of a menu
constexpr int kGameFadeFrames = 30;  // into and out of the game, and between its sub-scenes

}  // namespace miravune
