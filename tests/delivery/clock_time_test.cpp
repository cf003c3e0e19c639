// The cool-down clock's arithmetic: calendar seconds on the true calendar, the end a cool-down gives, and
// the countdown's text.
#include <gtest/gtest.h>

#include "delivery/delivery_clock.h"

namespace {

using delivery::calendarSeconds;
using delivery::countdownText;
using delivery::dateTimeAfter;

// Months and years are the calendar's own: an hour begun at the end of February or January lasts an hour.
TEST(ClockTime, SecondsBetweenTwoTimesFollowTheCalendar) {
  struct Row {
    const char* from;
    const char* to;
    std::int64_t seconds;
  };
  const Row rows[] = {
      {"2027-02-28 23:30:00", "2027-03-01 00:30:00", 3600},
      {"2027-01-31 23:30:00", "2027-02-01 00:30:00", 3600},
      {"2027-01-31 12:00:00", "2027-02-01 12:00:00", 86400},
      {"2027-02-28 12:00:00", "2027-03-01 12:00:00", 86400},
      {"2028-02-28 12:00:00", "2028-03-01 12:00:00", 172800},  // a leap year
      {"2026-12-31 23:59:59", "2027-01-01 00:00:00", 1},
      {"2027-03-05 09:05:07", "2027-03-05 09:05:07", 0},
      {"2027-03-05 09:05:07", "2027-03-05 09:00:00", -307},
  };
  for (const Row& r : rows) {
    const auto from = calendarSeconds(r.from), to = calendarSeconds(r.to);
    ASSERT_TRUE(from && to) << r.from << " " << r.to;
    EXPECT_EQ(*to - *from, r.seconds) << r.from << " to " << r.to;
  }
}

TEST(ClockTime, ATextThatIsNoTimeIsNotRead) {
  for (const char* text : {"", "2027-03-05", "2027-02-30 10:00:00", "2027-13-01 10:00:00",
                           "2027-01-01 24:00:00", "2027-01-01 10:60:00", "20x7-01-01 10:00:00"})
    EXPECT_FALSE(calendarSeconds(text)) << text;
}

// The overseas done step's end: now and the cool-down, written back as a real date; it reads back as the
// cool-down it was made from.
TEST(ClockTime, TheEndOfACoolDownIsARealDate) {
  struct Row {
    const char* now;
    std::int64_t seconds;
    const char* end;
  };
  const Row rows[] = {
      {"2017-05-14 09:05:07", 1800, "2017-05-14 09:35:07"},
      {"2017-12-31 12:00:00", 1800, "2017-12-31 12:30:00"},
      {"2017-03-30 10:00:00", 1800, "2017-03-30 10:30:00"},
      {"2027-01-31 23:50:00", 1800, "2027-02-01 00:20:00"},
      {"2027-02-28 23:30:00", 3600, "2027-03-01 00:30:00"},
      {"2028-02-28 23:50:00", 1800, "2028-02-29 00:20:00"},
      {"2026-12-31 23:45:00", 1800, "2027-01-01 00:15:00"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(dateTimeAfter(r.now, r.seconds), r.end) << r.now;
    EXPECT_EQ(*calendarSeconds(r.end) - *calendarSeconds(r.now), r.seconds) << r.now;
  }
  EXPECT_EQ(dateTimeAfter("no time", 1800), "");
}

// Minutes and seconds up to an hour, hours up to a day, then days; once a larger unit shows, every smaller
// one shows with it.
TEST(ClockTime, CountdownText) {
  struct Row {
    std::int64_t count;
    const char* text;
  };
  const Row rows[] = {
      {1799, "29: 59"},
      {3600, "60: 0"},
      {3601, "1: 0: 1"},
      {3661, "1: 1: 1"},
      {7200, "2: 0: 0"},
      {86400, "24: 0: 0"},
      {86461, "1: 0: 1: 1"},
      {90061, "1: 1: 1: 1"},
      {61, "1: 1"},
      {60, "60"},
      {59, "59"},
      {1, "1"},
      {0, ""},
      {-5, ""},
  };
  for (const Row& r : rows) EXPECT_EQ(countdownText(r.count), r.text) << r.count;
}

}  // namespace
