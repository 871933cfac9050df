#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace miravune {

using AdvCommandId = int32_t;

constexpr AdvCommandId kNoCommandId = 0;
// The node where a loaded script begins. Execution passes over it.
constexpr AdvCommandId kStartCommandId = 1;

// One node of a script. What the type and the parameters mean is up to the translators.
struct CAdvCommand {
    static constexpr int kParamCount = 32;
    static constexpr int kLinkCount = 16;

    int32_t m_Type = 0;
    std::array<int32_t, kParamCount> m_Param{};
    std::array<std::string, kParamCount> m_String{};
    AdvCommandId m_NextId = kNoCommandId;
    std::array<AdvCommandId, kLinkCount> m_Link{};

    // Kept for the authoring tool; the engine only carries them.
    int32_t m_Spare1 = 0;
    int32_t m_Spare2 = 0;
    std::string m_Label;

    // Once the node is in a list, only the list may change its id.
    AdvCommandId m_Id = kNoCommandId;
    // The node of `m_NextId`, if it was in the list when this one was added. Execution does not use it.
    CAdvCommand* m_pNext = nullptr;
};

}  // namespace miravune
