#pragma once

#include <QWidget>

#include "modulo1.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tikora {

// The setup dialog: the sample rate and the amplitude. It applies them only
// on OK, which hides it; the close box discards the edits and destroys it.
class CWsetup final : public QWidget {
  Q_OBJECT

 public:
  explicit CWsetup(Modulo1& shared);

  // Selects the option of the current sample rate and shows the amplitude.
  void preset();

 protected:
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Command1_Click();

  Modulo1& m_;
  QRadioButton* options_[3];
  QLineEdit* amp_;
  QPushButton* ok_;
};

}  // namespace tikora
