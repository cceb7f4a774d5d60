#include "platform/Profile.h"

#include "platform/FolderListing.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace iv {
namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  const std::string x = Trim(a), y = Trim(b);
  return x.size() == y.size() &&
         std::equal(x.begin(), x.end(), y.begin(), [](unsigned char c, unsigned char d) {
           return std::tolower(c) == std::tolower(d);
         });
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

// A "[name]" line gives its section's name.
bool SectionName(const std::string& line, std::string& name) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const auto close = t.find(']');
  if (close == std::string::npos) return false;
  name = t.substr(1, close - 1);
  return true;
}

struct Where {
  long section = -1;  // line of the section's header
  long end = -1;      // first line after the section
  long key = -1;      // line of the key
};

Where Find(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
  Where w;
  for (long i = 0; i < long(lines.size()); ++i) {
    std::string name;
    if (SectionName(lines[i], name)) {
      if (w.section >= 0) { w.end = i; break; }
      if (SameName(name, section)) w.section = i;
      continue;
    }
    if (w.section < 0 || w.key >= 0) continue;
    const auto eq = lines[i].find('=');
    if (eq != std::string::npos && SameName(lines[i].substr(0, eq), key)) w.key = i;
  }
  if (w.section >= 0 && w.end < 0) w.end = long(lines.size());
  return w;
}

}  // namespace

std::string Utf8Cut(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t n = maxBytes;
  // Step back over continuation bytes so no character is split.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return text.substr(0, n);
}

std::string ProfileRead(const std::string& section, const std::string& key, const std::string& def, int size,
                        const std::string& path) {
  if (size <= 0) return {};
  const auto lines = ReadLines(path);
  const Where w = Find(lines, section, key);
  std::string value = def;
  if (w.key >= 0) {
    const std::string& line = lines[std::size_t(w.key)];
    value = Trim(line.substr(line.find('=') + 1));
  }
  // The buffer ends at its first NUL.
  if (const auto nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
  return Utf8Cut(value, std::size_t(size - 1));
}

bool ProfileWrite(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) {
  auto lines = ReadLines(path);
  const Where w = Find(lines, section, key);
  const std::string entry = key + "=" + value;
  if (w.key >= 0) {
    lines[std::size_t(w.key)] = entry;
  } else if (w.section >= 0) {
    // After the section's last value line, before any blank lines.
    long at = w.end;
    while (at > w.section + 1 && Trim(lines[std::size_t(at - 1)]).empty()) --at;
    lines.insert(lines.begin() + at, entry);
  } else {
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
  }
  std::ostringstream text;
  for (const auto& l : lines) text << l << "\r\n";
  const std::string body = text.str();

  // Write beside the file, then rename over it: never a damaged file.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(body.data(), 1, body.size(), f) == body.size();
  const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!ok || !flushed || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
  const std::string found = FindInFolder(folder, name);
  return folder + (found.empty() ? name : found);
}

}  // namespace iv
