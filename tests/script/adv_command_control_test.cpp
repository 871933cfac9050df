/*
 * Checks how a list of script commands is loaded, saved, run and edited. The fixture is both the
 * factory and the translator that the control calls: for a command the control asks Create, runs
 * Execute and gives the translator back through Release, while the fixture notes the ids and
 * counts what is on loan. Build makes a list in memory, and ScriptOf makes the bytes of a script
 * file. Step then performs one run and hands over the ids noted since the last one.
 */
#include "script/adv_command_control.h"

#include "host/file/file_faults.h"
#include "pack/archive_writer.h"
#include "platform/file/byte_writer.h"
#include "support/host/mutation.h"
#include "support/platform/file_test.h"

namespace miravune {
namespace {

using namespace std::string_view_literals;
using enum AdvCommandResult;
using test::Bytes;
using testing::ElementsAre;

// A command's type is the result it returns, except for these.
constexpr int kUnknownType = 100;
constexpr int kLoadType = 101;

// Jumps to a command's first link, if it has one, and notes the ids it runs.
class Scripts : public test::FileTest, IAdvTranslatorFactory, IAdvTranslator {
protected:
    struct Node {
        AdvCommandId id;
        AdvCommandId next = 0;
        AdvCommandResult result = AdvanceAndGoOn;
        AdvCommandId link = 0;
    };

    // The nodes are added in the given order, which matters because next pointers reach only nodes
    // already added. Id 1 has to be among them, as the run starts there.
    void Build(std::initializer_list<Node> nodes) {
        control.Reset();
        for (const auto& [id, next, result, link] : nodes) {
            control.AddNode(
                {.m_Type = static_cast<int>(result), .m_NextId = next, .m_Link = {link}, .m_Id = id});
        }
        control.SetCurrent(1);
    }

    // One run must succeed and return every translator it borrowed. The noted ids are taken out,
    // so the next step starts with an empty list.
    std::vector<int> Step() {
        EXPECT_TRUE(control.Execute(&outId));
        EXPECT_EQ(m_Lent, 0);
        return std::exchange(m_Ran, {});
    }

    // Ids in list order, duplicates included. The index past the last node gives null and ends the
    // loop.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        while (const CAdvCommand* node = control.GetNodeByIndex(ids.size())) ids.push_back(node->m_Id);
        return ids;
    }

    CAdvCommandControl control{this};
    // Stays -1 as long as no run has written an id.
    int outId = -1;

private:
    IAdvTranslator* Create(int type) override {
        // An unknown type gets no translator, so it must not count as a loan that Release would
        // have to settle.
        m_Lent += type != kUnknownType;
        return type == kUnknownType ? nullptr : this;
    }

    void Release(IAdvTranslator*) override { --m_Lent; }

    AdvCommandResult Execute(CAdvCommand* node) override {
        // The node is read again after the load that replaces the script, so the control has to
        // keep it alive until this call returns.
        if (node->m_Type == kLoadType) control.Load(node->m_String[0]);
        if (node->m_Link[0] != 0) control.SetCurrent(node->m_Link[0]);
        m_Ran.push_back(node->m_Id);
        return node->m_Type == kLoadType ? GoOnFromCurrent : AdvCommandResult{node->m_Type};
    }

