/*
 * Hands a scene's drawing calls to its layer manager, which paints onto the transition's draw
 * surface.
 */
#include "game/app/game_scene.h"

#include "game/app/game_app.h"

namespace miravune {

int CLayerScene::Draw() {
    m_Layer.DrawDirty(m_App.m_Transition.GetDrawSurface());
    return 0;
}

int CLayerScene::Invalidate() {
    m_Layer.Invalidate();
    return 0;
}

int CLayerScene::Refresh() {
    m_Layer.Refresh();
    return 0;
}

}  // namespace miravune
