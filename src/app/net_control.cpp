#include "app/net_control.h"

#include <ostream>

namespace app {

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
}

}  // namespace app
