#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace miravune::host {

enum class KeyRoot { LocalMachine, CurrentUser };
enum class KeyAccess { Read, All };
enum class KeyValueType : uint8_t { None = 0, Text = 1, Binary = 3, Dword = 4 };

struct KeyValue {
    KeyValueType type = KeyValueType::None;
    std::vector<uint8_t> bytes;
};

// One key of a lasting tree of named values. Both roots lie in miravune/keys/ of the user's settings folder,
// a key as a folder and a value as a file. Names are code page 932 and match without regard to ASCII case;
// a backslash separates the keys of a path.
class StoredKey {
public:
    // The empty path is the root, which always exists.
    static std::optional<StoredKey> Open(KeyRoot root, std::string_view path, KeyAccess access);
    // Opens with all access, after making the keys that are missing.
    static std::optional<StoredKey> Create(KeyRoot root, std::string_view path);
    // Deletes a key with its values. Fails for a root and for a key that has sub-keys.
    static bool Delete(KeyRoot root, std::string_view path);

    std::optional<KeyValue> Read(std::string_view name) const;
    bool Write(std::string_view name, const KeyValue& value) const;
    bool Remove(std::string_view name) const;
    std::vector<std::string> SubKeys() const;

private:
    StoredKey(std::string folder, KeyAccess access) : m_Folder(std::move(folder)), m_Access(access) {}
    std::string _ValueFile(std::string_view name) const;

    std::string m_Folder;
    KeyAccess m_Access;
};

}  // namespace miravune::host
