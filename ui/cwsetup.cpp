/*
 * Builds the setup window from three sample-rate options, an amplitude field and an OK button, and
 * writes them back to the shared Modulo1 only through applicaSetup on OK. The caller runs preset
 * to show the current values before showing the window. While keepsFocus() holds, Tab and key
 * presses on the options are swallowed, so focus stays where it is.
 */
#include "cwsetup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "describe.h"
#include "icon.h"
#include "keyboard.h"
#include "settings_file.h"
#include "setup_logic.h"
#include "twips.h"

namespace tikora {

CWsetup::CWsetup(Modulo1& shared) : QWidget(nullptr, Qt::Window), m_(shared) {
  // Only a close destroys the window; OK's hide leaves it alive for the next preset.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("CWsetup"));
  setWindowTitle(tr("Setup"));
  setWindowIcon(programIcon());
  setGeometry(rectTw(2430, 2700, 3135, 2985));

  auto* rateLabel = new QLabel(tr("Frequenza di campionamento:"), this);
  rateLabel->setObjectName(QStringLiteral("Label1_0"));
  rateLabel->setGeometry(rectTw(240, 240, 2175, 255));
  const char* captions[] = {"11025Hz", "22050Hz", "44100Hz"};
  // The options stack 360 apart: k = 0, 1, 2 put their tops at 480, 840 and 1200.
  for (int k = 0; k < 3; ++k) {
    options_[k] = new QRadioButton(QString::fromLatin1(captions[k]), this);
    options_[k]->setObjectName(QStringLiteral("Option%1").arg(k + 1));
    options_[k]->setGeometry(rectTw(240, 480 + 360 * k, 975, 375));
    // Routes each option's keys through eventFilter below.
    options_[k]->installEventFilter(this);
  }
  // The first option is the default until preset picks another.
  options_[0]->setChecked(true);
  auto* ampLabel = new QLabel(tr("Ampiezza:"), this);
  ampLabel->setObjectName(QStringLiteral("Label1_1"));
  ampLabel->setGeometry(rectTw(240, 1800, 855, 255));
  amp_ = new QLineEdit(QStringLiteral("20000"), this);
  amp_->setObjectName(QStringLiteral("amp"));
  amp_->setGeometry(rectTw(1200, 1800, 615, 285));
  withoutLengthLimit(amp_);
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("Command1"));
  ok_->setGeometry(rectTw(240, 2400, 2655, 375));
  pressedByEnter(ok_);

  describe(amp_, tr("Ampiezza"), tr("Ampiezza di picco del tono, da 1000 a 32767"));
  describe(ok_, tr("OK"), tr("Applica la frequenza di campionamento e l'ampiezza"));
  for (QRadioButton* option : options_)
    describe(option, QString(), tr("Frequenza di campionamento"));
  // Ties each label to the control it names, the rate label to the first option.
  rateLabel->setBuddy(options_[0]);
  ampLabel->setBuddy(amp_);

  setTabOrder(options_[0], options_[1]);
  setTabOrder(options_[1], options_[2]);
  setTabOrder(options_[2], amp_);
  setTabOrder(amp_, ok_);
  connect(ok_, &QPushButton::clicked, this, &CWsetup::Command1_Click);
}

void CWsetup::preset() {
  // A negative index means the rate matches no option, and the current choice stays checked.
  const int option = opzionePerFrequenza(m_.fcamp);
  if (option >= 0) options_[option]->setChecked(true);
  amp_->setText(QString::fromStdString(decimale(m_.ampiezza)));
}

bool CWsetup::focusNextPrevChild(bool next) {
  // Returning true while keepsFocus() holds ends the Tab move there, so focus does not leave.
  return keepsFocus() || QWidget::focusNextPrevChild(next);
}

// An option takes the arrow keys to move to the next option and select it:
// a queued key press never reaches it.
bool CWsetup::eventFilter(QObject* watched, QEvent* event) {
  if (keepsFocus() && event->type() == QEvent::KeyPress) return true;
  return QWidget::eventFilter(watched, event);
}

void CWsetup::Command1_Click() {
  // The options are siblings and exclusive, so at most one is checked; -1 is passed when none is.
  int selected = -1;
  for (int k = 0; k < 3; ++k)
    if (options_[k]->isChecked()) selected = k;
  // The amplitude goes as raw text, so its parsing and range are applicaSetup's.
  applicaSetup(m_, selected, amp_->text().toStdString());
  hide();
}

}  // namespace tikora
