#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace miravune::test {

// Collects the lines that any thread prints to `stderr` while this lives. The descriptor is left alone, so
// a sanitizer's report is still seen.
class TroubleCapture {
public:
    TroubleCapture();
    ~TroubleCapture();
    TroubleCapture(const TroubleCapture&) = delete;
    TroubleCapture& operator=(const TroubleCapture&) = delete;

    // The lines since the last call, in UTF-8 and without their line feeds. A trouble that
    // comes again after this is reported again.
    std::vector<std::string> Take();

private:
    std::string m_Text;
    FILE* m_pStream;
    FILE* m_pPrevious;
};

}  // namespace miravune::test
