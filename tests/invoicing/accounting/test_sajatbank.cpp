// The own bank accounts: the banks recognised by the giro code of a forint
// account, and the window of the active company's accounts asking before
// an invalid account number is saved and before a row is deleted.
#include "invoicing/accounting/sajatbank.h"

#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/accounting/fizetesfixture.h"

#include <QLineEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace test_sajatbank {

namespace {

TEST(SajatBankTabla, GiroCodesRecogniseForintAccountsOnly)
{
    struct TEset {
        const char* Elotet;
        const char* Dev;
        bool Talalt;
        const char* Nev;
        TSajatBankKod Helyettesito;
    };
    for (const TEset& e : {TEset{"117", "HUF", true, "OTP Bank", tsbk_OTPBank}, TEset{"117", "EUR", false, "", tsbk_Semmi},
                           TEset{"121", "HUF", true, "Gránit Bank", tsbk_OTPBank},
                           TEset{"595", "HUF", true, "Rajka és Vidéke Tak.Szöv.", tsbk_UnicreditBank},
                           TEset{"103", "HUF", true, "MKB Bank", tsbk_MKBBank}, TEset{"999", "HUF", false, "", tsbk_Semmi}}) {
        SCOPED_TRACE(e.Elotet);
        TSajatBankInfo i;
        EXPECT_EQ(SajatBank::SajatBankKeresesElotetSzerint(QString::fromLatin1(e.Elotet), QString::fromLatin1(e.Dev), i),
                  e.Talalt);
        EXPECT_EQ(i.Banknev, QString::fromUtf8(e.Nev));
        EXPECT_EQ(i.HelyettesitoBankKod, e.Helyettesito);
    }
    TSajatBankInfo i;
    EXPECT_FALSE(SajatBank::SajatBankInfo(tsbk_Semmi, i));
    ASSERT_TRUE(SajatBank::SajatBankInfo(tsbk_Raiffeisen, i));
    EXPECT_FALSE(i.VanFeladas);
}

class SajatBankAblak : public fizetesteszt::FizetesSuite {};

TEST_F(SajatBankAblak, AnInvalidNumberAsksAndADeletionAsks)
{
    Db().Exec("insert into bank (nev, banknev, dev, cegkod) values ('11773016-11111018', 'Fő számla', 'HUF', 1),"
              " ('10918001-00000012-34560001', 'Másik cég', 'HUF', 2)");
    std::unique_ptr<TSajatBankForm, TFormDeleter> f(CreateForm<TSajatBankForm>(nullptr));
    f->Megnyitas();
    ASSERT_EQ(f->qBankok->RecordCount(), 1) << "only the active company's accounts";
    EXPECT_EQ(f->qBankok->FieldByName(QStringLiteral("ebanknev"))->AsString(), L("OTP Bank"));
    auto szam = [](const char* Szam) {
        return [Szam](TForm* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QString::fromLatin1(Szam));
            return mrOk;
        };
    };
    {
        TDialogScript script;
        script.ExpectForm(L("TInputQueryForm"), szam("1234"));
        script.Expect(L("Érvénytelen bankszámlaszám! Folytatja?"), L("Nem"), TDialogScript::Exact);
        f->btnUjClick();
        script.ExpectForm(L("TInputQueryForm"), szam("1234"));
        script.Expect(L("Érvénytelen bankszámlaszám! Folytatja?"), L("Igen"), TDialogScript::Exact);
        f->btnUjClick();
        script.ExpectForm(L("TInputQueryForm"), szam(""));
        f->btnUjClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Ertek("select string_agg(nev || ' ' || cegkod, ',' order by kod) from bank where cegkod = 1"),
              "11773016-11111018 1,1234 1");
    EXPECT_EQ(f->qBankok->FieldByName(QStringLiteral("ebanknev"))->AsString(), L("Nincs interface"));
    {
        TDialogScript script;
        script.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
        f->btnTorlesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Ertek("select count(*) from bank"), "2");
}

}  // namespace

}  // namespace test_sajatbank
