#pragma once

#include "host/geometry.h"

// Points that lie on a menu's rows and buttons, for tests that click their way through several screens.
namespace miravune::test {

// Whichever button stands in that row.
constexpr POINT TitleRow(int row) { return {400, 175 + 56 * row}; }
constexpr POINT SlotRow(int row) { return {340, 110 + 126 * row}; }

constexpr POINT kDialogYes{350, 290};
constexpr POINT kDialogNo{430, 290};

}  // namespace miravune::test
