#pragma once

#include <cstdint>

// The commands of the two kinds of script, as their files hold them. pN is integer parameter N, sN string
// N. Times are milliseconds, volumes percent, and pans run from -100 to 100.
namespace miravune {

// The string that holds a label's name.
constexpr int kLabelNameString = 31;

struct ScenarioCommandType {
    enum Value : int32_t {
        Nop = 0,
        Label = 1,
        Text = 2,  // s0 speaker, s1 text, s2 voice file, p0 its volume, p1 its pan
        ShowWindow = 3,
        HideWindow = 4,
        Background = 5,  // s0 picture
        Background2 = 6,
        HideBackground = 7,
        Character = 8,      // p0 place (centre, left, right), s0 picture
        HideCharacter = 9,  // p0 place
        HideAllCharacters = 10,
        HideAllPictures = 11,
        Transition =
            12,     // shows the changed pictures: p0 TransitionMode, p1 time, s0 rule image, p2 its softness
        Stop = 13,  // ends the frame
        PlayBgm = 14,     // p0 channel, s0 file, p1 volume, p2 pan, p3 fade-in
        StopBgm = 15,     // p0 channel, p1 fade
        StopAllBgm = 16,  // p1 fade
        BgmVolume = 17,   // p0 channel, p1 volume, p2 fade
        BgmPan = 18,      // p0 channel, p1 pan, p2 fade
        PlaySe = 19,      // as PlayBgm, and p4 how often (0 loops)
        StopSe = 20,
        StopAllSe = 21,
        SeVolume = 22,
        SePan = 23,
        StopAllSound = 24,  // p1 fade
        Wait = 25,          // p0 time
        Flash = 26,
        Quake = 27,  // p0 QuakeType
        StopQuake = 28,
        Clear = 29,
        ReplayJump = 38,  // to link 0, in a replay only
        Movie = 50,       // s0 still, s1 movie, p0 loops
        HideBackground2 = 51,
        Reshow = 52,  // s0 another still for the running movie
    };
};

struct FlowCommandType {
    enum Value : int32_t {
        Nop = 0,
        Label = 1,
        Scenario = 30,     // s0 scenario file
        Goto = 31,         // s0 flow file
        Call = 32,         // s0 flow file; the caller starts again from its beginning afterwards
        Select = 33,       // s0 and up: the pictures of the choices
        If = 34,           // to link 0 when the condition s0 holds
        Variable = 35,     // p0 FlowOperand and p1 index of the target, p2 FlowOperator, p3 and p4 the source
        ReplayPoint = 36,  // p0 gallery tab, p1 label
        ReplayEnd = 37,
        ReplayJump = 38,  // to link 0, in a replay only
        DayCard = 39,
        StaffRoll = 40,
    };
};

enum class FlowOperand : int32_t { Global = 0, Variable = 1, Flag = 2, Constant = 3 };
enum class FlowOperator : int32_t { Assign = 0, Add = 1, Subtract = 2 };

}  // namespace miravune
