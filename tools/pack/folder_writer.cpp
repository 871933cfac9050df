/*
 * Replaces a folder's contents with a set of files held in memory: the folder is made, then
 * emptied apart from the "save" entry directly inside it, then filled file by file. The first file
 * that fails is reported and ends the work, so the folder may then hold only part of the set.
 */
#include "pack/folder_writer.h"

#include "host/file/file.h"
#include "host/file/folders.h"
#include "host/trouble.h"
#include "platform/util/path_util.h"

namespace miravune::pack {
namespace {

constexpr std::string_view kSaveFolder = "save";

// `kept` counts at this level only: the recursive call leaves it out, so a "save" folder deeper
// down is removed.
void Empty(const std::string& folder, std::string_view kept = {}) {
    for (const host::FolderEntry& entry : host::ListFolder(folder)) {
        const std::string path = folder + '\\' + entry.name;
        // Trying it as a file first removes a link, and not what it leads to.
        if (entry.name == kept || host::RemoveFile(path)) continue;
        Empty(path);
        host::RemoveEmptyFolder(path);
    }
}

bool Write(const std::string& folder, const std::string& name, std::span<const uint8_t> bytes) {
    const std::string path = folder + '\\' + name;
    CreateDirectoriesFor(GetParentPath(path));

    host::File file;
    bool isWritten = file.OpenWrite(path, true);
    // A write may take fewer bytes than it was offered, so the rest is offered again. An empty
    // file is done once it is open.
    while (isWritten && !bytes.empty()) {
        const size_t count = file.Write(bytes).value_or(0);
        bytes = bytes.subspan(count);
        isWritten = count > 0;
    }
    if (!isWritten) host::ReportTrouble(path, file.Reason());
    return isWritten;
}

}  // namespace

bool WriteFolder(const Files& files, const std::string& folder) {
    host::MakeFolder(folder);
    Empty(folder, kSaveFolder);
    for (const auto& [name, bytes] : files) {
        if (!Write(folder, name, bytes)) return false;
    }
    return true;
}

}  // namespace miravune::pack
