#pragma once

#include <QString>
#include <string>

#include "answer_key.h"

namespace tikora {

// An answer key (or any sent text) read for "Verifica da file…".
struct KeyFileReading {
  std::string text;     // the whole file
  ExerciseFacts facts;  // what its head tells
  QString about;        // the exercise in words, for the learner
  QString problem;      // why the file is refused; empty when it is not
};

KeyFileReading readKeyFile(const QString& path);

}  // namespace tikora
