// The built-in server as a transport: requests go straight to the game server's handler on this thread, with
// no port open, and their replies come on the next poll. It keeps the session cookie the server hands out.
#pragma once

#include <deque>
#include <string>

#include "platform/http.h"

namespace backend {
class Server;
}

namespace app {

class InProcessHttp : public platform::Http {
 public:
  explicit InProcessHttp(backend::Server& server) : server_(server) {}
  bool post(const std::string& url, const platform::Form& form,
            std::function<void(const platform::HttpReply&)> done) override;
  void poll() override;
  std::size_t inFlight() const override { return pending_.size(); }
  void finish(std::chrono::milliseconds limit) override;

 private:
  struct Pending {
    std::string endpoint;
    platform::Form form;
    std::function<void(const platform::HttpReply&)> done;
  };
  backend::Server& server_;
  std::deque<Pending> pending_;
  std::string cookie_;
};

}  // namespace app
