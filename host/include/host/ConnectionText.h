#pragma once

#include "host/SqlDialect.h"

#include <QString>

class QSqlDatabase;

namespace host {

// Where the payroll database is, named by one text:
//   sqlite:CAMINHO
//   postgresql://user:password@host:port/db   (parts may be left out; the
//   usual PG... environment variables then apply, as libpq reads them)
struct ConnectionText {
    SqlDialect dialect = SqlDialect::SQLite;
    QString path;  // SQLite file
    QString host;
    int port = -1;
    QString user;
    QString password;
    QString database;
    QString options;  // extra libpq options, "key=value;key=value"

    // Raises HostError for a text that names no supported database.
    static ConnectionText parse(const QString& text);
    // The text without the password, for messages.
    QString describe() const;
    // Gives an unopened connection where to find the database: the file for
    // SQLite; server, user, database and options for PostgreSQL.
    void applyTo(QSqlDatabase& db) const;
};

}  // namespace host
