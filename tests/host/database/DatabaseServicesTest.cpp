// The query services on real databases: parameters, dates, refresh, names,
// read-only sessions and failures.

#include "DemoDatabases.h"

#include "host/HostError.h"
#include "host/QueryServices.h"
#include "host/TParams.h"
#include "host/TnClientDataSet.h"
#include "host/TnDMSQLDataSet.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

using namespace host;

namespace {

class DatabaseServicesTest : public host::testing::DialectCase {
protected:
    void SetUp() override
    {
        DialectCase::SetUp();
        if (IsSkipped()) {
            return;
        }
        auto& demo = host::testing::DemoDatabases::instance();
        services = std::make_unique<TnDMSQLDataSet>(ConnectionText::parse(
            GetParam() == SqlDialect::SQLite ? demo.sqliteConnection()
                                             : demo.postgresConnection(QStringLiteral("darvelo_database_test"))));
    }

    std::unique_ptr<TnDMSQLDataSet> services;
};

int countOf(TnClientDataSet& data)
{
    return data.Fields(0).AsInteger();
}

}  // namespace

DARVELO_INSTANTIATE_DIALECTS(DatabaseServicesTest);

TEST_P(DatabaseServicesTest, DateParametersKeepTheFirstAndLastDayOfABetween)
{
    const QString sql = services->PegarSQL(
        QStringLiteral("SELECT COUNT(*) FROM PeriodoCalculo WHERE Compet BETWEEN :pIni AND :pFim"));
    const QDateTime start(QDate(2024, 2, 1), QTime(0, 0));
    const QDateTime end(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    auto asMoments = services->ExecutarSQL(sql, QVariantList{start, end});
    auto onlyFirstDay = services->ExecutarSQL(sql, QVariantList{QDate(2024, 2, 1), QDate(2024, 2, 1)});
    auto asText = services->ExecutarSQL(sql, QVariantList{QStringLiteral("2024-02-01"), QStringLiteral("2024-02-29")});
    EXPECT_GT(countOf(*asMoments), 0);
    EXPECT_EQ(countOf(*asMoments), countOf(*onlyFirstDay));  // competences are first days
    EXPECT_EQ(countOf(*asMoments), countOf(*asText));
}

TEST_P(DatabaseServicesTest, RepeatedAndSurplusParametersAreBoundByName)
{
    // :pEmp appears twice; the third value names nothing and is ignored.
    const QString sql = services->PegarSQL(QStringLiteral(
        "SELECT COUNT(*) FROM FuncContrato WHERE CodigoEmpresa = :pEmp AND CodigoEmpresa <= :pEmp;"));
    auto data = services->ExecutarSQL(sql, QVariantList{1, 999, QStringLiteral("sobra")});
    EXPECT_GT(countOf(*data), 0);
    RefreshSQL(*data, {2, QStringLiteral("1..3")});
    auto direct = services->ExecutarSQL(sql, QVariantList{2});
    EXPECT_EQ(countOf(*data), countOf(*direct));

    TParams params;
    params.CreateParam(FieldType::Integer, QStringLiteral("PEMP")).valor = 1.0;
    EXPECT_EQ(countOf(*services->ExecutarSQL(sql, params)), countOf(*services->ExecutarSQL(sql, QVariantList{1})));
    EXPECT_THROW(services->ExecutarSQL(sql, TParams()), HostError);
}

TEST_P(DatabaseServicesTest, RefreshKeepsFieldsAndIndexAndFindsNewRows)
{
    const QString sql = services->PegarSQL(QStringLiteral(
        "SELECT CodigoEmpresa, CodigoFuncContr, DataAdm FROM FuncContrato WHERE CodigoEmpresa = :pEmp ORDER BY 2"));
    auto data = services->ExecutarSQL(sql, QVariantList{1});
    data->SetIndexFieldNames(QStringLiteral("codigoempresa;CODIGOFUNCCONTR"));
    ASSERT_TRUE(data->FindKey({1, 100}));
    EXPECT_EQ(data->FieldByName(QStringLiteral("DATAADM")).DataType(), FieldType::Date);
    RefreshSQL(*data, {2});
    EXPECT_EQ(data->GetIndexFieldNames(), QStringLiteral("codigoempresa;CODIGOFUNCCONTR"));
    EXPECT_FALSE(data->FindKey({1, 100}));
    EXPECT_EQ(data->FieldByName(QStringLiteral("CodigoEmpresa")).AsInteger(), 2);
    EXPECT_EQ(data->FieldByName(QStringLiteral("DataAdm")).DataType(), FieldType::Date);
}

TEST_P(DatabaseServicesTest, FieldNamesAndTypesDoNotDependOnTheBackend)
{
    auto data = services->ExecutarSQL(services->PegarSQL(QStringLiteral(
        "SELECT P.CodigoEmpresa, P.Compet, CAST(SUM(P.SALDO) AS NUMERIC(18, 2)) SALDO, COUNT(*) quantos "
        "FROM PROVISAOFERIAS P GROUP BY P.CodigoEmpresa, P.Compet ORDER BY 1, 2")));
    ASSERT_FALSE(data->IsEmpty());
    EXPECT_EQ(data->FieldByName(QStringLiteral("codigoempresa")).DataType(), FieldType::Integer);
    EXPECT_EQ(data->FieldByName(QStringLiteral("COMPET")).DataType(), FieldType::Date);
    EXPECT_EQ(data->FieldByName(QStringLiteral("Saldo")).DataType(), FieldType::Float);
    EXPECT_EQ(data->FieldByName(QStringLiteral("QUANTOS")).DataType(), FieldType::Integer);
    EXPECT_EQ(data->FieldByName(QStringLiteral("Compet")).AsDate().day(), 1);
}

TEST_P(DatabaseServicesTest, PegarValorCampoReadsOneValue)
{
    const QVariant greatest = services->PegarValorCampo(
        QStringLiteral("PeriodoCalculo"), QStringLiteral("max(Compet)"),
        QStringLiteral("CodigoEmpresa = ") + services->ValorParaSQL(1, FieldType::Integer));
    EXPECT_TRUE(greatest.isValid());
    const QVariant none = services->PegarValorCampo(QStringLiteral("PeriodoCalculo"), QStringLiteral("max(Compet)"),
                                                    QStringLiteral("CodigoEmpresa = -5"));
    EXPECT_FALSE(none.isValid());
}

TEST_P(DatabaseServicesTest, NothingCanBeWritten)
{
    for (const char* sql : {"CREATE TABLE Intrusa (a INTEGER)", "DELETE FROM Evento",
                            "UPDATE OpcaoSistema SET FORMACALCFER13SAL = 9"}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(services->ExecutarSQL(QString::fromLatin1(sql)), HostError);
    }
    auto events = services->ExecutarSQL(QStringLiteral("SELECT COUNT(*) FROM Evento"));
    EXPECT_GT(countOf(*events), 0);
}

TEST(DatabaseFailures, MissingOrForeignFilesAndBadTextsAreClearErrors)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("nada.sqlite"));
    try {
        TnDMSQLDataSet services(ConnectionText::parse(QStringLiteral("sqlite:") + missing));
        FAIL() << "a missing database opened";
    } catch (const HostError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("não encontrado"))) << error.what();
    }
    const QString foreign = folder.filePath(QStringLiteral("texto.sqlite"));
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_THROW(TnDMSQLDataSet(ConnectionText::parse(QStringLiteral("sqlite:") + foreign)), HostError);
    EXPECT_THROW(ConnectionText::parse(QStringLiteral("mysql://x")), HostError);
    EXPECT_THROW(ConnectionText::parse(QStringLiteral("sqlite:")), HostError);
    EXPECT_THROW(TnDMSQLDataSet::Padrao(), HostError);
}

