#pragma once

// Which data sets are installed, found by probing for three files. Each answer is fixed once it has been
// given. Application thread only, once that runs.
namespace miravune {

bool IsCfgPakMissing();
bool IsAppendDiscInstalled();
bool IsAnimeEditionInstalled();
bool IsAddOnInstalled();

// False for a folder without any edition, where the game would show nothing but black screens.
bool HasGameData();

// For the end of a run: the next question looks at the disk again.
void ForgetInstalledEditions();

}  // namespace miravune
