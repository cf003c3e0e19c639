// For play scripts: a transport around the game's own that can hold, drop, lose (always or once), refuse,
// fail (the server's 500 "ServerError", acting on nothing), end the session ("NotMember"), garble, swell (a
// reply beyond the size bound, after the server acted), deepen (the server's reply with a value nested
// 100,000 deep, within the size bound) or slow (the server's reply, its headers first, a byte a second of
// game time, cut at the whole call's time as a transport cuts it) the requests to one endpoint or to all,
// counts what was posted and keeps each endpoint's latest form.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "platform/http.h"

namespace app {

// LoseOne loses the next reply as Lose does, and then lets them come again.
enum class NetMode { Normal, Hold, Drop, Lose, Refuse, Fail, NotMember, Garble, LoseOne, Huge, Deep, Slow };

class NetControl : public platform::Http {
 public:
  // `nowMs` is the game's clock, on which a slow reply comes; `callSeconds` the transport's whole time.
  NetControl(platform::Http& inner, std::ostream* trace, std::function<std::int64_t()> nowMs,
             long callSeconds = platform::HttpTimes{}.callSeconds)
      : inner_(inner), trace_(trace), nowMs_(std::move(nowMs)), callSeconds_(callSeconds) {}
  // "" sets every endpoint; Normal on "" clears every setting and lets held replies through.
  void setMode(const std::string& endpoint, NetMode mode);
  int posts(const std::string& endpoint) const;
  const platform::Form* last(const std::string& endpoint) const;
  // How many "ok" replies to the endpoint the game has been handed (the failure sweep's recovery).
  int okReplies(const std::string& endpoint) const;

  bool post(const std::string& url, const platform::Form& form,
            std::function<void(const platform::HttpReply&)> done) override;
  void poll() override;
  std::size_t inFlight() const override {
    return inner_.inFlight() + ready_.size() + held_.size() + slow_.size();
  }
  void finish(std::chrono::milliseconds limit) override { inner_.finish(limit); }

 private:
  NetMode modeOf(const std::string& endpoint) const;
  using Done = std::function<void()>;
  platform::Http& inner_;
  std::ostream* trace_;
  std::function<std::int64_t()> nowMs_;
  long callSeconds_;
  NetMode all_ = NetMode::Normal;
  std::map<std::string, NetMode> modes_;
  std::map<std::string, int> posts_;
  std::map<std::string, platform::Form> last_;
  std::map<std::string, int> oks_;
  std::deque<Done> ready_;                         // replies made here, for the next poll
  std::deque<std::pair<std::string, Done>> held_;  // replies that wait for "normal"
  struct Slow {
    std::int64_t sentMs;
    platform::HttpReply reply;
    std::function<void(platform::HttpReply)> answer;
  };
  std::deque<Slow> slow_;  // replies coming a byte a second
};

}  // namespace app
