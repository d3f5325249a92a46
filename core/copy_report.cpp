/*
 * Builds the reports of a scored copy, as text for a reader and as JSON. scoreReport writes the
 * counts through translated templates filled by withArgs, and textReport adds the aligned sent and
 * copied texts below them. alignedLines cuts the alignment into lines at gaps between groups, and
 * alignedGroups pads each column to its wider side under heads of equal width from alignedHeads.
 * shown and jsonString decide how each character is written, so that none of them moves the
 * aligned columns or breaks the JSON string.
 */
#include "copy_report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "one_column.h"
#include "translation.h"

namespace tikora {
namespace {

// Only the first five of score.confusions, which come most frequent first, go into the text
// report; the JSON report lists them all.
constexpr std::size_t kShownConfusions = 5;
// A line wraps only at a gap between groups once it already holds at least this many columns, so a
// line can run past 60 by up to one group.
constexpr std::size_t kLineWidth = 60;

std::string confusionText(const Confusion& c) {
  const std::string sent =
      c.sent != kNoCharacter ? shown(c.sent) : translated("CopyReport", "(in più)");
  const std::string copied =
      c.copied != kNoCharacter ? shown(c.copied) : translated("CopyReport", "(mancante)");
  // E.g. sent 'A' never copied three times: "A→(mancante) 3".
  return sent + "→" + copied + " " + std::to_string(c.count);
}

template <std::size_t N>
std::string list(const std::array<std::int64_t, N>& values) {
  std::string out;
  // Joins the values with ", ", e.g. {1, 0, 2} gives "1, 0, 2".
  for (std::size_t k = 0; k < N; ++k) out += (k ? ", " : "") + std::to_string(values[k]);
  return out;
}

void jsonEscape(std::string& out, char32_t unit) {
  char escaped[16];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
  out += escaped;
}

// A character as a JSON string: escaped when it would not show as a column
// of its own (a surrogate pair beyond the first plane).
void jsonString(std::string& out, char32_t c) {
  // A kNoCharacter side takes no branch that writes anything, so it comes out as "".
  out += '"';
  if (c == '"' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (const std::string prosign = prosignWritten(c); !prosign.empty()) {
    out += prosign;
  } else if (c == kNoCharacter) {
  } else if (oneColumn(c)) {
    out += toUtf8(c);
  } else if (c < 0x10000) {
    jsonEscape(out, c);
  } else {
    // E.g. U+1F600: 0x1F600 - 0x10000 = 0xF600, whose top bits give 0xD800 + 0x3D = 0xD83D and
    // whose low ten bits give 0xDC00 + 0x200 = 0xDE00.
    jsonEscape(out, 0xD800 + ((c - 0x10000) >> 10));
    jsonEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
  }
  out += '"';
}

// Characters in a UTF-8 text.
std::size_t width(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "→" counts as one. This
  // equals the columns only because shown() writes one-column characters or ASCII.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// One column of the aligned texts, as wide as its wider side (a prosign is
// written in four).
void addColumn(std::string& sent, std::string& copy, std::string& marks, const std::string& s,
               const std::string& c, char mark) {
  // E.g. sent "<SK>" against copy "_": w is 4, so the copy gets three blanks and the mark is
  // followed by three.
  const std::size_t w = std::max(width(s), width(c));
  sent += s + std::string(w - width(s), ' ');
  copy += c + std::string(w - width(c), ' ');
  marks += mark + std::string(w - 1, ' ');
}

std::string alignedGroups(const CopyComparison& cmp) {
  const AlignedHeads heads = alignedHeads();
  std::string out;
  bool first = true;
  for (const AlignedLine& line : alignedLines(cmp)) {
    if (!first) out += "\n";
    first = false;
    std::string sent, copy, marks;
    for (std::size_t k = 0; k < line.marks.size(); ++k)
      addColumn(sent, copy, marks, line.sent[k], line.copy[k], line.marks[k]);
    while (!marks.empty() && marks.back() == ' ') marks.pop_back();
    // The heads have the same width, so the sent and copied columns stand under each other.
    out += heads.sent + sent + "\n" + heads.copy + copy + "\n";
    out += marks.empty() ? "\n" : heads.marks + marks + "\n";
  }
  return out;
}

}  // namespace

// Unlike jsonString, a character that is not one column wide becomes its code in uppercase hex
// with at least four digits: 0x200B gives "U+200B", 0x1F600 gives "U+1F600".
std::string shown(char32_t c) {
  if (std::string prosign = prosignWritten(c); !prosign.empty()) return prosign;
  if (oneColumn(c)) return toUtf8(c);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

std::string counted(std::int64_t count, std::string_view one, std::string_view many) {
  // Only a count of exactly one takes the singular noun; zero takes the plural: "0 gruppi
  // mancanti".
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string wholeGroupsText(const CopyScore& s) {
  std::string out;
  if (s.droppedGroups)
    out = counted(s.droppedGroups, translated("CopyReport", "gruppo mancante"),
                  translated("CopyReport", "gruppi mancanti"));
  // The comma goes in only when both parts are present.
  if (s.droppedGroups && s.extraGroups) out += ", ";
  if (s.extraGroups)
    out += counted(s.extraGroups, translated("CopyReport", "gruppo in più"),
                   translated("CopyReport", "gruppi in più"));
  return out;
}

std::string percent(double fraction) {
  // Written with a point whatever the C library's locale says (the windows
  // set it from the environment), then as the language writes it.
  char text[32];
  // Fixed notation with one decimal, whatever the locale: 0.125 gives 12.5 and the text "12.5",
  // which is then split into "12" and "5".
  const auto end =
      std::to_chars(text, text + sizeof text, fraction * 100, std::chars_format::fixed, 1).ptr;
  const std::string_view digits(text, static_cast<std::size_t>(end - text));
  const std::size_t point = digits.find('.');
  // Infinity and NaN are written without a point and are returned as to_chars wrote them.
  if (point == std::string_view::npos) return std::string(digits);  // not a finite number
  // The whole part and the tenths: "%1,%2" in Italian, "%1.%2" in English.
  return withArgs(translated("CopyReport", "%1,%2"),
                  {digits.substr(0, point), digits.substr(point + 1)});
}

AlignedHeads alignedHeads() {
  const std::string sent = translated("CopyReport", "inviato");
  const std::string copy = translated("CopyReport", "copiato");
  // Two blanks beyond the wider head. The marks head is made of blanks alone, with the same width.
  const std::size_t columns = std::max(width(sent), width(copy)) + 2;
  return {sent + std::string(columns - width(sent), ' '),
          copy + std::string(columns - width(copy), ' '), std::string(columns, ' ')};
}

std::vector<AlignedLine> alignedLines(const CopyComparison& cmp) {
  // Starts with one empty line so that add always has a lines.back(). An empty last line is popped
  // before returning.
  std::vector<AlignedLine> lines(1);
  const auto add = [&](std::string sent, std::string copy, char mark) {
    lines.back().sent.push_back(std::move(sent));
    lines.back().copy.push_back(std::move(copy));
    lines.back().marks += mark;
  };
  const CopyText& copied = cmp.copy;
  // -1 means no character seen yet on that side.
  std::int32_t lastSent = -1, lastCopy = -1;
  bool gapSinceSent = false;  // a gap stands after the latest sent character
  for (const Step& step : cmp.steps) {
    // Whether the copy has a blank between its latest character and its next.
    const bool copyBreaks = lastCopy < 0 || lastCopy + 1 >= copied.size() ||
                            copied.groupOf(lastCopy) != copied.groupOf(lastCopy + 1);
    // A sent group stands apart from the one before, and the characters
    // added between them stand on the side of the gap where the copy has
    // them: a copy that joins the two has '_' in the gap.
    const bool startsGroup = step.sent > 0 &&
                             cmp.sent.groupOf(step.sent) != cmp.sent.groupOf(step.sent - 1) &&
                             (!gapSinceSent || copyBreaks);
    // A group added between two sent groups stands apart too.
    const bool addsGroup = step.kind == StepKind::extra && lastSent >= 0 &&
                           cmp.sent.groupEnd(cmp.sent.groupOf(lastSent)) == lastSent + 1 &&
                           copied.groupStarts[copied.groupOf(step.copy)] == step.copy;
    // The comma operator sets both values only when the step has a sent character.
    if (step.sent >= 0) lastSent = step.sent, gapSinceSent = false;
    if (step.copy >= 0) lastCopy = step.copy;
    if (startsGroup || addsGroup) {
      gapSinceSent = true;
      // The wrap is decided only at a gap, so a group is never split across two lines.
      const bool wraps = lines.back().marks.size() >= kLineWidth;
      // A line ends in the gap only when the copy has a blank there.
      if (!wraps || !copyBreaks) add(" ", copyBreaks ? " " : "_", ' ');
      if (wraps) lines.emplace_back();
    }
    const std::string sent = step.sent >= 0 ? shown(cmp.sent.symbols[step.sent]) : "_";
    const std::string copy = step.copy >= 0 ? shown(cmp.copy.symbols[step.copy]) : "_";
    // Indexed by the step kind's value, so this order must follow StepKind's enumerators.
    static constexpr char kMarks[] = {' ', '*', '-', '+'};
    add(sent, copy, kMarks[static_cast<int>(step.kind)]);
  }
  if (lines.back().marks.empty()) lines.pop_back();
  return lines;
}

std::string scoreReport(const CopyScore& s) {
  const std::int64_t errors = s.substituted + s.dropped + s.extra;
  // The extra count is a bare number because the template itself carries "in più".
  std::string out = withArgs(translated("CopyReport", "Errori: %1 % (%2 su %3: %4, %5, %6 in più)"),
                             {percent(s.cer), std::to_string(errors),
                              counted(s.sent, translated("CopyReport", "carattere inviato"),
                                      translated("CopyReport", "caratteri inviati")),
                              counted(s.substituted, translated("CopyReport", "sostituito"),
                                      translated("CopyReport", "sostituiti")),
                              counted(s.dropped, translated("CopyReport", "mancante"),
                                      translated("CopyReport", "mancanti")),
                              std::to_string(s.extra)});
  out += "\n" + withArgs(translated("CopyReport", "Gruppi perfetti: %1 su %2"),
                         {std::to_string(s.perfectGroups), std::to_string(s.groups)});
  if (const std::string whole = wholeGroupsText(s); !whole.empty()) out += "; " + whole;
  // The sent characters copied right, as the window's sentence counts them.
  out += "\n" + withArgs(translated("CopyReport", "Caratteri giusti: %1 su %2"),
                         {std::to_string(s.correct), std::to_string(s.sent)});
  out += "\n";
  out += translated("CopyReport", "Confusioni più frequenti:");
  if (s.confusions.empty()) out += " " + translated("CopyReport", "nessuna");
  // Lists at most kShownConfusions pairs, each prefixed with a blank or a comma.
  for (std::size_t k = 0; k < std::min(kShownConfusions, s.confusions.size()); ++k)
    out += (k ? ", " : " ") + confusionText(s.confusions[k]);
  out += "\n" +
         withArgs(translated("CopyReport", "Errori per posizione nel gruppo (1-5): %1"),
                  {list(s.byPosition)}) +
         "\n";
  out +=
      withArgs(translated("CopyReport", "Errori per terzo dell'esercizio: %1"), {list(s.byThird)}) +
      "\n";
  return out;
}

std::string textReport(const CopyComparison& cmp) {
  std::string out = scoreReport(cmp.score) + "\n";
  out += translated("CopyReport",
                    "Inviato e copiato (* sostituito, - mancante, + in più, _ nessun carattere):") +
         "\n";
  return out + alignedGroups(cmp);
}

std::string jsonReport(const CopyScore& s) {
  std::string out = "{";
  // Each number is written with a trailing ", ". Keys that are not numbers follow it, so the
  // object never ends on a stray comma.
  const auto number = [&](const char* key, std::int64_t value) {
    out += std::string("\"") + key + "\": " + std::to_string(value) + ", ";
  };
  number("sent", s.sent);
  number("correct", s.correct);
  number("substituted", s.substituted);
  number("dropped", s.dropped);
  number("extra", s.extra);
  char cer[32];
  // With no format given, to_chars writes the shortest text that reads back as the same double.
  const auto end = std::to_chars(cer, cer + sizeof cer, s.cer).ptr;
  out += "\"cer\": " + std::string(cer, end) + ", ";
  number("groups", s.groups);
  number("perfect_groups", s.perfectGroups);
  number("dropped_groups", s.droppedGroups);
  number("extra_groups", s.extraGroups);
  out += "\"confusions\": [";
  for (std::size_t k = 0; k < s.confusions.size(); ++k) {
    const Confusion& c = s.confusions[k];
    // Only the first object of the array comes without a leading comma.
    out += k ? ", {\"sent\": " : "{\"sent\": ";
    jsonString(out, c.sent);
    out += ", \"copied\": ";
    jsonString(out, c.copied);
    out += ", \"count\": " + std::to_string(c.count) + "}";
  }
  out += "], \"by_position\": [" + list(s.byPosition) + "], \"by_third\": [" + list(s.byThird) +
         "]}\n";
  return out;
}

}  // namespace tikora
