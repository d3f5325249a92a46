/*
 * Builds the fixed-size information dialog: title, version, notices, an etched separator, OK and a
 * system-information button. The constructor lays out the widgets, describes them for assistive
 * technology, sets the tab order and wires the buttons, then runs Form_Load for the texts that
 * depend on language and version, and gives OK the focus. The system-information button passes the
 * registry, launcher and message owner, given to the dialog, to StartSysInfo.
 */
#include "infor.h"

#include <QLabel>
#include <QPushButton>

#include "describe.h"
#include "icon.h"
#include "keyboard.h"
#include "twips.h"
#include "version.h"

namespace tikora {
namespace {

// The texts are translated in the dialog (Infor's context).
const char* const kDisclaimer = QT_TRANSLATE_NOOP(
    "tikora::Infor",
    "Avviso: il programma genera file \".wav\" di lunghezza elevata. Esempio: 48 gruppi a "
    "35cpm e 11KHz occupano circa 10Mega.");
// QT_TRANSLATE_NOOP only marks the text; tr() translates it where the label is made.
const char* const kNotice = QT_TRANSLATE_NOOP(
    "tikora::Infor",
    "Uso e distribuzione liberi e gratuiti, senza fini di lucro, purché le copie restino "
    "invariate. Per scrivere agli autori o sostenerli con un contributo volontario, visita la "
    "pagina del progetto.");
const char* const kCredit = QT_TRANSLATE_NOOP("tikora::Infor", "gli autori di Tikora");

// Every label wraps and sits top-left, so a long translation grows downward inside its fixed
// rectangle.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect where) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(where);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// One line of the etched separator, `thickness` pixels high.
void line(QWidget* parent, QColor colour, int left, int top, int right, int thickness) {
  // A plain widget filled with its palette's Window colour draws the line; it has no text and no
  // focus.
  auto* w = new QWidget(parent);
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  // The +1 keeps the right end inside the line: from 90 to 5654 it covers both end pixels.
  w->setGeometry(px(left), px(top), px(right) - px(left) + 1, thickness);
}

}  // namespace

Infor::Infor(Registry& registry, Launcher& launcher)
    : QDialog(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      launcher_(launcher),
      messages_(this) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Infor"));
  setWindowIcon(noIcon());
  setGeometry(rectTw(2340, 1935, 5730, 3555));
  // Fixes the size just set, so the user cannot resize the dialog.
  setFixedSize(size());

  cmdOK_ = new QPushButton(tr("OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setGeometry(rectTw(4245, 2625, 1260, 345));
  // As the default button, OK takes Enter and accepts.
  cmdOK_->setDefault(true);
  picIcon_ = label(this, "picIcon", {}, rectTw(240, 240, 540, 540));
  picIcon_->setPixmap(programPixmap(32));
  picIcon_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picIcon_->setLineWidth(2);
  picIcon_->setAlignment(Qt::AlignCenter);
  // The icon takes the tab focus so a screen reader can reach its description.
  picIcon_->setFocusPolicy(Qt::StrongFocus);
  cmdSysInfo_ = new QPushButton(tr("&System Info..."), this);
  cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
  cmdSysInfo_->setGeometry(rectTw(4260, 3075, 1245, 345));
  label(this, "lblDisclaimer", tr(kDisclaimer), rectTw(255, 2625, 3870, 825));
  // Left empty here; Form_Load fills it and the version.
  lblTitle_ = label(this, "lblTitle", {}, rectTw(1050, 240, 3885, 480));
  lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont bold = lblTitle_->font();
  bold.setPointSizeF(8.25);
  bold.setBold(true);
  lblTitle_->setFont(bold);
  lblVersion_ = label(this, "lblVersion", {}, rectTw(1050, 780, 3885, 225));
  label(this, "Label1", tr(kNotice), rectTw(1080, 1200, 3615, 855));
  // A 1-pixel grey line over a 2-pixel white one 15 lower and 15 further right gives the etched
  // look.
  line(this, QColor(128, 128, 128), 90, 2445, 5654, 1);
  line(this, Qt::white, 105, 2460, 5654, 2);

  describe(cmdOK_, tr("OK"), tr("Chiude questa finestra"));
  describe(picIcon_, tr("Icona di Tikora"), tr("Un punto e una linea del codice Morse"));
  describe(cmdSysInfo_, tr("Informazioni di sistema"),
           tr("Avvia lo strumento di informazioni sul sistema"));

  // Tab runs OK, icon, system information, then wraps.
  setTabOrder(cmdOK_, picIcon_);
  setTabOrder(picIcon_, cmdSysInfo_);
  connect(cmdOK_, &QPushButton::clicked, this, &Infor::accept);
  connect(cmdSysInfo_, &QPushButton::clicked, this, &Infor::cmdSysInfo_Click);
  // Must run after lblTitle_ and lblVersion_ exist, because it writes their text.
  Form_Load();
  // Last, so the dialog opens with OK focused whatever Form_Load or setTabOrder did.
  cmdOK_->setFocus();
}

void Infor::Form_Load() {
  setWindowTitle(tr("Informazioni su Tikora"));
  lblVersion_->setText(
      tr("Versione %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
  // Only the credit is translated; the prefix with its two spaces stays the same in every
  // language.
  lblTitle_->setText(QStringLiteral("Tikora  by ") + tr(kCredit));
  // Screen readers summarise a dialog by its longer texts (three words or
  // more): the version is named so that it is among them.
  lblVersion_->setAccessibleName(tr("%1 di Tikora").arg(lblVersion_->text()));
}

bool Infor::focusNextPrevChild(bool next) {
  // While keepsFocus() holds, true ends the Tab move and focus stays on the current control.
  return keepsFocus() || QDialog::focusNextPrevChild(next);
}

// The check for a regular file goes in as regularFileExists, and messages_ receives any message
// the start produces.
void Infor::cmdSysInfo_Click() { StartSysInfo(registry_, regularFileExists, launcher_, messages_); }

}  // namespace tikora
