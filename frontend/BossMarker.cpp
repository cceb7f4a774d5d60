#include "frontend/BossMarker.h"

#include "shell/Settings.h"

namespace iv {

bool BossMarkerStored(Game& g) {
  // The write pads the marker with blanks to the buffer's length and the read
  // drops them, so the whole text read back is the marker itself.
  return ReadTextKey(g, "REGIST", "BOSS", ProfileBufferLength) == BossUnlockedMarker;
}

void WriteBossMarker(Game& g) { WriteTextKey(g, "REGIST", "BOSS", BossUnlockedMarker); }

}  // namespace iv
