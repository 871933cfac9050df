#pragma once

#include "sample/data_set.h"

// Each maker adds the files of one subject. They run side by side and give the same bytes every time.
namespace miravune::sample {

// art/
void MakeOverlay(DataSet& data);
void MakeMovies(DataSet& data);
void MakeEvents(DataSet& data);
void MakeStaffRoll(DataSet& data);
void MakeScenery(DataSet& data);
void MakeFigures(DataSet& data);
void MakeStoryScreen(DataSet& data);
void MakeMasks(DataSet& data);

// story/
void MakeScenarios(DataSet& data);
void MakeFlow(DataSet& data);
void MakeGalleryTables(DataSet& data);

// sound/
void MakeSounds(DataSet& data);

// menus/
void MakeSaveScreen(DataSet& data);
void MakeConfigurationPictures(DataSet& data);
void MakeLogos(DataSet& data);
void MakeTitlePictures(DataSet& data);
void MakeMusicGalleryPictures(DataSet& data);
void MakeGalleryPictures(DataSet& data);

inline constexpr void (*kMakers[])(DataSet&) = {
    // art/
    MakeOverlay,
    MakeMovies,
    MakeEvents,
    MakeStaffRoll,
    MakeScenery,
    MakeFigures,
    MakeStoryScreen,
    MakeMasks,

    // story/
    MakeScenarios,
    MakeFlow,
    MakeGalleryTables,

    // sound/
    MakeSounds,

    // menus/
    MakeSaveScreen,
    MakeConfigurationPictures,
    MakeLogos,
    MakeTitlePictures,
    MakeMusicGalleryPictures,
    MakeGalleryPictures,
};

}  // namespace miravune::sample
