/*
 * Builds the exercise's settings as a grid of labelled fields, three to a row, with a
 * words-per-minute line and the band conditions row below them. settings() reads the widgets into
 * a PracticeSettings, and setSettings() writes one back, then refreshes which fields are enabled
 * and the words-per-minute line. load() starts from the current settings, overlays whatever the
 * store holds under the settings_keys names and then goes through setSettings(). save() writes the
 * widget values under those same names. The effective speed's maximum tracks the character speed,
 * both through a signal and inside setSettings().
 */
#include "settings_row.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

#include "conditions_row.h"
#include "describe.h"
#include "farnsworth.h"
#include "lesson_proposal.h"
#include "practice_recipe.h"
#include "settings_keys.h"
#include "ui_language.h"

namespace tikora {
namespace {

// The range is set before anything else, and QSpinBox keeps its value inside it, so a new box
// starts at `low` until a value is set.
QSpinBox* spinBox(const char* objectName, int low, int high, const QString& suffix = {}) {
  auto* box = new QSpinBox;
  box->setObjectName(QString::fromLatin1(objectName));
  box->setRange(low, high);
  box->setSuffix(suffix);
  return box;
}

}  // namespace

// The object names are the same strings as the settings_keys names, written out again here.
SettingsRow::SettingsRow(QWidget* parent) : QWidget(parent) {
  kind_ = new QComboBox;
  kind_->setObjectName(QStringLiteral("caratteri"));
  // The item order must match CharacterSetKind, because showKind() and settings() cast the index
  // to that enum and load() clamps a stored index to 0..2.
  kind_->addItems({tr("Tutte le lettere e cifre"), tr("Lezione Koch"), tr("Caratteri a scelta")});
  material_ = new QComboBox;
  material_->setObjectName(QStringLiteral("materiale"));
  // In the order of MaterialKind.
  material_->addItems({tr("Gruppi casuali"), tr("Parole"), tr("Nominativi"),
                       tr("Codici Q e abbreviazioni"), tr("Scambio di un QSO")});
  // Lists as wide as their column allows, not as their longest choice: the
  // three columns fit a small window in every language.
  for (QComboBox* list : {kind_, material_}) {
    // The policy and the minimum of ten characters let the list shrink to its column's width
    // instead of sizing to its longest item.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(10);
  }
  // The Koch lesson starts at 2, which is the fewest characters a lesson can hold.
  koch_ = spinBox("lezione", 2, kLastKochLesson);
  custom_ = new QLineEdit;
  custom_->setObjectName(QStringLiteral("scelti"));
  //: The unit after a speed: characters per minute.
  cpm_ = spinBox("velocita", 20, 550, tr(" car/min"));
  effective_ = spinBox("effettiva", 5, 550, tr(" car/min"));
  groups_ = spinBox("gruppi", 1, 100);
  frequency_ = spinBox("frequenza", 50, 2000, tr(" Hz"));
  riseFall_ = spinBox("salita", 0, 100, tr(" ms"));

  // Each field with its label and what a screen reader says of it, three to
  // a row, in the order of reading and of the Tab key.
  struct Field {
    QWidget* widget;
    const char* label;
    const char* name;
    const char* description;
  };
  const Field fields[] = {
      {kind_, QT_TR_NOOP("C&aratteri:"), QT_TR_NOOP("Caratteri"),
       QT_TR_NOOP("Da quali caratteri estrarre i gruppi")},
      {koch_, QT_TR_NOOP("Lezione &Koch:"), QT_TR_NOOP("Lezione Koch"),
       QT_TR_NOOP("Quanti caratteri dell'ordine Koch usare, da 2 a 45: dopo le 36 lettere e cifre "
                  "vengono . , ? / = e i segni AR SK KN BK")},
      {material_, QT_TR_NOOP("C&he cosa ascoltare:"), QT_TR_NOOP("Materiale"),
       QT_TR_NOOP("Che cosa trasmettere: gruppi casuali, parole, nominativi, codici Q o un QSO")},
      {custom_, QT_TR_NOOP("Sc&elti:"), QT_TR_NOOP("Caratteri scelti"),
       QT_TR_NOOP(
           "I caratteri da cui estrarre i gruppi: lettere, cifre, punteggiatura e segni scritti "
           "come <AR>")},
      {cpm_, QT_TR_NOOP("Veloci&tà:"), QT_TR_NOOP("Velocità dei caratteri"),
       QT_TR_NOOP("Caratteri al minuto di ogni carattere")},
      {effective_, QT_TR_NOOP("Ve&locità effettiva:"), QT_TR_NOOP("Velocità effettiva"),
       QT_TR_NOOP("Caratteri al minuto in media, con gli spazi allungati (Farnsworth)")},
      {groups_, QT_TR_NOOP("&Gruppi:"), QT_TR_NOOP("Gruppi"),
       QT_TR_NOOP("Numero di gruppi di cinque caratteri")},
      {frequency_, QT_TR_NOOP("F&requenza:"), QT_TR_NOOP("Frequenza"),
       QT_TR_NOOP("Frequenza del tono in hertz")},
      {riseFall_, QT_TR_NOOP("&Salita e discesa:"), QT_TR_NOOP("Salita e discesa"),
       QT_TR_NOOP("Tempo di salita e di discesa del tono in millisecondi")},
  };
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  // The field at index k goes to row k / 3, with its label in column (k % 3) * 2 and its widget
  // just right of it. For example, cpm_ at k = 4 lands in row 1, with its label in column 2 and
  // the box in column 3. The Tab chain follows the array order.
  for (std::size_t k = 0; k < std::size(fields); ++k) {
    const Field& f = fields[k];
    describe(f.widget, tr(f.name), tr(f.description));
    auto* label = new QLabel(tr(f.label));
    label->setBuddy(f.widget);
    const int row = static_cast<int>(k / 3);
    const int column = static_cast<int>(k % 3) * 2;
    grid->addWidget(label, row, column);
    grid->addWidget(f.widget, row, column + 1);
    if (k > 0) setTabOrder(fields[k - 1].widget, f.widget);
  }
  // Only the widget columns stretch, so every label keeps its natural width.
  for (int column : {1, 3, 5}) grid->setColumnStretch(column, 1);
  words_ = new QLabel;
  words_->setObjectName(QStringLiteral("paroleAlMinuto"));
  // The words line and the conditions row sit below the three field rows and span all six columns.
  grid->addWidget(words_, 3, 0, 1, 6);
  conditions_ = new ConditionsRow;
  grid->addWidget(conditions_, 4, 0, 1, 6);
  // Tab moves on from the last field of the grid into the conditions row.
  setTabOrder(riseFall_, conditions_->firstField());

  connect(kind_, &QComboBox::currentIndexChanged, this, &SettingsRow::showKind);
  // The effective speed is at most the character speed.
  connect(cpm_, &QSpinBox::valueChanged, this, [this](int cpm) {
    effective_->setMaximum(cpm);
    showWordsPerMinute();
    conditions_->setExerciseCpm(cpm);
  });
  connect(effective_, &QSpinBox::valueChanged, this, &SettingsRow::showWordsPerMinute);
  // Runs after the connections are made, so the starting values pass through setSettings() and the
  // widgets, enabled fields and words line agree before any load.
  setSettings({{CharacterSetKind::Koch, 2, "KMURESNAPT"}, 100, 60, 20, 700, 5});
}

QWidget* SettingsRow::firstField() const { return kind_; }
QWidget* SettingsRow::lastField() const { return conditions_->lastField(); }

// Each speed is converted by wordsPerMinute and formatted by shownDecimal.
void SettingsRow::showWordsPerMinute() {
  const auto wpm = [](const QSpinBox* box) { return shownDecimal(wordsPerMinute(box->value())); };
  words_->setText(
      tr("In parole al minuto (PARIS): %1, effettiva %2").arg(wpm(cpm_), wpm(effective_)));
}

// Each of the two fields is enabled only for its own kind, so the "all letters and digits" choice
// disables both.
void SettingsRow::showKind() {
  koch_->setEnabled(kind_->currentIndex() == static_cast<int>(CharacterSetKind::Koch));
  custom_->setEnabled(kind_->currentIndex() == static_cast<int>(CharacterSetKind::Custom));
}

// The Koch lesson and the custom set are filled only for their own kind, so the other kind's value
// keeps PracticeSettings' default.
PracticeSettings SettingsRow::settings() const {
  PracticeSettings s;
  s.characters.kind = static_cast<CharacterSetKind>(kind_->currentIndex());
  if (s.characters.kind == CharacterSetKind::Koch) s.characters.kochLesson = koch_->value();
  if (s.characters.kind == CharacterSetKind::Custom) {
    // Each character once, as written (signs.h); as typed when one has no
    // code, for the window to say which.
    const std::string typed = custom_->text().toStdString();
    std::string refused;
    // customSetOf yields the normalised set, or nothing when a character has no code. In that case
    // the raw typed text is kept, so the window can name the refused character.
    s.characters.custom = customSetOf(typed, refused).value_or(typed);
  }
  s.material = static_cast<MaterialKind>(material_->currentIndex());
  s.characterCpm = cpm_->value();
  s.effectiveCpm = effective_->value();
  s.groups = groups_->value();
  s.frequencyHz = frequency_->value();
  s.riseFallMs = riseFall_->value();
  // The conditions are given the character speed just read, the same value the cpm_ handler passes
  // on.
  s.conditions = conditions_->conditions(s.characterCpm);
  return s;
}

// A Koch lesson of 0 or an empty custom set leaves its widget as it was.
void SettingsRow::setSettings(const PracticeSettings& s) {
  kind_->setCurrentIndex(static_cast<int>(s.characters.kind));
  if (s.characters.kochLesson) koch_->setValue(s.characters.kochLesson);
  if (!s.characters.custom.empty()) custom_->setText(QString::fromStdString(s.characters.custom));
  material_->setCurrentIndex(static_cast<int>(s.material));
  cpm_->setValue(static_cast<int>(s.characterCpm));
  // This is set explicitly because changing cpm_ to its current value emits no signal. It must
  // come before setting the effective speed, or a value above the old maximum would be cut.
  effective_->setMaximum(cpm_->value());
  effective_->setValue(static_cast<int>(s.effectiveCpm));
  groups_->setValue(s.groups);
  frequency_->setValue(static_cast<int>(s.frequencyHz));
  riseFall_->setValue(static_cast<int>(s.riseFallMs));
  // Called directly because setCurrentIndex emits nothing when the index is unchanged.
  showKind();
  showWordsPerMinute();
}

void SettingsRow::selectKochLesson(int lesson) {
  // If the index actually changes, its signal runs showKind(), which enables the lesson box.
  kind_->setCurrentIndex(static_cast<int>(CharacterSetKind::Koch));
  koch_->setValue(lesson);
}

// Every key missing from the store keeps the widget's current value as its fallback. The two
// indices are clamped, so a stored kind of 7 becomes 2 (a custom set). The numbers are not checked
// here, but the spin boxes clamp them to their ranges in setSettings().
void SettingsRow::load(const QSettings& store) {
  namespace keys = settings_keys;
  const PracticeSettings now = settings();
  PracticeSettings s = now;
  s.characters.kind = static_cast<CharacterSetKind>(std::clamp(
      store.value(keys::kCharacters, static_cast<int>(now.characters.kind)).toInt(), 0, 2));
  s.material = static_cast<MaterialKind>(
      std::clamp(store.value(keys::kMaterial, static_cast<int>(now.material)).toInt(), 0,
                 static_cast<int>(MaterialKind::Qso)));
  // These are read from the widgets, not from `now`, because settings() fills them only for the
  // kind currently chosen.
  s.characters.kochLesson = store.value(keys::kKochLesson, koch_->value()).toInt();
  s.characters.custom = store.value(keys::kCustomSet, custom_->text()).toString().toStdString();
  s.characterCpm = store.value(keys::kCharacterCpm, now.characterCpm).toDouble();
  s.effectiveCpm = store.value(keys::kEffectiveCpm, now.effectiveCpm).toDouble();
  s.groups = store.value(keys::kGroups, now.groups).toInt();
  s.frequencyHz = store.value(keys::kFrequency, now.frequencyHz).toDouble();
  s.riseFallMs = store.value(keys::kRiseFall, now.riseFallMs).toDouble();
  setSettings(s);
  conditions_->load(store);
}

// Writes the Koch lesson and the custom text whatever the kind is, so both survive a later change
// of kind. The indices are stored as the plain ints that load() clamps.
void SettingsRow::save(QSettings& store) const {
  namespace keys = settings_keys;
  store.setValue(keys::kCharacters, kind_->currentIndex());
  store.setValue(keys::kKochLesson, koch_->value());
  store.setValue(keys::kMaterial, material_->currentIndex());
  store.setValue(keys::kCustomSet, custom_->text());
  store.setValue(keys::kCharacterCpm, cpm_->value());
  store.setValue(keys::kEffectiveCpm, effective_->value());
  store.setValue(keys::kGroups, groups_->value());
  store.setValue(keys::kFrequency, frequency_->value());
  store.setValue(keys::kRiseFall, riseFall_->value());
  conditions_->save(store);
}

}  // namespace tikora
