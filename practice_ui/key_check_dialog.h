#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tikora {

// The dialog of "Verifica da file…": says which key was opened and what
// exercise it is, and takes the copy made away from the desk, typed or
// pasted.
class KeyCheckDialog final : public QDialog {
  Q_OBJECT

 public:
  KeyCheckDialog(const QString& keyName, const QString& exercise, QWidget* parent = nullptr);
  QString copy() const;

 private:
  QPlainTextEdit* copy_;
};

}  // namespace tikora
