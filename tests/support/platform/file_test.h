#pragma once

#include <gmock/gmock.h>

#include "platform/file/byte_reader.h"
#include "platform/file/file_interface.h"
#include "support/host/temp_folder.h"
#include "support/host/trouble_capture.h"

namespace miravune::test {

using Bytes = std::vector<uint8_t>;

// Blanks are ignored.
inline Bytes FromHex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

// What a kind of file reads for the path, or the result of its failed `Load`, as in "(-1)".
template <class File>
std::string LoadText(std::string_view path) {
    File file;
    if (const int result = file.Load(path); result != kFileOpened) return '(' + std::to_string(result) + ')';
    return std::string(AsText(ReadBytes(file, file.GetSize()).value()));
}

// A test in a folder of its own, which fails for any line on standard error that it does not take.
class FileTest : public testing::Test {
protected:
    ~FileTest() override { EXPECT_THAT(trouble.Take(), testing::IsEmpty()); }

    void ExpectOneLineAbout(std::string_view subject) {
        EXPECT_THAT(trouble.Take(), testing::ElementsAre(testing::HasSubstr(std::string(subject) + ": ")));
    }

    TempFolder folder;
    TroubleCapture trouble;
};

}  // namespace miravune::test
