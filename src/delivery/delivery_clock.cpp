// The cool-down clock of both boards. The cool-down is measured by the server's clock: the board's end and
// the server's time now are two date-time texts, whose difference in true calendar seconds a one-second
// timer then counts down on the screen's panel. The overseas end is worked out here (now and the cool-down)
// and saved with the done save; the express end comes back from the server's done save.
#include "delivery/delivery_clock.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

#include "data/limits.h"
#include "delivery/delivery_calls.h"
#include "game/delivery_board.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "server/server_time.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace delivery {

namespace {

using game::mainclip;
using stage::Clip;

// What the server's time is asked for (dbTimeCheckTypNum) at a board's done step.
int donePurpose(Kind kind) {
  return kind == Kind::Overseas ? 3 : 1;
}

stage::Timer* timerOf(mainclip& game, Kind kind) {
  return kind == Kind::Overseas ? game.foreignDeliveryTimer : game.expressDeliveryTimer;
}

void timerStopped(mainclip& game, Kind kind) {
  if (stage::Timer* t = timerOf(game, kind)) t->reset();
}

bool onTop(const mainclip& game, Kind kind) {
  return game.gameMenuNum == twinOf(kind).menu;
}

// The panel counts as shown while it stands visible on the screen, also after the player has left it
// during the cool-down.
bool panelShown(mainclip& game, Kind kind) {
  DeliveryScreen* s = deliveryScreen(game, kind);
  return s && s->clip().child("mc_timerclip").visible();
}

// Digits at [at, at + n) of a text, or nothing.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t n) {
  if (text.size() < at + n) return std::nullopt;
  int value = 0;
  const char* first = text.data() + at;
  const auto [end, ec] = std::from_chars(first, first + n, value);
  if (ec != std::errc{} || end != first + n) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> calendarSeconds(std::string_view text) {
  using namespace std::chrono;
  const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
  const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const auto at = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
  return at.time_since_epoch().count();
}

std::string dateTimeAfter(std::string_view text, std::int64_t later) {
  using namespace std::chrono;
  const auto start = calendarSeconds(text);
  if (!start) return {};
  const sys_seconds at{seconds{*start + later}};
  const sys_days date = floor<days>(at);
  const year_month_day ymd{date};
  const hh_mm_ss time{at - date};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Up to an hour the count reads in minutes and seconds (3600 is "60: 0"), up to a day in hours, beyond in
// days; once a larger unit shows, every smaller one shows too, so that no unit hides between two others.
std::string countdownText(std::int64_t count) {
  if (count <= 0) return {};
  const std::int64_t d = count > 86400 ? count / 86400 : 0;
  const std::int64_t h = count > 86400 ? count % 86400 / 3600 : count > 3600 ? count / 3600 : 0;
  const std::int64_t m = count > 3600 ? count % 3600 / 60 : count > 60 ? count / 60 : 0;
  const std::int64_t s = count > 60 ? count % 60 : count;
  if (d > 0) return fmt::format("{}: {}: {}: {}", d, h, m, s);
  if (h > 0) return fmt::format("{}: {}: {}", h, m, s);
  if (m > 0) return fmt::format("{}: {}", m, s);
  return std::to_string(s);
}

void DeliveryScreen::planeLanding() {
  clip_->child("mc_timerclip").setVisible(false);
  for (int k = 1; k <= game::deliveryOrderMaxNum; ++k)
    clip_->child("mc_userclip" + std::to_string(k)).setVisible(false);
  Clip& p = plane();
  p.setVisible(true);
  p.gotoAndPlay("landing");
  if (Clip* logo = p.findAt("mc_truck.mc_logo")) game::languageFrame(game, *logo);
}

void DeliveryScreen::timeendPopupShow() {
  clip_->child("mc_timeendpopup").setX(0);
}

void DeliveryScreen::timeTextSet() {
  clip_->at("mc_timerclip.txt_time").setText(countdownText(board().countNum));
}

void timeCheck(mainclip& game, Kind kind, const std::string& end, const std::string& now) {
  game::DeliveryBoard& b = boardOf(game, kind);
  // An end that is not there (or cannot be read) counts as now: the cool-down is over.
  const auto endAt = calendarSeconds(end.empty() ? now : end);
  const auto nowAt = calendarSeconds(now);
  b.countNum = endAt && nowAt ? *endAt - *nowAt : 0;
  if (b.countNum > 0) {
    timerStart(game, kind);
  } else {
    b.isTimer = 2;
    // After the previous board's load, an end that has passed brings the plane (the truck) back.
    if (b.isCooTimeNum == 1) {
      b.countNum = 0;
      timerStopped(game, kind);
      if (onTop(game, kind) || panelShown(game, kind))
        if (DeliveryScreen* s = deliveryScreen(game, kind)) s->planeLanding();
    }
  }
  b.isCooTimeNum = 0;
}

void timerHandlerProc(mainclip& game, Kind kind) {
  game::DeliveryBoard& b = boardOf(game, kind);
  --b.countNum;
  if (onTop(game, kind) && panelShown(game, kind))
    if (DeliveryScreen* s = deliveryScreen(game, kind)) s->timeTextSet();
  if (b.countNum <= 0) timerEnd(game, kind);
}

void timerStart(mainclip& game, Kind kind) {
  game::DeliveryBoard& b = boardOf(game, kind);
  b.isTimer = 1;
  if (onTop(game, kind))
    if (DeliveryScreen* s = deliveryScreen(game, kind)) {
      // The all-clear's reward (and the express magazine find) is over once the panel stands in its place.
      for (const char* effect : {"mc_allcleareffect", "mc_fashionmagazineitemreceiveclip"})
        if (Clip* e = s->clip().findAt(effect)) e->gotoAndStop(1);
      Clip& panel = s->clip().child("mc_timerclip");
      panel.setVisible(true);
      panel.at("btn_gostraight.txt_price").setText(std::to_string(s->gostraightPrice()));
      // The time left shows at once, not a second later with the last cool-down's figure.
      s->timeTextSet();
    }
  if (stage::Timer* t = timerOf(game, kind)) {
    t->onTick([&game, kind] { timerHandlerProc(game, kind); });
    t->start();
  }
}

void timerEnd(mainclip& game, Kind kind) {
  game::DeliveryBoard& b = boardOf(game, kind);
  b.isTimer = 2;
  b.countNum = 0;
  timerStopped(game, kind);
  DeliveryScreen* s = deliveryScreen(game, kind);
  if (!s || !(onTop(game, kind) || panelShown(game, kind))) return;
  s->clip().child("mc_timerclip").setVisible(false);
  s->clip().child("mc_textdataload").setVisible(false);
  if (kind == Kind::Overseas && s->gostraightCheckNum == 0) {
    // The plane comes back at the next opening: the notice says so and its button leaves the screen.
    s->timeendPopupShow();
    return;
  }
  s->planeLanding();
  s->gostraightCheckNum = 0;
}

void use(mainclip& game, Kind kind) {
  server::zgQuillaModeCurrentDBTimeLoad(game, donePurpose(kind));
}

void useProc(mainclip& game, Kind kind) {
  game::DeliveryBoard& b = boardOf(game, kind);
  if (kind == Kind::Overseas) {
    // The overseas end is ours to work out: the server's time now and the cool-down, on the true calendar.
    const std::string end = dateTimeAfter(game.currentTimeNum, data::currentForeignDeliveryCoolTimeNum);
    if (end.empty()) return;  // a time that cannot be read: the board stays full and the next load retries
    b.time = end;
  }
  b.doneNum = 1;
  doneSave(game, kind);
}

void clockWire(mainclip& game) {
  game.foreignDeliveryUseProc = [](mainclip& g) { useProc(g, Kind::Overseas); };
  game.expressDeliveryUseProc = [](mainclip& g) { useProc(g, Kind::Express); };
  game.foreignDeliveryTimeCheck = [](mainclip& g) {
    timeCheck(g, Kind::Overseas, g.foreignDelivery.timerInfo, g.currentTimeNum);
  };
  game.expressDeliveryTimeCheck = [](mainclip& g) {
    timeCheck(g, Kind::Express, g.expressDelivery.timerInfo, g.currentTimeNum);
  };
  game.foreignDeliveryInitSet = [](mainclip& g) {
    if (DeliveryScreen* s = deliveryScreen(g, Kind::Overseas)) s->initSet();
  };
  game.expressDeliveryInitSet = [](mainclip& g) {
    if (DeliveryScreen* s = deliveryScreen(g, Kind::Express)) s->initSet();
  };
  // The top bar's shop shortcuts wait while a piece is held on the express board too.
  game.isExpressClothDragMove = [](const mainclip& g) {
    const auto* s = dynamic_cast<const DeliveryScreen*>(g.menuMC[17]);
    return s ? s->isClothDragMove : 0;
  };
}

}  // namespace delivery
