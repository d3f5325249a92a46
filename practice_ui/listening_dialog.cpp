/*
 * Builds the export dialog, loads and saves its fields in QSettings, turns them into a
 * ListeningChoice and shows refusals beside the field concerned. Esporta does not accept the
 * dialog: it clears earlier refusals and emits exportRequested, and the caller either calls refuse
 * or closes the dialog. kFormats and kVoices are indexed by combo-box position, so their order
 * must match the lists. clearRefusals hides every problem label and resets the accessible
 * descriptions that refuse overwrites.
 */
#include "listening_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "page_widgets.h"
#include "settings_keys.h"
#include "ui_language.h"

namespace tikora {
namespace {

// The formats in the order of the list: MP3 first, the most widely played.
struct FormatEntry {
  const char* label;
  // An empty format stands for WAV.
  std::optional<ExportFormat> format;
  const char* extension;
};
// choice() picks an entry by the combo box's current index, and load() finds one by its extension,
// so this order is the list's order.
constexpr FormatEntry kFormats[] = {
    {"MP3", ExportFormat::Mp3, "mp3"},
    {"Ogg Vorbis", ExportFormat::Vorbis, "ogg"},
    {"Ogg Opus", ExportFormat::Opus, "opus"},
    {"FLAC", ExportFormat::Flac, "flac"},
    {"WAV", std::nullopt, "wav"},
};

// Where the values of the last use are kept, beside the window's settings.
using settings_keys::kListeningCount;
using settings_keys::kListeningFolder;
using settings_keys::kListeningFormat;
using settings_keys::kListeningSpeech;
using settings_keys::kListeningVoice;
// Index 0 is Italiano and 1 is Inglese, as in voice_.
constexpr const char* kVoices[] = {"it", "en"};  // in the order of the list

// A refusal's place: red words that wrap, hidden while there is none.
QLabel* problemLabel(const char* objectName) {
  QLabel* label = wrappingLabel(objectName);
  label->setStyleSheet(QStringLiteral("color: #b00020"));
  label->setVisible(false);
  return label;
}

QComboBox* comboBox(const char* objectName, const QStringList& items) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(objectName));
  box->addItems(items);
  return box;
}

}  // namespace

ListeningDialog::ListeningDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Esporta per l'ascolto"));
  count_ = new QSpinBox;
  count_->setObjectName(QStringLiteral("quantiEsercizi"));
  // QSpinBox clamps any value set outside 1 to 50, a loaded one included.
  count_->setRange(1, 50);
  count_->setValue(7);
  count_->setAccessibleDescription(
      tr("Quanti esercizi scrivere, ognuno con le impostazioni attuali e la sua chiave"));
  folder_ = new QLineEdit;
  folder_->setObjectName(QStringLiteral("cartellaAscolto"));
  folder_->setAccessibleName(tr("Cartella"));
  auto* browse = new QPushButton(tr("&Sfoglia…"));
  browse->setObjectName(QStringLiteral("sfoglia"));
  QStringList formats;
  for (const FormatEntry& f : kFormats) formats << QString::fromLatin1(f.label);
  format_ = comboBox("formato", formats);
  speech_ = comboBox("risposte", {tr("Nessuna"), tr("Dopo ogni gruppo"), tr("Alla fine")});
  voice_ = comboBox("voce", {tr("Italiano"), tr("Inglese")});
  folderProblem_ = problemLabel("motivoCartella");
  makeFolder_ = new QPushButton(tr("Crea la car&tella"));
  makeFolder_->setObjectName(QStringLiteral("creaCartella"));
  makeFolder_->setVisible(false);
  speechProblem_ = problemLabel("motivoRisposte");
  voiceProblem_ = problemLabel("motivoVoce");
  otherProblem_ = problemLabel("motivoEsportazione");

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  auto* form = new QFormLayout;
  // The label's buddy is always the field itself, even when a layout is placed in the row, so
  // "&Cartella" focuses the line edit and not Sfoglia.
  const auto row = [form](const QString& text, QWidget* field, QLayout* place = nullptr) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    if (place)
      form->addRow(label, place);
    else
      form->addRow(label, field);
  };
  row(tr("&Quanti esercizi:"), count_);
  row(tr("&Cartella:"), folder_, folderRow);
  auto* folderProblemRow = new QHBoxLayout;
  folderProblemRow->addWidget(folderProblem_, 1);
  folderProblemRow->addWidget(makeFolder_, 0, Qt::AlignTop);
  // An empty label keeps the problem text under the field column.
  form->addRow(QString(), folderProblemRow);
  row(tr("&Formato:"), format_);
  row(tr("&Risposte parlate:"), speech_);
  form->addRow(QString(), speechProblem_);
  row(tr("&Voce:"), voice_);
  form->addRow(QString(), voiceProblem_);
  QDialogButtonBox* buttons = dialogButtons(this, tr("&Esporta"), "esportaOra");
  // Esporta asks; the dialog closes once the export is done.
  disconnect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Earlier refusals are cleared before each request, so an old reason never stays beside a new
  // one.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    clearRefusals();
    emit exportRequested();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(otherProblem_);
  layout->addWidget(buttons);

  connect(browse, &QPushButton::clicked, this, &ListeningDialog::browse);
  connect(makeFolder_, &QPushButton::clicked, this, [this] {
    // mkpath also makes any missing parents, and it succeeds when the folder already exists;
    // clearing the refusals hides this button.
    if (QDir().mkpath(folder_->text())) {
      clearRefusals();
      return;
    }
    refuse(ListeningField::Folder, tr("La cartella «%1» non si può creare.").arg(folder_->text()));
    // Hidden after refuse, which shows the button again while the folder is missing.
    makeFolder_->setVisible(false);
  });
  // Speech index 0 is "Nessuna": with no spoken answers the voice is disabled.
  const auto voiceOn = [this] { voice_->setEnabled(speech_->currentIndex() != 0); };
  connect(speech_, &QComboBox::currentIndexChanged, this, voiceOn);
  // Called once so the starting state matches the first speech choice.
  voiceOn();
  clearRefusals();
}

