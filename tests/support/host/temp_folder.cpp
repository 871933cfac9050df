/*
 * Gives a test a folder on disk and makes it the current one for the whole process. The
 * constructor remembers the former current folder and the destructor goes back to it, so nested
 * folders must end in the reverse order of their creation. The helpers turn names into full paths
 * with `Path`, so they work even if the current folder changes.
 */
#include "support/host/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace miravune::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_Previous(fs::current_path()) {
    std::string outer = fs::canonical(fs::temp_directory_path()) / "miravune-test-XXXXXX";
    // `mkdtemp` writes the unique name over the X's in place, so the path is valid only after this
    // call.
    if (!mkdtemp(outer.data())) throw std::system_error(errno, std::generic_category(), outer);
    m_Outer = outer;
    fs::create_directory(Path());
    fs::current_path(Path());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Leaves the folder before deleting it. Errors are dropped because a destructor must not
    // throw.
    fs::current_path(m_Previous, ignored);
    fs::remove_all(m_Outer, ignored);
}

// One level down, so that the archive of the folder itself, "../game.pak", is the test's own too.
fs::path TempFolder::Path(std::string_view name) const {
    return name.empty() ? m_Outer / "game" : m_Outer / "game" / name;
}

void TempFolder::Write(std::string_view name, std::string_view text) const {
    fs::create_directories(Path(name).parent_path());
    // Truncating a file makes some file systems flush it, which is slow in a loop.
    fs::remove(Path(name));
    std::ofstream file(Path(name), std::ios::binary);
    // The flush brings a failed write to light while the stream is still being checked.
    EXPECT_TRUE(file << text << std::flush) << "cannot write " << name;
}

void TempFolder::Write(std::string_view name, std::span<const uint8_t> bytes) const {
    Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempFolder::ReadText(std::string_view name) const {
    const std::ifstream file(Path(name), std::ios::binary);
    // The test goes on after this failure, with an empty text.
    EXPECT_TRUE(file) << "cannot read " << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<uint8_t> TempFolder::Read(std::string_view name) const {
    const std::string text = ReadText(name);
    return {text.begin(), text.end()};
}

bool TempFolder::Exists(std::string_view name) const { return fs::exists(Path(name)); }
void TempFolder::Remove(std::string_view name) const { fs::remove_all(Path(name)); }

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Path())) {
        // Folders are left out, so an empty one does not show. The iterator's order is
        // unspecified, hence the sort.
        if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(Path()));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace miravune::test
