#include <gmock/gmock.h>

#include "support/game/test_game.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

TEST(GameApp, SettingsAndGlobalsOutliveARunButTheLiveStoreDoesNot) {
    test::TestGame game;
    game.Start();
    game.RunFrames(60);
    EXPECT_NEAR(game.Clock().Now(), 2000, 1);
    game.App().Config(ConfigItem::MusicVolume) = 35;
    game.App().Var(GlobalVariable::StoryMenuOpen) = 7;
    game.App().Var(GameVariable::Day) = 3;

    game.Start();
    EXPECT_EQ(game.App().Config(ConfigItem::MusicVolume), 35);
    EXPECT_EQ(game.App().Var(GlobalVariable::StoryMenuOpen), 7);
    EXPECT_EQ(game.App().Var(GameVariable::Day), 0);
}

TEST(GameApp, AsksThroughAMessageBoxWhenTheDialogHasNoPictures) {
    test::TestGame game;
    game.Start();
    game.Desktop().AnswerNextBox(host::MessageAnswer::Yes);
    bool answer = false;
    game.Call([&] { answer = game.App().DoConfirmDialog(); });
    EXPECT_TRUE(answer);
}

}  // namespace
}  // namespace miravune
