/*
 * Swaps the C library's `stderr` for a stream whose write callback appends to a string. Printing
 * threads and `Take` share one mutex for that string.
 */
#include "support/host/trouble_capture.h"

#include <mutex>
#include <sstream>
#include <utility>

#include "host/trouble.h"

namespace miravune::test {
namespace {

std::mutex g_TextMutex;

ssize_t Append(void* text, const char* bytes, size_t size) {
    const std::lock_guard lock(g_TextMutex);
    static_cast<std::string*>(text)->append(bytes, size);
    return static_cast<ssize_t>(size);
}

}  // namespace

TroubleCapture::TroubleCapture()
    : m_pStream(fopencookie(&m_Text, "w", {.write = Append})), m_pPrevious(std::exchange(stderr, m_pStream)) {
    // Unbuffered, so that printed text is in the string before `Take` looks.
    setbuf(m_pStream, nullptr);
    host::ForgetTroubles();
}

TroubleCapture::~TroubleCapture() {
    // Put back first, so that `stderr` does not point to a closed stream.
    stderr = m_pPrevious;
    fclose(m_pStream);
}

std::vector<std::string> TroubleCapture::Take() {
    host::ForgetTroubles();
    const std::lock_guard lock(g_TextMutex);
    std::istringstream text(std::exchange(m_Text, {}));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace miravune::test
