#include "platform/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <ctime>
#include <map>
#include <vector>

namespace iv {
namespace {

// ASCII letters only, whatever the locale: the bytes of a kana name match
// only themselves.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

struct Listing {
  dev_t dev = 0;
  ino_t ino = 0;
  timespec mtime{};
  bool trusted = false;
  std::vector<std::string> names;
};

bool SameFolderState(const Listing& l, const struct stat& st) {
  return l.trusted && l.dev == st.st_dev && l.ino == st.st_ino && l.mtime.tv_sec == st.st_mtim.tv_sec &&
         l.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

void Read(Listing& l, const std::string& path, const struct stat& st) {
  l.names.clear();
  if (DIR* dir = ::opendir(path.c_str())) {
    while (const dirent* e = ::readdir(dir)) l.names.emplace_back(e->d_name);
    ::closedir(dir);
  }
  l.dev = st.st_dev;
  l.ino = st.st_ino;
  l.mtime = st.st_mtim;
  // On a file system that keeps whole seconds only, a change in the same
  // second as the folder's time would not move it: a listing read that soon
  // is read again next time. Finer times always move.
  l.trusted = st.st_mtim.tv_nsec != 0 || std::time(nullptr) > st.st_mtim.tv_sec + 1;
}

}  // namespace

std::string FindInFolder(const std::string& folder, const std::string& name) {
  static std::map<std::string, Listing> listings;
  const std::string path = folder.empty() ? "." : folder;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    listings.erase(path);
    return {};
  }
  Listing& l = listings[path];
  if (!SameFolderState(l, st)) Read(l, path, st);
  std::string found;
  for (const std::string& n : l.names) {
    if (n == name) return n;
    if (found.empty() && SameIgnoringCase(n, name)) found = n;
  }
  return found;
}

}  // namespace iv
