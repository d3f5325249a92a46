/*
 * Converts stored values to and from the QVariant form that Qt SQL binds and returns. An empty
 * value becomes NULL, and a NULL column becomes an empty value, whatever the field's type.
 */
#include "stored_sql.h"

namespace tikora {

QVariant sqlValue(const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return QString::fromUtf8(text->data(), qsizetype(text->size()));
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return qlonglong(*integer);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return {};
}

FieldValue fieldOfSql(const QVariant& value, FieldType type) {
  if (value.isNull()) return {};
  switch (type) {
    case FieldType::Integer:
      return std::int64_t{value.toLongLong()};
    case FieldType::Real:
      return value.toDouble();
    case FieldType::Text:
      break;
  }
  // A text column read through selectList's CAST AS BLOB arrives as a byte array. Its bytes are
  // kept as they are rather than decoded through QString.
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
  return value.toString().toStdString();
}

}  // namespace tikora
