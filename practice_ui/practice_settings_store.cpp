/*
 * Reads and writes the window's own values in the QSettings the store owns, each with a default
 * when unset: adaptive groups off and tone volume 100.
 */
#include "practice_settings_store.h"

#include "settings_keys.h"

namespace tikora {

PracticeSettingsStore::PracticeSettingsStore(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {}

bool PracticeSettingsStore::adaptiveGroups() const {
  return settings_->value(settings_keys::kAdaptiveGroups, false).toBool();
}

void PracticeSettingsStore::setAdaptiveGroups(bool adaptive) {
  settings_->setValue(settings_keys::kAdaptiveGroups, adaptive);
}

int PracticeSettingsStore::toneVolume() const {
  return settings_->value(settings_keys::kToneVolume, 100).toInt();
}

void PracticeSettingsStore::setToneVolume(int percent) {
  settings_->setValue(settings_keys::kToneVolume, percent);
}

std::optional<PaddleKeys> PracticeSettingsStore::paddleKeys() const {
  const auto value = [&](int i) { return settings_->value(settings_keys::kPaddleKeys[i]); };
  // Four keys hold the dot key, dot native key, dash key and dash native key in that order;
  // setPaddleKeys writes the same order.
  const PaddleKeys keys{{value(0).toInt(), value(1).toUInt()},
                        {value(2).toInt(), value(3).toUInt()}};
  // A missing or unreadable entry reads as 0, so a zero key for either paddle means none were
  // chosen.
  if (keys.dot.key == 0 || keys.dash.key == 0) return std::nullopt;
  return keys;
}

void PracticeSettingsStore::setPaddleKeys(const PaddleKeys& keys) {
  const QVariant values[] = {keys.dot.key, keys.dot.nativeKey, keys.dash.key, keys.dash.nativeKey};
  for (int i = 0; i < 4; ++i) settings_->setValue(settings_keys::kPaddleKeys[i], values[i]);
}

}  // namespace tikora
