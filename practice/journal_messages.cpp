/*
 * Builds the translatable Italian sentences the journal shows about the history file and about the
 * pending file that holds results the history could not take. problemWith turns a HistoryStatus
 * into the sentence naming what is wrong. The public builders append what becomes of the results,
 * and addLine joins such sentences into one message. Each text goes through
 * QCoreApplication::translate with a fixed context, so the Italian source string is also its
 * lookup key and editing it changes which translation is found.
 */
#include "journal_messages.h"

#include <QCoreApplication>

namespace tikora {
namespace {

// Only a count of exactly one takes the singular sentence; zero and every other count take the
// plural, for example 3 gives the %1 sentence filled with 3.
QString results(std::size_t count) {
  return count == 1
             ? QCoreApplication::translate("tikora::JournalMessages", "1 risultato")
             : QCoreApplication::translate("tikora::JournalMessages", "%1 risultati").arg(count);
}

// What keeps the history file from taking results, and what to do.
QString problemWith(const HistoryStatus& status, const QString& history) {
  switch (status.problem) {
    case HistoryProblem::Locked:
      return QCoreApplication::translate("tikora::JournalMessages",
                                         "Il file della storia %1 è in uso da un altro programma.")
          .arg(history);
    case HistoryProblem::Damaged:
      return QCoreApplication::translate(
                 "tikora::JournalMessages",
                 "Il file della storia %1 è danneggiato e non può ricevere risultati: spostalo "
                 "altrove (o rimetti una copia di riserva) e riavvia il programma.")
          .arg(history);
    case HistoryProblem::TooNew:
      return QCoreApplication::translate(
                 "tikora::JournalMessages",
                 "Il file della storia %1 è di una versione più recente di Tikora Allenamento, "
                 "che questa non può scrivere: usa la versione più recente, o sposta il file "
                 "altrove e riavvia il programma.")
          .arg(history);
    // Unavailable and None fall through to the generic disk-space and permissions sentence after
    // the switch.
    case HistoryProblem::Unavailable:
    case HistoryProblem::None:
      break;
  }
  return QCoreApplication::translate(
             "tikora::JournalMessages",
             "Impossibile scrivere il file della storia %1: controlla lo spazio sul disco e i "
             "permessi del file.")
      .arg(history);
}

}  // namespace

// An empty line leaves text untouched, and no space goes before the first sentence, so joining
// empty parts yields an empty message.
void addLine(QString& text, const QString& line) {
  if (line.isEmpty()) return;
  if (!text.isEmpty()) text += QLatin1Char(' ');
  text += line;
}

// An empty folder path is replaced by a phrase naming the program's data folder; reason completes
// the sentence right after the folder name.
QString unusableFolderMessage(const QString& folder, const QString& reason) {
  return QCoreApplication::translate(
             "tikora::JournalMessages",
             "La storia non può essere salvata: la cartella dei dati %1 %2. I risultati restano "
             "solo in questa finestra; per conservarli esportali con File → Esporta la "
             "cronologia in CSV.")
      .arg(folder.isEmpty()
               ? QCoreApplication::translate("tikora::JournalMessages", "di Tikora Allenamento")
               : folder,
           reason);
}

QString heldMessage(const HistoryStatus& status, const QString& history, const QString& pending) {
  const QString problem = problemWith(status, history);
  // Only a locked history promises a retry at the next check or at close. Every other problem says
  // the result waits in the pending file until a later run can write the history.
  if (status.problem == HistoryProblem::Locked) {
    return problem + QCoreApplication::translate(
                         "tikora::JournalMessages",
                         " Il risultato resta qui: sarà salvato alla prossima verifica o alla "
                         "chiusura, e se la storia è ancora occupata conservato in %1 fino al "
                         "prossimo avvio.")
                         .arg(pending);
  }
  return problem + QCoreApplication::translate(
                       "tikora::JournalMessages",
                       " Il risultato resta qui; alla chiusura sarà conservato in %1 e aggiunto "
                       "alla storia al primo avvio in cui potrà essere scritta.")
                       .arg(pending);
}

QString historyUnreadableMessage(const HistoryStatus& status, const QString& history) {
  return problemWith(status, history) +
         QCoreApplication::translate("tikora::JournalMessages",
                                     " I progressi mostrano solo gli esercizi di questa sessione.");
}

// The count goes in as a phrase from results, so a single result reads in the singular.
QString mergedMessage(std::size_t count, const QString& pending) {
  return QCoreApplication::translate("tikora::JournalMessages",
                                     "Aggiunti alla storia %1 rimasti in attesa in %2.")
      .arg(results(count), pending);
}

QString pendingUnreadableMessage(const QString& pending) {
  return QCoreApplication::translate(
             "tikora::JournalMessages",
             "Il file dei risultati in attesa %1 non può essere letto: è lasciato com'è, e i "
             "suoi risultati non sono nella storia.")
      .arg(pending);
}

// endTakeIn calls it only when refusedLine() is nonzero, zero meaning that no line was refused.
QString pendingRefusedMessage(const QString& pending, std::size_t line, const QString& problem) {
  return QCoreApplication::translate(
             "tikora::JournalMessages",
             "Il file dei risultati in attesa %1 non è stato aggiunto alla storia: alla riga %2 "
             "%3. Il file è lasciato com'è: correggi o togli quella riga e riavvia il programma.")
      .arg(pending)
      .arg(line)
      .arg(problem);
}

QString notRemovedMessage(const HistoryStatus& status, const QString& history) {
  return problemWith(status, history) +
         QCoreApplication::translate("tikora::JournalMessages", " L'esercizio resta nella storia.");
}

QString pendingKeptMessage(std::size_t count, const QString& pending) {
  return QCoreApplication::translate(
             "tikora::JournalMessages",
             "%1 non ancora nella storia: conservati in %2, saranno aggiunti al "
             "prossimo avvio.")
      .arg(results(count), pending);
}

QString notKeptMessage(std::size_t count, const QString& where) {
  return QCoreApplication::translate(
             "tikora::JournalMessages",
             "Impossibile conservare %1 in %2: se chiudi senza esportare la "
             "cronologia in CSV, andrà perso ciò che non è nella storia.")
      .arg(results(count), where);
}

QString sendingsHeldMessage(const HistoryStatus& status, std::size_t count,
                            const QString& history) {
  // Here the status sentence and the sendings sentence are joined by an explicit space, while the
  // other builders start their own text with a space. This one and sendingsLostMessage use the
  // PracticeJournal translation context instead of tikora::JournalMessages.
  return problemWith(status, history) + QLatin1Char(' ') +
         QCoreApplication::translate("PracticeJournal",
                                     "Trasmissioni non ancora salvate: %1. Restano qui e saranno "
                                     "salvate con la prossima o alla chiusura.")
             .arg(count);
}

// Unlike the other history messages it names no cause, as it receives no HistoryStatus.
QString sendingsLostMessage(std::size_t count, const QString& history) {
  return QCoreApplication::translate("PracticeJournal",
                                     "Trasmissioni che la storia %1 non ha potuto ricevere e che "
                                     "andranno perse alla chiusura: %2.")
      .arg(history)
      .arg(count);
}

}  // namespace tikora
