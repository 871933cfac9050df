#include "graphics/text/line_breaker.h"

#include "platform/util/text_util.h"

namespace miravune {

CLineBreaker::CLineBreaker(std::string_view text, int columnsPerLine, int lineCount, Place start)
    : m_Text(RemoveCarriageReturns(text)),
      m_ColumnsPerLine(columnsPerLine),
      m_LineCount(lineCount),
      m_Place(start) {}

std::optional<CMessageCharCell> CLineBreaker::Next() {
    while (m_Offset < m_Text.size() && m_Place.line < m_LineCount) {
        // A line feed right after a full line is that line's end, not a second one.
        const bool lineFeed = m_Text[m_Offset] == '\n';
        if ((lineFeed || m_Place.filledColumns >= m_ColumnsPerLine) && !_StartNewLine()) break;
        if (lineFeed) {
            ++m_TrailingLineFeeds;
            ++m_Offset;
            continue;
        }

        m_TrailingLineFeeds = 0;
        const size_t length = IsSJISLeadByte(m_Text[m_Offset]) ? 2 : 1;
        m_Offset += length;
        if (m_Offset > m_Text.size()) break;
        m_Place.filledColumns += static_cast<int>(length);
        return CMessageCharCell{m_Text.substr(m_Offset - length, length), m_Place.line, m_Place.characters++};
    }
    return std::nullopt;
}

bool CLineBreaker::_StartNewLine() {
    m_Place = {.line = m_Place.line + 1};
    return m_Place.line < m_LineCount;
}

}  // namespace miravune
