// The invoice accompanying sheet of a fixture job bag exported to PDF and
// read back with pdftotext against a golden text, its variants (currency,
// short sheet, related job bags, the invoicing unit), the page's button that
// previews it, and the post-costing invoices and costs of a job bag.
#include "invoicing/szamlakisero.h"

#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixquery.h"
#include "invoicing/invoicinginit.h"
#include "invoicing/taskaszamla.h"
#include "invoicing/taskaukszamla.h"
#include "jobbag/taska.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/printlayout.h"
#include "ui/guidatamodule.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_szamlakisero {

namespace {

// The job bag T101 with its calculation, packaging lines, waiting lines,
// deliveries (one deleted, one of type 3), a sub job bag, labour, a stock
// issue and a subcontractor's invoice line.
const char* const Alap =
    "insert into partner (code, company, zip, city, street, isz, varos, utca, ceg, adoszam, cg, fizmod, nap,"
    " szamlamemo) values (5, 'Vevő Kft.', '1111', 'Budapest', 'Fő utca 1.', '2000', 'Szentendre', 'Piac tér 2.',"
    " 'Vevő Számlázó Kft.', '12345678-2-13', '01-09-123456', 2, 8, 'Csak utalással');"
    "insert into fizmod (kod, nev) values (2, 'Átutalás');"
    "insert into nev (kod, partner, nev) values (31, 5, 'Kiss Anna');"
    "insert into felhasznalo (kod, nev) values (7, 'Gyekes Géza'), (8, 'Kereskedő Kata');"
    "insert into termekdij (kod, nev, ar, vtsz) values (3, 'Papír', 57, '4911'), (4, 'Címke', 100, '4821'),"
    " (6, 'Műanyag', 800, '3923');"
    "insert into taska (szam, taskaszam, partner, nev, cim, fizmod, szallitas, rendszam, cikkszam, isbn, dev,"
    " szamlaarfolyam, szamlazni, tas_szamlaegyseg, tas_szamlame, ear, vtsz, afa, termekdij, td, tdsuly, tas_tdface,"
    " tas_tdfacear, tas_tdkg, userkod, kereskedo, fsc, fsctipus, szamlamemo, utan, allapot) values"
    " (101, 'T101', 5, 31, 'Katalógus', '8 nap', '2026-06-01', 'R-77', 'K-1', '978-963', 'Ft', 1, 1000, 0, 'db', 25,"
    " '4911', 27, 3, 57, 0, 4, 100, 0, 7, 8, true, 'FSC Mix', 'Két részletben', 0, 1),"
    " (102, 'T101/1', 5, null, 'Melléklet', '', null, '', '', '', 'Ft', 1, 0, 1, 'db', 0, '', 27, 0, 0, 0, null,"
    " 0, 0, 7, null, false, null, null, 4, 1);"
    "update taska set utannyomas = 'T101' where szam = 102;"
    "insert into munka (kod, ajanlat, taska, verzio, cim, pld, suly, mun_suly2, oldal, elokeszit, nyomas, koteszet,"
    " anyag, alvall) values (1011, -1, 101, 0, 'Katalógus', 1000, 120, 20, '48', 1000, 5000, 2000, 8000, 3000);"
    "insert into taskacsk (tcsk_taska, tcsk_nev, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_ujra, tcsk_gramm,"
    " tcsk_dij, tcsk_x_aktiv) values (101, 'Borító', '1', 'P', '1', '0', 2.5, 57, true),"
    " (101, 'Belív', '1', 'P', '1', '0', 1.5, 57, true), (101, 'Törölt', '1', 'P', '1', '0', 9, 57, false);"
    "insert into szamla (taska, nev, vtsz, afa, db, me, netto, termekdij, tdar, kg) values"
    " (101, 'Futárköltség', '4911', 27, 2, 'alk', 4500, null, null, null),"
    " (101, 'Tasak', '3923', 27, 500, 'db', 10, 6, 800, 1.5);"
    "insert into szallito (szam, kelt, ceg, tipus, raklap, visszaraklap, vdatum, torolt) values"
    " (501, '2026-06-02', 'Vevő Kft.', 0, 2, 1, '2026-06-03', false),"
    " (502, '2026-06-05', 'Raktár Bt.', 4, 1, 0, null, false),"
    " (503, '2026-06-04', 'Törölt Kft.', 0, 5, 0, null, true),"
    " (504, '2026-06-06', 'Belső', 3, 4, 0, null, false);"
    "insert into szallital (szam, taska, db, visszadb, hatarido, ekaer_suly) values"
    " (501, 'T101', 600, 590, '2026-06-02', 70), (502, 'T101', 400, 0, '2026-06-05', 45),"
    " (503, 'T101', 100, 0, null, 10), (504, 'T101', 50, 0, null, 5);"
    "insert into mmuvelet (kod, nev, oradij, muvelet, anyag) values (1, 'Levilágítás', 6000, 1, 0),"
    " (2, 'Nyomás', 12000, 2, 2), (5, 'Hajtogatás', 3000, 5, 0);"
    "insert into tetel (taska, muvelet, ora, netto) values ('T101', 1, 15, 0), ('T101', 2, 30, 1000),"
    " ('T101', 5, 20, 0);"
    "insert into mozgas (kod, keszletmod, nev) values (1, -1, 'Kiadás');"
    "insert into bizfo (kod, mozgas, taska) values (900, 1, 101);"
    "insert into bizal (kod, mennyiseg, ertek) values (900, 10, 350);"
    "insert into bszamal (bszamfo, taska, db, netto) values (1, 'T101', 1, 2500);";

// Alapallapot empties these tables before each fill. Besides the tables of Alap the list holds
// those that single tests write, such as reszszamla, vrtetel, ukszamla and ukalvall. A table that
// a new test fills belongs here too, or its rows stay for the next test.
const QStringList Tablak = {"partner", "fizmod", "nev", "felhasznalo", "termekdij", "taska", "munka", "taskacsk",
                             "szamla", "szallito", "szallital", "mmuvelet", "tetel", "mozgas", "bizfo", "bizal",
                             "bszamal", "reszszamla", "ukszamla", "ukalvall", "taskatodo", "allapot", "cegadat",
                             "cikk", "vrtetel"};

// The installation's own firm (company 0) and its holding (company 1).
const char* const Cegek = "insert into cegadat (kod, nev) values (0, 'Morvak Nyomda Kft.'), (1, 'Morvak Holding Zrt.')"
                          " on conflict do nothing";
// Two articles' serial numbers, the first in two adjacent ranges.
const char* const VRTetelek =
    "insert into cikk (kod, cikkszam, nev, vtsz) values (1, 'C1', 'Belépőjegy', '4911'), (2, 'C2', 'Bérlet', '4820');"
    "insert into vrtetel (taska, cikk, sorszamtol, sorszamig, db, ar) values (101, 1, 200, 299, 100, 2),"
    " (101, 1, 100, 199, 100, 2), (101, 2, 7, 11, 5, 1), (102, 1, 500, 599, 100, 2)";

class SzamlaKiseroSuite : public tvxtest::BusinessSuite {
protected:
    // User 7 is the userkod of both job bags in Alap and has a name row in felhasznalo.
    tvxtest::TUserScope FUser{7};
    void SetUp() override { Alapallapot(); }
    // Kept apart from SetUp so that the table of sheet cases can go back to the starting rows
    // before each case, within one test.
    static void Alapallapot()
    {
        // The truncate has to come first: Alap inserts fixed keys such as job bag 101 and delivery
        // 501, which would otherwise be there twice or collide on the second fill.
        Db().Truncate(Tablak);
        Db().Exec(Alap);
    }

