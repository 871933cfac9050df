#include "game/menus/title/movie_scene.h"

#include "game/app/game_app.h"
#include "graphics/device/direct_draw_surface.h"
#include "graphics/display/gdi_screen.h"
#include "host/file/folders.h"
#include "host/trouble.h"
#include "platform/file/disk_file.h"
#include "platform/file/file.h"
#include "sound/movie/direct_show_movie.h"

namespace miravune {
namespace {

constexpr char kMovieFile[] = "mv.dat";
// The movie may lie in an archive, and the player reads only from disk.
constexpr char kCopyFile[] = "temp";

}  // namespace

CMovieScene::CMovieScene(CGameApp& app)
    : CGameScene(app), m_bMadeDirectDraw(CDirectDrawManager::Initialize(app.GetHWnd())) {}

CMovieScene::~CMovieScene() {
    m_pPrimary.reset();
    m_pMovie.reset();
    if (m_bMadeDirectDraw) {
        // A fade that began meanwhile has its pictures from this object, and would swallow the next scene's.
        m_App.m_Transition._End();
        CDirectDrawManager::Release(m_App.GetHWnd());
    }
    if (m_bMadeCopy) host::RemoveFile(kCopyFile);
}

int CMovieScene::Initialize() {
    CDirectDraw* directDraw = CDirectDrawManager::Find(m_App.GetHWnd());
    if (!directDraw || !_CopyMovie()) {
        m_App.m_pSceneManager->RequestReturn();
        return 0;
    }
    m_pMovie = std::make_unique<CDirectShowMovie>();
    m_pMovie->Open(kCopyFile);
    m_pMovie->Play();
    m_pPrimary = std::make_unique<CDirectDrawPrimarySurface>(directDraw);
    m_pPrimary->Create();
    return 0;
}

bool CMovieScene::_CopyMovie() {
    CWin32File copy;
    m_bMadeCopy = copy.OpenWrite(kCopyFile, /*truncate=*/true);
    const auto movie = ReadDataFile(kMovieFile);
    if (m_bMadeCopy && (!movie || copy.Write(movie->data(), movie->size()))) return true;
    host::ReportTrouble(kCopyFile, "cannot be written, so the opening movie is skipped");
    return false;
}

int CMovieScene::Draw() {
    if (!m_pMovie) return 0;
    // Or the back buffer would be shown over the movie.
    m_App.m_pScreen->GetDirtyRectList()->Clear();
    // A display change, which costs the movie a frame, has taken the primary surface too.
    if (!m_pMovie->Update()) m_pPrimary->Create();

    if (CDirectDrawSurface* sample = m_pMovie->GetSampleSurface()) {
        const RECT window = MakeRect(m_App.GetClientSize());
        const RECT frame = MakeRect(m_pMovie->GetSize());
        m_pPrimary->Blt(sample, &window, &frame, /*keyed=*/false);
    }
    return 0;
}

}  // namespace miravune
