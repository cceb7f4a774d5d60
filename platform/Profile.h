#pragma once
// The profile calls: read one value, write one value, in a sectioned text file.
// Names are matched without regard to case or surrounding blanks; every write
// replaces the file atomically, so a failed write leaves the old file whole.
// Only a regular file of at most ProfileMaxBytes is read; anything else that
// exists under the name (unreadable, a FIFO, a device, a bigger file) reads as
// empty and is never replaced.
#include <cstddef>
#include <string>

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

// Removes the temporary files that a write killed half-way left beside the
// file at path.
void RemoveStaleProfileTemps(const std::string& path);

// The file in folder whose name matches name without regard to case, or
// folder + name when there is none.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// Cuts text to at most maxBytes without splitting a UTF-8 character.
std::string Utf8Cut(const std::string& text, std::size_t maxBytes);

}  // namespace iv
