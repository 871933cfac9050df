#pragma once

#include <string>

#include "script/script_tool_interface.h"

namespace miravune {

// The game's side of the link to a script-authoring tool, which may start the game on one file and follow
// its position. Unless attached, reports do nothing and requests are 0 or empty. The first thread attaches;
// after that only the application thread uses it.
class CScriptToolClient {
public:
    ~CScriptToolClient() { Detach(); }

    // Attaches when the command line asks for it.
    void Attach();
    // Tells the tool that the game has ended.
    void Detach();
    bool IsAttached() const { return m_bAttached; }

    void ReportScriptFile(const std::string& path);
    void ReportScriptLine(int id);
    void ReportFlowFile(const std::string& path);
    void ReportFlowLine(int id);

    // 0 asks for the scenario file, anything else for the flow file.
    int GetRequest();
    std::string GetRequestedScriptFile();
    std::string GetRequestedFlowFile();

private:
    template <class Access>
    bool _Locked(Access access);
    template <class Access>
    void _WhenAttached(Access access);

    CScriptToolInterfaceGame m_Interface;
    bool m_bAttached = false;
};

// The one client of the process. The first call marks the game as present in the shared block.
CScriptToolClient& GetScriptToolInterface();

}  // namespace miravune
