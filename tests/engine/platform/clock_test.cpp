// The wall clock: local dates and times, and standing it at a moment.
#include <gtest/gtest.h>

#include "engine/platform/clock.h"

using namespace eng;

namespace {

// One row of the table: the first six fields are handed to Clock::FromLocal, the rest are what
// Clock::Now must give back for them. weekday counts from Sunday as 0, so Saturday 2024-06-01 is
// 6.
struct Moment {
    int y, mo, d, h, mi, s;
    int weekday;
    const char* date;
    // Seconds since local midnight, for example 21:00:01 is 21 * 3600 + 1 = 75601.
    int secondOfDay;
};

class ClockCase : public ::testing::TestWithParam<Moment> {
protected:
    // The override is shared by the whole process, so it has to be lifted or later tests would
    // read a stood clock.
    void TearDown() override { Clock::SetOverride(std::nullopt); }
};

TEST_P(ClockCase, StoodClockReadsBackTheLocalMoment) {
    const Moment& m = GetParam();
    Clock::SetOverride(Clock::FromLocal(m.y, m.mo, m.d, m.h, m.mi, m.s));
    LocalTime t = Clock::Now();
    EXPECT_EQ(t.Date(), m.date);
    EXPECT_EQ(t.hour, m.h);
    EXPECT_EQ(t.minute, m.mi);
    EXPECT_EQ(t.second, m.s);
    EXPECT_EQ(t.weekday, m.weekday);
    EXPECT_EQ(t.secondOfDay(), m.secondOfDay);
    EXPECT_EQ(Clock::Now().secondOfDay(), m.secondOfDay);  // stands still
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockCase,
                         ::testing::Values(Moment{2024, 6, 1, 21, 0, 1, 6, "2024-06-01", 75601},
                                           Moment{2023, 12, 31, 23, 59, 59, 0, "2023-12-31", 86399},
                                           Moment{2024, 2, 29, 0, 0, 0, 4, "2024-02-29", 0},
                                           Moment{2025, 1, 6, 8, 5, 9, 1, "2025-01-06", 29109}));

TEST(Clock, MovingTheStoodClockOverMidnightChangesTheDate) {
    int64_t evening = Clock::FromLocal(2024, 6, 1, 23, 59, 50);
    Clock::SetOverride(evening);
    EXPECT_EQ(Clock::Now().Date(), "2024-06-01");
    // Ten seconds before midnight plus 15 is 00:00:05 the next day, where weekday wraps from 6 to
    // 0.
    Clock::SetOverride(evening + 15);
    EXPECT_EQ(Clock::Now().Date(), "2024-06-02");
    EXPECT_EQ(Clock::Now().weekday, 0);
    Clock::SetOverride(std::nullopt);
    EXPECT_GT(Clock::UnixSeconds(), evening);  // the real clock again
}

}  // namespace
