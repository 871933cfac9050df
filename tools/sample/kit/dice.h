#pragma once

#include <iterator>
#include <random>

#include "sample/kit/shape.h"

namespace miravune::sample {

// Chance that falls the same way every time. Throw once in a statement: the order in which a call's
// arguments are worked out is the compiler's choice.
class Dice {
public:
    explicit Dice(unsigned seed) : m_Engine(seed) {}

    double Between(double low, double high) { return low + (high - low) * (double(m_Engine()) / 0x1p32); }
    Point In(const Box& box) { return {Between(box.x, box.Right()), Between(box.y, box.Bottom())}; }
    const auto& OneOf(const auto& items) { return std::data(items)[m_Engine() % std::size(items)]; }

private:
    std::mt19937 m_Engine;
};

}  // namespace miravune::sample
