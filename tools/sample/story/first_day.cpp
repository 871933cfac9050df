/*
 * Writes the first day of the story: the ferry crossing, the search along the quay, and the
 * evening by the broken lamp. The three functions give the Scene their commands in playing order,
 * and the flow plays them in the order of the table. Sound runs across the chapter borders, so a
 * chapter may change or stop a loop that an earlier one began. The last chapter also marks the
 * stretch that a replay shows.
 */
#include "game/stage/quake_layer.h"
#include "sample/story/chapters.h"

namespace miravune::sample {
namespace {

using enum Person;
using enum Mood;
using enum Scene::Place;

void Crossing(Scene& s) {
    // These waves are not stopped in this chapter. Quay turns them down on the same channel, so it
    // relies on this loop.
    s.Loop(kSeaChannel, se::kWaves, 70);
    s.Show(scenery::kFerryDay, rule::kWave);
    s.Tell("The last parcel in my bag was small, heavy, and addressed in pencil: To the Light, Miravune.");
    s.Tell(
        "No road goes to Miravune. You stand at the end of a jetty and ring a bell, and sooner or later "
        "somebody comes.");
    s.Sound(se::kBell);
    s.Wait(1200);
    s.Music(kSlackWater);
    s.Enter(Ruika, Centre);
    s.Say(Ruika, "A new post carrier! Sit in the middle, and hold on to whatever you'd be sorry to lose.");
    // The oars have a channel of their own, so they can stop later in the chapter while the waves
    // go on.
    s.Loop(kBackdropChannel, se::kOars, 80);
    s.Show(event::kRuikaRowsByDay);
    s.Wren("I'm Wren. I'm only staying until the tide turns.");
    s.Say(Ruika, "Ruika. That's what my mother said, and she had come all the way from Japan.");
    // The next line gives the meaning in English, and Wren repeats it at the festival in
    // endings.cpp, so all three belong together.
    s.Say(Ruika, "急がば回れ。");
    s.Say(Ruika,
          "One of her sayings. When you're in a hurry, go the long way round. Especially round those.");
    s.Tell(
        "She nodded over her shoulder at three black rocks, with the sea combing itself white between them.");
    s.Say(Ruika, "The Sisters. Lovely by day. By night, you would want the lighthouse.");
    s.Wren("It's lucky you have one, then.");
    // The music sinks as the talk turns to the lighthouse. It is left playing at this level when
    // the chapter ends.
    s.MusicVolume(kSlackWater, 40);
    s.Show(scenery::kFerryDay);
    s.Enter(Ruika, Centre, Worried);
    s.Tell("Ruika took three whole strokes before she answered.");
    s.Say(Ruika, "You had better talk to Atula.");
    s.StopSe(kBackdropChannel, 900);
    s.FadeToBlack();
}

void Quay(Scene& s) {
    s.Music(kHarbourMorning);
    // Changes the waves that Crossing began, from 70 down to 35, instead of starting them again.
    s.SeVolume(kSeaChannel, 35, 1500);
    s.Sound(se::kGulls);
    s.Show(scenery::kHarbourDay, rule::kIris);
    s.Tell(
        "Miravune climbed its hill in steps of blue and cream. Everybody in it seemed to be up a ladder, "
        "hanging lanterns.");
    s.Show(event::kHarbourCat, TransitionMode::StripWipeRightFade);
    s.Tell(
        "The harbour master's chair was empty. The nearest thing to an official was asleep on the quay, and "
        "did not wish to sign for anything.");
    s.Show(scenery::kLighthouseDay, TransitionMode::BlindsFade);
    s.Sound(se::kKnock, 3);
    s.Tell(
        "At the lighthouse, nobody answered. I tried the bakery, the net loft and the school. By then the "
        "tide had turned without me.");
    s.Sound(se::kGulls);
    s.Show(event::kAtulaOnTheQuay);
    s.Tell("I found her at dusk, back where I had started, looking at the sea as if it owed her a letter.");
    s.Show(scenery::kHarbourDusk);
    s.Enter(Atula, Centre);
    s.Wren("Parcel for the Light. Would that be you?");
    s.Say(Atula, Surprised, "That's Grandfather's writing!");
    s.Say(Atula, Calm,
          "He's the keeper. He broke his ankle in the spring, and they took him to the mainland. I've been "
          "minding the lamp.");
    s.Say(Atula, Worried, "At least, I was. Will you bring it up? I'd rather show you than say it.");
    s.StopMusic(kHarbourMorning);
    // This ends the waves as well, so DarkLamp opens with nothing but its own rain.
    s.StopAllSe(900);
    s.FadeToBlack();
}

void DarkLamp(Scene& s) {
    s.Loop(kBackdropChannel, se::kRain, 80);
    s.Show(scenery::kLighthouseNight, rule::kMist);
    s.Tell(
        "A squall came up behind us on the causeway. There were one hundred and twelve steps, and Atula "
        "apologised "
        "for most of them.");
    // The rain drops from 80 to 40 as the two come indoors, before the replay's stretch begins.
    s.SeVolume(kBackdropChannel, 40, 900);
    s.Label(Scene::kReplayBegins);
    // A replay starts at the label above and has missed the loop at the top of the chapter, so it
    // starts the rain here. The volume is the 40 that the story has reached by now, and the two
    // numbers should change together.
    s.InReplayOnly([&] { s.Loop(kBackdropChannel, se::kRain, 40); });
    // This stands after the label so that a replay gets the music too.
    s.Music(kTheDarkLamp);
    s.Show(event::kAtulaByTheDarkLamp);
    s.Say(Atula, "Ninety years, and it never missed a night. Then I had it for one summer.");
    s.Say(Atula,
          "A storm blew in a pane and cracked the burner. A new one takes a month. I've told everyone that "
          "I'm seeing to it.");
    s.Flash();
    s.Sound(se::kThunder);
    // The quake goes on through the wait and is stopped by its own command below.
    s.Quake(QuakeType::TrembleSideways);
    s.Wait(600);
    s.StopQuake();
    s.Show(scenery::kLampRoomNight);
    s.Enter(Atula, Left, Worried);
    s.Tell(
        "When the windows had stopped rattling, she undid the string. Inside were a brass key and half a "
        "page.");
    s.Say(Atula, Calm,
          "\"Found the winding key in my good coat. Sorry. Foot much better. Home on the night boat, for the "
          "festival.\"");
    s.Say(Atula, Surprised,
          "The night boat! That's the day after tomorrow. It has to pass the Sisters in the dark!");
    s.Wren("There's something on the back.");
    // It says that a light is not a thing to be lit alone. Nobody translates it here; Atula's
    // guess is a joke, and Wren's offer to go and ask is the real answer.
    s.Tell("灯りは、ひとりでともすものではない。");
    s.Say(Atula, Worried,
          "That's painted over our door, too. Ruika's mother did it. I always thought it meant \"mind the "
          "step\".");
    s.Tell("My round was finished, and my bag was empty. I could have left on the morning tide.");
    s.Wren("I'm quite good at knocking on doors. Shall we go and ask?");
    // The fade below lies outside the replay's stretch.
    s.Label(Scene::kReplayEnds);
    s.StopAllSound(1200);
    s.FadeToBlack();
}

// The last entry sets hasReplayRange, because DarkLamp is the one here that writes both replay
// labels.
constexpr Chapter kChapters[] = {{"crossing", Crossing}, {"quay", Quay}, {"dark_lamp", DarkLamp, true}};

}  // namespace

std::span<const Chapter> FirstDay() { return kChapters; }

}  // namespace miravune::sample
