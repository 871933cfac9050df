#pragma once

#include <concepts>
#include <cstdint>

// What the items of the three stores mean. Saved files hold these numbers, so they never change.
namespace miravune {

struct StoreShape {
    int valueCount;
    int stringCount;
};

constexpr StoreShape kGameStoreShape{1000, 100};  // the live game store, and every save slot
constexpr StoreShape kGlobalStoreShape{100, 30};
constexpr StoreShape kConfigStoreShape{2000, 100};

// The integers of the live game store. "+ n" marks the first item of a run.
enum class GameVariable : int32_t {
    Flag = 0,             // + n: FLG[n]; flags share their items with everything below
    ScriptVariable = 50,  // + n: VAR[n]
    LastChoice = 60,
    Day = 61,
    DayCardVariant = 62,
    PictureShown = 100,  // + stage slot
    BackColour = 104,
    Noise = 105,
    LoopingChannels = 106,  // + sound bank: one bit for each of its channels
    Quake = 109,            // the shake type, with kQuakeRunning while it shakes
    ChannelVolume = 110,    // + channel
    FlowCommand = 140,
    ScenarioCommand = 141,
    FlowDepth = 142,
    ChoiceCount = 144,
    SubScene = 145,
    ReplayMode = 147,
    SkipMode = 148,
    AutoMode = 149,
    IsSavedGame = 150,
    SaveYear = 151,
    SaveMonth = 152,
    SaveDay = 153,
    SaveHour = 154,
    SaveMinute = 155,
    SaveSecond = 156,
    ChoiceSet = 157,
    WindowShown = 159,
    ChannelPan = 160,  // + channel
    SecondStart = 190,
    HasReplayPoint = 192,
    ReplayPointFile = 193,
    ReplayPointLabel = 194,
};

constexpr int32_t kQuakeRunning = 0x10000;
constexpr int32_t kQuakeTypeMask = 0xFFFF;

// The strings of the live game store.
enum class GameString : int32_t {
    FlowFile = 0,
    ScenarioFile = 1,
    PictureName = 2,     // + stage slot
    ChannelFile = 10,    // + channel
    ChoicePicture = 40,  // + choice
    SaveComment = 50,
    FlowCaller = 80,  // + call depth
};

// The integers of the global store all belong to the scripts; the title menu looks at the first.
enum class GlobalVariable : int32_t {
    StoryMenuOpen = 0,
};

// The integers of the configuration store.
enum class ConfigItem : int32_t {
    ScreenMode = 0,  // 0 for a window, else the full-screen depth
    ScreenEffects = 1,
    Confirmations = 2,
    TextSpeed = 3,  // a Speed
    AutoSpeed = 4,  // a Speed
    SkipReadOnly = 5,
    MusicVolume = 6,  // volumes are in percent
    EffectVolume = 7,
    VoiceVolume = 8,
    SpeakerVolume = 9,  // + speaker: percent of VoiceVolume
    SpareVolume = 13,
    CancelAction = 14,
    StillsForMovies = 15,
    LastSavedSlot = 16,
    StaffRollSeen = 17,
    ReplayTab = 18,
    ReplayLabel = 19,
    MusicHeard = 30,    // + music number
    ReplaySeen = 50,    // + scene number
    PictureSeen = 550,  // + picture number
};

enum class Speed : int32_t { Slow = 0, Normal = 1, Fast = 2 };

// What the cancel input does while the story plays.
enum class CancelAction : int32_t {
    HideWindow = 0,
    SkipWhileHeld = 1,
    LoadAndStop = 2,  // valid in a stored file, but no page offers it
    Configuration = 3,
    Save = 4,
    Load = 5,
};

// Items hold whatever scripts and saved files put there, so arithmetic on them wraps round.
constexpr int32_t WrappingSum(int32_t a, int64_t b) { return static_cast<int32_t>(a + b); }

template <class T>
concept StoreItem = std::same_as<T, GameVariable> || std::same_as<T, GameString> ||
    std::same_as<T, GlobalVariable> || std::same_as<T, ConfigItem>;

// An item of a run.
template <StoreItem Item>
constexpr Item operator+(Item first, int32_t offset) {
    return static_cast<Item>(WrappingSum(static_cast<int32_t>(first), offset));
}

}  // namespace miravune
