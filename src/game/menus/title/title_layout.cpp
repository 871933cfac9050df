/*
 * Builds the title's button list for the installed edition from constant entries that tie together
 * a menu, an action, a picture and a position. Main and sub-menu buttons share that one list, and
 * the menu field alone tells them apart; the row from which a button slides follows from the same
 * field.
 */
#include "game/menus/title/title_layout.h"

#include "game/app/editions.h"

namespace miravune {
namespace {

constexpr TitleButton kStart{TitleMenu::Main, TitleAction::Start, {"obj\\c_002_000.bmp", {329, 159}}};
constexpr TitleButton kLoad{TitleMenu::Main, TitleAction::Load, {"obj\\c_002_003.bmp", {329, 215}}};
constexpr TitleButton kExtras{TitleMenu::Main, TitleAction::Extras, {"obj\\c_002_004.bmp", {348, 272}}};
constexpr TitleButton kConfig{
    TitleMenu::Main, TitleAction::Configuration, {"obj\\c_002_008.bmp", {330, 326}}};
constexpr TitleButton kQuit{TitleMenu::Main, TitleAction::Quit, {"obj\\c_002_009.bmp", {317, 383}}};

constexpr TitleButton kNewGame{TitleMenu::Story, TitleAction::NewGame, {"obj\\c_002_001.bmp", {276, 159}}};
constexpr TitleButton kSecond{TitleMenu::Story, TitleAction::SecondStart, {"obj\\c_002_002.bmp", {330, 215}}};

constexpr TitleButton kPictures{TitleMenu::Extras, TitleAction::Pictures, {"obj\\c_002_005.bmp", {334, 156}}};
constexpr TitleButton kReplays{TitleMenu::Extras, TitleAction::Replays, {"obj\\c_002_006.bmp", {331, 215}}};
constexpr TitleButton kMusic{TitleMenu::Extras, TitleAction::Music, {"obj\\c_002_007.bmp", {329, 270}}};
constexpr TitleButton kMovies{TitleMenu::Extras, TitleAction::Animations, {"obj\\c_003_004.bmp", {274, 270}}};

// Keeps the action and picture but changes menu and position, so a button that moves between
// editions needs no second table entry.
constexpr TitleButton Moved(TitleButton button, TitleMenu menu, POINT position) {
    return {menu, button.action, {button.layout.picture, position}};
}

}  // namespace

std::vector<TitleButton> GetTitleButtons() {
    // An add-on without the game it belongs to has only its animations to show.
    if (IsAddOnInstalled() && IsCfgPakMissing()) {
        // All three belong to the main menu, so no sub-menu exists here, and they take the rows at
        // 159, 215 and 272.
        return {Moved(kMovies, TitleMenu::Main, {274, 159}), Moved(kConfig, TitleMenu::Main, {330, 215}),
                Moved(kQuit, TitleMenu::Main, {317, 272})};
    }
    std::vector buttons{kStart, kLoad, kExtras, kConfig, kQuit, kNewGame, kSecond, kPictures, kReplays};
    if (IsAddOnInstalled()) {
        // The animation button takes the row at 270 that the music button has otherwise, so music
        // moves down to 326.
        buttons.insert(buttons.end(), {kMovies, Moved(kMusic, TitleMenu::Extras, {329, 326})});
    } else {
        buttons.push_back(kMusic);
    }
    return buttons;
}

int GetSlideStartY(const TitleButton& button) {
    // Story buttons start from 159 and extras from 272, so the picture gallery's button slides up
    // from 272 to 156. A main button is its own origin and has no distance to cover.
    const TitleButton& origin = button.menu == TitleMenu::Story    ? kStart
                                : button.menu == TitleMenu::Extras ? kExtras
                                                                   : button;
    return origin.layout.position.y;
}

}  // namespace miravune
