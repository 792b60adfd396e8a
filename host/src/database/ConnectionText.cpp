#include "host/ConnectionText.h"

#include "host/HostError.h"

#include <QSqlDatabase>
#include <QUrl>
#include <QUrlQuery>

namespace host {

namespace {

const QString kSqlitePrefix = QStringLiteral("sqlite:");

ConnectionText parsePostgres(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.path().count(QLatin1Char('/')) > 1)
        throw HostError(QStringLiteral("Conexão de banco de dados inválida: %1").arg(text));
    ConnectionText result;
    result.dialect = SqlDialect::PostgreSQL;
    result.host = url.host();
    result.port = url.port(-1);
    result.user = url.userName();
    result.password = url.password();
    result.database = url.path().mid(1);
    QStringList options;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        options << key + QLatin1Char('=') + value;
    result.options = options.join(QLatin1Char(';'));
    return result;
}

}  // namespace

ConnectionText ConnectionText::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(kSqlitePrefix, Qt::CaseInsensitive)) {
        ConnectionText result;
        result.path = trimmed.mid(kSqlitePrefix.size());
        if (result.path.isEmpty())
            throw HostError(QStringLiteral("Conexão de banco de dados sem caminho: %1").arg(text));
        return result;
    }
    if (trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return parsePostgres(trimmed);
    throw HostError(QStringLiteral("Conexão de banco de dados inválida: %1 "
                                   "(use sqlite:CAMINHO ou postgresql://usuario:senha@servidor:porta/banco)")
                        .arg(text));
}

QString ConnectionText::describe() const
{
    if (dialect == SqlDialect::SQLite)
        return kSqlitePrefix + path;
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += user + QLatin1Char('@');
    text += host;
    if (port > 0)
        text += QLatin1Char(':') + QString::number(port);
    return text + QLatin1Char('/') + database;
}

void ConnectionText::applyTo(QSqlDatabase& db) const
{
    if (dialect == SqlDialect::SQLite) {
        db.setDatabaseName(path);
        return;
    }
    db.setHostName(host);
    if (port > 0) {
        db.setPort(port);
    }
    db.setUserName(user);
    db.setPassword(password);
    db.setDatabaseName(database);
    db.setConnectOptions(options);
}

}  // namespace host
