#pragma once

#include <vector>

#include "game/menus/common/menu_buttons.h"

// Which buttons the title has, and where.
namespace miravune {

enum class TitleMenu { Main, Story, Extras };

enum class TitleAction {
    Start,
    NewGame,
    SecondStart,
    Load,
    Extras,
    Pictures,
    Replays,
    Animations,
    Music,
    Configuration,
    Quit,
};

struct TitleButton {
    TitleMenu menu;
    TitleAction action;
    ButtonLayout layout;
};

// For the editions that are installed.
std::vector<TitleButton> GetTitleButtons();

// The buttons of a sub-menu slide to their places from the row of the button that opened it.
int GetSlideStartY(const TitleButton& button);

}  // namespace miravune
