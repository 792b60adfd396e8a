#pragma once

#include <QString>

namespace host::testing {

// The connection text of the PostgreSQL server for tests, from the variable
// DARVELO_PG_TEST (for example postgresql://darvelo:darvelo@127.0.0.1:5432/darvelo_test).
// Empty when the variable is not set: tests then skip with a visible message,
// which only happens on a machine without the server; CI always sets it.
inline QString postgresTestConnection()
{
    return qEnvironmentVariable("DARVELO_PG_TEST");
}

}  // namespace host::testing

#define DARVELO_REQUIRE_POSTGRES()                                                                     \
    do {                                                                                               \
        if (host::testing::postgresTestConnection().isEmpty())                                         \
            GTEST_SKIP() << "PostgreSQL NOT TESTED: set DARVELO_PG_TEST to a test server's connection"; \
    } while (0)
