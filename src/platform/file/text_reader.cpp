/*
 * Cuts text into lines and lines into fields. `ReadLine` takes a raw line, drops its comment and
 * repeated separators, skips it if nothing is left and splits the rest. The position passes over
 * every raw line, but the count rises only for those handed out.
 */
#include "platform/file/text_reader.h"

#include "platform/file/byte_reader.h"
#include "platform/file/file.h"
#include "platform/util/text_util.h"

namespace miravune {
namespace {

bool IsBlank(std::string_view character) { return character == " " || character == "\t"; }

}  // namespace

bool CTextReader::Open(std::string_view path) {
    const auto bytes = ReadDataFile(path);
    if (bytes) OpenText(AsText(*bytes));
    return bytes.has_value();
}

void CTextReader::OpenText(std::string_view text) {
    // Even an empty text holds one raw line, so `IsEnd` can be false when `ReadLine` finds nothing
    // more.
    m_Text = std::string(text) + '\n';
    Rewind();
}

void CTextReader::Release() {
    // Swapping with a temporary gives the memory back, which `clear` need not do.
    std::string().swap(m_Text);
    m_Position = 0;
}

void CTextReader::Close() {
    Release();
    Rewind();
}

bool CTextReader::ReadLine(std::span<std::string> fields) {
    for (std::string& field : fields) field.clear();
    while (!IsEnd()) {
        const std::string line = _Tidy(_TakeRawLine());
        // A line of a single space is not empty here: it is handed out with empty fields and
        // counted.
        if (line.empty()) continue;
        _Split(line, fields);
        ++m_LineCount;
        return true;
    }
    return false;
}

void CTextReader::Rewind() {
    m_Position = 0;
    m_LineCount = 0;
}

bool CTextReader::SkipLines(int count) {
    Rewind();
    // Without fields, `ReadLine` still skips and counts lines by the same rules as a real read.
    while (m_LineCount < count && ReadLine({})) {
    }
    return m_LineCount == count;
}

std::string CTextReader::_TakeRawLine() {
    std::string line;
    std::string_view rest = std::string_view(m_Text).substr(m_Position);
    while (!rest.empty()) {
        const std::string_view character = TakeCharacter(rest);
        if (character == "\n") break;
        if (character != "\r") line += character;
    }
    m_Position = m_Text.size() - rest.size();
    return line;
}

// `previous` also follows dropped characters, so a tab and two spaces shrink to the tab. A blank
// before "//" stays.
std::string CTextReader::_Tidy(std::string_view line) const {
    std::string tidy;
    for (std::string_view previous; !line.empty() && !line.starts_with("//");) {
        const std::string_view character = TakeCharacter(line);
        const bool repeatsBlank = m_Options.collapseBlanks && IsBlank(character) && IsBlank(previous);
        const bool repeatsComma = m_Options.collapseCommas && character == "," && previous == ",";
        if (!repeatsBlank && !repeatsComma) tidy += character;
        previous = character;
    }
    return tidy;
}

void CTextReader::_Split(std::string_view line, std::span<std::string> fields) const {
    if (m_Options.collapseBlanks && line.starts_with(' ')) line.remove_prefix(1);
    while (!line.empty() && !fields.empty()) {
        const std::string_view character = TakeCharacter(line);
        // Each separator moves on one field, so by default "1, 2" gives "1", an empty field and
        // "2".
        if ((m_Options.splitAtBlank && IsBlank(character)) || (m_Options.splitAtComma && character == ",")) {
            fields = fields.subspan(1);
        } else {
            fields.front() += character;
        }
    }
}

}  // namespace miravune
