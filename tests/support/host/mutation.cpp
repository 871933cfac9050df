/*
 * Tries a reader on damaged input. Each round copies the good bytes, lets `Damage` alter the copy
 * and hands it to the reader. One generator with a constant seed makes all choices, so a round
 * number in a failure's trace names the same bytes on the next run.
 */
#include "support/host/mutation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace miravune::test {
namespace {

constexpr size_t kHeadSize = 64;
constexpr uint32_t kExtremes[] = {0, 1, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF8, 0xFFFFFFFF};

// Needs at least one byte, because the position is a remainder by the length.
void Damage(std::vector<uint8_t>& bytes, std::mt19937& random) {
    const size_t reach = random() % 2 ? bytes.size() : std::min(bytes.size(), kHeadSize);
    const size_t at = random() % reach;
    switch (random() % 8) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(bytes.begin() + at); break;
        case 2: bytes.insert(bytes.begin() + at, static_cast<uint8_t>(random())); break;
        case 3: bytes[at] = static_cast<uint8_t>(random()); break;
        case 4:
        case 5: bytes[at] ^= 1 << random() % 8; break;
        default:
            // Cut off at the end of the buffer: at position 8 of 10 bytes only two are
            // overwritten.
            std::memcpy(&bytes[at], &kExtremes[random() % std::size(kExtremes)],
                        std::min(sizeof(uint32_t), bytes.size() - at));
    }
}

}  // namespace

void ForEachMutation(std::span<const uint8_t> good, const std::function<void(std::span<const uint8_t>)>& read,
                     int rounds) {
    std::mt19937 random(1);
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("mutation " + std::to_string(round));
        std::vector<uint8_t> bytes(good.begin(), good.end());
        // Rounds 0, 1 and 2 do one, two and three damages, then it repeats. Cutting at position 0
        // leaves nothing to damage, which ends the loop early.
        for (int damage = 0; damage <= round % 3 && !bytes.empty(); ++damage) Damage(bytes, random);
        // A copy has no spare room, so the address sanitizer sees a read past its end.
        read(std::vector(bytes));
    }
}

}  // namespace miravune::test
