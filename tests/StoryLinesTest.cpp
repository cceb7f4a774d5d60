// The story lines data against the scripts that say them: every slot a
// script says has its row, as many characters long as the script was
// written for, in full-width characters only, spoken by the right side.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/StoryLines.h"
#include "frontend/scenes/Scenes.h"

using namespace iv;

namespace {

const char* const OpponentNames[7] = {"", "Viv-Ivuvavu", "Jennifer", "Takomatu", "Kumeo", "Iyokotu", "Vendrel"};

std::u32string CodePoints(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += std::size_t(n);
  }
  return out;
}

// Full-width: the CJK symbols and punctuation, kana, ideographs and the
// full-width forms. Half-width kana and plain ASCII are not.
bool FullWidth(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

struct Said {
  int opponent;
  LineSlot slot;
};

// Every slot the scripts say, by scene name.
std::map<std::string, std::vector<Said>> SlotsOfAllScenes() {
  std::map<std::string, std::vector<Said>> out;
  for (int n = 1; n <= 6; ++n) {
    const OpponentScenes& s = ScenesOf(n);
    for (const SceneLines* lines : {&s.preFightLines, &s.afterWinLines})
      for (const LineSlot& slot : lines->slots) out[lines->scene].push_back({n, slot});
  }
  return out;
}

}  // namespace

TEST(StoryLines, EverySlotHasItsRowOfTheRightLengthInFullWidthByTheRightSpeaker) {
  // Viv-Ivuvavu's, Jennifer's and Takomatu's scenes all say lines.
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(ScenesOf(n).preFightLines.slots.empty()) << n;
    EXPECT_FALSE(ScenesOf(n).afterWinLines.slots.empty()) << n;
  }
  for (const auto& [scene, slots] : SlotsOfAllScenes()) {
    for (const Said& s : slots) {
      SCOPED_TRACE(testing::Message() << scene << " slot " << s.slot.slot);
      const StoryLine* line = FindStoryLine(scene, s.slot.slot);
      ASSERT_NE(line, nullptr) << "no row";
      const std::u32string cps = CodePoints(line->text);
      EXPECT_EQ(int(cps.size()), s.slot.length) << line->text;
      EXPECT_EQ(CharCount(line->text), s.slot.length);
      for (char32_t c : cps) EXPECT_TRUE(FullWidth(c)) << line->text << ": U+" << std::hex << unsigned(c);
      const bool hero = s.slot.kind == BalloonHeroTalks || s.slot.kind == BalloonHeroShouts;
      EXPECT_EQ(line->speaker, hero ? "Dorrik" : OpponentNames[s.opponent]);
    }
  }
}

TEST(StoryLines, EveryRowBelongsToASlotOnce) {
  const auto said = SlotsOfAllScenes();
  std::set<std::pair<std::string, int>> seen;
  for (const StoryLine& l : StoryLines()) {
    SCOPED_TRACE(testing::Message() << l.scene << " slot " << l.slot);
    EXPECT_TRUE(seen.insert({l.scene, l.slot}).second) << "a second row";
    const auto it = said.find(l.scene);
    ASSERT_NE(it, said.end()) << "no script says this scene";
    bool found = false;
    for (const Said& s : it->second) found = found || s.slot.slot == l.slot;
    EXPECT_TRUE(found) << "no script says this slot";
  }
}

TEST(StoryLines, SlotsThatSayTheSameHoldTheSameText) {
  // Jennifer's after-win scene ends in the same silence from both.
  ASSERT_NE(FindStoryLine("jen-win", 9), nullptr);
  ASSERT_NE(FindStoryLine("jen-win", 10), nullptr);
  EXPECT_EQ(FindStoryLine("jen-win", 9)->text, FindStoryLine("jen-win", 10)->text);
}

TEST(StoryLines, TheDataFormat) {
  const auto lines = ParseStoryLines(
      "# a comment\n"
      "\n"
      "viv-pre\t1\tViv-Ivuvavu\tおひさしぶりね！\r\n"
      "viv-pre\tx\tDorrik\tno slot number\n"
      "viv-pre\t2\tDorrik\n"
      "jen-win\t10\tDorrik\t・・・・・");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].scene, "viv-pre");
  EXPECT_EQ(lines[0].slot, 1);
  EXPECT_EQ(lines[0].speaker, "Viv-Ivuvavu");
  EXPECT_EQ(lines[0].text, "おひさしぶりね！");
  EXPECT_EQ(lines[1].slot, 10);
  EXPECT_EQ(lines[1].text, "・・・・・");
}
