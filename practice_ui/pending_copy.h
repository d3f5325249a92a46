#pragma once

#include <QString>
#include <optional>
#include <string>

#include "practice_record.h"

class QSettings;

namespace tikora {

// A copy left unchecked when the run was ended by the system (a logout,
// Ctrl+C), which asks no question: kept with its exercise in the window's
// settings until the next run puts both back.
struct PendingCopy {
  std::string keyed;  // the sent text as keyed (signs.h)
  PracticeSettings settings;
  QString copy;
};

void keepPendingCopy(QSettings& store, const PendingCopy& pending);

// The kept copy, removed from `store`; what the kept settings do not tell
// is taken from `otherwise`. Nothing when none was kept.
std::optional<PendingCopy> takePendingCopy(QSettings& store, const PracticeSettings& otherwise);

}  // namespace tikora
