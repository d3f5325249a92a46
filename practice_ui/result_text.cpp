/*
 * Turns a copy's score and comparison into text for the page. summarySentence joins the count of
 * sent characters copied right with the most frequent mistake. That mistake is chosen between the
 * whole groups missed or added and the first listed confusion. alignmentHtml lays out each aligned
 * line as a sent row, a copy row and a marks row in a preformatted block, and colours every column
 * whose mark is one of the three error signs. Every character shown is HTML-escaped first.
 */
#include "result_text.h"

#include <QCoreApplication>

#include "copy_report.h"

namespace tikora {
namespace {

// Escaped because the text goes into rich text, where < or & would otherwise be read as markup.
QString character(char32_t c) { return QString::fromStdString(shown(c)).toHtmlEscaped(); }

QString times(std::int64_t count) {
  // A count of one takes the singular wording; any other count, zero included, takes the plural.
  return count == 1 ? QCoreApplication::translate("tikora::ResultText", "1 volta")
                    : QCoreApplication::translate("tikora::ResultText", "%1 volte").arg(count);
}

QString mistake(const Confusion& c) {
  // A confusion with no sent character is an extra one, and one with no copied character is a
  // missing one; anything else is a substitution.
  if (c.sent == kNoCharacter)
    return QCoreApplication::translate("tikora::ResultText", "%1 in più %2")
        .arg(character(c.copied), times(c.count));
  if (c.copied == kNoCharacter)
    return QCoreApplication::translate("tikora::ResultText", "%1 mancante %2")
        .arg(character(c.sent), times(c.count));
  return QCoreApplication::translate("tikora::ResultText", "%1 copiata come %2 %3")
      .arg(character(c.sent), character(c.copied), times(c.count));
}

// The colour of a column by its mark: right, substituted, dropped, extra.
QString colour(char mark) {
  switch (mark) {
    case '*':
      return QStringLiteral("#b00000");
    case '-':
      return QStringLiteral("#8a4b00");
    case '+':
      return QStringLiteral("#0040b0");
    default:
      // Any other mark gets no colour, and its column stays plain.
      return {};
  }
}

QString row(const std::vector<std::string>& columns, const std::string& marks) {
  QString out;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const QString text = QString::fromStdString(columns[k]).toHtmlEscaped();
    // Each column takes the mark at the same index.
    const QString c = colour(marks[k]);
    out += c.isEmpty() ? text : QStringLiteral("<b style=\"color:%1\">%2</b>").arg(c, text);
  }
  return out;
}

}  // namespace

QString summarySentence(const CopyScore& score) {
  // What it counts: the sent characters copied right, the stored `correct`
  // (the error rate also counts what was added, and is in the report).
  QString sentence =
      score.sent == 1
          ? QCoreApplication::translate("tikora::ResultText", "%1 su 1 carattere giusto")
                .arg(score.correct)
          : QCoreApplication::translate("tikora::ResultText", "%1 su %2 caratteri giusti")
                .arg(score.correct)
                .arg(score.sent);
  // The most frequent mistake: a confusion, or the groups missed or added
  // whole (on a tie, since each costs a whole group).
  const std::int64_t wholeGroups = score.droppedGroups + score.extraGroups;
  // Whole groups win a tie: with 2 groups missed and a confusion counted 2 times, the groups are
  // named.
  if (wholeGroups > 0 &&
      (score.confusions.empty() || wholeGroups >= score.confusions.front().count))
    return sentence + QStringLiteral("; ") + QString::fromStdString(wholeGroupsText(score));
  if (score.confusions.empty())
    return sentence + QStringLiteral("; ") +
           QCoreApplication::translate("tikora::ResultText", "nessun errore");
  return sentence + QStringLiteral("; ") + mistake(score.confusions.front());
}

QString alignmentHtml(const CopyComparison& comparison) {
  const AlignedHeads heads = alignedHeads();
  QString html =
      QStringLiteral("<p>") +
      QCoreApplication::translate("tikora::ResultText",
                                  "Segni: * sostituito, - mancante, + in più, _ nessun carattere.")
          .toHtmlEscaped() +
      QStringLiteral("</p><pre>");
  for (const AlignedLine& line : alignedLines(comparison)) {
    // Each line gives three rows, each after its head, and a blank line separates one line from
    // the next.
    html += QString::fromStdString(heads.sent) + row(line.sent, line.marks) + QStringLiteral("\n");
    html += QString::fromStdString(heads.copy) + row(line.copy, line.marks) + QStringLiteral("\n");
    html += QString::fromStdString(heads.marks);
    for (char mark : line.marks) {
      const QString c = colour(mark);
      const QString sign = QString(QChar::fromLatin1(mark)).toHtmlEscaped();
      html += c.isEmpty() ? sign : QStringLiteral("<b style=\"color:%1\">%2</b>").arg(c, sign);
    }
    html += QStringLiteral("\n\n");
  }
  return html + QStringLiteral("</pre>");
}

}  // namespace tikora
