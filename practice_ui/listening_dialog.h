#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "sndfile_export.h"
#include "spoken_text.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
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

// The field a refused export names.
enum class ListeningField { None, Folder, Speech, Voice };

// The dialog of "Esporta per l'ascolto…": how many exercises, the folder,
// the format, the spoken answers and their voice. Esporta asks for the
// export (exportRequested) and leaves the dialog open: a refusal is shown
// beside the field concerned, with what the learner entered kept.
class ListeningDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit ListeningDialog(QWidget* parent = nullptr);
  ListeningChoice choice() const;
  // The values of the last use; at first the music folder when there is
  // one (else the home folder), and the voice of the language shown.
  void load(const QSettings& store);
  void save(QSettings& store) const;
  // Shows why the export was refused beside `field` (under the buttons for
  // None); a folder that does not exist can be made from there.
  void refuse(ListeningField field, const QString& reason);

 signals:
  void exportRequested();

 private:
  void browse();
  void clearRefusals();

  QSpinBox* count_;
  QLineEdit* folder_;
  QComboBox* format_;
  QComboBox* speech_;
  QComboBox* voice_;
  QLabel* folderProblem_;
  QPushButton* makeFolder_;
  QLabel* speechProblem_;
  QLabel* voiceProblem_;
  QLabel* otherProblem_;
};

}  // namespace tikora
