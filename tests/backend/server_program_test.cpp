// The real boutique-server: HTTPS with a throwaway certificate, plain HTTP only on loopback, a graceful stop,
// and a save that outlives kill -9.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "backend/fixture.h"
#include "backend/server.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace {

using backend_testing::cookieOf;
using backend_testing::Json;
using testing_support::ServerProcess;
using testing_support::TempDir;
using testing_support::writeCertificate;
namespace fs = std::filesystem;

// A failed connection is recorded and gives an empty object, so value() returns its default while
// at() throws. A status other than 200 is recorded too, but the body is still parsed, and a body
// that is not JSON throws.
Json parsed(const httplib::Result& result) {
  EXPECT_TRUE(result) << httplib::to_string(result.error());
  if (!result) return Json::object();
  EXPECT_EQ(result->status, 200);
  return Json::parse(result->body);
}

TEST(ServerProgram, ServesHttpsAndHandsOutASecureSessionCookie) {
  TempDir dir;
  const fs::path certificate = dir.path() / "cert.pem", key = dir.path() / "key.pem";
  writeCertificate(certificate, key);
  // Port 0 lets the system choose a free port, so tests can run side by side; server.port() tells
  // which one it was.
  ServerProcess server(dir.path(), {"--db", (dir.path() / "boutique.db").string(), "--port", "0", "--bind",
                                    "127.0.0.1", "--cert", certificate.string(), "--key", key.string()});
  ASSERT_GT(server.port(), 0);

  httplib::SSLClient client("127.0.0.1", server.port());
  // The certificate just written serves as the client's authority, so verification stays on and
  // the handshake fails if the server presents a different one.
  client.set_ca_cert_path(certificate.c_str());
  client.enable_server_certificate_verification(true);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  const Json made =
      parsed(client.Post("/New_Make_id", httplib::Params{{"un", "Rose Boutique"}, {"mk", "rose-id"}}));
  ASSERT_EQ(made.value("message", ""), "success");

  // The same calls answer with and without the /game/ prefix; the other requests here leave it
  // out.
  const httplib::Result checked = client.Post("/game/Chk_Key", httplib::Params{{"mk", "rose-id"}});
  const Json reply = parsed(checked);
  EXPECT_EQ(reply.value("result", ""), "Exist");
  EXPECT_EQ(reply.at("uid"), made.at("uid"));
  const std::string setCookie = checked->get_header_value("Set-Cookie");
  EXPECT_TRUE(setCookie.starts_with("boutique_session=")) << setCookie;
  EXPECT_NE(setCookie.find("; Secure"), std::string::npos) << setCookie;
  EXPECT_NE(setCookie.find("; HttpOnly"), std::string::npos) << setCookie;

  const std::string ud = std::to_string(reply.at("uid").get<std::int64_t>());
  const Json loaded =
      parsed(client.Post("/Load_Data", {{"Cookie", cookieOf(setCookie)}}, httplib::Params{{"ud", ud}}));
  EXPECT_EQ(loaded.value("result", ""), "ok");
  // The same uid without the cookie is refused. The refusal also comes with status 200, which
  // parsed() checks, so only the message tells it from a success.
  EXPECT_EQ(parsed(client.Post("/Load_Data", httplib::Params{{"ud", ud}})).value("message", ""), "NotMember");

  EXPECT_EQ(server.finish(SIGTERM), 0) << "a graceful stop";
}

TEST(ServerProgram, RefusesPlainHttpAwayFromLoopback) {
  TempDir dir;
  ServerProcess server(dir.path(),
                       {"--db", (dir.path() / "boutique.db").string(), "--port", "0", "--bind", "0.0.0.0"});
  EXPECT_EQ(server.port(), 0);
  // No signal is asked for: the program must have ended by itself, with status 1.
  EXPECT_EQ(server.finish(0), 1);
}

// A connection limit past what the open files allow, or a form limit below the game's largest form, stops
// the start with a message rather than fail players later.
TEST(ServerProgram, RefusesConnectionAndFormLimitsOutOfRange) {
  const std::vector<std::string> refused[] = {
      {"--connections", "0"},
      {"--connections", "2000000"},  // past any open-file limit the server takes
      {"--form-fields", "10"},
  };
  for (const auto& options : refused) {
    TempDir dir;
    // These arguments alone start a server, as AnAnsweredSaveOutlivesKill9 shows, so a refusal
    // here comes from the one option added to them.
    std::vector<std::string> arguments = {"--db", (dir.path() / "boutique.db").string(), "--port", "0"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    ServerProcess server(dir.path(), arguments);
    EXPECT_EQ(server.port(), 0) << options[0] << " " << options[1];
    // Any failing status will do here; what matters is that the program ended and never reported a
    // port.
    EXPECT_NE(server.finish(0), 0) << options[0] << " " << options[1];
  }
}

// SIGKILL can't be caught, so the program gets no chance to write anything on its way out.
// Whatever it had answered as saved must already be in the database.
TEST(ServerProgram, AnAnsweredSaveOutlivesKill9) {
  TempDir dir;
  const fs::path database = dir.path() / "boutique.db";
  ServerProcess server(dir.path(), {"--db", database.string(), "--port", "0"});
  ASSERT_GT(server.port(), 0);
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(10);
  const httplib::Result made =
      client.Post("/New_Make_id", httplib::Params{{"un", "Rose Boutique"}, {"mk", "rose-id"}});
  const std::string ud = std::to_string(parsed(made).at("uid").get<std::int64_t>());
  // Making the account hands out a session at once, so no Chk_Key call is needed before saving.
  const httplib::Headers session = {{"Cookie", cookieOf(made->get_header_value("Set-Cookie"))}};
  EXPECT_EQ(parsed(client.Post("/func_No16", session, httplib::Params{{"ud", ud}, {"gd", "500"}})).at("Gold"),
            500);
  httplib::Params area = {{"ud", ud}};
  // httplib's Params is a multimap: emplacing mapAreaNum again would send the field twice, so its
  // value is changed in place afterwards.
  for (auto& [key, value] : backend_testing::unchangedForm("func_No2")) area.emplace(key, value);
  area.find("mapAreaNum")->second = "3";
  EXPECT_EQ(parsed(client.Post("/func_No2", session, area)).value("result", ""), "ok");
  // A death by signal is reported as 128 plus the signal's number, here 137.
  EXPECT_EQ(server.finish(SIGKILL), 128 + SIGKILL);

  backend::Options options;
  options.database = database;
  // The database is opened again by a server inside the test process, after the killed one is
  // gone. handle() takes the requests directly, with no port or HTTP between.
  backend::Server reopened(std::move(options));
  // Signs in afresh for a new cookie, which the load below needs.
  const backend::Response checked = reopened.handle({"Chk_Key", {{"mk", "rose-id"}}, "", {}});
  const backend::Response loaded =
      reopened.handle({"Load_Data", {{"ud", ud}}, cookieOf(checked.setCookie), {}});
  const Json record = Json::parse(loaded.body);
  EXPECT_EQ(backend_testing::loaded(record, "qmGoldNum"), 500);
  EXPECT_EQ(backend_testing::loaded(record, "mapAreaNum"), 3);
}

}  // namespace
