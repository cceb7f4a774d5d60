/*
 * Serves sheets from a map, asking the loader on a miss.
 */
#include "platform/SheetStore.h"

namespace iv {

Surface& SheetStore::get(const std::string& name) {
  if (auto it = sheets_.find(name); it != sheets_.end()) return it->second;
  Surface s;
  const std::string path = folder_ + name + ".png";
  if (!loader_ || !loader_->load(path, s)) throw MissingSheet(path);
  // Map nodes never move, so the reference holds until this name is unloaded.
  return sheets_.emplace(name, std::move(s)).first->second;
}

}  // namespace iv
