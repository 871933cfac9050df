/*
 * Keeps the list of taken choices, each a number with its text, and carries it between memory and
 * one save file. Load and Save must agree on the layout of an entry: a four-byte id, a four-byte
 * length, then the text with a closing zero. Add asks Has first, so a choice that is taken again
 * adds nothing.
 */
#include "game/records/select_record.h"

#include <algorithm>

#include "host/trouble.h"
#include "platform/file/byte_writer.h"
#include "platform/file/disk_file.h"
#include "platform/file/file.h"

namespace miravune {
namespace {

constexpr std::string_view kPath = "save\\read\\selection.sav";

}  // namespace

void CSelectRecord::Load() {
    m_List.clear();
    const auto bytes = ReadDataFile(kPath);
    if (!bytes) return;
    CByteReader reader(*bytes);
    while (reader.Remaining() > 0) {
        const auto choiceSet = reader.Read<int32_t>();
        const std::string_view text = reader.TextField(reader.Read<uint32_t>());
        if (reader.Ok()) m_List.push_back({choiceSet, std::string(text)});
    }
    if (!reader.Ok()) host::ReportTrouble(kPath, "the record of choices is cut short");
}

bool CSelectRecord::Save() const {
    CByteWriter writer;
    for (const auto& [choiceSet, text] : m_List) {
        writer.Write<int32_t>(choiceSet);
        // The length counts the closing zero, so a text of 5 bytes is stored as the number 6 and
        // then 6 bytes.
        writer.Write<uint32_t>(static_cast<uint32_t>(text.size() + 1));
        writer.Text(text);
        writer.Zeros(1);
    }
    return SaveDiskFile(kPath, writer.View());
}

bool CSelectRecord::Has(int choiceSet, const std::string& text) const {
    return std::ranges::find(m_List, CIdName{choiceSet, text}) != m_List.end();
}

void CSelectRecord::Add(int choiceSet, const std::string& text) {
    if (!Has(choiceSet, text)) m_List.push_back({choiceSet, text});
}

}  // namespace miravune
