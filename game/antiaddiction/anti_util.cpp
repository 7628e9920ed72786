/*
 * Checks and masks identity data with plain string and integer work. An ID number is tested for
 * length and digits first, so that the slicing and arithmetic behind it can rely on them, then for
 * province and birth date, and in the long form for its check character. Birth dates are cut out
 * as text and go through ParseDate, which is the one place that decides whether a date is real.
 * The name functions count code points and not bytes, since a Chinese character takes several
 * bytes in UTF-8.
 */
#include "game/antiaddiction/anti_util.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

bool AllDigits(std::string_view s) {
    // An empty string is not a number, though the loop alone would accept it.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool KnownProvince(std::string_view code) {
    static constexpr std::array<int, 35> kCodes = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34,
                                                   35, 36, 37, 41, 42, 43, 44, 45, 46, 50, 51, 52,
                                                   53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
    // The length test comes first because the next line reads both characters.
    if (code.size() != 2 || !AllDigits(code)) return false;
    int n = (code[0] - '0') * 10 + (code[1] - '0');
    for (int c : kCodes)
        if (c == n) return true;
    return false;
}

std::string Dashed(std::string_view y, std::string_view m, std::string_view d) {
    return std::string(y) + "-" + std::string(m) + "-" + std::string(d);
}

// Code points of UTF-8 text; an invalid byte reads as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The lead byte gives the length: 0xE5 >> 4 is 14, so three bytes. A continuation byte or
        // an impossible lead gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            // Skips one byte only, so decoding can pick up again at the next valid lead byte.
            ++i;
            continue;
        }
        // The mask drops the length bits. For E5 BC A0 it leaves 5, and the two 6-bit groups 3C
        // and 20 make it U+5F20.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool IsHan(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FBB; }

}  // namespace

long AntiDate::DayNumber() const {
    // Days from civil, after H. Hinnant's well-known algorithm.
    int y = year - (month <= 2 ? 1 : 0);
    // Shifted for negative years because integer division truncates toward zero and the era has to
    // round down.
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    // Years are counted from March, which puts the leap day at the end: March becomes month 0 and
    // February month 11.
    long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
    // 719468 gives 0.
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
    // Guards the table index.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

std::optional<AntiDate> AntiUtil::ParseDate(const std::string& text) {
    int y = 0, m = 0, d = 0, used = 0;
    // %n stores how many characters were read, so trailing text fails: "2024-05-01x" reads 10 of
    // 11.
    if (std::sscanf(text.c_str(), "%d-%d-%d%n", &y, &m, &d, &used) != 3 || used != static_cast<int>(text.size()))
        return std::nullopt;
    // Two-digit years come only from the old 15-digit ID numbers, which
    // were issued to people born in the 1900s.
    size_t dash = text.find('-');
    if (dash == 2) y += 1900;
    else if (dash != 4) return std::nullopt;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
    return AntiDate{y, m, d};
}

int AntiUtil::GetAge(const AntiDate& b, const AntiDate& t) {
    int years = t.year - b.year;
    // One less until this year's birthday: born 2010-05-20, the age on 2024-05-19 is 13 and a day
    // later 14. Someone born on 29 February turns a year older on 1 March in a common year.
    if (t.month < b.month || (t.month == b.month && t.day < b.day)) years -= 1;
    return years;
}

int AntiUtil::GetAge(const std::string& birtyDay) {
    auto b = ParseDate(birtyDay);
    // IsBeyondAge is therefore false for an unreadable birthday and any age from 0 up.
    if (!b) return -1;
    return GetAge(*b, AntiDate::Of(eng::Clock::Now()));
}

bool AntiUtil::CheckIDCard(std::string_view Id) {
    if (Id.size() == 15) return CheckIDCard15(Id);
    if (Id.size() == 18) return CheckIDCard18(Id);
    return false;
}

bool AntiUtil::CheckIDCard18(std::string_view Id) {
    if (Id.size() != 18) return false;
    auto body = Id.substr(0, 17);
    if (!AllDigits(body) || body[0] == '0') return false;  // 17 digits, at least 10^16
    char last = Id[17];
    if (!(AllDigits(Id.substr(17)) || last == 'x' || last == 'X')) return false;
    if (!KnownProvince(Id.substr(0, 2))) return false;
    if (!BornByToday(Dashed(Id.substr(6, 4), Id.substr(10, 2), Id.substr(12, 2)))) return false;
    static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[11] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (body[i] - '0') * kWeights[i];
    char given = last == 'X' ? 'x' : last;
    // The weighted sum modulo 11 picks the expected character: a sum of 24 leaves 2, which is 'x'.
    // That is why a capital X is folded to lower case first.
    return given == kCheck[sum % 11];
}

bool AntiUtil::CheckIDCard15(std::string_view Id) {
    if (Id.size() != 15 || !AllDigits(Id) || Id[0] == '0') return false;  // at least 10^14
    if (!KnownProvince(Id.substr(0, 2))) return false;
    // This form has no check character, so a mistyped digit passes if the province and date still
    // hold.
    return BornByToday(GetBrithdayFromIdCard(Id));
}

std::string AntiUtil::GetBrithdayFromIdCard(std::string_view IdCard) {
    if (IdCard.size() == 18) return Dashed(IdCard.substr(6, 4), IdCard.substr(10, 2), IdCard.substr(12, 2));
    // The 15-digit form writes 19yy as yy.
    if (IdCard.size() == 15)
        return Dashed("19" + std::string(IdCard.substr(6, 2)), IdCard.substr(8, 2), IdCard.substr(10, 2));
    // A valid date and not an error, so a caller that must notice a wrong length has to test it
    // beforehand.
    return "1900-01-01";
}

bool AntiUtil::BornByToday(const std::string& birthday) {
    auto born = ParseDate(birthday);
    // The comparison runs by year, month and day in member order; a birthday of today passes.
    return born && *born <= AntiDate::Of(eng::Clock::Now());
}

bool AntiUtil::ContainChinese(std::string_view input) {
    for (char32_t cp : CodePoints(input))
        if (IsHan(cp)) return true;
    return false;
}

bool AntiUtil::IsChineseName(std::string_view input) {
    auto cps = CodePoints(input);
    if (cps.size() < 2) return false;
    for (char32_t cp : cps)
        if (!IsHan(cp)) return false;
    return true;
}

std::string AntiUtil::MaskIdCard(std::string_view id) {
    // Three leading and two trailing characters are shown below, which would give away nearly all
    // of so short a text.
    if (id.size() <= 6) return std::string(id.size(), '*');
    return std::string(id.substr(0, 3)) + std::string(id.size() - 5, '*') + std::string(id.substr(id.size() - 2));
}

std::string AntiUtil::MaskBirthday(std::string_view birthday) {
    std::string out(birthday);
    for (char& c : out)
        if (c != '-') c = '*';
    return out;
}

std::string AntiUtil::MaskName(std::string_view name) {
    // The first character stays (a family name); every other one is a star.
    auto cps = CodePoints(name);
    // A single character is masked too, as keeping it would show the whole name.
    if (cps.size() <= 1) return std::string(cps.size(), '*');
    unsigned char c = name[0];
    // Byte length of the first character, by the lead-byte rule of CodePoints; an invalid byte
    // counts as one, as it does there.
    size_t firstLen = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::string(name.substr(0, firstLen)) + std::string(cps.size() - 1, '*');
}
