/*
 * Renders a text into a surface of one colour whose alpha plane carries the glyphs. Render asks
 * for a plan and then either draws the text straight into the surface or stamps several copies of
 * one rendering onto it. Text, effect and DC choice are kept only after a success, and Restore
 * feeds them back into Render.
 */
#include "graphics/text/text_surface.h"

#include <algorithm>

#include "graphics/surface/surface_list.h"
#include "graphics/surface/transparency_settings.h"
#include "host/canvas/canvas.h"

namespace miravune {
namespace {

// Makes each alpha byte the mean of a square of `Scale` x `Scale` values.
template <int Scale>
void AverageInto(ISurface& target, const host::Coverage& shape) {
    const SIZE size = target.GetSizeValue();
    for (int y = 0; y < size.cy; ++y) {
        uint8_t* alpha = target.GetAlphaBits() + ptrdiff_t{y} * target.GetAlphaPitch();
        for (int x = 0; x < size.cx; ++x) {
            unsigned sum = 0;
            for (int row = 0; row < Scale; ++row) {
                // The shape is `Scale` times as large both ways, so at 4x the pixel (2, 1)
                // averages the values from column 8 and row 4 on.
                const uint8_t* values = shape.Row(y * Scale + row) + x * Scale;
                for (int column = 0; column < Scale; ++column) sum += values[column];
            }
            // At 4x the sum is at most 16 * 255 = 4080, so the mean fits a byte; it is rounded
            // down.
            alpha[x] = static_cast<uint8_t>(sum / (Scale * Scale));
        }
    }
}

}  // namespace

CTextSurface::CTextSurface() {
    // The inner surface must not restore itself, as the picture comes back by rendering the text
    // again in Restore.
    m_Surface.SetAutoRestore(false);
    _SetTarget(&m_Surface);
}

CTextSurface::~CTextSurface() { Release(); }

bool CTextSurface::Render(std::string_view text, TextEffectCode effect, int bitCount, bool withDC) {
    // Restore passes the member that Release empties.
    std::string ownText(text);
    Release();
    const std::optional<TextEffectPlan> plan = PlanTextEffect(effect, m_ShadowOffset);
    const bool rendered =
        plan && (plan->shadowCopies.empty() ? _RenderPlain(m_Surface, ownText, plan->scale, bitCount, withDC)
                                            : _RenderComposite(ownText, *plan, bitCount, withDC));
    if (!rendered) {
        Release();
        return false;
    }
    m_Text = std::move(ownText);
    m_Effect = effect;
    m_TextOffset = plan->margin;
    m_WithDC = withDC;
    // Release has taken this surface off the list at the start, so rendering repeatedly does not
    // depend on an earlier entry.
    if (m_AutoRestore) CSurfaceList::GetInstance().Register(this, GetOwner());
    return true;
}

bool CTextSurface::_RenderPlain(CSurface& target, std::string_view text, int scale, int bitCount,
                                bool withDC) const {
    const SIZE size = m_Font.GetTextExtentValue(text);
    if (!host::Canvas::IsValidSize(size)) return false;
    const SIZE largeSize{size.cx * scale, size.cy * scale};
    // The enlarged size is checked as well, before anything is created: a text that fits at 1x may
    // be too large at 4x.
    if (!host::Canvas::IsValidSize(largeSize) || !target.Create(size.cx, size.cy, bitCount, withDC))
        return false;
    // The colour covers the whole surface and only the alpha shapes the glyphs, which is why
    // SetTextColor can recolour with a plain fill.
    target.Fill(GetTextColor());
    target.SetAlphaEnabled(true);
    if (!target.GetAlphaBits()) return false;

    host::Coverage shape(largeSize);
    m_Font.DrawCoverage(shape, text, scale);
    (scale == 4 ? AverageInto<4> : scale == 2 ? AverageInto<2> : AverageInto<1>)(target, shape);
    return true;
}

bool CTextSurface::_RenderComposite(std::string_view text, const TextEffectPlan& plan, int bitCount,
                                    bool withDC) {
    CSurface stamp;
    stamp.SetAutoRestore(false);
    stamp.SetOwner(GetOwner());
    // Without a rendering, as of an empty text, the margin alone is left.
    if (!_RenderPlain(stamp, text, plan.scale, bitCount, withDC)) stamp.Release();

    const SIZE size = stamp.GetSizeValue();
    if (!m_Surface.Create(size.cx + plan.margin.x, size.cy + plan.margin.y, bitCount, withDC)) return false;
    m_Surface.Fill(RGB(0, 0, 0));
    m_Surface.FillAlpha(0);
    m_Surface.SetAlphaEnabled(true);
    // An empty text with an outline ends here as a fully transparent picture of 2 by 2, and that
    // counts as success.
    if (!stamp.IsCreated()) return true;

    // One stamp serves for both colours, since refilling it changes the colour and keeps the
    // glyphs' alpha. The text comes last so that it covers the shadow copies.
    stamp.Fill(m_ShadowColor);
    for (const POINT at : plan.shadowCopies) m_Surface.Blt(&stamp, at.x, at.y, m_ShadowAlpha);
    stamp.Fill(GetTextColor());
    m_Surface.Blt(&stamp, plan.textCopy.x, plan.textCopy.y, kAlphaOpaque);
    return true;
}

void CTextSurface::SetTextColor(COLORREF color) {
    m_Font.SetTextColor(color);
    m_Surface.Fill(color);
}

void CTextSurface::GetShadowOffset(int* x, int* y) const {
    *x = m_ShadowOffset.x;
    *y = m_ShadowOffset.y;
}

int CTextSurface::SetShadowAlpha(int alpha) { return m_ShadowAlpha = std::clamp(alpha, 0, kOpaqueShadow); }

void CTextSurface::GetTextOffset(int* x, int* y) const {
    *x = m_TextOffset.x;
    *y = m_TextOffset.y;
}

// Font, shadow settings, owner and the auto-restore choice are left alone, because Render comes
// through here first and needs them.
void CTextSurface::Release() {
    CSurfaceList::GetInstance().Unregister(this);
    m_Surface.Release();
    m_Text.clear();
    m_Effect = TextEffectCode::Plain;
    m_TextOffset = {};
    m_WithDC = false;
}

SurfaceFormatCode CTextSurface::GetFormat() const {
    return MakeSurfaceFormat(SurfaceKind::Text, GetBitCount(), HasAlphaPlane() && IsAlphaEnabled(),
                             IsColorKeyEnabled());
}

bool CTextSurface::Restore() {
    if (!IsCreated()) return true;
    // Taken before Render, which releases the surface and would lose these settings.
    const CTransparencySettings settings(*this);
    if (!Render(m_Text, m_Effect, 0, m_WithDC)) return false;
    settings.ApplyTo(*this);
    return true;
}

}  // namespace miravune
