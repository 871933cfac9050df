#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace miravune {

// One character of a laid-out text. The column is its index within the line.
struct CMessageCharCell {
    std::string m_Char;
    int m_Line = 0;
    int m_Column = 0;

    friend bool operator==(const CMessageCharCell&, const CMessageCharCell&) = default;
};

// Deals the characters of a text out to lines. A line ends at a line feed or once its single-byte
// columns are filled, so a pair that starts in the last column overhangs by one. There is no word wrap.
class CLineBreaker {
public:
    struct Place {
        int line = 0;
        int filledColumns = 0;
        int characters = 0;
    };

    CLineBreaker(std::string_view text, int columnsPerLine, int lineCount, Place start);

    // Nothing once the text or the lines have run out.
    std::optional<CMessageCharCell> Next();

    // The line feeds met since the last character.
    int GetTrailingLineFeeds() const { return m_TrailingLineFeeds; }

private:
    bool _StartNewLine();

    const std::string m_Text;
    const int m_ColumnsPerLine;
    const int m_LineCount;
    size_t m_Offset = 0;
    Place m_Place;
    int m_TrailingLineFeeds = 0;
};

}  // namespace miravune
