#include "platform/util/registry_key.h"

#include <algorithm>

#include "platform/file/byte_writer.h"

namespace miravune {

using host::KeyValueType;
using host::StoredKey;

bool CRegistryKey::Create(std::string_view subKey) {
    return _Keep(subKey, StoredKey::Create(m_Parent, subKey));
}

bool CRegistryKey::Open(std::string_view subKey, host::KeyAccess access) {
    return _Keep(subKey, StoredKey::Open(m_Parent, subKey, access));
}

bool CRegistryKey::Close() {
    m_Key.reset();
    m_Path.clear();
    return true;
}

KeyValueType CRegistryKey::QueryValue(std::string_view name, size_t& size) const {
    const host::KeyValue value = _Read(name);
    size = value.bytes.size();
    return value.type;
}

bool CRegistryKey::GetString(std::string_view name, std::string& text) const {
    const std::vector<uint8_t> bytes = _Read(name).bytes;
    text = CByteReader(bytes).TextField(bytes.size());
    return !bytes.empty();
}

bool CRegistryKey::GetDword(std::string_view name, uint32_t& value) const {
    const std::vector<uint8_t> bytes = _Read(name).bytes;
    const bool fits = bytes.size() == sizeof value;
    value = fits ? CByteReader(bytes).Read<uint32_t>() : 0;
    return fits;
}

bool CRegistryKey::GetBinary(std::string_view name, std::span<uint8_t> buffer) const {
    const std::vector<uint8_t> bytes = _Read(name).bytes;
    if (bytes.empty() || bytes.size() > buffer.size()) return false;
    std::ranges::copy(bytes, buffer.begin());
    return true;
}

bool CRegistryKey::SetString(std::string_view name, std::string_view text) {
    return _Write(name, KeyValueType::Text, AsBytes(std::string(text) + '\0'));
}

bool CRegistryKey::SetDword(std::string_view name, uint32_t value) {
    CByteWriter bytes;
    bytes.Write<uint32_t>(value);
    return _Write(name, KeyValueType::Dword, bytes.View());
}

bool CRegistryKey::SetBinary(std::string_view name, std::span<const uint8_t> bytes) {
    return _Write(name, KeyValueType::Binary, bytes);
}

bool CRegistryKey::DeleteSubKey(std::string_view subKey) {
    if (m_Path == subKey) Close();
    return !StoredKey::Open(m_Parent, subKey, KEY_READ) || StoredKey::Delete(m_Parent, subKey);
}

bool CRegistryKey::EnumKey(size_t index, std::string& name) const {
    const auto names = m_Key ? m_Key->SubKeys() : std::vector<std::string>();
    name = index < names.size() ? names[index] : "";
    return index < names.size();
}

bool CRegistryKey::_Keep(std::string_view subKey, std::optional<StoredKey> key) {
    m_Key = std::move(key);
    m_Path = m_Key ? subKey : "";
    return m_Key.has_value();
}

host::KeyValue CRegistryKey::_Read(std::string_view name) const {
    return (m_Key ? m_Key->Read(name) : std::nullopt).value_or(host::KeyValue());
}

bool CRegistryKey::_Write(std::string_view name, KeyValueType type, std::span<const uint8_t> bytes) {
    return m_Key && m_Key->Write(name, {type, {bytes.begin(), bytes.end()}});
}

}  // namespace miravune
