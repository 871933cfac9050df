/*
 * Builds compiled scripts from calls that each append a command, and breaks messages to fit the
 * window. Commands wait as steps, with ids counted up from the start id and the names of their
 * labels unresolved. `Bytes` collects the labels, links copies of the commands and hands them to
 * the file writer, so a label may come after its use and the builder can be asked again. A fault
 * while appending still adds a command, which keeps ids usable, but from then on the result is
 * empty.
 */
#include "pack/script_builder.h"

#include <algorithm>
#include <map>
#include <memory>

#include "host/code_page.h"
#include "host/trouble.h"
#include "platform/file/disk_file.h"
#include "script/adv_script_file.h"

namespace miravune::pack {
namespace {

constexpr size_t kMessageColumns = 48;
constexpr int kMessageLines = 4;

// The shared builder writes these three with their scenario numbers, in flow scripts too, so both
// sets must agree on them.
static_assert(int{ScenarioCommandType::Nop} == FlowCommandType::Nop &&
              int{ScenarioCommandType::Label} == FlowCommandType::Label &&
              int{ScenarioCommandType::ReplayJump} == FlowCommandType::ReplayJump);

bool IsClosingPunctuation(std::string_view character) {
    return character.size() == 2 &&
           std::u32string_view(U"、。！？」』）…ー").find(host::ToCodePoints(character)[0]) !=
               std::u32string_view::npos;
}

// How much of the text goes on its first line.
size_t FirstLineLength(std::string_view text) {
    size_t lastBreak = 0;
    size_t lastCharacter = 0;
    bool afterWide = false;
    // Bytes count as columns: a two-byte character takes two. The limit is included so that a line
    // can end right before column 48. Of 30 kanji, 24 go on the line; if the 25th character is
    // "。", the last break is at 46, and the 24th moves down with it.
    for (size_t at = 0; at <= kMessageColumns;) {
        if (at == text.size() || text[at] == '\n') return at;
        const std::string_view character = text.substr(at, host::FirstCharacterLength(text.substr(at)));
        const bool wide = character.size() == 2;
        // Narrow words break only at a space. Next to a wide character a break is possible on
        // either side.
        if (character == " " || ((wide || afterWide) && !IsClosingPunctuation(character))) lastBreak = at;
        lastCharacter = at;
        afterWide = wide;
        at += character.size();
    }
    // A break at 0 would give an empty line and counts as none. A word longer than the line is
    // then cut between characters.
    return lastBreak > 0 ? lastBreak : lastCharacter;
}

// Copies without checking the counts, so they must fit the command's arrays: `Add` checks first,
// and `Text` passes fixed numbers. The strings must still be UTF-8.
CAdvCommand MakeCommand(int32_t type, std::initializer_list<int32_t> params,
                        const std::vector<std::string_view>& strings) {
    CAdvCommand command;
    command.m_Type = type;
    std::ranges::copy(params, command.m_Param.begin());
    std::ranges::transform(strings, command.m_String.begin(), host::ToCodePage);
    return command;
}

}  // namespace

std::optional<std::string> WrapMessage(std::string_view utf8) {
    const std::string text = host::ToCodePage(utf8);
    std::string_view rest = text;
    std::string wrapped;
    for (int line = 0; line < kMessageLines; ++line) {
        const size_t length = FirstLineLength(rest);
        wrapped += rest.substr(0, length);
        rest.remove_prefix(length);
        // The space or newline at the break is dropped, since a newline is added below. Only one
        // goes, so a blank line in the text survives.
        if (rest.starts_with(' ') || rest.starts_with('\n')) rest.remove_prefix(1);
        if (rest.empty()) return wrapped;
        wrapped += '\n';
    }
    // Reached when text is left over after the last line; text that ends exactly there has
    // returned above.
    return std::nullopt;
}

// The first command is the start node.
ScriptBuilder::ScriptBuilder() { Nop(); }

AdvCommandId ScriptBuilder::Add(int32_t type, std::initializer_list<int32_t> params,
                                const std::vector<std::string_view>& strings, std::string_view target) {
    if (std::max(params.size(), strings.size()) > CAdvCommand::kParamCount) {
        _Fail("command " + std::to_string(type), "too many parameters");
        // Stands in for the refused command, so the caller still gets a valid id. It has no
        // parameters and cannot fail in turn.
        return Nop();
    }
    return _Append(MakeCommand(type, params, strings), target);
}

AdvCommandId ScriptBuilder::Nop() { return Add(ScenarioCommandType::Nop); }

AdvCommandId ScriptBuilder::Label(std::string_view name) {
    CAdvCommand command;
    command.m_Type = ScenarioCommandType::Label;
    command.m_String[kLabelNameString] = host::ToCodePage(name);
    return _Append(std::move(command));
}

AdvCommandId ScriptBuilder::ReplayJump(std::string_view label) {
    return Add(ScenarioCommandType::ReplayJump, {}, {}, label);
}

// There is a command to change even in a new builder, because the constructor appends one.
void ScriptBuilder::ContinueAt(std::string_view label) { m_Steps.back().nextLabel = host::ToCodePage(label); }

void ScriptBuilder::End() { m_Steps.back().ends = true; }

std::vector<uint8_t> ScriptBuilder::Bytes() const {
    std::map<std::string, AdvCommandId> labels;
    for (const Step& step : m_Steps) {
        if (step.command.m_Type == ScenarioCommandType::Label) {
            // Of two labels with the same name, the later one counts.
            labels[step.command.m_String[kLabelNameString]] = step.command.m_Id;
        }
    }
    bool failed = m_bFailed;
    // An empty name leaves the id as it is. A missing label does not stop the loop, so each one
    // gets its report.
    const auto resolve = [&](const std::string& label, AdvCommandId& id) {
        if (label.empty()) return;
        if (labels.contains(label)) {
            id = labels[label];
        } else {
            host::ReportTrouble(label, "the script has no such label");
            failed = true;
        }
    };

    std::vector<std::unique_ptr<CAdvCommand>> nodes;
    for (const Step& step : m_Steps) {
        CAdvCommand& node = *nodes.emplace_back(std::make_unique<CAdvCommand>(step.command));
        // Ids are consecutive, so the next command is one higher. The last command, and one marked
        // by `End`, keep the id they have. `ContinueAt` is resolved afterwards and so wins over
        // both.
        if (!step.ends && &step != &m_Steps.back()) node.m_NextId = node.m_Id + 1;
        resolve(step.nextLabel, node.m_NextId);
        resolve(step.linkLabel, node.m_Link[0]);
    }
    return failed ? std::vector<uint8_t>() : AdvScriptFile::Write(nodes);
}

// After a fault nothing is written, and a file already at `path` stays as it was.
bool ScriptBuilder::Save(std::string_view path) const {
    const std::vector<uint8_t> bytes = Bytes();
    return !bytes.empty() && SaveDiskFile(host::ToCodePage(path), bytes);
}

AdvCommandId ScriptBuilder::_Append(CAdvCommand command, std::string_view target) {
    // The id is the start id plus the index, so steps must only ever be added at the end.
    command.m_Id = kStartCommandId + static_cast<AdvCommandId>(m_Steps.size());
    m_Steps.push_back({std::move(command), host::ToCodePage(target), {}});
    return m_Steps.back().command.m_Id;
}

void ScriptBuilder::_Fail(std::string_view subject, std::string_view reason) {
    host::ReportTrouble(host::ToCodePage(subject), reason);
    m_bFailed = true;
}

AdvCommandId ScenarioBuilder::Text(std::string_view speaker, std::string_view text, std::string_view voice,
                                   SoundLevel level) {
    const std::optional<std::string> wrapped = WrapMessage(text);
    if (!wrapped) _Fail(text, "too long for the message window");
    CAdvCommand command = MakeCommand(Type::Text, {level.volume, level.pan}, {speaker, "", voice});
    // Set after `MakeCommand`, which converts its strings from UTF-8: the wrapped text is already
    // in the code page and must not be converted twice.
    command.m_String[1] = wrapped.value_or("");
    return _Append(std::move(command));
}

AdvCommandId ScenarioBuilder::Character(StagePlace place, std::string_view picture) {
    return Add(Type::Character, {static_cast<int32_t>(place)}, {picture});
}

AdvCommandId ScenarioBuilder::HideCharacter(StagePlace place) {
    return Add(Type::HideCharacter, {static_cast<int32_t>(place)});
}

AdvCommandId ScenarioBuilder::Movie(std::string_view movie, std::string_view still, bool loops) {
    // The still comes first in the command, the reverse of the arguments.
    return Add(Type::Movie, {loops}, {still, movie});
}

AdvCommandId ScenarioBuilder::Transition(TransitionMode mode, int time) {
    return Add(Type::Transition, {static_cast<int32_t>(mode), time});
}

AdvCommandId ScenarioBuilder::RuleTransition(std::string_view rule, int time, int softness) {
    return Add(Type::Transition, {static_cast<int32_t>(TransitionMode::Rule), time, softness}, {rule});
}

AdvCommandId ScenarioBuilder::PlayBgm(int channel, std::string_view file, SoundLevel level) {
    return Add(Type::PlayBgm, {channel, level.volume, level.pan, level.fadeIn}, {file});
}

AdvCommandId ScenarioBuilder::PlaySe(int channel, std::string_view file, int count, SoundLevel level) {
    return Add(Type::PlaySe, {channel, level.volume, level.pan, level.fadeIn, count}, {file});
}

// Stored as target kind and number, operator, then source kind and number.
// `Set(FlowValue::Flag(5), 1)` gives Flag, 5, Assign, Constant, 1.
AdvCommandId FlowBuilder::Variable(FlowValue target, FlowOperator op, FlowValue source) {
    return Add(Type::Variable, {static_cast<int32_t>(target.kind), target.number, static_cast<int32_t>(op),
                                static_cast<int32_t>(source.kind), source.number});
}

}  // namespace miravune::pack
