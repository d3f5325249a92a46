#include "session.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "audio_file.h"
#include "generator.h"
#include "settings_file.h"

namespace tikora {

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
  ended_ = true;
  Impostazioni values;
  for (Field c : kFields) values.testi[static_cast<std::size_t>(c)] = fields_.fieldText(c);
  values.fcamp = m_.fcamp;
  values.ampiezza = m_.ampiezza;
  // The exit shows no window, so a lost save is told on standard error.
  errno = 0;
  if (!files_.replace(kSettingsFile, scriviImpostazioni(values))) {
    const int error = errno;
    std::cerr << "tikora: impostazioni non salvate in " << kSettingsFile
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
  }
  player_.carica("");
  files_.remove(kAudioFile);
  endProgram_();
}

}  // namespace tikora