    std::vector<int> m_Ran;
    int m_Lent = 0;
};

// A record whose 53 numbers count up from its id, with this label and with "last" as its last string.
void WriteRecord(CByteWriter& file, int id, std::string_view label) {
    // Id, two spares and type come first, then 32 parameters, the next id and 16 links. From id
    // 100 on, the last parameter is 135, the next id 136 and the last link 152.
    for (int i = 0; i < 53; ++i) file.Write<int32_t>(id + i);
    for (int i = 0; i < 33; ++i) {
        const std::string_view text = i == 0 ? label : i == 32 ? "last\0"sv : "\0"sv;
        // The stored length counts the closing NUL, so "last" takes 5 bytes.
        file.Write<uint32_t>(text.size());
        file.Text(text);
    }
}

Bytes ScriptOf(std::initializer_list<int> ids, std::string_view label = "L\0"sv) {
    CByteWriter file;
    file.Text("RIMOSDK_ADVSCRIPT2\0"sv);
    file.Write<uint32_t>(ids.size());
    for (const int id : ids) WriteRecord(file, id, label);
    return file.Take();
}

TEST_F(Scripts, LoadAndSaveKeepEveryField) {
    const Bytes file = ScriptOf({100, 1, 1});
    folder.Write("scr.pak", pack::MakeFolderPak({{"a.txt", file}}));
    ASSERT_TRUE(control.Load("scr\\a.txt"));
    EXPECT_EQ(control.GetPath(), "scr\\a.txt");
    // Of two records with id 1, the first becomes the current one.
    EXPECT_EQ(control.GetCurrent(), control.GetNodeByIndex(1));

    const CAdvCommand& node = *control.GetNodeByIndex(0);
    EXPECT_THAT((std::array{node.m_Id, node.m_Spare1, node.m_Spare2, node.m_Type, node.m_Param[0],
                            node.m_Param[31], node.m_NextId, node.m_Link[0], node.m_Link[15]}),
                ElementsAre(100, 101, 102, 103, 104, 135, 136, 137, 152));
    EXPECT_EQ(node.m_Label, "L");
    EXPECT_EQ(node.m_String[31], "last");

    ASSERT_TRUE(control.Save("b.txt"));
    EXPECT_EQ(folder.Read("b.txt"), file);
    EXPECT_EQ(control.GetPath(), "b.txt");
}

TEST_F(Scripts, AStringEndsAtItsFirstNulOrItsLastByte) {
    // The last stored byte is dropped even when it is no NUL, so "abc" reads as "ab". A length of
    // zero gives an empty string.
    for (const auto& [stored, text] : {std::pair{"ab\0c\0"sv, "ab"}, {"abc"sv, "ab"}, {""sv, ""}}) {
        folder.Write("a", ScriptOf({1}, stored));
        ASSERT_TRUE(control.Load("a"));
        EXPECT_EQ(control.GetCurrent()->m_Label, text);
    }
}

TEST_F(Scripts, RecordsWithoutAnIdGetFreshOnes) {
    folder.Write("a", ScriptOf({0, 0, 3, 9, 0, -2, 0, 0, 0}));
    ASSERT_TRUE(control.Load("a"));
    // New ids count on from the record before and pass over those in use: 10 follows 9, -1 follows
    // -2, and then comes 5 because 3 and 4 are taken. The file's own 3 is kept, though it is now a
    // duplicate.
    EXPECT_THAT(Ids(), ElementsAre(3, 4, 3, 9, 10, -2, -1, 5, 6));
    EXPECT_EQ(control.FindNode(3), control.GetNodeByIndex(0));
    EXPECT_FALSE(control.Run()) << "there is no start node";
}

TEST_F(Scripts, AFailedLoadLeavesNothing) {
    Bytes cutShort = ScriptOf({1, 2}), hugeCount = ScriptOf({1}), otherMagic = ScriptOf({1});
    cutShort.pop_back();
    // The magic with its NUL fills bytes 0 to 18 and the count bytes 19 to 22, so this sets the
    // count's highest byte. The line below overwrites the NUL of the magic.
    hugeCount[22] = 0xFF;
    otherMagic[18] = '0';
    folder.Write("good", ScriptOf({1}));
    folder.Write("cut", cutShort);
    folder.Write("count", hugeCount);
    folder.Write("magic", otherMagic);
    for (const char* path : {"cut", "count", "magic", "missing"}) {
        // A good script is loaded before each bad one, so that anything left over from it would
        // show.
        ASSERT_TRUE(control.Load("good"));
        EXPECT_FALSE(control.Load(path));
        EXPECT_TRUE(control.GetNodeCount() == 0 && !control.GetCurrent() && control.GetPath().empty());
        ExpectOneLineAbout(path);
    }
}

TEST_F(Scripts, AMutatedFileLoadsAndRunsOrIsRefused) {
    test::ForEachMutation(ScriptOf({1, 37, 73}), [&](auto bytes) {
        folder.Write("a", bytes);
        const bool loaded = control.Load("a");
        EXPECT_EQ(trouble.Take().size(), loaded ? 0u : 1u);
        control.Run();
        // What the run reported is thrown away, or it would be counted against the next mutation's
        // load.
        trouble.Take();
    });
}

TEST_F(Scripts, AFailedSaveIsAFailure) {
    folder.Write("a", "old");
    Build({{1}});
    const host::FileFaults fullDisk([](host::FileCall call) {
        return call == host::FileCall::Write ? host::FileFault::Fail : host::FileFault::None;
    });
    EXPECT_FALSE(control.Save("a"));
    EXPECT_EQ(folder.ReadText("a"), "old");
    EXPECT_EQ(control.GetPath(), "");
    ExpectOneLineAbout("a");
}

TEST_F(Scripts, ResultsSteerTheRun) {
    // The start node is passed without being translated, and so is 12, which has no translator.
    // Node 13 goes on from its jump to 14 and ignores its next id 99. Node 14 jumps to 10, but its
    // advance then leads to its own next id 15. Node 15 leaves the position alone and so runs
    // again at the next step.
    Build({{1, 10},
           {10, 11},
           {11, 12, AdvanceAndStop},
           {12, 13, AdvCommandResult{kUnknownType}},
           {13, 99, GoOnFromCurrent, 14},
           {14, 15, AdvanceAndStop, 10},
           {15, 0, AdvCommandResult{3}}});
    EXPECT_THAT(Step(), ElementsAre(10, 11));
    EXPECT_EQ(outId, 11);
    EXPECT_EQ(control.GetCurrentId(), 12);

    EXPECT_THAT(Step(), ElementsAre(13, 14));
    EXPECT_EQ(outId, 10) << "where the translator left the position";
    EXPECT_EQ(control.GetCurrentId(), 15) << "though the advance overrides its jump";

    EXPECT_THAT(Step(), ElementsAre(15));
    EXPECT_THAT(Step(), ElementsAre(15));
    control.SetTranslatorFactory(nullptr);
    EXPECT_FALSE(control.Run());
}

TEST_F(Scripts, ARunEndsWhereTheIdsLeadNowhere) {
    Build({{1}});
    EXPECT_THAT(Step(), ElementsAre());
    EXPECT_EQ(outId, -1);
    EXPECT_FALSE(control.Run());

    // Both ways to a node that does not exist: the first advances to 99, the second jumps there.
    for (const Node last : {Node{5, 99}, Node{5, 1, GoOnFromCurrent, 99}}) {
        Build({{1, 5}, last});
        EXPECT_THAT(Step(), ElementsAre(5));
        EXPECT_FALSE(control.Run());
    }
}

TEST_F(Scripts, ACycleYieldsAndGoesOn) {
    for (const Node looping : {Node{5, 5}, Node{5, 0, GoOnFromCurrent}}) {
        Build({{1, 5}, looping});
        // One run handles at most 100,000 nodes. The start node uses one of them without being
        // noted, so the first step gives 99,999 and the next, starting inside the cycle, gives
        // all.
        EXPECT_EQ(Step().size(), 99'999u);
        EXPECT_EQ(Step().size(), 100'000u);
    }
    Build({{1, 1}});
    EXPECT_THAT(Step(), ElementsAre());
}

TEST_F(Scripts, ATranslatorMayLoadTheScriptThatItsNodeNames) {
    const std::string path = "a name too long to lie inside its string";
    Build({{1, 7}, {7, 0, Stay}});
    ASSERT_TRUE(control.Save(path));
    Build({{1, 5}, {5, 0, AdvCommandResult{kLoadType}}});
    // Here the path lives in the node that the load replaces, so a load that dropped its nodes
    // before it was done with the path would read freed memory.
    control.FindNode(5)->m_String[0] = path;
    EXPECT_THAT(Step(), ElementsAre(5, 7));
    EXPECT_EQ(control.GetPath(), path);
}

TEST_F(Scripts, NextPointersReachOnlyNodesThatWereThere) {
    Build({{5}, {1, 6}, {6, 5}});
    // Node 1 was added before 6, so it holds the id but no pointer. SetNext looks the node up and
    // makes the connection, while 6 could be tied to 5 at once.
    EXPECT_EQ(control.MoveNext(), nullptr);
    EXPECT_EQ(control.SetNext(1, 6), control.FindNode(6));
    control.MoveNext();
    EXPECT_EQ(control.MoveNext(), control.FindNode(5));

    CAdvCommand outsider;
    control.SetNodeNext(control.GetCurrent(), &outsider);
    // The outsider leaves an id, 7, that no node in the list has, so there is nothing to move to.
    // SetNext likewise keeps 99 but returns null.
    EXPECT_EQ(control.GetNext(5), 7);
    EXPECT_EQ(control.MoveNext(), nullptr);
    EXPECT_EQ(control.SetNext(5, 99), nullptr);
    EXPECT_EQ(control.GetNext(5), 99);
}

TEST_F(Scripts, EditsKeepTheListWhole) {
    Build({{1, 5}, {5, 6}, {6, 1}, {5, 0}});
    control.SetLink(15, 6, 5);
    control.SetLink(16, 6, 5);
    EXPECT_EQ(control.GetLink(15, 6), 5);
    // Links run from 0 to 15. An index outside them or an unknown node reads as 0, and the
    // combined value is 0 only if all three are.
    EXPECT_EQ(control.GetLink(16, 6) | control.GetLink(-1, 6) | control.GetLink(0, 99), 0);

    EXPECT_EQ(control.AddStartNode({}), 1);
    // The old start node gives up id 1 and gets 7, the new one goes to the end, and the pointer of
    // 6 now leads to it.
    EXPECT_THAT(Ids(), ElementsAre(7, 5, 6, 5, 1));
    EXPECT_EQ(control.FindNode(6)->m_pNext, control.GetNodeByIndex(4));

    control.SetCurrent(5);
    control.RemoveCurrent();
    EXPECT_EQ(control.GetCurrentId(), 6);
    // References to 5 are cleared when its first node goes, although a second node with that id
    // remains and is found from now on.
    EXPECT_EQ(control.GetNext(7) | control.GetLink(15, 6), 0);
    EXPECT_EQ(control.FindNode(5), control.GetNodeByIndex(2));
    control.RemoveNodeById(7);
    EXPECT_EQ(control.AddNode({}), 7);
}

}  // namespace
}  // namespace miravune
