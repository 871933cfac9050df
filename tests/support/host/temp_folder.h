#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace miravune::test {

// A new, empty folder that is the current one while this lives, and is removed afterwards. The helpers
// go around the engine: their names are as on disk (UTF-8, slashes, exact case), relative to the folder.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Path(std::string_view name = {}) const;

    // Missing folders are created.
    void Write(std::string_view name, std::string_view text) const;
    void Write(std::string_view name, std::span<const uint8_t> bytes) const;

    // A missing file fails the test.
    std::string ReadText(std::string_view name) const;
    std::vector<uint8_t> Read(std::string_view name) const;

    bool Exists(std::string_view name) const;
    void Remove(std::string_view name) const;
    // Every file below the folder, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Outer;
};

}  // namespace miravune::test
