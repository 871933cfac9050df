/*
 * Shows the main menu or a sub-menu by fading one set of buttons out and another in. All buttons
 * are made once in Initialize and then chosen by their menu field. _OpenMenu disables them and
 * sets the first step; _UpdateMenu goes on from there, through the slide and fade, to enabling the
 * open menu's buttons. A released button reaches OnButton, which opens a menu, calls another
 * scene, starts a game or offers to quit.
 */
#include "game/menus/title/title_scene.h"

#include "game/app/editions.h"
#include "game/app/game_app.h"
#include "game/menus/title/edition_pictures.h"
#include "game/widgets/sprite_pictures.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {
namespace {

constexpr int kBrightness = 76;
constexpr int kOpacityStep = 12;
constexpr int kSlideFrames = 20;
constexpr int kNewGameFadeFrames = 60;

enum class Outline { Rectangle, FromPicture };

// Releases the sprite first, so a failed load does not leave the earlier picture on show. The
// loaded picture is only a local source for the dimmed copy that the sprite gets.
void ShowDarkened(CSprite& sprite, const std::string& path, POINT position, Outline outline) {
    sprite.Release();
    CSurface picture;
    if (!picture.Load(path) || !ShowDimmed(sprite, picture, kBrightness)) return;
    if (outline == Outline::FromPicture) {
        // Gives the dimmed surface the alpha of the loaded picture over the same bounds, so that
        // its outline follows the picture.
        ISurface& darkened = *sprite.GetSurface();
        darkened.SetAlphaEnabled(true);
        darkened.CopyAlpha(&picture, picture.GetBounds(), picture.GetBounds());
    }
    sprite.SetPosition(position);
}

}  // namespace

int CTitleScene::Initialize() {
    AddOverlay(kBrightness, OverlayMotion::Moving);
    _LoadEditionImages();
    m_Layer.AddOnTop(&m_Logo);
    m_Layer.AddOnTop(&m_Strip);

    for (const TitleButton& place : GetTitleButtons()) {
        // The handler copies the action, because the list that place refers to is gone after the
        // loop.
        CButton& button = m_Controls.Make(
            place.layout,
            {.grouped = true, .onRelease = [this, action = place.action] { OnButton(action); }});
        // Every button starts invisible; the main menu's then fade in through the same animation
        // as any later change of menu.
        button.SetAlpha(0);
        m_Items.push_back({place, &button, {}});
    }
    _OpenMenu(TitleMenu::Main);
    return 0;
}

int CTitleScene::Update() {
    m_Controls.Update();
    _UpdateMenu();
    m_Layer.Update();
    return 0;
}

int CTitleScene::Refresh() {
    _LoadEditionImages();
    return CMenuScene::Refresh();
}

void CTitleScene::_LoadEditionImages() {
    ShowDarkened(m_Logo, GetEditionLogo(), kEditionLogoPosition, Outline::FromPicture);
    ShowDarkened(m_Strip, GetEditionStrip(), kEditionStripPosition, Outline::Rectangle);
}

void CTitleScene::_OpenMenu(TitleMenu menu) {
    m_Menu = menu;
    m_Controls.DisableAll();
    // A sub-menu passes through Prepare to have its slides set. The main menu's buttons never
    // leave their places, so it goes straight to the fade.
    if (menu != TitleMenu::Main) {
        m_Step = Step::Prepare;
        return;
    }
    m_Step = Step::Animate;
    // Of the main menu, only the two buttons that open a sub-menu can have been used while it was shown.
    for (const Item& item : m_Items) {
        if (item.place.action == TitleAction::Start || item.place.action == TitleAction::Extras)
            item.button->SetStateSilently(ButtonState::Normal);
    }
}

void CTitleScene::_UpdateMenu() {
    switch (m_Step) {
        case Step::Prepare:
            // Negative steps make the slide end slowly.
            for (Item& item : m_Items)
                item.y.Set(GetSlideStartY(item.place), item.place.layout.position.y, -kSlideFrames);
            m_Step = Step::Animate;
            break;
        case Step::Animate:
            if (_Animate()) m_Step = Step::Enable;
            break;
        case Step::Enable:
            // _OpenMenu disabled everything, so only the open menu's buttons work from here on.
            for (const Item& item : m_Items) {
                if (item.place.menu == m_Menu) m_Controls.Enable(item.button);
            }
            m_Step = Step::Ready;
            break;
        case Step::Ready:
            if (m_Menu != TitleMenu::Main && m_App.IsCancelPushed()) _OpenMenu(TitleMenu::Main);
            break;
    }
}

// Moves all buttons one frame on and combines their results without leaving the loop early, so
// that one unfinished button does not hold up the others.
bool CTitleScene::_Animate() {
    bool settled = true;
    for (auto& [place, button, y] : m_Items) {
        const bool shown = place.menu == m_Menu;
        // Relies on the button to keep its alpha in range: a hidden one at 0 is given -12 in each
        // frame and must still read back 0, or the menu would never settle.
        button->SetAlpha(button->GetAlpha() + (shown ? kOpacityStep : -kOpacityStep));
        settled &= button->GetAlpha() == (shown ? kAlphaOpaque : 0);
        // Only the buttons of an opening sub-menu slide; those of the menu being left fade out
        // where they stand.
        if (shown && m_Menu != TitleMenu::Main) {
            y.Next();
            button->MoveTo(place.layout.position.x, y.GetValue());
            settled &= y.IsAtEnd();
        }
    }
    return settled;
}

void CTitleScene::OnButton(TitleAction action) {
    switch (action) {
        case TitleAction::Start:
            // The story menu opens only if its global variable is set; otherwise there is nothing
            // to choose, and a new game starts at once with SecondStart at 0.
            if (IsCfgPakMissing()) {
                Call(SceneId::AnimationGallery);
            } else if (m_App.Var(GlobalVariable::StoryMenuOpen) != 0) {
                _OpenMenu(TitleMenu::Story);
            } else {
                _NewGame(/*secondStart=*/false);
            }
            break;
        case TitleAction::NewGame: _NewGame(/*secondStart=*/false); break;
        case TitleAction::SecondStart: _NewGame(/*secondStart=*/true); break;
        case TitleAction::Load: Call(SceneId::LoadFromTitle); break;
        case TitleAction::Extras: _OpenMenu(TitleMenu::Extras); break;
        case TitleAction::Pictures: Call(SceneId::PictureGallery); break;
        case TitleAction::Replays: Call(SceneId::ReplayGallery); break;
        case TitleAction::Animations: Call(SceneId::AnimationGallery); break;
        case TitleAction::Music: Call(SceneId::SoundGallery); break;
        case TitleAction::Configuration: Call(SceneId::ConfigFromTitle); break;
        case TitleAction::Quit: OfferToQuit(); break;
    }
}

void CTitleScene::_NewGame(bool secondStart) {
    // Cleared before SecondStart is written, so that the choice just made is not wiped along with
    // the previous game's variables.
    m_App.m_GameVars.Clear();
    m_App.Var(GameVariable::SecondStart) = secondStart;
    m_App.Fade(kNewGameFadeFrames);
    m_App.m_pSceneManager->RequestChange(SceneId::GameStart);
}

}  // namespace miravune
