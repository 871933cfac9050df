#include <cstdlib>

#include "game/app/editions.h"
#include "game/app/game_app_host.h"
#include "game/app/script_tool_client.h"
#include "host/code_page.h"
#include "host/file/folders.h"
#include "host/file/paths.h"
#include "host/system/program.h"
#include "host/text/font.h"
#include "host/trouble.h"
#include "host/window/message_box.h"
#include "platform/app/app_instance.h"
#include "platform/app/single_instance.h"
#include "platform/thread/thread_list.h"

namespace miravune {
namespace {

// Also in a box, since a player who starts the program from the desktop sees no standard error. The folder
// is named as it is on disk, since the player may not know which folder the program was started in.
void TellOfMissingData() {
    host::ReportTrouble(host::ToCodePage(host::ToDiskPath(host::CurrentFolder())),
                        "holds no game data; start the program in the game's folder");
    host::ShowMessageBox(nullptr,
                         host::ToCodePage("ゲームのデータが見つかりません。\n"
                                          "No game data. Start the program in the game's folder."),
                         host::ToCodePage("エラー"), host::MessageButtons::Ok, host::MessageIcon::Error);
}

}  // namespace
}  // namespace miravune

int main(int argumentCount, char** arguments) {
    using namespace miravune;

    const CAppInstance instance(host::JoinCommandLine(argumentCount, arguments));
    GetScriptToolInterface().Attach();

    const CSingleInstance guard;
    if (!guard.IsFirstInstance()) {
        CThreadList::GetInstance().Shutdown();
        return EXIT_SUCCESS;
    }

    // A tool may bring nothing but its script.
    if (!GetScriptToolInterface().IsAttached() && !HasGameData()) {
        TellOfMissingData();
        CThreadList::GetInstance().Shutdown();
        return EXIT_FAILURE;
    }

    CGameAppHost application;
    application.Run();
    host::CheckJapaneseFont();
    CThreadList::GetInstance().WaitEmpty();
    return application.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
