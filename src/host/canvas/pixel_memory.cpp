#include "host/canvas/pixel_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace miravune::host {
namespace {

// A screen of 800 x 600 just fits into one.
constexpr size_t kHugePage = 2 << 20;
// Enough for a fade of the window, one of the stage, and a picture with its file.
constexpr size_t kMostSparePages = 6;
constexpr int kMostSpareHeap = 8 << 20;

// The address sanitizer guards only what is on the heap.
bool IsMapped([[maybe_unused]] size_t size) {
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return size >= kHugePage / 2;
#endif
}

size_t RoundUp(size_t value) { return (value + kHugePage - 1) / kHugePage * kHugePage; }

// A huge page must lie at a multiple of its size, so this maps one too many and cuts off both ends.
void* Map(size_t length) {
    void* mapping =
        mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return nullptr;
    const auto address = reinterpret_cast<uintptr_t>(mapping);
    const size_t lead = RoundUp(address) - address;
    uint8_t* block = static_cast<uint8_t*>(mapping) + lead;
    if (lead > 0) munmap(mapping, lead);
    munmap(block + length, kHugePage - lead);
    madvise(block, length, MADV_HUGEPAGE);
    return block;
}

class Store {
public:
    // Never destroyed: static objects hold pictures too.
    static Store& Get() {
        static Store& store = *new Store;
        return store;
    }

    void* Take(size_t size) {
        if (!IsMapped(size)) return std::calloc(size, 1);
        void* spare = size <= kHugePage ? _TakeSpare() : nullptr;
        return spare ? std::memset(spare, 0, size) : Map(RoundUp(size));
    }

    void Return(void* block, size_t size) {
        if (!IsMapped(size)) return std::free(block);
        if (size > kHugePage || !_KeepSpare(block)) munmap(block, RoundUp(size));
    }

private:
    Store() = default;

    void* _TakeSpare() {
        const std::scoped_lock lock(m_Mutex);
        if (m_Spare.empty()) return nullptr;
        void* page = m_Spare.back();
        m_Spare.pop_back();
        return page;
    }

    bool _KeepSpare(void* page) {
        const std::scoped_lock lock(m_Mutex);
        if (m_Spare.size() == kMostSparePages) return false;
        m_Spare.push_back(page);
        return true;
    }

    std::mutex m_Mutex;
    std::vector<void*> m_Spare;
};

// Left to itself, the heap would hand the memory of each figure back and fault it in again for the next.
// It would also open a further arena whenever more threads than before allocate at once, as movie and sound
// threads come and go, and each arena keeps its pages: one arena for all holds the memory still. So this
// runs as the program loads, before any thread has allocated.
[[maybe_unused]] const bool g_bHeapTuned = [] {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHugePage));
    mallopt(M_TRIM_THRESHOLD, kMostSpareHeap);
    mallopt(M_ARENA_MAX, 1);
#endif
    return true;
}();

}  // namespace

PixelMemory::PixelMemory(size_t size) : m_pBlock(static_cast<uint8_t*>(Store::Get().Take(size)), {size}) {}

void PixelMemory::Free::operator()(uint8_t* block) const { Store::Get().Return(block, size); }

}  // namespace miravune::host
