#pragma once

#include <string>

#include "graphics/draw/drawable.h"
#include "graphics/surface/surface_handle.h"
#include "platform/util/tween.h"
#include "surface/dirty_rect_list.h"

namespace miravune {

// The name of the track that plays: it slides in, waits, scrolls by once and comes to rest. It reaches beyond
// its slot, so it must lie under a panel with a hole. Application thread only.
class CNowPlayingTicker final : public IDrawable {
public:
    // Stops it.
    void SetText(const std::string& picture);
    void Start();
    void Stop();

    void Update() override;
    void Draw(ISurface* target, const RECT& area) override;
    void Invalidate() override;
    void Refresh() override { Invalidate(); }
    int GetDirtyRectCount() override { return m_DirtyRects.GetCount(); }
    RECT GetDirtyRect(int index) override { return m_DirtyRects.GetRect(index); }
    bool IsValid() const override { return m_Picture.IsCreated(); }

private:
    enum class State { Stopped, Starting, Sliding, Holding, Scrolling, Gone, Returning, Resting };

    void _MoveTo(int x);
    // True on every `frames`th call.
    bool _HasWaited(int frames);

    CSurface m_Picture;
    std::string m_PictureName;
    CDirtyRectList m_DirtyRects;
    State m_State = State::Stopped;
    int m_FramesWaited = 0;
    int m_X = 0;
    CLinearTween m_Slide;
};

}  // namespace miravune
