#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "sndfile_export.h"
#include "spoken_text.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tikora {

// What "Esporta per l'ascolto…" is asked to do.
struct ListeningChoice {
  int count = 7;  // exercises
  QString folder;
  std::optional<ExportFormat> format = ExportFormat::Mp3;  // empty: WAV
  QString extension = QStringLiteral("mp3");
  SpeakChoice speech;
};

// The dialog of "Esporta per l'ascolto…": how many exercises, the folder,
// the format, the spoken answers and their voice.
class ListeningDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit ListeningDialog(const QString& folder, QWidget* parent = nullptr);
  ListeningChoice choice() const;

 private:
  void browse();

  QSpinBox* count_;
  QLineEdit* folder_;
  QComboBox* format_;
  QComboBox* speech_;
  QComboBox* voice_;
};

}  // namespace tikora
