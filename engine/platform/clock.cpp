/*
 * Derives the time from one count of Unix seconds, the override if set and otherwise the system
 * clock; Now() splits it into local fields through Local(), and FromLocal() goes the other way.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {
// Built on first call, so it is ready even during another file's static initialisation.
std::optional<int64_t>& Override() {
    static std::optional<int64_t> o;
    return o;
}
}  // namespace

std::string LocalTime::Date() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

int64_t Clock::UnixSeconds() {
    if (Override()) return *Override();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime Clock::Now() { return Local(UnixSeconds()); }

LocalTime Clock::Local(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalTime l;
    // tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
    l.year = tm.tm_year + 1900;
    l.month = tm.tm_mon + 1;
    l.day = tm.tm_mday;
    l.hour = tm.tm_hour;
    l.minute = tm.tm_min;
    l.second = tm.tm_sec;
    l.weekday = tm.tm_wday;
    return l;
}

void Clock::SetOverride(std::optional<int64_t> unixSeconds) { Override() = unixSeconds; }

int64_t Clock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone's rules decide
    // mktime normalises out-of-range fields, so January 32 becomes February 1.
    return static_cast<int64_t>(std::mktime(&tm));
}

}  // namespace eng
