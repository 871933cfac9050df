#include "host/file/file_faults.h"

#include <utility>

namespace miravune::host {
namespace {

thread_local FileFaults* g_pFaults = nullptr;

}  // namespace

FileFaults::FileFaults(std::function<FileFault(FileCall)> decide)
    : m_Decide(std::move(decide)), m_pOuter(std::exchange(g_pFaults, this)) {}

FileFaults::~FileFaults() { g_pFaults = m_pOuter; }

FileFault FileFaults::Ask(FileCall call) {
    FileFaults* faults = std::exchange(g_pFaults, nullptr);
    const FileFault fault = faults ? faults->m_Decide(call) : FileFault::None;
    g_pFaults = faults;
    return fault;
}

}  // namespace miravune::host
