/*
 * Lists the backgrounds as data and adds them all to the set in one call. Each row joins a file's
 * path to the function that draws the place and the hour whose light it is drawn in, so one
 * function serves several pictures.
 */
#include "sample/art/catalogue.h"
#include "sample/art/places/places.h"
#include "sample/art/stage_picture.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

using namespace scenery;

// The lit lighthouse and lamp room have no hour of their own: they are drawn at Hour::Festival.
// Paths must differ, since the set reports a file that is made twice.
constexpr Painting kBackgrounds[] = {
    {kHarbourDay, DrawHarbour, Hour::Day},
    {kHarbourDusk, DrawHarbour, Hour::Dusk},
    {kHarbourNight, DrawHarbour, Hour::Night},
    {kHarbourFestival, DrawHarbour, Hour::Festival},
    {kStreetDay, DrawStreet, Hour::Day},
    {kStreetDusk, DrawStreet, Hour::Dusk},
    {kStreetFestival, DrawStreet, Hour::Festival},
    {kWorkshopDay, DrawWorkshop, Hour::Day},
    {kWorkshopNight, DrawWorkshop, Hour::Night},
    {kFerryDay, DrawFerry, Hour::Day},
    {kFerryDusk, DrawFerry, Hour::Dusk},
    {kFerryNight, DrawFerry, Hour::Night},
    {kHillDusk, DrawHill, Hour::Dusk},
    {kHillNight, DrawHill, Hour::Night},
    {kLighthouseDay, DrawCape, Hour::Day},
    {kLighthouseDusk, DrawCape, Hour::Dusk},
    {kLighthouseNight, DrawCape, Hour::Night},
    {kLighthouseLit, DrawCape, Hour::Festival},
    {kLampRoomDay, DrawLampRoom, Hour::Day},
    {kLampRoomNight, DrawLampRoom, Hour::Night},
    {kLampRoomLit, DrawLampRoom, Hour::Festival},
    {kDayCard, DrawOpenWater, Hour::Day},
    {kNightCard, DrawOpenWater, Hour::Night},
};

}  // namespace

void MakeScenery(DataSet& data) { AddPaintings(data, kBackgrounds); }

}  // namespace miravune::sample
