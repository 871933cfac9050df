/*
 * Lets the game and its authoring tools exchange state through one named shared block. `Lock` maps
 * the block and sets `m_pData`, which the accessors go through; `Unlock` ends that, so a pointer
 * from `GetData` must not be kept past it. Construction and destruction set and clear the
 * participant's own presence byte.
 */
#include "script/script_tool_interface.h"

#include <algorithm>

#include "platform/util/text_util.h"

namespace miravune {

CScriptToolInterface::CScriptToolInterface(uint8_t Data::*presence) : m_Presence(presence) {
    if (_CreateMapping()) _Announce(1);
}

CScriptToolInterface::~CScriptToolInterface() { _Announce(0); }

bool CScriptToolInterface::Lock() {
    const std::span<uint8_t> view = m_SharedMemory.Map();
    // Whoever came first chose the block's size.
    if (view.size() < sizeof(Data)) {
        Unlock();
        return false;
    }
    m_pData = reinterpret_cast<Data*>(view.data());
    return true;
}

void CScriptToolInterface::Unlock() {
    m_SharedMemory.Unmap();
    m_pData = nullptr;
}

void CScriptToolInterface::Close() {
    // Comes first, since the byte can be cleared only while the block is open.
    _Announce(0);
    m_SharedMemory.Close();
}

void CScriptToolInterface::_SetPath(Data::Path Data::*field, std::string_view path) {
    Data::Path text{};
    for (size_t length = 0; !path.empty();) {
        const std::string_view character = TakeCharacter(path);
        // An equal length is refused too, to keep a NUL at the end: after 258 bytes a two-byte
        // character no longer fits, a one-byte one does.
        if (length + character.size() >= text.size()) break;
        length += character.copy(&text[length], character.size());
    }
    _Set(field, text);
}

std::string CScriptToolInterface::_GetPath(Data::Path Data::*field) const {
    const Data::Path text = _Get(field);
    return {text.begin(), std::ranges::find(text, '\0')};
}

bool CScriptToolInterface::_CreateMapping() {
    return m_SharedMemory.Create("ScriptToolInterfaceShareMapping", sizeof(Data), 0);
}

void CScriptToolInterface::_Announce(uint8_t present) {
    Lock();
    _Set(m_Presence, present);
    Unlock();
}

}  // namespace miravune
