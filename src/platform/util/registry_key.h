#pragma once

#include <span>

#include "host/desktop/key_store.h"

namespace miravune {

using HKEY = host::KeyRoot;

constexpr HKEY HKEY_LOCAL_MACHINE = HKEY::LocalMachine;
constexpr HKEY HKEY_CURRENT_USER = HKEY::CurrentUser;
constexpr host::KeyAccess KEY_READ = host::KeyAccess::Read;
constexpr host::KeyAccess KEY_ALL_ACCESS = host::KeyAccess::All;

// At most one open key below a root of the host's key store. Without one, every operation on values fails.
// One thread at a time.
class CRegistryKey {
public:
    explicit CRegistryKey(HKEY parent) : m_Parent(parent) {}

    bool Create(std::string_view subKey);
    bool Open(std::string_view subKey, host::KeyAccess access);
    bool Close();

    // `None` and a size of 0 for a missing value.
    host::KeyValueType QueryValue(std::string_view name, size_t& size) const;

    // The getters look at a value's size, not at its type.
    bool GetString(std::string_view name, std::string& text) const;
    bool GetDword(std::string_view name, uint32_t& value) const;
    bool GetBinary(std::string_view name, std::span<uint8_t> buffer) const;

    bool SetString(std::string_view name, std::string_view text);
    bool SetDword(std::string_view name, uint32_t value);
    bool SetBinary(std::string_view name, std::span<const uint8_t> bytes);
    bool DeleteValue(std::string_view name) { return m_Key && m_Key->Remove(name); }

    // The path starts at the root, not at the open key. True as well when there is no such key.
    bool DeleteSubKey(std::string_view subKey);
    bool EnumKey(size_t index, std::string& name) const;

private:
    bool _Keep(std::string_view subKey, std::optional<host::StoredKey> key);
    host::KeyValue _Read(std::string_view name) const;
    bool _Write(std::string_view name, host::KeyValueType type, std::span<const uint8_t> bytes);

    HKEY m_Parent;
    std::optional<host::StoredKey> m_Key;
    std::string m_Path;
};

}  // namespace miravune
