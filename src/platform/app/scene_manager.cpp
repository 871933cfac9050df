/*
 * Carries out scene requests between frames, so that a scene can ask for its own end while one of
 * its methods runs. `Update` empties the request before acting on it, and repeats while
 * `Initialize` or `OnReturn` makes a new one. Scenes come from the factory and go back to it, so
 * it must stay in place while they live.
 */
#include "platform/app/scene_manager.h"

#include <utility>

namespace miravune {

// The members die after this body, so the factory is still there to take the scenes back.
CSceneManager::~CSceneManager() {
    ClearStack();
    _EndCurrent();
}

void CSceneManager::ClearStack() {
    while (!m_Stack.empty()) _Destroy(_Pop().scene);
}

int CSceneManager::Update() {
    while (_HasRequest()) _CarryOut(std::exchange(m_Request, {}));
    return HasScene() ? m_Current.scene->Update() : 0;
}

int CSceneManager::Refresh() {
    // By index, since a scene may clear the stack.
    for (size_t i = m_Stack.size(); i-- > 0;) {
        if (i < m_Stack.size() && m_Stack[i].scene) m_Stack[i].scene->Refresh();
    }
    return _IsSceneLive() ? m_Current.scene->Refresh() : 0;
}

void CSceneManager::_CarryOut(Request request) {
    switch (request.action) {
        case Action::None: break;
        // A null scene marks a caller to be built anew. Scene 3 calling 7 leaves {null, 3}; on
        // return 3 is created, initialised and told that 7 ended.
        case Action::Call: m_Stack.push_back({nullptr, m_Current.id}); [[fallthrough]];
        case Action::Change:
            _EndCurrent();
            _Enter(request.sceneId);
            break;
        case Action::CallKeep:
            m_Stack.push_back(std::exchange(m_Current, {}));
            _Enter(request.sceneId);
            break;
        case Action::Return: _Return(); break;
        case Action::Exit:
            ClearStack();
            _EndCurrent();
            break;
    }
}

void CSceneManager::_Enter(int sceneId) {
    if (!m_pFactory) return;
    m_Current = {m_pFactory->Create(sceneId), sceneId};
    if (HasScene()) m_Current.scene->Initialize();
}

void CSceneManager::_Return() {
    // Taken first, as `_EndCurrent` resets the id to `kNoScene`.
    const int endedId = m_Current.id;
    _EndCurrent();
    if (m_Stack.empty()) return;

    if (const Entry caller = _Pop(); caller.scene) {
        m_Current = caller;
        m_Current.scene->Invalidate();
    } else {
        _Enter(caller.id);
    }
    if (HasScene()) m_Current.scene->OnReturn(endedId);
}

CSceneManager::Entry CSceneManager::_Pop() {
    const Entry entry = m_Stack.back();
    m_Stack.pop_back();
    return entry;
}

void CSceneManager::_Destroy(CSceneBase* scene) {
    if (scene && m_pFactory) m_pFactory->Destroy(scene);
}

void CSceneManager::_EndCurrent() {
    _Destroy(m_Current.scene);
    m_Current = {};
}

}  // namespace miravune
