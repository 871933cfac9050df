/*
 * Builds mutexes and shared memory between processes on files and flock. A name becomes a path in
 * a folder private to the user, a LockFile opens it, and the lock lasts as long as that open file.
 * A NamedMutex locks exclusively and enters its file in OwnedMutexes, where another object of the
 * same thread finds it and shares it. A NamedBlock keeps a shared lock beside its mapping, so
 * whoever gets the exclusive lock knows that the block has no holder and may start it afresh.
 */
#include "host/system/named_objects.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include "host/system/clock.h"
#include "host/system/thread.h"

namespace miravune::host {
namespace {

// Closing it drops its lock.
class LockFile {
public:
    // A link in the place of the file is refused, and without `create` so is a missing file. Any
    // failure leaves -1, which IsOpen reports.
    LockFile(const std::string& path, bool create)
        : m_File(open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600)) {}
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    ~LockFile() {
        if (IsOpen()) close(m_File);
    }

    bool IsOpen() const { return m_File >= 0; }
    int Get() const { return m_File; }
    // The caller takes over the descriptor and the lock with it; the destructor then closes
    // nothing.
    int Release() { return std::exchange(m_File, -1); }

    // Starts again when a signal interrupts the wait. With LOCK_NB, false can simply mean that
    // another open file has the lock.
    bool Lock(int operation) {
        while (flock(m_File, operation) != 0) {
            if (errno != EINTR) return false;
        }
        return true;
    }

private:
    int m_File;
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty when the folder cannot be had, or when another user could have put files into it.
std::string ObjectFolder() {
    std::string folder;
    if (const std::string runtime = Variable("XDG_RUNTIME_DIR"); !runtime.empty()) {
        folder = runtime + "/miravune";
    } else {
        const std::string temporary = Variable("TMPDIR");
        folder = (temporary.empty() ? "/tmp" : temporary) + "/miravune-" + std::to_string(geteuid());
    }
    // Fails when the folder is already there, which is the usual case, so the checks below decide
    // instead. lstat does not follow a link, so a link fails as not being a folder.
    mkdir(folder.c_str(), 0700);
    struct stat status;
    const bool isPrivate = lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                           status.st_uid == geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    return isPrivate ? folder : "";
}

std::string FileName(std::string_view name) {
    constexpr size_t kLongestName = 255;
    // The length is given because the literal contains a zero byte, where a plain C string would
    // end.
    constexpr std::string_view kSeparators("/\\\0", 3);
    if (!name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
        name.find_first_of(kSeparators) == name.npos) {
        return std::string(name);
    }
    uint64_t hash = 0xCBF29CE484222325;  // FNV-1a.
    for (const unsigned char byte : name) hash = (hash ^ byte) * 0x100000001B3;
    // Sixteen digits and the terminating zero.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, hash);
    return digits;
}

// Empty, which no call can open, without a folder.
std::string ObjectPath(std::string_view name) {
    const std::string folder = ObjectFolder();
    return folder.empty() ? "" : folder + '/' + FileName(name);
}

// `flock` would make a thread wait for itself, so its objects of one name share the locked file.
class OwnedMutexes {
public:
    static OwnedMutexes& Get() {
        // Never destroyed: static objects still take mutexes while the process ends.
        static OwnedMutexes& owned = *new OwnedMutexes;
        return owned;
    }

    // Both are about the calling thread.
    std::shared_ptr<LockFile> Find(const std::string& path) {
        const std::scoped_lock guard(m_Lock);
        const auto found = m_Files.find({GetCurrentThreadId(), path});
        // An expired entry gives null too: the objects that shared that lock are gone.
        return found == m_Files.end() ? nullptr : found->second.lock();
    }

    void Add(const std::string& path, const std::shared_ptr<LockFile>& file) {
        const std::scoped_lock guard(m_Lock);
        // Drops the entries of released mutexes, or the map would grow with every new path and
        // thread.
        std::erase_if(m_Files, [](const auto& entry) { return entry.second.expired(); });
        m_Files[{GetCurrentThreadId(), path}] = file;
    }

private:
    std::mutex m_Lock;
    // Weak, so that the map does not keep a file open, and thereby locked, after its last
    // NamedMutex is gone.
    std::map<std::pair<uint32_t, std::string>, std::weak_ptr<LockFile>> m_Files;
};

}  // namespace

struct NamedMutex::State {
    std::string path;
    // At first the object's own open file; Take may exchange it for the one through which the
    // thread already has the lock.
    std::shared_ptr<LockFile> file;

