/*
 * Runs the makers side by side on one DataSet, checks the result, then packs and writes a folder
 * for each edition. Bad arguments return 2, and unsound data or a failed write returns 1.
 */
#include <atomic>
#include <cstdio>

#include "host/file/paths.h"
#include "pack/folder_writer.h"
#include "sample/kit/parallel.h"
#include "sample/makers.h"
#include "sample/packing.h"

using namespace miravune;
using namespace miravune::sample;

// Writes both editions of the sample game into folders of their own in the given one.
int main(int argumentCount, char** arguments) {
    if (argumentCount != 2 || arguments[1][0] != '/') {
        std::fprintf(stderr, "usage: %s /ABSOLUTE/FOLDER\n", arguments[0]);
        return 2;
    }

    const std::string parent = host::ToEnginePath(arguments[1]) + '\\';

    DataSet data;
    ForEachInParallel(kMakers, [&](auto make) { make(data); });
    // Checked after the makers and before any folder is written.
    if (!data.IsSound()) return 1;

    constexpr std::pair<Edition, const char*> kFolders[] = {{Edition::Animation, "sample"},
                                                            {Edition::Base, "sample-base"}};
    // Atomic because both writers may set it at the same time.
    std::atomic<bool> hasFailed = false;
    ForEachInParallel(kFolders, [&](const auto& target) {
        if (!pack::WriteFolder(Pack(data.FilesOf(target.first)), parent + target.second)) hasFailed = true;
    });
    return hasFailed ? 1 : 0;
}
