#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace miravune::host {

// Zeroed bytes for a picture, for any thread. Large ones stay off the heap, where the screens that come and
// go with every fade would leave holes that keep the program large. Some memory is kept for the next picture,
// since touching new memory can take far longer than drawing into it.
class PixelMemory {
public:
    PixelMemory() = default;
    // Empty when there is no memory.
    explicit PixelMemory(size_t size);

    std::span<uint8_t> Bytes() const { return {m_pBlock.get(), m_pBlock ? m_pBlock.get_deleter().size : 0}; }

private:
    struct Free {
        void operator()(uint8_t* block) const;
        size_t size;
    };

    std::unique_ptr<uint8_t, Free> m_pBlock;
};

}  // namespace miravune::host
