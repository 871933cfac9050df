/*
 * Shows the grain by moving one picture about behind the screen's edges. Start and Refresh both
 * load the picture through _LoadPicture, and Update counts frames and moves it only while the
 * grain runs.
 */
#include "game/stage/noise_layer.h"

#include "platform/util/random.h"

namespace miravune {
namespace {

constexpr int kFramesPerJump = 3;

}  // namespace

void CNoiseLayer::Start() {
    _LoadPicture();
    m_Running = true;
    m_FrameCounter = 0;
}

void CNoiseLayer::Stop() {
    m_NoiseSprite.Release();
    m_Running = false;
}

void CNoiseLayer::_LoadPicture() {
    m_NoiseSprite.Load("obj\\noise2.bmp");
    // An alpha that is set while the grain is stopped is only stored, so it has to be applied
    // after the load.
    m_NoiseSprite.SetAlpha(m_Alpha);
    m_Content.AddOnTop(&m_NoiseSprite);
}

void CNoiseLayer::SetAlpha(int alpha) {
    m_Alpha = alpha;
    if (m_Running) m_NoiseSprite.SetAlpha(alpha);
}

void CNoiseLayer::Update() {
    if (m_Running && ++m_FrameCounter == kFramesPerJump) {
        m_FrameCounter = 0;
        CRandomMT random;
        const auto up = static_cast<int>(random.Random(kScreenSize.cy));
        const auto left = static_cast<int>(random.Random(kScreenSize.cx));
        m_NoiseSprite.MoveTo(-left, -up);
    }
    m_Content.Update();
}

void CNoiseLayer::Refresh() {
    m_Content.Refresh();
    if (m_Running) _LoadPicture();
}

}  // namespace miravune
