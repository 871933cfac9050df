#pragma once

#include <memory>
#include <vector>

#include "platform/app/scene.h"

namespace miravune {

// The current scene and a stack of those to return to. A request waits for the next `Update`, and
// replaces one that is still waiting; until then the current scene is passed over.
class ISceneManager {
public:
    static constexpr int kNoScene = -1;

    virtual ~ISceneManager() = default;

    virtual void SetFactory(std::unique_ptr<ISceneFactory> factory) = 0;
    virtual ISceneFactory* GetFactory() const = 0;

    virtual void RequestChange(int sceneId) = 0;

    // The caller is destroyed, and created anew on return.
    virtual void RequestCall(int sceneId) = 0;
    virtual void RequestCallKeep(int sceneId) = 0;
    virtual void RequestReturn() = 0;

    // Ends the current scene and all on the stack.
    virtual void RequestExit() = 0;
    virtual void ClearStack() = 0;

    virtual int Update() = 0;
    virtual int Draw() = 0;
    virtual int Invalidate() = 0;

    // Also reaches the kept scenes, the most recent first.
    virtual int Refresh() = 0;

    // No scene, no request and nothing to return to.
    virtual bool IsFinished() const = 0;
    virtual bool HasScene() const = 0;
    virtual int GetSceneId() const = 0;
    virtual CSceneBase* GetScene() const = 0;
};

// Application thread only.
class CSceneManager final : public ISceneManager {
public:
    CSceneManager() = default;
    explicit CSceneManager(std::unique_ptr<ISceneFactory> factory) : m_pFactory(std::move(factory)) {}
    ~CSceneManager() override;

    void SetFactory(std::unique_ptr<ISceneFactory> factory) override { m_pFactory = std::move(factory); }
    ISceneFactory* GetFactory() const override { return m_pFactory.get(); }

    void RequestChange(int sceneId) override { m_Request = {Action::Change, sceneId}; }
    void RequestCall(int sceneId) override { m_Request = {Action::Call, sceneId}; }
    void RequestCallKeep(int sceneId) override { m_Request = {Action::CallKeep, sceneId}; }
    void RequestReturn() override { m_Request = {Action::Return}; }
    void RequestExit() override { m_Request = {Action::Exit}; }
    void ClearStack() override;

    int Update() override;
    int Draw() override { return _IsSceneLive() ? m_Current.scene->Draw() : 0; }
    int Invalidate() override { return _IsSceneLive() ? m_Current.scene->Invalidate() : 0; }
    int Refresh() override;

    bool IsFinished() const override { return !HasScene() && !_HasRequest() && m_Stack.empty(); }
    bool HasScene() const override { return m_Current.scene != nullptr; }
    int GetSceneId() const override { return m_Current.id; }
    CSceneBase* GetScene() const override { return m_Current.scene; }

private:
    enum class Action { None, Change, Call, CallKeep, Return, Exit };

    struct Request {
        Action action = Action::None;
        int sceneId = kNoScene;
    };

    struct Entry {
        CSceneBase* scene = nullptr;
        int id = kNoScene;
    };

    bool _HasRequest() const { return m_Request.action != Action::None; }
    bool _IsSceneLive() const { return HasScene() && !_HasRequest(); }
    void _CarryOut(Request request);
    void _Enter(int sceneId);
    void _Return();
    Entry _Pop();
    void _Destroy(CSceneBase* scene);
    void _EndCurrent();

    std::unique_ptr<ISceneFactory> m_pFactory;
    Entry m_Current;
    std::vector<Entry> m_Stack;  // The most recent last.
    Request m_Request;
};

}  // namespace miravune
