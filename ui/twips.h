#pragma once

#include <QRect>
#include <QtMath>

namespace tikora {

// Window geometry is kept in twips, 15 to a logical pixel.
inline constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) { return qRound(twips / kTwipsPerPixel); }
inline double twips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect rectTw(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

}  // namespace tikora
