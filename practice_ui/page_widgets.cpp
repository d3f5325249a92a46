/*
 * Small builders for the practice window's pages: dialog buttons, labels, scrolling pages and
 * result boxes, each returned without a parent for the caller to place. A helper scrolls a widget
 * fully into view.
 */
#include "page_widgets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "describe.h"

namespace tikora {

QDialogButtonBox* dialogButtons(QDialog* dialog, const QString& ok, const char* okName) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(ok);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::fromLatin1(okName));
  buttons->button(QDialogButtonBox::Cancel)
      ->setText(QCoreApplication::translate("QDialogButtonBox", "Annulla"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

QLabel* wrappingLabel(const char* objectName) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(objectName));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

QScrollArea* scrolling(QWidget* page) {
  auto* area = new QScrollArea;
  area->setWidget(page);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);  // the page's controls take the focus
  return area;
}

ResultBox resultBox(const ResultBoxNames& names) {
  ResultBox r{};
  r.box = new QGroupBox(names.title);
  r.box->setObjectName(QString::fromLatin1(names.box));
  auto* layout = new QVBoxLayout(r.box);
  r.summary = wrappingLabel(names.summary);
  // Bold is set on a copy of the label's own font, so its family and size are kept.
  QFont bold = r.summary->font();
  bold.setBold(true);
  r.summary->setFont(bold);
  r.details = wrappingLabel(names.details);
  r.alignment = new QTextBrowser;
  r.alignment->setObjectName(QString::fromLatin1(names.alignment));
  r.alignment->setMinimumHeight(80);
  // The sent and received lines stay paired: a line wider than the box
  // scrolls in it rather than wrap or be cut.
  r.alignment->setLineWrapMode(QTextEdit::NoWrap);
  describe(r.alignment, names.alignmentLabel,
           QCoreApplication::translate(
               "tikora::ResultBox",
               "Ogni errore ha un segno sotto: asterisco sostituito, meno mancante, più in più"));
  layout->addWidget(r.summary);
  layout->addWidget(r.details);
  // Stretch factor 1 gives the aligned texts any spare height, while the labels keep their own.
  layout->addWidget(r.alignment, 1);
  return r;
}

void bringIntoView(QScrollArea* area, QWidget* widget) {
  constexpr int kRoom = 6;
  // Pending layout requests are handled first so the widget's position and size are current;
  // otherwise a just-shown or resized widget would be measured at its old place.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect box(widget->mapTo(area->widget(), QPoint()), widget->size());
  // ensureVisible takes a centre and margins: half the size plus kRoom on each side. So a 100×40
  // widget gets margins 56 and 26 and shows whole with 6 pixels around it.
  area->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + kRoom,
                      box.height() / 2 + kRoom);
}

}  // namespace tikora
