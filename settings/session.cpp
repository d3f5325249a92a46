/*
 * Runs the main window's start-up and exit around the settings file. Form_Load seeds the
 * generator, removes the leftovers of an interrupted save, and copies the stored rate and
 * amplitude into the shared Modulo1 and the texts into the fields. esci_Click gathers those values
 * back, replaces the file, empties the player, deletes the audio file and calls endProgram. The
 * ended_ flag makes the exit work run only once, so a Form_Terminate after esci_Click does
 * nothing.
 */
#include "session.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "audio_file.h"
#include "generator.h"
#include "settings_file.h"
#include "translation.h"

namespace tikora {
namespace {

// Why a replace failed, in words; empty when the store could not say.
std::string reasonOf(const FileOutcome& outcome) {
  // A read-only file is reported with the EACCES text. A system failure is named only when it
  // carries a nonzero code.
  switch (outcome.problem) {
    case FileProblem::None:
      break;
    case FileProblem::NotRegular:
      return translated("Session", "non è un file regolare");
    case FileProblem::ReadOnly:
      return std::strerror(EACCES);
    case FileProblem::System:
      if (outcome.code != 0) return std::strerror(outcome.code);
      break;
  }
  return {};
}

}  // namespace

Session::Session(Modulo1& shared, Intestazione& intestazione, RandomSource& rnd, FileStore& files,
                 Fields& fields, Player& player, std::function<void()> endProgram)
    : m_(shared),
      intestazione_(intestazione),
      rnd_(rnd),
      files_(files),
      fields_(fields),
      player_(player),
      endProgram_(std::move(endProgram)) {}

void Session::Form_Load() {
  rnd_.seedFromClock();
  files_.removeLeftovers(kSettingsFile);
  const auto lines = files_.readLines(kSettingsFile, kSettingsLines);
  // When the file is missing or too short, the defaults give the rate and amplitude, and the
  // fields keep their current texts.
  const std::optional<Impostazioni> stored = lines ? leggiImpostazioni(*lines) : std::nullopt;
  const Impostazioni values = stored.value_or(Impostazioni{});
  m_.fcamp = values.fcamp;
  m_.ampiezza = values.ampiezza;
  if (stored)
    for (Field c : kFields) fields_.setFieldText(c, stored->testi[static_cast<std::size_t>(c)]);
  intestazione_.reset();
}

void Session::esci_Click() {
  if (ended_) return;
  // The flag is set before any step, so a re-entry from endProgram or Form_Terminate returns at
  // once.
  ended_ = true;
  Impostazioni values;
  for (Field c : kFields) values.testi[static_cast<std::size_t>(c)] = fields_.fieldText(c);
  values.fcamp = m_.fcamp;
  values.ampiezza = m_.ampiezza;
  // The exit shows no window, so a lost save is told on standard error.
  const FileOutcome saved = files_.replace(kSettingsFile, scriviImpostazioni(values));
  if (!saved.ok()) {
    const std::string reason = reasonOf(saved);
    std::cerr << "tikora: "
              << withArgs(translated("Session", "impostazioni non salvate in %1"), {kSettingsFile})
              << (reason.empty() ? std::string() : ": " + reason) << '\n';
  }
  // Reached whatever the save's outcome, and done before the audio file is removed.
  player_.carica("");
  files_.remove(kAudioFile);
  endProgram_();
}

}  // namespace tikora
