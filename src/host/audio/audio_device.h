#pragma once

#include <memory>
#include <optional>

#include "host/audio/mixer.h"

namespace miravune::host {

// The one mixer that the machine's audio device pulls from. The device stays open until the last
// holder lets go. Null without a device, which is reported once. Application thread.
std::shared_ptr<Mixer> OpenAudioDevice();

// Makes `OpenAudioDevice` give a mixer that a test pulls by hand, or null for a machine without a
// device. No value brings the real device back.
void ReplaceAudioDevice(std::optional<std::shared_ptr<Mixer>> mixer);

}  // namespace miravune::host
