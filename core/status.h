#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tikora {

// What the status line says about a generation (UTF-8).
inline constexpr std::string_view kStatoGenerazione = "Stato: generazione gruppi";
inline constexpr std::string_view kStatoVelocita = "Stato: velocità errata";
inline constexpr std::string_view kStatoFrequenza = "Stato: frequenza errata";
inline constexpr std::string_view kStatoGruppi = "Stato: numero gruppi errato";
inline constexpr std::string_view kStatoFattoreForma = "Stato: fattore di forma errato";
inline constexpr std::string_view kErroreCreazione = "Errore nella creazione del file";
inline constexpr std::string_view kStatoPronto = "Stato: pronto";

// "Stato: errore n. " and the code, a blank taking the place of the sign
// when the code is not negative: " 5", "-5".
std::string statoErrore(std::int32_t code);

// A status line above (or any other text, kept as it is) in the learner's
// language: "Stato: pronto" is "Status: ready" in English.
std::string statusInLanguage(std::string_view status);

}  // namespace tikora
