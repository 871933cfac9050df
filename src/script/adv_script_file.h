#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "script/adv_command.h"

// The format of compiled script files.
namespace miravune::AdvScriptFile {

// Hands each record to `add` in file order. False, perhaps after some records, for a damaged file.
bool Read(std::span<const uint8_t> bytes, const std::function<void(CAdvCommand&&)>& add);

std::vector<uint8_t> Write(std::span<const std::unique_ptr<CAdvCommand>> nodes);

}  // namespace miravune::AdvScriptFile
