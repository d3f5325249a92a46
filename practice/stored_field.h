#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace tikora {

// One stored value: nothing (NULL in the history, an empty field in the
// pending file and the CSV), text, a whole number or a real one.
using FieldValue = std::variant<std::monostate, std::string, std::int64_t, double>;
enum class FieldType { Text, Integer, Real };

// One field of a stored record: the history's column that keeps it, and how
// its value is taken from a record and given back to one. A record is read
// back into a `Draft`: the record itself, or the record with what is checked
// only once every field is in.
template <typename Record, typename Draft = Record>
struct StoredField {
  std::string_view column;  // empty for a field kept in a table of its own
  FieldType type = FieldType::Text;
  bool optional = false;  // may hold nothing
  FieldValue (*get)(const Record&) = nullptr;
  // False when the value makes no sense for the field.
  bool (*set)(Draft&, FieldValue&&) = nullptr;
};

// A number in its shortest exact form, with a full stop whatever the locale.
template <typename T>
std::string plainNumber(T value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
// `text`, all of it, read as a number as plainNumber writes it.
template <typename T>
bool readPlainNumber(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The value as plain text: numbers in their shortest exact form with a full
// stop, nothing as an empty text.
std::string plainText(const FieldValue& value);
// `text` read as a value of `type`; an empty text is nothing for an optional
// field. None when the text does not read as one.
std::optional<FieldValue> parseField(std::string_view text, FieldType type, bool optional);

// A record's values: one kind of member each.
inline FieldValue toField(const std::string& v) { return v; }
inline FieldValue toField(std::int64_t v) { return v; }
inline FieldValue toField(int v) { return std::int64_t{v}; }
inline FieldValue toField(double v) { return v; }
bool fromField(FieldValue&& value, std::string& out);
bool fromField(FieldValue&& value, std::int64_t& out);
bool fromField(FieldValue&& value, int& out);
bool fromField(FieldValue&& value, double& out);

template <typename T>
constexpr FieldType fieldTypeOf() {
  if constexpr (std::is_same_v<T, std::string>) return FieldType::Text;
  if constexpr (std::is_same_v<T, double>) return FieldType::Real;
  return FieldType::Integer;
}

// The record a draft is read into; a record that is its own draft.
template <typename Record>
Record& recordOf(Record& record) {
  return record;
}

// A field kept as one member of the record: `Member` is a lambda without
// captures that gives the member of a record, const or not.
template <typename Record, typename Draft, typename Member>
StoredField<Record, Draft> memberField(std::string_view column, Member) {
  using T = std::remove_cvref_t<decltype(Member{}(std::declval<Record&>()))>;
  return {column, fieldTypeOf<T>(), false, [](const Record& r) { return toField(Member{}(r)); },
          [](Draft& d, FieldValue&& v) { return fromField(std::move(v), Member{}(recordOf(d))); }};
}

}  // namespace tikora
