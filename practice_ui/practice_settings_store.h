#pragma once

#include <QSettings>
#include <memory>
#include <optional>

#include "key_pad.h"

namespace tikora {

// The practice program's settings: one QSettings for the whole run, made by
// the program (which alone knows where its file is), and what the window
// keeps there of its own. The pages read and write their values through
// values(), each under its name in settings_keys.h.
class PracticeSettingsStore {
 public:
  explicit PracticeSettingsStore(std::unique_ptr<QSettings> settings);
  PracticeSettingsStore(const PracticeSettingsStore&) = delete;
  PracticeSettingsStore& operator=(const PracticeSettingsStore&) = delete;

  QSettings& values() { return *settings_; }
  const QSettings& values() const { return *settings_; }

  // Whether the groups are drawn by the learner's recent mistakes.
  bool adaptiveGroups() const;
  void setAdaptiveGroups(bool adaptive);
  // The sidetone's volume, in percent of the exercises' tone.
  int toneVolume() const;
  void setToneVolume(int percent);
  // The paddle keys the learner chose; nothing when none were ever chosen
  // (or they cannot be read), and the two Ctrl keys are used.
  std::optional<PaddleKeys> paddleKeys() const;
  void setPaddleKeys(const PaddleKeys& keys);

  // Writes what changed to the file now, rather than when the program gets
  // round to it.
  void write() { settings_->sync(); }

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tikora
