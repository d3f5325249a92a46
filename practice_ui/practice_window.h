#pragma once

#include <QMainWindow>
#include <cstdint>
#include <optional>

#include "exercise.h"
#include "instance_folder.h"
#include "listening_dialog.h"
#include "posix_file_store.h"
#include "practice_journal.h"

class QScrollArea;
class QSettings;
class QTabWidget;
class QTimer;

namespace tikora {

class ExercisePage;
class ProgressPage;
class RecognitionPage;
class SendingPage;

// Tikora Allenamento: the practice window. The learner sets up an exercise,
// starts it ("Inizia": generated and played at once), types the copy and has
// it checked ("Verifica"); every checked exercise goes into the journal,
// whose progress, weakest characters and next Koch lesson are shown.
class PracticeWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // `dataFolder`: where the history is kept; `seed` fixes the random draw.
  explicit PracticeWindow(const QString& dataFolder,
                          std::optional<std::uint64_t> seed = std::nullopt,
                          QWidget* parent = nullptr);
  ~PracticeWindow() override;

  const std::string& sentText() const { return exercise_.sentText(); }
  QString audioPath() const { return exercise_.audioPath(); }
  const PracticeJournal& journal() const { return journal_; }
  // Writes the history as CSV to `path`; an Italian message when it fails.
  QString exportCsv(const QString& path);
  // Exports exercises of the current settings for listening away from the
  // desk, as "Esporta per l'ascolto…" does once its dialog is answered;
  // listeningExportFinished tells the end. A failure is told in `dialog`
  // when it is given (which closes once the export is done), else in a
  // warning.
  void startListeningExport(const ListeningChoice& choice, ListeningDialog* dialog = nullptr);
  // "Verifica da file…" with the file chosen: reads the answer key (or any
  // sent text) at `path`, asks for the copy, checks it and stores it (after
  // asking, when the history has a copy checked against the same key).
  // False when the file is refused, the dialog cancelled or the result not
  // stored.
  bool checkKeyFile(const QString& path);
  // Asks, then takes journal().records()[index] out of the history.
  bool removeExercise(std::size_t index);
  // Closes at the system's request (a logout, a termination signal): no
  // question is asked, and a copy not yet checked is kept with its exercise
  // for the next run.
  void endBySystem();

 signals:
  void listeningExportFinished(bool done, const QString& message);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  void start();
  void check();
  void showProgress();
  // Takes in some more of the pending file, between the window's events.
  void takeInStep();
  void newSendingTarget();
  void startRecognition();
  bool exportFromMenu();
  void exportForListening();
  void checkFromFile();
  std::vector<CharacterWeight> drawWeights(const PracticeSettings& settings);
  bool mayCloseWithHeldResults(const QString& message);
  void finish();
  void restorePendingCopy();
  void loadPaddleKeys(const QSettings& saved);
  void savePaddleKeys(QSettings& saved) const;

  PosixFileStore files_;  // before the journal, which writes through it
  PracticeJournal journal_;
  Exercise exercise_;
  InstanceFolderLock exerciseFolderLock_;
  PracticeSettings exerciseSettings_;
  std::optional<std::uint64_t> seed_;
  bool finished_ = false;
  QTimer* takeIn_;
  QString openMessage_;  // what the journal said when it opened
  bool endedBySystem_ = false;

  QTabWidget* tabs_;
  ExercisePage* exercisePage_;
  QScrollArea* exerciseArea_;
  ProgressPage* progressPage_;
  SendingPage* sendingPage_;
  RecognitionPage* recognitionPage_;
  Rnd sendingRnd_;
};

}  // namespace tikora
