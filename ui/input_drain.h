#pragma once

#include <QObject>

namespace tikora {

// While it lives, mouse and keyboard input to the application is dropped.
class InputDrain final : public QObject {
 public:
  InputDrain();
  ~InputDrain() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tikora
