/*
 * Builds a modal Qt dialog from a DialogView, runs it and turns the way it closed into a button
 * index. Buttons, Esc and the window manager's close all finish through done() with the index plus
 * one, and run() takes the one off again. The window keeps a reference to the view for its lines
 * and close button, so the view must outlive it; showDialog holds to this by returning only after
 * run().
 */
#include "platform/qt/DialogWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/QtDesktop.h"
#include "platform/qtgui/QtText.h"

namespace iv {

namespace {

// Red is in bits 16 to 23, green in 8 to 15, blue in the lowest; the top byte is dropped.
// 0xFFC0C0C0 gives 192, 192, 192.
QColor ColourOf(Pixel p) { return QColor((p >> 16) & 255, (p >> 8) & 255, p & 255); }

QFont DialogFont(int pixels) {
  QFont f(FontStandIn("IPAPGothic"));
  f.setPixelSize(pixels);
  return f;
}

QPixmap RegionOf(const DialogPicture& pic) {
  const Surface& s = *pic.sheet;
  // This QImage borrows the surface's pixels, with rows of width times 4 bytes and no padding.
  // copy() then takes the region into memory of its own, so the label does not depend on the sheet
  // later.
  QImage img(reinterpret_cast<const uchar*>(s.pixels().data()), s.width(), s.height(), s.width() * 4,
             QImage::Format_RGB32);
  return QPixmap::fromImage(img.copy(pic.sx, pic.sy, pic.w, pic.h));
}

}  // namespace

DialogWindow::DialogWindow(const DialogView& view, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      view_(view),
      main_(mainWindow) {
  setObjectName(QString::fromStdString(view.name));
  setWindowTitle(QString::fromStdString(view.caption));
  setModal(true);
  setFixedSize(view.clientWidth, view.clientHeight);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ColourOf(view.background));
  pal.setColor(QPalette::Button, ColourOf(view.background));
  setPalette(pal);
  setAutoFillBackground(true);
  for (const DialogPicture& pic : view.pictures) {
    // A picture without a sheet is skipped, and the background shows in its place.
    if (!pic.sheet) continue;
    auto* label = new QLabel(this);
    label->setPixmap(RegionOf(pic));
    label->setGeometry(pic.x, pic.y, pic.w, pic.h);
  }
  for (const DialogText& t : view.texts) {
    QString text = QString::fromStdString(t.text);
    text.replace(QChar('\r'), QChar('\n'));  // CR breaks the line
    auto* label = new QLabel(text, this);
    label->setFont(DialogFont(t.fontPixels));
    label->setWordWrap(true);
    label->setAlignment((t.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setGeometry(t.x, t.y, t.w, t.h);
  }
  for (std::size_t i = 0; i < view.buttons.size(); ++i) {
    const DialogButton& b = view.buttons[i];
    auto* button = new QPushButton(QString::fromStdString(b.caption), this);
    button->setFont(DialogFont(b.fontPixels));
    button->setGeometry(b.x, b.y, b.w, b.h);
    // Push buttons in a QDialog are auto-default unless told otherwise, and the focused one would
    // then take Enter from the button marked isDefault.
    button->setAutoDefault(false);
    button->setDefault(b.isDefault);
    if (b.isDefault) button->setFocus();
    const int index = int(i);
    // The index is captured by value because the lambda outlives the loop. The added one keeps the
    // first button apart from 0, which is QDialog's own code for a rejected dialog.
    connect(button, &QPushButton::clicked, this, [this, index] { done(index + 1); });
  }
}

void DialogWindow::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter p(this);
  // Drawn on the dialog itself, so labels and buttons, being child widgets, cover a line that runs
  // beneath them.
  for (const DialogLine& l : view_.lines) {
    p.setPen(ColourOf(l.colour));
    p.drawLine(l.x1, l.y1, l.x2, l.y2);
  }
}

// Esc and the window manager's close.
void DialogWindow::reject() { done(view_.closeButton + 1); }

void CentreOverMainWindow(QWidget* dialog, QWidget* mainWindow) {
  if (!mainWindow) return;
  const QRect mainFrame = mainWindow->frameGeometry();
  // A main window of 640x480 with a 648x510 frame adds 8x30, so a 300x200 dialog is centred as
  // 308x230. move() places the frame's corner, which is why outer sizes are used.
  const QSize outer = dialog->size() + (mainFrame.size() - mainWindow->geometry().size());
  dialog->move(mainFrame.x() + (mainFrame.width() - outer.width()) / 2,
               mainFrame.y() + (mainFrame.height() - outer.height()) / 2);
}

int DialogWindow::run() {
  CentreOverMainWindow(this, main_);
  const int code = exec();
  // The keys go back to the main window, with or without a window manager.
  if (main_ && main_->isVisible()) {
    main_->activateWindow();
    main_->setFocus(Qt::OtherFocusReason);
  }
  // done(2) comes back as index 1; a code of 0 or less stands for the close button.
  return code > 0 ? code - 1 : view_.closeButton;
}

int QtUi::showDialog(const DialogView& view) {
  DialogWindow dialog(view, window_);
  return dialog.run();
}

void QtUi::messageBox(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  window_);
  box.exec();
}

}  // namespace iv
