// The posting status form over rows the outside side has marked: the
// partner, job-bag and invoice pages and their status texts.

#include "interfaces/nm/dmzupfeladas.h"
#include "interfaces/nm/frm_nmpartnerkiegy.h"
#include "interfaces/nm/frm_nmpartnerstat.h"
#include "interfaces/nm/frm_nmszamlaklistaja.h"
#include "interfaces/nm/frm_nmszamlamegtekintes.h"
#include "interfaces/nm/frm_nmtetelallapotok.h"
#include "interfaces/nm/frm_szamlamegtekintes.h"
#include "interfaces/nm/zupsegedek.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/editors.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/gui/dialogs.h"
#include "framework/tervixquery.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QSet>
#include <QTableWidget>

#include <memory>

namespace test_nmallapotok {

namespace {

// Fixture for the status views over the transfer tables. The installation and user scopes are
// members, so they hold for the whole test, and SetUp reseeds partners, job bags and invoices
// before it. No transfer rows come from here: each test that needs them inserts its own, playing
// the outside side.
class NMAllapotok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{485};
    tvxtest::TUserScope FUser{7, QStringLiteral("Kiss Anna")};

    void SetUp() override
    {
        // The number Z/1 belongs to two invoices, 901 of company 1 and 902 of company 2, while 903
        // alone has Z/3. The number searches below count on this, so a change of these rows shifts
        // their expected row counts.
        Db().Exec(L("truncate nm_partner, nm_partner_kontakt, nm_taska, nm_altaska, nm_szamla_fej, szamfo, taska, partner cascade;"
                    "insert into partner (code, company, isz, varos, utca) values (1201, 'Alfa Nyomda Kft.', '1111', 'Budapest', 'Fő u. 1'),"
                    " (1202, 'Béta Bt.', '2000', 'Szentendre', 'Posta u. 2');"
                    "insert into taska (szam, taskaszam, cim) values (301, 'T-0301', 'Katalógus'), (302, 'T-0302', 'Plakát');"
                    "insert into szamfo (kod, szamlaszam, cegkod, partner) values (901, 'Z/1', 1, 1201), (902, 'Z/1', 2, 1201),"
                    " (903, 'Z/3', 1, 1201)"));
    }

