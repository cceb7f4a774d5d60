// xdrive: plays the player's and the window manager's part against the real
// game on an X display, for the Xvfb test: finds windows by title, presses
// keys and buttons through XTest, and asks a window to close as a window
// manager does (WM_DELETE_WINDOW).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// From libXtst; its header is not needed for these three calls.
extern "C" int XTestFakeKeyEvent(Display*, unsigned int keycode, Bool press, unsigned long delay);
extern "C" int XTestFakeButtonEvent(Display*, unsigned int button, Bool press, unsigned long delay);
extern "C" int XTestFakeMotionEvent(Display*, int screen, int x, int y, unsigned long delay);

namespace {

Display* dpy = nullptr;

// A window that goes away while we look at it is no error of ours.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::string TitleOf(Window w) {
  Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success && data) {
    title.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
  }
  return title;
}

bool Viewable(Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
}

// The first viewable top-level window whose title is exactly title.
Window Find(Window root, const std::string& title) {
  Window r, parent, *kids = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(dpy, root, &r, &parent, &kids, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) {
    if (Viewable(kids[i]) && TitleOf(kids[i]) == title) found = kids[i];
    if (!found) found = Find(kids[i], title);
  }
  if (kids) XFree(kids);
  return found;
}

void Geometry(Window w, int& x, int& y, unsigned& width, unsigned& height) {
  Window root, child;
  unsigned border, depth;
  int rx, ry;
  XGetGeometry(dpy, w, &root, &rx, &ry, &width, &height, &border, &depth);
  XTranslateCoordinates(dpy, w, root, 0, 0, &x, &y, &child);
}

void Key(const std::string& spec, int holdMs) {
  // "Alt_L+g": the keys go down in order and come up in reverse.
  std::string rest = spec;
  KeyCode codes[4];
  int n = 0;
  while (n < 4) {
    const auto plus = rest.find('+', 1);
    const std::string name = rest.substr(0, plus);
    codes[n++] = XKeysymToKeycode(dpy, XStringToKeysym(name.c_str()));
    if (plus == std::string::npos) break;
    rest = rest.substr(plus + 1);
  }
  for (int i = 0; i < n; ++i) XTestFakeKeyEvent(dpy, codes[i], True, 0);
  XFlush(dpy);
  usleep(useconds_t(holdMs) * 1000);
  for (int i = n - 1; i >= 0; --i) XTestFakeKeyEvent(dpy, codes[i], False, 0);
  // Until the server has taken the releases: a release lost on the way out
  // would leave the key held and repeating.
  XSync(dpy, False);
}

// One key down or up alone, for a key held across others.
void KeyEdge(const std::string& name, bool down) {
  XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, XStringToKeysym(name.c_str())), down ? True : False, 0);
  XSync(dpy, False);
}

int Usage() {
  std::fprintf(stderr,
               "usage: xdrive find TITLE | key KEYS [HOLD_MS] | press KEY | release KEY | move X Y | click X Y [BUTTON] | close TITLE | "
               "resize TITLE W H\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "xdrive: no display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const std::string cmd = argv[1];
  const Window root = DefaultRootWindow(dpy);
  if (cmd == "find" && argc == 3) {
    const Window w = Find(root, argv[2]);
    if (!w) return 1;
    int x, y;
    unsigned width, height;
    Geometry(w, x, y, width, height);
    std::printf("0x%lx %d %d %u %u\n", w, x, y, width, height);
    return 0;
  }
  if (cmd == "key" && (argc == 3 || argc == 4)) {
    Key(argv[2], argc == 4 ? std::atoi(argv[3]) : 30);
    return 0;
  }
  if ((cmd == "press" || cmd == "release") && argc == 3) {
    KeyEdge(argv[2], cmd == "press");
    return 0;
  }
  if ((cmd == "move" || cmd == "click") && argc >= 4) {
    XTestFakeMotionEvent(dpy, -1, std::atoi(argv[2]), std::atoi(argv[3]), 0);
    XFlush(dpy);
    usleep(30000);
    if (cmd == "click") {
      const unsigned button = argc > 4 ? unsigned(std::atoi(argv[4])) : 1u;
      XTestFakeButtonEvent(dpy, button, True, 0);
      XFlush(dpy);
      usleep(30000);
      XTestFakeButtonEvent(dpy, button, False, 0);
      XSync(dpy, False);
    }
    return 0;
  }
  if (cmd == "close" && argc == 3) {
    const Window w = Find(root, argv[2]);
    if (!w) return 1;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
    return 0;
  }
  if (cmd == "resize" && argc == 5) {
    const Window w = Find(root, argv[2]);
    if (!w) return 1;
    XResizeWindow(dpy, w, unsigned(std::atoi(argv[3])), unsigned(std::atoi(argv[4])));
    XFlush(dpy);
    return 0;
  }
  return Usage();
}
