#pragma once

#include <QMainWindow>
#include <cstdint>
#include <optional>
#include <vector>

#include "exercise.h"
#include "history_database.h"
#include "practice_record.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextBrowser;

namespace tikora {

class Announcer;
class PlayerStrip;
class ProgressChart;
class SettingsRow;

// Tikora Allenamento: the practice window. The learner sets up an exercise,
// starts it ("Inizia": generated and played at once), types the copy and has
// it checked ("Verifica"); every checked exercise goes into the history,
// whose progress, weakest characters and next Koch lesson are shown.
class PracticeWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // `historyPath`: the history database file; `seed` fixes the random draw.
  explicit PracticeWindow(const QString& historyPath,
                          std::optional<std::uint64_t> seed = std::nullopt,
                          QWidget* parent = nullptr);
  ~PracticeWindow() override;

  const std::string& sentText() const { return exercise_.sentText(); }
  QString audioPath() const { return exercise_.audioPath(); }
  // The checked exercises not yet stored because the history failed.
  const std::vector<PracticeRecord>& unsaved() const { return unsaved_; }
  // Writes the history as CSV to `path`; an Italian message when it fails.
  QString exportCsv(const QString& path);

 private:
  void buildMenu();
  void start();
  void check();
  void store(const PracticeRecord& record);
  void reloadHistory();
  void showProgress();
  void exportFromMenu();

  HistoryDatabase database_;
  Exercise exercise_;
  PracticeSettings exerciseSettings_;
  std::vector<PracticeRecord> history_;
  std::vector<PracticeRecord> unsaved_;
  std::optional<int> proposal_;

  QTabWidget* tabs_;
  SettingsRow* settings_;
  QCheckBox* adaptive_;
  QPushButton* start_;
  PlayerStrip* player_;
  QPlainTextEdit* copy_;
  QPushButton* check_;
  QLabel* status_;
  Announcer* announcer_;
  QLabel* summary_;
  QTextBrowser* alignment_;
  QLabel* details_;
  QLabel* historyProblem_;
  ProgressChart* chart_;
  QTableWidget* weakest_;
  QLabel* proposalText_;
  QPushButton* takeProposal_;
};

}  // namespace tikora
