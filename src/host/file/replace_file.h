#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace miravune::host {

// Makes `bytes` the content of the file, so that whenever the program or the machine stops, the file
// holds either all of what it held or all of the new bytes. Every save goes through here.
//
// The folder must exist. True means that the bytes are on the disk. A failure is reported on standard
// error and leaves the old file, unless only the last step failed, the sync of the folder: then the new
// file stands but may not outlast a power cut. Any thread.
bool ReplaceFile(std::string_view path, std::span<const uint8_t> bytes);

}  // namespace miravune::host
