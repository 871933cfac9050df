#include "sample/packing.h"

#include <algorithm>

#include "pack/archive_writer.h"
#include "platform/archive/pak_archive.h"

namespace miravune::sample {
namespace {

// A file is unpacked whole when it is opened, so large pictures and music stay loose, and movies play only
// from disk. The game also takes "cfg.pak" as the sign that it has a story.
constexpr std::string_view kFolderArchives[] = {"cfg", "scr", "sel", "voice"};
constexpr std::string_view kSingleArchives[] = {"se", "scr_anm"};

}  // namespace

Files Pack(Files&& files) {
    Files packed;
    std::map<std::string, std::vector<pack::Entry>> folders;
    for (auto& [path, bytes] : files) {
        const std::string folder = path.substr(0, path.find('\\'));
        if (std::ranges::count(kFolderArchives, folder) > 0) {
            folders[folder].emplace_back(path.substr(folder.size() + 1), bytes);
        } else if (std::ranges::count(kSingleArchives, folder) > 0) {
            packed[SinglePakPath(path)] = pack::MakeSinglePak({path.substr(path.rfind('\\') + 1), bytes});
        } else {
            packed[path] = std::move(bytes);
        }
    }
    for (const auto& [folder, entries] : folders) packed[folder + ".pak"] = pack::MakeFolderPak(entries);
    return packed;
}

}  // namespace miravune::sample
