#pragma once

#include <QFrame>
#include <QTimer>
#include <optional>

#include "iambic_keyer.h"

namespace tikora {

// What the learner keys with: a straight key (Space, Left Ctrl or Right Ctrl,
// as the USB key adapters send, or the mouse button) or iambic paddles
// (Left Ctrl the dots, Right Ctrl the dashes; the mouse's left and right
// buttons too).
enum class KeyInput { SpaceKey, LeftCtrlKey, RightCtrlKey, Paddles };

// The area that takes the key presses while it has the focus. Every press
// and release comes with its event's own timestamp (milliseconds of the
// window system's clock); auto-repeated presses are left out, both those the
// window system marks and those X11 sends unmarked, as a release and a press
// with one timestamp (so a release is passed on a few milliseconds late, with
// its own timestamp, once no press of that instant follows it). Enter ends
// the sending.
class KeyPad final : public QFrame {
  Q_OBJECT

 public:
  explicit KeyPad(QWidget* parent = nullptr);

  void setInput(KeyInput input) { input_ = input; }
  // Passes on at once a release still waiting for a repeat's press.
  void passHeldRelease();
  KeyInput input() const { return input_; }

 signals:
  void straightKey(bool down, double ms);
  void paddle(tikora::Paddle paddle, bool pressed, double ms);
  void finishRequested();
  // The focus went away: whatever is held is let go.
  void released();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct KeyEdge {
    int key;
    quint32 nativeKey;
    double ms;
  };
  // Whether the key is one the input keys with; `down` passes it on.
  bool handleKey(const KeyEdge& edge, bool down, bool pass);
  void mouse(QMouseEvent* event, bool down);

  KeyInput input_ = KeyInput::SpaceKey;
  std::optional<KeyEdge> heldRelease_;
  QTimer releaseTimer_;
};

}  // namespace tikora