    // The sheet of the job bag as pdftotext reads it (layout kept), the time
    // of printing masked.
    static QString Szoveg(int Taska, bool* UjEgyseg = nullptr)
    {
        // Unlike the two queries after it, this one is told its key and its table, since laying
        // out the sheet may change the job bag's row: an invoicing unit of 0 becomes 1 in it.
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from taska where szam = :s"), true,
                                                          L("szam"), QString()));
        t->SetUpdatingTable(L("taska"));
        t->ParamByName(L("s"))->SetValue(Taska);
        t->Open();
        std::unique_ptr<TTervixQuery> k(CreateTervixQuery(nullptr, L("select * from munka where taska = :s")));
        GyekDataModule::AddMunkaOszlopokEsMezok(k.get(), k.get());
        k->ParamByName(L("s"))->SetValue(Taska);
        k->Open();
        // SQL promises no row order without an order by, and the golden text depends on the
        // waiting lines coming out in the same order on each run.
        std::unique_ptr<TTervixQuery> sz(
            CreateTervixQuery(nullptr, L("select * from szamla where taska = :s order by kod")));
        sz->ParamByName(L("s"))->SetValue(Taska);
        sz->Open();
        // The report gets bare pointers to the three queries. Declared after them, it is destroyed
        // before them, so it does not outlive the rows it was laid out over.
        TrSzamlaKiseroReport r;
        r.Init(t.get(), k.get(), sz.get());
        // Read straight after Init: the flag is true only if the row has left the browse state, so
        // the change is still unsaved, and the unit on it is now 1. Job bag 101 starts with a unit
        // of 0.
        if (UjEgyseg)
            *UjEgyseg = t->State() != dsBrowse && t->FieldByName(L("tas_szamlaegyseg"))->AsInteger() == 1;
        // The directory goes away with this object at the end of the function, so pdftotext has to
        // read the PDF before the return. Its last argument "-" sends the text to the standard
        // output, which becomes the result.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(L("k.pdf"));
        EXPECT_TRUE(r.Report->ExportToPDF(pdf));
        EXPECT_EQ(r.Report->PageCount(), 1);
        // The faults are compared as one joined text, so a failure prints them all at once instead
        // of only their number.
        EXPECT_EQ(tvxtest::PageLayoutFaults(*r.Report).join(u'\n').toStdString(), "");
        QString s = tvxtest::FuttatKimenet(L("pdftotext"), {L("-layout"), pdf, L("-")});
        // The time of printing is the part that changes from run to run. The pattern takes the
        // form 2026.06.10. 14:05; a stamp printed in another form would stay in the text and show
        // up as a difference from the golden file.
        s.replace(QRegularExpression(L("Nyomtatva: \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d")), L("Nyomtatva: <idő>"));
        return s;
    }
    // Runs of spaces and line breaks become one space, so a search such as "Összesen: 48 128 61
    // 123" finds the figures whatever the column padding is. The price is that a match may also
    // run from one column or line into the next.
    static QString Egyben(const QString& s) { return QString(s).simplified(); }
};

