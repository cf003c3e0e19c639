/*
 * Keeps the floor's day totals and their display in step through one table, which ties each
 * counter to its total, its text clip and its pulse clip. Both functions walk that table, so a
 * counter without a row is neither shown nor reset.
 */
#include "floor/counters.h"

#include <string>

#include "floor/sales_floor.h"
#include "stage/clip.h"

namespace salesfloor {

namespace {

struct CounterRow {
  DayCounter counter;
  // A pointer to member names the field without a floor; floor.*r.total then picks it on the floor
  // at hand.
  std::int64_t SalesFloor::*total;
  const char* text;
  const char* pulse;
};

constexpr CounterRow counterRows[] = {
    // counter             total                           text                   pulse
    {DayCounter::Gold, &SalesFloor::goldSalesNum, "txt_goldsales", "mc_goldsalesclip"},
    {DayCounter::Passion, &SalesFloor::passionSalesNum, "txt_passionsales", "mc_passionsalesclip"},
    {DayCounter::Luck, &SalesFloor::luckSalesNum, "txt_lucksales", "mc_lucksalesclip"},
    {DayCounter::ShopPoint, &SalesFloor::shoppointSalesNum, "txt_shoppointsales", "mc_shoppointsalesclip"},
    {DayCounter::Exp, &SalesFloor::expSalesNum, "txt_expsales", "mc_expsalesclip"},
};

}  // namespace

// The counter adds, shows its total and pulses.
void salesCounterShow(SalesFloor& floor, DayCounter counter, std::int64_t amount) {
  for (const CounterRow& r : counterRows) {
    if (r.counter != counter) continue;
    // The total changes before the text is written: 300 plus 50 shows 350.
    floor.*r.total += amount;
    floor.clip().child(r.text).setText(std::to_string(floor.*r.total));
    floor.clip().child(r.pulse).gotoAndPlay(2);
  }
}

void salesCountersReset(SalesFloor& floor) {
  for (const CounterRow& r : counterRows) {
    floor.*r.total = 0;
    floor.clip().child(r.text).setText("0");
  }
}

}  // namespace salesfloor
