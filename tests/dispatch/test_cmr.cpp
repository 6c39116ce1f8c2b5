// CMR consignment notes on the test server: a new document filled from a
// delivery note (line and pallet weights, the attached note, the sender's
// defaults), saved in one transaction with a failure at every statement,
// and its print to PDF read back with pdftotext: the number, the copies,
// the trilingual titles, the countries beside the address lines and the
// first two vehicles only.

#include "dispatch/dispatchinit.h"
#include "dispatch/notes/frmcmrdoc.h"
#include "dispatch/notes/frmcmredit.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "hooks/dispatchhooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <tuple>
#include "platform/core/utf8.h"

namespace test_cmr {

namespace {

class CMRSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    void SetUp() override
    {
        // The note's key is 40 and its own number 12, so a test can tell which of the two was
        // used. The address on the note differs from the partner's, and only the partner row gives
        // a country. Row tables are emptied before cmr_fej, whose key they hold.
        Db().Exec(L("delete from cmr_kuldemeny; delete from cmr_fiz; delete from cmr_jarmu; delete from cmr_fej;"
                    "delete from szallital; delete from szallito; delete from partner;"
                    "insert into partner (code, company, zip, city, street, orszag) values (7, 'Kunde GmbH', '1010',"
                    " 'Wien', 'Ring 1', 'Ausztria/Austria');"
                    "insert into szallito (szam, szallitoszam, partner, kelt, tipus, ceg, isz, varos, utca, raklap,"
                    " raklap2, taska) values (40, 12, 7, '2026-12-20 09:30', 1, 'Kunde GmbH Lager', '1100', 'Wien',"
                    " 'Lagerstraße 5', 2, 3, '2026/500');"
                    "insert into szallital (szam, taska, nev, db, ekaer_suly) values (40, '2026/500', 'Naptár', 1500,"
                    " 12), (40, '2026/501', 'Szórólap', 500, 12), (40, '2026/502', 'Plakát', 700, 13)"));
        // The company data is a global, so it is set again before each test; the sender's fields
        // are expected to come from here.
        auto& ny = TervixCommonTools::Nyomda;
        ny.nev = L("Tervix Nyomda Kft.");
        ny.Varos = L("Pécs");
        ny.Irsz = L("7600");
        ny.Cim2 = L("Nyomda utca 1.");
        ny.SzallitoTobbCeg = false;
    }
    // The first value of a query as text, which lets counts and joined rows be compared with plain
    // strings.
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
};

TEST_F(CMRSuite, FilledFromADeliveryNoteAndSaved)
{
    std::unique_ptr<Tfrm_CMREdit> f(CreateForm<Tfrm_CMREdit>(nullptr));
    // Prepare takes the key by reference. Starting from -1 shows that it really writes the 0 of a
    // document not yet saved; the real key comes from Mentes.
    int kod = -1;
    f->Prepare(kod, 40);
    EXPECT_EQ(kod, 0);
    TDataSet* h = f->Fej;
    auto m = [h](const char* n) { return h->FieldByName(QString::fromLatin1(n))->AsString(); };
    // Joined with bars, a whole address is one comparison, and a failure shows which part is
    // wrong.
    EXPECT_EQ(m("felado_nev") + L("|") + m("felado_irsz") + L("|") + m("felado_varos") + L("|") + m("felado_cim") +
                  L("|") + m("felado_orszag"),
              L("Tervix Nyomda Kft.|7600|Pécs|Nyomda utca 1.|Magyarország/Hungary"));
    // Name and address come from the delivery note, the country from the partner the note belongs
    // to. The town and country also fill the place of unloading.
    EXPECT_EQ(m("atvevo_nev") + L("|") + m("atvevo_irsz") + L("|") + m("atvevo_varos") + L("|") + m("atvevo_cim") +
                  L("|") + m("atvevo_orszag") + L("|") + m("arukisz_helyseg") + L("|") + m("arukisz_orszag"),
              L("Kunde GmbH Lager|1100|Wien|Lagerstraße 5|Ausztria/Austria|Wien|Ausztria/Austria"));
    // The attached note is named by szam, 40, and not by szallitoszam, 12.
    EXPECT_EQ(m("mellokm"), L("40. szállítólevél/delivery note")) << "one numbering: the key";
    EXPECT_EQ(m("szallitokod"), L("40"));
    QStringList sorok;
    for (f->Kuldemeny->First(); !f->Kuldemeny->Eof(); f->Kuldemeny->Next())
        sorok << f->Kuldemeny->FieldByName(QStringLiteral("kuld_jel"))->AsString() + L(":") +
                     f->Kuldemeny->FieldByName(QStringLiteral("kuld_db"))->AsString() + L(":") +
                     f->Kuldemeny->FieldByName(QStringLiteral("kuld_nev"))->AsString() + L(":") +
                     QString::number(f->Kuldemeny->FieldByName(QStringLiteral("kuld_brsuly"))->AsFloat());
    // A line's weight is pieces times ekaer_suly divided by 1000: 1500 * 12 gives 18, 500 * 12
    // gives 6 and 700 * 13 gives 9.1. The pallets follow as a row of their own, counting raklap
    // and raklap2 together, 2 + 3 = 5, under the job number of the note's head.
    EXPECT_EQ(sorok, (QStringList{L("2026/500:1500:Naptár:18"), L("2026/501:500:Szórólap:6"),
                                  L("2026/502:700:Plakát:9.1"), L("2026/500:5:Raklap/Pallets:80")}));
    // Inserts the partner's own name and address, Ring 1, and not the delivery address of the
    // note. The two lines are parted by a lone CR.
    f->MegrendeloBeillesztes();
    EXPECT_EQ(m("felado_rend"), L("Kunde GmbH\r1010 Wien, Ring 1"));
    // Three vehicles, one more than the print shows, because saving must keep them all.
    for (const char* r : {"ABC-123", "DEF-456", "GHI-789"}) {
        f->Jarmu->Append();
        f->Jarmu->FieldByName(QStringLiteral("jarmu_rendszam"))->SetAsString(L(r));
        f->Jarmu->Post();
    }
    // Without a row here cmr_fiz would get no insert, and the failures below would not reach that
    // table.
    f->Fiz->Append();
    f->Fiz->FieldByName(QStringLiteral("fiz_penznem"))->SetAsString(L("EUR"));
    f->Fiz->Post();

    // The helper makes one statement after another fail and calls the save again until it
    // succeeds. The same form serves each attempt, so a failed Mentes must leave the datasets fit
    // for another save.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&f, &kod] {
        kod = f->Mentes();
        return kod > 0;
    });
    // One head and three row tables make four inserts at the least, so the number of attempts has
    // to be above 4.
    EXPECT_GT(n, 4) << "the head and one insert a table";
    // A single head after so many attempts shows that the failed ones were rolled back.
    EXPECT_EQ(E(L("select count(*) from cmr_fej")), L("1"));
    // Ordered by key, the weights come in the order of the editor's rows, so the save keeps that
    // order.
    EXPECT_EQ(E(L("select string_agg(kuld_brsuly::text, ',' order by kod) from cmr_kuldemeny where fej_kod = ") +
                QString::number(kod)),
              L("18.000,6.000,9.100,80.000"));
    // In cmr_jarmu the column kod holds the head's key, unlike the other two tables, where it is
    // fej_kod.
    EXPECT_EQ(E(L("select count(*) || ':' || min(kod) from cmr_jarmu")), QStringLiteral("3:%1").arg(kod));
    EXPECT_EQ(E(L("select fiz_penznem from cmr_fiz where fej_kod = ") + QString::number(kod)), L("EUR"));
    EXPECT_EQ(E(L("select count(*) from szallito where szam = 40 and szallitoszam = 12")), L("1"))
        << "the note is never changed";
}

