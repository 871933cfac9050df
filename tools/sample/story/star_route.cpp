/*
 * Plays the night on the hill and then the crossing by ferry. The first chapter is compiled in two
 * versions, which differ in how the meteors are shown. The second has one version, but a stretch
 * of it can be replayed, so the sea and the music begun earlier are started again for the replay.
 * In the crossing, the pan and volume of the sea follow the boat past the rocks.
 */
#include "game/stage/quake_layer.h"
#include "sample/story/chapters.h"

namespace miravune::sample {
namespace {

using enum Person;
using enum Mood;
using enum Scene::Place;

void Hill(Scene& s) {
    s.Music(kCountingStars);
    s.Show(scenery::kHillDusk, rule::kMist);
    s.Enter(Serel, Centre, Happy);
    s.Say(Serel, "Mind the thistles. That one's my chair. Now we wait for the sky to be delivered.");
    s.Show(scenery::kHillNight);
    s.Tell("It came a piece at a time, and Serel ticked each piece off in a notebook.");
    s.Show(event::kSerelUnderTheStars);
    s.Say(Serel,
          "I've written down four hundred nights. Nobody has ever needed one before. What if I've got them "
          "wrong?");
    s.Wren("I've never read a letter I carried. You just get it there, and it turns out to matter.");
    s.Sound(se::kKindle);
    s.Vary(event::kSerelSeesAMeteor);
    // Serel is not on stage in this picture, so the line goes without a mood.
    s.Say(Serel, "There! The first of the autumn meteors, and right on time. I did get them right!");
    // Decided while the scenario is written, not while it is played: each version holds only its
    // own branch. The lines spoken before and after are the same in both and share their voices.
    if (s.IsAddOn()) {
        s.Show(movie::kMeteors);
        s.Wait(1500);
        s.Tell("Then came another, and another, until the whole sky was running like a window in the rain.");
        s.Say(Serel, "Eleven, twelve... Oh, never mind. I'll just look.");
    } else {
        // The still of the same movie, so both versions show the meteors before the constellation.
        s.Show(movie::kMeteors.still);
        s.Tell("We counted eleven more before our necks gave out.");
    }
    s.Show(event::kSerelsConstellation, rule::kBeam);
    s.Say(Serel,
          "Those are mine. I call them the Lantern. At nine o'clock its handle hangs exactly over the "
          "channel.");
    s.Say(Serel,
          "Row straight at it, and you can't touch the Sisters. You could do it with your eyes shut. Except, "
          "don't.");
    s.StopAllSound(1200);
    s.FadeToBlack();
}

void Channel(Scene& s) {
    // Sea, oars and single effects have a channel each, so the bell or a match does not cut off
    // the waves.
    s.Loop(kSeaChannel, se::kWaves, 60);
    s.Music(kSlackWater);
    s.Show(scenery::kFerryDusk, rule::kWave);
    s.Enter(Ruika, Left);
    s.Enter(Serel, Right, Worried);
    s.Tell("That evening we loaded the ferry with lanterns, each with a cork raft and a stone on a string.");
    s.Say(Serel, "I ought to mention that I have only ever seen the sea from above.");
    s.Say(Ruika, Happy, "It's the same, but wetter. In you get.");
    s.Label(Scene::kReplayBegins);
    // Has to repeat the sea and the music as they stand at the label. Whoever changes the volume
    // of 60 above must change it here too.
    s.InReplayOnly([&] {
        s.Loop(kSeaChannel, se::kWaves, 60);
        s.Music(kSlackWater);
    });
    // After the replay's own directions, where both paths have met, so the oars are started once
    // in either.
    s.Loop(kBackdropChannel, se::kOars, 80);
    s.Show(event::kRuikaRowsAtDusk);
    s.Say(Ruika,
          "A rower faces backwards, you know. I only ever see where I've been. Somebody else has to tell me "
          "where I'm going.");
    s.MusicVolume(kSlackWater, 35);
    s.Show(scenery::kFerryNight);
    // The sea moves to the left and swells from 60 to 100 while the boat sways, to match the rocks
    // heard close on the left.
    s.SePan(kSeaChannel, -60, 1500);
    s.SeVolume(kSeaChannel, 100, 1500);
    s.Quake(QuakeType::SwayUpright);
    s.Tell(
        "The swell lifted us and set us down. Somewhere close on the left, I could hear the Sisters "
        "breathing.");
    // The swaying belongs to the one line above and is ended here, before Serel enters.
    s.StopQuake();
    // The stage has been empty since the night picture, so Serel can come in on the other side
    // without leaving first.
    s.Enter(Serel, Left, Worried);
    s.Say(Serel, "A little to the right. A little more. There's the handle... Now, Wren!");
    // Back to the centre, and down to 45, quieter than at the start: the rocks are behind them.
    s.SePan(kSeaChannel, 0, 1500);
    s.SeVolume(kSeaChannel, 45, 1500);
    s.Sound(se::kKindle);
    s.Tell(
        "I set a lantern on the water, and another every ten strokes. We ran out with one place to go, so I "
        "lit my own.");
    s.StopSe(kBackdropChannel, 900);
    // Starts at full volume: the 35 set earlier applies to the other piece's channel.
    s.Music(kLanternsHome);
    s.Show(scenery::kLighthouseLit, rule::kBeam);
    s.Tell(
        "Just then, out on the point, the lighthouse opened one golden eye. Atula had got her hundred "
        "lanterns up the stairs.");
    s.Show(event::kRuikaAmongTheLanterns, rule::kIris);
    s.Tell(
        "Ruika, facing backwards, saw what it shone on: a street of small gold lights, running all the way "
        "home.");
    // Two calls, unlike the council's joined text, so the Japanese and the English are separate
    // lines with a voice file each.
    s.Say(Ruika, "きれい……。お母さんにも見せたかったな。");
    s.Say(Ruika, "I said, my mother would have liked this. And that I have spray in my eye.");
    s.Sound(se::kBell, 2);
    s.Tell("The night boat rang twice, and followed us in like a duckling.");
    // What follows is the way out of the chapter: the window and the picture go, and the wait
    // lasts as long as the transition.
    s.Label(Scene::kReplayEnds);
    s.HideWindow();
    s.HideBackground();
    s.Transition(TransitionMode::CrossFade, 900);
    s.Wait(900);
}

// The hill asks about the add-on and has no replay labels; the channel has the labels and a single
// version. The flags must agree with what the functions do.
constexpr Chapter kChapters[] = {{.name = "hill", .write = Hill, .hasAddOn = true},
                                 {"channel", Channel, true}};

}  // namespace

std::span<const Chapter> StarRoute() { return kChapters; }

}  // namespace miravune::sample
