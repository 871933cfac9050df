/*
 * Plays the evening of patching lanterns and then the lighting of the lighthouse, as directions
 * that a Scene records in the order of the calls. Changing the picture empties the stage, so
 * people enter again after it. The second chapter marks a stretch for the galleries' replay, which
 * has to set up for itself whatever the story began earlier.
 */
#include "sample/story/chapters.h"

namespace miravune::sample {
namespace {

using enum Person;
using enum Mood;
using enum Scene::Place;

void HundredLanterns(Scene& s) {
    s.Music(kPaperAndPaste);
    s.Show(event::kKonradInTheStreet, rule::kMist);
    s.Tell(
        "Konrad went down the street at dusk, asking for his lanterns back. He remembered every one, and who "
        "had been born that year.");
    s.Show(scenery::kStreetDusk);
    s.Enter(Konrad, Centre);
    s.Wren("Won't they miss them, at the festival?");
    s.Say(Konrad, Happy, "Miss them? They'll be able to see them from anywhere.");
    // The music plays on, quieter, through the change of scene. The channel is found from the
    // track, so this must name the piece that Music started.
    s.MusicVolume(kPaperAndPaste, 55);
    s.Show(scenery::kWorkshopNight, TransitionMode::DitherFade);
    // Konrad was on stage in the street, but Show has cleared it, and Say with a mood throws for
    // someone who is not there.
    s.Enter(Konrad, Right);
    s.Enter(Atula, Left);
    s.Tell(
        "We patched and pasted until the clock ran out of small numbers. By then I was stuck to most "
        "things.");
    s.Say(Atula, Worried, "Ninety-nine. And they're only paper, Konrad. What if it isn't enough?");
    s.Say(Konrad,
          "Look at this one. Sticks and air. I have made six thousand, and not one of them was enough.");
    s.Sound(se::kKindle);
    s.Show(event::kKonradLightsALantern);
    // The picture has no figures, so this is the Say without a mood, and the voice comes from the
    // centre.
    s.Say(Konrad, "But I never saw one that the dark could do anything about.");
    s.StopAllSound(1200);
    s.FadeToBlack();
}

void LampLit(Scene& s) {
    s.Music(kHarbourMorning, 80);
    s.Show(scenery::kLampRoomDay, rule::kIris);
    s.Tell(
        "All that day, Miravune stood on the lighthouse stairs, one to a step, and passed lanterns up "
        "from hand to hand.");
    s.Loop(kSeaChannel, se::kWaves, 50);
    // Stops the music alone: the waves go on, and the bell is heard over them.
    s.StopMusic(kHarbourMorning);
    s.Show(scenery::kLighthouseDusk);
    s.Tell(
        "The sun went down. The wind dropped. Far out beyond the Sisters, a ship's bell asked a question.");
    // Called directly because Sound takes no volume or pan: two strokes at half volume, from the
    // left.
    s.PlaySe(kSpotChannel, se::kBell, 2, {.volume = 50, .pan = -50});
    s.Label(Scene::kReplayBegins);
    // In the story the waves have been running since before the label. A replay starts at the
    // label and would lack them. The music and the picture need no such help, as they are set
    // after it.
    s.InReplayOnly([&] { s.Loop(kSeaChannel, se::kWaves, 50); });
    s.Music(kTheDarkLamp, 80);
    s.Show(event::kAtulaByTheDarkLamp);
    s.Say(Atula, "Ninety-nine, and a gap in the middle. I counted wrong. Oh, Wren, I counted wrong!");
    s.Wren("No, you didn't. Sign here.");
    s.Tell(
        "I unhooked my own lantern from my bag. It fitted as if it had been made for the place, and Konrad "
        "looked hard at the ceiling.");
    s.Tell(
        "Atula wound the great lens with the brass key. Then she struck a match, and her hand was perfectly "
        "steady.");
    // Music would stop this piece anyway, but stopping it here lets it fade while the match is
    // struck.
    s.StopMusic(kTheDarkLamp);
    s.Sound(se::kKindle);
    s.Flash();
    s.Vary(event::kAtulaLightsTheLamp);
    s.Music(kLanternsHome);
    s.Say(Atula, "Oh! It's gold. It was always white before.");
    s.Show(scenery::kLampRoomLit);
    s.Enter(Konrad, Right, Happy);
    s.Enter(Atula, Left, Happy);
    s.Say(Konrad, "That's the paper. Or the people. I have never been sure.");
    s.Show(movie::kBeam);
    s.Wait(1500);
    s.Tell(
        "The beam swung out over the water, with everybody's birthdays in it, and laid its hand on each of "
        "the Sisters in turn.");
    s.Sound(se::kBell, 2);
    s.Reshow(scenery::kLighthouseLit);
    s.Transition();
    s.Tell("And the night boat, which had been standing still in the dark, rang twice and came on.");
    // The closing directions come after the label. They write out the transition and an equal
    // wait, because the helper that pairs the two is private to Scene.
    s.Label(Scene::kReplayEnds);
    s.HideWindow();
    s.HideBackground2();
    s.Transition(TransitionMode::CrossFade, 900);
    s.Wait(900);
}

// The table is static, so the span handed out below stays valid.
constexpr Chapter kChapters[] = {{"hundred_lanterns", HundredLanterns}, {"lamp_lit", LampLit, true}};

}  // namespace

std::span<const Chapter> LanternRoute() { return kChapters; }

}  // namespace miravune::sample
