#pragma once

#include <deque>
#include <functional>
#include <random>
#include <span>

#include "game/random_play/places.h"
#include "support/game/test_game.h"

namespace miravune::test {

// Plays the sample game through the desktop alone, the same way for the same seed. Blind input would
// hardly leave the title, so it runs errands to one place after another, fiddles with whatever it passes,
// and is disturbed all the while by input without any aim.
class RandomPlayer {
public:
    // Tells how often a place has been reached; errands go to the rarest.
    using CountVisits = std::function<int(Place)>;

    RandomPlayer(TestGame& game, uint32_t seed, CountVisits countVisits);

    // Sends the input of the next frame.
    void Act();

private:
    // The standard distributions differ between libraries, and a seed must mean the same everywhere.
    int _Below(int limit) { return static_cast<int>(m_Random() % static_cast<uint32_t>(limit)); }
    bool _OneIn(int count) { return _Below(count) == 0; }
    auto _AnyOf(const auto& items) { return std::data(items)[_Below(static_cast<int>(std::size(items)))]; }
    POINT _AnyPoint(const RECT& area);

    void _ChooseErrand();
    void _Plan();
    void _PlanErrand();
    void _PlanErrandFromTitle();
    void _PlanErrandFromConfig();
    void _PlanErrandFromSlots();
    void _PlanReading();
    void _PlanFiddling();

    // These add frames to the plan.
    void _Then(std::function<void()> act, int framesAfter = 0);
    void _ThenClick(POINT at, int framesAfter = 0, int button = VK_LBUTTON);
    void _ThenHold(int key, int frames, int framesAfter = 0);
    void _ThenCancel(int framesAfter);

    void _Disturb();
    void _DisturbWindow();
    void _Type();
    void _MoveTo(POINT inPicture);
    void _SetDown(int key, bool down);
    void _AnswerBox();

    TestGame& m_Game;
    ManualDesktop& m_Desktop;
    std::mt19937 m_Random;
    CountVisits m_CountVisits;

    Place m_Errand;
    int m_VisitsBefore = 0;
    int m_ErrandFramesLeft = 0;
    int m_FiddlesLeft = 0;

    // One entry a frame. It is given up when the scene changes.
    std::deque<std::function<void()>> m_Plan;
    int m_PlanScene = 0;

    int m_MoodFramesLeft = 0;
    int m_FramesPerDisturbance = 1;
    int m_FramesPerDraw = 1;
    KeyStates m_Down;
    int m_FramesAway = 0;
};

}  // namespace miravune::test
