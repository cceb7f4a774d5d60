#pragma once
// The main window's events as the desktop delivers them, routed to the
// handlers of whatever screen is showing.
#include <string>

#include "shell/Game.h"

namespace iv {

void Form1KeyDown(Game& g, int vk);
void Form1KeyUp(Game& g, int vk);
// The window is about to close: true lets it close.
bool Form1QueryClose(Game& g);
// Resized, minimised or restored.
void Form1Resize(Game& g);
void Form1Activate(Game& g);

// Mouse buttons as the old desktop numbered them.
enum MouseButtons { MouseLeft = 1, MouseRight = 2, MouseMiddle = 4 };

// The mouse at (x, y) of the window's client area, in pixels. A press goes to
// the surface in front at that point, which then keeps the mouse: moves with
// a button held and every release go to it until the last button is up. Each
// event reaches its surface in that surface's own scale (twips on PP and
// Picture1, pixels on TIMP and TIPIC). A click is a left press and release
// over the same surface. For moves, button is the set of buttons held.
void Form1MouseDown(Game& g, int button, int shift, int x, int y);
void Form1MouseMove(Game& g, int button, int shift, int x, int y);
void Form1MouseUp(Game& g, int button, int shift, int x, int y);
void Form1DblClick(Game& g, int x, int y);

// The surface in front at (x, y): "TIPIC", "PP", "TIMP", "Picture1" or "".
std::string SurfaceAt(const Game& g, int x, int y);

}  // namespace iv
