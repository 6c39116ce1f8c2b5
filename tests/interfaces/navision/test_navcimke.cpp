// The material usage label: 100 x 61 mm, its texts, the GS1-128 symbol
// rendered to PNG and read back by zbarimg, the batch from the package
// code, and a cancelled printer choice that prints and stores nothing.
#include "interfaces/navision/navcimke.h"

#include "dispatch/frmnyomtasicelvalasztasa.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/utf8.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/pdfpreview.h"

#include <gtest/gtest.h>

namespace test_navcimke {

namespace {

const QString Kulcs = QString::fromLatin1(NavCimkeNyomtatasiCel);

TEST(NavCimkeTest, TheLabelsTextsAndItsSymbolReadBackFromThePicture)
{
    TTervixEgyediTalcaInfoRec cel;
    cel.NyomtatoNev = QStringLiteral("Nincs-Ilyen-Nyomtato");
    cel.TalcaKod = 0;
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(Kulcs, cel);
    // Package code, batch on the label, symbol read back.
    const struct {
        const char* Kod;
        const char* Adag;
    } cases[] = {{"P-100;B7", "B7"}, {"KARTON-350", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kod);
        EXPECT_EQ(NavCimke::Adagszam(L(c.Kod)), L(c.Adag));
        tvxtest::TPdfElonezet e;
        ASSERT_TRUE(NavCimke::JQHCimkenyomtatas(L(c.Kod), QStringLiteral("NO2-100"), L("Ofszet 80g 70x100"),
                                                QStringLiteral("1 250,00"), QStringLiteral("875,00"), L("ív"),
                                                QStringLiteral("700x1000"), true));
        ASSERT_EQ(e.Futasok.size(), 1);
        const tvxtest::TPdfFutas& r = e.Futasok[0];
        ASSERT_EQ(r.Oldalak, 1);
        EXPECT_NEAR(r.Szel, 100 / 25.4 * 72, 1);
        EXPECT_NEAR(r.Mag, 61 / 25.4 * 72, 1);
        for (const char* t : {"Vonalkód", "Cikkszám NO2-100", "Megnevezés Ofszet 80g 70x100", "Mennyiség",
                              "Másodlagos mértékegység", "Méret 700x1000", "1 250,00 ív", "875,00 NM"})
            EXPECT_TRUE(r.Lapok[0].contains(L(t))) << t << " in " << r.Lapok[0].toStdString();
        EXPECT_TRUE(r.Lapok[0].contains(L("Adagszám ") + L(c.Adag))) << r.Lapok[0].toStdString();
        EXPECT_TRUE(r.Lapok[0].contains(QStringLiteral("(91)") + L(c.Kod))) << "the symbol's text";
        // The symbol carries the package code in the company-internal AI (91).
        const QString kodok = e.Vonalkodok(r, 1);
        EXPECT_TRUE(kodok.contains(QStringLiteral("91") + L(c.Kod))) << kodok.toStdString();
    }
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(Kulcs);
}

TEST(NavCimkeTest, ACancelledPrinterChoicePrintsAndStoresNothing)
{
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(Kulcs);
    tvxtest::TPdfElonezet e;
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_NyomtatoEsTalcaValasztas"), L("Mégsem"));
        EXPECT_FALSE(NavCimke::JQHCimkenyomtatas(QStringLiteral("P-1"), QString(), QString(), QString(), QString(),
                                                 QString(), QString(), true));
    }
    EXPECT_TRUE(e.Futasok.isEmpty());
    TTervixEgyediTalcaInfoRec cel;
    EXPECT_FALSE(frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(Kulcs, cel));
}

}  // namespace

}  // namespace test_navcimke
