#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/system/named_objects.h"
#include "platform/thread/mutex.h"

namespace miravune {

// A block of memory that processes share by name. It lives as long as any of them has it open, and only
// one has it mapped at a time. One thread at a time; the thread that maps also unmaps.
class CSharedMemory {
public:
    // Makes a block of zeros, or joins the one of that name, whose size may differ.
    bool Create(std::string_view name, uint32_t sizeLow, uint32_t sizeHigh);
    bool Open(std::string_view name);
    void Close();

    // Waits without limit for the block's mutex and keeps it until `Unmap`. Empty, without the mutex, when
    // the block is closed or the mutex cannot be had.
    std::span<uint8_t> Map();
    void Unmap() { m_Lock.Unlock(); }

private:
    bool _Keep(std::string_view name, std::unique_ptr<host::NamedBlock> block);

    std::string m_Name;
    std::unique_ptr<host::NamedBlock> m_pBlock;
    CMutexLock m_Lock;
};

}  // namespace miravune
