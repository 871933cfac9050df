/*
 * Takes the two ends of a replay from a companion script and tells whether a given command is one
 * of them. Read keeps copies of the marked commands, Matches compares type and texts, and
 * FindBegin uses that test on a loaded scenario.
 */
#include "game/story/replay_range.h"

#include <algorithm>

#include "game/commands/command_types.h"
#include "platform/util/path_util.h"
#include "script/adv_command_control.h"

namespace miravune {
namespace {

bool Matches(const std::optional<CAdvCommand>& point, const CAdvCommand& command) {
    if (!point || point->m_Type != command.m_Type) return false;
    const bool named =
        command.m_Type == ScenarioCommandType::Nop || command.m_Type == ScenarioCommandType::Label;
    // Nop and Label commands must agree in all their texts. For other types the comparison stops
    // before kLabelNameString, so a difference from that text on does not matter.
    const auto compared = command.m_String.begin() + (named ? CAdvCommand::kParamCount : kLabelNameString);
    return std::equal(command.m_String.begin(), compared, point->m_String.begin());
}

}  // namespace

void CReplayRange::Read(std::string_view scenarioPath) {
    // Cleared ahead of the early return, so that the marks of the file before cannot live on.
    Clear();
    std::string folder;
    std::string file;
    SplitPathDirFile(scenarioPath, folder, file);
    CAdvCommandControl marks;
    if (!marks.LoadIfPresent("cfg\\playview\\" + file)) return;

    for (int i = 0; i < marks.GetNodeCount(); ++i) {
        const CAdvCommand& label = *marks.GetNodeByIndex(i);
        // The end of the range is the command that the label leads to, not the label. A label that
        // leads nowhere marks nothing, and of two with the same name the later one counts.
        const CAdvCommand* marked = marks.FindNode(label.m_NextId);
        if (label.m_Type != ScenarioCommandType::Label || !marked) continue;
        if (label.m_String[kLabelNameString] == "BeginPoint") m_BeginPoint = *marked;
        if (label.m_String[kLabelNameString] == "EndPoint") m_EndPoint = *marked;
    }
}

void CReplayRange::Clear() {
    m_BeginPoint.reset();
    m_EndPoint.reset();
}

bool CReplayRange::IsBegin(const CAdvCommand& command) const { return Matches(m_BeginPoint, command); }

bool CReplayRange::IsEnd(const CAdvCommand& command) const { return Matches(m_EndPoint, command); }

const CAdvCommand* CReplayRange::FindBegin(const CAdvCommandControl& scenario) const {
    // A walk with more steps than there are commands is going round a cycle.
    const CAdvCommand* command = scenario.FindNode(kStartCommandId);
    for (int steps = scenario.GetNodeCount(); command && steps > 0; --steps) {
        if (IsBegin(*command)) return command;
        command = scenario.FindNode(command->m_NextId);
    }
    return nullptr;
}

}  // namespace miravune
