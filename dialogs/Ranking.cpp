#include "dialogs/Ranking.h"

#include <cstdio>
#include <utility>

#include "platform/Profile.h"
#include "shell/Settings.h"

namespace iv {

namespace {

bool RanksBelow(const Common& c, int a, int b) {
  const auto& score = c.RankScore;
  const auto& stage = c.RankStage;
  return score[std::size_t(a)] < score[std::size_t(b)] ||
         (score[std::size_t(a)] == score[std::size_t(b)] && stage[std::size_t(a)] < stage[std::size_t(b)]);
}

void SwapRows(Common& c, int a, int b) {
  const auto i = std::size_t(a), j = std::size_t(b);
  std::swap(c.RankName[i], c.RankName[j]);
  std::swap(c.RankScore[i], c.RankScore[j]);
  std::swap(c.RankStage[i], c.RankStage[j]);
  std::swap(c.RankDate[i], c.RankDate[j]);
}

// "R0NAME", "RANK0": built by appending, as GCC 12 warns falsely on a
// literal joined to a temporary.
std::string RowKey(const char* before, int n, const char* after) {
  std::string key(before);
  key += std::to_string(n);
  key += after;
  return key;
}

}  // namespace

void SortRanking(Common& c) {
  for (int a = RankRows - 1; a >= 0; --a)
    for (int b = RankRows - 1; b >= 0; --b)
      if (RanksBelow(c, a, b)) SwapRows(c, a, b);
}

void OrderReadRanking(Common& c) {
  for (int n = 0; n + 1 < RankRows; ++n)
    if (RanksBelow(c, n, n + 1)) {
      // Sorting rows already in order could still trade equal ones.
      SortRanking(c);
      return;
    }
}

i16 PlaceOf(const Common& c, i16 score) {
  i16 place = RankRows;
  for (int n = RankRows - 1; n >= 0; --n)
    if (score >= c.RankScore[std::size_t(n)]) place = i16(n + 1);
  return place;
}

std::string SixDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, value < 0 ? "-%06d" : "%06d", value < 0 ? -value : value);
  return text;
}

std::string RankDateText(const Date& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", d.year % 100, d.month % 100, d.day % 100);
  return text;
}

std::string StorableName(const std::string& typed) {
  std::string name;
  for (char ch : typed)
    if (ch != '\r' && ch != '\n' && ch != '\0') name += ch;
  // A read of the settings file keeps 255 bytes of a value.
  return Utf8Cut(name, ProfileBufferLength - 1);
}

std::string FirstCharacters(const std::string& text, std::size_t n) {
  std::size_t at = 0, count = 0;
  while (at < text.size()) {
    // A character starts at every byte that is not a continuation byte.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      if (count == n) break;
      ++count;
    }
    ++at;
  }
  return text.substr(0, at);
}

// --- Form23 -------------------------------------------------------------------

void HiscoreEntry::typeName(const std::string& text) {
  if (closed_) return;
  TEXT1 = text;
  ++version_;
}

void HiscoreEntry::LoadHiscoreDialog() {
  Common& c = g_.c;
  // 1. The desktop centres the window and lays it out from Form23Controls.
  // 2.
  c.RankPlace[RankRows] = PlaceOf(c, c.Score);
  // 3.
  Label1 = std::to_string(c.RankPlace[RankRows]);
  Label2 = SixDigits(c.Score);
  TEXT1.clear();
  ++version_;
}

void HiscoreEntry::SaveHiscore() {
  if (closed_) return;
  Common& c = g_.c;
  // 1. The fifth row makes way.
  const std::size_t last = RankRows - 1;
  c.RankName[last] = StorableName(TEXT1);
  c.RankScore[last] = c.Score;
  c.RankStage[last] = c.StrengthLevel;
  c.RankDate[last] = RankDateText(g_.pf.system->today());
  // 2.
  SortRanking(c);
  // 3. Key n holds row n.
  // One replacement of the file: a row's name, date, stage and score stay together.
  SettingsWrites w(g_);
  for (int n = 0; n < RankRows; ++n) w.blankLed("SCORE", RowKey("RANK", n, ""), c.RankPlace[std::size_t(n)]);
  for (int n = 0; n < RankRows; ++n) w.text("SCORE", RowKey("R", n, "NAME"), c.RankName[std::size_t(n)]);
  for (int n = 0; n < RankRows; ++n) w.text("SCORE", RowKey("R", n, "DATE"), c.RankDate[std::size_t(n)]);
  for (int n = 0; n < RankRows; ++n) w.blankLed("SCORE", RowKey("R", n, "STAGE"), c.RankStage[std::size_t(n)]);
  for (int n = 0; n < RankRows; ++n) w.blankLed("SCORE", RowKey("R", n, "SCORE"), c.RankScore[std::size_t(n)]);
  w.save();
  // 4.
  closed_ = true;
  ++version_;
}

// --- FORM30 -------------------------------------------------------------------

void RankingView::LoadRanking() {
  Common& c = g_.c;
  // 1. The desktop sizes, centres and lays out the window from Form30Controls.
  // 2.
  rankNo = 1;
  // 3. The rows stay sorted in memory; nothing is written.
  SortRanking(c);
  // 4. Equal scores share a number.
  for (int i = 0; i < RankRows; ++i) {
    const std::size_t r = std::size_t(i);
    if (i > 0 && c.RankScore[r] != c.RankScore[r - 1]) ++rankNo;
    Label1[r] = std::to_string(rankNo);
    Label2[r] = FirstCharacters(c.RankName[r], 10);
    Label3[r] = std::to_string(c.RankStage[r]);
    Label4[r] = SixDigits(c.RankScore[r]);
    Label5[r] = c.RankDate[r];
  }
}

void RankingView::CloseRanking() { closed_ = true; }

// --- showing them --------------------------------------------------------------

void ShowRanking(Game& g) {
  RankingView view(g);
  view.LoadRanking();
  if (g.pf.ui) g.pf.ui->showRanking(view);
  if (!view.closed()) view.CloseRanking();
}

void Form23(Game& g) {
  HiscoreEntry entry(g);
  entry.LoadHiscoreDialog();
  g.dialogs.hiscoreUp = true;
  if (g.pf.ui) g.pf.ui->showHiscoreEntry(entry);
  // OK is the only way out: a desktop that could not show the dialog leaves
  // it as OK would, with the name as it stands.
  if (!entry.closed()) entry.SaveHiscore();
  g.dialogs.hiscoreUp = false;
}

bool HiscoreEntryVisible(const Game& g) { return g.dialogs.hiscoreUp; }

}  // namespace iv
