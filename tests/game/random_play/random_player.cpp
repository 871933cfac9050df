/*
 * Turns one stream of random numbers into desktop input, one planned step a frame. Act first lets
 * time pass and perhaps disturbs the game, then changes the errand if it is done or out of time,
 * and last runs the front entry of a queue. When the queue is empty, the planning methods look at
 * the scene and append moves, clicks and waits, either towards the errand or for fiddling. The
 * random choices share one generator, so adding, removing or reordering a draw changes the whole
 * run of a seed.
 */
#include "game/random_play/random_player.h"

#include <algorithm>

#include "game/app/editions.h"
#include "game/app/screen.h"
#include "game/story/adv_scene.h"
#include "support/game/screen_places.h"

namespace miravune::test {
namespace {

using namespace place;
using Kind = host::DesktopEvent::Kind;

// All other places lie on the way to these.
constexpr Place kErrands[] = {kSaved, kStoryEnd,   kLoadInGame,      kLoaded,        kReplayStart, kPictures,
                              kMusic, kAnimations, kConfigFromTitle, kLoadFromTitle, kProgramEnd};
// An errand that takes longer is given up for another. The end of the story gets more than five
// times as long.
constexpr int kErrandFrames = 3000;
constexpr int kStoryFrames = 16000;

// Positions in the picture, which _MoveTo scales to the screen.
constexpr POINT kConfigButton{730, 460};
constexpr POINT kExitTab{60, 40};
constexpr POINT kSaveLoadTab{620, 40};
constexpr POINT kFirstCell{80, 100};
constexpr POINT kSlotReturn{760, 565};
constexpr POINT PanelRow(int row) { return {400, 200 + 44 * row}; }

// Long enough for a click to take effect and for what it opens to come to rest.
constexpr int kSettle = 32;

// Where a screen has things to click.
constexpr RECT kTitleAreas[] = {{330, 160, 470, 420}};
// The first area stands twice, so that two picks of three land in it.
constexpr RECT kStoryAreas[] = {{640, 440, 790, 575}, {640, 440, 790, 575}, {160, 150, 640, 300}};
constexpr RECT kConfigAreas[] = {{30, 10, 690, 70},    {30, 10, 790, 70},    {250, 184, 620, 400},
                                 {285, 184, 520, 350}, {285, 184, 520, 400}, {720, 405, 790, 470}};
constexpr RECT kSlotAreas[] = {
    {100, 80, 690, 580}, {590, 126, 680, 540}, {712, 67, 760, 240}, {738, 434, 785, 590}};
constexpr RECT kGalleryAreas[] = {
    {0, 40, 320, 170}, {0, 40, 800, 480}, {240, 545, 576, 590}, {576, 545, 730, 590}};
constexpr RECT kMusicAreas[] = {{24, 104, 300, 300}, {304, 528, 520, 575}, {535, 530, 680, 565}};

// Scenes without areas of their own, the game scene among them, get those of the story. The spans
// stay valid because they view constant arrays.
std::span<const RECT> AreasOf(int scene) {
    switch (scene) {
        case SceneId::Title: return kTitleAreas;
        case SceneId::ConfigFromTitle:
        case SceneId::ConfigInGame: return kConfigAreas;
        case SceneId::LoadFromTitle:
        case SceneId::LoadInGame:
        case SceneId::SaveInGame: return kSlotAreas;
        case SceneId::PictureGallery:
        case SceneId::ReplayGallery:
        case SceneId::AnimationGallery: return kGalleryAreas;
        case SceneId::SoundGallery: return kMusicAreas;
        default: return kStoryAreas;
    }
}

// Repeated entries weight the pick: three presses of five use the left button.
constexpr int kButtons[] = {VK_LBUTTON, VK_LBUTTON, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
constexpr int kKeys[] = {VK_SPACE,  VK_SPACE, VK_RETURN, VK_ESCAPE, VK_CONTROL, VK_SHIFT, VK_BACK,
                         VK_DELETE, VK_LEFT,  VK_RIGHT,  VK_HOME,   VK_END,     VK_TAB,   VK_MENU};
// Besides plain words these hold a format specifier, a backslash, control characters, an emoji
// beyond 16 bits and bytes that are not valid UTF-8.
constexpr std::string_view kTexts[] = {
    "a",     " ",
    "ferry", "%s%n\\",
    "灯台",  "表ソ能",
    "ｶﾀｶﾅ",  "é€😀",
    "\n\t",  "\xFF\xE3\x81",
    "",      "とてもながいながいながいながいながいながいコメントです, and it goes on and on"};
constexpr int kDepths[] = {16, 24, 32, 32};
// One frame in so many brings a disturbance. Only the 2 lies below the limit of 10 at which Act
// shortens the mood.
constexpr int kFramesPerDisturbance[] = {200, 200, 60, 60, 15, 2};

// The machine is often slow, so that the game leaves frames out, which also makes the run short.
constexpr int kFramesPerDraw[] = {1, 3, 12, 12, 12, 12, 12, 12, 12, 12};
constexpr uint32_t kSlowFrameMilliseconds = 18;

}  // namespace

// The handler keeps this, so the player must stay alive and in place for as long as a box may call
// it.
RandomPlayer::RandomPlayer(TestGame& game, uint32_t seed, CountVisits countVisits)
    : m_Game(game), m_Desktop(game.Desktop()), m_Random(seed), m_CountVisits(std::move(countVisits)) {
    m_Desktop.OnNextBox([this] { _AnswerBox(); });
}

void RandomPlayer::Act() {
    // The count starts at 0, so the first frame already draws a mood.
    if (--m_MoodFramesLeft <= 0) {
        m_FramesPerDisturbance = _AnyOf(kFramesPerDisturbance);
        m_FramesPerDraw = _AnyOf(kFramesPerDraw);
        // A wild mood lasts 20 to 119 frames, any other 20 to 419.
        m_MoodFramesLeft = 20 + _Below(m_FramesPerDisturbance < 10 ? 100 : 400);
    }
    // With 12, eleven frames of twelve cost extra time. With 1 the remainder is always 0, and the
    // clock gets nothing extra here.
    if (m_MoodFramesLeft % m_FramesPerDraw != 0) m_Game.Clock().Advance(kSlowFrameMilliseconds);
    // Counted down before _Disturb may set it anew, so that even an absence of 1 lasts until the
    // next frame.
    if (m_FramesAway > 0 && --m_FramesAway == 0) {
        m_Desktop.Send({Kind::Restored});
        m_Desktop.SetFocus(true);
    }
    if (_OneIn(m_FramesPerDisturbance)) _Disturb();

    // A count above the one noted at the choice means that the errand is done. In the first frame
    // no time is left, which makes the first choice before m_Errand is looked up.
    if (--m_ErrandFramesLeft <= 0 || m_CountVisits(m_Errand) > m_VisitsBefore) _ChooseErrand();
    // Steps planned for the old scene would click at things that are no longer there. What they
    // held down is let go by _Plan.
    if (std::exchange(m_PlanScene, m_Game.GetSceneId()) != m_Game.GetSceneId()) m_Plan.clear();
    while (m_Plan.empty()) _Plan();
    // An empty entry is a frame of waiting, and calling it would throw.
    if (m_Plan.front()) m_Plan.front()();
    m_Plan.pop_front();
}

// The right and bottom edges are left out: an area from 330 to 470 gives 330 to 469. The area must
// not be empty, since _Below divides by its size.
POINT RandomPlayer::_AnyPoint(const RECT& area) {
    return area.TopLeft() + POINT{_Below(area.Width()), _Below(area.Height())};
}

void RandomPlayer::_ChooseErrand() {
    // One that has failed waits for its next turn, for it may need another to be done first.
    std::vector<Place> errands;
    std::ranges::copy_if(kErrands, std::back_inserter(errands), [&](Place errand) {
        return errand != m_Errand && (errand != kAnimations || IsAddOnInstalled());
    });
    // The first errand in table order with no visit wins, and chance decides once there is none.
    // If the only unseen one has just failed, another is therefore drawn at random before it gets
    // its next turn.
    const auto unseen = std::ranges::find(errands, 0, m_CountVisits);
    m_Errand = unseen != errands.end() ? *unseen : _AnyOf(errands);
    m_VisitsBefore = m_CountVisits(m_Errand);
    m_ErrandFramesLeft = m_Errand == kStoryEnd ? kStoryFrames : kErrandFrames;
    // A newcomer looks round briefly, and stays longer once all has been seen.
    m_FiddlesLeft = 5 + _Below(unseen != errands.end() ? 10 : 80);
}

// Act repeats this until the queue holds something, so each branch appends at least one entry.
void RandomPlayer::_Plan() {
    // Mouse buttons are among these keys. One still held from a dropped plan or a disturbance
    // would turn the next click into something else.
    for (int key = 0; key < kKeyCount; ++key) {
        if (m_Down[key]) _SetDown(key, false);
    }
    if (m_Game.IsInInnerLoop()) {
        // No is as likely as Yes while fiddling, but later comes one time in eight, so that
        // errands get their confirmations. A dialog uses up no fiddle.
        _ThenClick(_OneIn(m_FiddlesLeft > 0 ? 2 : 8) ? kDialogNo : kDialogYes, 10);
    } else if (m_FiddlesLeft > 0 || _OneIn(6)) {
        // One plan in six fiddles even after the quota is used up, and the count must then stay at
        // 0.
        m_FiddlesLeft = std::max(m_FiddlesLeft - 1, 0);
        _PlanFiddling();
    } else {
        _PlanErrand();
    }
}

void RandomPlayer::_PlanErrand() {
    // The close box needs no particular scene, so this comes before the scene is asked for.
    if (m_Errand == kProgramEnd) return _Then([this] { m_Desktop.ClickCloseBox(); }, 5);
    // Waits a single frame and then plans afresh, for as long as the transition runs. The start
    // screen gets its input regardless.
    if (m_Game.App().m_Transition.IsActive() && m_PlanScene != SceneId::Start) return _Then({});

    switch (m_PlanScene) {
        case SceneId::Title: return _PlanErrandFromTitle();
        case SceneId::ConfigInGame: return _PlanErrandFromConfig();
        case SceneId::LoadFromTitle:
        case SceneId::LoadInGame:
        case SceneId::SaveInGame: return _PlanErrandFromSlots();
        case SceneId::Game:
            // Other errands also read on one time in three, and otherwise head for the
            // configuration, whose tabs lead on to the slots or the exit.
            if (m_Errand == kStoryEnd || _OneIn(3)) return _PlanReading();
            return _ThenClick(kConfigButton, 10);
        case SceneId::ReplayGallery:
            // One time in eight it leaves instead, so that a cell which starts nothing cannot hold
            // the errand.
            if (m_Errand == kReplayStart && !_OneIn(8)) return _ThenClick(kFirstCell, 10);
            [[fallthrough]];
        case SceneId::PictureGallery:
        case SceneId::AnimationGallery:
        case SceneId::SoundGallery:
        case SceneId::ConfigFromTitle: return _ThenCancel(10);
        default: return _ThenHold(VK_SPACE, 1, 3);
    }
}

void RandomPlayer::_PlanErrandFromTitle() {
    enum Row { Start, Load, Extras, Configuration };
    const auto choose = [this](int row) { _ThenClick(TitleRow(row), kSettle); };
    // A sub-menu may be open.
    _ThenCancel(kSettle - 8);
    if (m_Errand == kConfigFromTitle) return choose(Configuration);
    if (m_Errand == kLoadFromTitle || m_Errand == kLoaded) return choose(Load);

    // The index is the row to click, so the order must be that of the menu. Without the add-on the
    // animations drop out, and music moves from row 3 to row 2.
    std::vector extras{kPictures, kReplayStart, kAnimations, kMusic};
    if (!IsAddOnInstalled()) std::erase(extras, kAnimations);
    const auto extra = std::ranges::find(extras, m_Errand);
    // An errand that is not among the extras needs a running game, so it chooses Start and then
    // one of the first two rows.
    choose(extra != extras.end() ? Extras : Start);
    choose(extra != extras.end() ? static_cast<int>(extra - extras.begin()) : _Below(2));
}

void RandomPlayer::_PlanErrandFromConfig() {
    if (m_Errand == kStoryEnd) return _ThenCancel(10);
    const bool loads = m_Errand == kLoadInGame || m_Errand == kLoaded;
    // During a replay the slots are passed over, and the exit tab is clicked instead.
    const bool usesSlots = (loads || m_Errand == kSaved) && !m_Game.App().IsReplaying();
    _ThenClick(usesSlots ? kSaveLoadTab : kExitTab, kSettle - 10);
    // Loading takes row 1, at y 244, while saving and leaving take row 0, at y 200.
    _ThenClick(PanelRow(usesSlots && loads ? 1 : 0), 10);
}

void RandomPlayer::_PlanErrandFromSlots() {
    const Place offered = m_PlanScene == SceneId::SaveInGame ? kSaved : kLoaded;
    // Either click also ends a comment.
    _ThenClick(m_Errand == offered ? SlotRow(_Below(4)) : kSlotReturn, 8);
    if (m_Errand != kLoaded) _ThenClick(kDialogYes, 8);
}

void RandomPlayer::_PlanReading() {
    // In text, three plans of four hold Control for 10 to 69 frames. The rest, and the other
    // sub-scenes, get a cancel or a click.
    if (m_Game.App().m_pAdvScene->m_pSubSceneManager->GetSceneId() == AdvSubSceneId::TextPlay && !_OneIn(4))
        return _ThenHold(VK_CONTROL, 10 + _Below(60));
    if (_OneIn(8)) return _ThenCancel(2);
    // These are also the rows of a choice.
    _ThenClick({400, 168 + 38 * _Below(4)}, _Below(6));
}

void RandomPlayer::_PlanFiddling() {
    // Both values are drawn before the switch, even for cases that ignore them, so moving them
    // would change the run of a seed.
    const POINT at = _AnyPoint(_AnyOf(AreasOf(m_PlanScene)));
    const int pause = _Below(_OneIn(3) ? kSettle : 8);
    switch (_Below(12)) {
        case 0: return _Then([this] { m_Desktop.TurnWheel(_Below(7) - 2); }, pause);
        case 1: return _Then([this] { _Type(); }, pause);
        case 2: return _ThenHold(_AnyOf(kKeys), 1 + _Below(10), pause);
        case 3: return _ThenClick(_OneIn(2) ? kDialogYes : kDialogNo, pause);
        case 4:
            // A drag, whose button stays down at the end of the plan. The next _Plan releases it,
            // wherever the pointer is by then.
            _Then([this, at] { _MoveTo(at); });
            _Then([this] { _SetDown(VK_LBUTTON, true); }, 2);
            return _Then([this, at] { _MoveTo(at + _AnyPoint({-150, -30, 150, 30})); }, pause);
        default: return _ThenClick(at, pause);
    }
}

// Growing the queue appends empty entries, so framesAfter of 5 makes six frames: the act and five
// of waiting.
void RandomPlayer::_Then(std::function<void()> act, int framesAfter) {
    m_Plan.push_back(std::move(act));
    m_Plan.resize(m_Plan.size() + framesAfter);
}

// The pointer arrives a frame before the press, and the whole click takes three frames plus
// framesAfter.
void RandomPlayer::_ThenClick(POINT at, int framesAfter, int button) {
    _Then([this, at] { _MoveTo(at); });
    _ThenHold(button, 1, framesAfter);
}

// The count of frames must be at least 1, for with 0 the resize in _Then would remove the press
// just added.
void RandomPlayer::_ThenHold(int key, int frames, int framesAfter) {
    _Then([this, key] { _SetDown(key, true); }, frames - 1);
    _Then([this, key] { _SetDown(key, false); }, framesAfter);
}

void RandomPlayer::_ThenCancel(int framesAfter) {
    _ThenHold(_AnyOf(std::array{VK_RBUTTON, VK_RETURN, VK_ESCAPE}), 1, framesAfter);
}

void RandomPlayer::_Disturb() {
    // Goes by the state last sent, so a press is answered by a release and not by a second press.
    // What it presses stays down until another flip, a planned release or the next _Plan.
    const auto flip = [this](int key) { _SetDown(key, !m_Down[key]); };
    // Several things may happen within one frame.
    do {
        switch (_Below(12)) {
            // Reaches up to 20 pixels beyond the picture on each side.
            case 0: _MoveTo(_AnyPoint({-20, -20, kScreenSize.cx + 20, kScreenSize.cy + 20})); break;
            case 1:
            case 2: _MoveTo(_AnyPoint(_AnyOf(AreasOf(m_PlanScene)))); break;
            case 3:
            case 4:
            case 5: flip(_AnyOf(kButtons)); break;
            case 6: flip(_AnyOf(kKeys)); break;
            case 7:
                // Starting at VK_BACK leaves out the mouse buttons, whose codes are lower.
                m_Desktop.TapKey(_OneIn(3) ? VK_BACK + _Below(kKeyCount - VK_BACK) : _AnyOf(kKeys));
                break;
            case 8: m_Desktop.Send({Kind::KeyRepeat, _AnyOf(kKeys)}); break;
            case 9: m_Desktop.TurnWheel(_OneIn(10) ? _Below(2001) - 1000 : _Below(5) - 2); break;
            case 10: _Type(); break;
            default: _DisturbWindow(); break;
        }
    } while (_OneIn(3));
}

void RandomPlayer::_DisturbWindow() {
    switch (_Below(12)) {
        // Minimizing also takes the focus away. Act later sends Restored for every absence, even
        // if the window was not minimized.
        case 0: m_Desktop.Send({Kind::Minimized}); [[fallthrough]];
        case 1:
        case 2:
            m_Desktop.SetFocus(false);
            m_FramesAway = 1 + _Below(10);
            break;
        case 3:
        case 4:
        case 5: m_Desktop.SetBitCount(_AnyOf(kDepths)); break;
        case 6: m_Desktop.ClickMaximizeBox(); break;
        case 7: m_Desktop.Send({Kind::Exposed}); break;
        case 8: m_Desktop.LeaveWindow(); break;
        // In full screen this calls up the bar, and a click may follow.
        case 9: _MoveTo({kScreenSize.cx - 1 - _Below(120), 0}); break;
        // Without a question these would end the program so often that it got nowhere.
        case 10:
            if (m_Game.App().Config(ConfigItem::Confirmations) != 0 || _OneIn(20)) m_Desktop.ClickCloseBox();
            break;
        default:
            // Comes about once in 600 calls: one case of twelve, then one time in fifty.
            if (_OneIn(50)) m_Desktop.Terminate();
            break;
    }
}

void RandomPlayer::_Type() {
    const std::string_view text = _AnyOf(kTexts);
    if (_OneIn(3)) {
        m_Desktop.Compose(text, _Below(8) - 1);
    } else {
        m_Desktop.Type(text);
    }
}

void RandomPlayer::_MoveTo(POINT inPicture) {
    // The screens that the test uses have the picture's shape.
    const int width = m_Desktop.GetWindowState().fullScreen ? m_Desktop.GetScreenSize().cx : kScreenSize.cx;
    // One ratio serves both axes. For a picture 800 wide on a screen 1024 wide, 730, 460 becomes
    // 934, 588. Multiplying first keeps the integer division from losing the fraction of the
    // ratio.
    m_Desktop.MoveTo({inPicture.x * width / kScreenSize.cx, inPicture.y * width / kScreenSize.cx});
}

void RandomPlayer::_SetDown(int key, bool down) {
    m_Down[key] = down;
    // The three buttons used here have the codes 1, 2 and 4, below all of kKeys, so one comparison
    // tells them from keys.
    if (key <= VK_MBUTTON) {
        down ? m_Desktop.Press(key) : m_Desktop.Release(key);
    } else {
        down ? m_Desktop.PressKey(key) : m_Desktop.ReleaseKey(key);
    }
}

// A box asks again for as long as it is unanswered.
void RandomPlayer::_AnswerBox() {
    // Set before the answer is given, so that a further box finds a handler too.
    m_Desktop.OnNextBox([this] { _AnswerBox(); });
    if (_OneIn(4)) return _DisturbWindow();
    // Apart from the errand that ends the program, Yes comes once in forty answers, so that stray
    // clicks on the close box seldom stop the game.
    m_Desktop.TapKey(m_Errand == kProgramEnd || _OneIn(40) ? 'Y' : 'N');
}

}  // namespace miravune::test
