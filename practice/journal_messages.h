#pragma once

#include <QString>
#include <cstddef>

#include "history_status.h"

namespace tikora {

// Adds a sentence to a message, with a space between.
void addLine(QString& text, const QString& line);

// What the journal tells the learner, in Italian.
QString unusableFolderMessage(const QString& folder, const QString& reason);
// Why the results are held, and what becomes of them.
QString heldMessage(const HistoryStatus& status, const QString& history, const QString& pending);
QString historyUnreadableMessage(const HistoryStatus& status, const QString& history);
QString mergedMessage(std::size_t count, const QString& pending);
QString pendingUnreadableMessage(const QString& pending);
// A pending file with a line that makes no sense: `problem` says why.
QString pendingRefusedMessage(const QString& pending, std::size_t line, const QString& problem);
// An exercise the history could not let go.
QString notRemovedMessage(const HistoryStatus& status, const QString& history);
QString pendingKeptMessage(std::size_t count, const QString& pending);
QString notKeptMessage(std::size_t count, const QString& where);
// Sendings the history could not take: held in the window, or lost at close.
QString sendingsHeldMessage(const HistoryStatus& status, std::size_t count, const QString& history);
QString sendingsLostMessage(std::size_t count, const QString& history);

}  // namespace tikora
