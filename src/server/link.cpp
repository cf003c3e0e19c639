#include "server/link.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "game/fields.h"
#include "game/launch.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "record/request_ids.h"
#include "server/counted.h"
#include "server/owed_calls.h"

namespace server {

namespace {

// Apart from the device's random source, so that ids never shift what a seed decides.
std::string randomRunId() {
  std::random_device device;
  return fmt::format("{:08x}{:08x}", device(), device());
}

}  // namespace

Link::Link(game::mainclip& game, platform::Http& http, std::string baseUrl)
    : game_(game), http_(http), baseUrl_(std::move(baseUrl)), runId_(randomRunId()) {}

std::string requestIdOf(const Request& request) {
  for (const auto& [name, value] : request.form)
    if (name == record::requestIdField) return value;
  return {};
}

std::string Link::nextRequestId() {
  return fmt::format("{}-{}", runId_, ++requestsSent_);
}

Json parseReply(const std::string& body) {
  bool tooDeep = false;
  // The callback's depth is the number of lists and objects around the one that starts; one too deep is
  // left out of the value as it is read, so that the parse never builds it.
  Json reply = Json::parse(
      body,
      [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= replyMostDepth)
          tooDeep = true;
        return !tooDeep;
      },
      false);
  if (tooDeep) return Json(Json::value_t::discarded);
  return reply;
}

