/*
 * Writes the flow files that decide which chapter plays next. The first start plays the first day,
 * calls the errands, asks for a route and goes on to it; both routes lead to the festival and then
 * to the last word. The second start is the winter epilogue. Choices travel between files in
 * variables, flags and globals, and MakeFlow builds each file with a Flow of its own.
 */
#include <stdexcept>

#include "sample/kit/picture.h"
#include "sample/kit/widgets.h"
#include "sample/makers.h"
#include "sample/story/chapters.h"
#include "sample/story/replays.h"

namespace miravune::sample {
namespace {

using pack::FlowValue;

// The game looks for replay points in files of these names only.
constexpr std::string_view kFirstStart = "cfg\\flow\\0.txt";
constexpr std::string_view kSecondStart = "cfg\\flow\\1_1.txt";
constexpr std::string_view kErrands = "cfg\\flow\\2_1.txt";
constexpr std::string_view kLanternRoute = "cfg\\flow\\2_2.txt";
constexpr std::string_view kStarRoute = "cfg\\flow\\2_3.txt";
constexpr std::string_view kFestival = "cfg\\flow\\2_4.txt";
constexpr std::string_view kLastWord = "cfg\\flow\\2_5.txt";

// The game's own.
constexpr FlowValue kLastChoice = FlowValue::Variable(10);
constexpr FlowValue kDay = FlowValue::Variable(11);
constexpr FlowValue kNightCard = FlowValue::Variable(12);
constexpr FlowValue kSecondStartOpen = FlowValue::Global(0);

// Set at the end of the errands and tested at the top of the first start, which is how that file
// knows that the call has come back.
constexpr FlowValue kErrandsDone = FlowValue::Flag(1);
constexpr FlowValue kCandles = FlowValue::Variable(0);
// Conditions cannot read globals, so those are copied here.
constexpr FlowValue kScratch = FlowValue::Variable(1);
constexpr FlowValue kLanternRouteSeen = FlowValue::Global(1);
constexpr FlowValue kStarRouteSeen = FlowValue::Global(2);
// Holds the number of the answer, 0 for the gull up to 3 for the cat, until the winter chapters
// need it.
constexpr FlowValue kPainting = FlowValue::Global(3);

// Gives text such as "VAR[0]<=3" or "FLG[1]==1". Whatever is not a flag is written as a variable,
// so a global must be copied to kScratch first.
std::string Condition(FlowValue item, std::string_view comparison, int value) {
    return (item.kind == FlowOperand::Flag ? "FLG[" : "VAR[") + std::to_string(item.number) + ']' +
           std::string(comparison) + std::to_string(value);
}

class Flow : public pack::FlowBuilder {
public:
    explicit Flow(DataSet& data) : m_Data(data) {}

    void Play(std::string_view chapter) { Scenario(ChapterFile(chapter)); }

    void BeginReplay(const Replay& replay) { ReplayPoint(static_cast<int>(replay.tab), replay.label); }

    // The commands after a replay's end still run in that frame, up to a scenario, a choice or a change of
    // file. So none of them may write a global.
    void Play(std::string_view chapter, const Replay& replay) {
        BeginReplay(replay);
        Play(chapter);
        ReplayEnd();
    }

    // An answer's place in the list, from 0, is both its picture's number and the value that
    // kLastChoice is tested for afterwards. Reordering the answers means reordering the chapters
    // that go with them.
    void Ask(std::string_view name, std::initializer_list<std::string_view> answers) {
        std::vector<std::string> pictures;
        for (const std::string_view answer : answers) {
            pictures.push_back(
                NumberedPicture("sel\\" + std::string(name) + '_', static_cast<int>(pictures.size())));
            m_Data.AddPicture(pictures.back(), ChoicePicture(answer));
        }
        Select({pictures.begin(), pictures.end()});
    }