// The whole sheet of a forint job bag on an ordinary installation: every
// figure as the calculation gives it (see the golden file's numbers).
TEST_F(SzamlaKiseroSuite, TheSheetOfAJobBagMatchesItsGoldenText)
{
    // The terms of the net sum follow from Alap. Of the 120 kg of the calculation 20 kg are the
    // label part: 100 × 57 = 5 700 and 20 × 100 = 2 000. The two active packaging lines give 2.5 ×
    // 57 = 142.5 and 1.5 × 57 = 85.5. The waiting lines give 2 × 4 500 = 9 000 and 500 × 10 = 5
    // 000, with a product fee of 1.5 × 800 = 1 200.
    tvxtest::TInstallationScope ny{100};
    bool ujEgyseg = false;
    const QString s = Szoveg(101, &ujEgyseg);
    // The golden comparison takes the text with its layout, so a shifted column fails here. The
    // searches further on use the collapsed text and name the figure that went wrong.
    tvxtest::ExpectGolden(L("tests/invoicing/golden/szamlakisero.txt"), s.toUtf8());
    EXPECT_TRUE(ujEgyseg) << "an invoicing unit of 0 is left as 1 on the job bag row";
    const QString e = Egyben(s);
    // Net 25 000 + 5 700 + 2 000 + 142.5 + 85.5 + 9 000 + 5 000 + 1 200 = 48 128,
    // VAT 27 % 12 994.56, gross 61 122.56.
    for (const char* v : {"Összesen: 48 128 61 123", "Papír - Hordozó termékdíj", "Címke - Címke termékdíj", "142,50",
                          "Termékdíj - Műanyag", "Átutalás 8 nap", "FSC Mix munka", "Bruttó terméksúly: 210,0 kg",
                          "T101/1 Melléklet"})
        EXPECT_TRUE(e.contains(L(v))) << v << "\n" << e.toStdString();
    EXPECT_FALSE(e.contains(L("Törölt"))) << "neither the deleted packaging line nor the deleted delivery";
    EXPECT_FALSE(e.contains(L("Belső"))) << "a delivery of type 3 is not listed";
    // Labour 15 min × 6 000/h, 30 × 12 000, 20 × 3 000 to preparation,
    // printing and binding; material 2 000 less the issue of −3 500.
    EXPECT_TRUE(e.contains(L("Tény: 1 500 6 000 1 000 8 500 5 500 2 500 16 500"))) << e.toStdString();
    // The fourth figure is the subtotal of the three labour ones, 1 000 + 5 000 + 2 000 = 8 000.
    // With material 8 000 and subcontracting 3 000 the total is 19 000, all from the munka row.
    EXPECT_TRUE(e.contains(L("Kalk.: 1 000 5 000 2 000 8 000 8 000 3 000 19 000"))) << e.toStdString();
    // The difference is the calculated figure less the actual one, so a negative number is an
    // overrun: preparation 1 000 − 1 500 = −500, material 8 000 − 5 500 = 2 500, in total 19 000 −
    // 16 500 = 2 500.
    EXPECT_TRUE(e.contains(L("Eltérés: -500 -1 000 1 000 -500 2 500 500 2 500"))) << e.toStdString();
}

