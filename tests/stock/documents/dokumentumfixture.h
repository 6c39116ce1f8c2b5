#pragma once
// A small stock for the voucher windows on the test server: a purchase
// receipt, an issue, a return and the receipt reversal movement; a batch
// article (packages are reels), an anonymous one, and helpers that book a
// receipt through the voucher generator and read values back.

#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QDir>
#include <QPair>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/stockitemshooks.h"

namespace dokumentumteszt {

class DokumentumSuite : public tvxtest::BusinessSuite {
protected:
    // Batch-level stock, neither roll-label nor of the family of installation 1.
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    static constexpr int Bevet = 901;      // purchase receipt, +1
    static constexpr int Kiadas = 902;     // issue, -1
    static constexpr int Visszavet = 903;  // return, +1
    static constexpr int Storno = 905;     // receipt reversal, -1
    static constexpr int Sarzs = 9101;     // batch article
    static constexpr int Anonim = 9102;    // one anonymous quantity

    TervixCommonTools::TKAdmParam FRegiParam;

    void SetUp() override
    {
        FRegiParam = TervixCommonTools::KAdmParam;
        TervixCommonTools::KAdmParam.Bevet_Storno_Mozgasnem = Storno;
        TervixCommonTools::KAdmParam.beszerez = Bevet;
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        Conn()->ExecSQL(QStringLiteral(
            "delete from bizal_csomag; delete from bizal; delete from bizfo; delete from cikk_csomag_naplo;"
            " delete from cikk_csomag; delete from keszlet_utomunka; delete from cikk; delete from mozgas;"
            " delete from mrraktar"));
        Conn()->ExecSQL(QStringLiteral(
            "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values"
            " (901, 'Bevét', 1, true, 'B', 41), (902, 'Kiadás', -1, false, 'K', 1),"
            " (903, 'Visszavét', 1, false, 'V', 1), (905, 'Stornó bevét', -1, false, 'S', 1)"));
        Conn()->ExecSQL(QStringLiteral(
            "insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csomag_megnevezes, ubear, x, y, suly) values"
            " (9101, '220', 'Sarzs papír', 0, 100, 'tekercs', 12, 700, 1000, 80),"
            " (9102, '2251', 'Festék', 0, 50, null, 3, null, null, null),"
            " (9103, '23', 'Karton', 0, 50, null, 1, null, null, null)"));
    }
    void TearDown() override
    {
        TervixCommonTools::KAdmParam = FRegiParam;
        StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc = nullptr;
        TDialogScript::SetFailureHandler(nullptr);
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    }

    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }
    static double Raktar(int Cikk)
    {
        return Ertek(QStringLiteral("select raktar from cikk where kod = $1"), {Cikk}).toDouble();
    }

    // A receipt of the lines (article, quantity, unit price) through the
    // generator; the voucher's code.
    static int Bevetelezes(const QList<std::tuple<int, double, double>>& Sorok, int Mozgas = Bevet, int Partner = 0)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Mozgas);
        g.Datum_Mezo()->SetAsDateTime(QDateToDateTime(QDate::currentDate().addDays(-2)));
        if (Partner > 0)
            g.Partner_Kod_Mezo()->SetAsInteger(Partner);
        for (const auto& [cikk, menny, ar] : Sorok) {
            QString kod;
            g.Csomag_Hozzaadasa(cikk, menny, ar, false, QString(), QString(), QString(), QString(), kod);
        }
        g.Normal_Bizonylat_Teljes_Mentese(true);
        return g.Elkeszult_Bizonylat_Kod();
    }
    // An issue from the named packages (empty: oldest first).
    static int Kiadasa(int Cikk, double Menny, const QString& Csomag = QString())
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Kiadas);
        g.Datum_Mezo()->SetAsDateTime(QDateToDateTime(QDate::currentDate().addDays(-1)));
        QString kod = Csomag;
        g.Csomag_Hozzaadasa(Cikk, Menny, 0, false, QString(), QString(), QString(), QString(), kod);
        g.Normal_Bizonylat_Teljes_Mentese(true);
        return g.Elkeszult_Bizonylat_Kod();
    }
    // The packages of a voucher's lines in line-package order.
    static QList<int> Csomagjai(int Bizfo)
    {
        QList<int> r;
        auto q = keszletinvariansok::Lekerdezes(
            QStringLiteral("select bcs.csomag_kod from bizal_csomag bcs join bizal b on b.id = bcs.bizal_id"
                           " where b.kod = %1 order by bcs.kod")
                .arg(Bizfo));
        for (; !q->Eof(); q->Next())
            r << q->Fields()[0]->AsInteger();
        return r;
    }
    // The value of a voucher: its lines' quantities times unit prices.
    static double Erteke(int Bizfo)
    {
        return Ertek(QStringLiteral("select coalesce(sum(mennyiseg * ertek), 0) from bizal where kod = $1"), {Bizfo})
            .toDouble();
    }
    static void Invariansok()
    {
        const QStringList m = keszletinvariansok::Megsertesek();
        EXPECT_TRUE(m.isEmpty()) << m.join(QLatin1Char('\n')).toStdString();
    }
};

// Where the pictures of the windows go: build/screenshots.
inline QString KepUtvonal(const QString& Nev)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("TERVIX_SOURCE_DIR")) + QStringLiteral("/build/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + Nev;
}

}  // namespace dokumentumteszt
