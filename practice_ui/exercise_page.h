#pragma once

#include <QWidget>

#include "copy_score.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace tikora {

class Announcer;
class PlayerStrip;
class SettingsRow;

// The practice window's exercise page: the settings, Inizia and the player,
// the status line, the copy box and Verifica, and the result.
class ExercisePage final : public QWidget {
  Q_OBJECT

 public:
  explicit ExercisePage(QWidget* parent = nullptr);

  SettingsRow* settings() const { return settings_; }
  PlayerStrip* player() const { return player_; }
  bool adaptiveGroups() const;
  // Head copy: the copy box is hidden, and Verifica shows what was sent.
  bool headCopy() const;
  void setAdaptiveGroups(bool on);
  QString copy() const;
  // A copy typed for the exercise that is ready and not yet checked.
  bool hasUncheckedCopy() const;
  // Whether the unchecked copy may go: true when there is none, else asks
  // `question` (titled `title`), No the default answer.
  bool mayDropCopy(const QString& title, const QString& question);
  // Puts back a copy kept from an earlier run, after exerciseReady.
  void restoreCopy(const QString& copy);

  void setStatus(const QString& text);
  QString status() const;
  // Says `text` to a screen reader, wherever the focus is.
  void announce(const QString& text);
  // A new exercise plays: Verifica on, the copy box empty and in focus.
  void exerciseReady(const QString& status);
  void exerciseFailed(const QString& status);
  // Shows a check's result; `endsExercise` false for a copy checked against
  // a file, which leaves the exercise in the window as it is.
  void showResult(const CopyComparison& comparison, bool endsExercise = true);
  // Head copy's answers: `sent` shown, `spoken` said to a screen reader.
  void showAnswers(const QString& sent, const QString& spoken);
  void setHistoryProblem(const QString& text);
  // Whether "Elimina dalla cronologia" is offered for the exercise just
  // checked.
  void setRemovable(bool on);
  // The proposal to move on, in the result box with its button; an empty
  // `sentence` hides both.
  void showProposal(const QString& sentence, const QString& button);

  // What to bring into view after a check.
  QWidget* resultView() const;

 signals:
  void startRequested();
  void checkRequested();
  void removeLastRequested();
  void proposalTaken();

 private:
  QWidget* buildExerciseColumn();
  QWidget* buildResultBox();

  SettingsRow* settings_;
  QCheckBox* adaptive_;
  QCheckBox* headCopy_;
  QWidget* copyLabel_;
  QPushButton* start_;
  PlayerStrip* player_;
  QLabel* status_;
  Announcer* announcer_;
  QPlainTextEdit* copy_;
  QPushButton* check_;
  QPushButton* removeLast_;
  QLabel* historyProblem_;
  QLabel* summary_;
  QLabel* details_;
  QTextBrowser* alignment_;
  QLabel* proposal_;
  QPushButton* takeProposal_;
};

}  // namespace tikora
