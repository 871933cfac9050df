/*
 * Shows volumes as gauges whose pictures are rebuilt from the configuration store. A step button
 * reads the stored value, adds its step and hands the sum to SetVolume, which refreshes pass
 * through as well. A gauge number indexes both kGauges and m_Gauges.
 */
#include "game/menus/config/volume_page.h"

#include <algorithm>

#include "game/app/game_app.h"
#include "game/menus/common/volume_steps.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

struct Gauge {
    ConfigItem item;
    POINT position;
};

constexpr std::array<Gauge, CConfigVolumePage::kGaugeCount> kGauges{{
    {ConfigItem::MusicVolume, {280, 191}},
    {ConfigItem::SpeakerVolume + 0, {280, 235}},
    {ConfigItem::SpeakerVolume + 2, {280, 279}},
    {ConfigItem::VoiceVolume, {280, 323}},
    {ConfigItem::EffectVolume, {505, 191}},
    {ConfigItem::SpeakerVolume + 1, {505, 235}},
    {ConfigItem::SpeakerVolume + 3, {505, 279}},
}};

constexpr int kGaugeWidth = 100;
constexpr int kSegmentPitch = 9;
// From the left end of the gauge.
constexpr int kMinusOffset = -19;
constexpr int kPlusOffset = 91;

}  // namespace

CConfigVolumePage::CConfigVolumePage(CConfigScene& scene)
    : CConfigPage(scene, "obj\\i_001_002.bmp", {169, 128}) {
    // Must come before RefreshGauges, which takes the height of the gauges from this picture.
    m_Segment.Load("obj\\i_004_001.bmp");
    RefreshGauges();
    for (int gauge = 0; gauge < kGaugeCount; ++gauge) {
        AddPicture(m_Gauges[gauge]);
        _AddStepButton(gauge, "obj\\i_004_002.bmp", kMinusOffset, -kVolumeStep);
        _AddStepButton(gauge, "obj\\i_004_003.bmp", kPlusOffset, kVolumeStep);
    }
    AddCloseButton({199, 360}, true);
}

void CConfigVolumePage::_AddStepButton(int gauge, std::string_view picture, int offsetX, int step) {
    AddButton(
        {picture, kGauges[gauge].position + POINT{offsetX, 0}},
        {.grouped = true, .onPress = [this, gauge, step] { SetVolume(gauge, _GetVolume(gauge) + step); }});
}

// The gauges come first, because a panel in motion is composed from them.
void CConfigVolumePage::Refresh() {
    RefreshGauges();
    CConfigPage::Refresh();
}

void CConfigVolumePage::RefreshGauges() {
    // Writing a value back to itself redraws its gauge, and also brings a stored value that is out
    // of range back into it.
    for (int gauge = 0; gauge < kGaugeCount; ++gauge) SetVolume(gauge, _GetVolume(gauge));
}

int CConfigVolumePage::_GetVolume(int gauge) const { return m_App.Config(kGauges[gauge].item); }

void CConfigVolumePage::SetVolume(int gauge, int percent) {
    // The step buttons add without a check, so a minus at 0 or a plus at full volume is stopped
    // here.
    percent = std::clamp(percent, 0, kFullVolume);
    m_App.Config(kGauges[gauge].item) = percent;

    CSprite& sprite = m_Gauges[gauge];
    if (ShowFilled(sprite, {kGaugeWidth, m_Segment.GetSizeValue().cy}, kDefaultColorKey)) {
        ISurface& picture = *sprite.GetSurface();
        // Whole steps only: the division drops the remainder, so a value between two steps shows
        // the lower one.
        for (int segment = 0; segment < percent / kVolumeStep; ++segment)
            picture.Blt(&m_Segment, segment * kSegmentPitch, 0, kAlphaOpaque);
        // The picture was filled with the key colour, so the part without segments becomes
        // transparent.
        picture.SetColorKeyEnabled(true);
        sprite.SetPosition(kGauges[gauge].position);
    }
    m_App.ApplyConfig();
}

}  // namespace miravune
