#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "stored_field.h"

namespace tikora {

// A stored value as Qt SQL binds it (nothing as NULL), and a column's value
// as a field of `type` keeps it (NULL as nothing).
QVariant sqlValue(const FieldValue& value);
FieldValue fieldOfSql(const QVariant& value, FieldType type);

// The columns of the fields kept in the table (those with a column), in the
// list's order: "date_utc, set_kind, ...".
template <typename Field>
QString columnList(const std::vector<Field>& fields) {
  QStringList names;
  for (const Field& field : fields)
    if (!field.column.empty())
      names << QString::fromLatin1(field.column.data(), qsizetype(field.column.size()));
  return names.join(QStringLiteral(", "));
}

// The INSERT of one record into `table`, its values bound in the list's order.
template <typename Field>
QString insertSql(const QString& table, const std::vector<Field>& fields) {
  QStringList marks;
  for (const Field& field : fields)
    if (!field.column.empty()) marks << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(table, columnList(fields), marks.join(QStringLiteral(", ")));
}

// Binds the values of `record`'s fields kept in the table, in the list's order.
template <typename Query, typename Field, typename Record>
void bindFields(Query& query, const std::vector<Field>& fields, const Record& record) {
  for (const Field& field : fields)
    if (!field.column.empty()) query.addBindValue(sqlValue(field.get(record)));
}

// What a SELECT reads of the fields kept in the table, in the list's order:
// text as its bytes (a BLOB), so that it comes back byte for byte and
// without a detour through UTF-16.
template <typename Field>
QString selectList(const std::vector<Field>& fields) {
  QStringList columns;
  for (const Field& field : fields) {
    if (field.column.empty()) continue;
    const QString name = QString::fromLatin1(field.column.data(), qsizetype(field.column.size()));
    columns << (field.type == FieldType::Text ? QStringLiteral("CAST(%1 AS BLOB)").arg(name)
                                              : name);
  }
  return columns.join(QStringLiteral(", "));
}

// Reads the fields kept in the table from the query's row, whose columns
// from `first` on are selectList()'s; false when a value makes no sense.
template <typename Query, typename Field, typename Draft>
bool readFields(const Query& query, int first, const std::vector<Field>& fields, Draft& draft) {
  int column = first;
  for (const Field& field : fields) {
    if (field.column.empty()) continue;
    FieldValue value = fieldOfSql(query.value(column++), field.type);
    if (std::holds_alternative<std::monostate>(value) && !field.optional) return false;
    if (!field.set(draft, std::move(value))) return false;
  }
  return true;
}

}  // namespace tikora
