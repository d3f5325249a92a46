/*
 * Builds the sending page's widgets and wires them to its keying. A 20 ms ticker and a single-shot
 * precise keyer timer both call tick. The key pad's, combo box's and spin boxes' signals reach the
 * keying slots. chooseInput sets the pad's instrument, the keyer's iambic mode and the pad's
 * accessible description. The sidetone is open only while the page is shown.
 */
#include "sending_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "announcer.h"
#include "describe.h"
#include "key_pad.h"
#include "midi_key_input.h"
#include "page_widgets.h"
#include "pulse_sidetone.h"
#include "sending_page_parts.h"

namespace tikora {
namespace {

// The ticker's interval: how often, while sending, tick advances the keyer and redraws the decoded
// text.
constexpr int kTickMs = 20;

}  // namespace

SendingPage::SendingPage(QWidget* parent)
    : QWidget(parent),
      keyer_(unitOfCpm(kFirstKeyerCpm), IambicMode::A),
      sidetone_(new PulseSidetone(this)) {
  auto* page = new QHBoxLayout(this);
  // Built before any connection below, since those connections use the widgets these two create.
  page->addWidget(buildKeyColumn(), 1);
  page->addWidget(buildResultBox(), 1);
  announcer_ = new Announcer(this);
  // now() adds the offset of the last key event seen to this clock's elapsed time.
  clock_.start();
  ticker_.setInterval(kTickMs);
  connect(&ticker_, &QTimer::timeout, this, &SendingPage::tick);
  // Fires once at the keyer's next change. It is precise so that a dot or dash ends on time rather
  // than at the next tick.
  keyerTimer_.setSingleShot(true);
  keyerTimer_.setTimerType(Qt::PreciseTimer);
  connect(&keyerTimer_, &QTimer::timeout, this, &SendingPage::tick);
  connect(sidetone_, &PulseSidetone::audibleChanged, this, &SendingPage::showSidetone);
  connect(newTarget_, &QPushButton::clicked, this, &SendingPage::newTargetRequested);
  connect(finish_, &QPushButton::clicked, this, &SendingPage::finish);
  connect(input_, &QComboBox::currentIndexChanged, this, &SendingPage::chooseInput);
  connect(speed_, &QSpinBox::valueChanged, this, &SendingPage::keyerSpeed);
  // The box's percent becomes the sidetone's level as a fraction: 50 gives 0.5.
  connect(volume_, &QSpinBox::valueChanged, this,
          [this](int percent) { sidetone_->setLevel(percent / 100.0); });
  connect(pad_, &KeyPad::straightKey, this, &SendingPage::straightKey);
  connect(pad_, &KeyPad::paddle, this, &SendingPage::paddle);
  connect(pad_, &KeyPad::finishRequested, this, &SendingPage::finish);
  connect(pad_, &KeyPad::released, this, &SendingPage::released);
  connect(chooseKeys_, &QPushButton::clicked, this, &SendingPage::chooseKeys);
  // While the pad learns the paddle keys it asks for each one in turn, and each request is shown
  // and said.
  connect(pad_, &KeyPad::paddleKeyWanted, this, [this](Paddle paddle) {
    keysStatus_->setText(paddle == Paddle::Dot
                             ? tr("Premi sulla tastiera il tasto dei punti (Esc annulla).")
                             : tr("Premi il tasto delle linee."));
    announcer_->announce(keysStatus_->text());
  });
  connect(pad_, &KeyPad::paddleKeysLearnt, this, [this] {
    showPaddleKeys();
    announcer_->announce(keysStatus_->text());
    emit paddleKeysChosen();
  });
  setTabOrder(newTarget_, input_);
  setTabOrder(input_, chooseKeys_);
  setTabOrder(chooseKeys_, speed_);
  setTabOrder(speed_, volume_);
  setTabOrder(volume_, pad_);
  setTabOrder(pad_, finish_);
  // Names the paddle keys in the list and the status line first; chooseInput(0) then starts on the
  // straight key with Space.
  showPaddleKeys();
  chooseInput(0);
}

int SendingPage::toneVolume() const { return volume_->value(); }

void SendingPage::setToneVolume(int percent) { volume_->setValue(percent); }

// The key area loses the focus while the page's children go: nothing of
// the page may answer then.
SendingPage::~SendingPage() { pad_->disconnect(this); }

QWidget* SendingPage::buildKeyColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  targetText_ = wrappingLabel("testoDaTrasmettere");
  QFont fixed = targetText_->font();
  fixed.setFamily(QStringLiteral("monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  targetText_->setFont(fixed);
  newTarget_ = new QPushButton(tr("Nuovo testo"));
  newTarget_->setObjectName(QStringLiteral("nuovoTesto"));
  describe(newTarget_, QString(), tr("Nuovi gruppi da trasmettere, dai caratteri della lezione"));
  layout->addWidget(new QLabel(tr("Testo da trasmettere:")));
  layout->addWidget(targetText_);
  layout->addWidget(newTarget_, 0, Qt::AlignLeft);

  input_ = new QComboBox;
  input_->setObjectName(QStringLiteral("strumento"));
  input_->addItems({tr("Tasto verticale: Spazio"), tr("Tasto verticale: Ctrl sinistro"),
                    tr("Tasto verticale: Ctrl destro"),
                    tr("Paletti giambici, modo A (Ctrl sinistro punto, destro linea)"),
                    tr("Paletti giambici, modo B (Ctrl sinistro punto, destro linea)")});
  describe(input_, tr("Strumento"),
           tr("Con che cosa si trasmette: un tasto verticale o i paletti"));
  speed_ = new QSpinBox;
  speed_->setObjectName(QStringLiteral("velocitaKeyer"));
  // The keyer speed in characters per minute, bounded to 20–250; chooseInput enables it only for
  // the paddles.
  speed_->setRange(20, 250);
  speed_->setValue(kFirstKeyerCpm);
  describe(speed_, tr("Velocità del keyer"),
           tr("Caratteri al minuto dei punti e delle linee dei paletti"));
  chooseKeys_ = new QPushButton(tr("Tasti dei paletti…"));
  chooseKeys_->setObjectName(QStringLiteral("tastiPaletti"));
  chooseKeys_->setAccessibleDescription(
      tr("Sceglie i due tasti della tastiera dei paletti: si premono uno dopo l'altro"));
  // The list as wide as the column, not as its longest choice, and the
  // keyer's controls on a row of their own: the column fits a narrow page.
  input_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  input_->setMinimumContentsLength(16);
  auto* row = new QHBoxLayout;
  row->addWidget(buddyLabel(tr("Str&umento:"), input_));
  row->addWidget(input_, 1);
  layout->addLayout(row);
  auto* keyerRow = new QHBoxLayout;
  keyerRow->addWidget(chooseKeys_);
  keyerRow->addWidget(buddyLabel(tr("Velocità del ke&yer:"), speed_));
  keyerRow->addWidget(speed_);
  keyerRow->addStretch(1);
  layout->addLayout(keyerRow);

  volume_ = new QSpinBox;
  volume_->setObjectName(QStringLiteral("volumeTono"));
  volume_->setRange(0, 100);
  volume_->setValue(100);
  volume_->setSuffix(tr(" %"));
  describe(volume_, tr("Volume del tono"),
           tr("Il volume del tono del tasto, in percento di quello degli esercizi"));
  auto* volumeRow = new QHBoxLayout;
  volumeRow->addWidget(buddyLabel(tr("Volume del tono:"), volume_));
  volumeRow->addWidget(volume_);
  volumeRow->addStretch(1);
  layout->addLayout(volumeRow);

  pad_ = new KeyPad;
  pad_->setObjectName(QStringLiteral("tasto"));
  layout->addWidget(buddyLabel(tr("Tasto, premi &qui:"), pad_));
  layout->addWidget(pad_);
  keysStatus_ = wrappingLabel("statoPaletti");
  layout->addWidget(keysStatus_);
  midiStatus_ = wrappingLabel("midi");
  layout->addWidget(midiStatus_);
  sidetoneNote_ = wrappingLabel("notaTono");
  layout->addWidget(sidetoneNote_);
  layout->addWidget(new QLabel(tr("Decodificato:")));
  decoded_ = wrappingLabel("decodificato");
  // The decoded text uses the target's fixed-width font, so the two line up character by
  // character.
  decoded_->setFont(fixed);
  layout->addWidget(decoded_);
  finish_ = new QPushButton(tr("Fine"));
  finish_->setObjectName(QStringLiteral("fine"));
  describe(finish_, QString(),
           tr("Termina la trasmissione e mostra il punteggio (anche Invio sul tasto)"));
  layout->addWidget(finish_, 0, Qt::AlignLeft);
  historyProblem_ = wrappingLabel("storiaTrasmissione");
  // Hidden until setHistoryProblem is given a non-empty text.
  historyProblem_->setVisible(false);
  layout->addWidget(historyProblem_);
  layout->addStretch(1);
  return column;
}

QWidget* SendingPage::buildResultBox() {
  const ResultBox r =
      resultBox({tr("Punteggio"), "punteggio", "sintesiTrasmissione", "figure",
                 "allineamentoTrasmissione", tr("Gruppi da trasmettere e decodificati")});
  summary_ = r.summary;
  figures_ = r.details;
  alignment_ = r.alignment;
  return r.box;
}

void SendingPage::chooseInput(int index) {
  // The indexes follow the list's five items. Items 3 and 4 are both paddles and differ only in
  // mode, which is B for index 4.
  const KeyInput inputs[] = {KeyInput::SpaceKey, KeyInput::LeftCtrlKey, KeyInput::RightCtrlKey,
                             KeyInput::Paddles, KeyInput::Paddles};
  // Releases any key or paddle held on the old instrument, ending a sending's element before the
  // input changes.
  released();
  pad_->setInput(inputs[index]);
  keyer_.setMode(index == 4 ? IambicMode::B : IambicMode::A);
  speed_->setEnabled(inputs[index] == KeyInput::Paddles);
  const char* how[] = {
      QT_TR_NOOP("Tieni premuto Spazio o il pulsante del mouse per il tono"),
      QT_TR_NOOP("Tieni premuto Ctrl sinistro o il pulsante del mouse per il tono"),
      QT_TR_NOOP("Tieni premuto Ctrl destro o il pulsante del mouse per il tono")};
  // how has three entries, and it is reached only for the straight key items 0 to 2.
  if (inputs[index] != KeyInput::Paddles) return describe(pad_, tr("Tasto"), tr(how[index]));
  const PaddleKeys& keys = pad_->paddleKeys();
  // For the paddles the description names the chosen keys, so showPaddleKeys rebuilds it whenever
  // they change.
  pad_->setAccessibleDescription(tr("%1 o pulsante sinistro punti, %2 o pulsante destro linee")
                                     .arg(paddleKeyName(keys.dot), paddleKeyName(keys.dash)));
}

PaddleKeys SendingPage::paddleKeys() const { return pad_->paddleKeys(); }

void SendingPage::setPaddleKeys(const PaddleKeys& keys) {
  pad_->setPaddleKeys(keys);
  showPaddleKeys();
}

void SendingPage::chooseKeys() {
  // Switching to item 3 goes through currentIndexChanged into chooseInput, so the pad is on
  // paddles before it learns the keys.
  if (pad_->input() != KeyInput::Paddles) input_->setCurrentIndex(3);
  // The pad needs focus to receive the two key presses it learns.
  pad_->setFocus(Qt::OtherFocusReason);
  pad_->learnPaddleKeys();
}

void SendingPage::showPaddleKeys() {
  const PaddleKeys& keys = pad_->paddleKeys();
  const QString dot = paddleKeyName(keys.dot);
  const QString dash = paddleKeyName(keys.dash);
  // Items 3 and 4 carry the current key names in their captions.
  input_->setItemText(3, tr("Paletti giambici, modo A (%1 punto, %2 linea)").arg(dot, dash));
  input_->setItemText(4, tr("Paletti giambici, modo B (%1 punto, %2 linea)").arg(dot, dash));
  keysStatus_->setText(tr("Paletti: %1 i punti, %2 le linee.").arg(dot, dash));
  // Redescribes the pad with the new key names, but only while paddles are in use.
  if (pad_->input() == KeyInput::Paddles) chooseInput(input_->currentIndex());
}

// The status line follows adapters plugged in and out, and a change is
// said aloud.
void SendingPage::setMidiSource(std::unique_ptr<MidiSource> source) {
  // The page owns the new input from here, and each call adds another one.
  auto* midi = new MidiKeyInput(std::move(source), this);
  // changed tells an adapter unplugged after the start apart from none found at the start. The
  // lambda is copied into the connection below.
  const auto show = [this, midi](bool changed) {
    midiStatus_->setText(midi->available() ? tr("Tasto MIDI: %1.").arg(midi->description())
                         : changed
                             ? tr("Tasto MIDI scollegato: si trasmette con la tastiera o il mouse.")
                             : tr("Nessun tasto MIDI: si trasmette con la tastiera o il mouse."));
  };
  show(false);
  connect(midi, &MidiKeyInput::action, this, &SendingPage::midiAction);
  // Only changes are announced; the first status, set above, is shown silently.
  connect(midi, &MidiKeyInput::inputsChanged, this, [this, show] {
    show(true);
    announcer_->announce(midiStatus_->text());
  });
}

void SendingPage::setHistoryProblem(const QString& problem) {
  historyProblem_->setText(problem);
  // The line is shown only when there is a problem to report; an empty text hides it.
  historyProblem_->setVisible(!problem.isEmpty());
}

void SendingPage::setTone(double frequencyHz, double riseFallMs) {
  toneHz_ = frequencyHz;
  toneRiseFallMs_ = riseFallMs;
  // Reopened at once only if it is already open; otherwise showEvent opens it with these values.
  if (sidetone_->isOpen()) sidetone_->open(toneHz_, toneRiseFallMs_);
}

void SendingPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Opened with the tone last given to setTone, after which the note tells whether it can be
  // heard.
  sidetone_->open(toneHz_, toneRiseFallMs_);
  showSidetone(sidetone_->audible());
}

void SendingPage::hideEvent(QHideEvent* event) {
  sidetone_->close();
  QWidget::hideEvent(event);
}

// Said quietly, on the page only: the keys work without a sidetone.
void SendingPage::showSidetone(bool audible) {
  // Empty when the tone sounds, so the note shows only when it cannot be heard.
  sidetoneNote_->setText(audible ? QString() : tr("Tono del tasto non disponibile"));
}

}  // namespace tikora
