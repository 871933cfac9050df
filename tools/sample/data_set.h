#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/widgets/picture_names.h"
#include "pack/folder_writer.h"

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
using pack::Files;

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

}  // namespace miravune::sample
