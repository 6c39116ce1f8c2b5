// The package list by store (the stores' sums, packages without a store
// together, the printout against its golden text and a picture of its
// page) and the package picker's menu item that previews it, the
// consumption chart (the sums of 13 months, the daily, weekly
// and monthly rows, purchases shown or not, a picture of the window), and
// the merchant links list (filters, the link made through the purchasing
// side's picker, the removal).
#include "stock/items/packages/papyrus_cikk_kapcsolat.h"
#include "stock/items/packages/qrpegyszerucsomaglista.h"
#include "stock/items/packages/vndfogyas.h"
#include "stock/items/stockitemsinit.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "stock/packages/cikkcsomagvalasztologika.h"

#include "tests/stock/documents/dokumentumfixture.h"

#include "framework/kereskedoiszolgaltatas.h"
#include "framework/tervixcds.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"
#include "tests/support/raised.h"

#include <QAction>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_csomaglista {

namespace {

using dokumentumteszt::DokumentumSuite;
using tvxtest::RaisedMessage;

// Runs a program and returns its standard output, waiting at most 60 seconds. The arguments go to
// the process as a list, without a shell, so paths need no quoting. A program that is not found
// fails the test here but does not stop it; the caller then gets an empty text.
QString Futtat(const char* Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(Program));
    EXPECT_FALSE(exe.isEmpty()) << Program << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives the path of a picture beside the test program and creates the directory first, because
// saving a QImage or QPixmap does not create missing directories.
QString KepUtvonal(const char* Nev)
{
    const QString path = QCoreApplication::applicationDirPath() + L("/screenshots/") + L(Nev);
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

class CsomagLista : public DokumentumSuite {
protected:
    void SetUp() override
    {
        DokumentumSuite::SetUp();
        Conn()->ExecSQL(L("insert into mrraktar (kod, nev) values (1, 'Főraktár'), (2, 'Átmeneti')"));
        // Usable packages in two stores and without one; one used up and
        // one in a state that is not stock are left out.
        Conn()->ExecSQL(L(
            "insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito, kulso_azo,"
            " mrraktar_kod) values"
            " (9101, 1, 120.5, 200, 'CS-1', 'K-3', 1), (9101, 1, 80.25, 80.25, 'CS-2', 'K-1', 2),"
            " (9101, 5, 40, 50, 'CS-3', 'K-2', 1), (9101, 1, 10, 10, 'CS-4', null, null),"
            " (9101, 1, 0, 10, 'CS-5', 'K-0', 1), (9101, 10, 30, 30, 'CS-6', 'K-9', 1)"));
        // The stock is set to the sum of the four usable packages: 120.5 + 80.25 + 40 + 10 =
        // 250.75. Weight and unit appear in the title line of the list.
        Conn()->ExecSQL(L("update cikk set raktar = 250.75, me = 'kg', suly = 80 where kod = 9101"));
    }
    // Turns the dataset into one text per row with the fields joined by "|", so values and order
    // are compared in one step. An empty store name shows as nothing before or between the bars.
    static QStringList Sorok(TDataSet* d, const QStringList& Mezok)
    {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList s;
            for (const QString& m : Mezok)
                s << d->FieldByName(m)->AsString();
            r << s.join(L("|"));
        }
        return r;
    }
};

TEST_F(CsomagLista, StoresSumTheirPackagesAndPackagesWithoutAStoreStandTogether)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QRPEgyszeruCsomagLista::Csomag_Lista_SQL(Sarzs)));
    q->Open();
    Tfra_QRPEgyszeruCsomagLista f;
    f.Init(Sarzs, q.get());
    // The main store has 120,5 + 40 = 160,5. The package in state 5 counts as stock, while the
    // ones with quantity 0 or in state 10 do not appear. The package without a store makes its own
    // row with an empty name, in first place.
    EXPECT_EQ(Sorok(f.cdsRaktarak, {L("nev"), L("mennyiseg")}),
              (QStringList{L("|10"), L("Főraktár|160,5"), L("Átmeneti|80,25")}));
    EXPECT_EQ(Sorok(f.cdsCsomagok, {L("csomag_azonosito"), L("mrraktar_nev"), L("allapot_nev")}),
              (QStringList{L("CS-4||aktív"), L("CS-2|Átmeneti|aktív"), L("CS-3|Főraktár|kiadva"),
                           L("CS-1|Főraktár|aktív")}))
        << "ordered by outside id, then code";
    // Init walks through the source query to copy it, so its position has to be put back for
    // whoever uses the query next.
    EXPECT_EQ(q->RecNo(), 1) << "the source is left on its first row";
    EXPECT_EQ(f.FCim, L("220 Sarzs papír - X: 700 - Súly: 80 - Me: kg"));

    std::unique_ptr<TTervixQuery> a(CreateTervixQuery(nullptr, QRPEgyszeruCsomagLista::Csomag_Lista_SQL(Anonim)));
    a->Open();
    // An article of another kind is refused by raising an error, even though its package query
    // opens normally.
    EXPECT_EQ(RaisedMessage([&] { f.Init(Anonim, a.get()); }), L("Nem sarzs anyag!"));
}

