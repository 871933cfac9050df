// Laying out outlined kanji with warm glyphs, as the message window does for each line of the story.

#include <string>

#include "areas.h"
#include "graphics/text/message_text.h"
#include "measure.h"

namespace miravune::bench {
namespace {

constexpr int kKanjiPerLine = 24;
constexpr int kFullMessage = 4 * kKanjiPerLine;

// All different, from the common kanji of the code page.
std::string Kanji(int count) {
    constexpr int kPerRow = 94;
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>(0x89 + i / kPerRow);
        text += static_cast<char>(0x9F + i % kPerRow);
    }
    return text;
}

struct Message {
    explicit Message(int count) : kanji(Kanji(count)) {
        text.GetDefaultFont()->SetSize(22, 0);
        text.GetDefaultFont()->SetTextColor(RGB(255, 255, 255));
        text.SetCharsPerLine(2 * kKanjiPerLine);
        text.SetLineCount(count / kKanjiPerLine);
        text.SetRevealEffect(CharSpriteKind::Fade);
        LayOut();
    }

    void LayOut() {
        text.SetText(kanji);
        text.StartReveal();
    }

    std::string kanji;
    CMessageText text;
};

void LayOutFullMessage(State& state) {
    Message message(kFullMessage);
    Time(state, [&] { message.LayOut(); });
}

void LayOutLongerMessage(State& state) {
    Message full(kFullMessage), longer(4 * kFullMessage);
    const auto layOut = [](Message* message) {
        message->LayOut();
        return true;
    };
    CompareSizes(state, layOut, &full, &longer);
}

}  // namespace

void AddText() {
    Add("text/layout_96", LayOutFullMessage, "120 copies");
    Add("text/layout_384_over_96", LayOutLongerMessage, "ratio near 4");
}

}  // namespace miravune::bench
