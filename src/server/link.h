// The one way the game talks to its server. A call kind is a row: its endpoint, its form fields in order and
// its reply handler. Each request keeps its own values, so a re-send carries exactly what was first sent;
// requests to one endpoint go out one at a time in the order sent, retries included. A request of a kind
// that costs or gives something also carries an id of its own, so that the server acts on it only once
// however often it goes out. Replies are handled from the transport's poll, never inside the call that
// sent them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "server/counted.h"

namespace game {
struct mainclip;
}

namespace server {

using Json = nlohmann::json;
class Link;

struct Request {
  const struct CallKind* kind = nullptr;
  platform::Form form;    // `ud` first when the kind sends it, then the kind's fields in order
  bool dayClose = false;  // one of the saves that the day close started and waits for
  // What the request is for, when its kind serves several purposes (the server's time: which board's
  // step follows); it goes with the request and its re-sends.
  int tag = 0;
  // The request id of the price this grant is bought with (a currency bought for a currency): it goes
  // only once the server has taken that price, and never when the server refuses it. Not sent.
  std::string after;
  // What the device added to its balance for this request (a bounded add may give less than the amount
  // sent): what a refusal takes back. Not sent.
  std::int64_t counted = 0;
};

struct CallKind {
  std::string_view endpoint;
  std::vector<std::string_view> fields;  // after `ud`
  bool sendsUid = true;
  // Something waits on this call (the title, a wait frame): a reply it cannot use opens "connectionerror".
  bool waited = false;
  // The same, for a call that something waits on only at times (a purchase on its wait frame, a day close).
  std::function<bool(const game::mainclip&)> waitedOn = {};
  // An area move counts this kind's "ok" replies (three of its four saves, the facility and cloth saves
  // among them).
  std::optional<AreaMoveSave> areaMoveCounts = {};
  // Any JSON reply; the counter is already back at 0.
  std::function<void(Link&, const Json& reply, const Request& sent)> reply;
  // No answer while the counter was below the limit (it has been raised): by default the same request goes
  // out again.
  std::function<void(Link&, const Request& lost)> lost = {};
  // A reply that cannot be used (broken JSON, or one its handler hands to unusableReply), or a request that
  // could not start: what the caller's feature does then, after the rule above (the delivery boards give a
  // held piece back and end their wait).
  std::function<void(Link&, const Request& sent)> unusable = {};
  // Only an "ok" reply sets the counter back to 0 (the account creation's answers).
  bool countsOnlyOk = false;
  // A broken reply (no JSON object) says nothing of whether the server acted: for a kind that acts once
  // per request id, the same request goes out again under the retry rule, and its answer is the first
  // one's. At the limit the reply is unusable, and with nothing waiting on it the connection error opens,
  // so that the game never shows a balance the server may not hold.
  bool resendsBroken = false;
  // A request that goes again on its own (owed_calls.h): its losses go to `lost` alone, neither counted
  // against the shared retry rule nor ever opening the connection error.
  bool quiet = false;
  // Which requests of the kind are owed from the moment they are sent (a grant, a purchase's price): kept
  // in the device's store before they go, so that neither a lost answer nor a kill loses them.
  std::function<bool(const Request&)> owedFromSend = {};
  // A grant that never goes since the server refused its price (Request::after): the caller's feature
  // takes back what it had counted.
  std::function<void(Link&, const Request& cancelled)> cancelled = {};
  // What waits on this request (Request::after) goes once the server has answered it at all, a refusal
  // for good among the answers (a mail's delete: its reward stands), rather than never once refused.
  bool releasesOnRefusal = false;
  // Sent for a boutique that has moved away from this device (owedMovedAway): an ended session is its
  // answer to expect, which stops nothing.
  bool movedAway = false;
};

class Link {
 public:
  Link(game::mainclip& game, platform::Http& http, std::string baseUrl);

