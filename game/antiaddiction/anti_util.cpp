#include "game/antiaddiction/anti_util.h"

#include <cstdio>

long AntiDate::DayNumber() const {
    // Days from civil, after H. Hinnant's well-known algorithm.
    int y = year - (month <= 2 ? 1 : 0);
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string AntiDate::ToString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

bool AntiUtil::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int AntiUtil::DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

std::optional<AntiDate> AntiUtil::ParseDate(const std::string& text) {
    int y = 0, m = 0, d = 0, used = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%n", &y, &m, &d, &used) != 3 || used != static_cast<int>(text.size()))
        return std::nullopt;
    size_t dash = text.find('-');
    if (dash == 2) y += y < 30 ? 2000 : 1900;
    else if (dash != 4) return std::nullopt;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
    return AntiDate{y, m, d};
}

int AntiUtil::GetAge(const AntiDate& b, const AntiDate& t) {
    int years = t.year - b.year;
    if (t.month < b.month || (t.month == b.month && t.day < b.day)) years -= 1;
    return years;
}

int AntiUtil::GetAge(const std::string& birtyDay) {
    auto b = ParseDate(birtyDay);
    if (!b) return -1;
    return GetAge(*b, AntiDate::Of(eng::Clock::Now()));
}