std::string resultOf(const Json& reply) {
  if (!reply.is_object()) return {};
  auto it = reply.find("result");
  return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

bool hasMessage(const Json& reply, std::string_view message) {
  if (!reply.is_object()) return false;
  auto it = reply.find("message");
  return it != reply.end() && it->is_string() && it->get<std::string>() == message;
}

void unusableReply(Link& link, const Request& sent) {
  const CallKind& kind = *sent.kind;
  game::mainclip& game = link.game();
  if (kind.unusable) kind.unusable(link, sent);
  if (kind.waited || (sent.dayClose && game.isGameResulting == 1) || (kind.waitedOn && kind.waitedOn(game))) {
    if (game.waitDialogFailProc && game.waitDialogFailProc(game)) return;
    game::connectionErrorProc(game);
    return;
  }
  if (kind.areaMoveCounts) areaMoveSaveFailed(game, *kind.areaMoveCounts);
}

bool okReply(Link& link, const Json& reply, const Request& sent) {
  if (resultOf(reply) == "ok") return true;
  unusableReply(link, sent);
  return false;
}

std::optional<std::int64_t> replyNumber(const Json& reply, std::string_view key) {
  if (!reply.is_object()) return std::nullopt;
  auto it = reply.find(std::string(key));
  if (it == reply.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number_float()) return game::wholeNumber(it->get<double>());
  if (it->is_string()) return game::toInt(it->get<std::string>());
  return std::nullopt;
}

void Link::send(const CallKind& kind, const std::vector<std::string>& values) {
  send(kind, values, 0);
}

std::string Link::send(const CallKind& kind, const std::vector<std::string>& values, int tag,
                       std::string after, std::int64_t counted) {
  Request request{&kind, {}, false, tag, std::move(after), counted};
  if (game_.isSalesEndDataNextSaveNum == 1) {
    request.dayClose = true;
    game_.isSalesEndDataNextSaveNum = 0;
  }
  if (kind.sendsUid) request.form.emplace_back("ud", std::to_string(game_.myUid));
  for (std::size_t i = 0; i < kind.fields.size(); ++i)
    request.form.emplace_back(std::string(kind.fields[i]), i < values.size() ? values[i] : std::string{});
  std::string id;
  if (record::actsOnce(kind.endpoint)) {
    id = nextRequestId();
    request.form.emplace_back(std::string(record::requestIdField), id);
  }
  if (kind.owedFromSend && kind.owedFromSend(request)) {
    if (gathering_)
      gathered_.push_back(request);
    else
      owedSent(game_, {request});
  }
  // A grant whose price is still on its way waits for its answer.
  if (!request.after.empty() && std::ranges::any_of(lanes_, [&](const auto& lane) {
        return std::ranges::any_of(lane.second.waiting,
                                   [&](const Request& r) { return requestIdOf(r) == request.after; });
      })) {
    held_.push_back(std::move(request));
    return id;
  }
  request.after.clear();
  Lane& lane = lanes_[std::string(kind.endpoint)];
  lane.waiting.push_back(std::move(request));
  if (gathering_)
    gatheredLanes_.push_back(&lane);
  else if (!lane.out)
    start(lane);
  return id;
}

void Link::gather() {
  gathering_ = true;
}

void Link::flush() {
  gathering_ = false;
  owedSent(game_, std::exchange(gathered_, {}));
  // In the order they were sent.
  for (Lane* lane : std::exchange(gatheredLanes_, {}))
    if (!lane->out) start(*lane);
}

void Link::priceAnswered(const Request& price, bool taken, bool refused) {
  const std::string id = requestIdOf(price);
  if (id.empty() || held_.empty()) return;
  std::vector<Request> grants;
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->after == id) {
      grants.push_back(std::move(*it));
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
  bool waited = false;
  for (Request& grant : grants) {
    const CallKind& kind = *grant.kind;
    if (taken) {
      grant.after.clear();
      Lane& lane = lanes_[std::string(kind.endpoint)];
      lane.waiting.push_back(std::move(grant));
      if (!lane.out) start(lane);
    } else if (refused) {
      if (kind.cancelled) kind.cancelled(*this, grant);
    } else {
      // Whether the server took the price is not known: the grant stays owed in the store, and goes once a
      // resend of the price is taken.
      waited = waited || kind.waited || (kind.waitedOn && kind.waitedOn(game_));
    }
  }
  if (waited && !game::messageMCShows(game_, "connectionerror")) game::connectionErrorProc(game_);
}

const Request* Link::lastWaiting(std::string_view endpoint) const {
  const auto lane = lanes_.find(endpoint);
  return lane == lanes_.end() || lane->second.waiting.empty() ? nullptr : &lane->second.waiting.back();
}

bool Link::carries(std::string_view endpoint, const platform::Form& form) const {
  if (std::ranges::any_of(held_,
                          [&](const Request& r) { return r.kind->endpoint == endpoint && r.form == form; }))
    return true;
  const auto lane = lanes_.find(endpoint);
  return lane != lanes_.end() && std::any_of(lane->second.waiting.begin(), lane->second.waiting.end(),
                                             [&](const Request& r) { return r.form == form; });
}

void Link::poll() {
  http_.poll();
  owedResend(*this);
}

void Link::resend(const CallKind& kind, platform::Form form, int tag) {
  Lane& lane = lanes_[std::string(kind.endpoint)];
  lane.waiting.push_back(Request{&kind, std::move(form), false, tag, {}});
  if (!lane.out) start(lane);
}

void Link::start(Lane& lane) {
  while (!lane.waiting.empty()) {
    const Request& head = lane.waiting.front();
    lane.out = http_.post(baseUrl_ + std::string(head.kind->endpoint), head.form,
                          [this, &lane](const platform::HttpReply& reply) { answered(lane, reply); });
    if (lane.out) return;
    // A request that cannot start is dropped; one that something waits on is answered as unusable, so the
    // wait ends in the connection error rather than never.
    const Request dropped = std::move(lane.waiting.front());
    lane.waiting.pop_front();
    unusableReply(*this, dropped);
    owedKeep(game_, dropped);
    priceAnswered(dropped, false, false);
  }
}

void Link::answered(Lane& lane, const platform::HttpReply& reply) {
  lane.out = false;
  const Request sent = std::move(lane.waiting.front());
  lane.waiting.pop_front();
  const CallKind& kind = *sent.kind;
  // A call that ran out of its whole time has kept the player waiting that long already: it goes to the
  // connection error at once, as a lost one at the end of its tries, rather than keep them as long again.
  if (reply.pastDeadline && !kind.quiet) game_.dataConnectCheckNum = game_.dataConnectCheckMaxNum;
  if (reply.status == 0 && kind.quiet) {
    if (kind.lost) kind.lost(*this, sent);
  } else if (reply.status == 0) {
    if (game_.dataConnectCheckNum >= game_.dataConnectCheckMaxNum) {
      owedKeep(game_, sent);  // the server may or may not have it: it goes again at the next start
      game::connectionErrorProc(game_);
      priceAnswered(sent, false, false);
    } else {
      ++game_.dataConnectCheckNum;
      if (kind.lost) {
        kind.lost(*this, sent);
      } else {
        lane.waiting.push_front(sent);  // before anything sent after it
      }
    }
  } else {
    Json body = parseReply(reply.body);
    if ((body.is_discarded() || !body.is_object()) && kind.resendsBroken) {
      if (game_.dataConnectCheckNum < game_.dataConnectCheckMaxNum) {
        ++game_.dataConnectCheckNum;
        lane.waiting.push_front(sent);
      } else {
        const bool waits = kind.waited || (sent.dayClose && game_.isGameResulting == 1) ||
                           (kind.waitedOn && kind.waitedOn(game_));
        unusableReply(*this, sent);
        owedKeep(game_, sent);
        if (!waits) game::connectionErrorProc(game_);
        priceAnswered(sent, false, false);
      }
    } else if (body.is_discarded() || !body.is_object()) {
      unusableReply(*this, sent);
      owedKeep(game_, sent);
      priceAnswered(sent, false, false);
    } else {
      if (!kind.countsOnlyOk || resultOf(body) == "ok") game_.dataConnectCheckNum = 0;
      if (kind.reply) kind.reply(*this, body, sent);
      // After the reply's own steps, so that what stays owed is the device's value as they left it.
      const bool taken = resultOf(body) == "ok";
      const bool settled = owedTakenBy(sent, body);
      if (settled)
        owedTaken(game_, sent);
      else
        owedKeep(game_, sent, refusalStands(body));
      // A price the server refused: the grants bought with it are owed no longer and never go.
      const bool refused = settled && !taken && !kind.releasesOnRefusal;
      if (refused) owedPriceRefused(game_, sent);
      priceAnswered(sent, settled && !refused, refused);
      // The account's session has ended (it moved to another device, or the session ran out): the call
      // was refused as any other, but nothing more this device sends will be taken, so the game stops
      // rather than play on unsaved. The next start signs in again.
      if (resultOf(body) == "error" && hasMessage(body, "NotMember") && !kind.movedAway)
        game::connectionErrorProc(game_);
    }
  }
  if (!lane.out) start(lane);
}

}  // namespace server