  game::mainclip& game() { return game_; }
  // Sends `values` as the kind's fields, with `ud` = myUid when the kind sends it.
  void send(const CallKind& kind, const std::vector<std::string>& values);
  // The same, with the purpose the reply reads back from the request (Request::tag).
  // Returns the request's id ("" for a kind that acts any number of times).
  std::string send(const CallKind& kind, const std::vector<std::string>& values, int tag,
                   std::string after = {}, std::int64_t counted = 0);
  // The requests sent from here to `flush` go out together: every one of them owed from its sending is in
  // the device's store, in one write, before the first of them leaves (a purchase's price and its grant).
  void gather();
  void flush();
  // Answers what has come in, then sends again what the server has not taken (owed_calls.h).
  void poll();
  // A request whose form is already made (`ud`, the fields and any request id, as first sent).
  void resend(const CallKind& kind, platform::Form form, int tag);
  // Whether a request of this endpoint with this form is out or waiting on its lane.
  bool carries(std::string_view endpoint, const platform::Form& form) const;
  // The request last put on the endpoint's lane and still on it (its form as it goes), or null.
  const Request* lastWaiting(std::string_view endpoint) const;

 private:
  struct Lane {
    std::deque<Request> waiting;  // the front one is out
    bool out = false;
  };
  void start(Lane& lane);
  void answered(Lane& lane, const platform::HttpReply& reply);
  // A price has been answered: its grants go (`taken`), never go (`refused`) or, with neither, wait in the
  // store for the price's resend (owed_calls.h).
  void priceAnswered(const Request& price, bool taken, bool refused);
  // A new id for a request of a kind that acts once (record/request_ids.h): this run's own random prefix
  // and a count, so that no id of an earlier run comes back.
  std::string nextRequestId();

  game::mainclip& game_;
  platform::Http& http_;
  std::string baseUrl_;
  std::map<std::string, Lane, std::less<>> lanes_;
  std::vector<Request> held_;  // grants waiting for their price's answer (Request::after)
  bool gathering_ = false;
  std::vector<Request> gathered_;     // owed from their sending, not in the store yet
  std::vector<Lane*> gatheredLanes_;  // the lanes of what was sent meanwhile, in its order
  std::string runId_;
  std::uint64_t requestsSent_ = 0;
};

// While it lives, what the link sends goes out together (Link::gather, Link::flush): a reward and the save
// of what gave it are owed from one write of the device's store. Nothing for no link.
class SentTogether {
 public:
  explicit SentTogether(Link* link) : link_(link) {
    if (link_) link_->gather();
  }
  ~SentTogether() {
    if (link_) link_->flush();
  }
  SentTogether(const SentTogether&) = delete;
  SentTogether& operator=(const SentTogether&) = delete;

 private:
  Link* link_;
};

// The deepest a reply may nest, counting its lists and objects. The plays' deepest replies nest 6 (a
// delivery board: the reply, its data, its log, an entry, its helpers, one of them); one beyond 64 is no
// real reply, and walking it (a copy, a comparison, a dump) would recurse as deep.
inline constexpr int replyMostDepth = 64;
// A reply's body as JSON, parsed without recursion: discarded when it is no JSON or nests beyond
// replyMostDepth, so that nothing after the parse meets a value deeper than that.
Json parseReply(const std::string& body);
// The id a request carries (record/request_ids.h); "" for a kind that acts any number of times.
std::string requestIdOf(const Request& request);
// "ok", "error", ... of a reply; "" when it has none.
std::string resultOf(const Json& reply);
// Whether the reply's `message` is this code.
bool hasMessage(const Json& reply, std::string_view message);
// A reply that cannot be used: when something waits on the call (the kind is waited on, or the request is
// one of the day close's own saves), "connectionerror" opens, since the wait would otherwise last for ever.
void unusableReply(Link& link, const Request& sent);
// True for an "ok" reply; any other is an unusable reply (above).
bool okReply(Link& link, const Json& reply, const Request& sent);
// A whole number in a reply, as a JSON number or decimal text; nothing when it is missing or not one.
std::optional<std::int64_t> replyNumber(const Json& reply, std::string_view key);

}  // namespace server