// What the rows of a saved CMR are, their keys and head keys left out.
QString CmrSorok(TPgConnection* c)
{
    // Keys are left out because PostgreSQL sequences do not step back on rollback, so two saves of
    // the same rows get different keys. They still set the order, so a changed row order is
    // noticed. An empty table gives null, which concat_ws skips together with its separator.
    return c
        ->QueryValue(L("select concat_ws(' | ', (select string_agg((to_jsonb(t) - 'kod' - 'fej_kod')::text, ','"
                       " order by kod) from cmr_kuldemeny t), (select string_agg((to_jsonb(t) - 'kod' - 'fej_kod')::text,"
                       " ',' order by kod) from cmr_fiz t), (select string_agg((to_jsonb(t) - 'kod' -"
                       " 'cmrj_kod')::text, ',' order by cmrj_kod) from cmr_jarmu t))"))
        .toString();
}

// Over random rows of the three row tables (fields left empty at random,
// so rows of one table differ in their columns), the save by one insert a
// run of alike rows leaves the rows an insert per row left.
TEST_F(CMRSuite, RowsByOneInsertATableEqualAnInsertPerRow)
{
    // A fixed seed gives the same rows in each run, so a failing round can be repeated.
    std::mt19937 g(11931);
    // A number from 0 to n - 1; n must not be 0.
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 6; ++kor) {
        SCOPED_TRACE(kor);
        // CmrSorok reads whole tables without asking for the head, so rows of the round before
        // have to go first.
        Db().Exec(L("delete from cmr_kuldemeny; delete from cmr_fiz; delete from cmr_jarmu; delete from cmr_fej"));
        std::unique_ptr<Tfrm_CMREdit> f(CreateForm<Tfrm_CMREdit>(nullptr));
        int kod = -1;
        // Even rounds start from the delivery note and already hold its four rows; odd rounds
        // start from a blank document, where a table may stay without rows.
        f->Prepare(kod, kor % 2 == 0 ? 40 : 0);
        for (TDataSet* d : {static_cast<TDataSet*>(f->Kuldemeny), static_cast<TDataSet*>(f->Fiz),
                            static_cast<TDataSet*>(f->Jarmu)})
            for (int i = 0, n = v(8); i < n; ++i) {
                d->Append();
                for (int j = 0; j < d->FieldCount(); ++j) {
                    TField* m = d->Fields()[j];
                    const QString nev = m->FieldName();
                    // Key fields stay empty, as the save has to fill them. Of the other fields
                    // about one in three is left empty.
                    if (nev == L("kod") || nev == L("fej_kod") || nev == L("cmrj_kod") || v(3) == 0)
                        continue;
                    // The text holds a blank, an apostrophe, a double quote and an accented
                    // letter, so a quoting or encoding mistake would change it. Numbers are
                    // eighths, such as 0.125, which binary floating point holds exactly and which
                    // need no more than three decimals.
                    if (m->DataType() == ftString || m->DataType() == ftWideString || m->DataType() == ftMemo)
                        m->SetAsString(QStringLiteral("%1 'ő\"").arg(v(1000)));
                    else
                        m->SetAsFloat(v(100000) / 8.0);
                }
                d->Post();
            }
        QString vart;
        {
            // An insert per row, rolled back.
            TPgTransaction tr(Conn());
            // Collects column and value of the fields that are filled, so an empty field is not
            // named in the insert at all and the database decides what it becomes.
            const auto ertekek = [](TDataSet* D, const QStringList& Kihagy) {
                TPgRowValues r;
                for (int i = 0; i < D->FieldCount(); ++i) {
                    TField* m = D->Fields()[i];
                    if (!m->IsNull() && !Kihagy.contains(m->FieldName()))
                        r.emplace_back(m->FieldName(), m->AsVariant());
                }
                return r;
            };
            f->Fej->First();
            // The insert returns the new head key, which the rows below need.
            const int fej = PgInsertRow(Conn(), L("cmr_fej"), ertekek(f->Fej, {L("kod")})).toInt();
            // Each entry gives the dataset, its table, the column with the head's key and the
            // table's own key. For cmr_jarmu these are kod and cmrj_kod, so kod must not be taken
            // for the row's key there.
            for (const auto& [d, tabla, fejkod, kulcs] :
                 {std::tuple{static_cast<TDataSet*>(f->Kuldemeny), "cmr_kuldemeny", "fej_kod", "kod"},
                  std::tuple{static_cast<TDataSet*>(f->Fiz), "cmr_fiz", "fej_kod", "kod"},
                  std::tuple{static_cast<TDataSet*>(f->Jarmu), "cmr_jarmu", "kod", "cmrj_kod"}})
                for (d->First(); !d->Eof(); d->Next()) {
                    // Both key columns are dropped and the head's key is added by hand, since the
                    // rows in the form do not yet know the head they will belong to.
                    TPgRowValues r = ertekek(d, {L(kulcs), L(fejkod)});
                    r.emplace_back(L(fejkod), fej);
                    PgInsertRow(Conn(), L(tabla), r, L(kulcs));
                }
            // Read inside the transaction, as the rollback on the next line takes the rows away
            // and leaves the tables empty for Mentes.
            vart = CmrSorok(Conn());
            tr.Rollback();
        }
        kod = f->Mentes();
        // Counted by the returned key, because the comparison after it leaves the head keys out
        // and would not notice rows tied to a wrong head.
        EXPECT_EQ(E(L("select count(*) from cmr_kuldemeny where fej_kod = ") + QString::number(kod)),
                  QString::number(f->Kuldemeny->RecordCount()));
        EXPECT_EQ(CmrSorok(Conn()), vart);
    }
}

