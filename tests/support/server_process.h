// The real boutique-server in a child process, and a throwaway certificate for it to serve HTTPS with.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

// A self-signed certificate for 127.0.0.1, valid for an hour, and its key.
inline void writeCertificate(const fs::path& certificate, const fs::path& key) {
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

}  // namespace testing_support
