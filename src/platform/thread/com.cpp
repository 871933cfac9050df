#include "platform/thread/com.h"

#include "platform/thread/thread_local.h"

namespace miravune {
namespace {

// Never destroyed: static devices uninitialise while the process ends.
CThreadLocal<int>& Counts() {
    static auto& counts = *new CThreadLocal<int>;
    return counts;
}

}  // namespace

bool ComInitialize() {
    const int* count = Counts().Get();
    Counts().Set(count ? *count + 1 : 1);
    return true;
}

void ComUninitialize() {
    int* count = Counts().Get();
    if (count && --*count == 0) Counts().EraseCurrent();
}

bool IsComInitialized() { return Counts().Get() != nullptr; }

}  // namespace miravune
