// The ranking: the place a score reaches, the rows the high-score entry
// stores and the order it writes them in, and what the ranking view shows,
// with the exchange sort's own ways with equal rows.
#include <gtest/gtest.h>

#include "dialogs/Ranking.h"
#include "shell/Menus.h"
#include "shell/Settings.h"
#include "tests/ShellFixture.h"

using namespace iv;

namespace {

struct Row {
  int score, stage;
  const char* name;
};

struct RankingFixture : ::testing::Test, ivtest::ShellGame {
  void SetRows(std::initializer_list<Row> rows) {
    int n = 0;
    for (const Row& r : rows) {
      g.c.RankScore[std::size_t(n)] = i16(r.score);
      g.c.RankStage[std::size_t(n)] = i16(r.stage);
      g.c.RankName[std::size_t(n)] = r.name;
      g.c.RankDate[std::size_t(n)] = "96/01/0" + std::to_string(n + 1);
      ++n;
    }
  }
  // "score/stage name" of each row, best first.
  std::string Rows() const {
    std::string out;
    for (int n = 0; n < RankRows; ++n) {
      if (n) out += ", ";
      out += std::to_string(g.c.RankScore[std::size_t(n)]) + "/" + std::to_string(g.c.RankStage[std::size_t(n)]) + " " +
             g.c.RankName[std::size_t(n)];
    }
    return out;
  }
  // A run ending with score at stage, entered under name; returns the place shown.
  std::string Enter(int score, int stage, const std::string& name) {
    g.c.Score = i16(score);
    g.c.StrengthLevel = i16(stage);
    std::string place;
    hp.ui.hiscoreScript = [&](HiscoreEntry& e) {
      place = e.Label1;
      e.typeName(name);
    };
    Form23(g);
    return place;
  }
  std::vector<std::string> ViewColumn(std::array<std::string, RankRows> RankingView::* column) {
    std::vector<std::string> out;
    hp.ui.rankingScript = [&](RankingView& v) { out.assign((v.*column).begin(), (v.*column).end()); };
    ShowRanking(g);
    return out;
  }
};

}  // namespace

