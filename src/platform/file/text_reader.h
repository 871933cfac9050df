#pragma once

#include <span>
#include <string>
#include <string_view>

namespace miravune {

// Reads a table of code page 932 text line by line, split into fields. "//" begins a comment; there are no
// quotes and no escapes. One thread at a time.
class CTextReader {
public:
    struct Options {
        bool splitAtBlank = true;  // Tabs count as blanks.
        bool splitAtComma = true;
        bool collapseBlanks = true;  // A run shrinks to its first character, and a leading space is skipped.
        bool collapseCommas = false;
    };

    // Loads through `CFile`. A failure changes nothing.
    bool Open(std::string_view path);
    // Reads from a copy of `text` instead of a file.
    void OpenText(std::string_view text);
    // Frees the text; `Release` keeps the line count.
    void Release();
    void Close();

    // Fills the fields from the next line that is not empty. Missing fields are empty and surplus ones are
    // dropped. False, with empty fields, when no line is left.
    bool ReadLine(std::span<std::string> fields);
    bool IsEnd() const { return m_Position >= m_Text.size(); }

    void Rewind();
    // Rewinds and passes over exactly `count` lines.
    bool SkipLines(int count);
    // The lines handed out since the last rewind.
    int GetLineCount() const { return m_LineCount; }

    const Options& GetOptions() const { return m_Options; }
    void SetOptions(const Options& options) { m_Options = options; }

private:
    std::string _TakeRawLine();
    std::string _Tidy(std::string_view line) const;
    void _Split(std::string_view line, std::span<std::string> fields) const;

    std::string m_Text;  // With a line feed appended.
    size_t m_Position = 0;
    int m_LineCount = 0;
    Options m_Options;
};

}  // namespace miravune
