/*
 * Writes and reads the pending file's text. A result is one tab-separated line of its id and the
 * fields practiceFields lists, closed by "."; a drill is a seven-field line opened by kDrillMark.
 * Text fields pass through escaped and unescaped so no tab or line end can split a line, and
 * reading checks only form.
 */
#include "pending_results.h"

#include <charconv>
#include <cstdint>
#include <random>

#include "practice_fields.h"
#include "stored_field.h"

namespace tikora {
namespace {

// A drill's line: its mark, id, date, characters, trouble, answers and ".".
constexpr std::size_t kDrillFields = 7;

// Text fields are written with their tab, line end and percent bytes as %XX.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Only these four bytes are escaped, each as % and two upper-case hex digits: a tab becomes
    // %09 and % itself becomes %25.
    if (c == '\t' || c == '\n' || c == '\r' || c == '%') {
      constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

bool unescaped(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '%') {
      out += text[k];
      continue;
    }
    unsigned value = 0;
    // An escape needs two characters after the %, so a line ending in "%4" fails.
    if (k + 2 >= text.size()) return false;
    // from_chars takes either case of hex digit and stops at a non-digit, which the end check then
    // refuses; any byte value is accepted, not only the four escaped ones.
    const auto [end, ec] = std::from_chars(text.data() + k + 1, text.data() + k + 3, value, 16);
    if (ec != std::errc() || end != text.data() + k + 3) return false;
    out += static_cast<char>(value);
    k += 2;
  }
  return true;
}

// There is always at least one part: an empty text gives one empty part, and "a\t" gives "a" and
// an empty one.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
       start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// A result's line: its id, the record's fields (practiceFields) and ".". A
// line of an older layout ends before the fields that layout did not have;
// a field written only when set is left out when it holds nothing.
std::string line(const PendingResult& result) {
  std::string out = escaped(result.id);
  for (const PracticeField& field : practiceFields()) {
    const FieldValue value = field.get(result.record);
    if (field.pendingWhenSet && std::holds_alternative<std::monostate>(value)) continue;
    out += '\t' + escaped(plainText(value));
  }
  return out + "\t.";
}

// Whether a line of some layout has this many of the record's fields.
bool isLayoutLength(std::size_t fields) {
  // A length fits a layout when it ends at the last field or just before a field whose
  // pendingLayout differs from the one before it: layouts 1, 1, 2, 2, 2 give lengths 2 and 5 only.
  const std::vector<PracticeField>& all = practiceFields();
  for (std::size_t k = 1; k <= all.size(); ++k)
    if (k == fields && (k == all.size() || all[k].pendingLayout != all[k - 1].pendingLayout))
      return true;
  return false;
}

}  // namespace

std::optional<PendingResult> readResultLine(std::string_view text) {
  const std::vector<std::string_view> f = split(text, '\t');
  // f holds the id, the fields in practiceFields order and the closing ".", so f.size() - 2 is the
  // number of fields.
  if (f.size() < 2 || f.back() != "." || !isLayoutLength(f.size() - 2)) return std::nullopt;
  PendingResult result;
  if (!unescaped(f[0], result.id) || result.id.empty()) return std::nullopt;
  RecordDraft draft;
  std::string plain;
  for (std::size_t k = 0; k + 2 < f.size(); ++k) {
    const PracticeField& field = practiceFields()[k];
    if (!unescaped(f[k + 1], plain)) return std::nullopt;
    std::optional<FieldValue> value =
        parseField(plain, field.type, field.optional || field.pendingWhenSet);
    // A field written only when set must hold a value when present, since the writer leaves it out
    // otherwise.
    if (!value || (field.pendingWhenSet && std::holds_alternative<std::monostate>(*value)) ||
        !field.set(draft, std::move(*value)))
      return std::nullopt;
  }
  std::optional<PracticeRecord> record = finishedRecord(std::move(draft));
  if (!record) return std::nullopt;
  result.record = std::move(*record);
  return result;
}

namespace {

// Goes through unsigned char so that a byte above 127 is written as 128 to 255, not as a negative
// number.
std::string byte(char c) { return plainNumber(static_cast<int>(static_cast<unsigned char>(c))); }

bool readByte(std::string_view text, char& c) {
  int value = 0;
  if (!readPlainNumber(text, value) || value < 0 || value > 255) return false;
  c = static_cast<char>(value);
  return true;
}

// Each answer as "sent:typed:ms", the characters as byte values.
std::string drillLine(const PendingDrill& drill) {
  const RecognitionSession& s = drill.session;
  std::string answers;
  for (const RecognitionAnswer& a : s.answers) {
    if (!answers.empty()) answers += ' ';
    answers += byte(a.sent) + ':' + byte(a.typed) + ':' + plainNumber(a.ms);
  }
  const std::string fields[kDrillFields] = {std::string(kDrillMark),
                                            escaped(drill.id),
                                            escaped(s.dateTimeUtc),
                                            escaped(s.characters),
                                            escaped(s.trouble),
                                            answers,
                                            "."};
  std::string out;
  // Joins the seven fields with tabs; the mark is never empty, so out is empty only before the
  // first field.
  for (const std::string& field : fields) out += (out.empty() ? "" : "\t") + field;
  return out;
}

}  // namespace

std::optional<PendingDrill> readDrillLine(std::string_view text) {
  const std::vector<std::string_view> f = split(text, '\t');
  if (f.size() != kDrillFields || f.front() != kDrillMark || f.back() != ".") return std::nullopt;
  PendingDrill drill;
  RecognitionSession& s = drill.session;
  if (!unescaped(f[1], drill.id) || drill.id.empty() || !unescaped(f[2], s.dateTimeUtc) ||
      !unescaped(f[3], s.characters) || !unescaped(f[4], s.trouble)) {
    return std::nullopt;
  }
  // For an empty field, split would give one empty item, which fails, so an empty answers field is
  // read as a drill without answers.
  if (f[5].empty()) return drill;
  for (std::string_view item : split(f[5], ' ')) {
    const std::vector<std::string_view> parts = split(item, ':');
    RecognitionAnswer a;
    if (parts.size() != 3 || !readByte(parts[0], a.sent) || !readByte(parts[1], a.typed) ||
        !readPlainNumber(parts[2], a.ms)) {
      return std::nullopt;
    }
    s.answers.push_back(a);
  }
  return drill;
}

std::string newResultId() {
  std::random_device device;
  std::string id;
  constexpr char kHex[] = "0123456789abcdef";
  for (int k = 0; k < 4; ++k) {
    const std::uint32_t word = device();
    // Four 32-bit words from std::random_device, each written low nibble first as eight hex
    // digits, make 32 lower-case digits.
    for (int shift = 0; shift < 32; shift += 4) id += kHex[(word >> shift) & 0xf];
  }
  return id;
}

std::string pendingText(const PendingSet& pending) {
  // Uses the first format when there are no drills, so that readers of that format can still read
  // the file.
  std::string text(pending.drills.empty() ? kPendingHeader : kPendingHeaderWithDrills);
  text += '\n';
  for (const PendingResult& result : pending.results) text += line(result) + '\n';
  for (const PendingDrill& drill : pending.drills) text += drillLine(drill) + '\n';
  return text;
}

}  // namespace tikora
