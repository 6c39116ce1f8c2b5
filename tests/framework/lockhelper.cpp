// A second client for the record-lock tests: connects to the database given
// on the command line, registers its session as a user and takes one lock.
//
//   lockhelper <database> <user code> <login name> <entity> <code> [barrier key]
//
// With a barrier key it first waits for the shared advisory lock of that key
// (the test holds it exclusively and lets every helper go at once). It
// prints "PID <backend pid>", then "OK" or "FAIL <message>", and keeps its
// session (and lock) until its standard input closes.

#include "framework/tervix_zarolasok.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "tests/support/globalscopes.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 6)
        return 2;
    TPgConnection conn;
    conn.SetDatabase(QString::fromLocal8Bit(argv[1]));
    conn.SetApplicationName(QStringLiteral("lockhelper"));
    try {
        conn.Connect();
        const tvxtest::TGlobalConnectionScope global(&conn);
        TTervix_Zarolas_Objektum* z = GlobalZarolasObjektum();
        TTervix_Kapcs_Parameterek p;
        z->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        z->Kapcsolat_Inicializalas(p);
        z->Kapcsolat_Felhasznalo_Beallitas(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
        std::printf("PID %d\n", conn.BackendPid());
        std::fflush(stdout);
        if (argc > 6)
            conn.ExecSQL(QStringLiteral("select pg_advisory_lock_shared($1)"), {QString::fromLocal8Bit(argv[6]).toLongLong()});
        try {
            const bool ok = z->Zar_Letrehozasa(QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]), false);
            std::printf(ok ? "OK\n" : "FAIL not fit for locking\n");
        } catch (const Exception& e) {
            std::printf("FAIL %s\n", e.Message().simplified().toUtf8().constData());
        }
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        z->Kapcsolat_Zarasa(false);
    } catch (const Exception& e) {
        std::printf("ERROR %s\n", e.Message().toUtf8().constData());
        return 1;
    }
    return 0;
}
