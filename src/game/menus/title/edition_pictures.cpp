/*
 * Picks the logo and strip files that fit the installed edition; for the logo, the anime edition
 * takes precedence over the append disc.
 */
#include "game/menus/title/edition_pictures.h"

#include "game/app/editions.h"

namespace miravune {

std::string GetEditionLogo() {
    if (IsAnimeEditionInstalled()) return "obj\\c_003_001.bmp";
    return IsAppendDiscInstalled() ? "obj\\c_003_000.bmp" : "obj\\c_001_000.bmp";
}

std::string GetEditionStrip() {
    if (!IsAddOnInstalled()) return "obj\\c_001_001.bmp";
    return IsCfgPakMissing() ? "obj\\c_003_002.bmp" : "obj\\c_003_003.bmp";
}

}  // namespace miravune
