#pragma once
// The wall clock in local time: dates and times of day for daily limits,
// day changes and file stamps. Tests and tools can stand it at a chosen
// moment, so midnight or a holiday need not be waited for.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // Sunday 0 .. Saturday 6
    int secondOfDay() const { return hour * 3600 + minute * 60 + second; }
    std::string Date() const;  // "yyyy-MM-dd"
};

class Clock {
public:
    // Seconds since 1970-01-01 UTC: the real clock, or the stood one.
    static int64_t UnixSeconds();
    // UnixSeconds() in the machine's time zone.
    static LocalTime Now();
    static LocalTime Local(int64_t unixSeconds);

    // Stands the clock at a moment (it stays there until moved again);
    // nullopt lets it run again.
    static void SetOverride(std::optional<int64_t> unixSeconds);
    // The Unix time of a local date and time (for setting the override).
    static int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace eng
