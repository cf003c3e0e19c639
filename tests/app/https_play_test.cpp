// The game against the real boutique-server over HTTPS: the play scripts run with the game's own transport,
// certificates verified against the server's throwaway authority.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/server_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ServerProcess;
using testing_support::TempDir;

// boutique-play's exit code for one script against the server at `url`.
int play(const std::string& url, const fs::path& ca, const fs::path& script) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<std::string> args = {BOUTIQUE_PLAY_PROGRAM, "--server",     url, "--ca",
                                     ca.string(),           script.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(HttpsPlay, ScriptsPlayAgainstTheRealServer) {
  for (const char* script : {"known_account.play", "intro.play", "transfer.play", "transfer_left.play"}) {
    TempDir dir;  // each script a fresh server, as with the built-in one
    const fs::path certificate = dir.path() / "cert.pem", key = dir.path() / "key.pem";
    testing_support::writeCertificate(certificate, key);
    ServerProcess server(dir.path(), {"--db", (dir.path() / "boutique.db").string(), "--port", "0", "--bind",
                                      "127.0.0.1", "--cert", certificate.string(), "--key", key.string()});
    ASSERT_GT(server.port(), 0);
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    EXPECT_EQ(play(url, certificate, fs::path(BOUTIQUE_SOURCE_DIR) / "tests/plays" / script), 0) << script;
    EXPECT_EQ(server.finish(SIGTERM), 0);
  }
}

// A server that makes one boutique an hour from an address: the intro's one is made, and the next device on
// the same address is told on the name page, in either language.
TEST(HttpsPlay, TheNamePageSaysWhenTheAddressHasMadeItsBoutiques) {
  TempDir dir;
  const fs::path certificate = dir.path() / "cert.pem", key = dir.path() / "key.pem";
  testing_support::writeCertificate(certificate, key);
  const fs::path settings = dir.path() / "settings.json";
  std::ofstream(settings) << R"({"limits": {"accountsPerAddressHour": 1}})";
  ServerProcess server(
      dir.path(), {"--db", (dir.path() / "boutique.db").string(), "--port", "0", "--bind", "127.0.0.1",
                   "--cert", certificate.string(), "--key", key.string(), "--settings", settings.string()});
  ASSERT_GT(server.port(), 0);
  const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
  const fs::path plays = fs::path(BOUTIQUE_SOURCE_DIR) / "tests/plays";
  EXPECT_EQ(play(url, certificate, plays / "intro.play"), 0);
  for (const char* script : {"server/name_later_ko.play", "server/name_later_en.play"})
    EXPECT_EQ(play(url, certificate, plays / script), 0) << script;
  EXPECT_EQ(server.finish(SIGTERM), 0);
}

}  // namespace
