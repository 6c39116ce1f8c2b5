#pragma once
// A fresh business database for a benchmark: dropped when it exists, made
// from schema/business (TERVIX_SOURCE_DIR or the current folder) and
// connected with the libpq environment (PGHOST, PGPORT, PGUSER).

#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <libpq-fe.h>

namespace benchdb {

inline void UjAdatbazis(TPgConnection& Conn, const QString& Nev)
{
    {
        TPgConnection admin;
        admin.SetDatabase(QStringLiteral("postgres"));
        admin.Connect();
        admin.ExecSQL(QStringLiteral("drop database if exists %1").arg(Nev));
        admin.ExecSQL(QStringLiteral("create database %1 template template0 encoding 'UTF8'").arg(Nev));
    }
    Conn.SetDatabase(Nev);
    Conn.SetApplicationName(Nev);
    Conn.Connect();
    const QString src = qEnvironmentVariable("TERVIX_SOURCE_DIR", QDir::currentPath());
    const QStringList files =
        QDir(src + QStringLiteral("/schema/business")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw Exception(QStringLiteral("schema/business not found; set TERVIX_SOURCE_DIR"));
    for (const QString& f : files) {
        QFile file(src + QStringLiteral("/schema/business/") + f);
        file.open(QIODevice::ReadOnly);
        Conn.ExecSQL(QString::fromUtf8(file.readAll()));
    }
}

// The process's peak resident memory so far (VmHWM), in KiB; 0 when unknown.
inline long CsucsMemoriaKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Rows in COPY's text format through "copy ... from stdin"; raises on failure.
inline void CopyBe(TPgConnection& Conn, const char* CopySql, const QByteArray& Sorok)
{
    pg_conn* pg = Conn.Handle();
    PGresult* r = PQexec(pg, CopySql);
    PQclear(r);
    PQputCopyData(pg, Sorok.constData(), int(Sorok.size()));
    PQputCopyEnd(pg, nullptr);
    while ((r = PQgetResult(pg)) != nullptr) {
        const bool hiba = PQresultStatus(r) != PGRES_COMMAND_OK;
        PQclear(r);
        if (hiba)
            throw Exception(QStringLiteral("COPY: ") + QString::fromUtf8(PQerrorMessage(pg)));
    }
}

// The rows of "copy ... to stdout" in COPY's text format; raises on failure.
inline QByteArray CopyKi(TPgConnection& Conn, const char* CopySql)
{
    pg_conn* pg = Conn.Handle();
    PGresult* r = PQexec(pg, CopySql);
    const bool indult = PQresultStatus(r) == PGRES_COPY_OUT;
    PQclear(r);
    if (!indult)
        throw Exception(QStringLiteral("COPY: ") + QString::fromUtf8(PQerrorMessage(pg)));
    QByteArray sorok;
    char* buf = nullptr;
    int n = 0;
    while ((n = PQgetCopyData(pg, &buf, 0)) > 0) {
        sorok.append(buf, n);
        PQfreemem(buf);
    }
    bool hiba = n == -2;
    while ((r = PQgetResult(pg)) != nullptr) {
        hiba = hiba || PQresultStatus(r) != PGRES_COMMAND_OK;
        PQclear(r);
    }
    if (hiba)
        throw Exception(QStringLiteral("COPY: ") + QString::fromUtf8(PQerrorMessage(pg)));
    return sorok;
}

}  // namespace benchdb
