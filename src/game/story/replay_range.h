#pragma once

#include <optional>
#include <string_view>

#include "script/adv_command.h"

namespace miravune {

class CAdvCommandControl;

// The stretch of a scenario file that a scene replay shows. A companion script under cfg\playview marks
// its ends with copies of the two commands, so they are recognised by their type and their texts.
class CReplayRange {
public:
    // Without a companion script there is no range.
    void Read(std::string_view scenarioPath);
    void Clear();

    bool HasBeginPoint() const { return m_BeginPoint.has_value(); }
    bool HasEndPoint() const { return m_EndPoint.has_value(); }
    bool IsBegin(const CAdvCommand& command) const;
    bool IsEnd(const CAdvCommand& command) const;

    // The first command that begins the range, going by next ids from the start; null when there is none.
    const CAdvCommand* FindBegin(const CAdvCommandControl& scenario) const;

private:
    std::optional<CAdvCommand> m_BeginPoint;
    std::optional<CAdvCommand> m_EndPoint;
};

}  // namespace miravune
