/*
 * Holds a store's items and turns them into a file and back. Saving lays out three counts and then
 * the items as one payload, compresses it and puts the uncompressed size in front. Loading
 * reverses this and accepts only a payload whose counts equal those of the store, so the counts
 * and the blob must be set before `Load`.
 */
#include "platform/file/save_data.h"

#include <algorithm>

#include "host/trouble.h"
#include "platform/archive/zip_buffer.h"
#include "platform/file/byte_writer.h"
#include "platform/file/disk_file.h"

namespace miravune {
namespace {

// Each item type has its own dummy. It keeps what was last written to it, and `Clear` does not
// reset it.
template <typename Item>
Item& Dummy() {
    // Never destroyed, so that a store may be used while the program exits.
    static Item& dummy = *new Item();
    return dummy;
}

template <typename Items>
auto& ItemOrDummy(Items& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[index] : Dummy<typename Items::value_type>();
}

}  // namespace

// The blob is copied as a view, so both stores then refer to the same bytes.
CSaveData& CSaveData::operator=(const CSaveData& other) {
    m_Items = other.m_Items;
    return *this;
}

// A negative count is taken as 0.
void CSaveData::SetValueCount(int count) {
    m_Items.valueCount = std::max(count, 0);
    AllocateValues();
}

void CSaveData::SetStringCount(int count) {
    m_Items.stringCount = std::max(count, 0);
    m_Items.strings = std::vector<std::string>(m_Items.stringCount);
}

// The new vector replaces the old storage, so pointers and references obtained earlier from
// `GetValuePtr` or `GetValueRef` must not be used afterwards.
void CSaveData::AllocateValues() { m_Items.values = std::vector<int32_t>(m_Items.valueCount); }
void CSaveData::FreeValues() { m_Items.values = {}; }
void CSaveData::FreeStrings() { m_Items.strings = {}; }

int32_t* CSaveData::GetValuePtr(int index) { return &ItemOrDummy(m_Items.values, index); }
int32_t CSaveData::GetValue(int index) const { return ItemOrDummy(m_Items.values, index); }
std::string& CSaveData::GetString(int index) { return ItemOrDummy(m_Items.strings, index); }
const std::string& CSaveData::GetString(int index) const { return ItemOrDummy(m_Items.strings, index); }

// Compares what `Save` would compress: paths and the kept counts of freed arrays play no part, and
// blobs are compared by their bytes, not their addresses.
bool CSaveData::HasSameItems(const CSaveData& other) const { return _MakePayload() == other._MakePayload(); }

void CSaveData::Clear() {
    std::ranges::fill(m_Items.values, 0);
    std::ranges::fill(m_Items.strings, std::string());
    std::ranges::fill(m_Items.blob, 0);
}

bool CSaveData::Save() const {
    if (m_Path.empty()) return false;
    _ForgetCountsOfFreedArrays();
    const std::vector<uint8_t> payload = _MakePayload();
    CZipBuffer zip;
    zip.SetCompressSource(payload);
    // The file has not been touched yet, so giving up here leaves the previous save as it was.
    if (!zip.Compress(CZipBuffer::kBestLevel)) {
        host::ReportTrouble(m_Path, "cannot be saved: out of memory");
        return false;
    }
    CByteWriter file;
    file.Write<uint32_t>(payload.size());
    file.Bytes(zip.GetCompressedData());
    return SaveDiskFile(m_Path, file.View());
}

bool CSaveData::Load() {
    if (!m_Path.empty()) _ForgetCountsOfFreedArrays();
    if (_ReadFile()) return true;
    // A payload that ends early may already have filled some items, so they are cleared to leave
    // no half-loaded store.
    Clear();
    return false;
}

void CSaveData::_ForgetCountsOfFreedArrays() const {
    if (m_Items.values.empty()) m_Items.valueCount = 0;
    if (m_Items.strings.empty()) m_Items.stringCount = 0;
}

std::vector<uint8_t> CSaveData::_MakePayload() const {
    CByteWriter payload;
    payload.Write<uint32_t>(m_Items.values.size());
    payload.Write<uint32_t>(m_Items.strings.size());
    payload.Write<uint32_t>(m_Items.blob.size());
    for (const int32_t value : m_Items.values) payload.Write<int32_t>(value);
    for (const std::string& text : m_Items.strings) {
        // The length includes the terminating zero: "abc" is stored with length 4, an empty string
        // with length 0 and no bytes.
        const size_t length = text.empty() ? 0 : text.size() + 1;
        payload.Write<uint32_t>(length);
        payload.Text({text.c_str(), length});
    }
    payload.Bytes(m_Items.blob);
    return payload.Take();
}

bool CSaveData::_ReadFile() {
    auto file = ReadDiskFile(m_Path);
    if (!file) return false;
    // The leading size says nothing that the block does not.
    CZipBuffer zip;
    // The minimum keeps the offset inside the file: 3 bytes give an empty block instead of a span
    // that starts past the end.
    zip.SetUncompressSource(std::span(*file).subspan(std::min(file->size(), sizeof(uint32_t))));
    if (zip.Uncompress() && _ReadPayload(zip.GetUncompressedData())) return true;
    host::ReportTrouble(m_Path, "damaged, or not a save file of this kind");
    return false;
}

bool CSaveData::_ReadPayload(std::span<const uint8_t> payload) {
    CByteReader reader(payload);
    // All counts are compared before an item changes. The loops below then run over the store's
    // own sizes, never over numbers from the file.
    for (const size_t count : {m_Items.values.size(), m_Items.strings.size(), m_Items.blob.size()}) {
        if (reader.Read<uint32_t>() != count) return false;
    }
    for (int32_t& value : m_Items.values) value = reader.Read<int32_t>();
    for (std::string& text : m_Items.strings) text = reader.TextField(reader.Read<uint32_t>());
    std::ranges::copy(reader.Bytes(m_Items.blob.size()), m_Items.blob.begin());
    // The reads above are not checked one by one; this single result decides for all of them.
    return reader.Ok();
}

}  // namespace miravune
