#include "session.h"

#include "generator.h"
#include "settings_file.h"

namespace tikora {

Sessione::Sessione(Modulo1& shared, Intestazione& intestazione, RandomSource& rnd, FileStore& files,
                   Campi& campi, Player& player, std::function<void()> endProgram)
    : m_(shared),
      intestazione_(intestazione),
      rnd_(rnd),
      files_(files),
      campi_(campi),
      player_(player),
      endProgram_(std::move(endProgram)) {}

void Sessione::Form_Load() {
  rnd_.seedFromClock();
  files_.removeLeftovers(kSettingsFile);
  const auto lines = files_.readLines(kSettingsFile, kSettingsLines);
  const std::optional<Impostazioni> stored = lines ? leggiImpostazioni(*lines) : std::nullopt;
  const Impostazioni values = stored.value_or(Impostazioni{});
  m_.fcamp = values.fcamp;
  m_.ampiezza = values.ampiezza;
  if (stored)
    for (Campo c : kCampi) campi_.impostaTesto(c, stored->testi[static_cast<std::size_t>(c)]);
  intestazione_.riempi();
}

void Sessione::esci_Click() {
  if (ended_) return;
  ended_ = true;
  Impostazioni values;
  for (Campo c : kCampi) values.testi[static_cast<std::size_t>(c)] = campi_.testo(c);
  values.fcamp = m_.fcamp;
  values.ampiezza = m_.ampiezza;
  files_.replace(kSettingsFile, scriviImpostazioni(values));
  player_.carica("");
  files_.remove(kAudioFile);
  endProgram_();
}

}  // namespace tikora
