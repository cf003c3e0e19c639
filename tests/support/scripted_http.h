// A transport whose replies a test gives, one at a time, oldest first.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace testing_support {

class ScriptedHttp : public platform::Http {
 public:
  struct Sent {
    std::string url;
    platform::Form form;
    std::function<void(const platform::HttpReply&)> done;
  };
  bool post(const std::string& url, const platform::Form& form,
            std::function<void(const platform::HttpReply&)> done) override {
    if (refuse) return false;
    sent.push_back({url, form, std::move(done)});
    open.push_back(sent.size() - 1);
    return true;
  }
  void poll() override {}
  std::size_t inFlight() const override { return open.size(); }
  void finish(std::chrono::milliseconds) override {}
  // Answers the oldest open request.
  void answer(int status, const std::string& body = "") { answer(platform::HttpReply{status, body, {}}); }
  void answer(const platform::HttpReply& reply) {
    const std::size_t i = open.front();
    open.pop_front();
    sent[i].done(reply);
  }
  std::string field(std::size_t i, const std::string& name) const {
    for (auto& [k, v] : sent[i].form)
      if (k == name) return v;
    return "?";
  }
  std::vector<Sent> sent;
  std::deque<std::size_t> open;
  bool refuse = false;  // no request can be started
};

}  // namespace testing_support