// A cancel reaches a query that is running, not only the next one: without
// it this count would take many seconds.
TEST(DatabaseFailures, ARunningSqliteQueryStopsWhenACancelIsAsked)
{
    TnDMSQLDataSet services(ConnectionText::parse(host::testing::DemoDatabases::instance().sqliteConnection()));
    const QString longCount = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000000) SELECT COUNT(*) FROM n");
    int asked = 0;
    TnDMSQLDataSet::DefinirInterrupcao([&asked] { return ++asked > 3; });
    EXPECT_THROW(services.ExecutarSQL(longCount), HostError);
    TnDMSQLDataSet::DefinirInterrupcao({});
    EXPECT_GT(asked, 3);
    EXPECT_EQ(services.ExecutarSQL(QStringLiteral("SELECT 7"))->Fields(0).AsInteger(), 7);
}

TEST(DatabaseFailures, ConnectionTextsNameEveryPart)
{
    const ConnectionText pg = ConnectionText::parse(
        QStringLiteral("postgresql://folha:s%40nha@db.local:6543/empresa?sslmode=disable"));
    EXPECT_EQ(pg.dialect, SqlDialect::PostgreSQL);
    EXPECT_EQ(pg.user, QStringLiteral("folha"));
    EXPECT_EQ(pg.password, QStringLiteral("s@nha"));
    EXPECT_EQ(pg.host, QStringLiteral("db.local"));
    EXPECT_EQ(pg.port, 6543);
    EXPECT_EQ(pg.database, QStringLiteral("empresa"));
    EXPECT_EQ(pg.options, QStringLiteral("sslmode=disable"));
    EXPECT_FALSE(pg.describe().contains(QStringLiteral("s@nha")));
    // Left-out parts fall to libpq's PG... variables.
    const ConnectionText bare = ConnectionText::parse(QStringLiteral("postgresql:///folha"));
    EXPECT_TRUE(bare.host.isEmpty());
    EXPECT_EQ(bare.port, -1);
    EXPECT_EQ(bare.database, QStringLiteral("folha"));
    EXPECT_EQ(ConnectionText::parse(QStringLiteral(" sqlite:/tmp/a b.sqlite")).path, QStringLiteral("/tmp/a b.sqlite"));
}

