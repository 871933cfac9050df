#pragma once

namespace miravune {

// The devices bracket their use of a thread with these. The host needs no set-up for each thread, so
// they only count, and `ComInitialize` cannot fail.
bool ComInitialize();
void ComUninitialize();

// Whether the calling thread has a `ComInitialize` outstanding.
bool IsComInitialized();

}  // namespace miravune
