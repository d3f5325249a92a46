/*
 * Converts stored field values between text and the FieldValue variant: plainText writes a value
 * out, parseField reads text by its declared type, and fromField moves the held alternative into a
 * member, refusing a mismatched type.
 */
#include "stored_field.h"

#include <limits>

namespace tikora {
namespace {

template <typename T>
std::optional<FieldValue> parsed(std::string_view text) {
  T value{};
  if (!readPlainNumber(text, value)) return std::nullopt;
  return FieldValue{value};
}

template <typename T>
bool held(FieldValue& value, T& out) {
  if (T* v = std::get_if<T>(&value)) {
    out = std::move(*v);
    return true;
  }
  return false;
}

}  // namespace

std::string plainText(const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return plainNumber(*integer);
  if (const auto* real = std::get_if<double>(&value)) return plainNumber(*real);
  // A value holding none of the three alternatives gives empty text.
  return {};
}

std::optional<FieldValue> parseField(std::string_view text, FieldType type, bool optional) {
  // Empty text for an optional field gives a default-constructed FieldValue instead of a parse
  // failure.
  if (text.empty() && optional) return FieldValue{};
  switch (type) {
    case FieldType::Integer:
      return parsed<std::int64_t>(text);
    case FieldType::Real:
      return parsed<double>(text);
    case FieldType::Text:
      break;
  }
  return FieldValue{std::string(text)};
}

bool fromField(FieldValue&& value, std::string& out) { return held(value, out); }
bool fromField(FieldValue&& value, std::int64_t& out) { return held(value, out); }
bool fromField(FieldValue&& value, double& out) { return held(value, out); }

bool fromField(FieldValue&& value, int& out) {
  std::int64_t wide = 0;
  // An int is stored as int64 and refused when it lies outside int's range, instead of being
  // narrowed.
  if (!held(value, wide) || wide < std::numeric_limits<int>::min() ||
      wide > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(wide);
  return true;
}

}  // namespace tikora
