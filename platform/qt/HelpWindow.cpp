#include "platform/qt/HelpWindow.h"

#include <QFileInfo>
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
    view_->setHtml(QString("<h2>Ironvale Help</h2><p>The help page <b>%1</b> cannot be found.</p>").arg(path.toHtmlEscaped()));
  }
  show();
  raise();
  activateWindow();
}

void QtUi::showHelp(const std::string& path) {
  // The viewer runs beside the game; one window serves every page.
  if (!help_) {
    const QString folder = g_ ? QString::fromStdString(g_->c.AppFolder) : QString();
    help_ = new HelpWindow(folder + HelpContentsPage);
  }
  help_->open(QString::fromStdString(path));
}

}  // namespace iv
