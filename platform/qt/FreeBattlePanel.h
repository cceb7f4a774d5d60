#pragma once
// FRBG on the desktop: Qt widgets that mirror the free-battle panel's plain
// data (g.panel) and hand the player's actions to its handlers.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>

namespace iv {

struct Game;

class FreeBattleWidget : public QWidget {
  Q_OBJECT
 public:
  FreeBattleWidget(Game& g, QWidget* parent);
  // Shows what g.panel holds now; cheap when nothing changed.
  void sync();

 private:
  QLabel* label(QWidget* parent, const char* text, int x, int y, int w, int h, double factor, QColor fg,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
  QLabel* shadowed(QWidget* parent, const char* text, int x, int y, int w, int h, double factor, QColor fg,
                   QColor shadow, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
  QLabel* nameBox(QWidget* parent, int x, int y, int w, int h);
  QScrollBar* bar(QWidget* parent, int x, int y, int w, int h, void (*set)(Game&, int));

  Game& g_;
  unsigned shownVersion_ = ~0u;
  std::uint64_t faceVersion_ = ~0ull;
  bool syncing_ = false;
  QScrollBar *hs1_, *hs2_, *hs3_;
  QLabel *label8_, *label9_, *label10_, *face_;
  std::array<QLabel*, 8> counts_{};
  std::array<QLabel*, 6> opp_{}, stage_{};
  QPushButton *ok_, *back_;
};

}  // namespace iv
