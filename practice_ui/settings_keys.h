#pragma once

#include "practice_conditions.h"

namespace tikora::settings_keys {

// Every name under which the practice program keeps a value in its
// settings: the one list of them, so that no two places pick the same name
// for different things and a name is never misspelt in one of them.

// The exercise's settings (SettingsRow).
inline constexpr char kCharacters[] = "caratteri";
inline constexpr char kKochLesson[] = "lezione";
inline constexpr char kMaterial[] = "materiale";
inline constexpr char kCustomSet[] = "scelti";
inline constexpr char kCharacterCpm[] = "velocita";
inline constexpr char kEffectiveCpm[] = "effettiva";
inline constexpr char kGroups[] = "gruppi";
inline constexpr char kFrequency[] = "frequenza";
inline constexpr char kRiseFall[] = "salita";

// The band conditions (ConditionsRow): the choice, and the values of one's
// own in the order of ConditionColumns.
inline constexpr char kBand[] = "banda";
inline constexpr const char* kBandValues[kConditionColumns] = {
    "banda_rumore",       "banda_evanescenza", "banda_periodo", "banda_scarto",
    "banda_interferenza", "banda_velocita",    "banda_mano"};

// The window's own choices.
inline constexpr char kAdaptiveGroups[] = "adattivi";
inline constexpr char kToneVolume[] = "volumeTono";
inline constexpr char kGeometry[] = "finestra/geometria";
// The paddle keys: Qt's key and the window system's symbol of each.
inline constexpr const char* kPaddleKeys[4] = {"paletti/punto", "paletti/puntoSimbolo",
                                               "paletti/linea", "paletti/lineaSimbolo"};

// The export for listening: the values of its last use.
inline constexpr char kListeningCount[] = "ascolto/quanti";
inline constexpr char kListeningFolder[] = "cartellaAscolto";
inline constexpr char kListeningFormat[] = "ascolto/formato";  // the extension
inline constexpr char kListeningSpeech[] = "ascolto/risposte";
inline constexpr char kListeningVoice[] = "ascolto/voce";

// A copy left unchecked when the system ended the run (pending_copy.h).
inline constexpr char kPendingCopyGroup[] = "copiaInSospeso";
inline constexpr char kPendingCopyDetails[] = "copiaInSospeso/dettagli";
inline constexpr char kPendingCopySent[] = "copiaInSospeso/inviato";
inline constexpr char kPendingCopyText[] = "copiaInSospeso/copia";

}  // namespace tikora::settings_keys
