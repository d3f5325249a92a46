/*
 * Gives the learner one translated sentence for each problem, and an empty string when there is
 * none.
 */
#include "history_status.h"

#include "translation.h"

namespace tikora {

std::string HistoryStatus::message() const {
  switch (problem) {
    case HistoryProblem::None:
      break;
    case HistoryProblem::Damaged:
      return translated("HistoryStatus",
                        "Il file della storia è danneggiato: gli esercizi non possono essere "
                        "letti né salvati.");
    case HistoryProblem::Locked:
      return translated("HistoryStatus",
                        "Il file della storia è in uso da un altro programma: riprova tra poco.");
    case HistoryProblem::TooNew:
      return translated(
          "HistoryStatus",
          "Il file della storia è di una versione più recente di Tikora Allenamento.");
    case HistoryProblem::Unavailable:
      // None breaks out of the switch to the empty return below, so message() returns no text when
      // all went well.
      return translated("HistoryStatus", "Impossibile aprire o scrivere il file della storia.");
  }
  return {};
}

}  // namespace tikora