TEST_F(CsomagLista, ThePrintoutMatchesItsGoldenText)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QRPEgyszeruCsomagLista::Csomag_Lista_SQL(Sarzs)));
    q->Open();
    Tfra_QRPEgyszeruCsomagLista f;
    f.Init(Sarzs, q.get());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("csomaglista.pdf"));
    ASSERT_TRUE(f.Report->ExportToPDF(pdf));
    // -layout keeps the columns of the page in place, which the golden text depends on, and "-"
    // sends the text to standard output, where Futtat reads it.
    QString t = Futtat("pdftotext", {L("-layout"), pdf, L("-")});
    const QRegularExpression ido(L("\\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d"));
    // Checked before the replacement, because replacing a pattern that is not there would pass
    // without a sign. The print time changes with every run, so a fixed mark stands for it in the
    // golden text.
    EXPECT_TRUE(t.contains(ido)) << t.toStdString();
    t.replace(ido, L("<idő>"));
    tvxtest::ExpectGolden(L("tests/stock/items/golden/csomaglista.txt"), t.toUtf8());

    // Prepares the pages again for the printer object, which the layout check and the picture
    // read.
    f.Report->Prepare();
    ASSERT_GE(f.Report->Printer()->PageCount(), 1);
    // The faults are joined into one text and compared with an empty one, so a failure prints the
    // faults themselves and not just their number.
    EXPECT_EQ(tvxtest::PageLayoutFaults(*f.Report).join(u'\n').toStdString(), "");
    // Pages are counted from 1; the fatal check above makes sure that the first one exists.
    const QImage oldal = f.Report->Printer()->GetPage(1).ToImage(96);
    EXPECT_TRUE(oldal.save(KepUtvonal("csomaglista.png")));
}

// The previews the report platform is asked for, as plain text.
class TSzovegesElonezet : public TQRPreviewInterface {
public:
    // The object registers itself for its whole lifetime and the destructor takes it out again, so
    // no pointer to a dead object stays behind. It has to exist before the report is previewed.
    TSzovegesElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TSzovegesElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    // Both ways of previewing end in the same list. There is no window to hand back, hence the
    // null pointer.
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override { Szovegek << qrexport::PlainText(p->Pages()); }
    QStringList Szovegek;
};

// The package picker's menu item reaches the list through the hook the
// stock items assign: the article's usable packages by store, previewed;
// with the picker's list empty it does nothing.
TEST_F(CsomagLista, ThePickersMenuItemPreviewsTheListOfTheArticlesPackages)
{
    // Has to come before the picker is opened: it assigns the hook that the menu item calls.
    StockItemsInit::Initialization();
    TSzovegesElonezet elonezet;
    const QString felirat = L("Egyszerű csomaglista nyomtatása (teljes, szabad készlet)");
    TDialogScript s;
    // Everything inside runs while the picker is open. It captures by reference, which works
    // because CikkCsomag_Valasztas is called further down in the same scope.
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagValaszto*>(f);
        QAction* menu = nullptr;
        for (QAction* a : w->pmEgyeb->actions())
            if (a->text() == felirat)
                menu = a;
        // ASSERT cannot be used in a lambda that returns a value, so a missing menu item is
        // reported here and the return below keeps the null pointer from being used.
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return TModalResult(mrCancel);
        EXPECT_TRUE(menu->isVisible());
        w->Logika()->Lista()->Last();   // the list's focused package does not matter
        menu->trigger();
        // No package in the list: nothing.
        w->e_kereses->setText(L("NINCS-ILYEN"));
        // The changed search text reaches the list with this refresh; without it the second
        // trigger would still find the packages of the first.
        w->Frissites();
        EXPECT_TRUE(w->Logika()->Lista()->IsEmpty());
        menu->trigger();
        return TModalResult(mrCancel);
    });
    QStringList kodok;
    QList<double> menny;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    // The handler closes the picker with Cancel, so nothing is chosen. The call is there just to
    // bring up the form with its menu.
    CikkCsomagValaszto::CikkCsomag_Valasztas(Sarzs, true, QVariant(), -1, false, kodok, menny, false, false, false,
                                             QVariant(), igeny, 0, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The menu item was triggered twice but one preview was recorded, so the trigger on the empty
    // list did nothing. The check is fatal because first() on an empty list is not allowed.
    ASSERT_EQ(elonezet.Szovegek.size(), 1);
    const QString t = elonezet.Szovegek.first();
    EXPECT_TRUE(t.contains(L("220 Sarzs papír - X: 700 - Súly: 80 - Me: kg"))) << t.toStdString();
    for (const char* azo : {"CS-1", "CS-2", "CS-3", "CS-4"})
        EXPECT_TRUE(t.contains(L(azo))) << azo;
    for (const char* azo : {"CS-5", "CS-6"})
        EXPECT_FALSE(t.contains(L(azo))) << azo << " is used up or not stock";
    EXPECT_TRUE(t.contains(L("Raktár név: Főraktár - Mennyiség: 160,50"))) << t.toStdString();
    EXPECT_TRUE(t.contains(L("Raktár név: Átmeneti - Mennyiség: 80,25"))) << t.toStdString();
}

