// Serves a Server over HTTP: form posts to /<endpoint>, under any path prefix. Plain HTTP only on a loopback
// address; with a certificate and its key, HTTPS on any address. A body is framed by its Content-Length
// alone: a chunked one is refused, and so is any other transfer coding, so that no proxy in front of the
// server reads a request otherwise than it does.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backend/server.h"

namespace backend {

// The most fields the query or the body of a form may have by default: the game's largest form has 49.
constexpr int mostFormFields = 1000;

struct ListenerOptions {
  std::string address = "127.0.0.1";
  int port = 0;                            // 0 takes any free port
  std::filesystem::path certificate, key;  // both or neither
  // A request (its headers and body, and on a new connection the TLS handshake) arrives within this time of
  // its first byte, or its connection is closed; so does a reply leave.
  std::chrono::milliseconds requestDeadline = std::chrono::seconds(5);
  // A kept-alive connection on which nothing arrives for this long is closed.
  std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
  // Connections one address (an IPv6 one with its /64) may hold at once; those beyond are closed as soon as
  // they are accepted. An address is not one player: homes, schools and carriers put many behind one, and a
  // game holds up to 11 at once (a day's close sends its saves together), so this is room for 50 games and
  // more; what bounds an address that hoards connections is the limit in all.
  int connectionsPerAddress = 600;
  // Connections held at once in all, 0 for connectionsWithinFiles(). At the limit a newcomer takes the place
  // of a connection of the address that holds the most (the newcomer's own when it would hold as many): the
  // one idle the longest, else the one whose request has been arriving the longest. With none such, the
  // newcomer is closed as soon as it is accepted.
  int connections = 0;
  // Bytes of request bodies held at once in all, counted from the length a header announces before any of
  // it is held. Past it, the bodies on their way that are larger than a new one are closed, the largest
  // first; when that leaves no room, the new one is refused with 503 and a Retry-After of the request
  // deadline. 64 MB holds 64 of the largest forms, or the saves of thousands of players at once.
  std::size_t transitBytes = 64u << 20;
  // A form of more fields (in its query or in its body) is refused with 413; its call is not made.
  int formFields = mostFormFields;
};

// Files kept for the server itself, apart from its connections: the database, its journal and shared
// memory, the log, the listening socket and the event loop's own, with room to spare.
constexpr int spareFiles = 64;
// The connections the open-file limit leaves room for (at most a million), beside the spare files.
int connectionsWithinFiles();

bool isLoopback(std::string_view address);
// Adds the fields of a urlencoded form ("a=1&b=x%20y", '+' a blank); a key already there keeps its first
// value. False, with the form as far as it was read, when the text holds more than mostFields fields.
bool addForm(std::string_view text, Form& form, int mostFields = mostFormFields);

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
