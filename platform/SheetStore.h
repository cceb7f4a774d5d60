#pragma once
// Sheet pictures, loaded from "<NAME>.png" in the program folder on first use
// and unloaded at fixed points to free memory.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "platform/System.h"

namespace iv {

struct MissingSheet : std::runtime_error {
  explicit MissingSheet(const std::string& path) : MissingSheet(std::vector<std::string>{path}) {}
  explicit MissingSheet(std::vector<std::string> all)
      : std::runtime_error(all.empty() ? std::string() : all.front()), path(what()), paths(std::move(all)) {}
  std::string path;                // the first
  std::vector<std::string> paths;  // every file found missing or damaged
};

class SheetStore {
 public:
  void attach(SheetLoader* loader, std::string folder) { loader_ = loader; folder_ = std::move(folder); }
  // Throws MissingSheet when the picture cannot be read.
  Surface& get(const std::string& name);
  bool loaded(const std::string& name) const { return sheets_.count(name) != 0; }
  void unload(const std::string& name) { sheets_.erase(name); }

 private:
  SheetLoader* loader_ = nullptr;
  std::string folder_;
  std::map<std::string, Surface> sheets_;
};

}  // namespace iv