    // Builds the form the way its caller would: kind, code and the exact-code flag are set first
    // and Prepare runs last, so the values are in place when it loads the page. The tests here
    // leave Konkret at false.
    std::unique_ptr<Tfrm_NMTetelAllapotokLekerese> Urlap(int Tipus, const QString& Kod, bool Konkret = false)
    {
        std::unique_ptr<Tfrm_NMTetelAllapotokLekerese> f(CreateForm<Tfrm_NMTetelAllapotokLekerese>(nullptr));
        f->FTipus = Tipus;
        f->FTetelKod = Kod;
        f->FKonkretKod = Konkret;
        f->Prepare();
        return f;
    }
};

TEST_F(NMAllapotok, PartnerPageTellsOfAnEarlierSuccessAndTheNewestError)
{
    // Two postings of one partner, inserted in this order so that the failed one is the newer. The
    // memo mixes both: its first line comes from the older, successful row, the state and error
    // lines from the newer.
    Db().Exec(L("insert into nm_partner (partner_id, partner_nev, szekhely_cim_irsz, szekhely_cim_varos, szekhely_cim_utca,"
                " isfeldolgozva_netmaster, _feladas_allapot) values (1201, 'Alfa', '1', 'B', 'F', 1, 'fogadva'),"
                " (1201, 'Alfa', '1', 'B', 'F', -5, 'feladva')"));
    // The error text goes just to the row with -5, so the message in the memo can come from no
    // other row.
    Db().Exec(L("update nm_partner set _feladasi_hiba = 'Hiányzó adószám' where isfeldolgozva_netmaster = -5"));
    auto f = Urlap(NMTetelAllapotok::ttPartner, L("1201"));
    EXPECT_EQ(f->PageControl1->count(), 1);
    EXPECT_EQ(f->m_partner->Lines(),
              (QStringList{L("[Volt már sikeres feladás ebből a partnerből]"), L("Állapot: feladva"), L("NM állapot: -5"),
                           L("NM hiba."), L("Hibaüzenet: Hiányzó adószám")}));
    EXPECT_EQ(f->q_partner->RecordCount(), 2);
    EXPECT_EQ(f->q_partner->FieldByName(L("isfeldolgozva_netmaster"))->AsInteger(), -5) << "the newest first";

    // Another partner of the list, never posted; a partner not in the register.
    f->cb_partner->SetEditValue(1202);
    // Partner 1202 is in the register but has no transfer row, which must read as a plain text in
    // the memo. The unknown code 4242 below gives a dialog instead.
    f->b_partner_frissitClick();
    EXPECT_EQ(f->m_partner->Lines(), QStringList{L("Nincs még feladás.")});
    // The script must exist before the click, because the message box comes up inside the click
    // handler. Its report is checked afterwards.
    TDialogScript s;
    s.Expect(L("Az adott partner nem található!"), L("OK"), TDialogScript::Exact);
    f->cb_partner->SetEditValue(4242);
    f->b_partner_frissitClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(NMAllapotok, JobBagPageWithAFreshRowAndAnUnknownNumber)
{
    // The row names no state and no processing code, as right after a posting. The page shows the
    // empty state as "kezdő állapot" and leaves the NM code blank.
    Db().Exec(L("insert into nm_taska (taskaszam, taskanev) values ('T-0301', 'Katalógus')"));
    auto f = Urlap(NMTetelAllapotok::ttTaska, L("T-0301"));
    EXPECT_EQ(f->m_taska->Lines(), (QStringList{L("Állapot: kezdő állapot"), L("NM állapot: ")}));
    // There is one row in the table, so after this update the same row supplies both the "earlier
    // success" line and the current state. The success line does not need an older posting.
    Db().Exec(L("update nm_taska set isfeldolgozva = 1, _feladas_allapot = 'fogadva'"));
    f->b_taska_frissitClick();
    EXPECT_EQ(f->m_taska->Lines(), (QStringList{L("[Volt már sikeres feladás ebből a táskából.]"), L("Állapot: fogadva"),
                                                L("NM állapot: 1"), L("Sikeresen feldolgozva!")}));
    TDialogScript s;
    s.Expect(L("Az adott táska nem található!"), L("OK"), TDialogScript::Exact);
    f->e_taskaszam->SetText(L("T-9999"));
    f->b_taska_frissitClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(NMAllapotok, InvoicePageOneSummaryRowPerInvoice)
{
    // Just 901 gets a transfer head; 902, which has the same number, stays without one. The page
    // must then show one filled and one empty row side by side. Head 901 also carries a reversal
    // id, for the last line of its summary.
    Db().Exec(L("insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany, _feladas_allapot, isfeldolgozva_tvpx,"
                " isfeldolgozva_netmaster, netmaster_szamla_id, sztorno_szamla_id, szamlaszam)"
                " values (901, 1, 1, 'fogadva', 0, 1, 7001, 7002, 'NM-1')"));
    // The blanks around the number are deliberate: the search has to find Z/1 without them.
    auto f = Urlap(NMTetelAllapotok::ttSzamla, L(" Z/1 "));
    ASSERT_EQ(f->cd_szamla->RecordCount(), 2) << "the number of two companies";
    // Reads the row the dataset stands on at the moment of the call, so the same lambda serves for
    // the second invoice after Next.
    auto sor = [&] {
        return QStringList{f->cd_szamla->FieldByName(L("_tervix_szamlaszam"))->AsString(),
                           f->cd_szamla->FieldByName(L("_tervix_cegkod"))->AsString(),
                           f->cd_szamla->FieldByName(L("szamla_fej_id"))->AsString(),
                           f->cd_szamla->FieldByName(L("szamlaszam"))->AsString(),
                           f->cd_szamla->FieldByName(L("c_szamlainfo"))->AsString()};
    };
    EXPECT_EQ(sor(), (QStringList{L("Z/1"), L("1"), L("901"), L("NM-1"),
                                  L("Állapot: fogadva\r\nTQC állapot: 0\r\nNM állapot: 1\r\nSikeresen feldolgozva!\r\n"
                                    "A NM számla azonosító: 7001\r\nA NM számla stornózva lett. Az azonosítója: 7002")}));
    f->cd_szamla->Next();
    // Without a head the transfer columns are empty, yet the row is still there with its own
    // number, company and code: the search starts from the own invoices, not from the transfer
    // table.
    EXPECT_EQ(sor(), (QStringList{L("Z/1"), L("2"), L("902"), QString(), L("Nincs még feladás")}));

    // By the internal code; a code that is not a number raises the conversion error.
    f->rb_kod->setChecked(true);
    f->e_szamla->SetText(L("903"));
    f->b_szamla_frissitesClick();
    // 903 has no transfer head either, and is still found by its code as one row.
    EXPECT_EQ(f->cd_szamla->RecordCount(), 1);
    f->e_szamla->SetText(L("Z/3"));
    // Z/3 is an existing invoice number, but with the code button checked the text is read as an
    // integer. The error leaves the form usable, and the next search runs on it.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { f->b_szamla_frissitesClick(); }), L("'Z/3' is not a valid integer value"));
    TDialogScript s;
    s.Expect(L("Az adott számla nem található!"), L("OK"), TDialogScript::Exact);
    f->e_szamla->SetText(L("4242"));
    f->b_szamla_frissitesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// A plain TEST, outside the fixture, so nothing is seeded for it.
TEST(ZUPSegedekFuggvenyek, LedgerColumnsAndCompanyIndex)
{
    struct TEset {
        bool Kontir, Bejovo;
        int Regio;
        // The captions are compared to the character, double blanks included: "Qv. EU  ÁFA kód
        // [BE]" and "Qv. egyéb  ÁFA kód" have two blanks before ÁFA, the domestic caption has one.
        const char *Felirat, *Mezonev;
    } esetek[] = {
        {true, false, 0, "Qv. belföldi kontírszám", "qv_kontir_hu"},
        {false, false, 0, "Qv. belföldi ÁFA kód", "qv_afakod_hu"},
        {false, true, 1, "Qv. EU  ÁFA kód [BE]", "qv_be_afakod_eu"},
        {true, true, 2, "Qv. egyéb kontírszám [BE]", "qv_be_kontir_egyeb"},
        {false, false, 2, "Qv. egyéb  ÁFA kód", "qv_afakod_egyeb"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Mezonev);
        EXPECT_EQ(ZUPSegedek::KontirOszlopFelirat(e.Kontir, e.Bejovo, e.Regio), L(e.Felirat));
        EXPECT_EQ(ZUPSegedek::KontirOszlopMezonev(e.Kontir, e.Bejovo, e.Regio), L(e.Mezonev));
    }
    // A set drops duplicates, so its size proves the names distinct: 2 directions × 3 regions × 2
    // kinds must leave 12. A name shared by two combinations would make it 11 or fewer.
    QSet<QString> nevek;
    for (bool be : {false, true})
        for (int r = 0; r < 3; ++r)
            for (bool k : {true, false})
                nevek << ZUPSegedek::KontirOszlopMezonev(k, be, r);
    EXPECT_EQ(nevek.size(), 12);
    // The index is the company code plus one: 0 gives 1 and 4 gives 5.
    EXPECT_EQ(ZUPSegedek::CegKodbolAktivCegIndex(0), 1);
    EXPECT_EQ(ZUPSegedek::CegKodbolAktivCegIndex(4), 5);
    // Checked before the comparison below, because two null pointers would also be equal. The
    // second line then shows that repeated calls hand out the same module.
    ASSERT_NE(ZUPSegedek::CRMExtPropsModul(), nullptr);
    EXPECT_EQ(ZUPSegedek::CRMExtPropsModul(), ZUPSegedek::CRMExtPropsModul());
}

// The dialog shows the current row and leaves saving to its caller.
TEST_F(NMAllapotok, CommissionDialogEditsTheCurrentRow)
{
    Db().Exec(L("truncate felhasznalo cascade; insert into felhasznalo (kod, nev) values (7, 'Kiss Anna'), (8, 'Tóth Ede')"));
    // The condition returns no row but still gives the dataset its columns, so Append can open a
    // new row with the partner and user the dialog is to show.
    std::unique_ptr<TTervixQuery> jog(CreateTervixQuery(nullptr, L("select * from parjog where false"), true, L("id")));
    jog->Open();
    jog->Append();
    jog->FieldByName(L("partner"))->SetAsInteger(1201);
    jog->FieldByName(L("userkod"))->SetAsInteger(8);
    // Both rounds work on the same pending row. That is possible because neither button posts or
    // cancels it, which the State check at the end of each round confirms.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Mégsem");
        TDialogScript s;
        // The callback stands in for the user while the dialog is open, and the value it returns
        // is the dialog's modal result.
        s.ExpectForm(L("TUjJutalekForm"), [&](TForm* f) {
            auto* j = static_cast<TUjJutalekForm*>(f);
            EXPECT_EQ(j->cbUser->Text(), L("Tóth Ede"));
            // Written through the dataset and read back from the editor: 5.5 appearing as "5,5"
            // shows that the editor is bound to the column and uses a decimal comma.
            j->Source->DataSet()->FieldByName(L("jutalek"))->SetAsFloat(5.5);
            EXPECT_EQ(j->edJutalek->Text(), L("5,5"));
            return ok ? mrOk : mrCancel;
        });
        EXPECT_EQ(ZUPSegedek::UjJutalekSzerkesztes(jog.get()), ok);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // Still an unposted insert after OK as well. The return value is the caller's sign to
        // save, so a caller that ignored it would lose the row or keep a refused one.
        EXPECT_EQ(jog->State(), dsInsert);
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from parjog")), L("0"));
}

// The partner register's parent-company dialog: OK saves the flag and the
// parent company, "Mégsem" leaves the row, an unknown partner is told.
TEST_F(NMAllapotok, ParentCompanyDialogSavesOnlyOnOk)
{
    Db().Exec(L("delete from partner where code in (1301, 1302);"
                "insert into partner (code, company, szamla) values (1301, 'Leány Kft.', '11773016-00000000'),"
                " (1302, 'Anya Zrt.', null)"));
    // Cancel has to come first. After an OK round the row would already hold the flag and parent
    // 1302, and a cancel that wrongly saved could not be told from one that left the row alone.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Mégsem");
        TDialogScript s;
        s.ExpectForm(L("TAnyacegForm"), [&](TForm* f) {
            auto* a = static_cast<TAnyacegForm*>(f);
            EXPECT_EQ(a->Caption(), L("Anyacég"));
            // The same edits are made in both rounds, so the button alone decides whether they
            // reach the table.
            a->cbAnyaceg->SetChecked(true);
            a->Source->DataSet()->FieldByName(L("anyaceg"))->SetAsInteger(1302);
            EXPECT_EQ(a->cbPartner->Text(), L("Anya Zrt."));
            return ok ? mrOk : mrCancel;
        });
        ZUPSegedek::AnyacegSzerkesztes(1301);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The flag is read back from kiszallitunk. The missing parent is turned into 0 because a
        // null would make the whole concatenated text null. The szamla column is not edited and is
        // checked to stay as it was.
        EXPECT_EQ(Db().QueryValue(L("select kiszallitunk || '|' || coalesce(anyaceg, 0) || '|' || szamla from partner"
                                    " where code = 1301")),
                  ok ? L("true|1302|11773016-00000000") : L("false|0|11773016-00000000"));
    }
    TDialogScript s;
    s.Expect(L("A partner nem található"), L("OK"), TDialogScript::Exact);
    ZUPSegedek::AnyacegSzerkesztes(1309);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Invoices counted by how far their posting came: not handed over, handed
// over but not taken ("feladva" or empty), taken over ("fogadva"); a head of
// another kind counts as not handed over.
TEST_F(NMAllapotok, PartnerStatisticsByPostingState)
{
    // Makes one text per line, name|count|value|paid, so that a whole statistic compares as a
    // list.
    auto sorok = [](int Partner) {
        QStringList r;
        for (const NMPartnerStat::TSor& s : NMPartnerStat::Statisztika(Partner))
            r << QStringLiteral("%1|%2|%3|%4").arg(s.Nev).arg(s.Db).arg(s.Ertek).arg(s.Fizetett);
        return r;
    };
    // A partner without invoices still gets the six lines, in fixed order and with zeros.
    EXPECT_EQ(sorok(1202), (QStringList{L("Át nem adott proforma számlák|0|0|0"), L("Át nem adott normál számlák|0|0|0"),
                                        L("Át nem vett proforma számlák|0|0|0"), L("Át nem vett normál számlák|0|0|0"),
                                        L("Átvett proforma számlák|0|0|0"), L("Átvett normál számlák|0|0|0")}));
    // The update gives the three seeded invoices 127 gross. The heads then spread the invoices
    // over the groups: 904 has none, 901 is "feladva", 902 has an empty state, 903 has a head of
    // kind 3, 905 and 906 are taken over, and 907 has a head of kind 2.
    Db().Exec(L("update szamfo set tipus = 0, netto = 100, afa = 27, fizetett = 0;"
                "insert into szamfo (kod, szamlaszam, partner, tipus, netto, afa, fizetett) values"
                " (904, 'P/1', 1201, 1, 10, 2.7, 0), (905, 'Z/5', 1201, 0, 1000, 270, 500), (906, 'Z/6', 1201, 0, 50, 0, 50),"
                " (907, 'Z/7', 1201, 0, 1, 0, 0);"
                "insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany, _feladas_allapot) values"
                " (901, 1, 1, 'feladva'), (902, 1, 1, null), (903, 3, 1, 'feladva'), (905, 1, 1, 'fogadva'),"
                " (906, 1, 1, 'fogadva'), (907, 2, 1, 'fogadva')"));
    // 904 gives 12.7 and 907 gives 1 among those not handed over; 903 gives 127 as a proforma
    // because of its head's kind, though its own tipus is 0. 901 and 902 add up to 254, and 905
    // and 906 to 1270 + 50 = 1320 with 500 + 50 = 550 paid.
    EXPECT_EQ(sorok(1201), (QStringList{L("Át nem adott proforma számlák|1|12.7|0"), L("Át nem adott normál számlák|1|1|0"),
                                        L("Át nem vett proforma számlák|1|127|0"), L("Át nem vett normál számlák|2|254|0"),
                                        L("Átvett proforma számlák|0|0|0"), L("Átvett normál számlák|2|1320|550")}));

    std::unique_ptr<Tfrm_NMPartnerStat> f(CreateForm<Tfrm_NMPartnerStat>(nullptr));
    f->FPartner_Kod = 1201;
    f->Frissites();
    EXPECT_EQ(f->cd_eredmeny->RecordCount(), 6);
    EXPECT_EQ(f->cd_eredmeny->FieldByName(L("nev"))->AsString(), L("Át nem adott proforma számlák")) << "on the first line";
    // The debt label equals the value of the taken-over lines, 1320, and not the sum of the six
    // lines. The balance is 1320 - 550 = 770.
    EXPECT_EQ(f->l_tartozas->text(), L("1 320,00"));
    EXPECT_EQ(f->l_kiegyenlites->text(), L("550,00"));
    EXPECT_EQ(f->l_osszesen->text(), L("770,00"));
    EXPECT_EQ(tvxtest::RaisedMessage([] { NMPartnerStat::NMPartnerStatisztika(4242); }), L("Nem létező partner (4242)!"));
}

// Snapshots written by the outside side, read one day at a time; the
// freshness measured by an injected clock.
TEST_F(NMAllapotok, PartnerBalancesOfOneDayAndTheirFreshness)
{
    // Two snapshots of 2 March, one second apart, and an older one of 1 March. The newest time,
    // 06:10:01, is what the freshness label shows.
    Db().Exec(L("truncate nm_kiegyen; insert into nm_kiegyen (partner_id, insert_datum, tartozas_bruttohuf,"
                " lejart_tartozas_bruttodev, lejart_tartozas_bruttohuf, nyitottszamla_szamok) values"
                " (1201, '2026-03-02 06:10:00', 1270, 0, 635, 'Z/1, Z/3'), (1202, '2026-03-02 06:10:01', 50, 0, 0, ''),"
                " (1201, '2026-03-01 06:10:00', 900, 0, 0, 'Z/1')"));
    // The clock is a shared function variable, so the original is kept here and put back at the
    // end for the tests that follow.
    const auto eredeti = NMPartnerKiegy::MostProc;
    // The label judges the same newest snapshot from three days: its own day is black, the day
    // after is blue, and two days after is red with a warning at the search.
    struct TEset {
        const char* Ma;
        const char* Cimke;
        const char* Szin;
        bool Figyelmeztet;
    } esetek[] = {
        {"2026-03-02T15:00:00", "2026.03.02 06:10:01", "black", false},
        {"2026-03-03T08:00:00", "2026.03.02 06:10:01 - tegnapi adatok", "blue", false},
        {"2026-03-04T08:00:00", "2026.03.02 06:10:01 - túl régi adatok (működik az interface?)", "red", true},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Ma);
        // Set before the form is prepared, since Prepare already fills the freshness label. The
        // lambda refers to the loop's case, so it must be replaced before anything asks the clock
        // after the loop.
        NMPartnerKiegy::MostProc = [&] { return QDateTime::fromString(L(e.Ma), Qt::ISODate); };
        std::unique_ptr<Tfrm_NMPartnerKiegy> f(CreateForm<Tfrm_NMPartnerKiegy>(nullptr));
        f->Prepare(0);
        EXPECT_EQ(f->l_frissesseg->text(), L(e.Cimke));
        EXPECT_TRUE(f->l_frissesseg->styleSheet().contains(L(e.Szin)));
        // The date offered is the day of the newest snapshot, not the clock's today, so it is 2
        // March in all three cases.
        EXPECT_EQ(f->de_datum->Date(), QDate(2026, 3, 2));
        {
            TDialogScript s;
            if (e.Figyelmeztet)
                s.Expect(L("A lekért adatok alapján az utolsó beszúrt tétel időpontja tegnapnál régebbi!"), L("OK"));
            f->b_eloreClick();
            f->b_eloreClick();   // the warning comes once
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        // Prepare(0) sets no partner filter, so both partners' rows of 2 March appear. The row of
        // 1 March stays out.
        EXPECT_EQ(f->q_adat->RecordCount(), 2);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->tsEredmeny);
    }
    // Captures nothing, so it may outlive the loop, and it fixes the day at the snapshot's own for
    // the rest of the test.
    NMPartnerKiegy::MostProc = [] { return QDateTime::fromString(L("2026-03-02T15:00:00"), Qt::ISODate); };
    std::unique_ptr<Tfrm_NMPartnerKiegy> f(CreateForm<Tfrm_NMPartnerKiegy>(nullptr));
    f->Prepare(1201);
    ASSERT_EQ(f->q_adat->RecordCount(), 1);
    EXPECT_EQ(f->m_nyitottszamla_szamok->Text(), L("Z/1, Z/3"));
    // The grid shows exactly the detail columns under the labels' texts.
    QStringList oszlopok;
    for (int i = 0; i < f->tv_adat->VisibleColumnCount(); ++i)
        oszlopok << f->tv_adat->VisibleColumns(i)->Caption();
    EXPECT_EQ(oszlopok.size(), 9);
    EXPECT_TRUE(oszlopok.contains(L("Lejárt tartozás Bruttó (HUF)")));
    EXPECT_FALSE(oszlopok.contains(L("partner_id")));
    // Overdue only: the partner whose overdue debt is 0 in both is left out.
    f->cb_ceg->setChecked(false);
    // With the partner filter lifted both rows of the day are candidates. 1201 stays because of
    // its 635 overdue in HUF; 1202 has 0 in both currencies.
    f->cb_lejart->setChecked(true);
    f->b_eloreClick();
    EXPECT_EQ(f->q_adat->RecordCount(), 1);
    // A day without snapshots gives an empty list and no error.
    f->de_datum->SetDate(QDate(2026, 2, 1));
    f->b_eloreClick();
    EXPECT_EQ(f->q_adat->RecordCount(), 0);
    std::unique_ptr<Tfrm_NMPartnerKiegy> g(CreateForm<Tfrm_NMPartnerKiegy>(nullptr));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { g->Prepare(4242); }), L("A partner nem található!"));
    NMPartnerKiegy::MostProc = eredeti;
}

// Both sides matched on (kind, id) with the state of each row; the outside
// side's own head is listed as imported.
TEST_F(NMAllapotok, InvoiceListWithPostingState)
{
    // The invoice date is built from the code: 901 becomes 1 March, 903 becomes 3 March. Head 5555
    // has kind 2 and no own invoice. Job bag T-0302 is tied to 902 through the transfer link and
    // to 903 through its own item.
    Db().Exec(L("truncate nm_szamla_tetel_altaska, nm_szamla_tetel, szamal;"
                "update szamfo set kelt = ('2026-03-0' || (kod - 900))::date, userkod = 7;"
                "insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany, partner_id, szamla_datum, _feladas_allapot,"
                " netmaster_szamla_id, sztorno_szamla_id, szamlaszam, kiegyenlites, fizetesimod, szamla_statusz_id, szamla_tipus_id)"
                " values (901, 1, 1, 1201, '2026-03-01', 'fogadva', 7001, 7002, 'NM-1', null, 3, 2, 1),"
                " (902, 1, 1, 1201, '2026-03-02', 'feladva', null, null, null, 1, 1, 1, -3),"
                " (5555, 2, -1, 1202, '2026-03-05', 'fogadva', 7005, null, 'NM-5', 2, 3, 2, 1);"
                "insert into nm_szamla_tetel_altaska (szamla_fej_id, szamla_tipus, szamla_tetel_id, altaskaszam, taskaszam)"
                " values (902, 1, 1, 'T-0302', 'T-0302');"
                "insert into szamal (kod, taska) values (903, 'T-0302')"));
    // Runs one search on a fresh query and joins nine columns of each row into a text. The colour
    // is printed in hexadecimal so that it reads as a colour value.
    auto keres = [](const NMSzamlakListaja::TFeltetelek& F) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        NMSzamlakListaja::Kereses(q.get(), F);
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << QStringList{q->FieldByName(L("kod"))->AsString(), q->FieldByName(L("szamlaszam"))->AsString(),
                             q->FieldByName(L("SZAMLASZAM1"))->AsString(), q->FieldByName(L("c_all_nev"))->AsString(),
                             QString::number(q->FieldByName(L("c_all_szin"))->AsInteger(), 16),
                             q->FieldByName(L("kiegyenlites_nev"))->AsString(), q->FieldByName(L("fizetesi_mod_nev"))->AsString(),
                             q->FieldByName(L("szamla_statusz_nev"))->AsString(), q->FieldByName(L("szamla_tipus_nev"))->AsString()}
                     .join(L("|"));
        return r;
    };
    NMSzamlakListaja::TFeltetelek f;
    // 901 reads "stornózva" although its state is "fogadva", because it has a reversal id. The
    // third row has no own invoice, so its code and own number are empty.
    EXPECT_EQ(keres(f), (QStringList{L("901|Z/1|NM-1|stornózva|ff80ff|nincs|bank|Nyomtatott|normál"),
                                     L("902|Z/1||feladva|ffffc6|részben kiegyenlítve|készpénz|Elkészített|normál stornó"),
                                     L("||NM-5|számlázva|9595ff|teljesen kiegyenlítve|bank|Feladott|normál")}))
        << "an invoice never posted fails the type filter, which reads the transfer head";
    // Finds NM-1 and NM-5, so the number filter also looks at the outside side's number. NM-5 has
    // no own number at all.
    f.Szamlaszam = L("NM-*");
    EXPECT_EQ(keres(f).size(), 2) << "a wildcard matches with like on both sides\n" << NMSzamlakListaja::KeresesSQL(f).toStdString();
    f.Szamlaszam = L("Z/1");
    EXPECT_EQ(keres(f).size(), 2);
    f.Szamlaszam.clear();
    // An empty set of types means no type is wanted, not that the filter is off.
    f.Tipusok.clear();
    EXPECT_TRUE(keres(f).isEmpty());
    // Every group of checks starts from default conditions, otherwise the cleared type list would
    // keep the later results empty.
    f = {};
    f.Taskaszam = L("T-0302");
    EXPECT_EQ(keres(f).size(), 1) << "a number no job bag of the invoice items has still filters on itself";
    f = {};
    f.Feladas = 2;
    EXPECT_EQ(keres(f).size(), 1);
    f.Feladas = 4;
    EXPECT_EQ(keres(f).size(), 2);
    f = {};
    f.Kiegyenlitesek = {0};
    EXPECT_EQ(keres(f).size(), 1) << "NULL settlement reads as 0";
    f = {};
    f.Partner = 1202;
    // 5555 fits both conditions with the partner and the date of its transfer head, 5 March.
    f.Tol = QDate(2026, 3, 3);
    EXPECT_EQ(keres(f).size(), 1);

