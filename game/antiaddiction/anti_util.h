#pragma once
// Identity helpers of the module: dates and ages (dates are "yyyy-MM-dd";
// a two-digit year, "yy-MM-dd" as older versions stored the birthday of a
// 15-digit ID number, reads as 19yy), national ID numbers checked locally
// (province code, a real birth date not after today and, for 18
// characters, the check character), the birthday
// taken from a number, the Chinese-name tests, and the masked forms in
// which names and ID numbers may appear in the log.
#include <optional>
#include <string>
#include <string_view>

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

    static bool CheckIDCard(std::string_view Id);
    static bool CheckIDCard18(std::string_view Id);
    static bool CheckIDCard15(std::string_view Id);
    // "yyyy-MM-dd" from 18 characters, "19yy-MM-dd" from 15, else "1900-01-01".
    static std::string GetBrithdayFromIdCard(std::string_view IdCard);
    // A real date, today or earlier.
    static bool BornByToday(const std::string& birthday);
    // A character of U+4E00 to U+9FBB.
    static bool ContainChinese(std::string_view input);
    // At least two characters, every one of them Chinese.
    static bool IsChineseName(std::string_view input);

    // What the log may show: "110*************2X", "张**", "****-**-**".
    static std::string MaskIdCard(std::string_view id);
    static std::string MaskName(std::string_view name);
    static std::string MaskBirthday(std::string_view birthday);
};
