#pragma once

#include <QAccessibleWidget>

namespace tikora {

class Announcer;

// The announcer as assistive technology sees it: a notification whose name is
// the text to say. The name is read when the notification appears, so
// changing the text sends no event of its own.
class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer);

  QString text(QAccessible::Text t) const override;
};

}  // namespace tikora
