/*
 * Runs the game object on this thread's stack and answers the window's events from its
 * configuration. m_pGame is set only once the object is complete and cleared before it is
 * destroyed; while it is null, closing always asks and a new screen mode is not recorded.
 */
#include "game/app/game_app_host.h"

#include "game/app/editions.h"
#include "game/app/game_app.h"
#include "game/app/window_icon.h"
#include "game/widgets/confirm_dialog.h"
#include "host/code_page.h"
#include "platform/window/window_create_param.h"

namespace miravune {

void CGameAppHost::MainLoop() {
    CGameApp game;
    m_pGame = &game;
    game.Run();
    m_pGame = nullptr;
}

void CGameAppHost::OnSetupWindow(CWindowCreateParam& param) {
    // The anime edition is tested first, because an append disc together with cfg.pak counts as
    // one too.
    param.title = host::ToCodePage(IsAnimeEditionInstalled() ? "Miravune！ Koretta"
                                   : IsAppendDiscInstalled() ? "Miravune！ Vashel"
                                                             : "Miravune！");
    param.style |= WS_MAXIMIZEBOX;
    param.icon = MakeWindowIcon();
}

bool CGameAppHost::OnCloseQuery() {
    if (m_pGame && m_pGame->Config(ConfigItem::Confirmations) == 0) return true;
    return AskWithMessageBox(GetHWnd(), ConfirmQuestion::Quit);
}

void CGameAppHost::OnScreenModeChanged(int bitCount) {
    if (m_pGame) m_pGame->Config(ConfigItem::ScreenMode) = bitCount;
}

}  // namespace miravune
