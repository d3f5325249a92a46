/*
 * Presents the player strip to assistive tools as a slider: its value is the heard position in
 * whole seconds, and its description is the state, position, volume and, without output, the
 * strip's message. Setting the value seeks the strip.
 */
#include "player_strip_accessible.h"

#include "player_speech.h"
#include "player_strip.h"

namespace tikora {

PlayerStripAccessible::PlayerStripAccessible(PlayerStrip* strip)
    : QAccessibleWidget(strip, QAccessible::Slider) {}

PlayerStrip* PlayerStripAccessible::strip() const { return static_cast<PlayerStrip*>(widget()); }

QString PlayerStripAccessible::text(QAccessible::Text t) const {
  const PlayerStrip* s = strip();
  switch (t) {
    case QAccessible::Description: {
      // Volume goes lowercase to sit mid-sentence, as in "In pausa, 1:05 di 4:30, volume 80%".
      QStringList parts{spokenState(!s->source().isEmpty(), s->playing(), s->hasAudioOutput()),
                        spokenPosition(s->positionMs(), s->durationMs()),
                        spokenVolume(s->volume()).toLower()};
      if (!s->hasAudioOutput()) parts << s->message();
      return parts.join(QStringLiteral(", "));
    }
    case QAccessible::Value:
      return spokenPosition(s->positionMs(), s->durationMs());
    default:
      return QAccessibleWidget::text(t);
  }
}

void* PlayerStripAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QVariant PlayerStripAccessible::currentValue() const {
  // Integer division comes first, so 65999 ms reports 65.0, in steps of one second.
  return static_cast<double>(strip()->positionMs() / 1000);
}

void PlayerStripAccessible::setCurrentValue(const QVariant& value) {
  // Seconds back to milliseconds, rounded: 12.5 gives 12500.
  strip()->seekTo(qRound64(value.toDouble() * 1000));
}

QVariant PlayerStripAccessible::maximumValue() const {
  return static_cast<double>(strip()->durationMs() / 1000);
}

QVariant PlayerStripAccessible::minimumValue() const { return 0.0; }

QVariant PlayerStripAccessible::minimumStepSize() const { return 1.0; }

}  // namespace tikora
