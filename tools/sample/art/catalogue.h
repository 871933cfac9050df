#pragma once

#include <string>
#include <string_view>

// The engine paths of everything that the story can show. Scenery, events, stills and figures have their
// small twins in obj\small\, and so have the movies.
namespace miravune::sample {

// Backgrounds without people. At night the lighthouse is dark; "Lit" and "Festival" are the last night.
namespace scenery {
constexpr std::string_view kHarbourDay = "bg\\bg01a.bmp";
constexpr std::string_view kHarbourDusk = "bg\\bg01b.bmp";
constexpr std::string_view kHarbourNight = "bg\\bg01c.bmp";
constexpr std::string_view kHarbourFestival = "bg\\bg01d.bmp";
constexpr std::string_view kStreetDay = "bg\\bg02a.bmp";
constexpr std::string_view kStreetDusk = "bg\\bg02b.bmp";
constexpr std::string_view kStreetFestival = "bg\\bg02d.bmp";
constexpr std::string_view kWorkshopDay = "bg\\bg03a.bmp";
constexpr std::string_view kWorkshopNight = "bg\\bg03c.bmp";
constexpr std::string_view kFerryDay = "bg\\bg04a.bmp";
constexpr std::string_view kFerryDusk = "bg\\bg04b.bmp";
constexpr std::string_view kFerryNight = "bg\\bg04c.bmp";
constexpr std::string_view kHillDusk = "bg\\bg06b.bmp";
constexpr std::string_view kHillNight = "bg\\bg06c.bmp";
constexpr std::string_view kLighthouseDay = "bg\\bg07a.bmp";
constexpr std::string_view kLighthouseDusk = "bg\\bg07b.bmp";
constexpr std::string_view kLighthouseNight = "bg\\bg07c.bmp";
constexpr std::string_view kLighthouseLit = "bg\\bg07d.bmp";
constexpr std::string_view kLampRoomDay = "bg\\bg08a.bmp";
constexpr std::string_view kLampRoomNight = "bg\\bg08c.bmp";
constexpr std::string_view kLampRoomLit = "bg\\bg08d.bmp";
// Open water, which the day card ripples.
constexpr std::string_view kDayCard = "bg\\bg05a.bmp";
constexpr std::string_view kNightCard = "bg\\bg09a.bmp";
}  // namespace scenery

// Backgrounds with their people drawn in. Names that differ in the last letter are variations of one picture.
namespace event {
constexpr std::string_view kAtulaOnTheQuay = "ev\\atu01a.bmp";      // dusk, gulls
constexpr std::string_view kAtulaByTheDarkLamp = "ev\\atu02a.bmp";  // worried, with a small lantern
constexpr std::string_view kAtulaLightsTheLamp = "ev\\atu02b.bmp";
constexpr std::string_view kKonradAtWork = "ev\\kon01a.bmp";  // an unlit lantern in his hands
constexpr std::string_view kKonradLightsALantern = "ev\\kon01b.bmp";
constexpr std::string_view kKonradInTheStreet = "ev\\kon02a.bmp";  // dusk
constexpr std::string_view kSerelUnderTheStars = "ev\\ser01a.bmp";
constexpr std::string_view kSerelSeesAMeteor = "ev\\ser01b.bmp";
constexpr std::string_view kSerelsConstellation = "ev\\ser02a.bmp";  // stars joined into a lantern
constexpr std::string_view kRuikaRowsByDay = "ev\\rui01a.bmp";
constexpr std::string_view kRuikaRowsAtDusk = "ev\\rui01b.bmp";
constexpr std::string_view kRuikaAmongTheLanterns = "ev\\rui02a.bmp";  // night, lanterns afloat
constexpr std::string_view kHarbourCat = "ev\\town01a.bmp";            // asleep on the quay by day
constexpr std::string_view kHarbourCatAtNight = "ev\\town01b.bmp";     // awake, beside a lantern
constexpr std::string_view kFireworks = "ev\\town02a.bmp";
constexpr std::string_view kAllTogether = "ev\\town03a.bmp";  // the four at the festival
}  // namespace event

// Silent loops of four seconds.
struct MovieNames {
    std::string_view movie;
    std::string_view still;
    std::string_view small;
};

namespace movie {
// The lighthouse's beam turns.
constexpr MovieNames kBeam{"mov\\a-002.avi", "ev\\mov01.bmp", "obj\\small\\movie\\mo_000_001_000.bmp"};
// Lanterns rise over the harbour.
constexpr MovieNames kLanterns{"mov\\k-004.avi", "ev\\mov02.bmp", "obj\\small\\movie\\mo_002_003_000.bmp"};
// Meteors fall over the hill.
constexpr MovieNames kMeteors{"mov\\s-001.avi", "ev\\mov03.bmp", "obj\\small\\movie\\mo_004_000_000.bmp"};
}  // namespace movie

// Masks for the rule transition.
namespace rule {
constexpr std::string_view kIris = "effect\\effect01.bmp";
constexpr std::string_view kWave = "effect\\effect02.bmp";
constexpr std::string_view kMist = "effect\\effect03.bmp";
constexpr std::string_view kBeam = "effect\\effect04.bmp";
}  // namespace rule

enum class Person { Atula, Konrad, Serel, Ruika };
enum class Mood { Calm, Happy, Worried, Surprised };

// A figure for the stage's centre, left or right; three fit side by side.
inline std::string Figure(Person person, Mood mood) {
    constexpr const char* kPeople[] = {"atu", "kon", "ser", "rui"};
    constexpr const char* kMoods[] = {"calm", "happy", "worried", "surprised"};
    return std::string("chr\\") + kPeople[static_cast<int>(person)] + '_' + kMoods[static_cast<int>(mood)] +
           ".bmp";
}

}  // namespace miravune::sample
