#pragma once

#include "host/ConnectionText.h"
#include "host/HostError.h"
#include "host/SqlDialect.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <string>

namespace host::testing {

// The connection text of the PostgreSQL server for tests, from the variable
// DARVELO_PG_TEST (for example postgresql://darvelo:darvelo@127.0.0.1:5432/darvelo_test).
// Empty when the variable is not set: tests then skip with a visible message,
// which only happens on a machine without the server; CI always sets it.
inline QString postgresTestConnection()
{
    return qEnvironmentVariable("DARVELO_PG_TEST");
}

// A session of its own on a database of the test server (the one the
// connection text names when none is given), writable, for what a test must
// do as the owner: create a database, end another session, create tables.
inline QSqlDatabase postgresSession(const QString& connectionName, const QString& database = {})
{
    const ConnectionText text = ConnectionText::parse(postgresTestConnection());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    text.applyTo(db);
    if (!database.isEmpty())
        db.setDatabaseName(database);
    if (!db.open())
        throw HostError(QStringLiteral("PostgreSQL de teste: ") + db.lastError().text());
    return db;
}

inline std::string dialectName(SqlDialect dialect)
{
    return dialect == SqlDialect::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace host::testing

#define DARVELO_REQUIRE_POSTGRES()                                                                     \
    do {                                                                                               \
        if (host::testing::postgresTestConnection().isEmpty())                                         \
            GTEST_SKIP() << "PostgreSQL NOT TESTED: set DARVELO_PG_TEST to a test server's connection"; \
    } while (0)

namespace host::testing {

// A case run once per dialect: the PostgreSQL one skips, visibly, without a server.
class DialectCase : public ::testing::TestWithParam<SqlDialect> {
protected:
    void SetUp() override
    {
        if (GetParam() == SqlDialect::PostgreSQL) {
            DARVELO_REQUIRE_POSTGRES();
        }
    }
};

}  // namespace host::testing

#define DARVELO_INSTANTIATE_DIALECTS(Suite)                                                             \
    INSTANTIATE_TEST_SUITE_P(Dialects, Suite,                                                           \
                             ::testing::Values(host::SqlDialect::SQLite, host::SqlDialect::PostgreSQL), \
                             [](const auto& info) { return host::testing::dialectName(info.param); })
