#pragma once

#include <string>

#include "host/file/folders.h"
#include "host/geometry.h"

namespace miravune {

// The year is in full and the month counts from 1.
bool GetLocalDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second);

constexpr bool IsPointInRect(const RECT& rect, POINT point) { return rect.Contains(point); }
constexpr bool IsRectIntersect(const RECT& a, const RECT& b) { return !Intersection(a, b).IsEmpty(); }

std::string GetSpecialFolderPath(host::KnownFolder folder);

// What the key store names, or else the machine's own folder for the purpose.
std::string GetProgramFilesPath();
std::string GetDesktopPath();

// Whether the machine's keys may be changed. The first answer is remembered.
bool HasAdminRights();

enum class WindowsVersion {
    Unknown,
    Oldest,
    Win95,
    Win95Osr2,
    Win98,
    Win98Se,
    WinMe,
    WinNt4,
    Win2000,
    WinXp,
    Server2003,
    Newer,
};

struct SystemVersion {
    enum class Family { Win32s, Windows9x, Nt, Other };

    Family family = Family::Other;
    int major = 0;
    int minor = 0;
    char servicePackLetter = 0;
};

WindowsVersion ClassifyWindowsVersion(const SystemVersion& version);

// The host counts as an NT system newer than any that has a code of its own.
WindowsVersion GetWindowsVersion();
bool IsWindowsNT();

}  // namespace miravune
