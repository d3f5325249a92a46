#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "file_api.h"
#include "file_store.h"
#include "midi_source.h"

namespace tikora {

class PracticeSettingsStore;

// What the practice window works with but does not make: the folders, the
// files, the settings and the MIDI key adapters. The program's main makes
// them (app/practice_program_services.h); the tests may hand in their own.
struct PracticeServices {
  // Where the history is kept, with the results it could not take yet.
  QString dataFolder;
  // This run's own temporary folder, where its exercises' audio is written;
  // empty when none could be made.
  QString temporaryFolder;
  // Whole files: the history's CSV export, the pending results.
  FileStore& files;
  // The files an exercise's audio is written through.
  FileApi& exerciseFiles;
  // The learner's settings, for the whole run.
  PracticeSettingsStore& settings;
  // Opens the source of the MIDI key adapters' notes (once, for the sending
  // page).
  std::function<std::unique_ptr<MidiSource>()> openMidi;
};

}  // namespace tikora