    std::unique_ptr<Tfrm_NMSzamlakListaja> w(CreateForm<Tfrm_NMSzamlakListaja>(nullptr));
    w->b_eloreClick();
    ASSERT_EQ(w->q_adat->RecordCount(), 3);
    // Moves to 902, the row without a reversal id. On the first row, 901, the button would have a
    // reversal to show.
    w->q_adat->Next();
    TDialogScript s;
    s.Expect(L("Nincs stornózva!"), L("OK"), TDialogScript::Exact);
    w->b_nm_stornoClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(NMAllapotok, TransferInvoiceCardWithItsItems)
{
    // The _kod values are set by hand because the card is opened by the transfer row's own key,
    // 71, and not by the invoice code 901. The item of kind 3 shares the invoice code and must not
    // show up on a head of kind 1.
    Db().Exec(L("truncate nm_szamla_tetel, nm_szamla_tetel_altaska;"
                "insert into nm_szamla_fej (_kod, szamla_fej_id, szamla_tipus, szamla_irany, fizetesimod, szamla_statusz_id,"
                " szamla_tipus_id, kiegyenlites, szamla_megjegyzes) values (71, 901, 1, 1, 3, 2, 12, null, 'Első'),"
                " (72, 902, 1, 1, 1, 1, 1, 1, null);"
                "insert into nm_szamla_tetel (szamla_fej_id, szamla_tipus, szamla_tetel_id, tetel_megjegyzes, zaradek_szoveg)"
                " values (901, 1, 1, 'Katalógus', 'Fordított adózás'), (901, 1, 2, 'Borító', null), (901, 3, 1, 'más fajta', null);"
                "insert into nm_szamla_tetel_altaska (szamla_fej_id, szamla_tipus, szamla_tetel_id, altaskaszam, taskaszam)"
                " values (901, 1, 1, 'T-0301', 'T-0301')"));
    std::unique_ptr<Tfrm_NMSzamlaMegtekintes> f(CreateForm<Tfrm_NMSzamlaMegtekintes>(nullptr));
    f->Prepare(71);
    EXPECT_EQ(f->q_fej->FieldByName(L("kiegyenlites_nev"))->AsString(), L("nincs"));
    EXPECT_EQ(f->q_fej->FieldByName(L("szamla_statusz_nev"))->AsString(), L("Nyomtatott"));
    EXPECT_EQ(f->q_fej->FieldByName(L("szamla_tipus_nev"))->AsString(), L("helyesbítő számla"));
    EXPECT_EQ(f->q_fej->FieldByName(L("fizetesi_mod_nev"))->AsString(), L("bank"));
    EXPECT_EQ(f->q_tetel->RecordCount(), 2) << "the items of the head's kind";
    EXPECT_EQ(f->q_altetel->RecordCount(), 1);
    // The counts pin the layout. The vertical grid turns the head's columns into rows, so both
    // numbers are 50 and a new head column changes them together.
    EXPECT_EQ(f->tv_fej->ColumnCount(), 50);
    EXPECT_EQ(f->vg_fej->RowCount(), 50);
    EXPECT_EQ(f->tv_tetel->ColumnCount(), 32);
    EXPECT_EQ(f->tv_altetel->ColumnCount(), 21);
    EXPECT_EQ(f->m_tetel_zaradek->Text(), L("Fordított adózás"));
    // The same form is loaded again with another head. 902 has no items, so the detail of 901 must
    // be gone.
    f->Prepare(72);
    EXPECT_EQ(f->q_tetel->RecordCount(), 0);
    EXPECT_EQ(f->q_fej->FieldByName(L("kiegyenlites_nev"))->AsString(), L("részben kiegyenlítve"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { f->Prepare(4242); }), L("Nem található az adott NM számla (kód: 4242)"));
}

TEST_F(NMAllapotok, OwnInvoiceCardShowsEveryHeadOfTheNumber)
{
    // Both heads of Z/1 get an item, so the item check can tell whether the list follows the head.
    // User 7 is inserted again because the card shows the user's name.
    Db().Exec(L("truncate szamal; truncate felhasznalo cascade; insert into felhasznalo (kod, nev) values (7, 'Kiss Anna');"
                "update szamfo set userkod = 7, memo = E'első sor\\nmásodik sor', megjegyzes = 'Sürgős' where kod = 901;"
                "insert into szamal (kod, taska, nev, vtsz, db) values (901, 'T-0301', 'Katalógus', '4911', 10),"
                " (902, 'T-0302', 'Plakát', '4911', 5)"));
    std::unique_ptr<Tfrm_SzamlaMegtekintes> f(CreateForm<Tfrm_SzamlaMegtekintes>(nullptr));
    f->Prepare(L("Z/1"));
    EXPECT_EQ(f->q_fej->RecordCount(), 2);
    ASSERT_EQ(f->q_tetel->RecordCount(), 1);
    EXPECT_EQ(f->q_tetel->FieldByName(L("nev"))->AsString(), L("Katalógus")) << "the items of the first head";
    // Gives the card as "caption=value" texts from the visible columns, and the card grid below
    // has as many rows, 19.
    const QStringList sorok = SzamlaMegtekintes::KartyaSorok(f->tv_fej);
    EXPECT_EQ(sorok.size(), 19) << "the visible columns";
    EXPECT_TRUE(sorok.contains(L("Azonosító=901")));
    EXPECT_TRUE(sorok.contains(L("Felhasználó=Kiss Anna")));
    EXPECT_TRUE(sorok.contains(L("Megjegyzés=Sürgős")));
    EXPECT_EQ(f->vg_kartya->rowCount(), 19);
    EXPECT_EQ(f->m_memo->Text(), L("első sor\nmásodik sor"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { f->Prepare(L("X/9")); }), L("Az adott számla (\"X/9\") nem található!"));
}

}  // namespace

}  // namespace test_nmallapotok
