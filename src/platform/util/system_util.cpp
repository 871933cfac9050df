#include "platform/util/system_util.h"

#include "host/system/calendar.h"
#include "platform/util/registry_key.h"

namespace miravune {
namespace {

constexpr SystemVersion kHostVersion{SystemVersion::Family::Nt, 6};

std::string StoredFolder(HKEY root, std::string_view subKey, std::string_view name, host::KnownFolder usual) {
    CRegistryKey key(root);
    std::string folder;
    return key.Open(subKey, KEY_READ) && key.GetString(name, folder) ? folder : host::KnownFolderPath(usual);
}

WindowsVersion Classify9x(const SystemVersion& version) {
    using enum WindowsVersion;
    if (version.major != 4) return version.major > 4 ? Newer : Oldest;
    const char letter = version.servicePackLetter;
    switch (version.minor) {
        case 0: return letter == 'B' || letter == 'C' ? Win95Osr2 : Win95;
        case 10: return letter == 'A' ? Win98Se : Win98;
        case 90: return WinMe;
        default: return Oldest;
    }
}

WindowsVersion ClassifyNt(const SystemVersion& version) {
    using enum WindowsVersion;
    if (version.major != 5) return version.major > 4 ? Newer : WinNt4;
    switch (version.minor) {
        case 0: return Win2000;
        case 1: return WinXp;
        case 2: return Server2003;
        default: return Newer;
    }
}

}  // namespace

bool GetLocalDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second) {
    const auto now = host::LocalDateTime();
    if (!now) return false;
    year = now->year;
    month = now->month;
    day = now->day;
    hour = now->hour;
    minute = now->minute;
    second = now->second;
    return true;
}

std::string GetSpecialFolderPath(host::KnownFolder folder) { return host::KnownFolderPath(folder); }

std::string GetProgramFilesPath() {
    return StoredFolder(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                        host::KnownFolder::Programs);
}

std::string GetDesktopPath() {
    return StoredFolder(HKEY_CURRENT_USER,
                        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Desktop",
                        host::KnownFolder::Desktop);
}

bool HasAdminRights() {
    static const bool hasRights = CRegistryKey(HKEY_LOCAL_MACHINE).Open("", KEY_ALL_ACCESS);
    return hasRights;
}

WindowsVersion ClassifyWindowsVersion(const SystemVersion& version) {
    switch (version.family) {
        case SystemVersion::Family::Win32s: return WindowsVersion::Oldest;
        case SystemVersion::Family::Windows9x: return Classify9x(version);
        case SystemVersion::Family::Nt: return ClassifyNt(version);
        default: return WindowsVersion::Unknown;
    }
}

WindowsVersion GetWindowsVersion() { return ClassifyWindowsVersion(kHostVersion); }
bool IsWindowsNT() { return kHostVersion.family == SystemVersion::Family::Nt; }

}  // namespace miravune
