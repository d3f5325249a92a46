#pragma once

#include <QString>
#include <cstddef>

#include "history_status.h"

namespace tikora {

// What the journal tells the learner, in Italian.
QString unusableFolderMessage(const QString& folder, const QString& reason);
// Why the results are held, and what becomes of them.
QString heldMessage(const HistoryStatus& status, const QString& history, const QString& pending);
QString historyUnreadableMessage(const HistoryStatus& status, const QString& history);
QString mergedMessage(std::size_t count, const QString& pending);
QString pendingUnreadableMessage(const QString& pending);
QString pendingKeptMessage(std::size_t count, const QString& pending);
QString notKeptMessage(std::size_t count, const QString& where);
// Sendings the history could not take: held in the window, or lost at close.
QString sendingsHeldMessage(const HistoryStatus& status, std::size_t count, const QString& history);
QString sendingsLostMessage(std::size_t count, const QString& history);

}  // namespace tikora
