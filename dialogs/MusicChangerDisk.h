#pragma once
// What the music changer's drive, folder and file lists read from the disk.
// Linux has no drive letters: the "drives" are the root, the home folder and
// the mounted removable and network media, each named by its mount path.
// Failures come back as the classic file error codes ShowFileError knows.
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace iv {

inline constexpr int FileErrBadName = 64;     // name too long
inline constexpr int FileErrDevice = 57;      // device input/output error
inline constexpr int FileErrDiskFull = 61;
inline constexpr int FileErrUnavailable = 68;  // device unavailable
inline constexpr int FileErrNotReady = 71;     // no medium in the drive
inline constexpr int FileErrPathNotFound = 76;

// The file error code for a system error; access denied counts as a path
// that cannot be reached (76), the nearest message the game has.
int FileErrorCode(const std::error_code& ec);
int FileErrorCode(int errnoValue);

class MusicChangerDisk {
 public:
  virtual ~MusicChangerDisk() = default;

  // The mount paths shown in the drive list: "/", the home folder, then the
  // mounts under /media, /mnt and /run/media.
  virtual std::vector<std::string> drives();
  // 0 when path is a folder that can be entered, else its error code.
  virtual int checkFolder(const std::string& path);
  // The names of path's subfolders (hidden ones left out), sorted by byte
  // value; 0 or the error code of the listing.
  virtual int listFolders(const std::string& path, std::vector<std::string>& names);
  // The names of path's files that end in .mid or .midi in any letter case,
  // sorted by byte value; 0 or the error code of the listing. Names that hold
  // a line break are left out of both lists.
  virtual int listFiles(const std::string& path, std::vector<std::string>& names);

  // The drive that holds path: the longest listed mount path it lies under.
  std::string driveOf(const std::string& path);
  // The folder the system keeps as current on a drive: the last folder used
  // on it during this run, else the drive's own folder.
  std::string currentFolderOn(const std::string& drive);
  void remember(const std::string& folder);

 private:
  std::map<std::string, std::string> current_;
};

// The real disk, shared by every opening of the changer in a run, so each
// drive keeps its current folder.
MusicChangerDisk& SystemMusicDisk();

// A folder path as the folder list keeps it: no trailing "/" except the root.
std::string FolderPath(const std::string& path);

}  // namespace iv
