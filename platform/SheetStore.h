#pragma once
// Sheet pictures, loaded from "<NAME>.png" in the program folder on first use
// and unloaded at fixed points to free memory.
#include <map>
#include <stdexcept>
#include <string>

#include "platform/Surface.h"
#include "platform/System.h"

namespace iv {

struct MissingSheet : std::runtime_error {
  explicit MissingSheet(const std::string& path) : std::runtime_error(path), path(path) {}
  std::string path;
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
