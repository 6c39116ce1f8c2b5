// The subcontractor order on the test server: the title, the order letter
// against golden files (escaped texts, versions, prices shown or not,
// deliveries) and the delivery row dialog's address sources.
#include "purchasing/subcontracting/ujalvdiszpo.h"

#include "communication/letters/tervixlevel.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/purchasing/levelfixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AlvMegrendeles : public tvxtest::BeszerzesLevel {
protected:
    void SetUp() override
    {
        BeszerzesLevel::SetUp();
        Db().Exec("truncate alvmegr, alval, alvar, alvparamtag restart identity;"
                  "delete from taska where szam = 801;"
                  "insert into taska (szam, taskaszam, cim, partner) values (801, '26/0801', 'Szórólap <A5>', 601)");
    }
    int Rendeles(int verzio, const QString& extra = QString())
    {
        const int kod =
            Db().QueryValue(
                    QString("insert into alvmegr (alvrend, verzio, rendkod, targy, taska, kelt, alvceg, partner, adoszam,"
                            " alvugyintezo, fej, cim, vege, megjegyzes, modositas, lmuvelet, muvelet, lterjedelem,"
                            " terjedelem, munkameretx, munkamerety, kivitel, latadotta, atadotta, latadottpld, atadottpld,"
                            " atadottegyseg, rendeltpld, rendeltegyseg, muszakipld, lar, ar, ft, lfizmod, fizetesmod,"
                            " atadasidod, atadasido, hataridod, hatarido, lmaxtobblet, pluszpld, pluszegyseg, lfelnem,"
                            " felnem, lszallmod, szall_mod, csomagolas, raklap, szamlzasiadat, alairo) values"
                            " (1, %1, 'A-17', 'Hajtogatás & vágás', 801, '2026-12-16', 'Kötő <Bt.>', 601, '1234',"
                            " 'Nagy Béla', 'Kérjük az alábbiakat:', 'Kötészeti munka <1>', 'Köszönjük.', E'első sor\\nmásodik <sor>',"
                            " 'mennyiség 2000 -> 2500', true, 'hajtogatás', true, '16 oldal', 0, 5, 'irkafűzött',"
                            " true, 'nyomott ív', true, 2600, 'ív', 2500, 'db', 50, true, 120000, 'Ft', true, 'átutalás',"
                            " '2026.12.18.', '10:00', '2026.12.22.', '14:00', true, '3', 'ív', true, 'visszaküldendő',"
                            " true, 'futár', 'dobozban', 'EUR raklap', 'Próba & Nyomda Kft.', 'Kiss <Anna>') returning kod")
                        .arg(verzio))
                .toInt();
        if (!extra.isEmpty())
            Db().Exec(QString(extra).replace("%k", QString::number(kod)));
        return kod;
    }
    static QString Szoveg(int kod, bool arakkal)
    {
        QString html;
        if (arakkal) {
            UjAlvDiszpo::AlvMegrendeles_LevelSzoveg(kod, false, html);
            return html;
        }
        UjAlvDiszpo::AlvMegrendeles_Adatok(kod);
        EXPECT_TRUE(UjAlvDiszpo::AlvMegrendeles_Megnyitas());
        TTervixLevel l;
        UjAlvDiszpo::AlvMegrendeles_LevelOsszeallitas(l, UjAlvDiszpo::Fej(), UjAlvDiszpo::Al(), UjAlvDiszpo::Ar(),
                                                      UjAlvDiszpo::Param(), false, false);
        UjAlvDiszpo::AlvMegrendeles_Felszabaditas();
        return l.Text();
    }
};

const char* const Tetelek =
    "insert into alvparamtag (kod, tipus, tagoldal, tagszin1, tagszin2, tagcszin, tagfelulet, tagpapirnev, tagpapirsuly,"
    " tagmegj) values (%k, 'Belív', 16, 4, 4, 'Pantone <1>', 'lakk', 'Magno & Co', 115, 'figyelem'),"
    " (%k, 'Borító', 4, 1, 0, '', '', 'Karton', 250, '');"
    "insert into alvar (kod, nev, mennyiseg, me, ar) values (%k, 'Csomagolás <doboz>', 10, 'db', 350);"
    "insert into alval (kod, datum, ido, pld, ceg, isz, varos, utca, megjegyzes, kiszallitas) values"
    " (%k, '2026-12-23', '8:00', 2500, 'Ügyfél & Társa', '1111', 'Budapest', 'Fő u. 1.', 'kapu <2>', true)";

TEST_F(AlvMegrendeles, LetterMatchesTheGoldenFiles)
{
    const int kod = Rendeles(3, Tetelek);
    Golden("alvrendeles_arakkal.html", Szoveg(kod, true));
    const QString arNelkul = Szoveg(kod, false);
    Golden("alvrendeles_ar_nelkul.html", arNelkul);
    EXPECT_FALSE(arNelkul.contains("ÁFA"));
    EXPECT_FALSE(arNelkul.contains("Egyéb számlázható tételek"));
    // Version 1, no deliveries, a size of 0 by 0, a signer who is a user.
    const int egy = Rendeles(1);
    Db().Exec(QString("update alvmegr set munkameretx = 0, munkamerety = 0, alairo = 'Kiss <Anna>' where kod = %1").arg(egy));
    const QString html = Szoveg(egy, true);
    EXPECT_FALSE(html.contains("verzió"));
    EXPECT_FALSE(html.contains("Szállítás<"));
    EXPECT_FALSE(html.contains("Méret"));
    EXPECT_TRUE(html.contains("beszerző &amp; raktáros")) << html.toStdString();
}

TEST_F(AlvMegrendeles, TitleWithJobBagAndVersion)
{
    for (const auto& [verzio, vart] : std::initializer_list<std::pair<int, const char*>>{
             {1, "A-17. megrendelés (T:26/0801 Szórólap <A5>) Hajtogatás & vágás"},
             {3, "A-17. megrendelés (T:26/0801 Szórólap <A5>) Hajtogatás & vágás (3. verzió)"}}) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select * from alvmegr where kod = :kod"));
        q->ParamByName("kod")->SetAsInteger(Rendeles(verzio));
        q->Open();
        EXPECT_EQ(UjAlvDiszpo::AlvMegrendeles_Cim(q.get()), QString::fromUtf8(vart));
    }
}

TEST_F(AlvMegrendeles, MissingOrderSaysSoAndBuildsNothing)
{
    TDialogScript s;
    s.Expect("A megrendelés nem található!", "OK");
    QString html = "x";
    UjAlvDiszpo::AlvMegrendeles_LevelSzoveg(999, false, html);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(html.isEmpty());
}

TEST_F(AlvMegrendeles, ToThePrintShopIsAnInboundDeliveryWithoutPostcode)
{
    const int kod = Rendeles(1, Tetelek);
    std::unique_ptr<TTervixQuery> al(CreateTervixQuery(nullptr, "select * from alval where kod = :kod", true, "id",
                                                       "alval_id_seq"));
    al->ParamByName("kod")->SetAsInteger(kod);
    al->Open();
    std::unique_ptr<TUjAlvDiszpoForm> f(CreateForm<TUjAlvDiszpoForm>(nullptr));
    f->Source->SetDataSet(al.get());
    EXPECT_EQ(f->windowTitle(), "Szállítási cím");
    f->cxButton1Click();
    al->Post();
    EXPECT_EQ(Db().QueryValue(QString("select ceg || '|' || isz || '|' || varos || '|' || utca || '|' || kiszallitas"
                                      " from alval where kod = %1").arg(kod)),
              "Próba & Nyomda||Budapest|Nyomda u. 2.|false");
}

}  // namespace