TEST(DatabaseFailures, ALostPostgresConnectionIsReportedAsSuch)
{
    DARVELO_REQUIRE_POSTGRES();
    auto& demo = host::testing::DemoDatabases::instance();
    TnDMSQLDataSet services(
        ConnectionText::parse(demo.postgresConnection(QStringLiteral("darvelo_database_test"))));
    auto pid = services.ExecutarSQL(QStringLiteral("SELECT pg_backend_pid()"));
    {
        QSqlDatabase admin = host::testing::postgresSession(QStringLiteral("killer"));
        QSqlQuery query(admin);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid->Fields(0).AsInteger())));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killer"));
    try {
        services.ExecutarSQL(QStringLiteral("SELECT COUNT(*) FROM Evento"));
        FAIL() << "a query ran on a terminated session";
    } catch (const HostError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("perdida"))) << error.what();
    }
}

// A server that refuses the first connection was never reached: the message
// says so, with the server's reason, and does not speak of a lost session.
TEST(DatabaseFailures, ARefusedFirstPostgresConnectionIsNotALostOne)
{
    DARVELO_REQUIRE_POSTGRES();
    struct Caso {
        QString conexao;
        QString motivo;
    };
    QUrl senhaErrada(host::testing::postgresTestConnection());
    senhaErrada.setPassword(QStringLiteral("senha-errada"));
    // Port 1 on loopback is closed: nothing listens there without root.
    const Caso casos[] = {
        {QStringLiteral("postgresql://darvelo:darvelo@127.0.0.1:1/darvelo_test"), QStringLiteral("refused")},
        {senhaErrada.toString(), QStringLiteral("password authentication failed")},
    };
    for (const Caso& caso : casos) {
        try {
            TnDMSQLDataSet services(ConnectionText::parse(caso.conexao));
            FAIL() << "connected: " << caso.conexao.toStdString();
        } catch (const HostError& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Não foi possível conectar ao banco de dados")))
                << error.what();
            EXPECT_TRUE(error.message().contains(caso.motivo)) << error.what();
            EXPECT_FALSE(error.message().contains(QStringLiteral("perdida"))) << error.what();
        }
    }
}

TEST(DatabaseFailures, ProgramConnectionServesTheFreeFunctions)
{
    auto& demo = host::testing::DemoDatabases::instance();
    TnDMSQLDataSet::Conectar(demo.sqliteConnection());
    std::unique_ptr<TnClientDataSet> data = ExecutarSQL(PegarSQL(QStringLiteral("SELECT COUNT(*) FROM Evento;")));
    EXPECT_GT(CDS(data).Fields(0).AsInteger(), 0);
    DestruirSQL(data);
    EXPECT_EQ(data, nullptr);
    EXPECT_THROW(CDS(data), HostError);
    TnDMSQLDataSet::Desconectar();
    EXPECT_FALSE(TnDMSQLDataSet::Conectado());
}
