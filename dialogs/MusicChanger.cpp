#include "dialogs/MusicChanger.h"

#include <algorithm>
#include <cstring>

#include "shell/Dialogs.h"
#include "shell/Settings.h"
#include "shell/Sound.h"

namespace iv {

bool PlayablePath(const std::string& path) {
  if (path.size() < 3) return false;
  const std::string tail = path.substr(path.size() - 3);
  return tail == "mid" || tail == "MID" || tail == "Mid";
}

void SplitPathLine(const std::string& line, std::string& folder, std::string& fileName) {
  folder.clear();
  fileName.clear();
  for (std::size_t i = line.size(); i-- > 0;) {
    if (line[i] == '/' && i + 1 < line.size()) {
      fileName = line.substr(i + 1);
      folder = line.substr(0, i + 1);
      return;
    }
  }
}

MusicChanger::MusicChanger(Game& g, MusicChangerDisk& disk) : g_(g), disk_(disk) { readDrives(); }

// ---- what is done to the controls --------------------------------------

void MusicChanger::chooseScene(int index) {
  if (index < 0 || index >= int(Combo1.items.size())) return;
  Combo1.listIndex = index;
  changed();
  PickScene();
}

void MusicChanger::clickFile(int index) {
  if (index < 0 || index >= int(File1.items.size())) return;
  File1.listIndex = index;
  changed();
  PickBgmFile();
}

void MusicChanger::doubleClickFile(int index) {
  if (index < 0 || index >= int(File1.items.size())) return;
  clickFile(index);
  PreviewBgmFile();
}

int MusicChanger::setFilePath(const std::string& path) {
  const std::string folder = FolderPath(path);
  if (folder == File1.path) return 0;
  if (const int e = disk_.checkFolder(folder)) return e;
  std::vector<std::string> names;
  if (const int e = disk_.listFiles(folder, names)) return e;
  File1.path = folder;
  File1.items = std::move(names);
  File1.listIndex = -1;
  changed();
  ShowSceneFile();
  return 0;
}

int MusicChanger::setDirPath(const std::string& path) {
  const std::string folder = FolderPath(path);
  if (folder.empty()) return FileErrPathNotFound;
  if (folder == Dir1.path) return 0;
  if (const int e = disk_.checkFolder(folder)) return e;
  // A folder whose subfolders cannot be read is still shown, without them.
  std::vector<std::string> subfolders;
  disk_.listFolders(folder, subfolders);
  Dir1.path = folder;
  Dir1.subfolders = std::move(subfolders);
  changed();
  ChangeBgmDirectory();
  return 0;
}

int MusicChanger::setDrive(const std::string& drive) {
  if (drive.empty() || drive == Drive1.drive) return 0;
  Drive1.drive = drive;
  changed();
  ChangeBgmDrive();
  return 0;
}

void MusicChanger::focusDrives() { RefreshDrivesOnFocus(); }
void MusicChanger::keyInDrives() { RefreshDrivesOnKey(); }

void MusicChanger::press(const char* button) {
  if (closed_) return;
  if (std::strcmp(button, "Command1") == 0) {
    if (Command1.enabled) SaveBgmTable();
  } else if (std::strcmp(button, "Command2") == 0) {
    if (Command2.enabled) StopPreview();
  } else if (std::strcmp(button, "Command3") == 0) {
    if (Command3.enabled) PlayPreview();
  } else if (std::strcmp(button, "Command4") == 0) {
    if (Command4.enabled) CancelBgmChanger();
  }
}

std::vector<std::string> MusicChanger::ancestors() const {
  std::vector<std::string> list;
  if (Dir1.path.empty()) return list;
  list.push_back("/");
  for (std::size_t at = 1; at <= Dir1.path.size(); ++at) {
    if (at == Dir1.path.size() || Dir1.path[at] == '/') {
      if (at > 1) list.push_back(Dir1.path.substr(0, at));
    }
  }
  return list;
}

// ---- the handlers --------------------------------------------------------

void MusicChanger::LoadBgmChanger() {
  // 1. Nothing may restart the scene music over a preview.
  g_.t.BGMLOOP.setEnabled(false);
  StopBgm(g_);
  // 2. The working copy; an empty entry is the program's folder.
  for (int i = 0; i < MusicEntries; ++i) {
    const std::string& entry = g_.c.BgmTable[std::size_t(i)];
    BgmDraft[std::size_t(i)] = entry.empty() ? g_.c.AppFolder : entry;
  }
  // 3. Size and place: the desktop lays the window out from Form21Controls.
  // 4.
  sceneIndex = 0;
  Combo1.items.assign(std::begin(SceneNames), std::end(SceneNames));
  chooseScene(0);
  // 5.
  Label6 = BgmDraft[0];
  previewPlaying = 0;
  // 6.
  SplitPathLine(Label6, entryFolder, entryFileName);
  if (const int e = moveListsTo(entryFolder.empty() ? g_.c.AppFolder : entryFolder)) {
    error(e);
    Label6.clear();
    previewPlaying = 0;
  }
  // 7.
  selectFileNamed(entryFileName);
  // 8. Open on the first scene that has no file yet.
  sceneIndex = 0;
  for (int i = 0; i < BgmScenes; ++i) {
    if (BgmDraft[std::size_t(i)] == g_.c.AppFolder) {
      sceneIndex = i;
      break;
    }
  }
  // 9.
  chooseScene(sceneIndex);
  Label6 = BgmDraft[std::size_t(sceneIndex)];
  changed();
}

void MusicChanger::PickScene() {
  // 1.
  if (previewPlaying == 1) {
    StopBgm(g_);
    enablePreviewButtons(true);
  }
  // 2.
  sceneIndex = std::clamp(Combo1.listIndex, 0, BgmScenes - 1);
  // 3.
  Label6 = BgmDraft[std::size_t(sceneIndex)];
  previewPlaying = 0;
  // 4. A folder that cannot be reached falls back to the program's folder.
  SplitPathLine(Label6, entryFolder, entryFileName);
  if (const int e = moveListsTo(entryFolder.empty() ? g_.c.AppFolder : entryFolder)) {
    error(e);
    entryFolder = g_.c.AppFolder;
    previewPlaying = 0;
    const bool was = recovering_;
    recovering_ = true;  // the program's folder is the last resort: no more messages
    moveListsTo(entryFolder);
    recovering_ = was;
    // Cleared after the move, whose file list would show the entry again.
    Label6.clear();
  }
  // 5.
  selectFileNamed(entryFileName);
  changed();
}

void MusicChanger::PickBgmFile() {
  // 1.
  Label6 = composedPath();
  // 2. Any file may be chosen, playable or not.
  BgmDraft[std::size_t(sceneIndex)] = Label6;
  // 3. A click ends a running preview.
  if (!Command1.enabled && previewPlaying == 1) {
    previewPlaying = 0;
    StopBgm(g_);
    enablePreviewButtons(true);
  }
  changed();
}

void MusicChanger::PreviewBgmFile() {
  // 1.
  if (!Command1.enabled) return;
  // 2.
  Label6 = composedPath();
  changed();
  // 3.
  if (!PlayablePath(Label6)) return;
  // 4.
  enablePreviewButtons(false);
  // 5.
  BgmDraft[std::size_t(sceneIndex)] = Label6;
  // 6.
  if (previewPlaying == 1) StopBgm(g_);
  // 7.
  previewPlaying = 1;
  previewFile = BgmDraft[std::size_t(sceneIndex)];
  StartBgm(g_, previewFile);
}

void MusicChanger::PlayPreview() {
  // 1.
  if (previewPlaying == 1) {
    StopBgm(g_);
    previewPlaying = 0;
  }
  // 2.
  if (!PlayablePath(Label6)) return;
  // 3. A missing file is refused and one the sequencer cannot take stays
  // silent; either way the buttons wait for Stop.
  previewPlaying = 1;
  previewFile = Label6;
  StartBgm(g_, previewFile);
  // 4.
  enablePreviewButtons(false);
  changed();
}

void MusicChanger::StopPreview() {
  // 1.
  if (previewPlaying == 0 && Command1.enabled) return;
  // 2. previewPlaying stays as it was.
  StopBgm(g_);
  enablePreviewButtons(true);
}

void MusicChanger::ShowSceneFile() {
  // 1.
  Label6 = BgmDraft[std::size_t(sceneIndex)];
  // 2. A running preview goes on, and the buttons keep their state.
  previewPlaying = 0;
  // 3. Through the file pick, the same-named file here becomes the entry.
  SplitPathLine(Label6, entryFolder, entryFileName);
  selectFileNamed(entryFileName);
  changed();
}

void MusicChanger::ChangeBgmDirectory() {
  // 1.
  const int e = setFilePath(Dir1.path);
  // 2.
  if (e == 0) {
    lastDirPath = Dir1.path;
    disk_.remember(Dir1.path);
    return;
  }
  // 3. Both lists go back to the last folder that worked. Undoing is tried
  // once: should it fail too, the lists stay on the program's folder.
  if (recovering_) {
    recoveryFailed_ = e;
    return;
  }
  error(e);
  recovering_ = true;
  recoveryFailed_ = 0;
  // The last good folder may have vanished meanwhile.
  int undo = lastDirPath.empty() ? FileErrPathNotFound : disk_.checkFolder(lastDirPath);
  if (undo == 0) undo = setDirPath(lastDirPath);
  if (undo == 0) undo = setFilePath(lastDirPath);
  // A drive change that led here goes back with the folder, so the drive
  // list never names another drive than the folder list shows.
  if (undo == 0) setDrive(disk_.driveOf(Dir1.path));
  recovering_ = false;
  if (undo != 0 || recoveryFailed_ != 0) fallBackToProgramFolder();
}

void MusicChanger::ChangeBgmDrive() {
  // 1.
  lastDirPath = Dir1.path;
  // 2.
  const int e = setDirPath(disk_.currentFolderOn(Drive1.drive));
  if (e == 0) return;
  // 3. Back to the folder shown before and its drive, whose change runs
  // once more; should that fail too, the lists stay on the program's folder.
  if (recovering_) {
    recoveryFailed_ = e;
    return;
  }
  error(e);
  recovering_ = true;
  recoveryFailed_ = 0;
  const std::string before = lastDirPath;
  int undo = before.empty() ? FileErrPathNotFound : disk_.checkFolder(before);
  if (undo == 0) undo = setDirPath(before);
  if (undo == 0) {
    setDrive(disk_.driveOf(before));
    lastDirPath = Dir1.path;
    undo = setDirPath(disk_.currentFolderOn(Drive1.drive));
  }
  recovering_ = false;
  if (undo != 0 || recoveryFailed_ != 0) fallBackToProgramFolder();
}

void MusicChanger::RefreshDrivesOnFocus() { readDrives(); }
void MusicChanger::RefreshDrivesOnKey() { readDrives(); }

void MusicChanger::SaveBgmTable() {
  // 1. All thirteen, in entry order; a scene without a file as the program's
  // folder. A file inside the program's folder is stored relative to it.
  // One replacement of the file, and a refused one is told.
  SettingsWrites w(g_);
  for (int i = 0; i < MusicEntries; ++i) {
    g_.c.BgmTable[std::size_t(i)] = BgmDraft[std::size_t(i)];
    w.text("MIDI", BgmKey(i), MusicEntryOf(g_, g_.c.BgmTable[std::size_t(i)]));
  }
  w.save();
  // 2.
  close();
  // 3. A paused fight: its resume starts the stage's music.
  if (g_.c.ScreenMode == ModeFight) {
    g_.c.BgmFile = g_.c.BgmTable[std::size_t(std::clamp(g_.c.StageNo + 1, 0, MusicEntries - 1))];
  }
  // 4.
  if (g_.panel.visible) StartSceneMusic(g_, 11);
  // 5.
  if (g_.c.ScreenMode == ModeSelect) StartSceneMusic(g_, 10);
}

void MusicChanger::CancelBgmChanger() {
  if (previewPlaying == 1) {
    StopBgm(g_);
    previewPlaying = 0;
  }
  close();
}

void MusicChanger::UnloadBgmChanger() { g_.t.BGMLOOP.setEnabled(true); }

// ---- helpers -------------------------------------------------------------

std::string MusicChanger::composedPath() const {
  std::string path = Dir1.path;
  if (path.empty() || path.back() != '/') path += '/';
  if (File1.listIndex >= 0 && File1.listIndex < int(File1.items.size()))
    path += File1.items[std::size_t(File1.listIndex)];
  return path;
}

// The drive of the folder, the folder, then the file list read again.
int MusicChanger::moveListsTo(const std::string& folder) {
  const std::string path = FolderPath(folder);
  if (const int e = disk_.checkFolder(path)) return e;
  setDrive(disk_.driveOf(path));
  if (const int e = setDirPath(path)) return e;
  std::vector<std::string> names;
  if (const int e = disk_.listFiles(File1.path, names)) return e;
  File1.items = std::move(names);
  File1.listIndex = -1;
  changed();
  return 0;
}

void MusicChanger::selectFileNamed(const std::string& name) {
  if (name.empty()) return;
  const auto it = std::find(File1.items.begin(), File1.items.end(), name);
  if (it != File1.items.end()) clickFile(int(it - File1.items.begin()));
}

void MusicChanger::enablePreviewButtons(bool on) {
  Command1.enabled = on;
  Command4.enabled = on;
  Command3.enabled = on;
  changed();
}

void MusicChanger::readDrives() {
  Drive1.drives = disk_.drives();
  changed();
}

void MusicChanger::fallBackToProgramFolder() {
  const bool was = recovering_;
  recovering_ = true;
  const std::string home = FolderPath(g_.c.AppFolder);
  setDrive(disk_.driveOf(home));
  setDirPath(home);
  setFilePath(home);
  lastDirPath = Dir1.path;
  recovering_ = was;
  recoveryFailed_ = 0;
}

void MusicChanger::error(int code) { ShowFileError(g_, i16(code)); }

void MusicChanger::close() {
  if (closed_) return;
  closed_ = true;
  UnloadBgmChanger();
  changed();
}

// ---- showing it ------------------------------------------------------------

void ShowMusicChanger(Game& g, MusicChangerDisk& disk) {
  MusicChanger changer(g, disk);
  changer.LoadBgmChanger();
  if (g.pf.ui) g.pf.ui->showMusicChanger(changer);
  // A window system that cannot show the dialog leaves it as Cancel would.
  if (!changer.closed()) changer.CancelBgmChanger();
}

void ShowMusicChanger(Game& g) { ShowMusicChanger(g, SystemMusicDisk()); }

}  // namespace iv
