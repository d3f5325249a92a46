/*
 * Builds the practice window's band-conditions row: a choice of none, a preset or values of one's
 * own, a line saying what a preset adds, and spin boxes shown only for one's own values. showKind
 * is the hub. When the choice changes, it saves the fields into custom_ if they were showing one's
 * own values, records the new choice in shown_, and refills the fields from custom_ when one's own
 * values are chosen. custom_ therefore survives passing through presets. load and save carry both
 * the choice and custom_ through QSettings.
 */
#include "conditions_row.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "conditions/band_choice.h"
#include "settings_keys.h"

namespace tikora {
namespace {

using settings_keys::kBand;
using settings_keys::kBandValues;

// Makes a spin box whose range starts at `off`. When `off` is below `low`, that bottom value shows
// `offText` and means the condition is off. For example, snr has off -21 and low -20, so -21 reads
// "senza rumore". A box with off equal to low has no off value.
QSpinBox* valueBox(const char* objectName, int off, int low, int high, const QString& suffix,
                   const QString& offText) {
  auto* box = new QSpinBox;
  box->setObjectName(QString::fromLatin1(objectName));
  box->setRange(off, high);
  box->setSuffix(suffix);
  // The value below the range turns the condition off.
  if (off < low) box->setSpecialValueText(offText);
  return box;
}

// Rounds a stored real to the whole number a spin box holds, halves away from zero: 2.5 shows as 3
// and -2.5 as -3.
int shown(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

ConditionsRow::ConditionsRow(QWidget* parent) : QWidget(parent) {
  kind_ = new QComboBox;
  kind_->setObjectName(QStringLiteral("condizioni"));
  // In the order of ConditionsKind.
  kind_->addItems({tr("Nessuna: segnale pulito"), tr("Buona"), tr("Media"), tr("Difficile"),
                   tr("Valori a scelta")});
  // customValues and showValues treat each box's minimum as its off value, so these ranges decide
  // which value means off.
  snr_ = valueBox("rumore", -21, -20, 40, tr(" dB"), tr("senza rumore"));
  fadingDepth_ = valueBox("evanescenza", 0, 1, 40, tr(" dB"), tr("senza evanescenza"));
  fadingPeriod_ = valueBox("periodoEvanescenza", 1, 1, 120, tr(" s"), {});
  interferenceLevel_ = valueBox("interferenza", -41, -40, 10, tr(" dB"), tr("senza interferenza"));
  interferenceOffset_ = valueBox("scartoInterferenza", -1000, -1000, 1000, tr(" Hz"), {});
  interferenceCpm_ = valueBox("velocitaInterferenza", 20, 20, 550, tr(" car/min"), {});
  hand_ = valueBox("manipolazione", 0, 1, 25, tr(" %"), tr("senza, come a macchina"));

  // One label and field of the row: the grid cell it goes in, the label's text, and the name and
  // description a screen reader gives.
  struct Field {
    int row;
    int column;
    QWidget* widget;
    QString label;
    QString name;
    QString description;
  };
  auto* top = new QGridLayout;
  const Field fields[] = {
      {0, 0, kind_, tr("Condizioni di banda (&1):"), tr("Condizioni di banda"),
       tr("Nessuna, buona, media, difficile o valori a scelta: rumore, evanescenza, "
          "interferenza e manipolazione a mano")},
      {0, 0, snr_, tr("Rapporto segnale/rumore:"), tr("Rapporto segnale rumore"),
       tr("Il tono contro il rumore in 500 hertz attorno a esso, in decibel; il valore più "
          "basso toglie il rumore")},
      {0, 1, hand_, tr("Manipolazione a mano:"), tr("Manipolazione a mano"),
       tr("Quanto varia ogni elemento e ogni spazio, in per cento; zero è la manipolazione "
          "a macchina")},
      {1, 0, fadingDepth_, tr("Evanescenza:"), tr("Profondità dell'evanescenza"),
       tr("Di quanti decibel cala il segnale; zero toglie l'evanescenza")},
      {1, 1, fadingPeriod_, tr("Periodo dell'evanescenza:"), tr("Periodo dell'evanescenza"),
       tr("Secondi di un calo e della risalita, in media")},
      {2, 0, interferenceLevel_, tr("Interferenza:"), tr("Livello dell'interferenza"),
       tr("Il livello della seconda stazione rispetto al segnale, in decibel; il valore più "
          "basso la toglie")},
      {2, 1, interferenceOffset_, tr("Scarto dell'interferenza:"), tr("Scarto dell'interferenza"),
       tr("Di quanti hertz la seconda stazione è lontana dal tono")},
      {2, 2, interferenceCpm_, tr("Velocità dell'interferenza:"), tr("Velocità dell'interferenza"),
       tr("Caratteri al minuto della seconda stazione")},
  };
  values_ = new QWidget;
  auto* grid = new QGridLayout(values_);
  grid->setContentsMargins(0, 0, 0, 0);
  // Labels go in even grid columns and fields in odd ones. A field at column 1 puts its label in
  // column 2 and its box in column 3.
  for (std::size_t k = 0; k < std::size(fields); ++k) {
    const Field& f = fields[k];
    f.widget->setAccessibleName(f.name);
    f.widget->setAccessibleDescription(f.description);
    auto* label = new QLabel(f.label);
    label->setBuddy(f.widget);
    // The choice and what it keys on the first line; the values of one's
    // own below, shown only for them.
    QGridLayout* in = k == 0 ? top : grid;
    in->addWidget(label, f.row, f.column * 2);
    in->addWidget(f.widget, f.row, f.column * 2 + 1);
  }
  // Only the field columns 1, 3 and 5 stretch; the label columns keep their natural width.
  for (int column : {1, 3, 5}) grid->setColumnStretch(column, 1);
  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("valoriCondizioni"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(summary_, 0, 2);
  top->setColumnStretch(2, 1);
  // Kept before showKind runs, because showKind appends the summary to the description on every
  // call. Starting from this copy stops the appends from piling up.
  choiceDescription_ = kind_->accessibleDescription();
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->addLayout(top);
  rows->addWidget(values_);
  // Once all of them are in this row: the order is asked of one window.
  for (std::size_t k = 1; k < std::size(fields); ++k)
    setTabOrder(fields[k - 1].widget, fields[k].widget);

  // A second station turned on starts clear of the tone.
  interferenceOffset_->setValue(300);
  interferenceCpm_->setValue(100);
  // custom_ starts with noise at 10 dB, fading of 6 dB over 10 s and 5 % hand keying, with no
  // second station. showKind puts these into the fields the first time one's own values are
  // chosen, unless load has replaced them.
  custom_.snrDb = 10;
  custom_.fading = FadingSettings{6, 10};
  custom_.handPercent = 5;
  // Connected only after the defaults are in place. showKind is then called once directly, so the
  // summary and the fields' visibility match the first choice from the start.
  connect(kind_, &QComboBox::currentIndexChanged, this, &ConditionsRow::showKind);
  showKind();
}

QWidget* ConditionsRow::firstField() const { return kind_; }
QWidget* ConditionsRow::lastField() const { return interferenceCpm_; }

// Only a preset's summary is built from cpm_, through practiceConditions. With one's own values
// showing the summary is empty, so nothing needs redrawing.
void ConditionsRow::setExerciseCpm(double cpm) {
  cpm_ = cpm;
  if (shown_ != ConditionsKind::Custom) showKind();
}

// A condition stays unset while its box is at its minimum. The fading period, and the second
// station's offset and speed, are read only when their depth or level box is on. For example, snr
// at -21 leaves snrDb unset, and at 10 it sets snrDb to 10.
BandConditions ConditionsRow::customValues() const {
  BandConditions c;
  if (snr_->value() != snr_->minimum()) c.snrDb = snr_->value();
  if (fadingDepth_->value() != fadingDepth_->minimum())
    c.fading = FadingSettings{double(fadingDepth_->value()), double(fadingPeriod_->value())};
  if (interferenceLevel_->value() != interferenceLevel_->minimum())
    c.interference = InterferenceSettings{double(interferenceOffset_->value()),
                                          double(interferenceLevel_->value()),
                                          double(interferenceCpm_->value())};
  if (hand_->value() != hand_->minimum()) c.handPercent = hand_->value();
  return c;
}

// The reverse of customValues: an unset condition puts its box at its minimum. The period, offset
// and speed boxes keep their last values when their condition is off.
void ConditionsRow::showValues(const BandConditions& c) {
  snr_->setValue(c.snrDb ? shown(*c.snrDb) : snr_->minimum());
  fadingDepth_->setValue(c.fading ? shown(c.fading->depthDb) : fadingDepth_->minimum());
  if (c.fading) fadingPeriod_->setValue(shown(c.fading->periodSeconds));
  interferenceLevel_->setValue(c.interference ? shown(c.interference->levelDb)
                                              : interferenceLevel_->minimum());
  if (c.interference) {
    interferenceOffset_->setValue(shown(c.interference->offsetHz));
    interferenceCpm_->setValue(shown(c.interference->cpm));
  }
  hand_->setValue(c.handPercent ? shown(*c.handPercent) : hand_->minimum());
}

void ConditionsRow::showKind() {
  // Values of one's own stay while a preset shows its own.
  if (shown_ == ConditionsKind::Custom) custom_ = customValues();
  // The combo's index is cast straight to ConditionsKind, so its items must stay in that enum's
  // order.
  shown_ = static_cast<ConditionsKind>(kind_->currentIndex());
  const bool own = shown_ == ConditionsKind::Custom;
  if (own) showValues(custom_);
  values_->setVisible(own);
  // The summary comes from the preset with empty values of one's own and the stored exercise
  // speed. An empty result means the preset adds nothing to the clean signal.
  const std::string keyed = conditionsShown(practiceConditions(shown_, {}, cpm_).band);
  summary_->setText(own             ? QString()
                    : keyed.empty() ? tr("Il segnale pulito, come nel programma principale.")
                                    : tr("Si aggiunge: %1.").arg(QString::fromStdString(keyed)));
  // A screen reader hears what the choice adds with the choice itself.
  kind_->setAccessibleDescription(
      summary_->text().isEmpty() ? choiceDescription_
                                 : choiceDescription_ + QStringLiteral(". ") + summary_->text());
}

// Reads the combo and the fields as they stand, not shown_ or custom_, and passes both with the
// kind to practiceConditions.
PracticeConditions ConditionsRow::conditions(double cpm) const {
  const auto kind = static_cast<ConditionsKind>(kind_->currentIndex());
  return practiceConditions(kind, customValues(), cpm);
}

// Values of one's own are read only when the choice itself was stored. A missing key leaves its
// column unset, and if conditionsOfColumns gives nothing back, custom_ keeps its earlier values.
void ConditionsRow::load(const QSettings& store) {
  if (store.contains(QLatin1String(kBand))) {
    ConditionColumns columns;
    for (std::size_t k = 0; k < kConditionColumns; ++k) {
      const QVariant v = store.value(QLatin1String(kBandValues[k]));
      if (v.isValid()) columns[k] = v.toDouble();
    }
    custom_ = conditionsOfColumns(columns).value_or(custom_);
  }
  shown_ = ConditionsKind::None;  // the fields hold no values of one's own to keep
  {
    // Blocked so that setting the index does not run showKind by itself. showKind runs once below
    // either way, even when the index is unchanged and no signal would have fired.
    const QSignalBlocker quiet(kind_);
    // A stored index out of range is clamped: 7 becomes Custom's index, and -1 becomes 0. Text
    // that is not a number reads as 0.
    kind_->setCurrentIndex(std::clamp(store.value(QLatin1String(kBand), 0).toInt(), 0,
                                      static_cast<int>(ConditionsKind::Custom)));
  }
  showKind();
}

// While one's own values are showing, they are saved straight from the fields, because custom_ is
// refreshed only when leaving them. Under a preset, custom_ holds them. A condition that is off
// has its key removed, so load leaves it unset.
void ConditionsRow::save(QSettings& store) const {
  store.setValue(QLatin1String(kBand), kind_->currentIndex());
  const ConditionColumns columns =
      conditionColumns(shown_ == ConditionsKind::Custom ? customValues() : custom_);
  for (std::size_t k = 0; k < kConditionColumns; ++k) {
    if (columns[k])
      store.setValue(QLatin1String(kBandValues[k]), *columns[k]);
    else
      store.remove(QLatin1String(kBandValues[k]));
  }
}

}  // namespace tikora
