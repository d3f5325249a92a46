#include "player_speech.h"

#include <QtMath>

namespace tikora {

QString clockText(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString spokenState(bool loaded, bool playing, bool heard) {
  if (!loaded) return QStringLiteral("Nessun esercizio caricato");
  if (!playing) return QStringLiteral("In pausa");
  return heard ? QStringLiteral("In riproduzione") : QStringLiteral("In attesa dell'uscita audio");
}

QString spokenPosition(qint64 positionMs, qint64 durationMs) {
  return clockText(positionMs) + QStringLiteral(" di ") + clockText(durationMs);
}

QString spokenVolume(float volume) {
  return QStringLiteral("Volume %1%").arg(qRound(volume * 100));
}

}  // namespace tikora
