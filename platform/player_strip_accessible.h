#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace tikora {

class PlayerStrip;

// What assistive technology sees of the player strip: a slider named after
// the strip whose value is the position in whole seconds (setting it seeks),
// and whose description is the state read when it takes the focus ("In
// pausa, 0:05 di 4:30, volume 100%"). Nothing is sent as the strip plays: its
// spoken feedback goes through the strip's `spoken` signal instead.
class PlayerStripAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit PlayerStripAccessible(PlayerStrip* strip);

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  PlayerStrip* strip() const;
};

}  // namespace tikora
