// The practice window's settings: read when it opens, kept when it ends,
// and a copy the system's end of the last run left unchecked put back.
#include "exercise_page.h"
#include "pending_copy.h"
#include "player_strip.h"
#include "practice_settings_store.h"
#include "practice_window.h"
#include "sending_page.h"
#include "settings_row.h"
#include "window_place.h"

namespace tikora {

void PracticeWindow::loadSettings() {
  const PracticeSettingsStore& store = services_.settings;
  exercisePage_->settings()->load(store.values());
  exercisePage_->setAdaptiveGroups(store.adaptiveGroups());
  if (const std::optional<PaddleKeys> keys = store.paddleKeys()) sendingPage_->setPaddleKeys(*keys);
  sendingPage_->setToneVolume(store.toneVolume());
  placeWindow(this, store.values());
}

void PracticeWindow::saveSettings() {
  PracticeSettingsStore& store = services_.settings;
  exercisePage_->settings()->save(store.values());
  store.setAdaptiveGroups(exercisePage_->adaptiveGroups());
  store.setPaddleKeys(sendingPage_->paddleKeys());
  store.setToneVolume(sendingPage_->toneVolume());
  rememberPlace(this, store.values());
  store.write();
}

void PracticeWindow::restorePendingCopy() {
  ExercisePage& page = *exercisePage_;
  const std::optional<PendingCopy> pending =
      takePendingCopy(services_.settings.values(), page.settings()->settings());
  services_.settings.write();  // put back once, whatever becomes of this run
  if (!pending || !exercise_.generateText(pending->keyed, pending->settings, *page.player()).ok())
    return;
  exerciseSettings_ = pending->settings;
  page.exerciseReady(
      tr("L'ultima volta il programma è stato chiuso prima della verifica: "
         "l'esercizio e la copia sono di nuovo qui."));
  page.restoreCopy(pending->copy);
}

}  // namespace tikora
