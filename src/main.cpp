#include <cstdlib>

#include "game/app/game_app_host.h"
#include "game/app/script_tool_client.h"
#include "host/system/program.h"
#include "host/text/font.h"
#include "platform/app/app_instance.h"
#include "platform/app/single_instance.h"
#include "platform/thread/thread_list.h"

int main(int argumentCount, char** arguments) {
    using namespace miravune;

    const CAppInstance instance(host::JoinCommandLine(argumentCount, arguments));
    GetScriptToolInterface().Attach();

    const CSingleInstance guard;
    if (!guard.IsFirstInstance()) {
        CThreadList::GetInstance().Shutdown();
        return EXIT_SUCCESS;
    }

    CGameAppHost application;
    application.Run();
    host::CheckJapaneseFont();
    CThreadList::GetInstance().WaitEmpty();
    return application.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
