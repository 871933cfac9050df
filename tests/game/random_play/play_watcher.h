#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/random_play/places.h"
#include "support/game/test_game.h"
#include "support/host/trouble_capture.h"

namespace miravune::test {

// Looks at the sample game after every frame, counts where it has been, and fails the test for what no
// input may bring about: a trouble line, a dead end, stale pixels, or a save that does not come back.
class PlayWatcher {
public:
    explicit PlayWatcher(TestGame& game) : m_Game(game) {}

    void AfterFrame();
    void AfterProgramEnd();

    int CountVisits(Place place) const;
    std::vector<Place> GetUnseenPlaces() const;
    void Report(std::ostream& out) const;

private:
    struct SavedGame {
        std::string position;
        std::string line;  // Empty when none stood.
    };

    void _FollowPlace();
    void _FollowStory();
    void _FollowSlots();
    void _FollowDrawing();
    void _CompareWithFullRedraw();
    std::string _GetLine() const;

    TestGame& m_Game;
    TroubleCapture m_Trouble;
    std::map<Place, int> m_Visits;
    std::map<Place, int> m_FramesAt;

    Place m_Place;
    int m_FramesAtPlace = 0;
    bool m_bInDialog = false;
    std::string m_Position;
    int m_FramesAtPosition = 0;

    std::pair<int, bool> m_DisplayMode;
    bool m_bSkipsNextFrame = false;
    int m_DrawnFrames = 0;
    int m_SteadyFrames = 0;

    std::map<int, SavedGame> m_Saved;  // By slot.
    int m_SlotScreenState = 0;
    std::string m_LineAfterLoad;
};

}  // namespace miravune::test
