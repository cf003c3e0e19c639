#include "backend/listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <stdexcept>

namespace backend {

namespace {

constexpr std::size_t largestForm = 1 << 20;
// A worker stays with its connection while the client keeps it open between calls, so there are enough of
// them for many players at once; the calls themselves still take their turn at the database.
constexpr std::size_t workers = 128;
// Connections not yet taken up by a worker: enough for many players connecting at the same moment, where the
// library's own queue of five drops the rest.
constexpr int waitingConnections = 512;

Form formOf(const httplib::Request& request) {
  Form form;
  for (const auto& [key, value] : request.params) form.emplace(key, value);  // the first of a repeated key
  return form;
}

}  // namespace

bool isLoopback(std::string_view address) {
  const std::string text(address);
  if (text == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

Listener::Listener(Server& server, const ListenerOptions& options) : server_(server) {
  const bool hasCertificate = !options.certificate.empty(), hasKey = !options.key.empty();
  if (hasCertificate != hasKey)
    throw std::runtime_error("a certificate needs its key, and a key its certificate");
  secure_ = hasCertificate;
  if (!secure_ && !isLoopback(options.address))
    throw std::runtime_error(fmt::format(
        "plain HTTP is served on loopback only; give --cert and --key to serve {}", options.address));
  if (secure_) {
    auto https = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!https->is_valid())
      throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                           options.certificate.string(), options.key.string()));
    http_ = std::move(https);
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  http_->set_payload_max_length(largestForm);
  // A reply goes out at once, not held back until the client acknowledges what came before it.
  http_->set_tcp_nodelay(true);
  http_->new_task_queue = [] { return new httplib::ThreadPool(workers); };
  http_->Post(
      R"(/(?:[^?]*/)?([A-Za-z0-9_]+))", [this](const httplib::Request& request, httplib::Response& out) {
        const Response response =
            server_.handle({request.matches[1].str(), formOf(request), request.get_header_value("Cookie"),
                            request.remote_addr});
        out.status = response.status;
        if (!response.setCookie.empty())
          out.set_header("Set-Cookie", secure_ ? response.setCookie + "; Secure" : response.setCookie);
        out.set_content(response.body, "application/json; charset=utf-8");
      });

  int listening = -1;
  http_->set_socket_options([&listening](int socket) {
    httplib::default_socket_options(socket);
    listening = socket;
  });

  port_ = options.port == 0 ? http_->bind_to_any_port(options.address) : options.port;
  if (port_ <= 0 || (options.port != 0 && !http_->bind_to_port(options.address, options.port)))
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.address, options.port));
  if (listening >= 0) ::listen(listening, waitingConnections);  // a longer queue for the bound socket
}

Listener::~Listener() = default;

void Listener::run() {
  http_->listen_after_bind();
}

void Listener::stop() {
  http_->stop();
}

}  // namespace backend
