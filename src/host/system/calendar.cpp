/*
 * Reads the local time, or returns the fixed moment while there is one, which a mutex guards.
 */
#include "host/system/calendar.h"

#include <ctime>
#include <mutex>

namespace miravune::host {
namespace {

std::mutex g_Mutex;
std::optional<DateTime> g_FixedMoment;

}  // namespace

std::optional<DateTime> LocalDateTime() {
    const std::lock_guard lock(g_Mutex);
    if (g_FixedMoment) return g_FixedMoment;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r need not look at the TZ variable itself.
    tzset();
    if (!localtime_r(&now, &local)) return std::nullopt;
    // tm counts years from 1900 and months from 0, so 100 and 0 mean January 2000.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

void FixLocalDateTime(std::optional<DateTime> moment) {
    const std::lock_guard lock(g_Mutex);
    g_FixedMoment = moment;
}

}  // namespace miravune::host
