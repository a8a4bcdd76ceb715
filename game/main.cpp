// orchard-trio: the game's executable. See README.md for the flags.
#include <iostream>
#include <string>
#include <vector>

#include "game/cli/CommandLine.h"
#include "game/cli/Launcher.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = game::ParseCommandLine(args);
  // A bad command line ends here with a message on stderr and status 2, before Launch can run.
  if (auto* error = std::get_if<game::CommandLineError>(&parsed)) {
    std::cerr << "orchard-trio: " << error->message << "\n";
    return 2;
  }
  const auto& commandLine = std::get<game::CommandLine>(parsed);
  // Help goes to stdout and counts as success, so nothing is launched.
  if (commandLine.help) {
    std::cout << game::CommandLineUsage();
    return 0;
  }
  return game::Launch(commandLine);
}