// --- The consumption chart ---------------------------------------------------------------------

class Fogyas : public DokumentumSuite {
protected:
    // Movement sums as the query gives them (cikk, datum, db, beszdb).
    static void Sorok(TTervixClientDataSet& ds, const QList<std::tuple<QDate, double, double>>& S, int Cikk = Sarzs)
    {
        // The fields have to be defined before CreateDataSet(), which builds the empty in-memory
        // table from them.
        ds.FieldDefs().Add(L("cikk"), ftInteger);
        ds.FieldDefs().Add(L("datum"), ftDate);
        ds.FieldDefs().Add(L("db"), ftFloat);
        ds.FieldDefs().Add(L("beszdb"), ftFloat);
        ds.CreateDataSet();
        for (const auto& [d, db, besz] : S) {
            ds.Append();
            ds.FieldByName(L("cikk"))->SetAsInteger(Cikk);
            ds.FieldByName(L("datum"))->SetAsDateTime(QDateToDateTime(d));
            ds.FieldByName(L("db"))->SetAsFloat(db);
            ds.FieldByName(L("beszdb"))->SetAsFloat(besz);
            ds.Post();
        }
    }
    // Finds the row with the given key and returns one of its numbers. Months are compared as text
    // such as "2026.11", the other keys as dates without time. A missing row gives -1, so it
    // cannot be mistaken for an existing row that sums to 0. On a match the dataset stays on that
    // row.
    static double Ertek(TDataSet* d, const QString& Kulcsmezo, const QVariant& Kulcs, const char* Mezo)
    {
        for (d->First(); !d->Eof(); d->Next())
            if (Kulcsmezo == QLatin1String("honap") ? d->FieldByName(Kulcsmezo)->AsString() == Kulcs.toString()
                                                    : DateTimeToQDate(d->FieldByName(Kulcsmezo)->AsDateTime()) == Kulcs.toDate())
                return d->FieldByName(L(Mezo))->AsFloat();
        return -1;
    }
};

