#include "platform/Profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include "platform/FolderListing.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace iv {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Names compare in ASCII only: the user's locale must not change which key
// a byte of a Japanese name matches.
std::string Folded(const std::string& s) {
  std::string t = Trim(s);
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return t;
}

bool SameName(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

// A "[name]" line gives its section's name.
bool SectionName(const std::string& line, std::string& name) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const auto close = t.find(']');
  if (close == std::string::npos) return false;
  name = t.substr(1, close - 1);
  return true;
}

// What a path holds as the reader sees it. Only a file that does not exist
// reads as empty and may be made anew; whatever cannot be read whole (no
// permission, an I/O error, a FIFO, a device, a file over the limit) is
// refused: it reads as empty and no write replaces it.
enum class FileState { Missing, Read, Refused };

struct FileText {
  FileState state = FileState::Missing;
  std::string text;
  struct stat st {};
};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

bool Acceptable(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_size >= 0 && std::uintmax_t(st.st_size) <= ProfileMaxBytes;
}

// stat() of path; Missing only when nothing is there (a link to nothing is
// refused: a write must not make files where a link points).
FileState Look(const std::string& path, struct stat& st) {
  if (::stat(path.c_str(), &st) == 0) return Acceptable(st) ? FileState::Read : FileState::Refused;
  if (errno != ENOENT) return FileState::Refused;
  struct stat link {};
  return ::lstat(path.c_str(), &link) == 0 ? FileState::Refused : FileState::Missing;
}

FileText Load(const std::string& path) {
  FileText f;
  f.state = Look(path, f.st);
  if (f.state != FileState::Read) return f;
  // Looked at before it is opened, so a FIFO or a device is never opened;
  // O_NONBLOCK covers one swapped in between, and fstat catches it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    f.state = errno == ENOENT ? FileState::Missing : FileState::Refused;
    return f;
  }
  struct stat now {};
  if (::fstat(fd, &now) != 0 || !Acceptable(now) || now.st_ino != f.st.st_ino || now.st_dev != f.st.st_dev) {
    ::close(fd);
    f.state = FileState::Refused;
    return f;
  }
  f.st = now;
  std::string text(std::size_t(now.st_size) + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) { f.state = FileState::Refused; break; }
    if (n == 0) break;
    got += std::size_t(n);
    if (got > ProfileMaxBytes) { f.state = FileState::Refused; break; }
    if (got == text.size()) text.resize(std::min(text.size() * 2, ProfileMaxBytes + 1));
  }
  ::close(fd);
  if (f.state == FileState::Read) {
    text.resize(got);
    f.text = std::move(text);
  }
  return f;
}

struct Parsed {
  bool bom = false;
  std::vector<std::string> lines;
  // The first section of each name and the first value of each key in it,
  // under their folded names: what every read finds.
  std::map<std::string, std::map<std::string, std::string>> values;
};

Parsed Parse(const std::string& text) {
  Parsed p;
  std::size_t at = 0;
  if (text.compare(0, 3, kBom) == 0) {
    p.bom = true;
    at = 3;
  }
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    p.lines.push_back(std::move(line));
    at = end + 1;
  }
  std::map<std::string, std::string>* section = nullptr;
  for (const std::string& line : p.lines) {
    std::string name;
    if (SectionName(line, name)) {
      const auto [it, fresh] = p.values.try_emplace(Folded(name));
      section = fresh ? &it->second : nullptr;
      continue;
    }
    const auto eq = line.find('=');
    if (section && eq != std::string::npos) section->try_emplace(Folded(line.substr(0, eq)), Trim(line.substr(eq + 1)));
  }
  return p;
}

// Reads come in runs (the start-up reads some fifty keys), so the last
// parse of each file is kept while the file stays the same.
struct Cached {
  struct stat st {};
  Parsed parsed;
};
std::map<std::string, Cached>& Cache() {
  static std::map<std::string, Cached> cache;
  return cache;
}

const Parsed* Current(const std::string& path) {
  static const Parsed empty;
  struct stat st {};
  if (Look(path, st) != FileState::Read) {
    Cache().erase(path);
    return &empty;
  }
  if (auto it = Cache().find(path); it != Cache().end() && SameFile(it->second.st, st)) return &it->second.parsed;
  FileText f = Load(path);
  if (f.state != FileState::Read) {
    Cache().erase(path);
    return &empty;
  }
  Cached& c = Cache()[path];
  c.st = f.st;
  c.parsed = Parse(f.text);
  return &c.parsed;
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

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Where a write goes: through a symbolic link to the file it names, so the
// link stays and its target is replaced.
bool Target(const std::string& path, std::string& target) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
    target = path;
    return true;
  }
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return false;
  target = real;
  std::free(real);
  return true;
}

