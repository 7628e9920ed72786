#include "game/antiaddiction/anti_util.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool KnownProvince(std::string_view code) {
    static constexpr std::array<int, 35> kCodes = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34,
                                                   35, 36, 37, 41, 42, 43, 44, 45, 46, 50, 51, 52,
                                                   53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
    if (code.size() != 2 || !AllDigits(code)) return false;
    int n = (code[0] - '0') * 10 + (code[1] - '0');
    for (int c : kCodes)
        if (c == n) return true;
    return false;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::string Dashed(std::string_view y, std::string_view m, std::string_view d) {
    return std::string(y) + "-" + std::string(m) + "-" + std::string(d);
}

// Code points of UTF-8 text; an invalid byte reads as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool IsHan(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FBB; }

}  // namespace

bool AntiUtil::TryParseDate(std::string_view text, AntiDate& out) {
    auto first = text.find('-');
    auto second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos) return false;
    auto y = text.substr(0, first), m = text.substr(first + 1, second - first - 1), d = text.substr(second + 1);
    if ((y.size() != 2 && y.size() != 4) || m.empty() || m.size() > 2 || d.empty() || d.size() > 2) return false;
    if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return false;
    int year = std::stoi(std::string(y)), month = std::stoi(std::string(m)), day = std::stoi(std::string(d));
    if (y.size() == 2) year += year < 30 ? 2000 : 1900;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return false;
    out = {year, month, day};
    return true;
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
    AntiDate birth;
    if (!TryParseDate(Dashed(Id.substr(6, 4), Id.substr(10, 2), Id.substr(12, 2)), birth)) return false;
    static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[11] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (body[i] - '0') * kWeights[i];
    char given = last == 'X' ? 'x' : last;
    return given == kCheck[sum % 11];
}

bool AntiUtil::CheckIDCard15(std::string_view Id) {
    if (Id.size() != 15 || !AllDigits(Id) || Id[0] == '0') return false;  // at least 10^14
    if (!KnownProvince(Id.substr(0, 2))) return false;
    AntiDate birth;
    return TryParseDate(Dashed(Id.substr(6, 2), Id.substr(8, 2), Id.substr(10, 2)), birth);
}

std::string AntiUtil::GetBrithdayFromIdCard(std::string_view IdCard) {
    if (IdCard.size() == 18) return Dashed(IdCard.substr(6, 4), IdCard.substr(10, 2), IdCard.substr(12, 2));
    if (IdCard.size() == 15) return Dashed(IdCard.substr(6, 2), IdCard.substr(8, 2), IdCard.substr(10, 2));
    return "1900-01-01";
}

AntiDate AntiUtil::Today() {
    if (todayOverride) return todayOverride();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int AntiUtil::GetAge(std::string_view birtyDay) { return GetAge(birtyDay, Today()); }

int AntiUtil::GetAge(std::string_view birtyDay, const AntiDate& today) {
    AntiDate b;
    if (!TryParseDate(birtyDay, b)) return -1;
    int years = today.year - b.year;
    if (today.month < b.month || (today.month == b.month && today.day < b.day)) --years;
    return years;
}

bool AntiUtil::IsBeyondAge(std::string_view birtyDay, int age) { return GetAge(birtyDay) >= age; }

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
    if (id.size() <= 6) return std::string(id.size(), '*');
    return std::string(id.substr(0, 3)) + std::string(id.size() - 5, '*') + std::string(id.substr(id.size() - 2));
}

std::string AntiUtil::MaskName(std::string_view name) {
    auto cps = CodePoints(name);
    if (cps.empty()) return {};
    // The first character stays; every other one becomes a star.
    size_t firstLen = 1;
    unsigned char c = name[0];
    firstLen = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (cps.size() == 1) return "*";
    return std::string(name.substr(0, firstLen)) + std::string(cps.size() - 1, '*');
}
