#include "listening_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "page_widgets.h"

namespace tikora {
namespace {

// The formats in the order of the list: MP3 first, the most widely played.
struct FormatEntry {
  const char* label;
  std::optional<ExportFormat> format;
  const char* extension;
};
constexpr FormatEntry kFormats[] = {
    {"MP3", ExportFormat::Mp3, "mp3"},
    {"Ogg Vorbis", ExportFormat::Vorbis, "ogg"},
    {"Ogg Opus", ExportFormat::Opus, "opus"},
    {"FLAC", ExportFormat::Flac, "flac"},
    {"WAV", std::nullopt, "wav"},
};

QComboBox* comboBox(const char* objectName, const QStringList& items) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(objectName));
  box->addItems(items);
  return box;
}

}  // namespace

ListeningDialog::ListeningDialog(const QString& folder, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Esporta per l'ascolto"));
  count_ = new QSpinBox;
  count_->setObjectName(QStringLiteral("quantiEsercizi"));
  count_->setRange(1, 50);
  count_->setValue(7);
  count_->setAccessibleDescription(
      tr("Quanti esercizi scrivere, ognuno con le impostazioni attuali e la sua chiave"));
  folder_ = new QLineEdit(folder);
  folder_->setObjectName(QStringLiteral("cartellaAscolto"));
  folder_->setAccessibleName(tr("Cartella"));
  auto* browse = new QPushButton(tr("S&foglia…"));
  browse->setObjectName(QStringLiteral("sfoglia"));
  QStringList formats;
  for (const FormatEntry& f : kFormats) formats << QString::fromLatin1(f.label);
  format_ = comboBox("formato", formats);
  speech_ = comboBox("risposte", {tr("Nessuna"), tr("Dopo ogni gruppo"), tr("Alla fine")});
  speech_->setAccessibleDescription(
      tr("Una voce dice i caratteri dei gruppi, dopo ogni gruppo o tutti alla fine"));
  voice_ = comboBox("voce", {tr("Italiano"), tr("Inglese")});

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  auto* form = new QFormLayout;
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
  row(tr("&Formato:"), format_);
  row(tr("&Risposte parlate:"), speech_);
  row(tr("&Voce:"), voice_);
  QDialogButtonBox* buttons = dialogButtons(this, tr("&Esporta"), "esportaOra");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(browse, &QPushButton::clicked, this, &ListeningDialog::browse);
  const auto voiceOn = [this] { voice_->setEnabled(speech_->currentIndex() != 0); };
  connect(speech_, &QComboBox::currentIndexChanged, this, voiceOn);
  voiceOn();
}

void ListeningDialog::browse() {
  const QString folder =
      QFileDialog::getExistingDirectory(this, tr("Cartella degli esercizi"), folder_->text());
  if (!folder.isEmpty()) folder_->setText(folder);
}

ListeningChoice ListeningDialog::choice() const {
  ListeningChoice c;
  c.count = count_->value();
  c.folder = folder_->text();
  const FormatEntry& f = kFormats[format_->currentIndex()];
  c.format = f.format;
  c.extension = QString::fromLatin1(f.extension);
  c.speech.on = speech_->currentIndex() != 0;
  c.speech.every = speech_->currentIndex() == 1 ? 1 : 0;
  c.speech.voice = voice_->currentIndex() == 1 ? "en" : "it";
  return c;
}

}  // namespace tikora