bool WriteAll(int fd, const std::string& body) {
  std::size_t done = 0;
  while (done < body.size()) {
    const ssize_t n = ::write(fd, body.data() + done, body.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

void SyncFolder(const std::string& file) {
  const int dir = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

std::string TempName(const std::string& target, long pid) { return target + ".tmp" + std::to_string(pid); }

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
  const Parsed& p = *Current(path);
  std::string value = def;
  if (const auto s = p.values.find(Folded(section)); s != p.values.end()) {
    if (const auto k = s->second.find(Folded(key)); k != s->second.end()) value = k->second;
  }
  // The buffer ends at its first NUL.
  if (const auto nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
  return Utf8Cut(value, std::size_t(size - 1));
}

namespace {

std::function<bool()>& ReplaceCheck() {
  static std::function<bool()> check;
  return check;
}

// A name or value that would start new lines, even new sections, in the file.
bool Refused(const ProfileEntry& e, std::string& value) {
  // The value ends at its first NUL, as the text handed over always did.
  value = e.value.substr(0, e.value.find('\0'));
  return HasLineBreak(e.section) || HasLineBreak(e.key) || HasLineBreak(value) ||
         e.section.find('\0') != std::string::npos || e.key.find('\0') != std::string::npos;
}

void Apply(std::vector<std::string>& lines, const std::string& section, const std::string& key,
           const std::string& value) {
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
}

ProfileFault FaultOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return ProfileFault::NotPlainFile;
    return Acceptable(st) ? ProfileFault::None : ProfileFault::Full;
  }
  return Look(path, st) == FileState::Missing ? ProfileFault::None : ProfileFault::CannotRead;
}

}  // namespace

ProfileFault ProfileFileFault(const std::string& path) {
  std::string target;
  if (!Target(path, target)) return FaultOf(path);
  const ProfileFault f = FaultOf(target);
  if (f != ProfileFault::None) return f;
  // Looked at whole, as a read takes it: a file that cannot be opened or read.
  return Load(target).state == FileState::Refused ? ProfileFault::CannotRead : ProfileFault::None;
}

void SetProfileReplaceCheck(std::function<bool()> check) { ReplaceCheck() = std::move(check); }

ProfileFault ProfileWriteAll(const std::vector<ProfileEntry>& entries, const std::string& path) {
  std::vector<std::pair<const ProfileEntry*, std::string>> taken;
  for (const ProfileEntry& e : entries) {
    std::string v;
    if (!Refused(e, v)) taken.emplace_back(&e, std::move(v));
  }
  if (taken.empty()) return ProfileFault::None;
  std::string target;
  if (!Target(path, target)) return ProfileFault::CannotRead;
  FileText old = Load(target);
  if (old.state == FileState::Refused) {
    const ProfileFault f = FaultOf(target);
    return f == ProfileFault::None ? ProfileFault::CannotRead : f;
  }
  Parsed p = Parse(old.text);
  for (const auto& [e, v] : taken) Apply(p.lines, e->section, e->key, v);
  std::string body = p.bom ? kBom : "";
  for (const auto& l : p.lines) body += l + "\r\n";
  // A file the next start would refuse to read is never written.
  if (body.size() > ProfileMaxBytes) return ProfileFault::Full;
  if (ReplaceCheck() && !ReplaceCheck()()) return ProfileFault::CannotWrite;

  // Write beside the file, then rename over it: never a damaged file.
  const std::string temp = TempName(target, long(::getpid()));
  int fd = -1;
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno == EEXIST) ::unlink(temp.c_str());  // left by a killed copy with our pid
  }
  if (fd < 0) return ProfileFault::CannotWrite;
  if (old.state == FileState::Read) {
    // The replacement keeps the old file's permissions and, where we may, its owner.
    ::fchmod(fd, old.st.st_mode & 07777);
    if (::geteuid() == 0 && ::fchown(fd, old.st.st_uid, old.st.st_gid) == 0) ::fchmod(fd, old.st.st_mode & 07777);
  }
  const bool ok = WriteAll(fd, body) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!ok || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return ProfileFault::CannotWrite;
  }
  SyncFolder(target);
  Cache().erase(path);
  Cache().erase(target);
  return ProfileFault::None;
}

bool ProfileWrite(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) {
  const ProfileEntry e{section, key, value};
  std::string v;
  if (Refused(e, v)) return false;
  return ProfileWriteAll({e}, path) == ProfileFault::None;
}

void RemoveStaleProfileTemps(const std::string& path) {
  std::string target;
  if (!Target(path, target)) target = path;
  const auto slash = target.find_last_of('/');
  const std::string folder = FolderOf(target);
  const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  const std::time_t now = std::time(nullptr);
  while (dirent* e = ::readdir(dir)) {
    const std::string n = e->d_name;
    if (n.size() <= prefix.size() || n.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = n.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const long pid = std::atol(digits.c_str());
    struct stat st {};
    if (::lstat((folder + n).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A write takes milliseconds: a temporary file of a copy that has ended,
    // or an old one, was left by a write that never finished.
    const bool ended = pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
    if (pid != long(::getpid()) && (ended || now - st.st_mtime > 60)) stale.push_back(folder + n);
  }
  ::closedir(dir);
  for (const auto& f : stale) ::unlink(f.c_str());
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
  const std::string found = FindInFolder(folder, name);
  return folder + (found.empty() ? name : found);
}

}  // namespace iv
