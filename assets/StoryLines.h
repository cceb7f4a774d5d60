#pragma once
// The words of the story scenes. They live in content/story_lines.tsv, one
// row per line slot (scene, slot, speaker, text), compiled into the game, so
// they can be reviewed and changed without touching a script.
#include <string>
#include <vector>

namespace iv {

struct StoryLine {
  std::string scene;    // "viv-pre", "viv-win", "jen-pre", ...
  int slot = 0;         // the line's number within its scene
  std::string speaker;  // "Dorrik" or the opponent's name
  std::string text;
};

// Rows of tab-separated text; blank lines and lines starting with '#' are
// skipped, and so is a row without four fields or with a slot that is no
// number.
std::vector<StoryLine> ParseStoryLines(const std::string& tsv);

// The game's lines, parsed once.
const std::vector<StoryLine>& StoryLines();

// The line of that slot; nullptr when the data has none.
const StoryLine* FindStoryLine(const std::string& scene, int slot);

}  // namespace iv