// Two decimals for a foreign currency and always at the 369 family; the
// short sheet drops the deliveries, the post-calculation and the printing
// line; a repeat job whose only related job bag is the one it repeats
// prints no related block; partial invoices only at the 372 family.
TEST_F(SzamlaKiseroSuite, CurrencyShortSheetRelatedJobBagsAndPartialInvoices)
{
    // One variant of the sheet: Sql is run on top of the starting rows, Rovid asks for the short
    // sheet, Van lists texts that must be found and Nincs texts that must not. Both are looked up
    // in the collapsed text, so they are written with single spaces.
    struct Eset {
        const char* Nev;
        int Nyomda;
        const char* Sql;
        bool Rovid;
        QStringList Van, Nincs;
    };
    // In the euro case the amounts stay 48 128 and 61 122.56: the rate is printed, not applied to
    // them. Without a label fee the label line goes and the paper line keeps its 100 kg × 57 = 5
    // 700. The repeat job deletes sub job bag 102 first, as it would bring its own related block.
    // The ranges 200-299 and 100-199 are stored in falling order and still have to merge into
    // 100-299 with 200 pieces.
    const Eset esetek[] = {
        {"forint", 100, "", false, {L("Összesen: 48 128 61 123"), L("Szállítások:")}, {L("48 128,00")}},
        {"euro", 100, "update taska set szamlaarfolyam = 400, dev = 'EUR' where szam = 101", false,
         {L("48 128,00 61 122,56"), L("Árfolyam: 400,00")}, {}},
        {"369 in forints", 369, "", false, {L("48 128,00 61 122,56"), L("Főkönyvi szám:")}, {L("Árfolyam:")}},
        {"short sheet", 100, "", true, {L("Összesen:")}, {L("Szállítások:"), L("Kalk.:"), L("Nyomtatva:")}},
        {"repeat job", 100,
         "delete from taska where szam = 102; insert into taska (szam, taskaszam, cim, utan) values"
         " (100, 'T100', 'Előző', 1); update taska set utannyomas = 'T100', utan = 1 where szam = 101",
         false, {}, {L("Altáska száma"), L("Előző")}},
        {"partial invoices at 372", 372,
         "insert into reszszamla (taska, kelt, db, szazalek, netto, muv, anyag, alv, szamlazando, megjegyzes)"
         " values (101, '2026-06-10', 400, 40, 7600, 3200, 3200, 1200, 10000, 'Első rész')",
         false, {L("Részszámla"), L("Első rész"), L("10 000")}, {}},
        {"no label fee", 100, "update taska set tas_tdfacear = 0 where szam = 101", false,
         {L("Papír - Termékdíj 100,00 kg 57 4911 27 5 700")}, {L("Címke termékdíj")}},
        {"no label fee, unknown category", 100, "update taska set tas_tdfacear = 0, termekdij = 99 where szam = 101",
         false, {L("??? 100,00 kg")}, {L("Címke termékdíj"), L("Hordozó")}},
        {"no partial invoices elsewhere", 100,
         "insert into reszszamla (taska, kelt, db, szazalek, szamlazando, megjegyzes)"
         " values (101, '2026-06-10', 400, 40, 10000, 'Első rész')",
         false, {}, {L("Első rész")}},
        {"the own firm at 114", 114, Cegek, false, {L("Morvak Nyomda Kft.")}, {L("Morvak Holding")}},
        {"the holding's job bag at 10114", 10114, "update taska set ceg = 1 where szam = 101", false,
         {L("Morvak Holding Zrt.")}, {L("Morvak Nyomda")}},
        {"no firm name elsewhere", 100, Cegek, false, {}, {L("Morvak")}},
        {"serial-numbered items at 251, ranges merged", 251, VRTetelek, false,
         {L("Megnevezés Mennyiség Sorszám Nettó egységár VTSz"), L("Belépőjegy 200,00 100-299 2 4911"),
          L("Bérlet 5,00 7-11 1 4820")},
         {}},
        {"no serial-numbered items elsewhere", 100, VRTetelek, false, {}, {L("Belépőjegy"), L("Nettó egységár")}},
    };
    std::unique_ptr<TGuiAdatmodul> dm;
    if (!GuiAdatmodul) {
        dm = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = dm.get();
    }
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.Nev);
        // Each case starts from the rows of Alap again, so what the Sql of one case deleted or
        // changed does not reach the next, and the cases can be reordered.
        Alapallapot();
        // The two firms are there in each case, so that a firm name left out of the sheet is a
        // decision of the installation and not a lack of data. Two cases run the same insert again
        // as their Sql, which "on conflict do nothing" lets pass.
        Db().Exec(Cegek);
        // An empty Sql has the closing zero as its first character, so nothing more is run for
        // that case.
        if (*c.Sql)
            Db().Exec(QString::fromUtf8(c.Sql));
        // Declared inside the loop body, so each installation ends with its case and the next one
        // does not inherit it.
        tvxtest::TInstallationScope ny{c.Nyomda};
        // The short sheet is switched by a parameter shared by the whole process. Its old value is
        // kept here and put back as soon as the text is read, before the checks, so a later case
        // or test does not get a short sheet by accident.
        const bool regi = GyekDataModule::AdmParam.rovidszamlakisero;
        GyekDataModule::AdmParam.rovidszamlakisero = c.Rovid;
        const QString e = Egyben(Szoveg(101));
        GyekDataModule::AdmParam.rovidszamlakisero = regi;
        for (const QString& v : c.Van)
            EXPECT_TRUE(e.contains(v)) << v.toStdString() << "\n" << e.toStdString();
        for (const QString& v : c.Nincs)
            EXPECT_FALSE(e.contains(v)) << v.toStdString() << "\n" << e.toStdString();
    }
}

