#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effects/transition_mode.h"
#include "game/commands/command_types.h"
#include "script/adv_command.h"

// Makes compiled scripts, for tests and the sample game. Each call appends one command, which leads on to
// the next, and returns its id. All texts are given in UTF-8.
namespace miravune {
enum class QuakeType : int32_t;
}

namespace miravune::pack {

// The text in the code page, broken so that the message window cuts no word; none when it is too long
// for the window. Japanese breaks anywhere but before closing punctuation.
std::optional<std::string> WrapMessage(std::string_view utf8);

class ScriptBuilder {
public:
    ScriptBuilder();

    // Any command. `target` names the label that link 0 leads to, which may come later.
    AdvCommandId Add(int32_t type, std::initializer_list<int32_t> params = {},
                     const std::vector<std::string_view>& strings = {}, std::string_view target = {});
    AdvCommandId Nop();
    AdvCommandId Label(std::string_view name);
    AdvCommandId ReplayJump(std::string_view label);

    // These two are no commands: they change where the command before them leads.
    void ContinueAt(std::string_view label);
    void End();

    // The image of the file. After a fault (an unknown label, a message or parameters that do not fit) there
    // is none, and a line on standard error says why.
    std::vector<uint8_t> Bytes() const;
    // Makes the folders as well.
    bool Save(std::string_view path) const;

protected:
    AdvCommandId _Append(CAdvCommand command, std::string_view target = {});
    void _Fail(std::string_view subject, std::string_view reason);

private:
    struct Step {
        CAdvCommand command;
        std::string linkLabel;
        std::string nextLabel;
        bool ends = false;
    };

    std::vector<Step> m_Steps;
    bool m_bFailed = false;
};

enum class StagePlace : int32_t { Centre = 0, Left = 1, Right = 2 };

struct SoundLevel {
    int volume = 100;
    int pan = 0;
    int fadeIn = 0;  // Not for voices.
};

// Times are milliseconds; music and effects each count their channels from 0.
class ScenarioBuilder : public ScriptBuilder {
public:
    static constexpr int kLoop = 0;

    AdvCommandId Text(std::string_view speaker, std::string_view text, std::string_view voice = {},
                      SoundLevel level = {});
    AdvCommandId ShowWindow() { return Add(Type::ShowWindow); }
    AdvCommandId HideWindow() { return Add(Type::HideWindow); }

    AdvCommandId Background(std::string_view picture) { return Add(Type::Background, {}, {picture}); }
    AdvCommandId Background2(std::string_view picture) { return Add(Type::Background2, {}, {picture}); }
    AdvCommandId HideBackground() { return Add(Type::HideBackground); }
    AdvCommandId HideBackground2() { return Add(Type::HideBackground2); }
    AdvCommandId Character(StagePlace place, std::string_view picture);
    AdvCommandId HideCharacter(StagePlace place);
    AdvCommandId HideAllCharacters() { return Add(Type::HideAllCharacters); }
    AdvCommandId HideAllPictures() { return Add(Type::HideAllPictures); }
    AdvCommandId Movie(std::string_view movie, std::string_view still, bool loops = true);
    AdvCommandId Reshow(std::string_view still) { return Add(Type::Reshow, {}, {still}); }
    // Changed pictures show only after one of these two. The story does not wait for them.
    AdvCommandId Transition(TransitionMode mode = TransitionMode::None, int time = 0);
    AdvCommandId RuleTransition(std::string_view rule, int time, int softness);

    AdvCommandId PlayBgm(int channel, std::string_view file, SoundLevel level = {});
    AdvCommandId StopBgm(int channel, int fade = 0) { return Add(Type::StopBgm, {channel, fade}); }
    AdvCommandId StopAllBgm(int fade = 0) { return Add(Type::StopAllBgm, {0, fade}); }
    AdvCommandId BgmVolume(int channel, int volume, int fade = 0) {
        return Add(Type::BgmVolume, {channel, volume, fade});
    }
    AdvCommandId BgmPan(int channel, int pan, int fade = 0) {
        return Add(Type::BgmPan, {channel, pan, fade});
    }
    AdvCommandId PlaySe(int channel, std::string_view file, int count = 1, SoundLevel level = {});
    AdvCommandId StopSe(int channel, int fade = 0) { return Add(Type::StopSe, {channel, fade}); }
    AdvCommandId StopAllSe(int fade = 0) { return Add(Type::StopAllSe, {0, fade}); }
    AdvCommandId SeVolume(int channel, int volume, int fade = 0) {
        return Add(Type::SeVolume, {channel, volume, fade});
    }
    AdvCommandId SePan(int channel, int pan, int fade = 0) { return Add(Type::SePan, {channel, pan, fade}); }
    AdvCommandId StopAllSound(int fade = 0) { return Add(Type::StopAllSound, {0, fade}); }

    AdvCommandId Stop() { return Add(Type::Stop); }
    AdvCommandId Wait(int time) { return Add(Type::Wait, {time}); }
    AdvCommandId Flash() { return Add(Type::Flash); }
    AdvCommandId Quake(QuakeType type) { return Add(Type::Quake, {static_cast<int32_t>(type)}); }
    AdvCommandId StopQuake() { return Add(Type::StopQuake); }
    AdvCommandId Clear() { return Add(Type::Clear); }

private:
    using Type = ScenarioCommandType;
};

// A store item, or a constant, as a flow's arithmetic names it.
struct FlowValue {
    FlowOperand kind;
    int32_t number;

    static constexpr FlowValue Global(int32_t index) { return {FlowOperand::Global, index}; }
    static constexpr FlowValue Variable(int32_t index) { return {FlowOperand::Variable, index}; }
    static constexpr FlowValue Flag(int32_t index) { return {FlowOperand::Flag, index}; }
    static constexpr FlowValue Constant(int32_t value) { return {FlowOperand::Constant, value}; }
};

class FlowBuilder : public ScriptBuilder {
public:
    AdvCommandId Scenario(std::string_view file) { return Add(Type::Scenario, {}, {file}); }
    AdvCommandId Goto(std::string_view file) { return Add(Type::Goto, {}, {file}); }
    // When the called flow ends, this one starts again from its beginning.
    AdvCommandId Call(std::string_view file) { return Add(Type::Call, {}, {file}); }
    AdvCommandId Select(const std::vector<std::string_view>& pictures) {
        return Add(Type::Select, {}, pictures);
    }
    AdvCommandId If(std::string_view condition, std::string_view label) {
        return Add(Type::If, {}, {condition}, label);
    }
    AdvCommandId Variable(FlowValue target, FlowOperator op, FlowValue source);
    AdvCommandId Set(FlowValue target, int32_t value) {
        return Variable(target, FlowOperator::Assign, FlowValue::Constant(value));
    }
    AdvCommandId ReplayPoint(int tab, int label) { return Add(Type::ReplayPoint, {tab, label}); }
    AdvCommandId ReplayEnd() { return Add(Type::ReplayEnd); }
    AdvCommandId DayCard() { return Add(Type::DayCard); }
    // A scenario, a choice or a day card straight after it would take its place.
    AdvCommandId StaffRoll() { return Add(Type::StaffRoll); }

private:
    using Type = FlowCommandType;
};

}  // namespace miravune::pack
