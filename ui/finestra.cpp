#include "finestra.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>

#include "announcer.h"
#include "describe.h"
#include "frame_margins.h"
#include "groups.h"
#include "icon.h"
#include "spoken_groups.h"
#include "twips.h"

namespace tikora {
namespace {

constexpr int kClientWidth = 4530;
constexpr int kClientHeight = 4845;

}  // namespace

Finestra::Finestra(const std::string& testogruppi, const QRect& mainFrame,
                   const QMargins& mainFrameMargins)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      testogruppi_(testogruppi),
      gruppi_(new QLabel(this)),
      announcer_(new Announcer(this)),
      outerHeight_(px(kClientHeight) + mainFrameMargins.top() + mainFrameMargins.bottom()),
      likelyFrame_(mainFrameMargins) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Gruppi"));
  setWindowIcon(programIcon());
  setFocusPolicy(Qt::StrongFocus);

  // A stand-in for the bold 9.75-point "System" font.
  QFont font = this->font();
  font.setPointSizeF(9.75);
  font.setWeight(QFont::Bold);
  gruppi_->setFont(font);
  gruppi_->setGeometry(rectTw(0, 120, 4500, 4680));
  gruppi_->setWordWrap(true);
  gruppi_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  gruppi_->setFocusPolicy(Qt::NoFocus);
  describe(gruppi_, QString(), tr("Gruppi dell'ultimo esercizio"));

  // Placement: outer top = main height + main top, in single precision.
  const float top =
      static_cast<float>(twips(mainFrame.height())) + static_cast<float>(twips(mainFrame.y()));
  setFixedSize(px(kClientWidth), px(kClientHeight));
  place_ = QPoint(mainFrame.x(), px(top));
  putInPlace();
}

void Finestra::setGroupsLabel(const std::string& text) {
  gruppi_->setText(QString::fromStdString(text));
}

void Finestra::setGroupsHeight(float twips) {
  outerHeight_ = px(twips);
  applyHeight();
}

QMargins Finestra::frame() const {
  const QMargins own = frameMarginsOf(*this);
  return isVisible() && !own.isNull() ? own : likelyFrame_;
}

void Finestra::applyHeight() {
  const QMargins m = frame();
  setFixedSize(width(), std::max(0, outerHeight_ - m.top() - m.bottom()));
}

// The window is placed by its inner rectangle, worked out from its frame:
// window systems place an inner rectangle exactly, while a place given for
// the outer corner of a window not yet framed is taken for the inner one by
// some of them.
void Finestra::putInPlace() {
  const QMargins m = frame();
  setGeometry(QRect(place_ + QPoint(m.left(), m.top()), size()));
}

void Finestra::Form_GotFocus() {
  setGroupsLabel(testogruppi_);
  setGroupsHeight(altezzaGruppi(testogruppi_.size()));
}

void Finestra::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  Form_GotFocus();
  announcer_->announce(QString::fromStdString(spokenGroups(testogruppi_)));
}

void Finestra::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      announcer_->announce(QString::fromStdString(spokenGroups(testogruppi_)));
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void Finestra::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  applyHeight();
  keepPlace();
}

void Finestra::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  keepPlace();
}

// Once the window's own frame is known, and only then, the outer corner is
// put right if that frame differs from the one expected; later moves are
// the user's.
void Finestra::keepPlace() {
  if (checked_ || !isVisible() || frameMarginsOf(*this).isNull()) return;
  checked_ = true;
  applyHeight();
  if (frameGeometry().topLeft() != place_) putInPlace();
}

}  // namespace tikora
