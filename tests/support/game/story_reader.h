#pragma once

#include <deque>
#include <functional>
#include <string>

#include "support/game/test_game.h"

namespace miravune::test {

// A player of whatever story the game is in, who takes the choices it was given.
class StoryReader {
public:
    using Choices = std::deque<int>;

    enum class Pace {
        Impatient,  // Cuts every wait short, and leaves the staff roll as soon as it may.
        Brisk,      // Lets everything run its course, but goes on as soon as a line is written out.
    };

    explicit StoryReader(TestGame& game, Choices choices = {}, Pace pace = Pace::Impatient)
        : m_Game(game), m_Choices(std::move(choices)), m_Pace(pace) {}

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
    Choices m_Choices;
    Pace m_Pace;
};

// Through the sample game: a door, a painting and a route.
inline const StoryReader::Choices kLanternRoute = {0, 1, 0};
inline const StoryReader::Choices kStarRoute = {2, 3, 1};

}  // namespace miravune::test
