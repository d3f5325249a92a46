#pragma once

#include <QWidget>

namespace tikora {

// Says a text through the screen reader, whatever has the focus. It is an
// invisible notification (no size, no focus, out of the tab order) that is
// shown anew with each text: screen readers read a notification when it
// appears. Texts given in one turn of the event loop are said once, the last.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void announce(const QString& text);
  // The text said last, or about to be said.
  QString text() const { return text_; }

 private:
  void appear();

  QString text_;
  bool pending_ = false;
};

}  // namespace tikora
