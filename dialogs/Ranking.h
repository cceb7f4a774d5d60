#pragma once
// The scenario ranking: the five best rows of name, score, stage and date.
// Form23, the high-score entry, puts a run's score in with a name and stores
// the ranking; FORM30, the ranking view, shows it. Both are modal. Their
// logic and controls as plain data; the desktop's widgets only mirror them.
#include <array>
#include <string>

#include "dialogs/DialogLayout.h"
#include "shell/Game.h"

namespace iv {

// --- the rows ----------------------------------------------------------------

// The exchange sort both dialogs use, in place. Rows equal in score and stage
// end in whatever order its exchanges leave them (two equal rows can trade
// places at each opening of the view).
void SortRanking(Common& c);
// Rows read from the settings file, put in the ranking's order where a hand
// edit left them out of it, before any score is checked against the fifth;
// rows already in order (all the game writes) are left exactly as they are.
void OrderReadRanking(Common& c);
// The place 1..5 that a score reaches: an equal score counts as reached.
i16 PlaceOf(const Common& c, i16 score);
// "000000": six digits with leading zeros.
std::string SixDigits(int value);
// "yy/mm/dd".
std::string RankDateText(const Date& d);
// A typed name as it can be stored: no line breaks or NUL characters, and
// no more bytes than a read of the settings file gives back, cut between
// characters.
std::string StorableName(const std::string& typed);
// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t n);

// --- Form23 -------------------------------------------------------------------

inline constexpr const char* Form23Caption = "Hiscore!!";
inline constexpr int Form23Width = 225, Form23Height = 199;
inline constexpr DialogControl Form23Controls[] = {
    {"Label3", ControlKind::Label, "You Got a Hiscore!!", 28, 8, 171, 18, FactorPixels(0.9), "IPAPGothic", TextAlign::Centre},
    {"Label4", ControlKind::Label, "Rank:", 76, 44, 45, 18, FactorPixels(0.9), "IPAPGothic"},
    {"Label1", ControlKind::Label, "", 120, 44, 41, 21, FactorPixels(0.8), "IPAGothic", TextAlign::Centre},
    {"Shape1", ControlKind::Frame, "", 8, 70, 209, 91, 0, ""},
    {"Label5", ControlKind::Label, "Score:", 20, 80, 54, 18, FactorPixels(0.9), "IPAPGothic"},
    {"Label2", ControlKind::Label, "", 80, 80, 113, 23, FactorPixels(0.8), "Times New Roman", TextAlign::Right},
    {"Label6", ControlKind::Label, "&Please Input your name:", 20, 106, 184, 16, FactorPixels(0.8), "IPAPGothic"},
    {"TEXT1", ControlKind::TextBox, "", 20, 130, 189, 22, FactorPixels(0.8), "IPAPGothic"},
    {"COMMAND1", ControlKind::Button, "&OK", 64, 172, 109, 21, FactorPixels(0.9), "IPAPGothic", TextAlign::Centre,
     false, true},
};

class HiscoreEntry {
 public:
  explicit HiscoreEntry(Game& g) : g_(g) {}

  // The controls, as the window shows them.
  std::string Label1;  // the place
  std::string Label2;  // the score
  std::string TEXT1;   // the name box, as typed

  // What the player does.
  void typeName(const std::string& text);
  void pressOk() { SaveHiscore(); }

  // The handlers.
  void LoadHiscoreDialog();
  void SaveHiscore();

  bool closed() const { return closed_; }
  unsigned version() const { return version_; }

 private:
  Game& g_;
  bool closed_ = false;
  unsigned version_ = 0;
};

// --- FORM30 -------------------------------------------------------------------

inline constexpr const char* Form30Caption = "Ranking for 'Scenario Mode'";
inline constexpr int Form30Width = 476, Form30Height = 234;
inline constexpr int Form30RowTop = 45, Form30RowPitch = 30;
inline constexpr DialogControl Form30Controls[] = {
    {"Label6", ControlKind::Label, "Rank", 20, 14, 32, 16, FactorPixels(0.7), "Arial"},
    {"Label7", ControlKind::Label, "Player", 68, 14, 48, 16, FactorPixels(0.7), "Arial"},
    {"Label8", ControlKind::Label, "Stage", 208, 14, 40, 16, FactorPixels(0.7), "Arial"},
    {"Label10", ControlKind::Label, "Score", 280, 14, 40, 16, FactorPixels(0.7), "Arial"},
    {"Label9", ControlKind::Label, "Date", 372, 14, 32, 16, FactorPixels(0.7), "Arial"},
    {"Shape1", ControlKind::Frame, "", 12, 32, 453, 160, 0, ""},
    {"Command1", ControlKind::Button, "&Ok", 184, 202, 125, 25, FactorPixels(0.8), "Arial", TextAlign::Centre, false,
     true},
};
// One row's labels, at top Form30RowTop + Form30RowPitch x i.
inline constexpr DialogControl Form30RowControls[] = {
    {"Label1", ControlKind::Label, "", 29, 0, 11, 18, FactorPixels(0.8), "Arial", TextAlign::Centre, false, false, true},
    {"Label2", ControlKind::Label, "", 64, 0, 141, 18, FactorPixels(0.8), "IPAPGothic"},
    {"Label3", ControlKind::Label, "", 223, 0, 11, 18, FactorPixels(0.8), "Arial", TextAlign::Centre, false, false, true},
    {"Label4", ControlKind::Label, "", 299, 0, 11, 18, FactorPixels(0.8), "Arial", TextAlign::Centre, false, false, true},
    {"Label5", ControlKind::Label, "", 363, 0, 72, 18, FactorPixels(0.8), "Arial", TextAlign::Centre},
};

class RankingView {
 public:
  explicit RankingView(Game& g) : g_(g) {}

  // Row i's labels: rank number, name, stage, score, date.
  std::array<std::string, RankRows> Label1, Label2, Label3, Label4, Label5;
  i16 rankNo = 1;

  void pressOk() { CloseRanking(); }

  void LoadRanking();
  void CloseRanking();

  bool closed() const { return closed_; }

 private:
  Game& g_;
  bool closed_ = false;
};

// --- showing them --------------------------------------------------------------

// Shows the ranking view FORM30; returns when it has closed.
void ShowRanking(Game& g);
// Shows the high-score entry Form23 for the run's Score; returns when it has
// closed, the ranking stored.
void Form23(Game& g);
// True while Form23 is on screen.
bool HiscoreEntryVisible(const Game& g);

}  // namespace iv
