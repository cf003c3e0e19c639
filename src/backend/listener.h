// Serves a Server over HTTP: form posts to /<endpoint>, under any path prefix. Plain HTTP only on a loopback
// address; with a certificate and its key, HTTPS on any address.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backend/server.h"

namespace httplib {
class Server;
}

namespace backend {

struct ListenerOptions {
  std::string address = "127.0.0.1";
  int port = 0;                            // 0 takes any free port
  std::filesystem::path certificate, key;  // both or neither
};

bool isLoopback(std::string_view address);

class Listener {
 public:
  // Binds at once; throws std::runtime_error when the options are refused or the address cannot be had.
  Listener(Server& server, const ListenerOptions& options);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int port() const { return port_; }
  bool secure() const { return secure_; }
  // Answers calls until stop(); calls under way are finished first.
  void run();
  void stop();

 private:
  Server& server_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  bool secure_ = false;
};

}  // namespace backend
