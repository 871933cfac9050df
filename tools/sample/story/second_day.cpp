/*
 * Plays the second day: the street, three doors to knock on, the workshop, four things to have
 * painted, and the council. Each chapter is compiled with a Scene of its own whose stage record
 * starts empty, so people have to enter again even where the picture is left as it was. The doors
 * and the paintings set no picture or music and rely on what was there before them.
 */
#include "sample/story/chapters.h"

namespace miravune::sample {
namespace {

using enum Person;
using enum Mood;
using enum Scene::Place;

// Sets the picture and the music for the doors that follow, which bring neither.
void Street(Scene& s) {
    s.Music(kHarbourMorning);
    s.Show(scenery::kStreetDay, rule::kIris);
    s.Enter(Atula, Centre, Worried);
    s.Tell(
        "The morning came up rinsed and shining. Atula had three candle ends in her pocket, and a speech "
        "that she had been practising since five.");
    // Atula entered worried, and without a mood here she keeps that face.
    s.Say(Atula, "They'll all be so disappointed. You pick a door, Wren. I can't.");
}

void Bakery(Scene& s) {
    s.Sound(se::kKnock, 2);
    s.Tell(
        "The baker heard the speech as far as \"I'm afraid\". Then she put a bun in it, and went to fetch "
        "the candles she kept for birthdays.");
    // Redraws her at the centre with a new face. The scene's own record knows nothing of her until
    // this call.
    s.Enter(Atula, Centre, Surprised);
    s.Say(Atula, "She knew! She said it's a lighthouse, dear, one does notice.");
}

void NetLoft(Scene& s) {
    s.Sound(se::kKnock, 2);
    s.Tell(
        "The net menders had known for a week. They had been leaving their own lamps in the seaward window, "
        "and saying nothing, very loudly.");
    s.Enter(Atula, Centre, Surprised);
    s.Say(Atula, "All that oil! And they gave me a candle as well.");
}

// Built like the other two doors, so that they can be visited without depending on each other: a
// knock, the telling, and Atula's entrance.
void School(Scene& s) {
    s.Sound(se::kKnock, 2);
    s.Tell(
        "The whole school knew, and had drawn pictures of it. The smallest boy said he didn't like the dark "
        "either, so Atula gave him a candle end.");
    s.Enter(Atula, Centre, Happy);
    s.Say(Atula, "I came out to borrow, and I'm one down. Why do I feel better?");
}

void Workshop(Scene& s) {
    // Takes over from the morning music of the street.
    s.Music(kPaperAndPaste);
    s.Show(event::kKonradAtWork, TransitionMode::StripWipeLeftFade);
    s.Tell(
        "Every door sent us on to the same one. Behind it, in a smell of paste and cedar, an old man was "
        "putting the ribs into a lantern.");
    // Nobody has entered yet, so Konrad speaks from the centre. Once he stands at the right, his
    // voice comes from there, panned by 20.
    s.Say(Konrad, "Nine days, it took you. I've had the kettle on since Tuesday.");
    s.Show(scenery::kWorkshopDay);
    s.Enter(Konrad, Right);
    s.Enter(Atula, Left, Worried);
    s.Say(Atula, "I'm sorry, Konrad. I thought a keeper ought to manage by herself.");
    s.Say(Konrad, Happy,
          "Your grandfather never managed a thing by himself. Who do you suppose carried the oil up?");
    // The mood sticks from line to line, so Konrad must be told to be calm again after the happy
    // line. Each such change redraws his figure.
    s.Say(Konrad, Calm,
          "Now, the post carrier. Nobody leaves my shop without a lantern. What shall I paint on yours?");
}

// Shared by the four paintings. Konrad's entrance puts him into this chapter's record, without
// which his voice would be centred. The saying is part of the key in the voice list, so each of
// the four has its own file.
void Painting(Scene& s, std::string_view saying) {
    s.Enter(Konrad, Right, Happy);
    s.Say(Konrad, saying);
    s.Tell(
        "It took him five strokes of the brush. I had carried a great many things, but it was a while since "
        "one had been for me.");
}

void Council(Scene& s) {
    s.Show(scenery::kWorkshopDay);
    s.Enter(Atula, Centre);
    s.Enter(Ruika, Left);
    s.Tell("Ruika came in about the tea, and we showed her the back of the letter.");
    // The two literals are joined into one text, with the line break inside it, and so have a
    // single voice file. Changing either language changes the key of the voice.
    s.Say(Ruika, Happy,
          "灯りは、ひとりでともすものではない。\n\"A light is not a thing you kindle alone.\" Did you never "
          "ask?");
    s.Say(Atula, Surprised, "I've been minding that step for years!");
    s.Enter(Serel, Right, Surprised);
    s.Tell("A heap of paper in the corner sat up. It had been out all night with a telescope.");
    s.Say(Serel, Happy,
          "You don't need a tower to find the channel! The stars know where it is. We only have to mark it "
          "on the water.");
    // Ruika has to leave before Konrad takes the left: otherwise the record would have two people
    // in one place, and Ruika's next change of mood would draw over him.
    s.Leave(Ruika);
    s.Enter(Konrad, Left);
    s.Say(Konrad,
          "Or we give the old lens something else to look at. It doesn't know one big flame from a hundred "
          "small ones.");
    s.Say(Atula, Happy, "Then we'll try both. Wren, who will you go with?");
}

// The names become file names, so each must be different. The lambdas capture nothing, which lets
// them stand in a constexpr table beside plain functions.
constexpr Chapter kChapters[] = {
    {"street", Street},
    {"bakery", Bakery},
    {"net_loft", NetLoft},
    {"school", School},
    {"workshop", Workshop},
    {"paint_gull",
     [](Scene& s) { Painting(s, "A gull. Goes everywhere, and shouts when it gets there. Very postal."); }},
    {"paint_boat",
     [](Scene& s) {
         Painting(s, "A boat. I never say whether it's leaving or arriving. You can decide later.");
     }},
    {"paint_star",
     [](Scene& s) {
         Painting(s, "A star. It comes a long way to deliver very little, and people are always glad.");
     }},
    {"paint_cat", [](Scene& s) { Painting(s, "The cat. A wise choice. She inspects them all, you know."); }},
    {"council", Council},
};

}  // namespace

std::span<const Chapter> SecondDay() { return kChapters; }

}  // namespace miravune::sample
