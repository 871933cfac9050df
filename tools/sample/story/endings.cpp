/*
 * Writes the chapters that close the story: the festival night, a last word in the harbour, and a
 * winter epilogue. Each function gives its commands to the Scene in the order they play, and the
 * table at the end ties a function to the name by which the flow asks for it. Chapters that differ
 * by a line or so share a function and pass in the text. Some chapters lean on the picture and
 * sound that the one before left behind.
 */
#include "sample/story/chapters.h"

namespace miravune::sample {
namespace {

using enum Person;
using enum Mood;
using enum Scene::Place;

void Homecoming(Scene& s) {
    // The festival's replay point stands right before this chapter in the flow, so a replay comes
    // here without the route before it and has to start the song itself.
    s.InReplayOnly([&] { s.Music(kLanternsHome); });
    s.StopAllSe(1500);
    s.Show(scenery::kHarbourFestival, rule::kIris);
    s.Tell("The keeper came down the gangway with a stick in one hand, and did not use it once.");
    s.Enter(Atula, Centre, Worried);
    s.Say(Atula, "Grandfather, the lamp went out. I couldn't mend it. I had to ask everybody.");
    s.Tell(
        "He looked at the tower, and at the water, and at the whole town with paste in its hair. \"Good,\" "
        "he said. \"Then you're a keeper.\"");
    s.Say(Atula, Happy, "Ruika, what was it your mother used to say, when the boats came in?");
    s.Enter(Ruika, Left, Happy);
    s.Say(Ruika, "おかえりなさい。\nWelcome home.");
}

// The flow plays this when more than three candles are left, and otherwise goes straight on to the
// festival. It sets no scene or music, so it fits between the two chapters.
void CandlesToSpare(Scene& s) {
    s.Tell(
        "Atula still had a pocketful of candle ends. She went along the quay, giving one to everyone who had "
        "given one to her.");
}

void Festival(Scene& s) {
    s.Show(scenery::kStreetFestival, TransitionMode::SpiralFade);
    s.Tell(
        "There should have been no lanterns left for the street. But it turned out that everyone had kept "
        "one back, in case somebody else had none.");
    s.Show(event::kFireworks, TransitionMode::ZoomDownFade);
    // The thunder serves as the fireworks here, at volume 40.
    s.PlaySe(kSpotChannel, se::kThunder, 1, {.volume = 40});
    s.Flash();
    s.Tell("There were fireworks, which Serel described as inaccurate but well meant.");
    s.Show(event::kAllTogether);
    s.Say(Ruika, "The tide turns at six, Wren. Shall I keep you a seat?");
    // Ruika's saying from the crossing in first_day.cpp comes back here, so the two should keep
    // matching.
    s.Wren("I hear that when you're in a hurry, you should go the long way round.");
    s.Say(Konrad, "There's a room over the shop. It smells of paste, but so do you.");
    s.Say(Atula, "Hush, all of you. They're letting them go!");
    s.Show(MovieEntry(movie::kLanterns));
    s.Wait(2000);
    s.Tell("Up they went, sticks and air, not one of them enough.");
    s.Tell("You could have read an address by them, all the way across the sea.");
    // Nothing later in this chapter shows the window again.
    s.HideWindow();
    s.Wait(1500);
    s.StopAllSound(1500);
    s.FadeToBlack();
    s.Wait(600);
}

// Both versions of the last word run through here and differ in the farewell alone. The festival
// chapter stops all sound at its end, so this one starts the waves and the song again.
void LastWord(Scene& s, std::string_view farewell) {
    s.Loop(kSeaChannel, se::kWaves, 50);
    s.PlayBgm(0, kLanternsHome.file, {.volume = 45, .fadeIn = 2000});
    s.BgmPan(0, 40, 2000);
    s.Show(scenery::kHarbourNight);
    s.Tell("Very late, when the last lantern had been carried up to bed, one official was still on duty.");
    s.Show(event::kHarbourCatAtNight);
    s.ShowWindow();
    s.Stop();
    s.Tell(farewell);
    s.HideWindow();
    s.Clear();
    s.Transition(TransitionMode::CrossFade, 1500);
    s.Wait(1500);
}

// There is no fade at the end, because the flow goes straight on to one of the winter keepsakes,
// whose first line is spoken over this picture.
void Winter(Scene& s) {
    s.Music(kHarbourMorning);
    s.Sound(se::kGulls);
    s.Show(scenery::kHarbourDay, rule::kWave);
    s.Tell(
        "The new burner took a month, and then two more. I delivered it myself, on a bright, cold morning "
        "with frost on the ropes.");
    s.Show(scenery::kLampRoomDay, TransitionMode::MosaicCrossFade);
    s.Enter(Atula, Centre, Happy);
    s.Say(Atula, "It's beautiful. It's ever so modern. Do you think it would mind living in the cupboard?");
    s.Enter(Serel, Right);
    s.Say(
        Serel,
        "The captains have written in. They like the gold. They say it looks as if somebody has waited up.");
    s.Enter(Konrad, Left);
    s.Say(Konrad, "We'll fit it, and keep the lanterns round it. But this one has done its turn.");
}

// The line in `seen` answers Konrad's last words in Winter, so this has to follow that chapter. It
// names the picture that the player painted.
void Keepsake(Scene& s, std::string_view seen) {
    s.Nop();
    s.Tell(seen);
    s.Music(kLanternsHome, 80);
    s.Show(scenery::kStreetDusk);
    s.Tell(
        "I hung it over the door of the room above the shop. That evening there was one letter left in my "
        "bag.");
    s.Tell("It was addressed in pencil, in four different hands: To Wren, Miravune.");
    s.Tell("おしまい\nThe End");
    s.StopAllSound(1500);
    s.FadeToBlack();
}

// The names here are the ones flow.cpp plays, and they also become the scenario file names, so a
// rename has to be made in both places. The lambdas capture nothing, which lets them turn into the
// plain function pointers that Chapter holds.
constexpr Chapter kChapters[] = {
    {"homecoming", Homecoming},
    {"candles", CandlesToSpare},
    {"festival", Festival},
    {"last_word",
     [](Scene& s) {
         // For a player who has seen one of the two routes.
         LastWord(s,
                  "She had been both up the tower and out on the water that night, and could have told me "
                  "that I had seen only half of it.");
     }},
    {"last_word_both",
     [](Scene& s) {
         // For a player who has seen both routes.
         LastWord(s,
                  "She had seen the tower lit and the channel marked, and found everything in order. She "
                  "signed for it with a yawn.");
     }},
    {"winter", Winter},
    {"winter_gull",
     [](Scene& s) {
         Keepsake(s,
                  "It was mine. The gull had faded a little, and looked like a bird that has found a roof it "
                  "likes.");
     }},
    {"winter_boat",
     [](Scene& s) {
         Keepsake(s,
                  "It was mine. I looked at the little boat for some time. It was arriving; I can't think "
                  "how I ever wondered.");
     }},
    {"winter_star",
     [](Scene& s) {
         Keepsake(
             s,
             "It was mine. Beside the painted star, somebody had pencilled a very small catalogue number.");
     }},
    {"winter_cat",
     [](Scene& s) {
         Keepsake(
             s, "It was mine. Under the painted cat was one sooty paw print. It had passed its inspection.");
     }},
};

}  // namespace

// The table has static storage, so the span stays good for as long as the program runs.
std::span<const Chapter> Endings() { return kChapters; }

}  // namespace miravune::sample
