// boutique-play: plays scripts against the real game without a window.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/play.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays scripts against the game without a window"};
  // One set of options serves all the scripts, so with --device each script is handed the same
  // store file as the one before.
  app::PlayOptions o;
  std::vector<std::string> files;
  cli.add_option("--seed", o.seed, "random seed");
  cli.add_option("--server", o.server, "server address; empty for the built-in server");
  cli.add_option("--ca", o.caFile, "certificate authority to trust for --server (PEM)");
  cli.add_flag("--trace", o.trace, "print every request and reply");
  cli.add_option("--sign-in", o.signIn,
                 "the id the device signs in with, so that several players share one --server");
  cli.add_option("--device", o.device, "the device's store, kept in this file from run to run");
  cli.add_option("--sweep", o.sweepEndpoint,
                 "the failure sweep: the endpoint to fail (tools/soak/netsweep.sh)");
  cli.add_option("--fault", o.sweepFault,
                 "the sweep's fault: hold, drop, lose, loseone, refuse, garble, huge or normal")
      ->default_val("normal");
  cli.add_option("files", files, "scripts; - reads standard input")->required();
  // Returns from main on bad arguments or --help, before a script has run.
  CLI11_PARSE(cli, argc, argv);
  int failed = 0, passed = 0;
  for (auto& f : files) {
    std::string text;
    // Standard input is read to its end, so a second - in the list normally gets an empty script.
    if (f == "-") {
      text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
      std::ifstream in(f);
      if (!in) {
        std::cerr << f << ": cannot read\n";
        // An unreadable file counts as a failure, and the scripts after it still run.
        ++failed;
        continue;
      }
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (app::runPlayScript(f, text, o, std::cerr))
      ++passed;
    else
      ++failed;
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  // The status is not the count itself: an exit status keeps eight bits, so 256 failures would
  // read as 0, a success.
  return failed ? 1 : 0;
}
