/*
 * Stores a tree of keys and values as folders and files. `KeyFolder` turns a key's path into a
 * folder, escaping each part, and a `StoredKey` holds that folder with the access it was opened
 * for. Values are then found through `_ValueFile`, and changing them needs full access.
 */
#include "host/desktop/key_store.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/code_page.h"
#include "host/file/folders.h"
#include "host/file/paths.h"
#include "host/file/replace_file.h"

namespace miravune::host {
namespace {

// With these, a key and a value can share a name, and no name is "." or "..".
constexpr std::string_view kKeySuffix = ".key";
constexpr std::string_view kValueSuffix = ".value";

// What a file's name cannot hold becomes "%" and two hexadecimal digits.
std::string Escape(std::string_view name) {
    std::string escaped;
    while (!name.empty()) {
        const std::string_view character = TakeCharacter(name);
        // Looked up as UTF-8, where these signs are never part of a longer character. In the code
        // page the second byte of a pair may be 0x5C, a backslash, and must stay. So "a:b" becomes
        // "a%3Ab".
        const bool isPlain = ToUtf8(character).find_first_of("\\/:*?|%") == std::string::npos;
        if (isPlain) {
            escaped += character;
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(character[0]));
            escaped += code;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view escaped) {
    std::string name;
    for (size_t i = 0; i < escaped.size(); ++i) {
        auto byte = static_cast<uint8_t>(escaped[i]);
        // The second byte of a pair is at least 0x40, so "%", 0x25, cannot be one, and single
        // bytes will do.
        if (byte == '%' && i + 2 < escaped.size()) {
            std::from_chars(&escaped[i + 1], &escaped[i + 2] + 1, byte, 16);
            i += 2;
        }
        name += static_cast<char>(byte);
    }
    return name;
}

// Empty when the user has no settings folder.
std::string KeyFolder(KeyRoot root, std::string_view path) {
    std::string folder = KnownFolderPath(KnownFolder::Settings);
    if (folder.empty()) return folder;
    folder += root == KeyRoot::LocalMachine ? "\\miravune\\keys\\machine" : "\\miravune\\keys\\user";
    // Steps over whole characters, so a second byte of 0x5C does not split a name. Empty parts are
    // skipped: "\a\\b\" leads to the same folder as "a\b".
    for (size_t start = 0, end = 0; start < path.size(); start = ++end) {
        while (end < path.size() && path[end] != '\\') end += FirstCharacterLength(path.substr(end));
        if (end > start) folder += '\\' + Escape(path.substr(start, end - start)) + std::string(kKeySuffix);
    }
    return folder;
}

bool IsRoot(std::string_view path) { return path.find_first_not_of('\\') == std::string_view::npos; }

}  // namespace

std::optional<StoredKey> StoredKey::Open(KeyRoot root, std::string_view path, KeyAccess access) {
    const std::string folder = KeyFolder(root, path);
    // A root opens for reading without a look at the disk. For all access, `Create` makes its
    // folder if needed.
    if (!IsRoot(path) && !FindEntry(folder)) return std::nullopt;
    return access == KeyAccess::All ? Create(root, path) : StoredKey(folder, access);
}

std::optional<StoredKey> StoredKey::Create(KeyRoot root, std::string_view path) {
    const std::string folder = KeyFolder(root, path);
    std::error_code error;
    std::filesystem::create_directories(ToDiskPath(folder), error);
    // `create_directories` reports no error for a folder that already exists, so writing has to be
    // checked apart.
    if (error || !IsWritable(folder)) return std::nullopt;
    return StoredKey(folder, KeyAccess::All);
}

bool StoredKey::Delete(KeyRoot root, std::string_view path) {
    const auto key = IsRoot(path) ? std::nullopt : Open(root, path, KeyAccess::All);
    if (!key || !key->SubKeys().empty()) return false;
    for (const FolderEntry& value : ListFolder(key->m_Folder)) RemoveFile(key->m_Folder + '\\' + value.name);
    return RemoveEmptyFolder(key->m_Folder);
}

// A value's file is one byte for the type, then the data.
std::optional<KeyValue> StoredKey::Read(std::string_view name) const {
    std::ifstream file(ToDiskPath(_ValueFile(name)), std::ios::binary);
    char type = 0;
    // Fails for a missing file and for an empty one. A type with nothing after it is a value
    // without bytes.
    if (!file.get(type)) return std::nullopt;
    KeyValue value{static_cast<KeyValueType>(type)};
    for (char byte = 0; file.get(byte);) value.bytes.push_back(byte);
    // Reaching the end does not set `bad`; a read error does, and then no partial value is given
    // out.
    return file.bad() ? std::nullopt : std::optional(value);
}

bool StoredKey::Write(std::string_view name, const KeyValue& value) const {
    std::vector<uint8_t> file = value.bytes;
    // A Dword with the bytes 01 00 00 00 is stored as 04 01 00 00 00.
    file.insert(file.begin(), static_cast<uint8_t>(value.type));
    return m_Access == KeyAccess::All && ReplaceFile(_ValueFile(name), file);
}

bool StoredKey::Remove(std::string_view name) const {
    return m_Access == KeyAccess::All && RemoveFile(_ValueFile(name));
}

std::vector<std::string> StoredKey::SubKeys() const {
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(m_Folder)) {
        if (!entry.name.ends_with(kKeySuffix)) continue;
        names.push_back(Unescape(entry.name.substr(0, entry.name.size() - kKeySuffix.size())));
    }
    return names;
}

std::string StoredKey::_ValueFile(std::string_view name) const {
    // An escaped name holds no separator, so the file stays in this folder. The empty name gives
    // ".value".
    return m_Folder + '\\' + Escape(name) + std::string(kValueSuffix);
}

}  // namespace miravune::host
