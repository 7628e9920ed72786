#pragma once
// Dates and ages of the module. Dates are "yyyy-MM-dd"; a two-digit year
// ("yy-MM-dd", from 15-digit ID numbers) reads as 1930..2029.
#include <optional>
#include <string>

#include "engine/platform/clock.h"

struct AntiDate {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const AntiDate&) const = default;
    // Days since 1970-01-01 (proleptic Gregorian).
    long DayNumber() const;
    std::string ToString() const;  // "yyyy-MM-dd"
    static AntiDate Of(const eng::LocalTime& t) { return {t.year, t.month, t.day}; }
};

class AntiUtil {
public:
    // A real calendar date, or nothing.
    static std::optional<AntiDate> ParseDate(const std::string& text);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Whole years from the birthday to today; -1 when it is not a date.
    static int GetAge(const std::string& birtyDay);
    static int GetAge(const AntiDate& birthday, const AntiDate& today);
    static bool IsBeyondAge(const std::string& birtyDay, int age) { return GetAge(birtyDay) >= age; }
    static float MinutesToHour(int minutes) { return static_cast<float>(minutes) / 60.0f; }
};
