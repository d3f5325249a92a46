/*
 * Turns the strip's state, position and volume into short translated phrases, built from Italian
 * source texts, for its spoken feedback and accessible text.
 */
#include "player_speech.h"

#include <QCoreApplication>
#include <QtMath>

namespace tikora {
namespace {

// The strip's words, translated with its other texts.
QString said(const char* italian) {
  return QCoreApplication::translate("tikora::PlayerStrip", italian);
}

}  // namespace

// Truncates to whole seconds: 65999 ms is 65 s, shown as "1:05"; minutes grow past 59 without
// turning into hours.
QString clockText(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString spokenState(bool loaded, bool playing, bool heard) {
  // Checked in order: an unloaded strip is never called paused, and the waiting phrase needs
  // playing without output.
  if (!loaded) return said(QT_TRANSLATE_NOOP("tikora::PlayerStrip", "Nessun esercizio caricato"));
  if (!playing) return said(QT_TRANSLATE_NOOP("tikora::PlayerStrip", "In pausa"));
  return heard ? said(QT_TRANSLATE_NOOP("tikora::PlayerStrip", "In riproduzione"))
               : said(QT_TRANSLATE_NOOP("tikora::PlayerStrip", "In attesa dell'uscita audio"));
}

QString spokenPosition(qint64 positionMs, qint64 durationMs) {
  return said(QT_TRANSLATE_NOOP("tikora::PlayerStrip", "%1 di %2"))
      .arg(clockText(positionMs), clockText(durationMs));
}

QString spokenVolume(float volume) {
  return said(QT_TRANSLATE_NOOP("tikora::PlayerStrip", "Volume %1%")).arg(qRound(volume * 100));
}

}  // namespace tikora