// The page's "Számla infolap" saves the job bag and previews the sheet.
TEST_F(SzamlaKiseroSuite, ThePageButtonPreviewsTheSheetOfTheShownJobBag)
{
    tvxtest::TInstallationScope ny{100};
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    // The page comes from Taskaszamla as a plain pointer and is not owned by the test, while the
    // job bag form is. That is why it is bound to the form here and released from it at the end.
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    // Has to exist before the click: it takes over the preview and keeps the PDF of each run,
    // which the test then reads.
    tvxtest::TPdfElonezet elonezet;
    lap->btnSzamlaInfolap->click();
    // Asserted, not just expected, because the next lines index the first run and would read past
    // an empty list.
    ASSERT_EQ(elonezet.Futasok.size(), 1);
    ASSERT_EQ(elonezet.Futasok[0].Lapok.size(), 1);
    // The same sheet as the one laid out over the job bag's rows.
    QString s = tvxtest::FuttatKimenet(L("pdftotext"), {L("-layout"), elonezet.Futasok[0].Pdf, L("-")});
    s.replace(QRegularExpression(L("Nyomtatva: \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d")), L("Nyomtatva: <idő>"));
    // The same golden file as for the sheet laid out directly. It can match only with the same
    // installation and starting rows as there, so a change of either has to be made in both tests.
    EXPECT_EQ(s, QString::fromUtf8(tvxtest::ReadGolden(L("tests/invoicing/golden/szamlakisero.txt"))));
    EXPECT_EQ(t->Taska->FieldByName(L("tas_szamlaegyseg"))->AsInteger(), 1);
    EXPECT_NE(t->Taska->State(), dsBrowse) << "the unit of 1 is left for the editor to save";
    // Unbinds the page while the form still exists. The form is destroyed at the end of the test,
    // and the page would be left holding a pointer to it.
    lap->Kotes(nullptr);
}

TEST(TaskaUKSzamlaSzamitas, TheTotalOfAnInvoiceRowIsRoundedHalfAwayFromZero)
{
    // 12.5 × 3 = 37.5 goes up to 38, 12.4 × 3 = 37.2 goes down to 37, and 100 × 2 needs no
    // rounding.
    EXPECT_EQ(TaskaUKSzamla::Osszesen(12.5, 3), 38);
    EXPECT_EQ(TaskaUKSzamla::Osszesen(12.4, 3), 37);
    EXPECT_EQ(TaskaUKSzamla::Osszesen(100, 2), 200);
}

