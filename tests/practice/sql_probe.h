#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tikora::test {

// A second, independent connection to a database file, to look at it or to
// hold it from outside the code under test.
class SqlProbe {
 public:
  explicit SqlProbe(const QString& path) : name_(QStringLiteral("probe-%1").arg(count()++)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.open();
  }
  ~SqlProbe() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  SqlProbe(const SqlProbe&) = delete;
  SqlProbe& operator=(const SqlProbe&) = delete;

  bool exec(const QString& sql) { return QSqlQuery(QSqlDatabase::database(name_)).exec(sql); }
  // The first column of the first row, or an invalid value.
  QVariant value(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_));
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
  }
  QStringList tables() { return QSqlDatabase::database(name_).tables(); }

 private:
  static int& count() {
    static int n = 0;
    return n;
  }
  QString name_;
};

}  // namespace tikora::test
