#pragma once

#include <functional>

#include "fields.h"
#include "file_store.h"
#include "modulo1.h"
#include "player.h"
#include "random_source.h"
#include "wav_header.h"

namespace tikora {

// The main window's start-up and exit: the settings file, the random
// generator's seed, the header template, and the clean-up at the end.
class Session {
 public:
  Session(Modulo1& shared, Intestazione& intestazione, RandomSource& rnd, FileStore& files,
          Fields& fields, Player& player, std::function<void()> endProgram);

  // Seeds the generator, deletes the temporaries of an interrupted save, loads
  // the six values (falling back silently to the initial texts, 11025 Hz and
  // 20000 when the file is missing or short) and fills the header template.
  void Form_Load();
  // Saves the six values, releases and deletes the audio file and ends the
  // program. A failing step does not stop the next; a failed save is reported
  // on standard error, with its reason. Runs once at most.
  void esci_Click();
  void Form_Terminate() { esci_Click(); }

 private:
  Modulo1& m_;
  Intestazione& intestazione_;
  RandomSource& rnd_;
  FileStore& files_;
  Fields& fields_;
  Player& player_;
  std::function<void()> endProgram_;
  bool ended_ = false;
};

}  // namespace tikora
