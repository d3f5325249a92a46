#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "instance_folder.h"
#include "posix_file_api.h"
#include "posix_file_store.h"
#include "practice_services.h"
#include "practice_settings_store.h"

namespace tikora {

// The practice program's own services: the user's data folder (or the one
// given), the files of the system, the settings of the user's configuration,
// the ALSA sequencer's MIDI inputs, and a temporary folder of this run.
class PracticeProgramServices {
 public:
  explicit PracticeProgramServices(const QString& dataFolder);
  ~PracticeProgramServices();
  PracticeProgramServices(const PracticeProgramServices&) = delete;
  PracticeProgramServices& operator=(const PracticeProgramServices&) = delete;

  PracticeServices services();

 private:
  QString dataFolder_;
  PosixFileStore store_;
  PosixFileApi files_;
  PracticeSettingsStore settings_;
  QTemporaryDir temporary_;
  InstanceFolderLock temporaryLock_;
};

}  // namespace tikora
