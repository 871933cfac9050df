/*
 * Checks the sample's data without playing it through. ScriptWalk follows the flow scripts into
 * the scenarios they name and gathers command types and file names on the way. The parameterized
 * tests hold those sets against the expected types and against what can be loaded, with the names
 * from the gallery and music tables added. The ScriptBuilder tests stand apart and look at the
 * wrapped text and the bytes that the pack builders give.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/commands/command_types.h"
#include "game/records/gallery_tables.h"
#include "game/widgets/picture_names.h"
#include "host/code_page.h"
#include "pack/script_builder.h"
#include "platform/file/file.h"
#include "script/adv_command_control.h"
#include "support/game/test_game.h"
#include "support/host/trouble_capture.h"

namespace miravune::test {
namespace {

// Follows every script from the two starts, whichever way its conditions go.
struct ScriptWalk {
    ScriptWalk() {
        Flow("cfg\\flow\\0.txt");
        Flow("cfg\\flow\\1_1.txt");
    }

    void Flow(const std::string& path) {
        using enum FlowCommandType::Value;
        ForEachCommand(path, flowTypes, [&](const CAdvCommand& command) {
            if (command.m_Type == Goto || command.m_Type == Call) Flow(command.m_String[0]);
            if (command.m_Type == Scenario) Chapter(command.m_String[0]);
            if (command.m_Type == Select) files.insert(command.m_String.begin(), command.m_String.end());
        });
    }

    void Chapter(const std::string& path) {
        ForEachCommand(path, scenarioTypes, [&](const CAdvCommand& command) {
            // A text command's first two strings are not taken as files. For any type, the strings
            // from kLabelNameString on are left out.
            const bool isLine = command.m_Type == ScenarioCommandType::Text;
            files.insert(command.m_String.begin() + (isLine ? 2 : 0),
                         command.m_String.begin() + kLabelNameString);
        });
    }

    void ForEachCommand(const std::string& path, std::set<int>& types,
                        const std::function<void(const CAdvCommand&)>& visit) {
        // The set of files doubles as the mark of visited scripts, so a Goto back to an earlier
        // script ends here instead of recursing for ever.
        if (!files.insert(path).second) return;
        CAdvCommandControl script;
        ASSERT_TRUE(script.Load(path));
        for (int index = 0; index < script.GetNodeCount(); ++index) {
            const CAdvCommand& command = *script.GetNodeByIndex(index);
            // The start node does not count as a used type, but visit still gets it.
            if (command.m_Id != kStartCommandId) types.insert(command.m_Type);
            visit(command);
        }
    }

    std::set<std::string> files;
    std::set<int> flowTypes;
    std::set<int> scenarioTypes;
};

// Both ends of a run belong to it: {{0, 1}, {30, 40}} gives 2 + 11 = 13 numbers.
std::set<int> Numbers(std::initializer_list<std::pair<int, int>> runs) {
    std::set<int> numbers;
    for (const auto& [first, last] : runs) {
        for (int number = first; number <= last; ++number) numbers.insert(number);
    }
    return numbers;
}

class SampleData : public testing::TestWithParam<GameData> {
protected:
    TestGame game{GetParam()};
};

TEST_P(SampleData, TheStoryUsesEveryCommand) {
    const ScriptWalk walk;
    // Equality works both ways: a listed type that the story lacks fails, and so does a type
    // outside the list.
    EXPECT_EQ(walk.scenarioTypes, Numbers({{0, 29}, {38, 38}, {50, 52}}));
    EXPECT_EQ(walk.flowTypes, Numbers({{0, 1}, {30, 40}}));
}

// The game passes over a missing picture or sound in silence.
TEST_P(SampleData, EveryFileThatAScriptOrATableNamesIsThere) {
    std::set<std::string> files = ScriptWalk().files;
    // A gallery picture needs a second file of the same path under obj\small, as ev\ser01a.bmp
    // needs obj\small\ev\ser01a.bmp. For a movie, the still's name gives that path.
    const auto addWithTwin = [&](const std::string& picture) {
        const auto movie = MovieRequest::Parse(picture);
        files.insert({picture, "obj\\small\\" + (movie ? movie->still : picture)});
    };
    for (int tab = 0; tab < kGalleryTabCount; ++tab) {
        for (const CgGroup& group : ReadCgTable(tab)) {
            for (const CIdName& picture : group) addWithTwin(picture.name);
        }
        for (const CViewEntry& row : ReadReplayTable(tab)) addWithTwin(row.thumbnail);
        for (const CViewEntry& row : ReadAnimationTable(tab)) addWithTwin(row.thumbnail);
    }
    for (const MusicRow& row : ReadMusicTable())
        files.insert({row.file, row.labelPicture, row.tickerPicture});
    // Strings that a command or a row leaves empty name no file, so they must go before the
    // loading.
    files.erase("");

    for (const std::string& file : files) {
        // A movie request is no path itself; both files that it names have to load.
        const auto movie = MovieRequest::Parse(file);
        EXPECT_TRUE(movie ? CFile().Load(movie->movie) && CFile().Load(movie->still)
                          : CFile().Load(file) != 0)
            << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleData,
                         testing::Values(GameData::BaseSample, GameData::AnimationSample));

TEST(ScriptBuilder, BreaksMessagesBetweenWordsAndNeverBeforeClosingPunctuation) {
    // 48 columns fill a line, and a wide character takes two: 23 of them and one more make 48. A
    // closing mark after those may not start a line, so it takes the character before it along.
    const std::string full(48, 'x');
    std::string wide;
    for (int i = 0; i < 23; ++i) wide += "あ";
    const std::pair<std::string, std::string> cases[] = {
        {full + " next", full + "\nnext"},
        {"a " + full.substr(1), "a\n" + full.substr(1)},
        {full + "yz", full + "\nyz"},
        {"one\ntwo", "one\ntwo"},
        {wide + "いう", wide + "い\nう"},
        {wide + "い。", wide + "\nい。"},
        {full + full + full + full, full + '\n' + full + '\n' + full + '\n' + full},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(pack::WrapMessage(text), host::ToCodePage(wrapped)) << text;
}

TEST(ScriptBuilder, RefusesAFifthLineTooManyParametersAndAnUnknownLabel) {
    TroubleCapture trouble;
    pack::ScenarioBuilder scenario;
    scenario.Text("", "1\n2\n3\n4\n5");
    EXPECT_THAT(scenario.Bytes(), testing::IsEmpty());

    pack::FlowBuilder crowded;
    crowded.Select(std::vector<std::string_view>(33, "choice.bmp"));
    EXPECT_THAT(crowded.Bytes(), testing::IsEmpty());

    pack::FlowBuilder flow;
    flow.If("", "nowhere");
    EXPECT_THAT(flow.Bytes(), testing::IsEmpty());
    // Contains lets the messages of the two builders above stand beside this one.
    EXPECT_THAT(trouble.Take(), testing::Contains(testing::HasSubstr("nowhere")));
}

}  // namespace
}  // namespace miravune::test
