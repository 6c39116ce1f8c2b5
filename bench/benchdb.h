#pragma once
// A fresh business database for a benchmark: dropped when it exists, made
// from schema/business (TERVIX_SOURCE_DIR or the current folder) and
// connected with the libpq environment (PGHOST, PGPORT, PGUSER).

#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"

#include <QDir>
#include <QFile>
#include <QString>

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

}  // namespace benchdb
