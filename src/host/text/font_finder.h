#pragma once

#include <optional>
#include <string>

// Private to host/text.
namespace miravune::host {

struct FontFile {
    std::string path;
    int index = 0;
    bool japanese = false;
    // The family that was asked for, and not a stand-in.
    bool exact = false;
};

// The installed outline font of that family (UTF-8), else the Japanese one nearest to the generic
// family, else any at all. Each call reads the machine's font list afresh, so keep the answer.
std::optional<FontFile> FindFontFile(const std::string& family, const char* genericFamily);

}  // namespace miravune::host
