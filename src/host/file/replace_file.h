#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace miravune::host {

enum class MissingFolders { Fail, Make };

// Makes `bytes` the content of the file, so that whenever the program or the machine stops, the file
// holds either all of what it held or all of the new bytes. Every save goes through here.
//
// True means that the bytes are on the disk. A failure is reported on standard error and leaves the old
// file, unless only the last step failed, the sync of the folder: then the new file stands but may not
// outlast a power cut. What killed programs left half written in the folder is removed. Any thread.
bool ReplaceFile(std::string_view path, std::span<const uint8_t> bytes,
                 MissingFolders folders = MissingFolders::Fail);

}  // namespace miravune::host
