#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercise.h"
#include "practice_record.h"
#include "random_source.h"
#include "recognition_drill.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace tikora {

class Announcer;
class PlayerStrip;

// The practice window's instant recognition page: one character at a time
// (from the lesson, or the weakest characters), played in the page's own
// strip; the learner types it in the answer area, and the next one comes at
// once. The time counted is from the character's end to the key press, read
// from the key event's own timestamp. Punctuation is typed as it is, and a
// prosign as the copy takes it ("+" or <AR>, timed from its first key;
// Backspace or Esc drops one begun). A drill ends with the characters that
// were wrong, what was typed for them, and those that were slow.
class RecognitionPage final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLength = 20;

  explicit RecognitionPage(QWidget* parent = nullptr);
  ~RecognitionPage() override;

  // The page's clock in milliseconds (a steady clock unless a test sets one).
  void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }
  void setSeed(std::uint64_t seed) { rnd_.seed(seed); }
  // The folder its audio files go in, kept by the window, and the files
  // they are written through.
  void setAudio(FileApi& files, const QString& folder);

  // Whether the learner chose the weakest characters over the lesson's.
  bool weakest() const;
  // Starts a drill of kLength characters drawn from `characters`, keyed at
  // the settings' character speed and tone.
  void begin(const std::string& characters, const PracticeSettings& settings);
  void setStatus(const QString& text);

  PlayerStrip* player() const { return player_; }
  QWidget* answerArea() const;
  const RecognitionDrill* drill() const { return drill_.get(); }
  // When the character now played ends, on the page's clock.
  qint64 characterEnd() const { return end_; }

 signals:
  void startRequested();
  void finished(const tikora::RecognitionSession& session);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void playCurrent();
  void answer(QKeyEvent* event);
  // Which character is asked for, and the keys of a prosign begun.
  void showQuestion();
  void watchEnd();
  void finish();

  QComboBox* source_;
  QPushButton* start_;
  PlayerStrip* player_;
  QLabel* answer_;
  QLabel* status_;
  QLabel* result_;
  Announcer* announcer_;
  std::unique_ptr<Exercise> exercise_;
  Rnd rnd_;
  std::unique_ptr<RecognitionDrill> drill_;
  PracticeSettings settings_;
  std::function<qint64()> clock_;
  QTimer endWatch_;
  qint64 end_ = 0;      // the character's end, on the page's clock
  qint64 tail_ = 0;     // the silence after the character in its file, ms
  bool ended_ = false;  // the strip was seen to reach the end
  // The key events' clock minus the page's, the largest seen: the event
  // delivered with the least delay tells it best.
  std::optional<qint64> offset_;
};

// The summary of a finished drill: how many were right, the mean time, the
// characters answered wrong with what was typed for each, and the slow ones.
// Punctuation is named in `language` ("it" or "en"): "punto", "full stop".
// Shown, a prosign is written as <AR>; said, by its letters ("segno A R").
struct RecognitionSummary {
  QString shown;
  QString said;
};
RecognitionSummary recognitionSummary(const std::vector<RecognitionAnswer>& answers,
                                      const std::string& language);

}  // namespace tikora
