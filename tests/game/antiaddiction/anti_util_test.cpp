/*
 * Checks identity numbers, the birthdays read from them, Chinese names and the masked forms shown
 * in their place. The numbers run as a table, one test a row; the rest are plain tests calling
 * AntiUtil's static functions directly. They share no fixture, but the verdict on a number depends
 * on today's date, so the test that fixes the clock has to release it again.
 */
#include "game/antiaddiction/anti_util.h"

#include <gtest/gtest.h>

namespace {

// One number with the expected verdict; the reason is only printed when the row fails.
struct IdCase {
    const char* id;
    bool valid;
    const char* why;
};

class AntiUtilIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(AntiUtilIdTest, CheckIDCard) {
    EXPECT_EQ(AntiUtil::CheckIDCard(GetParam().id), GetParam().valid) << GetParam().id << ": " << GetParam().why;
}

// The 18th character is checked by the weighted sum of the first 17, modulo 11. For the first row
// the sum is 201, which leaves 3 and stands for '9', so the same number ending in 8 is refused.
// The 30 February row has a fitting digit (180 leaves 4, which stands for '8'), so only its date
// can refuse it. Numbers of 15 digits have no check character and a two-digit year read as 19yy,
// which makes year 00 the common year 1900.
INSTANTIATE_TEST_SUITE_P(
    Numbers, AntiUtilIdTest,
    ::testing::Values(IdCase{"320102199003071239", true, "digit check character"},
                      IdCase{"11010519491231002X", true, "'X' check character"},
                      IdCase{"11010519491231002x", true, "'x' check character"},
                      IdCase{"810000198001010014", true, "a code beyond the mainland's"},
                      IdCase{"440304200002290014", true, "29 February of a leap year"},
                      IdCase{"320102199003071238", false, "wrong check digit"},
                      IdCase{"110105194912310021", false, "a digit where 'X' belongs"},
                      IdCase{"510104199002300018", false, "30 February"},
                      IdCase{"440304200102290011", false, "29 February of a common year"},
                      IdCase{"510104190002290015", false, "29 February 1900, a common year"},
                      IdCase{"320102199013071233", false, "month 13"},
                      IdCase{"100105199003071237", false, "unknown province code 10"},
                      IdCase{"32010219900307123", false, "17 characters"},
                      IdCase{"3201021990030712399", false, "19 characters"}, IdCase{"", false, "empty"},
                      IdCase{"3201021990030712A9", false, "a letter inside"},
                      IdCase{"ABCDEFGHIJKLMNOPQR", false, "letters only"},
                      IdCase{"+20102199003071239", false, "a sign"}, IdCase{"110105910314123", true, "15 digits"},
                      IdCase{"110105000229123", false, "15 digits, 29 February 1900, a common year"},
                      IdCase{"110105960229123", true, "15 digits, 29 February 1996"},
                      IdCase{"110105010229123", false, "15 digits, 29 February 2001"},
                      IdCase{"110105910230123", false, "15 digits, 30 February"},
                      IdCase{"100105910314123", false, "15 digits, unknown province"},
                      IdCase{"11010591031412x", false, "15 characters with a letter"}));

TEST(AntiUtil, BirthdayFromTheNumber) {
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("11010519491231002X"), "1949-12-31");
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("110105910314123"), "1991-03-14");
    // Year 25 must become 1925: read as 2025 it would make an old holder a small child.
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("110105250601123"), "1925-06-01");  // not a minor
    // A number of the wrong length yields this fixed date rather than an error.
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("12345"), "1900-01-01");
    // A birthday stored by an older version in the short form reads as 19yy.
    EXPECT_EQ(AntiUtil::ParseDate("91-03-14"), (AntiDate{1991, 3, 14}));
    EXPECT_EQ(AntiUtil::ParseDate("25-06-01"), (AntiDate{1925, 6, 1}));
}

// Nobody is born after today: a number whose birth date lies ahead is no
// number, however well its check character fits.
TEST(AntiUtil, ABirthDateAfterTodayIsInvalid) {
    // Fixes today as 5 March 2026, so the rows keep their meaning on whatever day the tests run.
    eng::Clock::SetOverride(eng::Clock::FromLocal(2026, 3, 5, 12));
    EXPECT_TRUE(AntiUtil::CheckIDCard("110105202603050014"));   // born today
    EXPECT_FALSE(AntiUtil::CheckIDCard("11010520260306001X"));  // tomorrow
    // Its check digit fits as well: the sum 142 leaves 10, which stands for '2'. Only the year
    // 2099 refuses it.
    EXPECT_FALSE(AntiUtil::CheckIDCard("110105209901010012"));
    // Gives the real clock back to later tests. The checks above are EXPECTs, so this line is
    // reached even when one fails.
    eng::Clock::SetOverride(std::nullopt);
}

TEST(AntiUtil, ChineseNames) {
    // One Chinese character anywhere is enough here, while IsChineseName wants nothing else in the
    // whole text and more than one character.
    EXPECT_TRUE(AntiUtil::ContainChinese("abc张"));
    EXPECT_FALSE(AntiUtil::ContainChinese("abc"));
    EXPECT_FALSE(AntiUtil::ContainChinese("。"));  // punctuation is outside the range
    EXPECT_TRUE(AntiUtil::IsChineseName("张三"));
    EXPECT_TRUE(AntiUtil::IsChineseName("欧阳小明"));
    EXPECT_FALSE(AntiUtil::IsChineseName("张"));
    EXPECT_FALSE(AntiUtil::IsChineseName("张 三"));
    EXPECT_FALSE(AntiUtil::IsChineseName("张San"));
    EXPECT_FLOAT_EQ(AntiUtil::MinutesToHour(90), 1.5f);
}

TEST(AntiUtil, MaskedFormsHideTheMiddle) {
    // The first three and last two characters stay and the length is kept; a text as short as the
    // next one is hidden entirely.
    EXPECT_EQ(AntiUtil::MaskIdCard("11010519491231002X"), "110*************2X");
    EXPECT_EQ(AntiUtil::MaskIdCard("1234"), "****");
    // Counts characters, not bytes: each of these takes three bytes in UTF-8 but gives one star.
    EXPECT_EQ(AntiUtil::MaskName("张三丰"), "张**");
    EXPECT_EQ(AntiUtil::MaskName("张"), "*");
    EXPECT_EQ(AntiUtil::MaskName(""), "");
}

}  // namespace
