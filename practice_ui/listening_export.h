#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "exercise_export.h"
#include "export_batch.h"
#include "groups.h"
#include "listening_dialog.h"
#include "practice_record.h"

class QProgressDialog;
class QWidget;

namespace tikora {

// Writes a set of exercises for listening away from the desk, one at a
// time from the event loop so that the window stays responsive, with a
// progress dialog that can cancel. A failed or cancelled export leaves none
// of its files.
class ListeningExport final : public QObject {
  Q_OBJECT

 public:
  // Every exercise with `settings`, its groups drawn with `weights` when
  // given; a `seed` fixes the draws (the first exercise's, then one more
  // for each).
  ListeningExport(ListeningChoice choice, PracticeSettings settings,
                  std::vector<CharacterWeight> weights, std::optional<std::uint64_t> seed,
                  QWidget* window);
  ~ListeningExport() override;

  void start();
  // Whether the learner cancelled it (Annulla), rather than a failure.
  bool cancelled() const { return cancelled_; }
  // The dialog's field a failure concerns.
  ListeningField field() const { return field_; }

 signals:
  // The export ended: `done` whether every exercise was written, and what
  // to tell the learner.
  void finished(bool done, const QString& message);

 private:
  void step();
  void end(bool done, const QString& message);
  // Why the export failed, the field it concerns noted.
  QString failure(const ExportOutcome& outcome);
  QString fileProblem(std::int32_t code);

  ListeningChoice choice_;
  PracticeSettings settings_;
  std::vector<CharacterWeight> weights_;
  std::optional<std::uint64_t> seed_;
  QString dateTimeUtc_;
  QString day_;  // of the names and the titles
  ExportBatch batch_;
  QProgressDialog* progress_;
  int written_ = 0;
  bool over_ = false;
  bool cancelled_ = false;
  ListeningField field_ = ListeningField::None;
};

}  // namespace tikora
