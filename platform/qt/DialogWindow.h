#pragma once
// The shell's small dialogs on the desktop, built from their plain layout:
// a fixed border, no close box, centred over the main window. Esc and the
// window manager's close stand for the button the layout names.
#include <QDialog>

#include "platform/Ui.h"

namespace iv {

// Centres a dialog over the main window, frames included: the dialog's frame
// is taken to be as thick as the main window's.
void CentreOverMainWindow(QWidget* dialog, QWidget* mainWindow);

class DialogWindow : public QDialog {
  Q_OBJECT
 public:
  DialogWindow(const DialogView& view, QWidget* mainWindow);
  // Modal; the index of the button that closed it.
  int run();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void reject() override;

 private:
  const DialogView& view_;
  QWidget* main_;
};

}  // namespace iv
