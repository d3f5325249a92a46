/*
 * Gives the page tab bar a screen-reader tree in which every tab is a selectable page-tab child.
 * The first PageTabBar installs a factory that builds a TabBarAccessible for each such bar. That
 * interface makes a TabAccessible per index on request, registers it, and releases it when it is
 * itself deleted. The bar also sends selection events for the tab left and the tab chosen.
 */
#include "page_tabs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace tikora {
namespace {

// One tab: a page tab that can be selected, and is when it is the current.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  // The bar is held through a QPointer, so a destroyed bar, or an index past the end after tabs
  // are removed, makes the interface invalid instead of reading a dead widget.
  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) {
      // Mnemonic markers are stripped the way the label shows them: "&&" is parked as a
      // placeholder, each lone '&' is dropped, then the placeholder is restored. So
      // "Tras&missione" gives "Trasmissione" and "A && B" gives "A & B".
      QString name = bar_->tabText(index_);
      return name.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
          .remove(QLatin1Char('&'))
          .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    if (t == QAccessible::Description) return bar_->tabToolTip(index_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const bool current = bar_->currentIndex() == index_;
    s.selectable = true;
    s.selected = current;
    s.focusable = true;
    // Only the current tab is reported focused, and only while the bar itself holds the focus.
    s.focused = current && bar_->hasFocus();
    s.disabled = !bar_->isTabEnabled(index_);
    s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
    return s;
  }
  QRect rect() const override {
    if (!isValid()) return {};
    return {bar_->mapToGlobal(bar_->tabRect(index_).topLeft()), bar_->tabRect(index_).size()};
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (isValid() && action == pressAction()) bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// The tab bar: its tabs are its children, nothing else.
class TabBarAccessible final : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabBarAccessible() override {
    // The tab interfaces were registered by child(), so the bar's interface releases them when it
    // goes.
    for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
  }

  // The bar is named after its selected tab.
  QString text(QAccessible::Text t) const override {
    QString name = QAccessibleWidget::text(t);
    // Falls back to the selected tab's name when the bar has none of its own; child() creates that
    // tab's interface if needed.
    if (t == QAccessible::Name && name.isEmpty() && bar()->currentIndex() >= 0)
      name = child(bar()->currentIndex())->text(t);
    return name;
  }
  int childCount() const override { return bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= bar()->count()) return nullptr;
    auto found = tabs_.find(index);
    if (found == tabs_.end()) {
      auto* tab = new TabAccessible(bar(), index);
      // Created lazily and cached by index, so repeated queries return the same interface; the map
      // is mutable because child() is const.
      found = tabs_.emplace(index, QAccessible::registerAccessibleInterface(tab)).first;
    }
    return QAccessible::accessibleInterface(found->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : tabs_)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // x and y arrive in screen coordinates, and tabAt wants bar coordinates.
    const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
    return index < 0 ? nullptr : child(index);
  }

 private:
  QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
  mutable std::map<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* tabBarFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("tikora::PageTabBar") && object && object->isWidgetType())
    return new TabBarAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

PageTabBar::PageTabBar(QWidget* parent) : QTabBar(parent) {
  // The function-static means the factory is installed once per process, however many bars are
  // built.
  static const bool installed = (QAccessible::installFactory(tabBarFactory), true);
  (void)installed;
  // The tab that was and the one that is selected say so.
  connect(this, &QTabBar::currentChanged, this, [this, previous = -1](int index) mutable {
    QAccessible::State changed;
    changed.selected = true;
    for (int tab : {previous, index}) {
      if (tab < 0 || tab >= count()) continue;
      QAccessibleStateChangeEvent event(this, changed);
      event.setChild(tab);
      QAccessible::updateAccessibility(&event);
    }
    previous = index;
  });
}

PageTabs::PageTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new PageTabBar); }

}  // namespace tikora
