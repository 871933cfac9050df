#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace miravune::test {

// Hands `read` damaged copies of a good file, the same ones on every run: cut short, with flipped bits, with
// extreme numbers in place of fields, with bytes dropped or added. Half of the damage falls into the first
// 64 bytes, where the lengths and counts are. It stops at the first failed expectation.
void ForEachMutation(std::span<const uint8_t> good, const std::function<void(std::span<const uint8_t>)>& read,
                     int rounds = 500);

}  // namespace miravune::test
