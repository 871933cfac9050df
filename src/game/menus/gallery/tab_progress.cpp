/*
 * Builds the panel's layers once and then, for a tab and a percentage, swaps in the header picture
 * and up to three digits. Load must come before Show, since Show takes its digits from the
 * pictures loaded there.
 */
#include "game/menus/gallery/tab_progress.h"

#include "game/widgets/picture_names.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

constexpr std::string_view kPictureStem = "obj\\e_005_";
constexpr int kZeroPicture = 7;
constexpr POINT kUnitsPlace{166, 563};
constexpr int kDigitPitch = 10;

}  // namespace

void CTabProgress::Load(const std::string& caption) {
    m_DigitPictures.Load(kPictureStem, kZeroPicture);
    LoadAt(m_Panel, "obj\\e_004_000.bmp", {18, 544});
    LoadAt(m_PercentCaption, caption, {37, 562});
    LoadAt(m_PercentSign, "obj\\e_005_017.bmp", {177, 562});

    for (CSprite* sprite : {&m_Panel, &m_PercentCaption, &m_TabHeader}) m_Content.AddOnTop(sprite);
    for (size_t place = m_Digit.size(); place-- > 0;) m_Content.AddOnTop(&m_Digit[place]);
    m_Content.AddOnTop(&m_PercentSign);
}

void CTabProgress::Show(int tab, int percent) {
    LoadAt(m_TabHeader, NumberedPicture(kPictureStem, tab), {24, 546});

    const int placeCount = static_cast<int>(m_Digit.size());
    for (int place = 0, rest = percent; place < placeCount; ++place, rest /= 10) {
        // For 7 the tens and hundreds stay empty; for 0 the units place still shows its zero.
        const bool leadingZero = place > 0 && rest == 0;
        m_Digit[place].SetSurface(leadingZero ? nullptr
                                              : &m_DigitPictures.GetDigit(percent, place, placeCount));
        // Places run leftwards from the units: the hundreds of 100 stand at x 146.
        m_Digit[place].SetPosition(kUnitsPlace - POINT{place * kDigitPitch, 0});
    }
}

}  // namespace miravune
