#pragma once

#include "graphics/draw/layer_manager.h"
#include "platform/app/scene.h"

namespace miravune {

class CGameApp;

// A scene or sub-scene of this game. A scene factory owns it; application thread only.
class CGameScene : public CSceneBase {
public:
    explicit CGameScene(CGameApp& app) : m_App(app) {}

protected:
    CGameApp& m_App;
};

// A scene that shows the drawables of one layer manager.
class CLayerScene : public CGameScene {
public:
    using CGameScene::CGameScene;

    int Draw() override;
    int Invalidate() override;
    int Refresh() override;

protected:
    CLayerManager m_Layer;
};

}  // namespace miravune
