/*
 * Keeps one adapter description and a running count of granted video memory behind a mutex. Loss
 * is a counter: a share holds the value it last saw, so one increment outdates all of them until
 * each restores itself.
 */
#include "host/adapter/display_adapter.h"

#include <atomic>
#include <mutex>

#include "host/window/display.h"

namespace miravune::host {
namespace {

std::mutex g_Mutex;
DisplayAdapter g_Adapter;
size_t g_BytesInUse = 0;
std::atomic<uint32_t> g_Losses = 0;

}  // namespace

DisplayAdapter GetDisplayAdapter() {
    std::lock_guard lock(g_Mutex);
    return g_Adapter;
}

void SetDisplayAdapter(const DisplayAdapter& adapter) {
    std::lock_guard lock(g_Mutex);
    g_Adapter = adapter;
}

int GetDesktopDepth() {
    const int bitCount = GetDesktopBitCount();
    return bitCount == 16 && GetDisplayAdapter().is555 ? 15 : bitCount;
}

void LoseVideoMemory() { ++g_Losses; }

VideoMemory::VideoMemory(size_t bytes) : m_Bytes(bytes), m_Losses(g_Losses) {
    // `m_Depth` is initialised before this lock, as it must be: `GetDesktopDepth` may take the
    // same mutex.
    std::lock_guard lock(g_Mutex);
    // Zero bytes are granted even when the limit was lowered below what is in use.
    m_bGranted = bytes == 0 || g_BytesInUse + bytes <= g_Adapter.videoMemory;
    if (m_bGranted) g_BytesInUse += bytes;
}

VideoMemory::~VideoMemory() {
    std::lock_guard lock(g_Mutex);
    if (m_bGranted) g_BytesInUse -= m_Bytes;
}

bool VideoMemory::IsLost() const { return m_Losses != g_Losses || m_Depth != GetDesktopDepth(); }

bool VideoMemory::Restore() {
    if (m_Depth != GetDesktopDepth()) return false;
    m_Losses = g_Losses;
    return true;
}

}  // namespace miravune::host
