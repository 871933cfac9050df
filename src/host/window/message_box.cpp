/*
 * Wraps a message into lines, works out the size of its box, and shows it as a modal overlay until
 * it is answered. The size is settled first because it decides where the box goes: over the owner
 * when that has room, or else in a window made to fit. Both ways share one loop, which pumps the
 * thread's messages while the overlay turns keys and clicks into an answer.
 */
#include "host/window/message_box.h"

#include <cmath>

#include "host/code_page.h"
#include "host/trouble.h"
#include "host/window/desktop.h"
#include "host/window/input/input_router.h"
#include "host/window/message_queue.h"
#include "host/window/overlay/overlay.h"
#include "host/window/window.h"
#include "host/window/window_list.h"

namespace miravune::host {
namespace {

constexpr int kMargin = 22;
constexpr int kCaptionHeight = 30;
constexpr int kIconSide = 34;
constexpr int kLinePitch = 22;
constexpr int kTextLeft = kMargin + kIconSide + 16;
constexpr int kMinWidth = 300;
constexpr int kMaxTextWidth = 480;
constexpr size_t kMaxLines = 18;
constexpr SIZE kButtonSize{100, 30};
constexpr int kButtonGap = 12;
constexpr int kFooterHeight = kButtonSize.cy + 2 * kButtonGap;

constexpr uint32_t kPaperColor = 0xFAFAFA;
constexpr uint32_t kFooterColor = 0xECEDF0;
constexpr uint32_t kAccentColor = 0x2F6FC4;
constexpr uint32_t kErrorColor = 0xC8372D;

// The key picks its choice at once, whichever button has the focus.
struct Choice {
    MessageAnswer answer;
    std::string_view label;
    int key;
};

constexpr Choice kOk[] = {{MessageAnswer::Ok, "OK", VK_ESCAPE}};
// Esc picks the last entry, so No has to stay last.
constexpr Choice kYesNo[] = {{MessageAnswer::Yes, "はい(Y)", 'Y'}, {MessageAnswer::No, "いいえ(N)", 'N'}};

// Measures the whole line with each new character, so a line breaks before the character that
// would pass kMaxTextWidth, even inside a word. Empty text still gives one empty line.
std::vector<std::string> BreakIntoLines(std::string_view text, const Font& font) {
    std::vector<std::string> lines(1);
    while (!text.empty()) {
        const std::string character(TakeCharacter(text));
        if (character == "\r") continue;
        if (character == "\n" || font.Measure(lines.back() + character).cx > kMaxTextWidth) {
            // Text beyond the last allowed line is dropped, which keeps the height of the box
            // bounded.
            if (lines.size() == kMaxLines) break;
            lines.emplace_back();
        }
        if (character != "\n") lines.back() += character;
    }
    return lines;
}

// Blends each byte on its own, so the order of red and blue does not matter. Halfway from 0xFAFAFA
// to 0x2F6FC4 the low byte goes from 250 to 196 and becomes 223.
uint32_t MixColors(uint32_t from, uint32_t to, double share) {
    uint32_t mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel =
            std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, std::clamp(share, 0.0, 1.0));
        mixed |= static_cast<uint32_t>(std::lround(channel)) << shift;
    }
    return mixed;
}

// A disc with an "i" for information, and the same upside down, a "!", for an error.
void DrawIcon(Canvas& sheet, POINT at, MessageIcon icon) {
    constexpr double kRadius = kIconSide / 2.0;
    const bool error = icon == MessageIcon::Error;
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            // How far the pixel's centre lies inside the rim. MixColors clamps it to 0..1, which
            // smooths the edge: at x 0, y 16 it is 17 - 16.51, about 0.49, so the pixel is half
            // tinted. In the corners it is negative and the paper colour stays.
            const double cover = kRadius - std::hypot(x + 0.5 - kRadius, y + 0.5 - kRadius);
            sheet.SetPixel(at + POINT{x, y},
                           MixColors(kPaperColor, error ? kErrorColor : kAccentColor, cover));
        }
    }
    for (RECT stroke : {RECT{15, 8, 19, 12}, RECT{15, 15, 19, 26}}) {
        // The dot at rows 8 to 12 moves to 22 to 26, and the stem at 15 to 26 moves to 8 to 19.
        if (error) stroke = {stroke.left, kIconSide - stroke.bottom, stroke.right, kIconSide - stroke.top};
        sheet.Fill(Offset(stroke, at), 0xFFFFFF);
    }
}

