/*
 * Holds the pieces of music as text and turns a chosen one into an encoded file. A function for
 * each piece returns a Score with its tempo, bar length, chords, melodies and accompaniment;
 * MakeMusic picks it by track number, has it performed and encodes the result. In the melodies a
 * bare note lasts one step and `:n` makes it n steps. The bars of a melody add up to the bar
 * length and match the chords in number, so an edit to one must keep the others in line.
 */
#include <map>

#include "sample/sound/score.h"
#include "sample/sound/sounds.h"

namespace miravune::sample {
namespace {

// Twenty-four bars of six steps at 0.26 seconds, or about 37 seconds.
Score HarbourMorning() {
    constexpr std::string_view kTune =
        "D5:4 B4:2 | F#5:3 E5 D5:2 | E5:2 G5:2 E5:2 | D5:6 | "
        "C5:3 B4 A4:2 | B4:2 E5:2 G5:2 | E5:3 D5 C#5:2 | D5:4 r:2 | "
        "D5:4 B4:2 | F#5:3 G5 F#5:2 | E5:2 G5:2 A5:2 | B5:4 G5:2 | "
        "A5:3 G5 E5:2 | F#5:2 E5:2 F#5:2 | G5:6 | r:4 D5:2 | "
        "E5:3 F#5 G5:2 | A5:4 F#5:2 | D5:3 E5 F#5:2 | G5:4 E5:2 | "
        "C5:2 E5:2 A5:2 | G5:2 D5:2 B4:2 | C5:3 D5 E5:2 | A4:4 C5:2 |";
    // Fills the gaps of the tune: it rests until the tune holds its D5 in bar 4, and only plays
    // throughout in the last eight bars.
    constexpr std::string_view kAnswer =
        "r:6 | r:6 | r:6 | r:2 G5 B5 D6:2 | r:6 | r:6 | r:6 | r:2 F#5 A5 D6:2 | "
        "r:6 | r:6 | r:6 | r:6 | r:6 | r:6 | r:2 B5 D6 G6:2 | D6:2 B5:4 | "
        "C6:6 | D6:6 | B5:6 | B5:6 | C6:6 | B5:6 | G5:6 | F#5:6 |";
    return {0.26,
            6,
            "G | Bm | C | G | Am | Em | A7 | D | G | Bm | C | Em | Am | D | G | G | "
            "C | D | Bm | Em | Am | G | C | D7 |",
            {{Flute, 0.8, 0.15, 0, kTune}, {MusicBox, 0.2, 0.5, 0, kAnswer}},
            {{Bass, 0.6, 0, 0, "R:4 r:2"}, {Harp, 0.17, -0.35, 0, "r:2 123:2 234:2"}},
            0.35};
}

Score PaperAndPaste() {
    constexpr std::string_view kTune =
        "A4 C5 F5:2 E5 F5 C5:2 | D5 F5 A5:2 G5 F5 D5:2 | Bb4 D5 G5:2 F5 E5 D5:2 | E5:3 D5 C5:2 r:2 | "
        "A4 C5 F5:2 E5 F5 A5:2 | G5 E5 C5:2 E5:2 A4:2 | Bb4 D5 F5:2 E5 D5 E5:2 | F5:4 r:4 | "
        "D5:3 F5 Bb5:2 A5 G5 | A5:3 F5 C5:4 | Bb4:3 D5 G5:2 F5 E5 | F5:3 D5 A4:4 | "
        "D5 F5 D5 Bb4 F5:2 D5:2 | C5:2 E5:2 F5:2 A5:2 | G5:3 F5 D5:2 Bb4:2 | C5:2 E5:2 G4:2 Bb4:2 |";
    // Rests for seven bars, then leads in during the second half of the eighth, so its rests must
    // be kept for it to enter on the chord of bar 9.
    constexpr std::string_view kHumming =
        "r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:4 C4:2 E4:2 | "
        "F4:8 | A4:4 F4:4 | D4:8 | F4:8 | F4:8 | E4:4 D4:4 | D4:8 | E4:8 |";
    // Two chords between bar lines share the bar. In bar 7 the tune has Bb, D and F over the first
    // half and E, D, E over the second, to fit Bb and then C.
    return {0.29,
            8,
            "F | Dm | Gm | C | F | Am | Bb C | F | Bb | F | Gm | Dm | Bb | Am Dm | Gm | C7 |",
            {{Marimba, 0.8, 0.2, 0, kTune}, {Concertina, 0.25, -0.2, 0, kHumming}},
            {{Bass, 0.5, 0, 0, "R:2 r:2 R:2 r F"}, {Harp, 0.13, -0.4, 0, "r:2 123:2 r:2 123:2"}},
            0.2};
}

Score SlackWater() {
    // The last bar's A4 and G4 lead down to the F#4 that opens the tune.
    constexpr std::string_view kTune =
        "F#4:2 A4 D5:3 | B4:2 D5 B4:2 G4 | A4:3 F#4:2 D4 | E4:5 r | "
        "F#4:2 B4 D5:3 | C#5:2 A4 F#4:3 | G4:2 B4 D5:2 B4 | A4:5 r | "
        "F#4:2 A4 D5:2 E5 | D5:2 B4 G5:3 | F#5:2 E5 D5:2 B4 | E5:3 B4:3 | "
        "D5:2 B4 G4:2 B4 | A4:2 C#5 E5:2 C#5 | D5:6 | r:3 A4:2 G4 |";
    // A bar lasts 6 * 0.36 = 2.16 seconds. The Oars effect is cut to that length, so the tempo
    // cannot change here alone.
    return {0.36,
            6,
            "D | G | D | A | Bm | F#m | G | A | D | G | Bm | Em | G | A | D | A7 |",
            {{Concertina, 0.8, -0.15, 0, kTune}},
            {{Bass, 0.5, 0, 0, "R:3 F:3"}, {Harp, 0.25, 0.35, 0, "1 2 3 4 3 2"}},
            0.35};
}

Score CountingStars() {
    // In the last bar C6 lies over Gsus4 and falls to B5 as the chord turns to G; melody and
    // chords must move together there.
    constexpr std::string_view kTune =
        "E6:2 B5:2 G5:3 A5 | C6:2 A5:2 E6:4 | E6 D6 C6:2 G5:2 A5:2 | B5:3 C6 D6:4 | "
        "G6:2 E6:2 B5:3 D6 | C6:2 E6:2 A5:4 | F6 E6 D6:2 A5:2 C6:2 | B5:6 r:2 | "
        "C6:2 E6:2 A6:3 G6 | G6:2 D6:2 B5:4 | A5 C6 E6:2 F6:2 E6:2 | C6:4 B5:2 D6:2 |";
    return {0.39,
            8,
            "Cmaj7 | Fmaj7 | Am7 | G | Em7 | Fmaj7 | Dm7 | G | Am7 | Em7 | Fmaj7 | Gsus4 G |",
            {{MusicBox, 0.5, 0.2, 0, kTune}},
            {{Strings, 0.3, 0, 0, "R:8"},
             {Strings, 0.16, 0.3, 0, "13:4 13:4"},
             {MusicBox, 0.2, -0.4, 1, "r 1 3 2 r 1 3 1"}},
            0.5};
}

Score TheDarkLamp() {
    // Bars 15 and 16 spread a similar turn over two bars: D5 belongs to Asus4, and C#5 settles it
    // into A.
    constexpr std::string_view kTune =
        "A4:4 D5:2 | F5:4 D5:2 | Bb4:3 C5 D5:2 | E5:6 | A4:4 F5:2 | A5:4 F5:2 | G5:3 F5 D5:2 | C#5:6 | "
        "D5:2 F5:2 Bb5:2 | G5:4 E5:2 | C5:2 E5:2 A5:2 | F5:6 | G5:2 D5:2 Bb4:2 | A4:4 F5:2 | E5:4 D5:2 | "
        "C#5:6 |";
    return {
        0.37,
        6,
        "Dm | Bb | Gm | A | Dm | F | Gm | A | Bb | C | Am | Dm | Gm | Dm | Asus4 | A |",
        {{Piano, 0.7, 0.15, 0, kTune}},
        {{Piano, 0.45, -0.1, 0, "R:6"}, {Piano, 0.22, -0.3, 0, "r 1 2 3:3"}, {Strings, 0.1, 0.4, 0, "123:6"}},
        0.45};
}

// The opening of the piece above, turned to the major.
Score LanternsHome() {
    constexpr std::string_view kTune =
        "A4:2 D5:2 F#5:3 E5 | E5:2 C#5:2 A4:4 | B4:2 D5:2 F#5:3 G5 | F#5:4 C#5:4 | "
        "D5:2 G5:2 B5:3 A5 | A5:2 F#5:2 D5:3 F#5 | G5:2 F#5:2 E5:2 D5:2 | E5:6 r:2 | "
        "A4:2 D5:2 F#5:3 E5 | E5:2 C#5:2 A4:4 | B4:2 D5:2 F#5:2 B5:2 | A5:6 F#5:2 | "
        "G5:2 B5:2 A5:2 G5:2 | E5:3 F#5 E5:2 C#5:2 | D5:8 | r:2 D5:2 E5:2 F#5:2 | "
        "B5:4 A5:2 G5:2 | A5:4 E5:4 | A5:3 G5 F#5:2 E5:2 | F#5:4 D5:4 | "
        "G5:3 F#5 E5:2 B4:2 | A4:2 D5:2 F#5:4 | G5:2 F#5:2 D5:2 B4:2 | D5:4 C#5:4 |";
    // Silent through the first eight bars apart from a lead-in. Its long C5 in bar 16 is the
    // seventh of the D7 below it, which pulls towards the G that follows.
    constexpr std::string_view kSecondVoice =
        "r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:4 A4:2 G4:2 | "
        "F#4:8 | E4:8 | F#4:4 B4:4 | C#5:6 A4:2 | B4:4 D5:4 | C#5:4 A4:4 | F#4:4 A4:4 | C5:8 | "
        "D5:4 B4:4 | C#5:8 | C#5:4 A4:4 | B4:8 | B4:4 G4:4 | F#4:4 A4:4 | B4:4 G4:4 | E4:8 |";
    // The longest piece: 24 bars of 8 steps at 0.34 seconds make about 65 seconds. The piano and
    // the music box share one tune, so a change to it reaches both.
    return {
        0.34,
        8,
        "D | A | Bm | F#m | G | D | Em | A | D | A | Bm | F#m | G | A | D | D7 | "
        "G | A | F#m | Bm | Em | D | G | Asus4 A |",
        {{Piano, 0.7, 0.1, 0, kTune}, {MusicBox, 0.12, 0.5, 1, kTune}, {Flute, 0.35, -0.25, 0, kSecondVoice}},
        {{Bass, 0.5, 0, 0, "R:6 F:2"},
         {Harp, 0.2, -0.4, 0, "1 2 3 4 3 2 3 2"},
         {Strings, 0.1, 0.4, 0, "123:4 123:4"}},
        0.4};
}

}  // namespace

std::vector<uint8_t> MakeMusic(const Track& track) {
    constexpr double kPeak = 0.42;
    // Built on the first call and kept. It stores functions rather than scores, so only the piece
    // asked for is put together. A new piece has to be entered here under its track number.
    static const std::map<int, Score (*)()> kScores = {
        {kHarbourMorning.number, HarbourMorning}, {kPaperAndPaste.number, PaperAndPaste},
        {kSlackWater.number, SlackWater},         {kCountingStars.number, CountingStars},
        {kTheDarkLamp.number, TheDarkLamp},       {kLanternsHome.number, LanternsHome},
    };
    // `at` throws std::out_of_range for a number that is not in the map, instead of adding an
    // empty entry. The shared peak gives the pieces a common ceiling.
    return Perform(kScores.at(track.number)()).Encode(track.file, kPeak);
}

}  // namespace miravune::sample
