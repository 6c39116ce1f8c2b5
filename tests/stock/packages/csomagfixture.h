#pragma once
// A small stock on the test server for the package windows: a batch
// article whose packages are reels, an article with automatic package
// handling, movements (receipt, issue and return, the last two asking for a
// job bag), a job bag; packages are made by real receipt vouchers so the
// engine's invariants hold from the start.

#include "stock/engine/tervixbizonylatgenerator.h"

#include "framework/tervixcommontools.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <QString>
#include <QVariant>

namespace csomagteszt {

class CsomagSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    static constexpr int Cikk = 1;
    static constexpr int Auto = 2;
    static constexpr int Bevet = 801;     // purchase receipt
    static constexpr int Kiadas = 802;    // issue to a job bag
    static constexpr int Vissza = 803;    // return from a job bag
    static constexpr int VisszaTaskaNelkul = 804;
    static constexpr int Taska = 77;
    static inline const QString Taskaszam = QStringLiteral("2024/077");

    void SetUp() override
    {
        Exec("delete from terhel_csomag; delete from terhel; delete from cikk_csomag_naplo; delete from cikk_csomag;"
             " delete from bizal_csomag; delete from bizal; delete from bizfo; delete from keszlet_utomunka;"
             " delete from cikk; delete from mozgas; delete from taska; delete from mrraktar;"
             " delete from altalanos_db_naplo; delete from autolog; delete from tervixszotar");
        Exec("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska) values"
             " (801, 'Beszerzés', 1, true, 'B', 1, false), (802, 'Kiadás', -1, false, 'K', 1, true),"
             " (803, 'Visszavét', 1, false, 'V', 1, true), (804, 'Visszavét táska nélkül', 1, false, 'W', 1, false)");
        Exec("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csomag_megnevezes, x, y, suly,"
             " szalirany) values (1, 'P100', 'Papír A', 0, 100, 'tekercs', 700, 1000, 80, 'H'),"
             " (2, 'F200', 'Festék', 0, 50, null, null, null, null, null)");
        Exec("insert into taska (szam, taskaszam) values (77, '2024/077'), (78, '2024/078')");
        FRegiParam = TervixCommonTools::KAdmParam;
        TervixCommonTools::KAdmParam.Csomag_Visszavetelezes_Mozgas_Tekercshez = Vissza;
    }
    void TearDown() override { TervixCommonTools::KAdmParam = FRegiParam; }

    static void Exec(const char* Sql) { Conn()->ExecSQL(QString::fromUtf8(Sql)); }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }

    // A new package of aMennyiseg by a receipt voucher; its code.
    static int Beszerzes(double aMennyiseg, double aAr = 10)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Bevet);
        g.Datum_Mezo()->SetAsDateTime(Now());
        QString kod;
        g.Csomag_Hozzaadasa(Cikk, aMennyiseg, aAr, false, QString(), QString(), QString(), QString(), kod);
        g.Normal_Bizonylat_Teljes_Mentese(true);
        for (const TKXKeyValueRec& p : g.Letrehozott_Csomag_Kodok())
            if (p.Key == kod)
                return p.Value.toInt();
        return 0;
    }
    // Issues aMennyiseg of the package to the job bag; the voucher's code.
    static int Kiadasa(int aCsomag, double aMennyiseg, int aTaska = Taska)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Kiadas);
        g.Datum_Mezo()->SetAsDateTime(Now());
        g.Taska_Kod_Mezo()->SetAsInteger(aTaska);
        QString kod = QString::number(aCsomag);
        g.Csomag_Hozzaadasa(Cikk, aMennyiseg, 10, false, QString(), QString(), QString(), QString(), kod);
        g.Normal_Bizonylat_Teljes_Mentese(true);
        return g.Elkeszult_Bizonylat_Kod();
    }
    static QString Azonosito(int aCsomag)
    {
        return Ertek(QStringLiteral("select csomag_azonosito from cikk_csomag where kod = $1"), {aCsomag}).toString();
    }
    static double Mennyiseg(int aCsomag)
    {
        return Ertek(QStringLiteral("select mennyiseg from cikk_csomag where kod = $1"), {aCsomag}).toDouble();
    }

private:
    TervixCommonTools::TKAdmParam FRegiParam;
};

}  // namespace csomagteszt
