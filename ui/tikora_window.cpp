/*
 * Builds the main window's controls at fixed twip positions, hands the window to the session as
 * its view, and routes each button and menu action to the exercise engine, the session or a
 * companion window made on first use. The engine reports back through the view methods: field
 * texts, the player's file, the status line (translated, refitted, spoken and signalled) and the
 * groups window's label and height. The generate button runs the engine directly, then drops
 * queued mouse and key input, and only after that passes on the Up-arrow presses counted through
 * postUpArrows. The groups window and the two dialogs are held through QPointer and deleted with
 * the main window.
 */
#include "tikora_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "accessibility.h"
#include "announcer.h"
#include "describe.h"
#include "finestra.h"
#include "frame_margins.h"
#include "icon.h"
#include "input_drain.h"
#include "key_queue.h"
#include "keyboard.h"
#include "player_strip.h"
#include "status.h"
#include "twips.h"

namespace tikora {
namespace {

// Client size and screen place in twips: 4455 x 3330 at (2295, 2475) is 297 x 222 pixels at (153,
// 165).
constexpr int kClientWidth = 4455;
constexpr int kClientHeight = 3330;
constexpr int kScreenLeft = 2295;
constexpr int kScreenTop = 2475;

// A control of the client area with its name, text and place.
template <typename Control>
Control* control(QWidget* parent, const char* name, const QString& text, QRect where) {
  auto* c = new Control(text, parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setGeometry(where);
  return c;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect where) {
  auto* b = control<QPushButton>(parent, name, caption, where);
  // Auto-default, so Enter presses the button while it has the focus.
  pressedByEnter(b);
  return b;
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, QRect where) {
  auto* box = control<QLineEdit>(parent, name, text, where);
  withoutLengthLimit(box);
  return box;
}

// Labels that size themselves to their text grow or shrink sideways.
void fitWidth(QLabel* l) { l->resize(l->sizeHint().width(), l->height()); }

// Shows a window without an owner, in front and active.
void bringUp(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

// The default end of the run: every top-level window is asked to close before the event loop is
// left.
void endTheRun() {
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

}  // namespace

// An empty endProgram falls back to endTheRun. The session gets this window twice, as two of the
// interfaces it works with, along with the shared values, the engine's intestazione(), the random
// source and the file store.
Tikora::Tikora(Services services, std::function<void()> endProgram)
    : shared_(services.shared),
      generator_(services.generator),
      registry_(services.registry),
      launcher_(services.launcher),
      session_(shared_, generator_.intestazione(), services.rnd, services.store, *this, *this,
               endProgram ? std::move(endProgram) : endTheRun) {
  installAccessibility();
  setObjectName(QStringLiteral("Tikora"));
  setWindowTitle(QStringLiteral("Tikora"));
  setWindowIcon(programIcon());

  auto* client = new QWidget(this);
  setCentralWidget(client);
  // In tab order; the labels never take the focus.
  cpm_ = textBox(client, "cpm", QStringLiteral("35"), rectTw(1080, 330, 615, 285));
  grp_ = textBox(client, "grp", QStringLiteral("48"), rectTw(1080, 840, 615, 285));
  frqz_ = textBox(client, "frqz", QStringLiteral("750"), rectTw(1080, 1320, 615, 285));
  shp_ = textBox(client, "shp", QStringLiteral("5"), rectTw(1080, 1800, 615, 285));
  trx_ = button(client, "trx", tr("&Genera && Tx"), rectTw(2040, 360, 2055, 495));
  esci_ = button(client, "esci", tr("&Esci"), rectTw(2040, 1800, 2055, 375));
  QLabel* captions[] = {
      control<QLabel>(client, "Label1", tr("Velocità"), rectTw(120, 390, 570, 195)),
      control<QLabel>(client, "Label2", tr("Frequenza"), rectTw(120, 1350, 750, 195)),
      control<QLabel>(client, "Label3", tr("Gruppi"), rectTw(120, 870, 735, 255)),
      control<QLabel>(client, "Label4", tr("Tr/Tf (ms)"), rectTw(120, 1830, 855, 255))};
  // Only the first two captions are resized to their text; the other two keep the widths given
  // here.
  fitWidth(captions[0]);
  fitWidth(captions[1]);
  // The captions are listed as Velocità, Frequenza, Gruppi, Tr/Tf, so index 1 goes with frqz_ and
  // index 2 with grp_.
  captions[0]->setBuddy(cpm_);
  captions[1]->setBuddy(frqz_);
  captions[2]->setBuddy(grp_);
  captions[3]->setBuddy(shp_);
  // The status line starts at the ready text, in the learner's language.
  stato_ = control<QLabel>(client, "stato", QString::fromStdString(statusInLanguage(kStatoPronto)),
                           rectTw(120, 2280, 915, 195));
  QPalette blue = stato_->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  stato_->setPalette(blue);
  fitWidth(stato_);
  // One announcer speaks both the status changes and the player strip's spoken texts.
  announcer_ = new Announcer(client);
  player_ = new PlayerStrip(client);
  player_->setObjectName(QStringLiteral("Player"));
  player_->setGeometry(rectTw(120, 2520, 4215, 615));
  command1_ = button(client, "Command1", tr("Visualizza gruppi"), rectTw(2040, 1080, 2055, 495));

  describe(cpm_, tr("Velocità"), tr("Velocità in caratteri al minuto, da 20 a 550"));
  describe(grp_, tr("Gruppi"), tr("Numero di gruppi di cinque caratteri, da 1 a 100"));
  describe(frqz_, tr("Frequenza"), tr("Frequenza del tono in hertz, da 50 a 2000"));
  describe(shp_, tr("Tempo di salita e discesa"),
           tr("Tempo di salita e di discesa di ogni elemento, in millisecondi"));
  describe(trx_, tr("Genera e trasmetti"), tr("Genera un nuovo esercizio e lo riproduce"));
  describe(esci_, tr("Esci"), tr("Salva le impostazioni e chiude il programma"));
  describe(command1_, tr("Visualizza gruppi"), tr("Mostra i gruppi dell'ultimo esercizio"));
  describe(stato_, QString(), tr("Stato della generazione"));

  QWidget* order[] = {cpm_, grp_, frqz_, shp_, trx_, esci_, player_, command1_};
  // Seven setTabOrder calls chain the eight stops pairwise; the k + 1 bound stops before the last,
  // which has no successor.
  for (std::size_t k = 0; k + 1 < std::size(order); ++k) setTabOrder(order[k], order[k + 1]);

  QMenu* infosetup = menuBar()->addMenu(tr("&Info && Setup"));
  infosetup->setObjectName(QStringLiteral("infosetup"));
  setup_ = infosetup->addAction(tr("&Setup"));
  setup_->setObjectName(QStringLiteral("setup"));
  about_ = infosetup->addAction(tr("&About"));
  about_->setObjectName(QStringLiteral("About"));

  connect(trx_, &QPushButton::clicked, this, &Tikora::trx_Click);
  connect(esci_, &QPushButton::clicked, this, &Tikora::esci_Click);
  connect(command1_, &QPushButton::clicked, this, &Tikora::Command1_Click);
  connect(setup_, &QAction::triggered, this, &Tikora::setup_Click);
  connect(about_, &QAction::triggered, this, &Tikora::About_Click);
  connect(player_, &PlayerStrip::spoken, announcer_, &Announcer::announce);

  // The client area, below the menu bar, has a fixed size and screen place.
  const int menu = menuBar()->sizeHint().height();
  // Say the menu bar is 20 pixels high: the window is set to (153, 145), 297 x 242, so the client
  // area below the bar still starts at y 165 and is 222 high.
  setGeometry(px(kScreenLeft), px(kScreenTop) - menu, px(kClientWidth), px(kClientHeight) + menu);
  // The start-up sequence runs only after every control exists and the geometry is set, because
  // the session was handed this window as its view.
  session_.Form_Load();
  cpm_->setFocus();
}

// The groups window and both dialogs are created here with no parent passed. A QPointer reads null
// once its window has been destroyed elsewhere, and deleting null does nothing.
Tikora::~Tikora() {
  delete finestra_;
  delete setupDialog_;
  delete aboutDialog_;
}

QLineEdit* Tikora::field(Field which) const {
  switch (which) {
    case Field::cpm:
      return cpm_;
    case Field::grp:
      return grp_;
    case Field::frqz:
      return frqz_;
    case Field::shp:
      // shp has no return of its own: it, and any value outside the enum, reach the return after
      // the switch.
      break;
  }
  return shp_;
}

std::string Tikora::fieldText(Field which) const { return field(which)->text().toStdString(); }

void Tikora::setFieldText(Field which, const std::string& text) {
  field(which)->setText(QString::fromStdString(text));
}

void Tikora::carica(const std::string& nome) { player_->carica(nome); }

// The status is translated, the label is refitted to the new text, and that same text is spoken
// and emitted.
void Tikora::setStatus(std::string_view text) {
  stato_->setText(QString::fromStdString(statusInLanguage(text)));
  fitWidth(stato_);
  announcer_->announce(stato_->text());
  emit statusChanged(stato_->text());
}

// Presses are only counted here; trx_Click passes the total on after it has dropped pending input.
void Tikora::postUpArrows(int count) { pendingUpArrows_ += count; }

void Tikora::setGroupsLabel(const std::string& text) { finestra()->setGroupsLabel(text); }

void Tikora::setGroupsHeight(float twips) { finestra()->setGroupsHeight(twips); }

// Created on first use, hidden, from this window's frame geometry and frame margins. It is created
// again if the last one was destroyed, since the QPointer then reads null.
Finestra* Tikora::finestra() {
  if (!finestra_) {
    finestra_ = new Finestra(shared_.testogruppi, frameGeometry(), frameMarginsOf(*this));
  }
  return finestra_;
}

void Tikora::trx_Click() {
  // A click that reaches here while a run is still under way returns at once and starts nothing.
  if (generating_) return;
  generating_ = true;
  generator_.trx_Click(*this);
  // Clicks and keys that arrived while the exercise was being written are
  // dropped, not handled as new requests.
  dropPendingInput();
  generating_ = false;
  // std::exchange reads the count and resets it to zero in one step, so a later run counts from
  // zero.
  const int presses = std::exchange(pendingUpArrows_, 0);
  if (presses > 0) tikora::postUpArrows(presses);
}

void Tikora::dropPendingInput() {
  // The filter is in place for exactly the span of processEvents: queued mouse button, key,
  // shortcut and wheel events are consumed there, and the destructor removes the filter when the
  // function returns.
  InputDrain drain;
  QCoreApplication::processEvents();
}

void Tikora::esci_Click() { session_.esci_Click(); }

void Tikora::Command1_Click() {
  Finestra* f = finestra();
  bringUp(f);
  f->setFocus();
  // After the groups window is shown and focused, its Form_GotFocus is called directly rather than
  // left to a focus event.
  f->Form_GotFocus();
}

void Tikora::setup_Click() {
  // The dialog is made once and reused; preset runs before each showing.
  if (!setupDialog_) setupDialog_ = new CWsetup(shared_);
  setupDialog_->preset();
  bringUp(setupDialog_);
}

void Tikora::About_Click() {
  // A new About box is made when the previous one has destroyed itself on closing, because the
  // QPointer is then null.
  if (!aboutDialog_) aboutDialog_ = new Infor(registry_, launcher_);
  bringUp(aboutDialog_);
}

bool Tikora::focusNextPrevChild(bool next) {
  // While a queued key press is being handled, focus moves are refused and reported as done;
  // otherwise Qt's usual Tab handling applies.
  return keepsFocus() || QMainWindow::focusNextPrevChild(next);
}

void Tikora::closeEvent(QCloseEvent* event) {
  // The close is accepted first, then the exit sequence runs.
  event->accept();
  session_.Form_Terminate();
}

}  // namespace tikora
