#pragma once

#include <QFrame>
#include <QTimer>
#include <optional>

#include "iambic_keyer.h"

namespace tikora {

// What the learner keys with: a straight key (Space, Left Ctrl or Right Ctrl,
// as the USB key adapters send, or the mouse button) or iambic paddles
// (two keys, Left Ctrl the dots and Right Ctrl the dashes unless others are
// chosen; the mouse's left and right buttons too).
enum class KeyInput { SpaceKey, LeftCtrlKey, RightCtrlKey, Paddles };

// A key of the keyboard: Qt's key, and the window system's symbol, which
// tells the left and right keys of a modifier apart.
struct PaddleKey {
  int key = 0;
  quint32 nativeKey = 0;
  bool operator==(const PaddleKey&) const = default;
};

struct PaddleKeys {
  PaddleKey dot{Qt::Key_Control, 0xffe3};
  PaddleKey dash{Qt::Key_Control, 0xffe4};
  bool operator==(const PaddleKeys&) const = default;
};

// How the learner knows the key: "Ctrl sinistro", "Z".
QString paddleKeyName(const PaddleKey& key);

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
  void setPaddleKeys(const PaddleKeys& keys) { paddleKeys_ = keys; }
  const PaddleKeys& paddleKeys() const { return paddleKeys_; }
  // The next two keys pressed become the dot and the dash paddle (Escape
  // gives up and keeps the keys there were).
  void learnPaddleKeys();
  // Passes on at once a release still waiting for a repeat's press.
  void passHeldRelease();
  KeyInput input() const { return input_; }

 signals:
  void straightKey(bool down, double ms);
  void paddle(tikora::Paddle paddle, bool pressed, double ms);
  void finishRequested();
  // The focus went away: whatever is held is let go.
  void released();
  // While the paddle keys are learnt: the paddle whose key comes next.
  void paddleKeyWanted(tikora::Paddle paddle);
  // Learning ended, with new keys or given up.
  void paddleKeysLearnt();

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
  // Takes a press as the next paddle key while learning.
  void learn(const KeyEdge& edge);
  void mouse(QMouseEvent* event, bool down);

  KeyInput input_ = KeyInput::SpaceKey;
  PaddleKeys paddleKeys_;
  int keysToLearn_ = 0;  // 2 while the dot paddle's key is awaited, 1 for the dash
  PaddleKeys learnt_;
  std::optional<KeyEdge> heldRelease_;
  QTimer releaseTimer_;
};

}  // namespace tikora
