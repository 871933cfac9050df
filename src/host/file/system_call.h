#pragma once

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "host/code_page.h"
#include "host/file/file_faults.h"

// For the host's own use: system calls that `FileFaults` can fail and that a signal cannot.
namespace miravune::host {

// `call` takes the number of bytes to move.
template <typename Call>
int64_t TransferCall(FileCall kind, size_t size, Call call) {
    const FileFault fault = FileFaults::Ask(kind);
    if (fault == FileFault::Fail) {
        errno = EIO;
        return -1;
    }
    int64_t result = 0;
    do {
        result = call(fault == FileFault::Short ? (size + 1) / 2 : size);
    } while (result < 0 && errno == EINTR);
    return result;
}

template <typename Call>
int SystemCall(FileCall kind, Call call) {
    return static_cast<int>(TransferCall(kind, 0, [&](size_t) { return call(); }));
}

inline std::string ErrorText(int error) { return ToCodePage(std::generic_category().message(error)); }

}  // namespace miravune::host
