#include "host/window/menu.h"

#include <map>
#include <mutex>
#include <utility>

namespace miravune::host {
namespace {

std::mutex g_Lock;

// Built at first use, since a static initialiser may register a menu.
std::map<std::string, Menu, std::less<>>& Menus() {
    static std::map<std::string, Menu, std::less<>> menus;
    return menus;
}

}  // namespace

void RegisterMenu(std::string_view name, Menu menu) {
    const std::scoped_lock guard(g_Lock);
    Menus()[std::string(name)] = std::move(menu);
}

Menu LoadMenu(std::string_view name) {
    const std::scoped_lock guard(g_Lock);
    const auto found = Menus().find(name);
    return found == Menus().end() ? Menu() : found->second;
}

}  // namespace miravune::host
