/*
 * Paints a page of save slots into the panel sprite's own surface. Load has to come first, since
 * DrawPage does nothing without a valid panel. Each redraw starts by copying the clean panel over
 * the old rows, then fills every row with either the slot's date, badges and thumbnail or the
 * empty placeholders.
 */
#include "game/menus/save/slot_panel.h"

#include <utility>

#include "game/menus/save/save_slots.h"
#include "game/menus/save/save_thumbnail.h"
#include "game/widgets/sprite_pictures.h"
#include "platform/file/file.h"

namespace miravune {
namespace {

constexpr char kPanelPicture[] = "obj\\d_006_000.bmp";
constexpr POINT kPanelPosition{0, 8};

// Places are on the panel, and count down from the top of a row's first line.
constexpr int kFirstRowTop = 80;
constexpr int kDigitPitch = 12;
constexpr int kPlaceholderDrop = 22;
constexpr int kSlotNumberLeft = 264;
constexpr int kYearLeft = 378;

// `at.x` counts from the panel's left edge, `at.y` from the row's top: in the first row the Day
// field is drawn at y 80 + 40 = 120. The year has four digits and is drawn separately.
constexpr struct {
    GameVariable item;
    POINT at;
} kTwoDigitFields[] = {
    {GameVariable::SaveMonth, {462, 0}}, {GameVariable::SaveDay, {522, 0}},
    {GameVariable::SaveHour, {582, 0}},  {GameVariable::SaveMinute, {642, 0}},
    {GameVariable::Day, {265, 40}},
};

void DrawThumbnail(ISurface& panel, POINT at, const std::string& path) {
    CSurface thumbnail;
    // The player's own files are never on a disc.
    const bool discFallback = std::exchange(g_CdRomFallbackEnabled, false);
    const bool loaded = thumbnail.Load(path);
    g_CdRomFallbackEnabled = discFallback;

    // The place has a fixed size, whatever the size of the file's picture. A missing or unreadable
    // thumbnail leaves it black.
    const RECT place = MakeRect(at, kThumbnailSize);
    if (loaded) {
        panel.Blt(&thumbnail, at.x, at.y, thumbnail.GetBounds(), place, kAlphaOpaque);
    } else {
        panel.Fill(0, place.left, place.top, place.right, place.bottom);
    }
}

}  // namespace

void CSlotPanel::Load() {
    LoadAt(m_Content, kPanelPicture, kPanelPosition);
    // Copied back without its alpha, it wipes the rows even where the panel is translucent.
    m_CleanPanel.Load(kPanelPicture);
    m_CleanPanel.SetAlphaEnabled(false);

    m_NumberPlaceholder.Load("obj\\d_002_000.bmp");
    m_YearPlaceholder.Load("obj\\d_002_001.bmp");
    m_Digits.Load("obj\\d_002_", 2);
    m_DayBadges[0].Load("obj\\d_002_012.bmp");
    m_DayBadges[1].Load("obj\\d_002_013.bmp");
    m_EmptyLabel.Load("obj\\d_002_014.bmp");
    m_LastSavedBadge.Load("obj\\d_004_000.bmp");
    m_ThumbnailFrame.Load("obj\\d_005_000.bmp");
    m_ThumbnailFrame.SetColorKeyEnabled(true);
}

void CSlotPanel::DrawPage(const CSaveSlots& slots, int page, int lastSavedSlot) {
    if (!m_Content.IsValid()) return;
    ISurface& panel = *m_Content.GetSurface();
    // The rows change the panel's colours, not its transparency.
    panel.SetAlphaEnabled(false);
    panel.Blt(&m_CleanPanel, 0, 0, kAlphaOpaque);
    for (int row = 0; row < kRowCount; ++row) {
        const int slot = page * kRowCount + row;
        const int top = kFirstRowTop + row * kRowPitch;
        // Slots count from 0 but are shown from 1, as in their file names.
        m_Digits.Draw(panel, slot + 1, {kSlotNumberLeft, kSlotNumberLeft + kDigitPitch}, top);
        if (slots.IsUsed(slot)) {
            _DrawUsedRow(panel, top, slots, slot);
            if (slot == lastSavedSlot) panel.Blt(&m_LastSavedBadge, 96, top - 16, kAlphaOpaque);
        } else {
            _DrawEmptyRow(panel, top);
        }
    }
    // Undoes the switch above, so that the panel is shown with its transparency again.
    panel.SetAlphaEnabled(true);
    m_Content.Invalidate();
}

void CSlotPanel::_DrawUsedRow(ISurface& panel, int top, const CSaveSlots& slots, int slot) {
    const CSaveData& game = slots[slot];
    m_Digits.Draw(
        panel, ItemOf(game, GameVariable::SaveYear),
        {kYearLeft, kYearLeft + kDigitPitch, kYearLeft + 2 * kDigitPitch, kYearLeft + 3 * kDigitPitch}, top);
    for (const auto& [item, at] : kTwoDigitFields) {
        m_Digits.Draw(panel, ItemOf(game, item), {at.x, at.x + kDigitPitch}, top + at.y);
    }
    // The comparison gives the index: 0 picks the first badge, any other value the second.
    panel.Blt(&m_DayBadges[ItemOf(game, GameVariable::DayCardVariant) != 0], 379, top + 40, kAlphaOpaque);
    panel.Blt(&m_ThumbnailFrame, 100, top - 14, kAlphaOpaque);
    // Drawn after its frame and 4 pixels inside it: in the first row the frame is at (100, 66) and
    // the picture at (104, 70).
    DrawThumbnail(panel, {104, top - 10}, CSaveSlots::GetThumbnailPath(slot));
}

void CSlotPanel::_DrawEmptyRow(ISurface& panel, int top) {
    panel.Blt(&m_EmptyLabel, 380, top + 43, kAlphaOpaque);
    panel.Blt(&m_YearPlaceholder, kYearLeft, top + kPlaceholderDrop, kAlphaOpaque);
    // Uses the same table as the used rows, so a field added there gets its placeholder here too,
    // 22 pixels lower than its digits.
    for (const auto& field : kTwoDigitFields) {
        panel.Blt(&m_NumberPlaceholder, field.at.x, top + field.at.y + kPlaceholderDrop, kAlphaOpaque);
    }
}

}  // namespace miravune
