#pragma once

#include <QWidget>

#include "practice_conditions.h"

class QComboBox;
class QLabel;
class QSettings;
class QSpinBox;

namespace tikora {

// The exercise's band conditions in the practice window: none, a preset
// (buona, media, difficile: the values tikora-gen's --band keys, said in a
// line beside the choice) or values of one's own, in fields shown only for
// them; each field's lowest value turns its condition off.
class ConditionsRow final : public QWidget {
  Q_OBJECT

 public:
  explicit ConditionsRow(QWidget* parent = nullptr);

  // The conditions for an exercise at `cpm` characters a minute.
  PracticeConditions conditions(double cpm) const;
  // The exercise's speed, at which the fields show a preset's second station.
  void setExerciseCpm(double cpm);
  void load(const QSettings& store);
  void save(QSettings& store) const;

  QWidget* firstField() const;
  QWidget* lastField() const;

 private:
  // Values of one's own, as the fields hold them.
  BandConditions customValues() const;
  void showValues(const BandConditions& values);
  void showKind();

  QComboBox* kind_;
  QLabel* summary_;            // what a preset keys
  QWidget* values_;            // the value fields
  QString choiceDescription_;  // the choice's own description, before what it adds
  QSpinBox* snr_;
  QSpinBox* fadingDepth_;
  QSpinBox* fadingPeriod_;
  QSpinBox* interferenceLevel_;
  QSpinBox* interferenceOffset_;
  QSpinBox* interferenceCpm_;
  QSpinBox* hand_;
  BandConditions custom_;                        // kept while a preset shows its values
  ConditionsKind shown_ = ConditionsKind::None;  // what the fields show
  double cpm_ = 100;
};

}  // namespace tikora
