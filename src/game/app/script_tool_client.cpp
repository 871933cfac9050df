/*
 * Exchanges script positions and start requests with a script tool over an interface that is
 * locked for each access. Attach has to succeed first; until then, and after Detach, reports do
 * nothing and requests return 0 or an empty string.
 */
#include "game/app/script_tool_client.h"

#include "platform/app/app_instance.h"

namespace miravune {

// Returns whether access ran: a lock that is not obtained skips it.
template <class Access>
bool CScriptToolClient::_Locked(Access access) {
    const bool locked = m_Interface.Lock();
    if (locked) access();
    m_Interface.Unlock();
    return locked;
}

template <class Access>
void CScriptToolClient::_WhenAttached(Access access) {
    if (m_bAttached) _Locked(access);
}

void CScriptToolClient::Attach() {
    // Without the argument the interface is not touched here, and a lock that fails leaves the
    // client detached.
    m_bAttached = GetCommandArg(1) == "SCRIPT_TOOL_EXECUTE" && _Locked([&] { m_Interface.SetToolMode(1); });
}

void CScriptToolClient::Detach() {
    _WhenAttached([&] {
        m_Interface.SetGameEnded(1);
        m_Interface.SetExited(1);
    });
    // Cleared last, because the report above runs only while the client is attached.
    m_bAttached = false;
}

void CScriptToolClient::ReportScriptFile(const std::string& path) {
    _WhenAttached([&] { m_Interface.SetScriptPath(path); });
}

void CScriptToolClient::ReportScriptLine(int id) {
    _WhenAttached([&] { m_Interface.SetScriptCommandId(id); });
}

void CScriptToolClient::ReportFlowFile(const std::string& path) {
    _WhenAttached([&] { m_Interface.SetFlowPath(path); });
}

void CScriptToolClient::ReportFlowLine(int id) {
    _WhenAttached([&] { m_Interface.SetFlowCommandId(id); });
}

int CScriptToolClient::GetRequest() {
    // This value also stands when the client is attached but the lock fails.
    int request = 0;
    _WhenAttached([&] { request = m_Interface.GetStartRequest(); });
    return request;
}

std::string CScriptToolClient::GetRequestedScriptFile() {
    std::string path;
    _WhenAttached([&] { path = m_Interface.GetScriptPath(); });
    return path;
}

std::string CScriptToolClient::GetRequestedFlowFile() {
    std::string path;
    _WhenAttached([&] { path = m_Interface.GetFlowPath(); });
    return path;
}

CScriptToolClient& GetScriptToolInterface() {
    static CScriptToolClient client;
    return client;
}

}  // namespace miravune
