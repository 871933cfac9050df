#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/thread/shared_memory.h"

namespace miravune {

// The block that the game shares with a script-authoring tool in another process.
struct ScriptToolShareData {
    using Path = std::array<char, 260>;

    uint8_t presence0;
    uint8_t presence1;
    uint8_t presence2;
    uint8_t flag3;
    Path scriptPath;
    int32_t scriptCommandId;
    uint8_t toolMode;
    uint8_t gameEnded;
    int32_t startRequest;  // 0 starts with the script path, anything else with the flow path.
    Path flowPath;
    int32_t flowCommandId;
    uint8_t flag540;
    uint8_t flag541;
    uint8_t exited;
};

static_assert(sizeof(ScriptToolShareData) == 544);

// One participant's view of the block. Its presence byte is set while it lives. Outside `Lock` and
// `Unlock`, setters do nothing and getters return 0 or an empty text. One thread only.
class CScriptToolInterface {
    using Data = ScriptToolShareData;

public:
    virtual ~CScriptToolInterface();

    // Waits without limit for the other participants.
    bool Lock();
    void Unlock();
    ScriptToolShareData* GetData() const { return m_pData; }
    void Close();

    uint8_t GetPresence0() const { return _Get(&Data::presence0); }
    uint8_t GetPresence1() const { return _Get(&Data::presence1); }
    uint8_t GetPresence2() const { return _Get(&Data::presence2); }
    int32_t GetStartRequest() const { return _Get(&Data::startRequest); }

    // A path is cut to the whole characters that fit into 259 bytes.
    void SetScriptPath(std::string_view path) { _SetPath(&Data::scriptPath, path); }
    std::string GetScriptPath() const { return _GetPath(&Data::scriptPath); }
    void SetScriptCommandId(int32_t id) { _Set(&Data::scriptCommandId, id); }
    int32_t GetScriptCommandId() const { return _Get(&Data::scriptCommandId); }

    void SetToolMode(uint8_t value) { _Set(&Data::toolMode, value); }
    uint8_t GetToolMode() const { return _Get(&Data::toolMode); }
    void SetGameEnded(uint8_t value) { _Set(&Data::gameEnded, value); }
    uint8_t GetGameEnded() const { return _Get(&Data::gameEnded); }
    void SetExited(uint8_t value) { _Set(&Data::exited, value); }
    uint8_t GetExited() const { return _Get(&Data::exited); }
    void SetFlag3(uint8_t value) { _Set(&Data::flag3, value); }
    uint8_t GetFlag3() const { return _Get(&Data::flag3); }

protected:
    explicit CScriptToolInterface(uint8_t Data::*presence);

    // Only the tool's roles make this public.
    void SetStartRequest(int32_t request) { _Set(&Data::startRequest, request); }

    template <typename Field>
    void _Set(Field Data::*field, Field value) {
        if (m_pData) m_pData->*field = value;
    }

    template <typename Field>
    Field _Get(Field Data::*field) const {
        return m_pData ? m_pData->*field : Field{};
    }

    void _SetPath(Data::Path Data::*field, std::string_view path);
    std::string _GetPath(Data::Path Data::*field) const;

private:
    bool _CreateMapping();
    void _Announce(uint8_t present);

    CSharedMemory m_SharedMemory;
    ScriptToolShareData* m_pData = nullptr;
    uint8_t Data::*m_Presence;
};

// A participant that also knows of flow charts.
class CScriptToolFlowInterface : public CScriptToolInterface {
    using Data = ScriptToolShareData;

public:
    void SetFlowPath(std::string_view path) { _SetPath(&Data::flowPath, path); }
    std::string GetFlowPath() const { return _GetPath(&Data::flowPath); }
    void SetFlowCommandId(int32_t id) { _Set(&Data::flowCommandId, id); }
    int32_t GetFlowCommandId() const { return _Get(&Data::flowCommandId); }

    void SetFlag540(uint8_t value) { _Set(&Data::flag540, value); }
    uint8_t GetFlag540() const { return _Get(&Data::flag540); }
    void SetFlag541(uint8_t value) { _Set(&Data::flag541, value); }
    uint8_t GetFlag541() const { return _Get(&Data::flag541); }

protected:
    using CScriptToolInterface::CScriptToolInterface;
};

// A tool that edits scenarios.
class CScriptToolInterfaceRole0 final : public CScriptToolInterface {
public:
    CScriptToolInterfaceRole0() : CScriptToolInterface(&ScriptToolShareData::presence0) {}
    using CScriptToolInterface::SetStartRequest;
};

class CScriptToolInterfaceGame final : public CScriptToolFlowInterface {
public:
    CScriptToolInterfaceGame() : CScriptToolFlowInterface(&ScriptToolShareData::presence1) {}
};

// A tool that edits flow charts as well.
class CScriptToolInterfaceRole2 final : public CScriptToolFlowInterface {
public:
    CScriptToolInterfaceRole2() : CScriptToolFlowInterface(&ScriptToolShareData::presence2) {}
    using CScriptToolInterface::SetStartRequest;
};

}  // namespace miravune
