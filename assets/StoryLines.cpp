/*
 * Turns the embedded tab-separated text into story lines on the first lookup, then answers each
 * lookup by scanning that list in file order.
 */
#include "assets/StoryLines.h"

#include <charconv>

namespace iv {

extern const char* const kStoryLinesTsv;

namespace {

// Empty fields are kept, so "a\t\tb" gives three and a row with a blank speaker still has four.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = row.find('\t', start);
    out.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

}  // namespace

std::vector<StoryLine> ParseStoryLines(const std::string& tsv) {
  std::vector<StoryLine> lines;
  std::size_t start = 0;
  while (start < tsv.size()) {
    std::size_t end = tsv.find('\n', start);
    if (end == std::string::npos) end = tsv.size();
    std::string row = tsv.substr(start, end - start);
    start = end + 1;
    // Drops the carriage return of CRLF text, which would otherwise end the fourth field.
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (row.empty() || row[0] == '#') continue;
    const std::vector<std::string> f = Fields(row);
    if (f.size() != 4) continue;
    int slot = 0;
    const auto [p, ec] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), slot);
    // The number must fill the whole field: "12" passes, "12a" stops early and is skipped.
    if (ec != std::errc() || p != f[1].data() + f[1].size()) continue;
    lines.push_back({f[0], slot, f[2], f[3]});
  }
  return lines;
}

const std::vector<StoryLine>& StoryLines() {
  // Static and const, so pointers from FindStoryLine stay valid.
  static const std::vector<StoryLine> lines = ParseStoryLines(kStoryLinesTsv);
  return lines;
}

const StoryLine* FindStoryLine(const std::string& scene, int slot) {
  for (const StoryLine& l : StoryLines())
    if (l.slot == slot && l.scene == scene) return &l;
  return nullptr;
}

}  // namespace iv
