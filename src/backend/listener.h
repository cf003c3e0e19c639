// Serves a Server over HTTP: form posts to /<endpoint>, under any path prefix. Plain HTTP only on a loopback
// address; with a certificate and its key, HTTPS on any address.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backend/server.h"

namespace backend {

struct ListenerOptions {
  std::string address = "127.0.0.1";
  int port = 0;                            // 0 takes any free port
  std::filesystem::path certificate, key;  // both or neither
  // A request (its headers and body, and on a new connection the TLS handshake) arrives within this time of
  // its first byte, or its connection is closed; so does a reply leave.
  std::chrono::milliseconds requestDeadline = std::chrono::seconds(5);
  // A kept-alive connection on which nothing arrives for this long is closed.
  std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
  // Connections one address may hold at once; those beyond are closed as soon as they are accepted.
  int connectionsPerAddress = 16;
};

bool isLoopback(std::string_view address);
// Adds the fields of a urlencoded form ("a=1&b=x%20y", '+' a blank); a key already there keeps its first
// value.
void addForm(std::string_view text, Form& form);

class Listener {
 public:
  // Binds at once; throws std::runtime_error when the options are refused or the address cannot be had.
  Listener(Server& server, const ListenerOptions& options);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int port() const { return port_; }
  bool secure() const { return secure_; }
  // Answers calls until stop(); calls under way are answered first, and every other connection is closed.
  void run();
  // Safe from any thread, before run() too.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  bool secure_ = false;
};

}  // namespace backend
