/*
 * Builds the dialog for checking a copy against a key opened from file. It shows the key's name
 * and exercise description above a multi-line field for the learner's copy, and copy() returns
 * that field's text. The accept button, labelled Verifica, comes from dialogButtons.
 */
#include "key_check_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "page_widgets.h"

namespace tikora {

KeyCheckDialog::KeyCheckDialog(const QString& keyName, const QString& exercise, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Verifica da file"));
  auto* about = new QLabel(tr("Chiave: %1\n%2").arg(keyName, exercise));
  about->setObjectName(QStringLiteral("chiaveAperta"));
  about->setWordWrap(true);
  // Selectable, so the learner can copy the key name or the description with the mouse.
  about->setTextInteractionFlags(Qt::TextSelectableByMouse);
  copy_ = new QPlainTextEdit;
  copy_->setObjectName(QStringLiteral("copiaDaFile"));
  // Tab moves the focus on to the buttons instead of putting a tab character into the copy.
  copy_->setTabChangesFocus(true);
  copy_->setAccessibleName(tr("Copia"));
  copy_->setAccessibleDescription(tr("Scrivi o incolla qui la copia fatta ascoltando l'esercizio"));
  QFont fixed = copy_->font();
  // The generic "monospace" family and the TypeWriter hint together make font matching pick a
  // fixed-width face.
  fixed.setFamily(QStringLiteral("monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  copy_->setFont(fixed);
  auto* label = new QLabel(tr("&Copia:"));
  // The buddy makes the label's Alt+C mnemonic focus the copy field.
  label->setBuddy(copy_);
  QDialogButtonBox* buttons = dialogButtons(this, tr("&Verifica"), "verificaDaFile");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addWidget(label);
  // Stretch 1 lets the copy field take whatever height the dialog gains.
  layout->addWidget(copy_, 1);
  layout->addWidget(buttons);
  copy_->setFocus();
}

QString KeyCheckDialog::copy() const { return copy_->toPlainText(); }

}  // namespace tikora
