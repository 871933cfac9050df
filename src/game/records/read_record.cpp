/*
 * Keeps the ids of the lines read in one scenario and stores them in a file of its own below
 * save\read. Open saves the current record before it loads another. The ids are held twice and
 * must agree: the list gives their order in the file, and the index tells whether an id is already
 * present.
 */
#include "game/records/read_record.h"

#include "host/trouble.h"
#include "platform/file/byte_writer.h"
#include "platform/file/disk_file.h"
#include "platform/util/path_util.h"
#include "platform/util/text_util.h"

namespace miravune {
namespace {

// Whether a normalised path names a file below the folder that it is appended to.
bool StaysInside(std::string_view path) {
    if (path.starts_with('\\') || IsAbsolutePath(path)) return false;
    int depth = 0;
    std::string component;
    while (!path.empty()) {
        const std::string_view character = TakeCharacter(path);
        if (character != "\\") {
            component += character;
            continue;
        }
        // A name goes one level down, a dot stays, and two dots go up: a\..\b passes, but
        // a\..\..\b reaches -1 and is refused.
        depth += component == ".." ? -1 : component == "." ? 0 : 1;
        if (depth < 0) return false;
        component.clear();
    }
    return !component.empty() && component != "." && component != "..";
}

}  // namespace

bool CReadRecord::Open(std::string_view scenarioPath) {
    Save();
    Clear();
    const std::string relative = NormalizePath(scenarioPath);
    // The path stays empty here, so a later Save writes nothing.
    if (!StaysInside(relative)) return true;

    m_Path = "save\\read\\" + relative;
    if (const auto bytes = ReadDiskFile(m_Path)) {
        CByteReader reader(*bytes);
        // The file holds a 32-bit count and then the ids. If the data ends before the count does,
        // the loop stops and the ids read so far are kept.
        for (auto count = reader.Read<uint32_t>(); count > 0 && reader.Ok(); --count) {
            const auto id = reader.Read<int32_t>();
            if (reader.Ok()) SetRead(id, true);
        }
        if (!reader.Ok()) host::ReportTrouble(m_Path, "the record of lines read is cut short");
    }
    return true;
}

bool CReadRecord::Save() const {
    if (m_Path.empty()) return false;
    CByteWriter writer;
    writer.Write<uint32_t>(static_cast<uint32_t>(m_List.size()));
    for (const int32_t id : m_List) writer.Write<int32_t>(id);
    return SaveDiskFile(m_Path, writer.View());
}

void CReadRecord::Clear() {
    m_Path.clear();
    m_List.clear();
    m_Index.clear();
}

void CReadRecord::SetRead(int32_t id, bool read) {
    if (read) {
        // Only an id that is new to the index joins the list, so duplicates are stored once.
        if (m_Index.insert(id).second) m_List.push_back(id);
    } else if (m_Index.erase(id) != 0) {
        std::erase(m_List, id);
    }
}

}  // namespace miravune
