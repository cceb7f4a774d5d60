#pragma once
// The profile calls: read one value, write one value, in a sectioned text file.
// Names are matched without regard to case or surrounding blanks; every write
// replaces the file atomically, so a failed write leaves the old file whole.
// Only a regular file of at most ProfileMaxBytes is read; anything else that
// exists under the name (unreadable, a FIFO, a device, a bigger file) reads as
// empty and is never replaced.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace iv {

inline constexpr std::size_t ProfileMaxBytes = 1024 * 1024;

// Stores at most size - 1 bytes of the value (cut on a UTF-8 character
// boundary) and returns them; a missing file, section or key gives def.
std::string ProfileRead(const std::string& section, const std::string& key, const std::string& def, int size,
                        const std::string& path);

// Returns false when the file could not be written (nothing looks at it).
// The value ends at its first NUL; a name or value holding a line break is
// refused. A write keeps the file's permissions and goes through a symbolic
// link to the file it names.
bool ProfileWrite(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path);

// Why the settings cannot be kept in the file at path.
enum class ProfileFault {
  None,          // a plain file within the limit, or nothing there yet
  CannotRead,    // no permission, an I/O error, a link to nothing
  NotPlainFile,  // a FIFO, a folder, a device
  Full,          // at the limit: over it, or a write would take it over
  CannotWrite,   // the replacement could not be written
};
ProfileFault ProfileFileFault(const std::string& path);

struct ProfileEntry {
  std::string section, key, value;
};
// Several writes as one: applied in order to the file's text, which then
// replaces the file once, so a kill leaves all of them or none. An entry
// ProfileWrite would refuse (a line break) is left out; the rest go in.
ProfileFault ProfileWriteAll(const std::vector<ProfileEntry>& entries, const std::string& path);

// Asked before each replacement of a file; a false answer fails the write as
// a full disk would. For tests that stop a save part-way; none by default.
void SetProfileReplaceCheck(std::function<bool()> check);

// Removes the temporary files that a write killed half-way left beside the
// file at path.
void RemoveStaleProfileTemps(const std::string& path);

// The file in folder whose name matches name without regard to case, or
// folder + name when there is none.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// Cuts text to at most maxBytes without splitting a UTF-8 character.
std::string Utf8Cut(const std::string& text, std::size_t maxBytes);

}  // namespace iv