// The part of a box that does not depend on the window it is shown in.
struct Contents {
    Question question;
    MessageIcon icon;
    std::vector<std::string> lines;
    SIZE size;
};

class Box final : public Overlay {
public:
    // One line of text gives a height of 30 + 44 + 54 + 34 = 162, since the icon is taller than
    // the line; three lines give 194. The width stays 300 for short lines and reaches 72 + 480 +
    // 22 = 574 for a full one.
    static Contents LayOut(Question question, MessageIcon icon) {
        const Font font = GetFont();
        std::vector<std::string> lines = BreakIntoLines(question.text, font);
        SIZE size{kMinWidth, kCaptionHeight + 2 * kMargin + kFooterHeight};
        for (const std::string& line : lines)
            size.cx = std::max(size.cx, kTextLeft + font.Measure(line).cx + kMargin);
        size.cy += std::max(kIconSide, kLinePitch * static_cast<int>(lines.size()));
        return {std::move(question), icon, std::move(lines), size};
    }

    // Keeps a reference to the contents, which must outlive the box. The client area must be at
    // least as large as they are, or the box would start at a negative position.
    Box(Window& window, const Contents& contents)
        : Overlay(window),
          m_Contents(contents),
          m_Choices(contents.question.yesOrNo ? std::span<const Choice>(kYesNo) : kOk) {
        const SIZE room = window.GetClientSize();
        m_Area =
            MakeRect({(room.cx - contents.size.cx) / 2, (room.cy - contents.size.cy) / 2}, contents.size);
        const int pitch = kButtonSize.cx + kButtonGap;
        // Two buttons start 224 pixels from the right edge, and the second ends one gap short of
        // it.
        POINT at{m_Area.right - pitch * static_cast<int>(m_Choices.size()),
                 m_Area.bottom - kFooterHeight + kButtonGap};
        for (; m_Buttons.size() < m_Choices.size(); at.x += pitch)
            m_Buttons.push_back(MakeRect(at, kButtonSize));
    }

    MessageAnswer GetAnswer() const { return m_Answer; }

    void Draw(Canvas& sheet) const override {
        const Font font = GetFont();
        sheet.Fill(m_Area, kPaperColor);
        sheet.Fill({m_Area.left, m_Area.bottom - kFooterHeight, m_Area.right, m_Area.bottom}, kFooterColor);
        DrawCaption(sheet, MakeRect(m_Area.TopLeft(), {m_Area.Width(), kCaptionHeight}),
                    m_Contents.question.caption);
        DrawOutline(sheet, m_Area, kEdgeColor);

        const int top = m_Area.top + kCaptionHeight + kMargin;
        const int textHeight = kLinePitch * static_cast<int>(m_Contents.lines.size());
        // Moves down by at most 5 pixels, which centres the icon on the first two lines however
        // many follow.
        DrawIcon(sheet, {m_Area.left + kMargin, top + std::clamp(textHeight - kIconSide, 0, 10) / 2},
                 m_Contents.icon);
        // Beside the taller icon a single line is lowered by (34 - 22) / 2 = 6 pixels, on top of
        // centring the font in its pitch.
        POINT at{m_Area.left + kTextLeft,
                 top + (std::max(0, kIconSide - textHeight) + kLinePitch - font.LineHeight()) / 2};
        for (const std::string& line : m_Contents.lines) {
            font.Draw(sheet, at, line, SwapRedBlue(kTextColor));
            at.y += kLinePitch;
        }
        for (size_t button = 0; button < m_Buttons.size(); ++button) _DrawButton(sheet, font, button);
    }

