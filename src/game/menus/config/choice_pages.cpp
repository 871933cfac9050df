/*
 * Turns tables of choices into pages of buttons, where a press stores a value and the button whose
 * value is set looks pressed. The constructor makes one button for each row. A press goes through
 * _Choose, which writes the setting, and then _RefreshButtons, which renews the look of the whole
 * page and applies the settings. The screen page overrides these steps because its mode depends on
 * what the display accepts, and its Update also follows mode changes that no press here caused.
 */
#include "game/menus/config/choice_pages.h"

#include "game/app/editions.h"
#include "game/app/game_app.h"

namespace miravune {
namespace {

// Settings are held as int32_t, so enumerators are converted; being constexpr, it can be used in
// the tables below.
constexpr int32_t ValueOf(auto enumerator) { return static_cast<int32_t>(enumerator); }

constexpr int32_t kOff = 0;
constexpr int32_t kOn = 1;
// A screen mode is the colour depth of full screen in bits, or this value for a window.
constexpr int32_t kWindowed = 0;
constexpr int32_t kBestDepth = -1;  // Never stored: it stands for the deepest full-screen mode that works.

constexpr ConfigChoice kMouseChoices[] = {
    {{"obj\\i_003_000.bmp", {285, 184}}, ConfigItem::CancelAction, ValueOf(CancelAction::HideWindow)},
    {{"obj\\i_003_001.bmp", {285, 228}}, ConfigItem::CancelAction, ValueOf(CancelAction::SkipWhileHeld)},
    {{"obj\\i_003_002.bmp", {288, 274}}, ConfigItem::CancelAction, ValueOf(CancelAction::Save)},
    {{"obj\\i_003_004.bmp", {392, 274}}, ConfigItem::CancelAction, ValueOf(CancelAction::Load)},
    {{"obj\\i_003_003.bmp", {285, 316}}, ConfigItem::CancelAction, ValueOf(CancelAction::Configuration)},
};

// Rows with the same item exclude one another, since the setting holds one value. The two speeds
// use the same three pictures at different heights.
constexpr ConfigChoice kTextChoices[] = {
    {{"obj\\i_005_000.bmp", {333, 184}}, ConfigItem::TextSpeed, ValueOf(Speed::Slow)},
    {{"obj\\i_005_001.bmp", {409, 184}}, ConfigItem::TextSpeed, ValueOf(Speed::Normal)},
    {{"obj\\i_005_002.bmp", {485, 184}}, ConfigItem::TextSpeed, ValueOf(Speed::Fast)},
    {{"obj\\i_005_000.bmp", {333, 228}}, ConfigItem::AutoSpeed, ValueOf(Speed::Slow)},
    {{"obj\\i_005_001.bmp", {409, 228}}, ConfigItem::AutoSpeed, ValueOf(Speed::Normal)},
    {{"obj\\i_005_002.bmp", {485, 228}}, ConfigItem::AutoSpeed, ValueOf(Speed::Fast)},
    {{"obj\\i_005_003.bmp", {333, 272}}, ConfigItem::SkipReadOnly, kOff},
    {{"obj\\i_005_004.bmp", {466, 272}}, ConfigItem::SkipReadOnly, kOn},
};

// The last two rows share one picture file of two columns, and `column` picks the half that each
// shows.
constexpr ConfigChoice kScreenChoices[] = {
    {{"obj\\i_006_000.bmp", {333, 186}}, ConfigItem::ScreenMode, kBestDepth},
    {{"obj\\i_006_001.bmp", {447, 186}}, ConfigItem::ScreenMode, kWindowed},
    {{"obj\\i_006_002.bmp", {333, 230}}, ConfigItem::ScreenMode, 16},
    {{"obj\\i_006_003.bmp", {385, 230}}, ConfigItem::ScreenMode, 24},
    {{"obj\\i_006_004.bmp", {437, 230}}, ConfigItem::ScreenMode, 32},
    {{"obj\\i_006_005.bmp", {333, 274}}, ConfigItem::ScreenEffects, kOn},
    {{"obj\\i_006_006.bmp", {385, 274}}, ConfigItem::ScreenEffects, kOff},
    {{"obj\\i_006_005.bmp", {333, 318}}, ConfigItem::Confirmations, kOn},
    {{"obj\\i_006_006.bmp", {385, 318}}, ConfigItem::Confirmations, kOff},
    {{"obj\\i_010_000.bmp", {332, 362}}, ConfigItem::StillsForMovies, kOn, 0, 2},
    {{"obj\\i_010_000.bmp", {414, 362}}, ConfigItem::StillsForMovies, kOff, 1, 2},
};

}  // namespace

CConfigChoicePage::CConfigChoicePage(CConfigScene& scene, const std::string& header, POINT position,
                                     std::span<const ConfigChoice> choices, POINT closePosition)
    : CConfigPage(scene, header, position), m_Choices(choices) {
    for (const ConfigChoice& choice : choices) {
        // `choice` refers to the row in the table, not to a copy in the loop, so the action is
        // valid for as long as the table is. A press comes after construction, so the virtual
        // calls reach the derived page's overrides.
        const auto choose = [this, &choice] {
            _Choose(choice);
            _RefreshButtons();
        };
        CButton& button = AddButton<CGameButton2>(choice.layout, {.onPress = choose},
                                                  {choice.columnCount, kButtonStateCount});
        // Each button state has its own row of the picture, and the choice keeps to its column:
        // with column 1, the state of row 3 shows cell {1, 3}.
        for (int row = 0; row < kButtonStateCount; ++row)
            button.SetStateCell(static_cast<ButtonState>(row), {choice.column, row});
        // Pushed in table order, so that m_Buttons[i] belongs to m_Choices[i], which
        // _RefreshButtons relies on.
        m_Buttons.push_back(&button);
    }
    AddCloseButton(closePosition, false);
}

void CConfigChoicePage::_Choose(const ConfigChoice& choice) { m_App.Config(choice.item) = choice.value; }

bool CConfigChoicePage::_IsChosen(const ConfigChoice& choice) const {
    return m_App.Config(choice.item) == choice.value;
}

void CConfigChoicePage::_RefreshButtons() {
    for (size_t i = 0; i < m_Choices.size(); ++i) {
        // Disabling comes first: ShowChosen leaves a disabled button alone, so a choice that is
        // not available does not look pressed even if the setting has its value.
        if (!_IsAvailable(m_Choices[i])) SetAvailable(*m_Buttons[i], false);
        ShowChosen(*m_Buttons[i], _IsChosen(m_Choices[i]));
    }
    m_App.ApplyConfig();
}

CConfigMousePage::CConfigMousePage(CConfigScene& scene)
    : CConfigChoicePage(scene, "obj\\i_001_001.bmp", {255, 128}, kMouseChoices, {285, 360}) {}

bool CConfigMousePage::_IsAvailable(const ConfigChoice& choice) const {
    // The value alone is enough to tell the choices apart, because the rows of this page's table
    // all set CancelAction.
    const bool needsStory =
        choice.value == ValueOf(CancelAction::Save) || choice.value == ValueOf(CancelAction::Load);
    return !needsStory || !IsCfgPakMissing();
}

CConfigTextPage::CConfigTextPage(CConfigScene& scene)
    : CConfigChoicePage(scene, "obj\\i_001_003.bmp", {217, 128}, kTextChoices, {247, 316}) {}

CConfigScreenPage::CConfigScreenPage(CConfigScene& scene)
    : CConfigChoicePage(scene, "obj\\i_001_004.bmp", {217, 128}, kScreenChoices, {247, 408}),
      m_LastMode(m_App.GetFullScreenBitCount()) {}

void CConfigScreenPage::Update() {
    CConfigChoicePage::Update();
    // The mode can change without a press on this page. _RefreshButtons stores the new mode in
    // m_LastMode, so one change causes one refresh.
    if (m_App.GetFullScreenBitCount() != m_LastMode) _RefreshButtons();
}

// Other settings are simply stored, and a definite mode, windowed included, is set directly. For
// kBestDepth the deepest usable mode wins: if 32 is not usable but 24 is, the mode becomes 24. If
// none is usable, nothing changes.
void CConfigScreenPage::_Choose(const ConfigChoice& choice) {
    if (choice.item != ConfigItem::ScreenMode) return CConfigChoicePage::_Choose(choice);
    if (choice.value != kBestDepth) return _SetScreenMode(choice.value);
    for (const int depth : {32, 24, 16}) {
        if (m_App.IsBitCountUsable(depth)) return _SetScreenMode(depth);
    }
}

void CConfigScreenPage::_SetScreenMode(int mode) {
    // This is only the wish. The _RefreshButtons that follows a press overwrites it with the mode
    // that the display then has.
    m_App.Config(ConfigItem::ScreenMode) = mode;
    m_App.SetFullScreen(mode);
}

bool CConfigScreenPage::_IsChosen(const ConfigChoice& choice) const {
    const int32_t setting = m_App.Config(choice.item);
    // A switch is on with any value but 0.
    if (choice.item != ConfigItem::ScreenMode) return (setting != kOff) == (choice.value != kOff);
    // In mode 24 both the kBestDepth button and the one for 24 look pressed; in mode 0 only the
    // windowed one does.
    return choice.value == kBestDepth ? setting != kWindowed : setting == choice.value;
}

bool CConfigScreenPage::_IsAvailable(const ConfigChoice& choice) const {
    if (choice.item == ConfigItem::StillsForMovies) return !IsCfgPakMissing();
    // kBestDepth is -1 and windowed is 0, so neither counts as a depth and both stay available;
    // 16, 24 and 32 are checked.
    const bool isDepth = choice.item == ConfigItem::ScreenMode && choice.value > kWindowed;
    return !isDepth || m_App.IsBitCountUsable(choice.value);
}

void CConfigScreenPage::_RefreshButtons() {
    // The real mode goes into m_LastMode and the setting before the base class reads the setting
    // for the buttons and applies it. The other way round, the page would show and apply an
    // outdated mode.
    m_App.Config(ConfigItem::ScreenMode) = m_LastMode = m_App.GetFullScreenBitCount();
    CConfigChoicePage::_RefreshButtons();
}

}  // namespace miravune
