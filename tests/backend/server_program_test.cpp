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
#include "support/temp_dir.h"

namespace {

using backend_testing::cookieOf;
using backend_testing::Json;
using testing_support::TempDir;
namespace fs = std::filesystem;

// A self-signed certificate for 127.0.0.1, valid for an hour, and its key.
void writeCertificate(const fs::path& certificate, const fs::path& key) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  ASSERT_TRUE(pkey && cert);
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), pkey.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
  X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
  ASSERT_NE(altName, nullptr);
  X509_add_ext(cert.get(), altName, -1);
  X509_EXTENSION_free(altName);
  ASSERT_GT(X509_sign(cert.get(), pkey.get(), EVP_sha256()), 0);

  FILE* out = std::fopen(certificate.c_str(), "w");
  ASSERT_NE(out, nullptr);
  PEM_write_X509(out, cert.get());
  std::fclose(out);
  out = std::fopen(key.c_str(), "w");
  ASSERT_NE(out, nullptr);
  PEM_write_PrivateKey(out, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
}

// boutique-server run with the given options; its log goes to a file in `dir`.
class ServerProcess {
 public:
  ServerProcess(const fs::path& dir, std::vector<std::string> options) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      const int log = open((dir / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      dup2(log, STDERR_FILENO);
      close(out[0]);
      std::vector<char*> argv = {const_cast<char*>(BOUTIQUE_SERVER_PROGRAM)};
      for (std::string& option : options) argv.push_back(option.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    port_ = readPort(out[0]);
    close(out[0]);
  }
  ~ServerProcess() {
    if (pid_ > 0 && !ended_) finish(SIGKILL);
  }

  // The port from the "listening on ..." line; 0 when the program ended or said nothing within ten seconds.
  int port() const { return port_; }

  // Sends the signal and waits for the end: the exit code, or 128 + the signal that ended it.
  int finish(int signal) {
    if (signal != 0) kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  static int readPort(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fd, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got <= 0) break;
      line.append(buffer, got);
    }
    const std::size_t colon = line.rfind(':');
    if (line.find("listening") == std::string::npos || colon == std::string::npos) return 0;
    return std::atoi(line.c_str() + colon + 1);
  }

  pid_t pid_ = -1;
  int port_ = 0;
  bool ended_ = false;
};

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
  ServerProcess server(dir.path(), {"--db", (dir.path() / "boutique.db").string(), "--port", "0", "--bind",
                                    "127.0.0.1", "--cert", certificate.string(), "--key", key.string()});
  ASSERT_GT(server.port(), 0);

  httplib::SSLClient client("127.0.0.1", server.port());
  client.set_ca_cert_path(certificate.c_str());
  client.enable_server_certificate_verification(true);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  const Json made =
      parsed(client.Post("/New_Make_id", httplib::Params{{"un", "Rose Boutique"}, {"mk", "rose-id"}}));
  ASSERT_EQ(made.value("message", ""), "success");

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
  EXPECT_EQ(parsed(client.Post("/Load_Data", httplib::Params{{"ud", ud}})).value("message", ""), "NotMember");

  EXPECT_EQ(server.finish(SIGTERM), 0) << "a graceful stop";
}

TEST(ServerProgram, RefusesPlainHttpAwayFromLoopback) {
  TempDir dir;
  ServerProcess server(dir.path(),
                       {"--db", (dir.path() / "boutique.db").string(), "--port", "0", "--bind", "0.0.0.0"});
  EXPECT_EQ(server.port(), 0);
  EXPECT_EQ(server.finish(0), 1);
}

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
  const httplib::Headers session = {{"Cookie", cookieOf(made->get_header_value("Set-Cookie"))}};
  EXPECT_EQ(parsed(client.Post("/func_No16", session, httplib::Params{{"ud", ud}, {"gd", "500"}})).at("Gold"),
            500);
  httplib::Params area = {{"ud", ud}};
  for (auto& [key, value] : backend_testing::unchangedForm("func_No2")) area.emplace(key, value);
  area.find("mapAreaNum")->second = "3";
  EXPECT_EQ(parsed(client.Post("/func_No2", session, area)).value("result", ""), "ok");
  EXPECT_EQ(server.finish(SIGKILL), 128 + SIGKILL);

  backend::Options options;
  options.database = database;
  backend::Server reopened(std::move(options));
  const backend::Response checked = reopened.handle({"Chk_Key", {{"mk", "rose-id"}}, ""});
  const backend::Response loaded = reopened.handle({"Load_Data", {{"ud", ud}}, cookieOf(checked.setCookie)});
  const Json record = Json::parse(loaded.body);
  EXPECT_EQ(backend_testing::loaded(record, "qmGoldNum"), 500);
  EXPECT_EQ(backend_testing::loaded(record, "mapAreaNum"), 3);
}

}  // namespace