TEST_F(Fogyas, DaysWeeksAndMonthsHoldWhatFallsInThem)
{
    // The day is passed to Feltoltes, so the expected periods do not depend on when the test runs.
    const QDate ma(2026, 12, 17);   // a Thursday
    const QDate hetfo(2026, 12, 14);
    TTervixClientDataSet ds;
    // Relative to that Thursday the rows fall on 17 and 14 December, 16 and 7 November 2026, and
    // 27 November 2025. The last one is just before the first month shown. Only the first row has
    // a purchase.
    Sorok(ds, {{ma, 5, 100}, {ma.addDays(-3), 2, 0}, {ma.addDays(-31), 1, 0}, {ma.addDays(-40), 7, 0},
               {ma.addMonths(-12).addDays(-20), 4, 0}});
    TVndFogyasForm f;
    f.Feltoltes(Sarzs, &ds, true, ma);
    // Today and the 31 days before it, the current week and the 26 before it, and the months from
    // 2025.12 to 2026.12 with both ends counted. Periods without movement have their rows as well,
    // since there are just five movements.
    EXPECT_EQ(f.cdsNapi->RecordCount(), 32);
    EXPECT_EQ(f.cdsHeti->RecordCount(), 27);
    EXPECT_EQ(f.cdsHavi->RecordCount(), 13);
    f.cdsNapi->First();
    EXPECT_EQ(DateTimeToQDate(f.cdsNapi->FieldByName(L("datum"))->AsDateTime()), ma.addDays(-31));
    f.cdsHeti->First();
    // Weeks are keyed by their Monday: 26 weeks before 14 December is 15 June 2026.
    EXPECT_EQ(DateTimeToQDate(f.cdsHeti->FieldByName(L("datum"))->AsDateTime()), hetfo.addDays(-7 * 26));
    f.cdsHavi->First();
    EXPECT_EQ(f.cdsHavi->FieldByName(L("honap"))->AsString(), L("2025.12"));

    EXPECT_EQ(Ertek(f.cdsNapi, L("datum"), ma, "db"), 5);
    EXPECT_EQ(Ertek(f.cdsNapi, L("datum"), ma, "beszdb"), 100);
    // The oldest day still shown; a range shorter by one day would lose this movement.
    EXPECT_EQ(Ertek(f.cdsNapi, L("datum"), ma.addDays(-31), "db"), 1);
    // 2 on Monday and 5 on Thursday.
    EXPECT_EQ(Ertek(f.cdsHeti, L("datum"), hetfo, "db"), 7) << "Monday to today";
    // 40 days back: outside the days, inside its week and month.
    double napok = 0;
    for (f.cdsNapi->First(); !f.cdsNapi->Eof(); f.cdsNapi->Next())
        napok += f.cdsNapi->FieldByName(L("db"))->AsFloat();
    // 5 + 2 + 1; the 7 from 40 days back is not among the days.
    EXPECT_EQ(napok, 8);
    const QDate negyven = ma.addDays(-40);
    // Qt counts Monday as day 1, so adding 1 - dayOfWeek() goes back to the Monday of the week. 7
    // November 2026 is a Saturday, day 6, which gives 2 November.
    EXPECT_EQ(Ertek(f.cdsHeti, L("datum"), negyven.addDays(1 - negyven.dayOfWeek()), "db"), 7);
    // 7 on 7 November and 1 on 16 November. December has 5 + 2.
    EXPECT_EQ(Ertek(f.cdsHavi, L("honap"), L("2026.11"), "db"), 7 + 1);
    EXPECT_EQ(Ertek(f.cdsHavi, L("honap"), L("2026.12"), "db"), 7);
    double honapok = 0;
    for (f.cdsHavi->First(); !f.cdsHavi->Eof(); f.cdsHavi->Next())
        honapok += f.cdsHavi->FieldByName(L("db"))->AsFloat();
    // 5 + 2 + 1 + 7; the 4 from November 2025 is left out of the months, but it is one of the five
    // rows of the raw series checked next.
    EXPECT_EQ(honapok, 15) << "a row older than the months is only in the raw series";
    EXPECT_EQ(f.cdsAdatsor->RecordCount(), 5);

    // value(0) gives a null pointer when the chart has no series, so this ends in a failed check
    // and not in a crash.
    auto* sorozat = qobject_cast<QBarSeries*>(f.ch_havi->chart()->series().value(0));
    ASSERT_TRUE(sorozat);
    EXPECT_EQ(sorozat->count(), 2) << "consumption and purchase";
    EXPECT_EQ(f.pc_fogyas->tabText(1), L("Elmúlt 28 hét"));

    f.resize(1100, 650);
    f.Show();
    f.pc_fogyas->setCurrentIndex(2);
    EXPECT_TRUE(f.grab().save(KepUtvonal("fogyas.png")));
    f.Hide();

    // A second form on the same rows, with purchases switched off. The purchase of 100 has to
    // disappear from the sums, the bars and the raw table alike.
    TVndFogyasForm g;
    g.Feltoltes(Sarzs, &ds, false, ma);
    EXPECT_EQ(Ertek(g.cdsNapi, L("datum"), ma, "beszdb"), 0) << "purchases not shown";
    EXPECT_EQ(qobject_cast<QBarSeries*>(g.ch_napi->chart()->series().value(0))->count(), 1);
    EXPECT_FALSE(g.tv_adatsor->GetColumnByFieldName(L("beszdb"))->Visible());
}

