#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace miravune::sample {

class Picture;

enum class Edition { Both, Base, Animation };

// How a picture's transparency is kept beside its 24-bit BMP file.
enum class Storage {
    Opaque,  // not at all: it lies on black
    Alpha,   // in an ".alp" file
    Keyed,   // as pure green, wherever it is less than half opaque
};

using Bytes = std::vector<uint8_t>;
// By engine path.
using Files = std::map<std::string, Bytes>;

// Collects the files of the sample game. Any thread may add to it.
class DataSet {
public:
    void Add(std::string_view path, Bytes bytes, Edition edition = Edition::Both);
    void AddText(std::string_view path, std::string_view text, Edition edition = Edition::Both);
    // The path ends in ".bmp".
    void AddPicture(std::string_view path, const Picture& picture, Storage storage = Storage::Alpha,
                    Edition edition = Edition::Both);

    // Once the makers are done. The set is not sound when two of them gave an edition the same file.
    Files FilesOf(Edition edition) const;
    bool IsSound() const { return m_bSound; }

private:
    std::mutex m_Mutex;
    std::map<Edition, Files> m_Files;
    bool m_bSound = true;
};

// "obj\j_000_007.bmp" for ("obj\j_000_", 7).
std::string NumberedPicture(std::string_view stem, int number);

}  // namespace miravune::sample
