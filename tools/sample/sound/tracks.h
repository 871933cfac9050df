#pragma once

#include <string>
#include <string_view>

namespace miravune::sample {

// A piece of music, as the story plays it and the music gallery lists it. Texts are UTF-8.
struct Track {
    int number;  // Its row's number in the gallery's table.
    std::string_view file;
    std::string_view title;
    std::string_view note;  // A line about it, for the ticker.

    std::string LabelPicture() const { return "obj\\music\\label_" + std::to_string(number) + ".bmp"; }
    std::string TickerPicture() const { return "obj\\music\\ticker_" + std::to_string(number) + ".bmp"; }
};

inline constexpr Track kHarbourMorning{0, "bgm\\m01.ogg", "Harbour Morning",
                                       "a waltz for gulls and wet rope"};
inline constexpr Track kPaperAndPaste{1, "bgm\\m02.ogg", "Paper and Paste", "what Konrad hums at his bench"};
inline constexpr Track kSlackWater{2, "bgm\\m03.ogg", "Slack Water", "a rowing song, between two tides"};
inline constexpr Track kCountingStars{3, "bgm\\m04.ogg", "Counting Stars",
                                      "for a music box, long after bedtime"};
inline constexpr Track kTheDarkLamp{4, "bgm\\m05.ogg", "The Dark Lamp", "one hundred and twelve steps"};
// The staff roll knows this one by its file and its number.
inline constexpr Track kLanternsHome{12, "bgm\\m13.ogg", "Lanterns Home", "the song of the festival"};

// In the gallery's order.
inline constexpr Track kTracks[] = {kHarbourMorning, kPaperAndPaste, kSlackWater,
                                    kCountingStars,  kTheDarkLamp,   kLanternsHome};

}  // namespace miravune::sample