// The other invoices and costs: a new row gets the job bag and today,
// "Módosítás" on an empty list makes a row, Mégsem leaves the list as it
// was, and "Törlés" asks first.
TEST_F(SzamlaKiseroSuite, OtherInvoicesAndCostsOfAJobBagAreEditedOneRowAtATime)
{
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from taska where szam = 101")));
    t->Open();
    std::unique_ptr<TTaskaUKSzamlaForm, TFormDeleter> f(CreateForm<TTaskaUKSzamlaForm>(nullptr));
    f->Kotes(t.get());
    // Gives the whole table as one text, "-" when it is empty, as string_agg over no rows is null.
    // The dates are compared with today inside the query, so the expected text does not depend on
    // the day of the run.
    const auto sorok = [] {
        return Db().QueryValue(L("select coalesce(string_agg(concat_ws('|', taska, szamlaszam, kelt = current_date,"
                                 " hatarido = current_date, netto, brutto), ',' order by kod), '-') from ukszamla"));
    };
    {
        // The script answers the modal form that the click opens, so it has to be set up before
        // the click. Ok() is then asked so that a form which did not open fails the test too.
        TDialogScript s;
        s.ExpectForm(L("TUkSzamlaForm"), [](TForm* w) {
            auto* d = qobject_cast<TUkSzamlaForm*>(w);
            d->dsSzamla->DataSet()->FieldByName(L("szamlaszam"))->SetAsString(L("U-1"));
            d->dsSzamla->DataSet()->FieldByName(L("netto"))->SetAsFloat(12.5);
            d->dsSzamla->DataSet()->FieldByName(L("brutto"))->SetAsFloat(3);
            return mrOk;
        });
        f->ModositasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sorok(), L("101|U-1|t|t|12.50|3.00")) << "Módosítás on an empty list makes a row for the job bag";
    // The total of the row is its netto times its brutto field, rounded to a whole: 12.5 × 3 =
    // 37.5, shown as 38.
    EXPECT_EQ(f->UKSzamla->FieldByName(L("total"))->AsFloat(), 38);
    {
        // Two forms are answered in order: the first belongs to the edit of the existing row,
        // where 99 is typed and then cancelled, the second to a new row cancelled untouched.
        // Afterwards neither the 99 nor an empty second row may remain, in the table or in the
        // open list.
        TDialogScript s;
        s.ExpectForm(L("TUkSzamlaForm"), [](TForm* w) {
            qobject_cast<TUkSzamlaForm*>(w)->dsSzamla->DataSet()->FieldByName(L("netto"))->SetAsFloat(99);
            return mrCancel;
        });
        s.ExpectForm(L("TUkSzamlaForm"), [](TForm*) { return mrCancel; });
        f->ModositasClick();
        f->UjSzamlaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sorok(), L("101|U-1|t|t|12.50|3.00")) << "Mégsem changes nothing";
    EXPECT_EQ(f->UKSzamla->RecordCount(), 1);

    {
        TDialogScript s;
        s.ExpectForm(L("TAlvallKtgForm"), [](TForm* w) {
            auto* d = qobject_cast<TAlvallKtgForm*>(w);
            // The form has to open with the cursor in the description, ready for typing.
            EXPECT_EQ(d->ActiveControl(), d->edLeiras);
            d->dsKoltseg->DataSet()->FieldByName(L("megnevezes"))->SetAsString(L("Futár"));
            d->dsKoltseg->DataSet()->FieldByName(L("ertek"))->SetAsFloat(1500);
            d->dsKoltseg->DataSet()->FieldByName(L("db"))->SetAsFloat(2);
            return mrOk;
        });
        f->UjKoltsegClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select concat_ws('|', taska, datum = current_date, megnevezes, ertek, db)"
                                " from ukalvall")),
              L("101|t|Futár|1500.00|2.00"));
    {
        // The question is asked at both clicks. The answer "Nem" has to keep the row, so that the
        // second click still has one to ask about and delete.
        TDialogScript s;
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Nem"));
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
        f->KoltsegTorlesClick();
        f->KoltsegTorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from ukalvall")), L("0"));
}

}  // namespace

}  // namespace test_szamlakisero
