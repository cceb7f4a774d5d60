/*
 * Answers the music changer's questions about the disk: which drives there are, whether a folder
 * can be entered and what it holds. A drive is only a folder here: the root, the user's home or a
 * mount under one of the media folders. Failures come back as FileErr codes, with 0 for success.
 * Each remembered folder is kept under the drive that holds it, so choosing that drive again
 * returns there.
 */
#include "dialogs/MusicChangerDisk.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace iv {

// A folder that is missing, forbidden or caught in a link loop gives the same path error; an errno
// not listed counts as a device error.
int FileErrorCode(int e) {
  switch (e) {
    case 0:
      return 0;
    case ENAMETOOLONG:
      return FileErrBadName;
    case EIO:
      return FileErrDevice;
    case ENOSPC:
    case EDQUOT:
      return FileErrDiskFull;
    case ENOMEDIUM:
      return FileErrNotReady;
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case EAGAIN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case ENOTCONN:
      return FileErrUnavailable;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case EACCES:
    case EPERM:
    case ESTALE:
      return FileErrPathNotFound;
    default:
      return FileErrDevice;
  }
}

int FileErrorCode(const std::error_code& ec) { return ec ? FileErrorCode(ec.value()) : 0; }

// Gives a folder one spelling, since the dialog compares folders as plain strings: "/midi//"
// becomes "/midi", while "/" and an empty path stay as they are.
std::string FolderPath(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

namespace {

// The user database comes before HOME; the result is empty when neither names a folder.
std::string HomeFolder() {
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return FolderPath(pw->pw_dir);
  if (const char* home = std::getenv("HOME"); home && *home) return FolderPath(home);
  return {};
}

// The mount table writes blanks and the like as octal escapes.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size()) {
      const std::string oct = s.substr(i + 1, 3);
      if (std::all_of(oct.begin(), oct.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // "\040" is octal for 32, a blank; the skip of 3 and the loop's own step pass all four
        // characters.
        out += char(std::stoi(oct, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

bool UnderMediaFolder(const std::string& mount) {
  for (const char* base : {"/media/", "/mnt/", "/run/media/"}) {
    const std::string b = base;
    if (mount.size() > b.size() && mount.compare(0, b.size(), b) == 0) return true;
  }
  return false;
}

// Only the name is folded to lower case, so the tail must be given in lower case.
bool EndsWithNoCase(const std::string& name, const std::string& tail) {
  if (name.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = name[name.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

// The match must end at a "/" or at the path's end: "/mnt/usb" holds "/mnt/usb/midi" but not
// "/mnt/usb2".
bool UnderFolder(const std::string& path, const std::string& folder) {
  if (folder == "/") return !path.empty() && path[0] == '/';
  return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

// Lists a folder; entries that vanish or cannot be looked at while it is
// read are left out, so the list shows what it can.
int ListFolder(const std::string& path, bool folders, std::vector<std::string>& names) {
  names.clear();
  std::error_code ec;
  // With this option a folder that may not be read gives an empty list and 0, not an error.
  fs::directory_iterator it(fs::path(path), fs::directory_options::skip_permission_denied, ec);
  if (ec) return FileErrorCode(ec);
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    // A line break in a name would break the settings file's lines: such a
    // file cannot be stored, so it is not offered (nor a folder holding one).
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos) continue;
    std::error_code typeEc;
    const bool isFolder = it->is_directory(typeEc);
    if (typeEc) continue;
    if (folders) {
      if (isFolder && name[0] != '.') names.push_back(name);
    } else if (!isFolder && name[0] != '.' && (EndsWithNoCase(name, ".mid") || EndsWithNoCase(name, ".midi"))) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return 0;
}

}  // namespace

std::vector<std::string> MusicChangerDisk::drives() {
  std::vector<std::string> list{"/"};
  const std::string home = HomeFolder();
  if (!home.empty() && home != "/") list.push_back(home);
  // If the mount table cannot be opened, the list is just the root and the home folder.
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, mount;
    fields >> device >> mount;
    mount = FolderPath(Unescape(mount));
    if (UnderMediaFolder(mount) && std::find(list.begin(), list.end(), mount) == list.end()) list.push_back(mount);
  }
  return list;
}

int MusicChangerDisk::checkFolder(const std::string& path) {
  if (path.empty()) return FileErrPathNotFound;
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return FileErrorCode(errno);
  if (!S_ISDIR(st.st_mode)) return FileErrPathNotFound;
  // Entering a folder needs execute permission; read permission is not tested here.
  if (::access(path.c_str(), X_OK) != 0) return FileErrorCode(errno);
  return 0;
}

int MusicChangerDisk::listFolders(const std::string& path, std::vector<std::string>& names) {
  return ListFolder(path, true, names);
}

int MusicChangerDisk::listFiles(const std::string& path, std::vector<std::string>& names) {
  return ListFolder(path, false, names);
}

// The longest match wins: "/mnt/usb/midi" lies under both "/" and a mounted "/mnt/usb", and gets
// the latter.
std::string MusicChangerDisk::driveOf(const std::string& path) {
  std::string best = "/";
  for (const auto& d : drives()) {
    if (UnderFolder(path, d) && d.size() > best.size()) best = d;
  }
  return best;
}

// A drive with nothing remembered opens at its own top folder.
std::string MusicChangerDisk::currentFolderOn(const std::string& drive) {
  const auto it = current_.find(drive);
  return it == current_.end() ? drive : it->second;
}

void MusicChangerDisk::remember(const std::string& folder) { current_[driveOf(folder)] = folder; }

// One disk serves the whole run, so the remembered folders outlast each dialog.
MusicChangerDisk& SystemMusicDisk() {
  static MusicChangerDisk disk;
  return disk;
}

}  // namespace iv
