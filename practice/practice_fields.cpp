/*
 * Builds the one table of a practice record's fields, each with its history column, CSV header,
 * the pending layout that first had it and the functions that write and read its value, and keeps
 * the text form of the character counts. Reading fills a RecordDraft: the band conditions' values
 * land in the draft's columns, not in the record, and finishedRecord checks them together and puts
 * them in place once every field is read. fields() builds the table once for practiceFields(), and
 * the order of its push_back calls is the order of columns in every store.
 */
#include "practice_fields.h"

#include <charconv>

#include "material.h"
#include "signs.h"

namespace tikora {
namespace {

using Field = PracticeField;

// Only the base and the CSV header are given, so the field keeps layout 1, is always written to
// the pending file and has no CSV text of its own.
template <typename Member>
Field member(std::string_view column, std::string_view csv, Member m) {
  return {memberField<PracticeRecord, RecordDraft>(column, m), csv};
}

// A field named by a fixed set of words: how the record gives it, and how a
// word gives it back (none for a word that is not one).
template <typename Name, typename Kind>
Field named(std::string_view column, std::string_view csv, int layout, Name, Kind) {
  // Name and Kind are used only as types: the inner lambdas default-construct them, which needs
  // the lambdas passed in to capture nothing.
  return {{column, FieldType::Text, false,
           [](const PracticeRecord& r) { return FieldValue{std::string(Name{}(r))}; },
           [](RecordDraft& d, FieldValue&& v) {
             const auto* text = std::get_if<std::string>(&v);
             // Refused when the value is not text or Kind does not know the word.
             return text && Kind{}(d.record, *text);
           }},
          csv,
          layout};
}

// The band conditions' value `K` (conditionColumns), nothing when off.
template <std::size_t K>
Field condition(std::string_view column, std::string_view csv) {
  return {{column, FieldType::Real, true,
           [](const PracticeRecord& r) {
             const std::optional<double> v = conditionColumns(r.settings.conditions.band)[K];
             return v ? FieldValue{*v} : FieldValue{};
           },
           [](RecordDraft& d, FieldValue&& v) {
             // Kept in the draft's columns, so that a fading or interference group given only in
             // part is refused as a whole by finishedRecord; an empty value leaves the column
             // empty.
             if (const auto* real = std::get_if<double>(&v)) d.band[K] = *real;
             // Refused only when the value is text; a real or an empty value is taken.
             return !std::holds_alternative<std::string>(v);
           }},
          csv,
          3};
}

// Unlike talliesText, shows the written signs and puts the errors before the times sent.
std::string tallyCsv(const PracticeRecord& r) {
  // "K 1/12 <SK> 0/10": each character as written with its errors over the
  // times it was sent.
  std::string text;
  for (const CharacterTally& t : r.characters) {
    if (!text.empty()) text += ' ';
    text += writtenSigns(std::string(1, t.character));
    text += ' ' + std::to_string(t.errors) + '/' + std::to_string(t.sent);
  }
  return text;
}

// The whole text must be the number: "12x" stops at 'x' and fails, and empty text fails too.
template <typename T>
bool parseNumber(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::vector<Field> fields() {
  std::vector<Field> f;
  f.push_back(member(
      "date_utc", "data_utc", [](auto& r) -> auto& { return r.dateTimeUtc; }));
  Field kind = named(
      "set_kind", "caratteri", 1,
      [](const PracticeRecord& r) { return characterSetKindName(r.settings.characters.kind); },
      [](PracticeRecord& r, const std::string& name) {
        const std::optional<CharacterSetKind> k = characterSetKindFromName(name);
        if (k) r.settings.characters.kind = *k;
        return k.has_value();
      });
  // The history keeps the kind's name, while the CSV shows characterSetLabel instead.
  kind.csvText = [](const PracticeRecord& r) { return characterSetLabel(r.settings.characters); };
  f.push_back(kind);
  f.push_back(member(
      "koch_lesson", "", [](auto& r) -> auto& { return r.settings.characters.kochLesson; }));
  f.push_back(member(
      "custom_set", "", [](auto& r) -> auto& { return r.settings.characters.custom; }));
  f.push_back(member(
      "character_cpm", "cpm_carattere", [](auto& r) -> auto& { return r.settings.characterCpm; }));
  f.push_back(member(
      "effective_cpm", "cpm_effettivi", [](auto& r) -> auto& { return r.settings.effectiveCpm; }));
  f.push_back(member(
      "groups_set", "gruppi_richiesti", [](auto& r) -> auto& { return r.settings.groups; }));
  f.push_back(member(
      "frequency_hz", "frequenza_hz", [](auto& r) -> auto& { return r.settings.frequencyHz; }));
  f.push_back(member(
      "rise_fall_ms", "salita_discesa_ms", [](auto& r) -> auto& { return r.settings.riseFallMs; }));
  f.push_back(member(
      "sent", "inviati", [](auto& r) -> auto& { return r.counts.sent; }));
  f.push_back(member(
      "correct", "corretti", [](auto& r) -> auto& { return r.counts.correct; }));
  f.push_back(member(
      "substituted", "sostituiti", [](auto& r) -> auto& { return r.counts.substituted; }));
  f.push_back(member(
      "dropped", "mancanti", [](auto& r) -> auto& { return r.counts.dropped; }));
  f.push_back(member(
      "extra", "in_piu", [](auto& r) -> auto& { return r.counts.extra; }));
  f.push_back(member(
      "group_count", "gruppi", [](auto& r) -> auto& { return r.counts.groups; }));
  f.push_back(member(
      "perfect_groups", "gruppi_perfetti",
      [](auto& r) -> auto& { return r.counts.perfectGroups; }));
  f.push_back(member(
      "error_rate", "tasso_errore", [](auto& r) -> auto& { return r.errorRate; }));
  // The character counts have a table of their own in the history.
  f.push_back({{"", FieldType::Text, false,
                [](const PracticeRecord& r) { return FieldValue{talliesText(r.characters)}; },
                [](RecordDraft& d, FieldValue&& v) {
                  // Anything but text, or text that readTalliesText refuses, fails the field.
                  const auto* text = std::get_if<std::string>(&v);
                  return text && readTalliesText(*text, d.record.characters);
                }},
               "errori_per_carattere",
               1,
               false,
               tallyCsv});
  f.push_back(named(
      "material", "materiale", 2,
      [](const PracticeRecord& r) { return materialName(r.settings.material); },
      [](PracticeRecord& r, const std::string& name) {
        const std::optional<MaterialKind> m = materialKind(name);
        if (m) r.settings.material = *m;
        return m.has_value();
      }));
  f.push_back(named(
      "conditions", "condizioni", 3,
      [](const PracticeRecord& r) { return conditionsKindName(r.settings.conditions.kind); },
      [](PracticeRecord& r, const std::string& name) {
        const std::optional<ConditionsKind> k = conditionsKindFromName(name);
        if (k) r.settings.conditions.kind = *k;
        return k.has_value();
      }));
  f.push_back(condition<0>("snr_db", "snr_db"));
  f.push_back(condition<1>("qsb_depth_db", "qsb_profondita_db"));
  f.push_back(condition<2>("qsb_period_s", "qsb_periodo_s"));
  f.push_back(condition<3>("qrm_offset_hz", "qrm_scarto_hz"));
  f.push_back(condition<4>("qrm_level_db", "qrm_livello_db"));
  f.push_back(condition<5>("qrm_cpm", "qrm_cpm"));
  f.push_back(condition<6>("hand_percent", "manipolazione_percento"));
  // The answer key's fingerprint, for a copy checked against one.
  f.push_back({{"key_digest", FieldType::Text, true,
                [](const PracticeRecord& r) {
                  // No digest gives an empty value, which with pendingWhenSet keeps it off the
                  // pending line.
                  return r.keyDigest.empty() ? FieldValue{} : FieldValue{r.keyDigest};
                },
                [](RecordDraft& d, FieldValue&& v) {
                  // Always accepted: a non-text value leaves the digest empty.
                  if (const auto* text = std::get_if<std::string>(&v)) d.record.keyDigest = *text;
                  return true;
                }},
               "",
               4,
               true});
  return f;
}

}  // namespace

const std::vector<PracticeField>& practiceFields() {
  // Built on the first call only; C++ makes that first initialisation happen once, even across
  // threads.
  static const std::vector<PracticeField> list = fields();
  return list;
}

std::optional<PracticeRecord> finishedRecord(RecordDraft draft) {
  // Checked only here, after every field is in, because a group's columns come from separate
  // fields.
  const std::optional<BandConditions> band = conditionsOfColumns(draft.band);
  if (!band) return std::nullopt;
  draft.record.settings.conditions.band = *band;
  return std::move(draft.record);
}

std::string talliesText(const std::vector<CharacterTally>& tallies) {
  std::string text;
  for (const CharacterTally& t : tallies) {
    if (!text.empty()) text += ' ';
    // The cast gives bytes above 127 as 128 to 255 rather than negative numbers; 'K' sent 12 times
    // with 1 error becomes "75:12:1".
    text += std::to_string(static_cast<unsigned char>(t.character)) + ':' + std::to_string(t.sent) +
            ':' + std::to_string(t.errors);
  }
  return text;
}

bool readTalliesText(std::string_view text, std::vector<CharacterTally>& tallies) {
  // Cleared first; on failure the list keeps the items read before the bad one, and empty text
  // gives an empty list and true.
  tallies.clear();
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::string_view item = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // A trailing space ("75:12:1 ") is refused here; a double space gives an empty item, refused
    // below for lacking colons.
    if (space != std::string_view::npos && text.empty()) return false;
    const std::size_t first = item.find(':');
    // If the first colon is missing, first + 1 wraps to 0, and the check below still refuses the
    // item.
    const std::size_t second = item.find(':', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return false;
    int character = 0;
    CharacterTally t;
    // A third colon ends in the errors part ("1:2:3:4" gives "3:4") and fails there.
    if (!parseNumber(item.substr(0, first), character) || character < 0 || character > 255 ||
        !parseNumber(item.substr(first + 1, second - first - 1), t.sent) ||
        !parseNumber(item.substr(second + 1), t.errors))
      return false;
    t.character = static_cast<char>(character);
    tallies.push_back(t);
  }
  return true;
}

}  // namespace tikora
