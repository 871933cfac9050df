#pragma once

// Which data sets are installed, found by probing for three files. Each answer is fixed once it has been
// given. Application thread only.
namespace miravune {

bool IsCfgPakMissing();
bool IsAppendDiscInstalled();
bool IsAnimeEditionInstalled();
bool IsAddOnInstalled();

// For the end of a run: the next question looks at the disk again.
void ForgetInstalledEditions();

}  // namespace miravune
