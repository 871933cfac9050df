#pragma once

#include <optional>

// The date and time of day, for showing to the player. Any thread.
namespace miravune::host {

struct DateTime {
    int year = 0;
    int month = 0;  // From 1.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::optional<DateTime> LocalDateTime();

// Stops the calendar at a moment, so that a test sees the same dates on every run. Without one it runs again.
void FixLocalDateTime(std::optional<DateTime> moment);

}  // namespace miravune::host