TEST_F(CMRSuite, BlankDocumentHasTheSenderDefaultsOnly)
{
    std::unique_ptr<Tfrm_CMREdit> f(CreateForm<Tfrm_CMREdit>(nullptr));
    int kod = 0;
    // A note key of 0 means no delivery note, so only defaults from the company data and the
    // current date are filled in.
    f->Prepare(kod, 0);
    EXPECT_EQ(f->Fej->FieldByName(QStringLiteral("aruatv_orszag"))->AsString(), L("Magyarország/Hungary"));
    EXPECT_EQ(f->Fej->FieldByName(QStringLiteral("kiall_helye"))->AsString(), L("Pécs"));
    // Null and not an empty text: without a note these fields are not touched.
    EXPECT_TRUE(f->Fej->FieldByName(QStringLiteral("atvevo_nev"))->IsNull());
    EXPECT_TRUE(f->Fej->FieldByName(QStringLiteral("szallitokod"))->IsNull());
    EXPECT_EQ(f->Kuldemeny->RecordCount(), 0);
    EXPECT_EQ(f->Fej->FieldByName(QStringLiteral("kiall_ideje"))->AsDateTime(), Date());
}

TEST_F(CMRSuite, PrintedCopiesToPdf)
{
    Db().Exec(L("insert into cmr_fej (kod, felado_nev, felado_orszag, felado_irsz, felado_varos, felado_cim, atvevo_nev,"
                " atvevo_orszag, atvevo_varos, megjegyzes) values (123, 'Tervix Nyomda Kft.', 'Magyarország/Hungary',"
                " '7600', 'Pécs', 'Nyomda utca 1.', 'Kunde GmbH', 'Ausztria/Austria', 'Wien', 'Törékeny');"
                "insert into cmr_kuldemeny (fej_kod, kuld_jel, kuld_db, kuld_nev, kuld_brsuly) values (123, '2026/500',"
                " 1500, 'Naptár', 18);"
                "insert into cmr_jarmu (kod, jarmu_nev, jarmu_rendszam) values (123, 'Vontató', 'ABC-123'), (123,"
                " 'Pótkocsi', 'DEF-456'), (123, 'Tartalék', 'GHI-789')"));
    TCMRDocform d;
    // Key and number of copies have to be set before Elokeszites, which loads the document for
    // them.
    d.CMR_Dokumentum_Kod = 123;
    d.OsszPld = 5;
    d.Elokeszites();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("cmr.pdf"));
    ASSERT_TRUE(d.Report->ExportToPDF(pdf));
    EXPECT_EQ(d.Report->PageCount(), 5) << "each copy on a page of its own";
    QProcess p;
    // The argument "-" sends the text to standard output. If pdftotext is not installed the path
    // is empty, the start fails and the next assertion ends the test.
    p.start(QStandardPaths::findExecutable(L("pdftotext")), {pdf, L("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    // The number is the key filled up to eight digits, 123 as 00000123, and appears once on each
    // of the five copies.
    EXPECT_EQ(t.count(L("Sorszám/Number: TVX00000123")), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(t.contains(QStringLiteral("Példány/Copy: 5/%1.").arg(i))) << i;
    for (const char* s : {"Nemzetközi fuvarlevél (CMR dokumentum)", "Sender (name, address, country)",
                          "Absender (Name,", "7600 Pécs, Nyomda utca 1.", "Magyarország/Hungary",
                          "Ausztria/Austria", "ABC-123", "DEF-456", "Törékeny", "Naptár"})
        EXPECT_TRUE(t.contains(L(s))) << s;
    EXPECT_FALSE(t.contains(L("GHI-789"))) << "two vehicles only";

    d.CMR_Dokumentum_Kod = 999;
    // A key without a document raises an error and does not give a blank form.
    EXPECT_THROW(d.Elokeszites(), Exception);
    // The parts are postal code, town and street. Empty ones are left out with their separator, so
    // a town alone has no comma, and a code without a town goes straight on to the street.
    EXPECT_EQ(frmCMRDoc::CimSor(QString(), L("Wien"), QString()), L("Wien"));
    EXPECT_EQ(frmCMRDoc::CimSor(L("1010"), QString(), L("Ring 1")), L("1010, Ring 1"));
}

// Every box of a filled CMR prints its three-language title whole, its
// value below it; empty places and dates print no lone comma.
TEST_F(CMRSuite, EveryTitleWholeAndNoLoneCommaForEmptyPlaces)
{
    // Document 124 fills the boxes with long texts that have to wrap; 125 has a sender name only
    // and so tests the empty places and dates.
    Db().Exec(L("insert into cmr_fej (kod, felado_nev, felado_orszag, felado_irsz, felado_varos, felado_cim, atvevo_nev,"
                " atvevo_orszag, atvevo_irsz, atvevo_varos, atvevo_cim, fuv_nev, fuv_orszag, fuv_irsz, fuv_varos,"
                " fuv_cim, tov_fuv, fuv_fennt, arukisz_helyseg, arukisz_orszag, aruatv_helyseg, aruatv_orszag,"
                " aruatv_datum, mellokm, felado_rend, visszater, fuvdij_bermentve, fuvdij_bermentes_nelkul,"
                " kul_megall, kiall_helye, kiall_ideje, megjegyzes) values (124,"
                " 'Dél-dunántúli Nyomda- és Csomagolástechnikai Kft.', 'Magyarország/Hungary', '7600', 'Pécs',"
                " 'Nyomda utca 1. (II. telephely, 4-es kapu)', 'Kunde Handels- und Logistik GmbH, Zentrallager Süd',"
                " 'Ausztria/Austria', '1010', 'Wien-Innere Stadt', 'Schottenring 12, Tor 3', 'Gyors Nemzetközi Fuvar Kft.', 'Magyarország', '1239', 'Budapest', 'Ócsai út 5.',"
                " 'Második Fuvar Bt.', 'A raklapok fóliája sérült', 'Wien', 'Ausztria', 'Pécs', 'Magyarország',"
                " '2026-12-20', 'Szállítólevél 2026/12, számla', 'Fagytól védve szállítandó', 'Nincs',"
                " 'Feladó', 'Átvevő', 'Hétvégén nincs átvétel', 'Pécs', '2026-12-20', 'Törékeny');"
                "insert into cmr_kuldemeny (fej_kod, kuld_jel, kuld_db, kuld_csomag, kuld_nev, kuld_statszam,"
                " kuld_brsuly, kuld_terfogat) values (124, '2026/500', 1500, 'Raklap',"
                " 'Naptár 2027, asztali, spirálozott, 13 lapos', '4910 00 00', 318.5, 1.44);"
                "insert into cmr_fiz (fej_kod, fiz_fizetendo, fiz_felado, fiz_penznem, fiz_atvevo) values (124,"
                " 'Fuvardíj', '1 200', 'EUR', '0');"
                "insert into cmr_jarmu (kod, jarmu_nev, jarmu_rendszam, jarmu_raksuly) values (124, 'Vontató',"
                " 'ABC-123', '24 t');"
                "insert into cmr_fej (kod, felado_nev) values (125, 'Tervix Nyomda Kft.')"));
    TCMRDocform d;
    d.OsszPld = 1;
    QTemporaryDir dir;
    for (const int kod : {124, 125}) {
        SCOPED_TRACE(kod);
        d.CMR_Dokumentum_Kod = kod;
        d.Elokeszites();
        // The pages must be laid out before their drawing operations can be read below.
        d.Report->Prepare();
        const QString pdf = dir.filePath(QStringLiteral("cmr%1.pdf").arg(kod));
        ASSERT_TRUE(d.Report->ExportToPDF(pdf));
        // The faults are joined into one text, so a failure prints them and not just their number.
        // Layout and finished PDF are checked separately.
        EXPECT_EQ(tvxtest::PageLayoutFaults(*d.Report).join(u'\n').toStdString(), "");
        EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf).join(u'\n').toStdString(), "");
        // the texts in the order laid out: a wrapped title's lines one after the other
        QStringList szovegek;
        for (const TQRPageOp& op : d.Report->QRPrinter()->GetPage(1).Ops())
            if (op.Kind == TQRPageOp::opText)
                szovegek << op.Text;
        // Compares whole text pieces, so commas inside an address are no matter; only a piece that
        // is nothing but a comma fails.
        EXPECT_FALSE(szovegek.contains(L(","))) << "a comma between two filled parts only";
        // A wrapped title is drawn as several pieces. Joined with blanks they give the title back,
        // and a cut or missing line breaks the match.
        for (const char* c : {"7. Darabszám / Number of packages / Anzahl der Packstücke",
                              "11. Bruttó súly kg / Gross weight in kg / Bruttogewicht in kg",
                              "Fizetendő / To be paid by / Zu zahlen vom"})
            EXPECT_TRUE(szovegek.join(L(" ")).contains(L(c))) << c;
        if (kod == 124) {
            EXPECT_TRUE(szovegek.contains(L("Wien, Ausztria")));
            // The date follows the place in the same text, parted by a blank and without a comma.
            EXPECT_TRUE(szovegek.contains(L("Pécs, Magyarország 2026.12.20.")));
            tvxtest::SavePrintPictures(pdf, L("cmr"));
        }
    }
}

TEST_F(CMRSuite, JobBagListReachesTheEditor)
{
    // Initialization sets the hook, which is checked before use because calling an empty one would
    // not end in a plain test failure.
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.UjCMRProc);
    TDialogScript s;
    // The handler stands in for the user: it answers the modal form with cancel, so the hook
    // returns 0 as the key.
    s.ExpectForm(L("Tfrm_CMREdit"), [](TForm* f) {
        EXPECT_EQ(f->Caption(), L("CMR dokumentum szerkesztése"));
        return TModalResult(mrCancel);
    });
    EXPECT_EQ(DispatchHooks.UjCMRProc(), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select count(*) from cmr_fej")), L("0")) << "\"Mégsem\" writes nothing";
}

}  // namespace

}  // namespace test_cmr
