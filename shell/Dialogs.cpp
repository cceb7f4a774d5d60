#include "shell/Dialogs.h"

#include <iterator>

#include "assets/DialogRegions.h"

namespace iv {

namespace {

constexpr Pixel DialogGrey = Rgb(0xC0, 0xC0, 0xC0);

// Font sizes are k x TwipsPerPixelX points: 20 x k pixels high.
constexpr int FontPixels(double k) { return int(20 * k + 0.5); }

// A dialog whose pictures cannot be read still shows, without them: the
// first-run welcome must never fail to appear.
const Surface* DialogSheet(Game& g) {
  try {
    return &g.sheets.get("DIALOGS");
  } catch (const MissingSheet&) {
    return nullptr;
  }
}

void AddPicture(DialogView& v, const Surface* sheet, const DialogRect& r, int x, int y) {
  if (sheet) v.pictures.push_back({sheet, r.x, r.y, x, y, r.w, r.h});
}

struct Message {
  int number;
  const char* text;
};
// CR (13) breaks a line.
constexpr Message kMessages[] = {
    {MessageWelcome, "\rアイアンベイルへようこそ！！\r\rすべてのMIDIファイルを設定して下さい。"},
};

struct FileError {
  int code;
  const char* message;
};
constexpr FileError kFileErrors[] = {
    {52, "ファイル名が正しくないよあんた。"},
    {64, "ファイル名が正しくないよあんた。"},
    {54, "このモードではファイルをオープン出来ねーべ。"},
    {57, "ディスクの中がブッ壊れちゃってるよぉ、やばいよ。"},
    {61, "ディスクが一杯でーすね。処理を続けまーすか？"},
    {68, "デバイスが準備されてないでーす。"},
    {71, "ディスクがはいっていませーん。（リムーバブルメディアからのファイル利用はなるべく避けてくださーい。）"},
    {76, "指定されたパスがねーっす。"},
};

// --- FORM20 ---------------------------------------------------------------

enum { Command1 = 0, Command2 = 1 };

DialogView LoadConfirmDialog(Game& g) {
  DialogView v;
  v.name = "FORM20";
  v.caption = "Ironvale";
  v.clientWidth = 206;
  v.clientHeight = 118;
  v.background = DialogGrey;
  const Surface* sheet = DialogSheet(g);
  // Image1 "Quit?" unless the question is the way back to the title (Image3).
  if (g.c.MessageNo == ConfirmTitle) AddPicture(v, sheet, DialogTitleBubble, 52, 40);
  else AddPicture(v, sheet, DialogQuitBubble, 64, 40);
  AddPicture(v, sheet, DialogRunner, 88, 4);
  v.buttons.push_back({"&Yes,sure.", 24, 84, 77, 25, FontPixels(0.7), false, false});
  // Enter and Esc both answer No.
  v.buttons.push_back({"&No,surenot", 112, 84, 77, 25, FontPixels(0.7), true, true});
  v.closeButton = Command2;
  return v;
}

void AnswerYes(Game& g) {
  g.c.ConfirmAnswer = ReplyYes;
  g.form1.confirmUp = false;
}

void AnswerNo(Game& g) {
  g.c.ConfirmAnswer = ReplyNo;
  g.form1.confirmUp = false;
}

// --- Form13 ---------------------------------------------------------------

void SetFirstRunDefaults(Game& g) {
  MenuBar& m = g.menu;
  for (auto [on, off] : {std::pair{&m.SOON, &m.SOOF}, {&m.AON, &m.AOFF}, {&m.WON, &m.WOF}, {&m.SON, &m.SOF}}) {
    on->checked = true;
    off->checked = false;
  }
  m.changed();
  g.c.SoundSetting = g.c.AnimationSetting = g.c.WaitSetting = g.c.ShowStorySetting = "ON";
  // Wait On's intervals, as the menu item sets them.
  g.c.FrameIntervalMs = g.c.HeroShotIntervalMs = g.c.OpponentShotIntervalMs = 50;
  // Up, Down, Left, Right, X, Z, Esc: in memory only, until the key dialog saves.
  g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
}

DialogView LoadMessageDialog(Game& g) {
  DialogView v;
  v.name = "Form13";
  v.caption = "Message from Vendrel2000";
  v.clientWidth = 269;
  v.clientHeight = 152;
  v.background = DialogGrey;
  const bool welcome = g.c.MessageNo == MessageWelcome;
  v.buttons.push_back({"&OK", welcome ? 52 : 100, 126, 77, 23, FontPixels(0.9), true, false});
  if (welcome) v.buttons.push_back({"&Quit", 148, 126, 77, 23, FontPixels(0.9), false, false});
  AddPicture(v, DialogSheet(g), DialogIcon, 120, 6);
  if (welcome) SetFirstRunDefaults(g);
  const std::string text = g.c.MessageNo == MessageSettingsLost ? g.form1.settingsLossText : MessageText(g.c.MessageNo);
  v.texts.push_back({text, 8, 46, 253, 73, FontPixels(0.6), true});
  // No cancel button: Esc and the window manager's close take the OK path.
  v.closeButton = Command1;
  return v;
}

void CloseMessage(Game&) {}

void QuitFromMessage(Game& g) { EndProgram(g); }

// --- FORM11 ---------------------------------------------------------------

DialogView LoadAboutBox(Game& g) {
  DialogView v;
  v.name = "FORM11";
  v.caption = "About of Ironvale for Windows";
  v.clientWidth = 321;
  v.clientHeight = 185;
  v.background = DialogGrey;
  AddPicture(v, DialogSheet(g), DialogIcon, 16, 28);
  v.texts.push_back({"Ironvale for Windows95", 68, 20, 209, 16, FontPixels(0.73), false});
  v.texts.push_back({"Ver (R1.20) 32bit Edition", 68, 42, 201, 16, FontPixels(0.73), true});
  v.lines.push_back({8, 118, 312, 118, White});
  v.lines.push_back({8, 119, 312, 119, Rgb(0x80, 0x80, 0x80)});
  v.buttons.push_back({"&Ok", 84, 154, 153, 25, FontPixels(0.73), true, false});
  v.closeButton = Command1;
  return v;
}

void CloseAbout(Game&) {}

}  // namespace

void FORM20(Game& g) {
  const DialogView view = LoadConfirmDialog(g);
  g.form1.confirmUp = true;
  const int button = g.pf.ui->showDialog(view);
  if (button == Command1) AnswerYes(g);
  else AnswerNo(g);
}

bool ConfirmDialogVisible(const Game& g) { return g.form1.confirmUp; }

void Form13(Game& g) {
  const DialogView view = LoadMessageDialog(g);
  const int button = g.pf.ui->showDialog(view);
  if (button == Command2 && view.buttons.size() > 1) QuitFromMessage(g);
  else CloseMessage(g);
}

std::string MessageText(int n) {
  for (const Message& m : kMessages)
    if (m.number == n) return m.text;
  return {};
}

void FORM11(Game& g) {
  g.pf.ui->showDialog(LoadAboutBox(g));
  CloseAbout(g);
}

std::string FileErrorMessage(int code) {
  for (const FileError& e : kFileErrors)
    if (e.code == code) return e.message;
  return {};
}

i16 ShowFileError(Game& g, i16 code) {
  const std::string message = FileErrorMessage(code);
  if (message.empty()) return 3;
  // Style 48: the exclamation icon and one OK button.
  g.pf.ui->messageBox(FileErrorTitle, message);
  return 0;
}

void EndProgram(Game& g) {
  g.form1.ended = true;
  g.pf.ui->endProgram();
}

}  // namespace iv