TEST_F(RankingFixture, TheEntryPlacesSortsAndStoresRowsAsTheCasesSay) {
  struct Case {
    const char* what;
    std::vector<Row> before;
    Row entered;
    const char* place;
    const char* after;
  };
  const Case cases[] = {
      {"an equal score counts as reached and ranks above the old row",
       {{500, 3, "a"}, {400, 3, "b"}, {300, 3, "c"}, {200, 3, "d"}, {100, 3, "e"}}, {300, 3, "new"}, "3",
       "500/3 a, 400/3 b, 300/3 new, 300/3 c, 200/3 d"},
      {"the stage breaks a tie below the place shown",
       {{500, 3, "a"}, {400, 2, "b"}, {300, 2, "c"}, {100, 1, "d"}, {50, 1, "e"}}, {400, 1, "new"}, "2",
       "500/3 a, 400/2 b, 400/1 new, 300/2 c, 100/1 d"},
      {"a new row equal to an old low one ends above it",
       {{500, 3, "a"}, {400, 2, "b"}, {300, 2, "c"}, {100, 1, "d"}, {50, 1, "e"}}, {100, 1, "new"}, "4",
       "500/3 a, 400/2 b, 300/2 c, 100/1 new, 100/1 d"},
      {"a new row equal to the best ends below it",
       {{500, 3, "a"}, {400, 2, "b"}, {300, 2, "c"}, {100, 1, "d"}, {50, 1, "e"}}, {500, 3, "new"}, "1",
       "500/3 a, 500/3 new, 400/2 b, 300/2 c, 100/1 d"},
      {"a fresh ranking", {}, {120, 2, "new"}, "1", "120/2 new, 0/0 , 0/0 , 0/0 , 0/0 "},
      {"the highest score", {{500, 3, "a"}}, {32767, 6, "top"}, "1", "32767/6 top, 500/3 a, 0/0 , 0/0 , 0/0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.c.RankName.fill("");
    g.c.RankDate.fill("");
    g.c.RankScore.fill(0);
    g.c.RankStage.fill(0);
    int n = 0;
    for (const Row& r : c.before) {
      g.c.RankScore[std::size_t(n)] = i16(r.score);
      g.c.RankStage[std::size_t(n)] = i16(r.stage);
      g.c.RankName[std::size_t(n++)] = r.name;
    }
    EXPECT_EQ(Enter(c.entered.score, c.entered.stage, c.entered.name), c.place);
    EXPECT_EQ(g.c.RankPlace[5], std::stoi(c.place));  // the sixth element holds the place
    EXPECT_EQ(Rows(), c.after);
  }
}

TEST_F(RankingFixture, TheEntryShowsScoreAndPlaceAndWritesTheSectionInItsOrder) {
  SetRows({{900, 5, "Aki"}, {800, 4, "Ben"}, {700, 3, "Cai"}, {600, 2, "Dee"}, {500, 1, "Eve"}});
  hp.system.date = {2003, 7, 9};  // reads differently in every order of its parts
  g.c.Score = 750;
  g.c.StrengthLevel = 4;
  std::string score, place, box = "unset";
  hp.ui.hiscoreScript = [&](HiscoreEntry& e) {
    score = e.Label2;
    place = e.Label1;
    box = e.TEXT1;
    e.typeName("Fay");
  };
  Form23(g);
  EXPECT_EQ(place, "3");
  EXPECT_EQ(score, "000750");
  EXPECT_EQ(box, "");  // empty when the dialog opens
  EXPECT_EQ(g.c.RankName[2], "Fay");
  EXPECT_EQ(g.c.RankDate[2], "03/07/09");
  EXPECT_EQ(g.c.RankStage[2], 4);

  // A fresh file shows the order of the writes: RANK, then names, dates,
  // stages and scores, each row 0 to 4, numbers blank-led.
  const std::vector<std::string> lines = dir.lines("RURUVO.ini");
  const std::vector<std::string> golden = {
      "[SCORE]",        "RANK0= 0",      "RANK1= 0",       "RANK2= 0",       "RANK3= 0",       "RANK4= 0",
      "R0NAME=Aki",     "R1NAME=Ben",    "R2NAME=Fay",     "R3NAME=Cai",     "R4NAME=Dee",     "R0DATE=96/01/01",
      "R1DATE=96/01/02", "R2DATE=03/07/09", "R3DATE=96/01/03", "R4DATE=96/01/04", "R0STAGE= 5",     "R1STAGE= 4",
      "R2STAGE= 4",     "R3STAGE= 3",    "R4STAGE= 2",     "R0SCORE= 900",   "R1SCORE= 800",   "R2SCORE= 750",
      "R3SCORE= 700",   "R4SCORE= 600",
  };
  EXPECT_EQ(lines, golden);
  // And a new start reads the same rows back.
  Game again{hp.platform};
  again.c.AppFolder = dir.folder();
  ReadStartupSettings(again);
  EXPECT_EQ(again.c.RankName, g.c.RankName);
  EXPECT_EQ(again.c.RankScore, g.c.RankScore);
  EXPECT_EQ(again.c.RankDate, g.c.RankDate);
}

TEST_F(RankingFixture, ATypedNameIsStoredWithoutBreaksAndCutBetweenCharacters) {
  // Line breaks and NULs would end the value or start a key of their own.
  Enter(100, 1, std::string("Ry\no\r\n[MIDI]\0xy", 15));
  EXPECT_EQ(g.c.RankName[0], "Ryo[MIDI]xy");
  ReadStartupSettings(g);
  EXPECT_EQ(g.c.RankName[0], "Ryo[MIDI]xy");
  EXPECT_EQ(ReadTextKey(g, "MIDI", "[MIDI]xy", 256), "");

  // A name longer than a read gives back is cut on a character boundary:
  // 85 three-byte characters are 255 bytes, the 86th is dropped whole.
  std::string kana;
  for (int i = 0; i < 90; ++i) kana += "あ";
  Enter(200, 1, kana);
  EXPECT_EQ(g.c.RankName[0].size(), 255u);
  ReadStartupSettings(g);
  EXPECT_EQ(g.c.RankName[0].size(), 255u);
  EXPECT_EQ(g.c.RankName[0].substr(252), "あ");

  // An empty name is stored as an empty row name.
  Enter(300, 1, "");
  EXPECT_EQ(g.c.RankName[0], "");
  EXPECT_EQ(g.c.RankScore[0], 300);
}

TEST_F(RankingFixture, TheViewNumbersRanksSharedByEqualScoresAndCutsNames) {
  SetRows({{900, 1, "Aki"}, {500, 1, "Ben"}, {900, 2, "Alexandrinaa"}, {100, 1, "Dee"}, {500, 1, "Eve"}});
  EXPECT_EQ(ViewColumn(&RankingView::Label1), (std::vector<std::string>{"1", "1", "2", "2", "3"}));
  EXPECT_EQ(ViewColumn(&RankingView::Label2)[0], "Alexandrin");  // ten characters of fourteen
  EXPECT_EQ(g.c.RankName[0], "Alexandrinaa");                     // kept whole
  EXPECT_EQ(ViewColumn(&RankingView::Label3), (std::vector<std::string>{"2", "1", "1", "1", "1"}));
  EXPECT_EQ(ViewColumn(&RankingView::Label4),
            (std::vector<std::string>{"000900", "000900", "000500", "000500", "000100"}));
  // The view writes nothing.
  EXPECT_EQ(dir.read("RURUVO.ini"), "");

  g.c.RankScore[0] = 32767;
  EXPECT_EQ(ViewColumn(&RankingView::Label4)[0], "032767");
  g.c.RankName[0] = "ドリックドリックドリック";
  EXPECT_EQ(ViewColumn(&RankingView::Label2)[0], "ドリックドリックドリ");
}

TEST_F(RankingFixture, AFreshRankingShowsTheNewRowFirstAndTheEmptyRowsSecond) {
  EXPECT_EQ(Enter(120, 1, "Ryo"), "1");
  EXPECT_EQ(ViewColumn(&RankingView::Label1), (std::vector<std::string>{"1", "2", "2", "2", "2"}));
  EXPECT_EQ(ViewColumn(&RankingView::Label4),
            (std::vector<std::string>{"000120", "000000", "000000", "000000", "000000"}));
  EXPECT_EQ(ViewColumn(&RankingView::Label3), (std::vector<std::string>{"1", "0", "0", "0", "0"}));
  EXPECT_EQ(ViewColumn(&RankingView::Label5)[1], "");
}

TEST_F(RankingFixture, EachOpeningSwapsTwoEqualLowerRowsAndKeepsTheTopPair) {
  SetRows({{900, 1, "A"}, {900, 1, "B"}, {500, 1, "C"}, {500, 1, "D"}, {100, 1, "E"}});
  ShowRanking(g);
  EXPECT_EQ(Rows(), "900/1 A, 900/1 B, 500/1 D, 500/1 C, 100/1 E");
  EXPECT_EQ(g.c.RankDate[2], "96/01/04");  // the date goes with its row
  ShowRanking(g);
  EXPECT_EQ(Rows(), "900/1 A, 900/1 B, 500/1 C, 500/1 D, 100/1 E");
}

TEST_F(RankingFixture, GameRankingOpensTheViewOnlyWhereDialogsMay) {
  g.c.ScreenMode = ModeTitle;
  OpenRanking(g);
  EXPECT_EQ(hp.ui.rankingShows, 0);
  g.c.ScreenMode = ModeSelect;
  OpenRanking(g);
  EXPECT_EQ(hp.ui.rankingShows, 1);
}

TEST_F(RankingFixture, RowsAHandEditLeftOutOfOrderAreOrderedAsTheyAreRead) {
  const auto file = [&](std::initializer_list<Row> rows) {
    std::string s = "[SCORE]\n";
    int n = 0;
    for (const Row& r : rows) {
      const std::string k = "R" + std::to_string(n);
      s += k + "NAME=" + r.name + "\n" + k + "DATE=96/01/0" + std::to_string(n + 1) + "\n" + k +
           "STAGE=" + std::to_string(r.stage) + "\n" + k + "SCORE=" + std::to_string(r.score) + "\n";
      ++n;
    }
    dir.write("RURUVO.ini", s);
    ReadStartupSettings(g);
  };
  // The best score in the fifth row: the entry made way for a new one with
  // it, and a fifth row of 32767 turned every score away.
  file({{300, 3, "c"}, {200, 2, "d"}, {32767, 6, "best"}, {400, 4, "b"}, {500, 5, "a"}});
  EXPECT_EQ(Rows(), "32767/6 best, 500/5 a, 400/4 b, 300/3 c, 200/2 d");
  EXPECT_EQ(g.c.RankDate[0], "96/01/03");  // a row moves whole
  EXPECT_EQ(Enter(250, 1, "new"), "5");
  EXPECT_EQ(Rows(), "32767/6 best, 500/5 a, 400/4 b, 300/3 c, 250/1 new");
  // Rows in order stay as they were written, equal ones included.
  file({{500, 3, "a"}, {300, 2, "x"}, {300, 2, "y"}, {300, 2, "z"}, {100, 1, "e"}});
  EXPECT_EQ(Rows(), "500/3 a, 300/2 x, 300/2 y, 300/2 z, 100/1 e");
}
