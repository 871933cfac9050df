#pragma once

#include "platform/app/scene.h"

namespace miravune {

class CGameApp;

// Turns a SceneId into a scene. The game's scene manager owns it. The game scene itself lasts the whole
// run, and is only lent out.
class CSceneFactory final : public ISceneFactory {
public:
    explicit CSceneFactory(CGameApp& app) : m_App(app) {}

    CSceneBase* Create(int sceneId) override;
    void Destroy(CSceneBase* scene) override;

private:
    CGameApp& m_App;
};

}  // namespace miravune