    bool Lock(int flags) {
        if (!file->Lock(LOCK_EX | flags)) return false;
        OwnedMutexes::Get().Add(path, file);
        return true;
    }
};

std::unique_ptr<NamedMutex> NamedMutex::Open(std::string_view name) {
    auto state = std::make_unique<State>();
    state->path = ObjectPath(name);
    // flock belongs to the open file, and each object opens its own, so two objects compete even
    // within one process.
    state->file = std::make_shared<LockFile>(state->path, true);
    if (!state->file->IsOpen()) return nullptr;
    return std::unique_ptr<NamedMutex>(new NamedMutex(std::move(state)));
}

NamedMutex::NamedMutex(std::unique_ptr<State> state) : m_pState(std::move(state)) {}

// Defined here because the header does not know State, which the unique_ptr must delete.
NamedMutex::~NamedMutex() = default;

// The map is asked first because flock succeeds again on an open file that already has the lock.
bool NamedMutex::TakeIfFree() { return !OwnedMutexes::Get().Find(m_pState->path) && m_pState->Lock(LOCK_NB); }

bool NamedMutex::Take(uint32_t milliseconds) {
    if (auto owned = OwnedMutexes::Get().Find(m_pState->path)) {
        // Sharing the file keeps the mutex locked until the last of the thread's objects that
        // share it is destroyed.
        m_pState->file = std::move(owned);
        return true;
    }
    if (milliseconds == INFINITE) return m_pState->Lock(0);

    // `flock` knows no time-out.
    const uint32_t start = timeGetTime();
    // Tries at least once, even with 0 milliseconds. The unsigned difference stays right when the
    // clock wraps: from 0xFFFFFFF0 to 0x10 it is 32.
    while (!m_pState->Lock(LOCK_NB)) {
        if (timeGetTime() - start >= milliseconds) return false;
        Sleep(1);
    }
    return true;
}

std::unique_ptr<NamedBlock> NamedBlock::Create(std::string_view name, uint64_t size) {
    if (size == 0) return nullptr;
    // Another process that is looking for the block can empty it just before it is held.
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (auto block = _Hold(name, size)) return block;
    }
    return nullptr;
}

std::unique_ptr<NamedBlock> NamedBlock::Open(std::string_view name) { return _Hold(name, 0); }

std::unique_ptr<NamedBlock> NamedBlock::_Hold(std::string_view name, uint64_t sizeIfNew) {
    LockFile file(ObjectPath(name), sizeIfNew != 0);
    if (!file.IsOpen()) return nullptr;

    // Whoever finds that nobody holds the block empties it, and an empty file is no block.
    if (file.Lock(LOCK_EX | LOCK_NB)) {
        if (ftruncate(file.Get(), 0) != 0 || sizeIfNew == 0) return nullptr;
        // Growing from length 0 makes the whole block read as zeros, whatever earlier holders
        // left.
        if (ftruncate(file.Get(), static_cast<off_t>(sizeIfNew)) != 0) return nullptr;
    }
    struct stat status;
    // Waits for a maker that is still sizing the file, or turns our own exclusive lock into a
    // shared one. That change is not atomic: another process can lock and empty the file in
    // between, so the size is read only afterwards.
    if (!file.Lock(LOCK_SH) || fstat(file.Get(), &status) != 0 || status.st_size == 0) return nullptr;

    const auto size = static_cast<size_t>(status.st_size);
    void* bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.Get(), 0);
    if (bytes == MAP_FAILED) return nullptr;
    return std::unique_ptr<NamedBlock>(new NamedBlock(file.Release(), {static_cast<uint8_t*>(bytes), size}));
}

NamedBlock::~NamedBlock() {
    // Once the lock is gone, another process may empty the file, so the mapping must go first.
    munmap(m_Bytes.data(), m_Bytes.size());
    close(m_File);
}

}  // namespace miravune::host
