#pragma once
// The game's own help window: our HTML pages from the program's folder, with
// the links between them, Back, Forward and Contents.
#include <QTextBrowser>
#include <QWidget>
#include <string>

namespace iv {

// Where the help window opens: beside the game's window or over it, on the screen.
QPoint HelpWindowPlace(const QRect& game, const QSize& help, const QRect& screen);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(const QString& contentsPage);
  // Opens the page at path; a page that is missing is said so here.
  void open(const QString& path);

 private:
  QTextBrowser* view_;
  QString contents_;
};

}  // namespace iv