void ListeningDialog::browse() {
  const QString folder =
      QFileDialog::getExistingDirectory(this, tr("Cartella degli esercizi"), folder_->text());
  if (!folder.isEmpty()) folder_->setText(folder);
}

void ListeningDialog::load(const QSettings& store) {
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  // Falls back to the home folder when there is no music location or it does not exist.
  const QString firstFolder = !music.isEmpty() && QDir(music).exists() ? music : QDir::homePath();
  count_->setValue(store.value(kListeningCount, 7).toInt());
  folder_->setText(store.value(kListeningFolder, firstFolder).toString());
  const QString extension = store.value(kListeningFormat).toString();
  // A stored extension not in the list, or no stored extension, leaves the current format
  // selected.
  for (std::size_t k = 0; k < std::size(kFormats); ++k)
    if (extension == QLatin1String(kFormats[k].extension))
      format_->setCurrentIndex(static_cast<int>(k));
  // Clamping keeps a stored index inside the list, so the combo box never ends up with nothing
  // selected.
  speech_->setCurrentIndex(
      std::clamp(store.value(kListeningSpeech, 0).toInt(), 0, speech_->count() - 1));
  // The default voice follows the interface language: English gives "en", any other language gives
  // "it".
  const QString shown =
      shownLocale().language() == QLocale::English ? QStringLiteral("en") : QStringLiteral("it");
  voice_->setCurrentIndex(
      store.value(kListeningVoice, shown).toString() == QLatin1String("en") ? 1 : 0);
}

void ListeningDialog::save(QSettings& store) const {
  const ListeningChoice c = choice();
  store.setValue(kListeningCount, c.count);
  store.setValue(kListeningFolder, c.folder);
  store.setValue(kListeningFormat, c.extension);
  // Speech is stored as its list index and the format as its extension, and each is read back that
  // way by load.
  store.setValue(kListeningSpeech, speech_->currentIndex());
  store.setValue(kListeningVoice, QString::fromLatin1(kVoices[voice_->currentIndex()]));
}

void ListeningDialog::refuse(ListeningField field, const QString& reason) {
  // Only one refusal is shown at a time.
  clearRefusals();
  // Both arrays are indexed by the ListeningField value: None 0, Folder 1, Speech 2, Voice 3. They
  // must follow the enum's order.
  QLabel* const places[] = {otherProblem_, folderProblem_, speechProblem_, voiceProblem_};
  QWidget* const fields[] = {nullptr, folder_, speech_, voice_};
  const auto k = static_cast<std::size_t>(field);
  places[k]->setText(reason);
  places[k]->setVisible(true);
  // The make-folder button appears only for a folder refusal where the folder is missing.
  if (field == ListeningField::Folder && !QDir(folder_->text()).exists())
    makeFolder_->setVisible(true);
  // None has no field, so nothing takes the focus.
  if (fields[k]) {
    fields[k]->setFocus();
    // A screen reader says the reason with the field it is in.
    fields[k]->setAccessibleDescription(reason);
  }
}

void ListeningDialog::clearRefusals() {
  for (QLabel* label : {folderProblem_, speechProblem_, voiceProblem_, otherProblem_}) {
    label->clear();
    label->setVisible(false);
  }
  makeFolder_->setVisible(false);
  folder_->setAccessibleDescription({});
  // Speech gets its standing description back, since refuse may have replaced it with a reason.
  speech_->setAccessibleDescription(
      tr("Una voce dice i caratteri dei gruppi, dopo ogni gruppo o tutti alla fine"));
  voice_->setAccessibleDescription({});
}

ListeningChoice ListeningDialog::choice() const {
  ListeningChoice c;
  c.count = count_->value();
  c.folder = folder_->text();
  const FormatEntry& f = kFormats[format_->currentIndex()];
  c.format = f.format;
  c.extension = QString::fromLatin1(f.extension);
  c.speech.on = speech_->currentIndex() != 0;
  // every is 1 for "Dopo ogni gruppo" and 0 both for "Alla fine" and for no speech.
  c.speech.every = speech_->currentIndex() == 1 ? 1 : 0;
  // The voice is filled in even when speech is off.
  c.speech.voice = kVoices[voice_->currentIndex()];
  return c;
}

}  // namespace tikora
