/*
 * Turns a written score into a looping stereo tape. Perform splits chords and notes into bars,
 * sizes the tape by the chord bars, and gives each part its own Musician. That one walks a bar
 * word by word and asks a callback for the pitches: a tune spells them out, while accompaniment
 * takes them from the chord sounding at that eighth. Echoes come last, so they cover the whole
 * mix.
 */
#include "sample/sound/score.h"

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace miravune::sample {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr int kLowestBassPitch = 40;
constexpr int kLowestChordPitch = 55;

using Bar = std::vector<std::string>;

// A "|" opens another bar, so a closing one leaves an empty bar, which is dropped: "G | C |" and
// "G | C" both give two. Empty text gives none.
std::vector<Bar> ReadBars(std::string_view text) {
    std::vector<Bar> bars(1);
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    if (bars.back().empty()) bars.pop_back();
    return bars;
}

// Takes a letter and its sharp or flat off the text, and gives the semitones above C.
int TakeNoteName(std::string& text) {
    // The letter's place in the string is its semitone: C is 0, F 5, B 11. The caller reads on in
    // what is left, so "F#5" gives 6 and leaves "5".
    int note = static_cast<int>(std::string_view("C D EF G A B").find(text[0]));
    const bool altered = text[1] == '#' || text[1] == 'b';
    if (altered) note += text[1] == '#' ? 1 : -1;
    text.erase(0, altered ? 2 : 1);
    return note;
}

// FirstFrom(55, 0) is 55 + (0 - 7 + 24) % 12 = 60, the lowest C from 55 up. The two added octaves
// keep the remainder from going negative.
int FirstFrom(int lowest, int note) { return lowest + (note - lowest % kOctave + 2 * kOctave) % kOctave; }

int ChordPitch(std::string chord, char degree) {
    static const std::map<std::string, std::vector<int>> kShapes = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus4", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    const int root = TakeNoteName(chord);
    if (degree == 'R') return FirstFrom(kLowestBassPitch, root);
    if (degree == 'F') return FirstFrom(kLowestBassPitch, root + kFifth);

    std::vector<int> pitches;
    // An ending that is not in the table throws here.
    for (const int interval : kShapes.at(chord))
        pitches.push_back(FirstFrom(kLowestChordPitch, root + interval));
    // Folding upwards from 55 breaks the order: C gives 60, 64, 55. Once sorted, digit 1 is the
    // lowest, and on a triad digit 4 is digit 1 an octave up.
    std::ranges::sort(pitches);
    const int index = degree - '1';
    const int count = static_cast<int>(pitches.size());
    return pitches[index % count] + kOctave * (index / count);
}

// Lays the notes of one part on the tape.
class Musician {
public:
    Musician(Tape& tape, const Score& score, const Part& part) : m_Tape(tape), m_Score(score), m_Part(part) {}

    // `pitchesOf` reads a note's name at an eighth of the bar.
    void PlayBar(size_t number, const Bar& bar,
                 const std::function<std::vector<int>(std::string, int)>& pitchesOf) {
        int eighth = 0;
        for (const std::string& word : bar) {
            const size_t colon = word.find(':');
            const int length = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
            double start = (number * m_Score.eighthsPerBar + eighth) * m_Score.eighth;
            if (word[0] != 'r') {
                for (const int pitch : pitchesOf(word.substr(0, colon), eighth)) {
                    _Play(pitch + kOctave * m_Part.octave, start, length, eighth == 0);
                    start += 0.012;  // A chord is rolled a little.
                }
            }
            eighth += length;
        }
        if (eighth != m_Score.eighthsPerBar)
            throw std::invalid_argument("bar " + std::to_string(number + 1) + " has the wrong length");
    }

private:
    void _Play(int pitch, double start, int length, bool accented) {
        // A note is rendered once for each pitch and length, then reused. The key leaves out the
        // instrument, so a Musician must not serve two parts.
        Signal& note = m_Notes[{pitch, length}];
        if (note.empty()) note = m_Part.instrument(pitch, length * m_Score.eighth);
        // No hand is quite even.
        const double touch = (accented ? 0.95 : 0.78) + m_Random() % 100 / 800.0;
        // The start slips by at most 8.25 ms. The generator keeps its default seed, so the
        // unevenness is the same on each run.
        m_Tape.Add(note, start + m_Random() % 100 / 12000.0, m_Part.gain * touch, m_Part.pan);
    }

    Tape& m_Tape;
    const Score& m_Score;
    const Part& m_Part;
    std::map<std::pair<int, int>, Signal> m_Notes;
    std::minstd_rand m_Random;
};

}  // namespace

Tape Perform(const Score& score) {
    const std::vector<Bar> chords = ReadBars(score.chords);
    Tape tape(chords.size() * score.eighthsPerBar * score.eighth, Tape::Kind::Loop);

    for (const Part& part : score.tunes) {
        const std::vector<Bar> bars = ReadBars(part.notes);
        if (bars.size() != chords.size())
            throw std::invalid_argument("a tune and its chords differ in length");
        Musician musician(tape, score, part);
        for (size_t number = 0; number < bars.size(); ++number) {
            musician.PlayBar(number, bars[number], [](std::string name, int) {
                const int note = TakeNoteName(name);
                return std::vector{note + kOctave * (std::stoi(name) + 1)};
            });
        }
    }
    for (const Part& part : score.accompaniment) {
        const Bar figure = ReadBars(part.notes).at(0);
        Musician musician(tape, score, part);
        for (size_t number = 0; number < chords.size(); ++number) {
            musician.PlayBar(number, figure, [&](const std::string& degrees, int eighth) {
                // Shares the bar out by whole division: with 8 eighths and "C D", eighths 0 to 3
                // give C and 4 to 7 give D.
                const std::string& chord =
                    chords[number][eighth * chords[number].size() / score.eighthsPerBar];
                std::vector<int> pitches;
                for (const char degree : degrees) pitches.push_back(ChordPitch(chord, degree));
                return pitches;
            });
        }
    }
    tape.AddEchoes(score.echoes);
    return tape;
}

}  // namespace miravune::sample
