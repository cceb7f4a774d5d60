#include "dialogs/KeyCustomise.h"

#include <algorithm>

#include "shell/Settings.h"

namespace iv {

namespace {

struct NamedKey {
  int code;
  const char* name;
};
constexpr NamedKey kKeyNames[] = {
    {8, "BS"},         {13, "RET"},       {16, "SHIFT"},     {27, "ESC"},       {32, "SPACE"},     {35, "HELP"},
    {36, "HOME"},      {37, "LEFT"},      {38, "UP"},        {39, "RIGHT"},     {40, "DOWN"},      {96, "NUM 0"},
    {97, "NUM 1"},     {98, "NUM 2"},     {99, "NUM 3"},     {100, "NUM 4"},    {101, "NUM 5"},    {102, "NUM 6"},
    {103, "NUM 7"},    {104, "NUM 8"},    {105, "NUM 9"},    {106, "NUM *"},    {107, "NUM +"},    {108, "NUM ,"},
    {109, "NUM -"},    {110, "NUM ."},    {111, "NUM /"},    {146, "NUM ="},
};

// A byte of the 8-bit code page as UTF-8: ASCII, and the half-width katakana
// at 161..223. Control codes, and the lead bytes of two-byte characters
// standing alone, show nothing.
std::string CodePageCharacter(int code) {
  if (code >= 32 && code <= 126) return std::string(1, char(code));
  if (code >= 161 && code <= 223) {
    const int u = 0xFF61 + (code - 161);
    return {char(0xE0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3F)), char(0x80 | (u & 0x3F))};
  }
  return {};
}

constexpr i16 Space = 32;

}  // namespace

std::string KeyName(int code) {
  for (const NamedKey& k : kKeyNames)
    if (k.code == code) return k.name;
  // A code beyond one byte comes only from an edited settings file.
  if (code < 0 || code > 255) return std::string("#").append(std::to_string(code));
  return CodePageCharacter(code);
}

bool KeyAccepted(int code) {
  switch (code) {
    case 8: case 13: case 16: case 27: case 32: case 35: case 36: case 146: return true;
    default: return code >= 44 && code <= 111;
  }
}

// --- what the player does ---------------------------------------------------------

void KeyCustomiser::pressOption(int action) {
  if (closed_ || action < 0 || action >= KeyActions) return;
  Option1 = action;
  ++version_;
  PickKeyAction(action);
}

void KeyCustomiser::pressOk() {
  if (!closed_ && Command1Enabled) SaveKeys();
}

void KeyCustomiser::pressCancel() {
  if (!closed_) CancelKeys();
}

void KeyCustomiser::setDefaultBox(bool ticked) {
  if (closed_ || CHECK1 == ticked) return;
  CHECK1 = ticked;
  ++version_;
  SetDefaultKeys();
}

// --- the handlers --------------------------------------------------------------------

void KeyCustomiser::LoadKeyDialog() {
  // 1.
  keyCodes = g_.c.KeyTable;
  // 2. to 3. The desktop centres the window and lays it out from the tables;
  // the key labels start dimmed.
  Label3Enabled.fill(false);
  nameAll();
  // 4. Ok stays enabled whatever the codes are; selectedAction is kept.
  setDefaultBox(false);
  if (keyCodes == DefaultKeys) setDefaultBox(true);
  ++version_;
}

void KeyCustomiser::PickKeyAction(int action) {
  Label3Enabled.fill(false);
  Label3Enabled[std::size_t(action)] = true;
  g_.dialogs.selectedAction = i16(action);
  ++version_;
}

void KeyCustomiser::AssignKey(int code) {
  if (closed_) return;
  const std::size_t a = std::size_t(std::clamp<int>(g_.dialogs.selectedAction, 0, KeyActions - 1));
  // 1. to 2.
  keyCodes[a] = Space;
  if (KeyAccepted(code)) keyCodes[a] = i16(code);
  // 3.
  setDefaultBox(keyCodes == DefaultKeys);
  // 4.
  nameAll();
  // 5.
  Command1Enabled = !sharedKey();
  ++version_;
}

void KeyCustomiser::SetDefaultKeys() {
  if (!CHECK1) return;
  keyCodes = DefaultKeys;
  nameAll();
}

void KeyCustomiser::SaveKeys() {
  // 1. A set with a shared key is refused without a word.
  if (sharedKey()) return;
  // 2. In action order: " 0" .. " 6".
  // One replacement of the file: never two actions on one key.
  SettingsWrites w(g_);
  for (int i = 0; i < KeyActions; ++i) {
    w.blankLed("KEYBOAD", std::string(" ").append(std::to_string(i)), keyCodes[std::size_t(i)]);
    g_.c.KeyTable[std::size_t(i)] = keyCodes[std::size_t(i)];
  }
  w.save();
  // 3.
  closed_ = true;
  ++version_;
}

void KeyCustomiser::CancelKeys() {
  closed_ = true;
  ++version_;
}

void KeyCustomiser::KNAME(int action) { Label3[std::size_t(action)] = KeyName(keyCodes[std::size_t(action)]); }

void KeyCustomiser::nameAll() {
  for (int a = 0; a < KeyActions; ++a) KNAME(a);
  ++version_;
}

bool KeyCustomiser::sharedKey() const {
  for (int i = 0; i < KeyActions; ++i)
    for (int j = i + 1; j < KeyActions; ++j)
      if (keyCodes[std::size_t(i)] == keyCodes[std::size_t(j)]) return true;
  return false;
}

// --- showing it ------------------------------------------------------------------------

void ShowKeyCustomise(Game& g) {
  KeyCustomiser dialog(g);
  dialog.LoadKeyDialog();
  if (g.pf.ui) g.pf.ui->showKeyCustomise(dialog);
  // A desktop that could not show the dialog leaves it as Cancel would.
  if (!dialog.closed()) dialog.CancelKeys();
}

}  // namespace iv
