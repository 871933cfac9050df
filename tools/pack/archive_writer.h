#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Makes the images of archives, for tests and the sample game; the program itself only reads them. Names
// are code page 932. An archive must stay below 4 GB.
namespace miravune::pack {

struct Entry {
    Entry(std::string_view entryName, std::span<const uint8_t> content);
    Entry(std::string_view entryName, std::string_view text);

    std::string name;  // Below the folder that the archive stands for.
    std::vector<uint8_t> bytes;
};

// To be saved as the folder's path with ".pak" appended. Names are stored as they are given.
std::vector<uint8_t> MakeFolderPak(const std::vector<Entry>& entries);

// To be saved at `SinglePakPath` of the file. The entry's name has no folder.
std::vector<uint8_t> MakeSinglePak(const Entry& entry);

// To be saved as the folder's path with ".dat" appended. Names are stored in lower case; there is no
// archive when one is longer than 127 bytes.
std::optional<std::vector<uint8_t>> MakeFolderDat(const std::vector<Entry>& entries);

// To be saved as the file's path with ".dat" appended.
std::vector<uint8_t> MakeSingleDat(std::span<const uint8_t> bytes);

}  // namespace miravune::pack