    // Plays the chapter at the item's value, and then whatever `after` adds for that value.
    void PlayOneOf(
        FlowValue item, const std::vector<std::string_view>& chapters,
        const std::function<void(int)>& after = [](int) {}) {
        // The first chapter names the label where the branches meet, so the list must not be
        // empty, and two lists in one file must not begin alike.
        const std::string joined = "after " + std::string(chapters[0]);
        // There is no test for 0: that value, like one out of range, falls through to the first
        // chapter.
        for (int i = 1; i < std::ssize(chapters); ++i) If(Condition(item, "==", i), chapters[i]);
        for (int i = 0; i < std::ssize(chapters); ++i) {
            Label(chapters[i]);
            Play(chapters[i]);
            after(i);
            // Without this, a chapter would run on into the next one in the list.
            ContinueAt(joined);
        }
        Label(joined);
    }

private:
    DataSet& m_Data;
};

void FirstStart(Flow& flow) {
    // A called flow comes back to the top.
    flow.If(Condition(kErrandsDone, "==", 1), "council");
    flow.DayCard();
    flow.Play("crossing", replay::kCrossing);
    flow.Play("quay");
    flow.Play("dark_lamp", replay::kDarkLamp);
    flow.DayCard();
    flow.Call(kErrands);

    flow.Label("council");
    flow.Play("council");
    flow.Ask("route", {"Help Atula and Konrad with the lamp", "Follow Serel and Ruika to the stars"});
    // The first answer falls through to the lantern route.
    flow.If(Condition(kLastChoice, "==", 1), "stars");
    flow.Goto(kLanternRoute);
    flow.Label("stars");
    flow.Goto(kStarRoute);
}

void Errands(Flow& flow) {
    flow.Set(kCandles, 3);
    flow.Play("street");
    flow.Ask("door", {"The bakery", "The net loft", "The school"});
    flow.PlayOneOf(kLastChoice, {"bakery", "net_loft", "school"}, [&](int door) {
        // In the order of the doors. Starting from 3 candles, the bakery leaves 15, the net loft 4
        // and the school 2, and Festival plays the candles chapter for more than 3.
        constexpr std::pair<FlowOperator, int> kTrades[] = {
            {FlowOperator::Add, 12}, {FlowOperator::Add, 1}, {FlowOperator::Subtract, 1}};
        flow.Variable(kCandles, kTrades[door].first, FlowValue::Constant(kTrades[door].second));
    });

    flow.BeginReplay(replay::kWorkshop);
    flow.Play("workshop");
    flow.Ask("paint", {"A gull", "A boat", "A star", "The harbour cat"});
    // A replay jumps over the assignment, so painting something else there does not change the
    // picture the story remembers.
    flow.ReplayJump("painting");
    flow.Variable(kPainting, FlowOperator::Assign, kLastChoice);
    flow.Label("painting");
    // Reads the choice itself and not kPainting, which a replay leaves alone and a condition could
    // not read.
    flow.PlayOneOf(kLastChoice, {"paint_gull", "paint_boat", "paint_star", "paint_cat"});
    flow.ReplayEnd();
    flow.Set(kErrandsDone, 1);
}

// Both routes share this shape and differ in their chapters, their replays and the global that
// records them.
void Route(Flow& flow, FlowValue seen, std::string_view eve, const Replay& eveReplay, std::string_view night,
           const Replay& nightReplay) {
    flow.Play(eve, eveReplay);
    flow.Set(kNightCard, 1);
    flow.DayCard();
    flow.Set(seen, 1);
    flow.Play(night, nightReplay);
    flow.Goto(kFestival);
}

void Festival(Flow& flow) {
    flow.BeginReplay(replay::kFestival);
    flow.Play("homecoming");
    flow.If(Condition(kCandles, "<=", 3), "festival");
    flow.Play("candles");
    flow.Label("festival");
    flow.Play("festival");
    // A replay leaves here for an end of its own at the bottom. The end below is followed by a
    // write to a global, which a replay must not reach.
    flow.ReplayJump("replayed");
    flow.ReplayEnd();
    flow.Set(kSecondStartOpen, 1);
    flow.StaffRoll();
    flow.Goto(kLastWord);

    flow.Label("replayed");
    flow.ReplayEnd();
}

void LastWord(Flow& flow) {
    flow.Variable(kScratch, FlowOperator::Assign, kLanternRouteSeen);
    flow.Variable(kScratch, FlowOperator::Add, kStarRouteSeen);
    // One route seen gives 1 + 0 - 1 = 0 and plays the first chapter, and both give 1 and play the
    // second. The routes set their globals to 1 instead of adding, so playing one twice counts
    // once.
    flow.Variable(kScratch, FlowOperator::Subtract, FlowValue::Constant(1));
    flow.PlayOneOf(kScratch, {"last_word", "last_word_both"});
}

void SecondStart(Flow& flow) {
    flow.Nop();
    flow.Set(kDay, 98);
    flow.DayCard();
    flow.Play("winter");
    // Copied because PlayOneOf builds conditions, and those cannot read the global.
    flow.Variable(kScratch, FlowOperator::Assign, kPainting);
    flow.PlayOneOf(kScratch, {"winter_gull", "winter_boat", "winter_star", "winter_cat"});
}

}  // namespace

void MakeFlow(DataSet& data) {
    const auto add = [&](std::string_view file, void (*write)(Flow&)) {
        Flow flow(data);
        write(flow);
        Bytes bytes = flow.Bytes();
        // Empty bytes are taken as a flow that could not be built, and stop the work with the
        // file's name.
        if (bytes.empty()) throw std::invalid_argument(std::string(file) + " is miswritten");
        data.Add(file, std::move(bytes));
    };
    add(kFirstStart, FirstStart);
    add(kErrands, Errands);
    // Route needs more than the Flow, so a lambda without captures supplies the rest and still
    // fits the function pointer.
    add(kLanternRoute, [](Flow& flow) {
        Route(flow, kLanternRouteSeen, "hundred_lanterns", replay::kHundredLanterns, "lamp_lit",
              replay::kLampLit);
    });
    add(kStarRoute,
        [](Flow& flow) { Route(flow, kStarRouteSeen, "hill", replay::kHill, "channel", replay::kChannel); });
    add(kFestival, Festival);
    add(kLastWord, LastWord);
    add(kSecondStart, SecondStart);
}

}  // namespace miravune::sample
