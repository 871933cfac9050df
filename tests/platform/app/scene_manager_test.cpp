/*
 * Drives the scene manager with scenes that write each call and their own number into one log, so
 * that a test compares whole sequences as text. Requests only take effect in the next Update,
 * which ends, creates and initializes scenes and then updates the current one. The fixture starts
 * every test in scene 1 with an empty log.
 */
#include "platform/app/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace miravune {
namespace {

// The scene of this number asks for scene 2 while it is still being initialized.
constexpr int kForwardsTo2 = 8;
constexpr int kUnknown = 9;

class Scenes : public testing::Test {
protected:
    struct Scene : CSceneBase {
        Scene(Scenes& test, int id) : m_Test(test), m_Id(id) { Note("new"); }
        ~Scene() override { Note("end"); }

        int Initialize() override {
            if (m_Id == kForwardsTo2) m_Test.m_pManager->RequestChange(2);
            return Note("init");
        }
        int Update() override { return Note("update"); }
        int Draw() override { return Note("draw"); }
        int Invalidate() override { return Note("invalidate"); }
        int Refresh() override { return Note("refresh"); }
        void OnReturn(int ended) override { Note("from" + std::to_string(ended) + "to"); }

        // Returns the scene's number, so that the result of a manager's call tells which scene
        // answered it.
        int Note(const std::string& what) {
            m_Test.m_Log += (m_Test.m_Log.empty() ? "" : " ") + what + std::to_string(m_Id);
            return m_Id;
        }

        Scenes& m_Test;
        int m_Id;
    };

    struct Factory : ISceneFactory {
        explicit Factory(Scenes& test) : m_Test(test) {}
        CSceneBase* Create(int id) override { return id == kUnknown ? nullptr : new Scene(m_Test, id); }
        void Destroy(CSceneBase* scene) override { delete scene; }

        Scenes& m_Test;
    };

    // Update also takes the log, so the creation of scene 1 does not show up in the tests.
    Scenes() {
        m_pManager->RequestChange(1);
        Update();
    }

    std::string TakeLog() { return std::exchange(m_Log, ""); }

    std::string Update() {
        m_pManager->Update();
        return TakeLog();
    }

    std::string m_Log;
    // Declared after the log and so destroyed before it, because the scenes still write to the log
    // as they end.
    std::unique_ptr<CSceneManager> m_pManager =
        std::make_unique<CSceneManager>(std::make_unique<Factory>(*this));
};

TEST_F(Scenes, TheLastRequestWinsAndTheSceneIsPassedOverMeanwhile) {
    EXPECT_EQ(m_pManager->Draw(), 1);
    // The later request replaces the exit. Until Update carries it out, the three calls below
    // reach no scene and leave nothing in the log.
    m_pManager->RequestExit();
    m_pManager->RequestChange(kForwardsTo2);
    m_pManager->Draw();
    m_pManager->Invalidate();
    m_pManager->Refresh();
    // Scene 8 is never updated, as its request during Initialize is carried out in the same
    // Update.
    EXPECT_EQ(Update(), "draw1 end1 new8 init8 end8 new2 init2 update2");
}

TEST_F(Scenes, CallersComeBackInReverseOrderKeptOrAnew) {
    // RequestCall ends the caller and makes it anew on return; RequestCallKeep leaves it alive and
    // only invalidates it on return.
    m_pManager->RequestCall(2);
    EXPECT_EQ(Update(), "end1 new2 init2 update2");
    m_pManager->RequestCallKeep(3);
    EXPECT_EQ(Update(), "new3 init3 update3");
    // Scene 2 was kept and comes back as it is, scene 1 is created again, and with no caller left
    // the third return finishes the manager.
    for (const char* expected :
         {"end3 invalidate2 from3to2 update2", "end2 new1 init1 from2to1 update1", "end1"}) {
        m_pManager->RequestReturn();
        EXPECT_FALSE(m_pManager->IsFinished());
        EXPECT_EQ(Update(), expected);
    }
    EXPECT_TRUE(m_pManager->IsFinished());
    EXPECT_EQ(m_pManager->GetSceneId(), -1);
}

TEST_F(Scenes, KeptScenesAreRefreshedAndEndedBeforeTheCurrentOne) {
    for (const int id : {2, 3}) {
        m_pManager->RequestCallKeep(id);
        Update();
    }
    m_pManager->Refresh();
    m_pManager->RequestExit();
    // Kept scenes go first, the latest of them at the front, and the current scene is last.
    EXPECT_EQ(Update(), "refresh2 refresh1 refresh3 end2 end1 end3");
    EXPECT_TRUE(m_pManager->IsFinished());
}

// The missing scene still takes its place in the chain of calls: the manager is not finished, and
// the caller learns that 9 has returned.
TEST_F(Scenes, AnUnknownNumberLeavesNoSceneButCanBeReturnedFrom) {
    m_pManager->RequestCallKeep(kUnknown);
    EXPECT_EQ(Update(), "");
    EXPECT_FALSE(m_pManager->HasScene() || m_pManager->IsFinished());
    m_pManager->RequestReturn();
    EXPECT_EQ(Update(), "invalidate1 from9to1 update1");

    m_pManager->RequestCallKeep(2);
    Update();
    // The destructor ends the kept scene before the current one, as an exit does.
    m_pManager.reset();
    EXPECT_EQ(TakeLog(), "end1 end2");
}

}  // namespace
}  // namespace miravune
