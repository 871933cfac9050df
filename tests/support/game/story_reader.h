#pragma once

#include <deque>
#include <functional>
#include <string>

#include "support/game/test_game.h"

namespace miravune::test {

// An impatient player of whatever story the game is in: cuts every wait short, takes the choices it was
// given, and leaves the staff roll as soon as it may.
class StoryReader {
public:
    explicit StoryReader(TestGame& game, std::deque<int> choices = {})
        : m_Game(game), m_Choices(std::move(choices)) {}

    // Calls `atRest` at every line and choice, once nothing on the screen is still changing. Fails unless
    // the game scene is left with all the choices taken.
    [[nodiscard]] testing::AssertionResult ReadToTheEnd(const std::function<void()>& atRest = [] {});

    // Runs on to the next line or choice, or stays at this one. False when the game scene has been left.
    bool ComeToRest();
    // Dismisses the line, or takes the next choice (the first on offer, when there is none left).
    bool GoOn();

    int GetSubScene() const;
    // The line in UTF-8, with blanks for its line breaks.
    std::string GetLine() const;

private:
    TestGame& m_Game;
    std::deque<int> m_Choices;
};

}  // namespace miravune::test