TEST_F(Fogyas, TheSumsCoverThirteenMonthsOfConsumptionAndPurchases)
{
    Bevetelezes({{Anonim, 400, 12}});
    Kiadasa(Anonim, 150);
    Kiadasa(Anonim, 50);
    // The two vouchers lie one day on either side of the 13-month limit: R1 is just inside, R2
    // just outside. The dates are worked out from the server's now(), so the test does not grow
    // old.
    Conn()->ExecSQL(L("insert into bizfo (datum, mozgas, szam) values (now() - interval '13 month' + interval '1 day', 902, 'R1'),"
                      " (now() - interval '13 month' - interval '1 day', 902, 'R2')"));
    // Both vouchers get the same 9 pieces, so if R2 were counted the total would be 218 instead of
    // 209.
    Conn()->ExecSQL(L("insert into bizal (kod, cikk, mennyiseg) select kod, 9102, 9 from bizfo where szam in ('R1', 'R2')"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, VndFogyas::Fogyas_SQL()));
    q->ParamByName(L("cikkkod"))->SetAsInteger(Anonim);
    q->Open();
    double db = 0, besz = 0;
    int sorok = 0;
    // The sums are added up over all rows, so the first two checks do not depend on how the
    // movements are grouped. The grouping has its own check on the number of rows.
    for (; !q->Eof(); q->Next(), ++sorok) {
        db += q->FieldByName(L("db"))->AsFloat();
        besz += q->FieldByName(L("beszdb"))->AsFloat();
    }
    EXPECT_EQ(db, 150 + 50 + 9) << "the issue of 13 months and a day ago is left out";
    EXPECT_EQ(besz, 400);
    EXPECT_EQ(sorok, 3) << "one row per voucher date";
}

// --- The merchant links ------------------------------------------------------------------------

class KereskedoiKapcsolat : public DokumentumSuite {
protected:
    void SetUp() override
    {
        DokumentumSuite::SetUp();
        // The merchant's partner code comes from the option table. Links of partner 77 count in
        // the list, links of 78 do not.
        GlobalOpcioTabla()->WriteText(L("Papyrus.PartnerKod"), L("77"));
        Conn()->ExecSQL(L("delete from idegencikk; delete from vnd_cikklista"));
        // One article is made inactive, so that the active filter has something to leave out.
        Conn()->ExecSQL(L("update cikk set aktiv = false where kod = 9103"));
        Conn()->ExecSQL(L("insert into idegencikk (cikk, partner, cikkszam, megnevezes) values (9101, 77, 'P-80', 'x'),"
                          " (9102, 78, 'Q-1', 'más kereskedő')"));
        // The same article number is in two price lists under different names, so the name in the
        // result shows which list was used.
        Conn()->ExecSQL(L("insert into vnd_cikklista (vndcl_sc_partnerkod, vndcl_cikkszam, vndcl_nev, vndcl_szi) values"
                          " (1300, 'P-80', 'Papyrus ofszet 80', 'H'), (1301, 'P-80', 'másik lista', 'K')"));
    }
    void TearDown() override
    {
        // The hook is a global, and one test assigns it a lambda that refers to its own local
        // variables. Clearing it here keeps a later call from reaching variables that no longer
        // exist.
        BeszerzesSzolgaltatas::KereskedoiCikkHozzarendelesProc = nullptr;
        DokumentumSuite::TearDown();
    }
    // One text per row: own article number, the merchant's number and the name from the price
    // list. The last two are empty for an article without a link.
    static QStringList Cikkek(Tfrm_Papyrus_Cikk_Kapcsolat& f)
    {
        QStringList r;
        for (f.qLista->First(); !f.qLista->Eof(); f.qLista->Next())
            r << f.qLista->FieldByName(L("cikk_cikkszam"))->AsString() + L("|")
                     + f.qLista->FieldByName(L("cikkszam"))->AsString() + L("|")
                     + f.qLista->FieldByName(L("vndcl_nev"))->AsString();
        return r;
    }
};

