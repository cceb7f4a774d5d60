#pragma once
// FORM21, the BGM changer: the player gives each of the twelve music scenes a
// MIDI file, browsing with drive, folder and file lists, and can preview it.
// The dialog's logic and its controls as plain data; the desktop's widgets
// only mirror it. A selection, path or drive set here by code runs the same
// handler as the player's action on that control.
#include <array>
#include <string>
#include <vector>

#include "dialogs/MusicChangerDisk.h"
#include "shell/Game.h"

namespace iv {

inline constexpr int BgmScenes = 12;
inline constexpr const char* SceneNames[BgmScenes] = {
    "タイトル画面ＢＧＭ",   "ゲームオーバーＢＧＭ", "夕暮れの海ＢＧＭ",   "夜の街ＢＧＭ",
    "建設中のビルＢＧＭ",   "西武池袋線ＢＧＭ",     "妖怪の森ＢＧＭ",     "にせ田中橋ＢＧＭ",
    "エンディングＢＧＭ",   "シナリオシーンＢＧＭ", "モードセレクトＢＧＭ", "敵キャラ選択ＢＧＭ",
};

inline constexpr const char* Form21Caption = "BGM changer for Ironvale";
inline constexpr int Form21Width = 461, Form21Height = 323;
inline constexpr const char* Form21Font = "IPAGothic";

enum class Form21Kind { Label, Combo, FileList, DirList, DriveList, Button };
struct Form21Control {
  const char* name;
  Form21Kind kind;
  const char* caption;  // "&" marks the access key
  int left, top, width, height;  // height 0: the control's own
  int fontPixels;                // font factor k gives 20k pixels
};
inline constexpr Form21Control Form21Controls[] = {
    {"Label1", Form21Kind::Label, "Play &BGM sceane:", 12, 12, 128, 16, 14},
    {"Combo1", Form21Kind::Combo, "", 12, 30, 329, 0, 16},
    {"Label3", Form21Kind::Label, "MIDI file path:", 12, 61, 120, 16, 14},
    {"Label6", Form21Kind::Label, "", 12, 79, 329, 16, 16},
    {"Label4", Form21Kind::Label, "&File:", 12, 108, 40, 16, 14},
    {"File1", Form21Kind::FileList, "", 12, 126, 157, 194, 14},
    {"Label5", Form21Kind::Label, "Di&rectory:", 176, 108, 81, 16, 14},
    {"Dir1", Form21Kind::DirList, "", 176, 126, 165, 146, 14},
    {"Label2", Form21Kind::Label, "&Drive:", 176, 272, 48, 16, 14},
    {"Drive1", Form21Kind::DriveList, "", 176, 290, 165, 0, 14},
    {"Command1", Form21Kind::Button, "&Ok", 364, 18, 85, 25, 16},
    {"Command3", Form21Kind::Button, "&Play", 364, 48, 85, 25, 16},
    {"Command2", Form21Kind::Button, "&Stop", 364, 78, 85, 25, 16},
    {"Command4", Form21Kind::Button, "&Cancel", 364, 284, 85, 25, 16},
};
// Enter presses Cancel.
inline constexpr const char* Form21DefaultButton = "Command4";

// The last three characters are exactly "mid", "MID" or "Mid".
bool PlayablePath(const std::string& path);
// The path line's split: at the last "/" with at least one character after
// it; both halves empty when there is none.
void SplitPathLine(const std::string& line, std::string& folder, std::string& fileName);

class MusicChanger {
 public:
  MusicChanger(Game& g, MusicChangerDisk& disk);

  // The controls, as the window shows them.
  struct Combo {
    std::vector<std::string> items;
    int listIndex = -1;
  };
  struct FileList {
    std::string path;
    std::string pattern = "*.MIDI";
    std::vector<std::string> items;
    int listIndex = -1;
  };
  struct DirList {
    std::string path;                     // no trailing "/" but at the root
    std::vector<std::string> subfolders;  // names, under path
  };
  struct DriveList {
    std::string drive;
    std::vector<std::string> drives;
  };
  struct Button {
    bool enabled = true;
  };
  Combo Combo1;
  std::string Label6;  // the path line
  FileList File1;
  DirList Dir1;
  DriveList Drive1;
  Button Command1, Command2, Command3, Command4;  // Ok, Stop, Play, Cancel

  // The working copy of the music table and the dialog's own variables.
  std::array<std::string, MusicEntries> BgmDraft{};
  int sceneIndex = 0;
  int previewPlaying = 0;
  std::string previewFile;
  std::string entryFileName, entryFolder;
  std::string lastDirPath;

  // What the player (or the program) does to the controls. Each runs the
  // control's handler; the setters of path and drive only when the shown
  // folder or drive changes, and return the error code of the setting
  // itself (0 when it worked).
  void chooseScene(int index);
  void clickFile(int index);
  void doubleClickFile(int index);  // the click first, then the preview
  int setFilePath(const std::string& path);
  int setDirPath(const std::string& path);
  int setDrive(const std::string& drive);
  void focusDrives();
  void keyInDrives();
  // A button pressed by the player: nothing while it is disabled.
  void press(const char* button);
  // Enter: the default button.
  void pressDefault() { press(Form21DefaultButton); }
  // The folders the folder list shows from the root down to its folder, then
  // the subfolders; depth of the first subfolder is ancestors().size().
  std::vector<std::string> ancestors() const;

  bool closed() const { return closed_; }
  // Bumped at every change, so the desktop knows to mirror the controls.
  unsigned version() const { return version_; }

  // The handlers.
  void LoadBgmChanger();
  void PickScene();
  void PickBgmFile();
  void PreviewBgmFile();
  void ShowSceneFile();
  void ChangeBgmDirectory();
  void ChangeBgmDrive();
  void RefreshDrivesOnFocus();
  void RefreshDrivesOnKey();
  void PlayPreview();
  void StopPreview();
  void SaveBgmTable();
  void CancelBgmChanger();
  void UnloadBgmChanger();

 private:
  std::string composedPath() const;
  int moveListsTo(const std::string& folder);
  void selectFileNamed(const std::string& name);
  void enablePreviewButtons(bool on);
  void readDrives();
  void fallBackToProgramFolder();
  void error(int code);
  void close();
  void changed() { ++version_; }

  Game& g_;
  MusicChangerDisk& disk_;
  bool closed_ = false;
  bool recovering_ = false;  // a folder or drive change is being undone
  int recoveryFailed_ = 0;   // the error met while undoing, if any
  unsigned version_ = 0;
};

// Shows FORM21 modally: the first run's check and Option > BGM Select call
// it. Returns when the dialog has closed (by Ok or Cancel).
void ShowMusicChanger(Game& g);
void ShowMusicChanger(Game& g, MusicChangerDisk& disk);

}  // namespace iv
