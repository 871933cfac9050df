#pragma once

#include <functional>

namespace miravune::host {

enum class FileCall { Open, Read, Write, SetMode, Sync, Close, Rename, MakeFolder };

enum class FileFault {
    None,
    Fail,   // The call is not made and reports an input/output error.
    Short,  // A read or write moves half of its bytes; other calls go through.
};

// Drives file failures by hand. While one lives, it is asked before each system call of `File`,
// `ReplaceFile` and `MakeFolder`. Calls that `decide` itself makes are not asked about. It affects only
// the thread that made it.
class FileFaults {
public:
    explicit FileFaults(std::function<FileFault(FileCall)> decide);
    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    static FileFault Ask(FileCall call);

private:
    std::function<FileFault(FileCall)> m_Decide;
    FileFaults* m_pOuter;
};

}  // namespace miravune::host
