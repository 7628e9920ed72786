#pragma once
// Identity helpers of the compliance module: national ID numbers checked
// locally (province code, real birth date and, for 18 characters, the
// check character), the birthday taken from a number, age arithmetic, and
// the Chinese-name tests. Also the masked forms in which names and ID
// numbers may appear in the log.
#include <functional>
#include <string>
#include <string_view>

struct AntiDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const AntiDate&) const = default;
};

class AntiUtil {
public:
    static bool CheckIDCard(std::string_view Id);
    static bool CheckIDCard18(std::string_view Id);
    static bool CheckIDCard15(std::string_view Id);
    // "yyyy-MM-dd" from 18 characters, "yy-MM-dd" from 15, else "1900-01-01".
    static std::string GetBrithdayFromIdCard(std::string_view IdCard);
    // Whole years from the birthday to today; -1 when it does not parse.
    static int GetAge(std::string_view birtyDay);
    static int GetAge(std::string_view birtyDay, const AntiDate& today);
    static bool IsBeyondAge(std::string_view birtyDay, int age);
    // A character of U+4E00 to U+9FBB.
    static bool ContainChinese(std::string_view input);
    static bool IsChineseName(std::string_view input);
    static float MinutesToHour(int minutes) { return minutes / 60.0f; }

    // "yyyy-MM-dd" or "yy-MM-dd" (two-digit years: 00-29 are 2000-2029,
    // 30-99 are 1930-1999), month and day of one or two digits, a real
    // calendar date. False otherwise.
    static bool TryParseDate(std::string_view text, AntiDate& out);
    // Today's local date; tests replace the clock.
    static AntiDate Today();
    static inline std::function<AntiDate()> todayOverride;

    // What the log may show: "110***********123X", "张*".
    static std::string MaskIdCard(std::string_view id);
    static std::string MaskName(std::string_view name);
};