TEST_F(KereskedoiKapcsolat, TheListShowsTheMerchantsLinksByTheFilters)
{
    Tfrm_Papyrus_Cikk_Kapcsolat f;
    f.Megnyitas(1300);
    EXPECT_EQ(f.cb_kapcsolat->ItemIndex(), Tfrm_Papyrus_Cikk_Kapcsolat::KapcsolatVan) << "linked ones at opening";
    // The name comes from list 1300, the one the form was opened with, and the same number in list
    // 1301 does not double the row.
    EXPECT_EQ(Cikkek(f), (QStringList{L("220|P-80|Papyrus ofszet 80")}));
    f.cb_kapcsolat->SetItemIndex(Tfrm_Papyrus_Cikk_Kapcsolat::KapcsolatNincs);
    // Changing a filter does not touch the list by itself; it takes effect with this call, which
    // is why one follows each change.
    f.FrissitesClick();
    EXPECT_EQ(Cikkek(f), (QStringList{L("2251||"), L("23||")})) << "another merchant's link does not count";
    f.c_aktiv->setChecked(true);
    f.FrissitesClick();
    // 23 is the article made inactive in SetUp, so it drops out here.
    EXPECT_EQ(Cikkek(f), (QStringList{L("2251||")}));
    f.c_aktiv->setChecked(false);
    f.cb_kapcsolat->SetItemIndex(Tfrm_Papyrus_Cikk_Kapcsolat::KapcsolatMindegy);
    f.FrissitesClick();
    EXPECT_EQ(Cikkek(f).size(), 3);
    QStringList feliratok;
    // Hidden columns are skipped, so the caption list is what the user sees, in column order.
    for (int i = 0; i < f.tv_lista->ColumnCount(); ++i)
        if (f.tv_lista->Columns(i)->Visible())
            feliratok << f.tv_lista->Columns(i)->Caption();
    EXPECT_EQ(feliratok.first(), L("Tervix cikkszám"));
    EXPECT_EQ(feliratok.size(), 19);
    EXPECT_TRUE(feliratok.contains(L("P. szálirány")));
}

TEST_F(KereskedoiKapcsolat, LinksAreMadeByThePickerAndRemovedHere)
{
    Tfrm_Papyrus_Cikk_Kapcsolat f;
    f.Megnyitas(1300);
    // The form opens on linked articles, and the article used here has no link to this merchant
    // yet. With the opening filter Locate would not find it.
    f.cb_kapcsolat->SetItemIndex(Tfrm_Papyrus_Cikk_Kapcsolat::KapcsolatMindegy);
    f.FrissitesClick();
    ASSERT_TRUE(f.qLista->Locate(L("kod"), Anonim));
    QList<double> kapott;
    // Stands in for the purchasing side's picker. It notes the arguments and inserts the link
    // itself, because the form just calls the hook and then refreshes its list. Returning true
    // reports that a link was made.
    BeszerzesSzolgaltatas::KereskedoiCikkHozzarendelesProc = [&](int Cikk, int Vendor, int Partner, double Suly,
                                                                   double X, double Y) {
        kapott = {double(Cikk), double(Vendor), double(Partner), Suly, X, Y};
        Conn()->ExecSQL(L("insert into idegencikk (cikk, partner, cikkszam) values ($1, $2, 'P-80')"), {Cikk, Partner});
        return true;
    };
    f.HozzarendelesClick();
    // Article, price list, partner, then weight and the two sizes. The last three arrive as 0 for
    // this article.
    EXPECT_EQ(kapott, (QList<double>{Anonim, 1300, 77, 0, 0, 0}));
    EXPECT_EQ(f.qLista->FieldByName(L("kod"))->AsInteger(), Anonim) << "refreshed on the same article";
    EXPECT_EQ(f.qLista->FieldByName(L("vndcl_nev"))->AsString(), L("Papyrus ofszet 80"));

    TDialogScript s;
    s.Expect(L("Papyrus cikk kapcsolatot?"), L("Igen"));
    s.Expect(L("Sikeres törlés!"), L("OK"));
    f.TorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The article had two links by now, the one of partner 78 from SetUp and the new one of
    // partner 77. The first must remain.
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from idegencikk where cikk = $1"), {Anonim}).toInt(), 1)
        << "only the merchant's link";

    // No link: nothing deleted, no success message.
    f.cb_kapcsolat->SetItemIndex(Tfrm_Papyrus_Cikk_Kapcsolat::KapcsolatNincs);
    f.FrissitesClick();
    ASSERT_FALSE(f.qLista->IsEmpty());
    TDialogScript s2;
    // Just the question is scripted this time; no success message may follow, since there is no
    // link to remove.
    s2.Expect(L("Papyrus cikk kapcsolatot?"), L("Igen"));
    f.TorlesClick();
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
    // The two links from SetUp, one for each partner, are still there.
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from idegencikk")).toInt(), 2);
}

}  // namespace

}  // namespace test_csomaglista
