#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace miravune {

// Numbered integers, numbered strings and an optional blob, saved to one file as a whole. An index out of
// range reaches one dummy item that all stores share. Application thread only.
class CSaveData {
public:
    CSaveData() = default;
    // The path is not copied: a slot that takes the live store's contents stays bound to its own file.
    CSaveData(const CSaveData& other) : m_Items(other.m_Items) {}
    CSaveData& operator=(const CSaveData& other);

    void SetPath(std::string_view path) { m_Path = path; }
    std::string GetPath() const { return m_Path; }

    // Both start the items afresh, as zeros or empty. A count of 0 frees them.
    void SetValueCount(int count);
    void SetStringCount(int count);
    int GetValueCount() const { return m_Items.valueCount; }
    int GetStringCount() const { return m_Items.stringCount; }

    // Steps of the two above on their own: the integers made again at the present count, as zeros, and
    // either array freed. A freed array keeps its count, every index of it reaching the dummy item, until a
    // `Save` or `Load`, which count no items for it.
    void AllocateValues();
    void FreeValues();
    void FreeStrings();

    int32_t* GetValuePtr(int index);
    int32_t& GetValueRef(int index) { return *GetValuePtr(index); }
    int32_t GetValue(int index) const;
    std::string& GetString(int index);
    const std::string& GetString(int index) const;

    // The caller keeps owning the bytes.
    void SetBlob(std::span<uint8_t> blob) { m_Items.blob = blob; }

    bool HasSameItems(const CSaveData& other) const;

    // Zeros the integers and the blob's bytes and empties the strings.
    void Clear();

    // Creates missing folders. After a failure the file still holds a whole store.
    bool Save() const;
    // The file must hold the counts that are set. A failure clears the store and leaves the file alone.
    bool Load();

private:
    struct Items {
        std::vector<int32_t> values;
        std::vector<std::string> strings;
        std::span<uint8_t> blob;
        // Mutable only so that a saved store without an array counts none, as the file does.
        mutable int valueCount = 0;
        mutable int stringCount = 0;
    };

    void _ForgetCountsOfFreedArrays() const;

    std::vector<uint8_t> _MakePayload() const;
    bool _ReadFile();
    bool _ReadPayload(std::span<const uint8_t> payload);

    std::string m_Path;
    Items m_Items;
};

}  // namespace miravune