    void OnKey(int key) override {
        for (size_t button = 0; button < m_Choices.size(); ++button) {
            if (m_Choices[button].key == key) OnClick(button);
        }
        if (key == VK_RETURN || key == VK_SPACE) OnClick(m_Focus);
        // In an OK box the loop above has already answered, and this second call changes nothing.
        if (key == VK_ESCAPE) OnClick(m_Choices.size() - 1);
        if (key == VK_TAB || key == VK_LEFT || key == VK_RIGHT) {
            // With at most two choices, a step back is the same as a step forward, so one sum
            // serves all three keys.
            m_Focus = (m_Focus + 1) % m_Choices.size();
            Redraw();
        }
    }

private:
    void OnClick(size_t button) override {
        // The first answer stands, since one round of PumpMessages may deliver more keys or clicks
        // before Ask looks.
        if (m_Answer == MessageAnswer::None) m_Answer = m_Choices[button].answer;
    }

    void _DrawButton(Canvas& sheet, const Font& font, size_t button) const {
        const RECT& area = m_Buttons[button];
        sheet.Fill(area, GetButtonColor(GetLook(button)));
        DrawOutline(sheet, area, button == m_Focus ? kAccentColor : kEdgeColor);
        if (button == m_Focus) {
            DrawOutline(sheet, {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1}, kAccentColor);
        }
        const std::string label = ToCodePage(m_Choices[button].label);
        const SIZE size = font.Measure(label);
        font.Draw(sheet, area.TopLeft() + POINT{(area.Width() - size.cx) / 2, (area.Height() - size.cy) / 2},
                  label, SwapRedBlue(kTextColor));
    }

    const Contents& m_Contents;
    std::span<const Choice> m_Choices;
    size_t m_Focus = 0;
    // None also means "not answered yet", which keeps the loop in Ask going.
    MessageAnswer m_Answer = MessageAnswer::None;
};

// What BeginModal returns goes back to EndModal, which pairs the calls when a handler run by the
// loop opens another box.
MessageAnswer Ask(Window& window, const Contents& contents) {
    if (window.IsIconic()) window.Restore();
    Box box(window, contents);
    Overlay* const outer = window.GetInput().BeginModal(box);
    // A handler may destroy the window, so IsWindow is asked after the pump and before the window
    // is used again. An answer given in the same round as WM_QUIT is still returned.
    while (PumpMessages() && IsWindow(&window) && box.GetAnswer() == MessageAnswer::None) {
        window.GetDesktopWindow().AwaitAnswer(contents.question);
    }
    if (IsWindow(&window)) window.GetInput().EndModal(outer);
    return box.GetAnswer();
}

// The client area is exactly the size of the box. When the window cannot be created, the message
// goes to ReportTrouble instead.
MessageAnswer AskInOwnWindow(const Contents& contents) {
    const std::unique_ptr<Window> window =
        Window::Create({.title = contents.question.caption, .style = WS_POPUP, .clientSize = contents.size});
    if (!window) {
        ReportTrouble(contents.question.caption, contents.question.text);
        return MessageAnswer::None;
    }
    window->SetProcedure([](HWND self, uint32_t message, WPARAM wParam, LPARAM lParam) {
        return Window::DefaultProcedure(self, message == WM_CLOSE ? WM_ENDSESSION : message, wParam, lParam);
    });
    // The window was created without WS_VISIBLE, so it can be placed before it appears.
    window->Center();
    window->SetVisible(true);
    window->BringToTop();
    return Ask(*window, contents);
}

}  // namespace

MessageAnswer ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                             MessageButtons buttons, MessageIcon icon) {
    const Contents contents =
        Box::LayOut({std::string(text), std::string(caption), buttons == MessageButtons::YesNo}, icon);
    // An owner that has a parent, was set up without WS_VISIBLE or is too small for the whole box
    // is passed over.
    const bool ownerCanShowIt =
        owner && !owner->GetSetup().parent && (owner->GetSetup().style & WS_VISIBLE) &&
        owner->GetClientSize().cx >= contents.size.cx && owner->GetClientSize().cy >= contents.size.cy;
    return ownerCanShowIt ? Ask(*owner, contents) : AskInOwnWindow(contents);
}

}  // namespace miravune::host
