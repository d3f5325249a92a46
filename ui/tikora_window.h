#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "cwsetup.h"
#include "finestra.h"
#include "generator.h"
#include "infor.h"
#include "modulo1.h"
#include "posix_file_api.h"
#include "posix_file_store.h"
#include "qt_services.h"
#include "random_source.h"
#include "registry.h"
#include "session.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tikora {

class Announcer;
class PlayerStrip;

// The main window: the four exercise fields, the buttons, the status line,
// the player strip and the menu. It wires them to the exercise engine and to
// the start-up and exit sequences; it holds no logic of its own.
class Tikora final : public QMainWindow, public CommandView {
  Q_OBJECT

 public:
  // `endProgram` ends the run after the exit sequence; by default it closes
  // every window and leaves the event loop.
  explicit Tikora(std::function<void()> endProgram = {});
  ~Tikora() override;

  // CommandView
  std::string testo(Campo campo) const override;
  void impostaTesto(Campo campo, const std::string& text) override;
  void carica(const std::string& nome) override;
  void setStatus(std::string_view text) override;
  void postUpArrows(int count) override;
  void setGroupsLabel(const std::string& text) override;
  void setGroupsHeight(float twips) override;

  // The groups window, created hidden when it does not exist.
  Finestra* finestra();
  Finestra* existingFinestra() const { return finestra_; }
  CWsetup* existingSetup() const { return setupDialog_; }
  Infor* existingAbout() const { return aboutDialog_; }
  PlayerStrip* player() const { return player_; }
  Modulo1& shared() { return shared_; }

 signals:
  void statusChanged(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void trx_Click();
  void esci_Click();
  void Command1_Click();
  void setup_Click();
  void About_Click();
  QLineEdit* field(Campo campo) const;
  void dropPendingInput();

  Modulo1 shared_;
  PosixFileApi files_;
  PosixFileStore store_;
  Rnd rnd_;
  Generator generator_;
  EmptyRegistry registry_;
  ProcessLauncher launcher_;

  QLineEdit* cpm_;
  QLineEdit* grp_;
  QLineEdit* frqz_;
  QLineEdit* shp_;
  QPushButton* trx_;
  QPushButton* esci_;
  QPushButton* command1_;
  QLabel* stato_;
  Announcer* announcer_;
  PlayerStrip* player_;
  QAction* setup_;
  QAction* about_;
  QPointer<Finestra> finestra_;
  QPointer<CWsetup> setupDialog_;
  QPointer<Infor> aboutDialog_;

  Sessione sessione_;
  bool generating_ = false;
  int pendingUpArrows_ = 0;
};

}  // namespace tikora
