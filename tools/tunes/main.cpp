// tunes OUTDIR: writes the soundtrack as Standard MIDI Files into OUTDIR.
// tunes --list: says what each tune is, for the notes and the README.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/tunes/Soundtrack.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tunes OUTDIR | --list\n");
    return 2;
  }
  const std::string out = argv[1];
  const bool list = out == "--list";
  int failures = 0;
  for (const tunes::Tune& t : tunes::Soundtrack()) {
    try {
      const tunes::Rendered r = tunes::Render(t);
      if (list) {
        std::printf("%-13s %-28s %-28s %3d bpm %3ld bars %5.1f s\n", t.file.c_str(), t.title.c_str(), t.scene.c_str(),
                    t.bpm, r.bars, r.seconds);
        continue;
      }
      std::ofstream f(out + "/" + t.file, std::ios::binary);
      f.write(reinterpret_cast<const char*>(r.bytes.data()), std::streamsize(r.bytes.size()));
      if (!f) throw std::runtime_error("cannot write " + out + "/" + t.file);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tunes: %s: %s\n", t.file.c_str(), e.what());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
