/*
 * Feeds a DeadEndWatch pairs of look and frame number, and checks that it reports stuck only when
 * one look has lasted through both kInputs repeats and kFrames frames.
 */
#include "app/dead_end.h"

#include <gtest/gtest.h>

namespace {

using app::DeadEndWatch;

TEST(DeadEndWatch, OnlyTheSameLookForEnoughInputsAndEnoughPlayIsADeadEnd) {
  constexpr auto inputs = DeadEndWatch::kInputs;
  constexpr auto frames = DeadEndWatch::kFrames;
  const struct {
    const char* what;
    int looks;            // inputs after the first, all with the same look
    std::int64_t spread;  // frames from the first look to the last
    bool stuck;
  } cases[] = {
      {"both limits reached", inputs, frames, true},
      {"one input short", inputs - 1, frames, false},
      {"one frame short", inputs, frames - 1, false},
      {"many quick inputs", inputs * 5, frames / 2, false},
      {"long waits, few inputs", inputs / 2, frames * 3, false},
  };
  for (const auto& c : cases) {
    DeadEndWatch w;
    bool stuck = w.stuck("map", 0);
    // Multiplying before dividing puts the last look exactly on spread, so the kFrames - 1 case
    // misses by one frame. Only that last answer is kept.
    for (int i = 1; i <= c.looks; ++i) stuck = w.stuck("map", c.spread * i / c.looks);
    EXPECT_EQ(stuck, c.stuck) << c.what;
  }
}

TEST(DeadEndWatch, AnyChangeOrANewMonkeyStartsTheCountAgain) {
  DeadEndWatch w;
  for (int i = 0; i < DeadEndWatch::kInputs; ++i) w.stuck("map", i);
  w.stuck("shop", DeadEndWatch::kInputs);  // a tap that led somewhere
  // The first "shop" look counts as zero, so these kInputs - 1 repeats fall one short and the next
  // completes the count.
  for (int i = 1; i < DeadEndWatch::kInputs; ++i)
    EXPECT_FALSE(w.stuck("shop", DeadEndWatch::kFrames * 2 + i)) << i;
  EXPECT_TRUE(w.stuck("shop", DeadEndWatch::kFrames * 3));
  w.reset();
  // After the reset even the look that was just stuck is a first look again.
  EXPECT_FALSE(w.stuck("shop", DeadEndWatch::kFrames * 4));
  EXPECT_EQ(w.inputs(), 0);
}

}  // namespace
