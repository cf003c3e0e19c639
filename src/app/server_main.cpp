// boutique-server: the game server for several players, over HTTPS (or plain HTTP on loopback).
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "backend/listener.h"
#include "backend/server.h"

int main(int argc, char** argv) {
  // Every connection is a file: as many as the system lets this process have.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  CLI::App cli{"The boutique game server"};
  std::string database, settings, certificate, key;
  backend::ListenerOptions listen;
  cli.add_option("--db", database, "the SQLite database; made when missing")->required();
  cli.add_option("--port", listen.port, "the port; 0 takes a free one and prints it")->required();
  cli.add_option("--settings", settings,
                 "a JSON file of version, maintenance, event, keyword, switches, coupons, limits");
  cli.add_option("--cert", certificate, "the certificate (PEM) for HTTPS");
  cli.add_option("--key", key, "the certificate's private key (PEM)");
  cli.add_option("--bind", listen.address, "the address to listen on")->capture_default_str();
  // The limits on connections, which cost a stranger nothing to open.
  double requestSeconds = listen.requestDeadline.count() / 1000.0;
  double idleSeconds = listen.idleTimeout.count() / 1000.0;
  cli.add_option("--request-seconds", requestSeconds,
                 "a request arrives whole within this time of its first byte, or its connection is closed")
      ->check(CLI::Range(0.1, 600.0))
      ->capture_default_str();
  cli.add_option("--idle-seconds", idleSeconds, "a kept-alive connection idle for this long is closed")
      ->check(CLI::Range(0.1, 3600.0))
      ->capture_default_str();
  cli.add_option(
         "--connections-per-address", listen.connectionsPerAddress,
         "connections one address (an IPv6 one with its /64) may hold at once; many players may share "
         "one address, and a game holds up to 11")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  cli.add_option("--form-fields", listen.formFields,
                 "fields a form's query or body may have at most (the game's largest form has 49)")
      ->check(CLI::Range(64, 1000000))
      ->capture_default_str();
  listen.connections = backend::connectionsWithinFiles();
  cli.add_option("--connections", listen.connections,
                 "connections held at once in all, at most the open-file limit less the files kept for the "
                 "database, its journal and the log")
      ->check(CLI::Range(1, listen.connections))
      ->capture_default_str();
  int transitMb = static_cast<int>(listen.transitBytes >> 20);
  cli.add_option("--transit-mb", transitMb,
                 "megabytes of request bodies held at once in all; past them a new body is refused with 503")
      ->check(CLI::Range(2, 65536))
      ->capture_default_str();
  double refusalSeconds = backend::Options().refusalLogSeconds;
  cli.add_option("--refusal-log-seconds", refusalSeconds,
                 "a caller refused again and again is logged once in this many seconds, with the count not "
                 "logged")
      ->check(CLI::Range(1.0, 86400.0))
      ->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  listen.transitBytes = static_cast<std::size_t>(transitMb) << 20;
  listen.certificate = certificate;
  listen.key = key;
  listen.requestDeadline = std::chrono::milliseconds(static_cast<long>(requestSeconds * 1000));
  listen.idleTimeout = std::chrono::milliseconds(static_cast<long>(idleSeconds * 1000));

  // A large reply (a full record's load) is given its own mapping and gives it back as soon as it has left,
  // and the handler threads share eight heaps: otherwise a burst of such replies stays held by the heaps of
  // 64 threads long after it has passed (two seconds after 16 connections' loads of a 2 MB record: 104 to
  // 114 MB held, against 308 to 332 MB; four heaps cost a tenth of the calls a second).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 8);

  // SIGINT and SIGTERM are taken by one thread, which stops the listener; no other thread sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    backend::Options options;
    options.database = database;
    if (!settings.empty()) options.settings = settings;
    options.log = [](const std::string& line) { std::cerr << "boutique-server: " << line << '\n'; };
    options.refusalLogSeconds = refusalSeconds;
    backend::Server server(std::move(options));
    backend::Listener listener(server, listen);
    std::printf("boutique-server: listening on %s://%s:%d\n", listener.secure() ? "https" : "http",
                listen.address.c_str(), listener.port());
    std::fflush(stdout);

    std::atomic<bool> stopping = false, served = false;
    std::thread serving([&] {
      listener.run();
      served = true;
      if (!stopping) kill(getpid(), SIGTERM);  // it ended by itself: let the main thread go on
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    stopping = true;
    // A stop that comes before the listener has started is lost, so it is given until it takes.
    while (!served) {
      listener.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    serving.join();
    std::fprintf(stderr, "boutique-server: stopped\n");
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "boutique-server: %s\n", e.what());
    return 1;
  }
}
