#pragma once

// What the practice window's source files share.
#include <QDateTime>
#include <QString>
#include <cstddef>

namespace tikora {

inline constexpr std::size_t kWeakestShown = 10;
inline constexpr std::size_t kSendingsShown = 10;

inline QString nowUtc() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

}  // namespace tikora
