#pragma once
// The names in a folder, read once and read again only when the folder has
// changed since: the sounds are looked up by name many times a second.
#include <string>

namespace iv {

// The name in folder that is name exactly, or else the same without regard
// to case; empty when there is none. folder ends in "/" or is empty (".").
std::string FindInFolder(const std::string& folder, const std::string& name);

}  // namespace iv
