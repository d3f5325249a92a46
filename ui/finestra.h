#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace tikora {

class Announcer;

// The groups window: the text of the last exercise, below the main window.
// It reads the groups text whenever it gets the focus and sets its outer
// height from the text's length. A screen reader reads the groups whenever
// the window gets the focus, and again at Space or Enter.
class Finestra final : public QWidget {
  Q_OBJECT

 public:
  // Created hidden and placed with its top edge on the bottom edge of
  // `mainFrame` (the main window's outer rectangle), left edges aligned.
  // `mainFrameMargins`, the main window's frame, stands for this window's
  // own until the window system has framed it. `testogruppi` is read at
  // every refresh.
  Finestra(const std::string& testogruppi, const QRect& mainFrame,
           const QMargins& mainFrameMargins);

  QLabel* gruppi() const { return gruppi_; }
  void setGruppi(const std::string& text);
  // Sets the outer height, title bar and borders included.
  void setAltezza(float twips);
  // Label text and height from the groups text.
  void Form_GotFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  QMargins frame() const;
  void applyHeight();
  void putInPlace();
  void keepPlace();

  const std::string& testogruppi_;
  QLabel* gruppi_;
  Announcer* announcer_;
  int outerHeight_;       // pixels
  QMargins likelyFrame_;  // until the window's own frame is known
  QPoint place_;          // where the outer top-left corner belongs
  bool checked_ = false;  // the place has been checked against the real frame
};

}  // namespace tikora
