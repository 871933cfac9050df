#pragma once

#include "platform/app/app_base.h"

namespace miravune {

class CGameApp;

// The game's application: it sets up the window and runs the game object on the application thread. It
// lives on the first thread's stack.
class CGameAppHost : public CFullScreenAppBase {
public:
    void MainLoop() override;

protected:
    void OnSetupWindow(CWindowCreateParam& param) override;
    bool OnCloseQuery() override;
    void OnScreenModeChanged(int bitCount) override;

private:
    // Null while the game object is being built or destroyed.
    CGameApp* m_pGame = nullptr;
};

}  // namespace miravune
