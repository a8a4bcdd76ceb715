// protolevels --write DIR: writes the prototype's levels 1 … 20 into DIR/LevelN.json.
// protolevels --check DIR: reads them back and checks each: its shape, the rules of a
// playable level, and that a plain player clears most random deals. One line per problem;
// exit status 1 when there is any, 2 on a bad command line.

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/protolevels/Check.h"
#include "tools/protolevels/Shapes.h"

namespace {

int Write(const std::string& dir) {
  for (int n = 1; n <= protolevels::kLevelCount; ++n) {
    const std::string path = dir + "/Level" + std::to_string(n) + ".json";
    std::ofstream out(path, std::ios::binary);
    out << game::prototype::FormatPrototypeLevel(protolevels::ShapeLevel(n));
    if (!out) {
      std::fprintf(stderr, "protolevels: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

int Check(const std::string& dir) {
  std::vector<std::string> problems = protolevels::CheckLevelFiles(dir);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (problems.empty())
    std::printf("protolevels: %d levels in %s are sound\n", protolevels::kLevelCount, dir.c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc == 3 ? argv[1] : "";
  if (command == "--write") return Write(argv[2]);
  if (command == "--check") return Check(argv[2]);
  std::fprintf(stderr, "usage: protolevels --write DIR | --check DIR\n");
  return 2;
}
