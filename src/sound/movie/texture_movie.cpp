/*
 * Ties a host::Movie, which plays and hands over frames, to a CTextureRenderer, which keeps them
 * for DrawFrame. Open makes both and Close drops both, so the movie pointer alone serves as the
 * test for being open. Run, Pause and Stop come down to _SetState.
 */
#include "sound/movie/texture_movie.h"

#include "host/video/movie.h"
#include "platform/app/app_manager.h"
#include "sound/movie/com_init_list.h"
#include "sound/movie/texture_renderer.h"

namespace miravune {

CTextureMovie::CTextureMovie() { CComInitList::GetInstance().Register(CAppManager::GetHWnd()); }

CTextureMovie::~CTextureMovie() { Close(); }

bool CTextureMovie::Open(const std::string& path) {
    Close();
    m_pRenderer = std::make_unique<CTextureRenderer>();
    m_pMovie = host::Movie::Open(
        path, [renderer = m_pRenderer.get()](const host::Canvas& frame) { renderer->DoRenderSample(frame); });
    // The buffers can be sized only once the movie has told its size. A failure here also drops a
    // movie that did open.
    if (!m_pMovie || !m_pRenderer->SetMediaType(m_pMovie->Size())) Close();
    return IsOpen();
}

void CTextureMovie::Close() {
    // The movie's thread uses the renderer, so it ends first.
    m_pMovie.reset();
    m_pRenderer.reset();
    m_State = State::Stopped;
}

bool CTextureMovie::SetPosition(double seconds) {
    if (m_pMovie) m_pMovie->SetPosition(seconds);
    return IsOpen();
}

double CTextureMovie::GetPosition() const { return m_pMovie ? m_pMovie->Position() : 0; }

double CTextureMovie::GetDuration() const { return m_pMovie ? m_pMovie->Duration() : 0; }

bool CTextureMovie::SetRate(double rate) { return m_pMovie && m_pMovie->SetRate(rate); }

double CTextureMovie::GetRate() const { return m_pMovie ? m_pMovie->Rate() : 0; }

bool CTextureMovie::DrawFrame(ISurface* surface) {
    if (m_pRenderer) m_pRenderer->CopyToSurface(surface);
    return IsOpen();
}

bool CTextureMovie::_SetState(State state) {
    if (!m_pMovie) return false;
    m_State = state;
    // Paused and Stopped halt the movie alike; m_State alone keeps them apart.
    m_pMovie->SetRunning(IsRunning());
    return true;
}

}  // namespace miravune
