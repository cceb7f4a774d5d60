#pragma once
// The front end's module-level groups of the main window: story scene,
// speech balloon, title screen, mode select, the free-battle panel and the
// run tables.
#include <array>
#include <string>

#include "platform/Surface.h"
#include "shell/Common.h"

namespace iv {

enum StorySteps : i16 { StoryPreFightNext = 0, StoryAfterWinNext = 1, StoryAfterWinDone = 2 };
enum ScenePhases : i16 { ScenePhaseWipe = 5, ScenePhaseSkip = 100 };
enum GameTypes : i16 { GameScenario = 1, GameFreeBattle = 2 };

struct StoryState {
  i16 scenePhase = 0;
  i16 sceneTick = 0;
  i16 storyStep = StoryPreFightNext;
};

// Balloon kinds: who speaks, and whether he or she shouts.
enum BalloonKinds : i16 { BalloonHeroTalks = 0, BalloonOppTalks = 1, BalloonHeroShouts = 2, BalloonOppShouts = 3 };

struct BalloonState {
  i16 balloonKind = BalloonHeroTalks;
  std::string balloonText;
  i16 balloonX = 0, balloonY = 0;  // top-left before widening, pixels on PP
  i16 balloonTextWidth = 0;        // estimated: 13 px a character
};

struct TitleFlyer {
  i16 x = 0, y = 0;
  i16 dir = 1;     // +1 down, -1 up
  i16 turnAt = 0;  // ticks after which it turns
  i16 ticks = 0;   // ticks since it last turned
  i16 wing = 0;    // wing frame 0/1
};

struct TitleState {
  i16 titleShown = 0;
  i16 logoIntroArmed = 0;
  i16 endingShown = 0;
  // The logo intro's four values kept from tick to tick.
  i16 logoPhase = 0, logoSize = 0, logoHold = 0, logoLoops = 0;
  TitleFlyer titleFlyerA, titleFlyerB;
  i16 paradeIndex = 0;
  i16 paradeTicks = 0;
  // The animated title's background buffer; black, with no picture of its own.
  Surface BG{640, 480};
};

inline constexpr int StarCount = 51;

struct ModeSelectState {
  i16 gameType = GameScenario;
  i16 iconPressed = 0;
  i16 iconHover = 0;
  i16 mouseX = 0, mouseY = 0;  // pixels
  std::array<int, StarCount> starX{}, starY{};  // twips
  std::array<i16, StarCount> starSpeed{};        // pixels a tick
  i16 promptBlink = 0;
};

// A horizontal scroll bar: its value stays inside 0..max.
struct ScrollBar {
  i16 value = 0;
  i16 max = 5;
};

inline constexpr int PanelChoices = 6;

// FRBG and its controls as plain data; the desktop's widgets mirror it.
struct FreeBattlePanel {
  bool visible = false, enabled = false;
  ScrollBar HScroll1, HScroll2, HScroll3;
  // Thumbnails: each has a picture of its own and a drawing layer over it;
  // shown is what the control displays (its own picture, or dimmed).
  std::array<Surface, PanelChoices> Picture2, Picture3;
  std::array<bool, PanelChoices> Picture2Visible{true, true, true, true, true, true};
  std::array<bool, PanelChoices> Picture3Visible{true, true, true, true, true, true};
  Surface ENEMYFACE{213, 197};
  // The design captions, kept until their bar first changes.
  std::string Label10 = " Baby", Label9 = "Viv-Ivuvavu", Label8 = "Sea";
  std::array<std::string, 8> Label14{"00", "00", "00", "00", "00", "00", "00", "00"};
  // FRBG shown or hidden, and the portrait inside it with it.
  void show(bool on) {
    visible = on;
    ENEMYFACE.setVisible(on);
  }
  // Bumped on every change the widgets must show.
  unsigned version = 0;
  void changed() { ++version; }
};

struct RunTables {
  std::array<std::string, 21> panelNames{};  // declared 0..20, 0..17 used
  std::array<i16, 8> oppBeaten{};           // every index the run writes, 0..7
};

// The boss-unlocked marker under REGIST / BOSS: the ending writes it, the
// panel compares the stored text with it as a whole. The settings write pads
// it with blanks to 256 characters; the read drops them again.
inline constexpr const char* BossUnlockedMarker = "VENDREL DEFEATED";

}  // namespace iv
