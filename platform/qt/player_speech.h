#pragma once

#include <QString>

namespace tikora {

// What the player strip says of itself, in the words a listener hears.

// "m:ss", whole seconds.
QString clockText(qint64 ms);
// "In riproduzione" or "In pausa"; "Nessun esercizio caricato" when empty;
// "In attesa dell'uscita audio" while it would play but nothing can be heard.
QString spokenState(bool loaded, bool playing, bool heard);
// "1:05 di 4:30".
QString spokenPosition(qint64 positionMs, qint64 durationMs);
// "Volume 80%", from a volume between 0 and 1.
QString spokenVolume(float volume);

}  // namespace tikora
