/*
 * Builds the practice program's services. The constructor locks this run's temporary folder before
 * clearing the folders of runs that have ended, and the destructor writes the settings. services()
 * hands the window these members, plus a factory that opens an ALSA MIDI input named "Tikora
 * Allenamento".
 */
#include "practice_program_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "alsa_midi_source.h"

namespace tikora {

PracticeProgramServices::PracticeProgramServices(const QString& dataFolder)
    : dataFolder_(dataFolder),
      settings_(std::make_unique<QSettings>(QStringLiteral("tikora"),
                                            QStringLiteral("tikora-allenamento"))) {
  // This run's temporary folder is in use; those of runs that ended are not.
  if (temporary_.isValid()) temporaryLock_.lock(temporary_.path());
  // QTemporaryDir names its folders <temp>/<application name>-XXXXXX, so this prefix finds those
  // of earlier runs; the application name must therefore be set before construction, as main does.
  removeLeftoverFolders(QDir::tempPath(), QCoreApplication::applicationName() + QLatin1Char('-'));
}

PracticeProgramServices::~PracticeProgramServices() { settings_.write(); }

PracticeServices PracticeProgramServices::services() {
  // When the temporary folder could not be made, the window gets an empty path.
  return {dataFolder_, temporary_.isValid() ? temporary_.path() : QString(),   store_, files_,
          settings_,   [] { return openAlsaMidiSource("Tikora Allenamento"); }};
}

}  // namespace tikora
