/*
 * Opens named blocks and guards each mapping with a named mutex, which is released before the
 * block goes.
 */
#include "platform/thread/shared_memory.h"

namespace miravune {

bool CSharedMemory::Create(std::string_view name, uint32_t sizeLow, uint32_t sizeHigh) {
    Close();
    // Widened before the shift, so that a `sizeHigh` of 1 adds 4 GiB.
    return _Keep(name, host::NamedBlock::Create(name, uint64_t{sizeHigh} << 32 | sizeLow));
}

bool CSharedMemory::Open(std::string_view name) {
    Close();
    return _Keep(name, host::NamedBlock::Open(name));
}

void CSharedMemory::Close() {
    Unmap();
    m_pBlock.reset();
    m_Name.clear();
}

std::span<uint8_t> CSharedMemory::Map() {
    Unmap();
    // The mutex name derives from the block's name, so all who map that block through this class
    // contend for one mutex.
    if (m_pBlock && m_Lock.Lock(m_Name + "MutexName")) return m_pBlock->Bytes();
    Unmap();
    return {};
}

bool CSharedMemory::_Keep(std::string_view name, std::unique_ptr<host::NamedBlock> block) {
    m_pBlock = std::move(block);
    if (m_pBlock) m_Name = name;
    return m_pBlock != nullptr;
}

}  // namespace miravune
