// Requests for quotation on the test server: the blocks made from a quote's
// jobs, filing with its offer rows in one transaction, a cancelled request
// that leaves nothing, the network token of a print-shop supplier, and the
// letter against a golden file.
#include "purchasing/rfq/kero.h"

#include "communication/letters/tervixlevel.h"
#include "communication/mail/kimenoemailek.h"
#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/rfq/kerolevel.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "tests/purchasing/levelfixture.h"
#include "tests/support/httpsserver.h"

#include <QDate>

#include <gtest/gtest.h>

namespace test_kero {

namespace {

// The connection settings and the expected token both use this one constant, so the two hashes are
// made from the same text.
const char* const Salt = "0123456789abcdef0123456789abcdef0";

// The fixture holds quote 900 with two jobs of two parts each, and contact 701 at partner 601.
// Many of the names contain <, > or &, which have a meaning in HTML, the format of the letter.
class Ajanlatkeres : public tvxtest::BeszerzesLevel {
protected:
    tvxtest::TUserScope FUser{501, QStringLiteral("Kiss <Anna>")};

    void SetUp() override
    {
        BeszerzesLevel::SetUp();
        // The identities restart, so the first filed request has code 1, which the letter test
        // relies on. The two jobs differ in title, version and copies (1000 and 2000) and have
        // equal parts, which decides the block flags expected below.
        Db().Exec("truncate kero, kerofo, keroal, ajanlatok, tvxcon restart identity cascade;"
                  "delete from tag; delete from munka; delete from ajanlat where szam = 900; delete from nev where kod = 701;"
                  "insert into nev (kod, partner, nev, email) values (701, 601, 'Kovács Éva', 'eva@papir.hu');"
                  "insert into ajanlat (szam, cim) values (900, 'Katalógus & társai');"
                  "insert into munka (kod, ajanlat, verzio, cim, pld, meretx, merety, oldal, kottipus) values"
                  " (1, 900, 1, 'Belív <A>', 1000, 210, 297, '32', 'ragasztott'),"
                  " (2, 900, 2, 'Változat', 2000, 210, 297, '32', 'ragasztott');"
                  "insert into tag (kod, munka, tipus, tipusnev, meretx, merety, papirnev, papirsuly, szin1, szin2, oldal,"
                  " cszin) values (11, 1, 1, 'Nincs', 210, 297, 'Magno', 0, 0, 0, 32, 'Pantone 123'),"
                  " (12, 1, 2, 'Borító', 210, 297, 'Karton', 250, 4, 0, 4, ''),"
                  " (21, 2, 1, 'Nincs', 210, 297, 'Magno', 0, 0, 0, 32, 'Pantone 123'),"
                  " (22, 2, 2, 'Borító', 210, 297, 'Karton', 250, 4, 0, 4, '')");
        // The partner form is a shared instance. Releasing it before and after the test keeps a
        // form that was opened on older rows from being used again.
        Partner::PartnerFormFelszabaditas();
    }
    void TearDown() override
    {
        Partner::PartnerFormFelszabaditas();
        BeszerzesLevel::TearDown();
    }
    static std::function<TModalResult(TForm*)> Valasztas(int Partner, int Nev)
    {
        // The codes are captured by value because the lambda runs only when the picker opens, long
        // after this function has returned. NevKod is set after the click, so the wanted contact
        // stands whatever the click puts there.
        return [Partner, Nev](TForm* Form) {
            auto* p = qobject_cast<TPartnerForm*>(Form);
            EXPECT_TRUE(p->PartnerLista->Locate("code", Partner));
            p->BitBtn1Click();
            p->NevKod = Nev;
            return p->ModalResult();
        };
    }
    // A request prepared from the quote's two jobs.
    std::unique_ptr<TKeroForm> Elokeszites(TDialogScript& s)
    {
        // The expectations follow the order in which the windows open: first the supplier, then
        // the list of jobs. The script belongs to the caller, who can add the windows of the next
        // step to it.
        s.ExpectForm("TPartnerForm", Valasztas(601, 701));
        s.ExpectForm("TAjanlatListaForm", "OK");
        std::unique_ptr<TKeroForm> f(CreateForm<TKeroForm>(nullptr));
        // The quote number must be set before UjKeroLevel, which prepares the letter from that
        // quote's jobs.
        f->ASzam = 900;
        EXPECT_TRUE(f->UjKeroLevel());
        return f;
    }
    QStringList Tablak() const
    {
        // The order is letter, blocks, parts, offers; the expected lists in the tests follow it.
        return {Db().QueryValue("select count(*) from kero"), Db().QueryValue("select count(*) from kerofo"),
                Db().QueryValue("select count(*) from keroal"), Db().QueryValue("select count(*) from ajanlatok")};
    }
};

TEST_F(Ajanlatkeres, BlocksOfTheJobsShowOnlyWhatChanges)
{
    TDialogScript s;
    std::unique_ptr<TKeroForm> f = Elokeszites(s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    TDataSet* l = f->Level;
    EXPECT_EQ(l->FieldByName("megszolit")->AsString(), "Tisztelt Kovács Éva!");
    EXPECT_EQ(l->FieldByName("email")->AsString(), "eva@papir.hu");
    EXPECT_EQ(l->FieldByName("cegnev")->AsString(), "Papír <Ker> & Társa Kft.");
    EXPECT_EQ(l->FieldByName("cim")->AsString(), "900. Katalógus & társai");
    EXPECT_EQ(l->FieldByName("targy")->AsString(), "Árajánlat kérés - 900. Katalógus & társai");
    TDataSet* fo = f->Levelfo;
    ASSERT_EQ(fo->RecordCount(), 2);
    QStringList jelzok;
    for (fo->First(); !fo->Eof(); fo->Next()) {
        QString j;
        // Each block becomes a string with one digit per flag, in the order of this list. The
        // second job gives 1001000: lcim is set because the title differs and lpld because 2000
        // copies replace 1000.
        for (const char* n : {"lcim", "lmeret", "lterjed", "lpld", "lhozott", "ltag", "lkoteszet"})
            j += fo->FieldByName(n)->AsBoolean() ? '1' : '0';
        jelzok << j;
    }
    // The second job: same size, extent, parts, material and binding; other copies.
    EXPECT_EQ(jelzok, (QStringList{"1111111", "1001000"}));
    // A part of type "Nincs" has no type text; the paper and colour texts.
    f->ReszSzovegek();
    TDataSet* al = f->Levelal;
    ASSERT_TRUE(al->Locate("tagpapirnev", "Magno"));
    EXPECT_EQ(al->FieldByName("tipus")->AsString(), "");
    EXPECT_EQ(al->FieldByName("papir")->AsString(), "Magno");
    EXPECT_EQ(al->FieldByName("szin")->AsString(), "Pantone 123");
    EXPECT_EQ(al->FieldByName("oldal")->AsString(), "32 oldal");
    ASSERT_TRUE(al->Locate("tagpapirnev", "Karton"));
    EXPECT_EQ(al->FieldByName("papir")->AsString(), "250 g/m2 Karton");
    EXPECT_EQ(al->FieldByName("szin")->AsString(), "4+0 szín");
    // Nothing is written while the letter is prepared.
    EXPECT_EQ(Tablak(), (QStringList{"0", "0", "0", "0"}));
}

TEST_F(Ajanlatkeres, CancelledRequestLeavesNoRows)
{
    TDialogScript s;
    s.ExpectForm("TPartnerForm", Valasztas(601, 701));
    s.ExpectForm("TAjanlatListaForm", "OK");
    // The two pickers are accepted and the cancel comes in the letter window itself, so a fully
    // prepared request is thrown away.
    s.ExpectForm("TKeroForm", "Mégsem");
    std::unique_ptr<TTervixQuery> aj(CreateTervixQuery(nullptr, "select * from ajanlatok where ajanlat = 900"));
    aj->Open();
    // The query stays owned by the test; the function only gets a pointer to it.
    EXPECT_FALSE(Kero::UjKeroLevelMegnyitas(900, aj.get()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Tablak(), (QStringList{"0", "0", "0", "0"}));
}

TEST_F(Ajanlatkeres, FilingWritesLetterBlocksPartsAndOffersTogether)
{
    TDialogScript s;
    std::unique_ptr<TKeroForm> f = Elokeszites(s);
    s.Expect("Iktatja az ajánlatkérő levelet?", "Igen");
    // The mail window opens after the filing. Closing it without sending must not undo the
    // request: IktatBtnClick still returns true and the rows stay.
    s.ExpectForm("TTervixEmailForm", TDialogScript::CloseBox);
    EXPECT_TRUE(f->IktatBtnClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One letter, two blocks for the two jobs, two parts in each block and one offer row per job.
    EXPECT_EQ(Tablak(), (QStringList{"1", "2", "4", "2"}));
    // The join proves that each block carries the key of its own offer in munkaszam. The token is
    // null here; the print-shop test below shows the case where it is filled.
    EXPECT_EQ(Db().QueryRows("select f.munkaszam = a.kod, a.munka, a.partner, a.ajanlat, a.ar, a.cim, a.ajk_token is null"
                             " from kerofo f join ajanlatok a on a.kod = f.munkaszam order by f.kod"),
              (QStringList{"t|1|601|900|0.00|900/1. Katalógus & társai - Belív <A>|t",
                           "t|2|601|900|0.00|900/2. Katalógus & társai - Változat|t"}));
    EXPECT_EQ(Db().QueryValue("select ajanlat || '|' || kelt || '|' || alabeoszt from kero"),
              "900|" + QDate::currentDate().toString("yyyy-MM-dd") + "|beszerző & raktáros");

    // The letter of the filed request; it was stored with the filing day, the golden file holds a fixed one.
    Db().Exec("update kero set kelt = '2026-12-16'");
    // The letter also prints the current day. It is replaced by a fixed day that differs from the
    // filing day set above, so a mix-up of the two would show against the golden file. The format
    // must match the letter's own, or replace finds nothing.
    const QString ma = FormatDateTime("yyyy. mmmm d.", Date(), TFormatSettings::Hungarian());
    Golden("ajanlatkero.html", Kerolevel::KeroLevelSzoveg(1).replace(ma, "2026. december 17."));
}

TEST_F(Ajanlatkeres, FailedFilingLeavesNothingBehind)
{
    TDialogScript s;
    std::unique_ptr<TKeroForm> f = Elokeszites(s);
    s.Expect("Iktatja az ajánlatkérő levelet?", "Igen");
    // The second part line cannot be stored: everything filed before it goes too.
    Db().Exec("alter table keroal add constraint proba_hiba check (tagpapirnev <> 'Karton')");
    EXPECT_ANY_THROW(f->IktatBtnClick());
    // The constraint has to be dropped by hand, because SetUp empties the table but keeps its
    // definition, and later filings need to store Karton.
    Db().Exec("alter table keroal drop constraint proba_hiba");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Tablak(), (QStringList{"0", "0", "0", "0"}));
}

TEST_F(Ajanlatkeres, PrintShopSupplierGetsTheRequestAndEveryOfferTheToken)
{
    tvxtest::THttpsServer server;
    // The handler answers any GET with an empty JSON object and must be in place before the filing
    // sends its request.
    server.Handle("GET", "*", [](const tvxtest::THttpsRequest&) { return tvxtest::THttpsReply::Text(200, "{}"); });
    TTvxConBeallitas b;
    b.Url = server.Url(QString());
    b.Salt = Salt;
    b.CaFile = tvxtest::TTestCa::Default().CaFile();
    TvxConUzenet::Beallitas = b;
    // The settings are static. Marking them as loaded makes the values given above stand, and the
    // flag is cleared after the filing so that this server's address is not taken for loaded
    // settings later.
    TvxConUzenet::BeallitasBetoltve = true;
    PurchasingInit::Initialization();
    // This code is what makes the supplier a print shop, the difference from the plain filing
    // test. The 4711 set next is the sender's own code and returns in the request path.
    Db().Exec("update partner set qc_nyomdakod = '77' where code = 601");
    TervixCommonTools::Nyomda.kod = 4711;

    TDialogScript s;
    std::unique_ptr<TKeroForm> f = Elokeszites(s);
    s.Expect("Iktatja az ajánlatkérő levelet?", "Igen");
    s.ExpectForm("TTervixEmailForm", TDialogScript::CloseBox);
    EXPECT_TRUE(f->IktatBtnClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    TvxConUzenet::BeallitasBetoltve = false;
    // The hashed text is the print-shop code 77, the operation 200 and the data 1 written
    // together, followed by the salt. The same three values stand in the tvxcon row below.
    const QString token = TvxConUzenet::MD5HexUTF8(QString("772001") + Salt);
    EXPECT_EQ(Db().QueryRows("select nyomdakod, muvelet, adat, token, megjegyzes from tvxcon"),
              (QStringList{"77|200|1|" + token + "|Árajánlat kérés - 900. Katalógus & társai"}));
    // There are two offers, so a single distinct value means that both carry the same token.
    EXPECT_EQ(Db().QueryRows("select distinct ajk_token from ajanlatok"), (QStringList{token}));
    // ASSERT stops the test here if no request came, since the next line reads the first one. Only
    // the start of the path is compared.
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(server.Requests()[0].Path.startsWith("/connection/1/common/felad/4711/1/200/"));
}

TEST_F(Ajanlatkeres, OutgoingMailsOfTheCurrentLetterOnly)
{
    // Each mail tests one part of the filter: the AJ mail belongs to letter 1 but has another
    // type, and one ARK mail belongs to letter 3, which is not in the list. Only the ARK mail of
    // letter 2 may appear.
    Db().Exec("truncate kimenoemail restart identity;"
              "insert into kero (kod, ajanlat, cegnev) values (1, 900, 'Papír Kft.'), (2, 900, 'Nyomda Zrt.');"
              "insert into kimenoemail (tipus, levelkod, targy) values ('ARK', 2, 'Második kérés'),"
              " ('AJ', 1, 'Árajánlat, nem kérés'), ('ARK', 3, 'Másik kérés')");
    std::unique_ptr<TKerolevelForm> f(CreateForm<TKerolevelForm>(nullptr));
    f->Levelek->ParamByName("ajanlat")->SetAsInteger(900);
    f->Levelek->Open();
    EXPECT_EQ(f->btnKimenoEmailLista->text(), "Kimenő e-mailek");
    TDialogScript s;
    // The first letter was never mailed as a request for quotation.
    s.Expect("Nincs kimenő e-mail.", "OK");
    f->btnKimenoEmailLista->click();
    QStringList targyak;
    s.ExpectForm("TKimenoEmailekForm", [&targyak](TForm* Form) {
        // The static_cast relies on the script having matched the form's class name first.
        TDataSet* q = static_cast<TKimenoEmailekForm*>(Form)->SQL;
        for (q->First(); !q->Eof(); q->Next())
            targyak << q->FieldByName("targy")->AsString();
        return mrCancel;
    });
    // Moving to letter 2 is what changes the answer of the same button, so the test stops if the
    // row is not found.
    ASSERT_TRUE(f->Levelek->Locate("kod", 2));
    f->btnKimenoEmailLista->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(targyak, (QStringList{"Második kérés"}));
}

}  // namespace

}  // namespace test_kero
