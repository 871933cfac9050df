#pragma once

#include <array>

#include "game/story/choice_panel.h"
#include "game/story/text_play_scene.h"
#include "game/widgets/menu_cursor.h"

namespace miravune {

// The sub-scene in which the player picks one of the choices that the flow has put into the live store.
// The choices are pictures. The system bar and the backlog stay in use, through the text play.
class CSelectScene : public CLayerScene {
public:
    static constexpr int kMostChoices = 4;

    explicit CSelectScene(CAdvScene& scene);
    ~CSelectScene() override;

    int Initialize() override;
    int Update() override;
    int Refresh() override;
    void OnReturn(int /*endedSceneId*/) override { _Relayout(); }

    void HideWindow() { _SetBarHidden(true); }
    void ShowWindow() { _SetBarHidden(false); }

private:
    class CBarListener final : public CTextPlayScene::CBarListener {
    public:
        CBarListener(CTextPlayScene& play, CSelectScene& scene)
            : CTextPlayScene::CBarListener(play), m_Scene(scene) {}
        void OnHideWindow() override { m_Scene.HideWindow(); }

    private:
        CSelectScene& m_Scene;
    };

    void _LoadChoices();
    void _ComposePanel();
    void _ShowOnPanel(ISurface& picture);
    void _FinishOpening();
    void _Relayout();
    void _SetBarHidden(bool hidden);
    bool _HandleCancelAction(CancelAction action);
    void _Take(int choice);

    CAdvScene& m_Scene;
    CSurface m_FrameSurface;
    CSurface m_PanelSurface;  // The frame with the choices drawn in, so that they open as one.
    CSprite m_Background;
    CChoicePanel m_Panel;
    CListCursor m_Cursor;
    std::array<CSprite, kMostChoices> m_Choices;
    CBarListener m_BarListener;
    int m_Count = 0;
    bool m_Composed = false;
    bool m_BarHidden = false;
};

}  // namespace miravune
