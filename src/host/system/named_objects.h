#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// Objects that the processes of one user share by name. Each is a file in `$XDG_RUNTIME_DIR/miravune/`
// (without that variable, in a private folder of the temporary directory), held with `flock`, so it
// dies with its last holder: the file stays, but the next holder finds it held by nobody and starts it
// anew. A plain name is the file's name; any other is hashed. One object is used by one thread at a time.
namespace miravune::host {

class NamedMutex {
public:
    // Does not take the mutex. Null when its file cannot be opened.
    static std::unique_ptr<NamedMutex> Open(std::string_view name);

    // Releases the mutex.
    ~NamedMutex();

    // Takes the mutex only if nobody has it, this thread included.
    bool TakeIfFree();

    // Waits for the mutex. A thread that has it, through any object, gets it again at once.
    bool Take(uint32_t milliseconds);

private:
    struct State;
    explicit NamedMutex(std::unique_ptr<State> state);

    std::unique_ptr<State> m_pState;
};

// Bytes that every holder sees. They are mapped for as long as the object lives.
class NamedBlock {
public:
    // Makes a block of zeros, or joins the one that somebody holds, whose size may differ. Null on
    // failure and for a size of 0.
    static std::unique_ptr<NamedBlock> Create(std::string_view name, uint64_t size);

    // Null when nobody holds a block of the name.
    static std::unique_ptr<NamedBlock> Open(std::string_view name);

    NamedBlock(const NamedBlock&) = delete;
    NamedBlock& operator=(const NamedBlock&) = delete;
    ~NamedBlock();

    std::span<uint8_t> Bytes() const { return m_Bytes; }

private:
    NamedBlock(int file, std::span<uint8_t> bytes) : m_File(file), m_Bytes(bytes) {}
    static std::unique_ptr<NamedBlock> _Hold(std::string_view name, uint64_t sizeIfNew);

    int m_File;
    std::span<uint8_t> m_Bytes;
};

}  // namespace miravune::host
