/*
 * Shows local HTML help pages in a separate window with its own history. A request creates the
 * window on first use, works out a position while it is hidden, then loads the page and brings it
 * to the front. The Contents button goes through the same loading step, so a missing contents page
 * gets the same notice.
 */
#include "platform/qt/HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtDesktop.h"
#include "shell/Game.h"
#include "shell/Menus.h"

namespace iv {

HelpWindow::HelpWindow(const QString& contentsPage) : view_(new QTextBrowser(this)), contents_(contentsPage) {
  setWindowTitle("Ironvale Help");
  auto* buttons = new QHBoxLayout;
  auto* contents = new QPushButton("&Contents", this);
  auto* back = new QPushButton("&Back", this);
  auto* forward = new QPushButton("&Forward", this);
  for (QPushButton* b : {contents, back, forward}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(view_);
  view_->setOpenLinks(true);
  view_->setOpenExternalLinks(false);
  // Both start disabled because the view's availability signals arrive only once its history
  // changes.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, [this] { open(contents_); });
  connect(back, &QPushButton::clicked, view_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, view_, &QTextBrowser::forward);
  connect(view_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(view_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  resize(640, 520);
}

void HelpWindow::open(const QString& path) {
  if (QFileInfo::exists(path)) {
    view_->setSource(QUrl::fromLocalFile(path));
  } else {
    // Escaping keeps a "<" or "&" in the path from being read as markup.
    view_->setHtml(QString("<h2>Ironvale Help</h2><p>The help page <b>%1</b> cannot be found.</p>").arg(path.toHtmlEscaped()));
  }
  show();
  raise();
  activateWindow();
}

QPoint HelpWindowPlace(const QRect& game, const QSize& help, const QRect& screen) {
  // Beside the game's window, on the side with room; where neither side has
  // room, over it, centred on it. Always on the screen.
  QPoint at(game.right() + 1, game.top());
  // QRect::right() is the last column inside. With a screen of 0 to 1919, a game spanning 700 to
  // 1359 and a 640 wide help window, 1360 + 639 passes 1919, so x becomes 700 - 640 = 60.
  if (at.x() + help.width() - 1 > screen.right()) at.setX(game.left() - help.width());
  if (at.x() < screen.left()) at = game.center() - QPoint(help.width() / 2, help.height() / 2);
  // The inner max keeps the upper bound from falling below the lower, which std::clamp forbids; an
  // oversized window then starts at the screen's left edge.
  at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - help.width() + 1)));
  at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - help.height() + 1)));
  return at;
}

void QtUi::showHelp(const std::string& path) {
  // The viewer runs beside the game; one window serves every page.
  if (!help_) {
    // The two parts are joined without adding a separator.
    const QString folder = g_ ? QString::fromStdString(g_->c.AppFolder) : QString();
    help_ = new HelpWindow(folder + HelpContentsPage);
  }
  // A window already on show stays where the player put it.
  if (!help_->isVisible() && window_) {
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    help_->move(HelpWindowPlace(window_->frameGeometry(), help_->frameGeometry().size(), area));
  }
  help_->open(QString::fromStdString(path));
}

}  // namespace iv
