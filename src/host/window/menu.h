#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The program's menus, which a window loads by name. Labels are code page 932. Any thread.
namespace miravune::host {

// A title of the menu bar, or a line of the list that opens below one. Choosing one that has no list posts
// WM_COMMAND with its command. Lists are one level deep.
struct MenuItem {
    std::string label;
    uint16_t command = 0;
    std::vector<MenuItem> items;
};

using Menu = std::vector<MenuItem>;

void RegisterMenu(std::string_view name, Menu menu);

// Empty for a name that was not registered.
Menu LoadMenu(std::string_view name);

}  // namespace miravune::host
