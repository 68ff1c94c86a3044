/*
 * Parses the arguments, then prints the help or runs the game; bad arguments exit with 2.
 */
#include <iostream>

#include "app/Runner.h"

int main(int argc, char** argv) {
  app::RunnerOptions options;
  bool help = false;
  if (!app::ParseArguments(argc, argv, options, help, std::cerr)) return 2;
  if (help) {
    app::PrintHelp(std::cout);
    return 0;
  }
  return app::RunGame(options, std::cout, std::cerr).exitCode;
}
