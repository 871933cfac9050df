#include "game/app/editions.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/file/file.h"

namespace miravune {
namespace {

struct Answers {
    std::optional<bool> configArchive;
    std::optional<bool> addOnPart;
    std::optional<bool> animationFull;
};

Answers g_Answers;

bool Probe(std::optional<bool>& answer, std::string_view path) {
    if (!answer) {
        // A disc in the drive is not an installation.
        const bool fallback = std::exchange(g_CdRomFallbackEnabled, false);
        answer = CFile().Load(path) != 0;
        g_CdRomFallbackEnabled = fallback;
    }
    return *answer;
}

}  // namespace

bool IsCfgPakMissing() { return !Probe(g_Answers.configArchive, "cfg.pak"); }

bool IsAppendDiscInstalled() { return Probe(g_Answers.addOnPart, "pt\\anm_part"); }

bool IsAnimeEditionInstalled() {
    return (IsAppendDiscInstalled() && !IsCfgPakMissing()) || Probe(g_Answers.animationFull, "pt\\anm_full");
}

bool IsAddOnInstalled() { return IsAnimeEditionInstalled() || IsAppendDiscInstalled(); }

bool HasGameData() {
    // Every edition has the title's Quit button, also one whose files are loose or on a disc.
    return !IsCfgPakMissing() || IsAddOnInstalled() || CFile().Load("obj\\c_002_009.bmp") != kFileNotFound;
}

void ForgetInstalledEditions() { g_Answers = {}; }

}  // namespace miravune
