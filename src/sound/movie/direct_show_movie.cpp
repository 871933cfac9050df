/*
 * Passes frames from the movie to a sample surface and from there to a device context. The movie's
 * callback keeps the newest frame under m_FrameLock; a fetch on the application thread waits for a
 * frame, then copies the kept one into the sample. Update and the drawing calls check for a lost
 * surface before they fetch, and fetch only while the movie runs. A set m_hWnd means that Close
 * has something to undo.
 */
#include "sound/movie/direct_show_movie.h"

#include <utility>

#include "graphics/device/direct_draw_surface.h"
#include "host/video/movie.h"
#include "host/window/display.h"
#include "platform/app/app_manager.h"
#include "platform/thread/com.h"
#include "surface/surface.h"

namespace miravune {
namespace {

bool CanGiveDC(const ISurface& surface) {
    // Depends on the order of SurfaceKind: a kind added between these two passes as well.
    const SurfaceKind kind = SurfaceKindOf(surface.GetFormat());
    return kind >= SurfaceKind::DibSection && kind <= SurfaceKind::DirectDrawVideo;
}

}  // namespace

CDirectShowMovie::CDirectShowMovie() : m_bComInitialized(ComInitialize()) {}

CDirectShowMovie::~CDirectShowMovie() {
    // Before COM is uninitialised, so that the movie is gone by then.
    CDirectShowMovie::Close();
    if (m_bComInitialized) ComUninitialize();
}

bool CDirectShowMovie::Open(const std::string& path) {
    Close();
    m_hWnd = CAppManager::GetHWnd();
    if (!m_hWnd) return false;
    if (CDirectDrawManager::Initialize(m_hWnd)) {
        m_pOwnDirectDraw = CDirectDrawManager::Find(m_hWnd)->GetWeakPointer();
    }

    m_pMovie = host::Movie::Open(path, [this](const host::Canvas& frame) { _KeepFrame(frame); });
    // The sample takes its size from the movie, so the movie must open first.
    if (!m_pMovie || !_CreateSample()) {
        Close();
        return false;
    }
    m_LatestFrame = host::Canvas(m_pMovie->Size(), host::Movie::kFrameBitCount);
    CAppManager::AddMessageListener(this);
    return true;
}

void CDirectShowMovie::Close() {
    if (!m_hWnd) return;
    CAppManager::RemoveMessageListener(this);
    // First, as its callback writes m_LatestFrame, which is emptied below.
    m_pMovie.reset();
    m_pSample.reset();
    m_LatestFrame = {};
    m_State = State::Stopped;
    // Expired when this player made no DirectDraw object, or when that object is already gone.
    if (!std::exchange(m_pOwnDirectDraw, {}).expired()) CDirectDrawManager::Release(m_hWnd);
    m_hWnd = nullptr;
}

// Releasing the window's DirectDraw object empties the sample surface.
bool CDirectShowMovie::IsOpen() const { return m_pSample && m_pSample->IsCreated(); }

void CDirectShowMovie::Play() {
    if (!IsOpen()) return;
    m_pMovie->SetPosition(0);
    _SetState(State::Playing);
}

void CDirectShowMovie::Pause() {
    if (_IsRunning()) _SetState(State::Paused);
}

void CDirectShowMovie::Resume() {
    if (IsPaused()) _SetState(State::Playing);
}

bool CDirectShowMovie::IsLost() {
    if (!IsOpen()) return false;
    const int bitCount = host::GetDesktopBitCount();
    // The exchange stores the new depth: a change from 32 to 16 answers true once, and the next
    // call compares 16 with 16.
    return std::exchange(m_DesktopBitCount, bitCount) != bitCount || m_pSample->IsLost();
}

// Only the surface depends on the display, so the movie itself is left running.
bool CDirectShowMovie::Reopen() {
    if (!IsOpen()) return false;
    if (!_CreateSample()) {
        Close();
        return false;
    }
    // The new surface shows the kept frame until the next fetch.
    _FillSample();
    return true;
}

SIZE CDirectShowMovie::GetSize() const { return m_pMovie ? m_pMovie->Size() : SIZE{}; }

bool CDirectShowMovie::Update() { return !_ReopenIfLost() && _IsRunning() && _FetchFrame(); }

void CDirectShowMovie::OnDraw(HDC dc, const RECT& rect) {
    if (!dc || !_IsRunning() || _ReopenIfLost()) return;
    // The result is not needed: at the end the last frame is drawn once more.
    _FetchFrame();
    if (const HDC sample = m_pSample->GetDC()) {
        dc->Stretch(MakeRect(rect.Size()), *sample, sample->Bounds());
        m_pSample->ReleaseDC();
    }
}

void CDirectShowMovie::DrawToSurface(ISurface* surface, const RECT& /*rect*/) {
    if (!surface || !CanGiveDC(*surface) || !_IsRunning() || _ReopenIfLost()) return;
    if (const HDC dc = surface->GetDC()) {
        OnDraw(dc, surface->GetBounds());
        surface->ReleaseDC();
    }
}

int32_t CDirectShowMovie::OnMessage(HWND /*window*/, uint32_t message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message != WM_ACTIVATE) return 0;
    if (LOWORD(wParam) == WA_INACTIVE) {
        Pause();
    } else if (IsPaused()) {
        // If this fails to reopen, the player is closed and Resume does nothing.
        _ReopenIfLost();
        Resume();
    }
    return 0;
}

void CDirectShowMovie::_SetState(State state) {
    if (!m_pMovie) return;
    m_State = state;
    m_pMovie->SetRunning(state == State::Playing);
}

bool CDirectShowMovie::_ReopenIfLost() {
    if (!IsLost()) return false;
    Reopen();
    return true;
}

bool CDirectShowMovie::_CreateSample() {
    // The depth that IsLost compares with from now on.
    m_DesktopBitCount = host::GetDesktopBitCount();
    m_pSample = std::make_unique<CDirectDrawSurface>(CDirectDrawManager::Find(m_hWnd));
    return m_pSample->Create(GetSize().cx, GetSize().cy, 0, false);
}

// At the end the movie is not paused, so that its sound plays out.
bool CDirectShowMovie::_FetchFrame() {
    if (!m_pMovie->WaitForFrame()) {
        m_State = State::Stopped;
        return false;
    }
    _FillSample();
    return true;
}

void CDirectShowMovie::_FillSample() {
    const HDC sample = m_pSample->GetDC();
    if (!sample) return;
    // Taken after the device context, so the movie's callback waits for little more than the copy.
    const CCriticalLock lock(m_FrameLock);
    sample->Copy({0, 0}, m_LatestFrame, m_LatestFrame.Bounds());
    m_pSample->ReleaseDC();
}

void CDirectShowMovie::_KeepFrame(const host::Canvas& frame) {
    const CCriticalLock lock(m_FrameLock);
    m_LatestFrame.Copy({0, 0}, frame, frame.Bounds());
}

}  // namespace miravune
