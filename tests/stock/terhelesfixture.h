#pragma once
// A small stock of charges on the test server: two articles (a batch
// article whose packages are reels, an anonymous one), a job part, and the
// helpers that insert packages, charges and charge packages and read
// values back.

#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <QString>
#include <QVariant>

namespace terhelesteszt {

class TerhelesSuite : public tvxtest::BusinessSuite {
protected:
    // A batch-stock installation that is neither a roll-label one nor of
    // the family of installation 1.
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    static constexpr int Sarzs = 1;     // batch article, packages called "tekercs"
    static constexpr int Anonim = 2;    // automatic package handling
    static constexpr int Tag = 30;

    void SetUp() override
    {
        Exec("delete from terhel_csomag; delete from terhel; delete from cikk_csomag_naplo; delete from cikk_csomag;"
             " delete from bizal_csomag; delete from bizal; delete from bizfo; delete from cikk;"
             " delete from tag; delete from munka; delete from altalanos_db_naplo; delete from autolog");
        Exec("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csomag_megnevezes, x, y)"
             " values (1, 'P100', 'Papír A', 0, 100, 'tekercs', 700, 1000),"
             " (2, 'F200', 'Festék', 0, 50, null, null, null)");
        Exec("insert into munka (kod) values (1); insert into tag (kod, munka, pallapot) values (30, 1, 0)");
    }

    static void Exec(const char* Sql) { Conn()->ExecSQL(QString::fromUtf8(Sql)); }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }

    static int Csomag(int Cikk, double Mennyiseg, int Allapot = 1, const QString& Azonosito = QString())
    {
        return Ertek(QStringLiteral("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                    " csomag_azonosito) values ($1, $2, $3, $3, $4) returning kod"),
                     {Cikk, Allapot, Mennyiseg, Azonosito.isEmpty() ? QVariant() : QVariant(Azonosito)})
            .toInt();
    }
    static int Terheles(int Cikk, double Db, double Dbok, int Allapot, const QVariant& Foglalas = QVariant(),
                        int TagKod = 0)
    {
        return Ertek(QStringLiteral("insert into terhel (tag, cikk, db, dbok, allapot, szamitott_foglalas)"
                                    " values ($1, $2, $3, $4, $5, $6) returning kod"),
                     {TagKod, Cikk, Db, Dbok, Allapot, Foglalas})
            .toInt();
    }
    static int TerhelCsomag(int TerhelKod, int CsomagKod, double Mennyiseg, int Allapot = 1)
    {
        return Ertek(QStringLiteral("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot)"
                                    " values ($1, $2, $3, $4) returning kod"),
                     {TerhelKod, CsomagKod, Mennyiseg, Allapot})
            .toInt();
    }
    static QVariant Mezo(const char* Tabla, const char* Mezo, int Kod)
    {
        return Ertek(QStringLiteral("select %1 from %2 where kod = $1").arg(QString::fromUtf8(Mezo), QString::fromUtf8(Tabla)),
                     {Kod});
    }
};

}  // namespace terhelesteszt
