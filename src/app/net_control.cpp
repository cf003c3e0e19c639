#include "app/net_control.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace app {

namespace {

// A reply's bytes on the wire, as the server sends it: its status line and headers, then its body.
std::size_t wireBytes(const platform::HttpReply& reply) {
  const std::string length = std::to_string(reply.body.size());
  return std::string_view("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n").size() +
         std::string_view("Content-Length: \r\n\r\n").size() + length.size() + reply.body.size();
}

}  // namespace

void NetControl::setMode(const std::string& endpoint, NetMode mode) {
  if (endpoint.empty()) {
    all_ = mode;
    if (mode == NetMode::Normal) modes_.clear();
  } else {
    modes_[endpoint] = mode;
  }
  for (auto it = held_.begin(); it != held_.end();) {
    if (modeOf(it->first) != NetMode::Hold) {
      ready_.push_back(std::move(it->second));
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
}

NetMode NetControl::modeOf(const std::string& endpoint) const {
  auto it = modes_.find(endpoint);
  return it != modes_.end() ? it->second : all_;
}

int NetControl::posts(const std::string& endpoint) const {
  auto it = posts_.find(endpoint);
  return it == posts_.end() ? 0 : it->second;
}

const platform::Form* NetControl::last(const std::string& endpoint) const {
  auto it = last_.find(endpoint);
  return it == last_.end() ? nullptr : &it->second;
}

int NetControl::okReplies(const std::string& endpoint) const {
  auto it = oks_.find(endpoint);
  return it == oks_.end() ? 0 : it->second;
}

bool NetControl::post(const std::string& url, const platform::Form& form,
                      std::function<void(const platform::HttpReply&)> done) {
  const std::string endpoint = url.substr(url.rfind('/') + 1);
  ++posts_[endpoint];
  last_[endpoint] = form;
  if (trace_) *trace_ << "> " << endpoint << " " << platform::formBody(form) << "\n";
  auto answer = [this, endpoint, done](platform::HttpReply reply) {
    if (trace_) *trace_ << "< " << endpoint << " " << reply.status << " " << reply.body << "\n";
    if (reply.status == 200 && reply.body.find(R"("result":"ok")") != std::string::npos) ++oks_[endpoint];
    done(reply);
  };
  switch (modeOf(endpoint)) {
    case NetMode::Drop:
      ready_.push_back([answer] { answer({0, "", "dropped"}); });
      return true;
    case NetMode::Refuse:
      ready_.push_back([answer] { answer({200, R"({"result":"error","message":"NotFound"})", ""}); });
      return true;
    case NetMode::Fail:
      ready_.push_back([answer] { answer({500, R"({"result":"error","message":"ServerError"})", ""}); });
      return true;
    case NetMode::NotMember:
      ready_.push_back([answer] { answer({200, R"({"result":"error","message":"NotMember"})", ""}); });
      return true;
    case NetMode::Garble:
      ready_.push_back([answer] { answer({200, R"({"result":"ok",)", ""}); });
      return true;
    default:
      break;
  }
  return inner_.post(url, form, [this, endpoint, answer](const platform::HttpReply& reply) {
    const NetMode mode = modeOf(endpoint);
    if (mode == NetMode::LoseOne && modes_.erase(endpoint) == 0) all_ = NetMode::Normal;
    if (mode == NetMode::Lose || mode == NetMode::LoseOne)
      answer({0, "", "lost"});
    else if (mode == NetMode::Huge)
      // The server's own answer, padded past the bound (still JSON), as a transport would read it.
      answer(platform::boundedReply(reply.status, reply.body + std::string(platform::replyMostBytes, ' ')));
    else if (mode == NetMode::Deep && reply.body.starts_with('{'))
      // The server's own answer with one value nested far deeper than any reply, still within the bound.
      answer(
          {reply.status,
           R"({"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "," + reply.body.substr(1),
           ""});
    else if (mode == NetMode::Slow)
      slow_.push_back({nowMs_ ? nowMs_() : 0, reply, answer});
    else if (mode == NetMode::Hold)
      held_.emplace_back(endpoint, [answer, reply] { answer(reply); });
    else
      answer(reply);
  });
}

void NetControl::poll() {
  for (std::size_t n = ready_.size(); n > 0; --n) {
    Done d = std::move(ready_.front());
    ready_.pop_front();
    d();
  }
  inner_.poll();
  // A slow reply comes whole once its last byte has, unless the call's time runs out first. Those due are
  // answered after the look, since an answer may send a request that is slow too.
  const std::int64_t now = nowMs_ ? nowMs_() : 0;
  std::vector<Slow> due;
  for (auto it = slow_.begin(); it != slow_.end();) {
    const std::int64_t took = now - it->sentMs;
    if (took >= callSeconds_ * 1000) {
      it->reply = {0, "", "timed out"};
      it->reply.pastDeadline = true;
    } else if (took < static_cast<std::int64_t>(wireBytes(it->reply)) * 1000) {
      ++it;
      continue;
    }
    due.push_back(std::move(*it));
    it = slow_.erase(it);
  }
  for (Slow& s : due) s.answer(s.reply);
}

}  // namespace app
