#pragma once

namespace miravune {

// One screen of the application. A scene manager runs it on the application thread, and passes the
// results of these calls through.
class CSceneBase {
public:
    virtual ~CSceneBase() = default;

    // It has been created and has become current.
    virtual int Initialize() { return 0; }

    virtual int Update() { return 0; }
    virtual int Draw() { return 0; }

    // Everything must be drawn again, as when a kept scene becomes current once more.
    virtual int Invalidate() { return 0; }

    // The surfaces must be rebuilt.
    virtual int Refresh() { return 0; }

    // A scene that it called has ended.
    virtual void OnReturn(int /*endedSceneId*/) {}
};

class ISceneFactory {
public:
    virtual ~ISceneFactory() = default;

    // Null for an unknown number. The manager hands every scene back to `Destroy`, so a factory may
    // also lend out a scene that lives elsewhere.
    virtual CSceneBase* Create(int sceneId) = 0;
    virtual void Destroy(CSceneBase* scene) = 0;
};

}  // namespace miravune
