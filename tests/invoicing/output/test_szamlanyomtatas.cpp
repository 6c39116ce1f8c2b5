// Printing saved invoices to PDF through the dispatcher, read back with
// pdftotext: golden texts of a HUF invoice at 27 %, a mix of rates and an
// exemption code, EUR, a correcting invoice and a proforma; three copies
// over several pages numbered per copy; the printed totals equal the stored
// head; the installation's layout writes the issuer header of its kind;
// the invoice editor's unsaved invoice previewed in the layout; the layouts
// with a line or box of their own; a print on the print target's printer
// with its duplex mode and the copies, and the copies question cancelled.
#include "invoicing/output/szamlanyomtatas.h"
#include "hooks/kommunikaciohooks.h"

#include "communication/kommunikacioinit.h"
#include "communication/mail/tervixemail.h"
#include "ui/frmnyomtasicelvalasztasa.h"
#include "dispatch/labels/sznyom.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "hooks/invoiceoutputhooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/output/invoiceoutputinit.h"
#include "invoicing/output/rszamlaalap.h"
#include "invoicing/output/szamlaviselkedes.h"
#include "invoicing/szamlalista.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrpreview.h"
#include "platform/report/cupsprint.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/ippprinter.h"
#include "tests/support/printlayout.h"
#include "tests/support/raised.h"
#include "ui/tervixqrprevform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_szamlanyomtatas {

namespace {

using tvxtest::Bcd;
using namespace TervixSzamlaMentes;

// What a poppler tool prints for a PDF (the file's path takes the place of "%f").
QString PdfEszkoz(const QByteArray& Pdf, const QString& Program, QStringList Args)
{
    // The directory and the file in it vanish when the function returns, so the tool has to finish
    // before that. This is why the call waits and hands back the output as text.
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("szamla.pdf"));
    QFile o(f);
    EXPECT_TRUE(o.open(QIODevice::WriteOnly));
    o.write(Pdf);
    // Closing writes out what is still buffered; otherwise the tool could read a truncated PDF.
    o.close();
    // The placeholder is replaced in whichever argument holds it, so a caller can put the file
    // name where the tool expects it.
    Args.replaceInStrings(QStringLiteral("%f"), f);
    QProcess p;
    p.start(Program, Args);
    // A tool that is not installed or hangs fails the test here, after 30 seconds at most.
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages' texts of a PDF, each trimmed of trailing blanks per line.
QStringList Oldalak(const QByteArray& Pdf)
{
    // "-layout" keeps columns side by side as they stand on the page, and the final "-" sends the
    // text to standard output. Pages are separated by form feeds.
    QStringList l = PdfEszkoz(Pdf, QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("%f"), QStringLiteral("-")})
                        .split(QLatin1Char('\f'));
    // A form feed also follows the last page, so the split leaves an empty piece at the end that
    // would be counted as a page.
    if (!l.isEmpty() && l.last().trimmed().isEmpty())
        l.removeLast();
    for (QString& s : l) {
        QStringList sorok = s.split(QLatin1Char('\n'));
        for (QString& r : sorok)
            r = r.trimmed().replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("  "));
        // Blank lines go too, so texts printed one under the other are joined by a single line
        // break, whatever the distance between them.
        sorok.removeAll(QString());
        s = sorok.join(QLatin1Char('\n'));
    }
    return l;
}

// Builds an item with a fixed unit and statistical code. The numbers are passed as text, so a
// price such as 10.005 reaches the decimal type exactly and not through a binary fraction. Kod is
// the exemption code, empty for an ordinary rate.
TSor Sor(const char* Nev, const char* Db, const char* Netto, const char* Afa, const char* Kod = "")
{
    TSor s;
    s.Nev = QString::fromUtf8(Nev);
    s.Me = QStringLiteral("db");
    s.Vtsz = QStringLiteral("4911");
    s.Db = Bcd(Db);
    s.Netto = Bcd(Netto);
    s.Afa = Bcd(Afa);
    s.NavAdomentesId = QString::fromLatin1(Kod);
    return s;
}

// Each test starts with empty invoice tables, one default company, a domestic partner 5 and a
// foreign partner 6. The tests work on installation 999, the base layout, as user 7. A test that
// needs another layout opens an inner installation scope, and 999 holds again when that scope
// ends.
class SzamlaNyomtatas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "pszamfo", "pszamal", "fizmod", "partner",
                                            "cegadat", "szamla_utomunka", "autolog", "vtsz",
                                            "tempszamal"}};
    tvxtest::TInstallationScope FNyomda{999};
    tvxtest::TUserScope FUser{7};
    // The exemption table the summary names its codes from.
    tvxtest::TKonstansScope FKonstans;

    void SetUp() override
    {
        // The company data kept in memory may come from an earlier test, so it is dropped before
        // new rows are written.
        SzData::Felejt();
        Db().Exec(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
            "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, euadoszam, utcanev, utcajelleg, hazszam)"
            " values (0, true, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'HU12345678', 'Fő', 'utca', '12');"
            "insert into partner (code, company, orszagtipus, adoszam, hitelkeret) values (5, 'Vevő Kft.', 0,"
            " '11111111-2-42', 0), (6, 'Külföldi GmbH', 1, 'ATU1234567', 0)"));
    }
    void TearDown() override { SzData::Felejt(); }

    // Saves the invoice in a transaction of its own and commits it before returning, so the
    // printing that follows reads a finished invoice from the database. The returned key is what
    // the print functions take.
    static int Ment(const TSzamla& sz)
    {
        TPgTransaction tr(Conn());
        const TMentett m = Mentes(tr, sz);
        tr.Commit();
        return m.Kod;
    }
    // Gives a head without items; the caller adds those. The dates are fixed, because they are
    // printed and would otherwise change the golden texts from day to day.
    static TSzamla Szamla(int Partner = 5, const char* Dev = "HUF", const char* Arfolyam = "1")
    {
        TSzamla sz;
        sz.Fej.Partner = Partner;
        sz.Fej.Nev = QStringLiteral("Vevő Kft.");
        sz.Fej.Adoszam = QStringLiteral("11111111-2-42");
        sz.Fej.Isz = QStringLiteral("1134");
        sz.Fej.Varos = QStringLiteral("Budapest");
        sz.Fej.Cim = QStringLiteral("Váci út 12.");
        sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2021, 3, 1);
        sz.Fej.Fizetes = EncodeDate(2021, 3, 9);
        sz.Fej.Dev = QString::fromLatin1(Dev);
        sz.Fej.Arfolyam = Bcd(Arfolyam);
        sz.Fej.Bank = QStringLiteral("10400000-11111111");
        return sz;
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

TEST_F(SzamlaNyomtatas, FixtureInvoicesPrintTheirGoldenTexts)
{
    // Each row holds a function and not a finished invoice, so an invoice is built and saved just
    // when its row is checked. Golden names the file with the expected text, and Proforma must
    // agree with the flag set in the invoice's head, since it is passed separately to the
    // printing.
    struct TEset {
        const char* Nev;
        const char* Golden;
        bool Proforma;
        std::function<TSzamla()> Keszit;
    } esetek[] = {
        {"HUF at 27 %", "nyomtatas_huf27.txt", false,
         [] {
             // Worked out, 1000 x 12.5 and 3 x 1000 make 15 500 net; 27 % of that is 4 185, so the
             // gross is 19 685.
             TSzamla sz = Szamla();
             sz.Sorok = {Sor("Szórólap A5", "1000", "12.5", "27"), Sor("Plakát", "3", "1000", "27")};
             return sz;
         }},
        {"rates and an exemption code", "nyomtatas_vegyes.txt", false,
         [] {
             // The prices are chosen to need rounding: 3 x 10.005 is 30.015 and 7 x 33.333 is
             // 233.331. The long name makes its row wrap.
             TSzamla sz = Szamla();
             sz.Sorok = {Sor("Könyv", "3", "10.005", "5"), Sor("Szórólap", "7", "33.333", "27"),
                         Sor("Export szolgáltatás hosszú megnevezéssel, amely több sorba törik a számlán", "1",
                             "999.99", "0", "KBAET")};
             return sz;
         }},
        {"EUR", "nyomtatas_eur.txt", false,
         [] {
             // A foreign buyer, and again a net amount with more than two decimals: 250 x 1.2345
             // is 308.625.
             TSzamla sz = Szamla(6, "EUR", "385.55");
             sz.Sorok = {Sor("Katalógus", "250", "1.2345", "27")};
             return sz;
         }},
        {"correcting invoice", "nyomtatas_helyesbito.txt", false,
         [] {
             // A correction refers to an earlier invoice number and may have a negative quantity,
             // here -100 x 12.5 = -1 250 net.
             TSzamla sz = Szamla();
             sz.Fej.Tipus = 5;
             sz.Fej.Kapcsoltszamla = QStringLiteral("21/000001");
             sz.Sorok = {Sor("Szórólap különbözet", "-100", "12.5", "27")};
             return sz;
         }},
        {"proforma", "nyomtatas_proforma.txt", true,
         [] {
             TSzamla sz = Szamla();
             sz.Fej.Proforma = true;
             sz.Sorok = {Sor("Szórólap A5", "1000", "12.5", "27")};
             return sz;
         }},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const int kod = Ment(e.Keszit());
        const QStringList o = Oldalak(szamlanyomtatas::SzamlaPDF(kod, e.Proforma, 1));
        ASSERT_EQ(o.size(), 1);
        // Pages are joined with a marker line, so a golden text also shows where a page ends.
        tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/output/golden/") + QLatin1String(e.Golden),
                              o.join(QStringLiteral("\n<lap>\n")).toUtf8() + '\n');
        // The printed totals are the stored head's, to the cent.
        const QString p = e.Proforma ? QStringLiteral("p") : QString();
        // Proformas live in tables of the same names with a "p" in front, which the first
        // placeholder supplies. The order of the two replacements matters: "19,685.00" becomes "19
        // 685.00" and then "19 685,00". The other way round, the decimal comma would turn into a
        // blank as well.
        const QString brutto = Ertek(QStringLiteral("select to_char(dnetto + dafa, 'FM999G999G990D00') from %1szamfo"
                                                    " where kod = %2").arg(p).arg(kod))
                                   .replace(QLatin1Char(','), QLatin1Char(' '))
                                   .replace(QLatin1Char('.'), QLatin1Char(','));
        const QString dev = Ertek(QStringLiteral("select dev from %1szamfo where kod = %2").arg(p).arg(kod));
        // A whole forint amount is printed without decimals, so ",00" is cut off: "19 685,00" is
        // looked for as "19 685". Other currencies keep their two decimals.
        const QString egesz = brutto.endsWith(QLatin1String(",00")) && dev == QLatin1String("HUF") ? brutto.chopped(3) : brutto;
        EXPECT_TRUE(o[0].contains(egesz + QLatin1Char(' ') + dev)) << egesz.toStdString();
        if (qstrcmp(e.Golden, "nyomtatas_vegyes.txt") == 0) {
            // The picture of the first page, for a person to look at.
            TQuickRep* r = szamlanyomtatas::SzamlaFormLetrehozasa()->Report();
            // The form still holds the invoice just exported. Its pages are dropped and prepared
            // again so that the picture can be taken from the report's own printer.
            r->ClearPrepared();
            r->Prepare();
            const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            EXPECT_TRUE(r->Printer()->GetPage(1).ToImage(96).save(dir + QStringLiteral("/szamla_elonezet.png")));
        }
    }
}

// Every payment mode prints whole in its box, and the column captions and
// every text of each issuer header form fit their boxes: the layout check
// over one invoice per payment mode and one per header form, with a long
// buyer, a reference and a line that wraps.
TEST_F(SzamlaNyomtatas, EveryPaymentModeAndHeaderFormPrintsEveryTextWhole)
{
    // Prints one invoice and examines the prepared pages of the report for layout faults. With a
    // picture name given, it also checks the finished PDF, which needs a file on disk, and saves
    // its pictures. The report is taken from the shared form, so SzamlaPDF has to run first to
    // load the invoice.
    const auto ellenoriz = [](int Kod, const QString& Kep) {
        const QByteArray pdf = szamlanyomtatas::SzamlaPDF(Kod, false, 1);
        TQuickRep* r = szamlanyomtatas::SzamlaFormLetrehozasa()->Report();
        r->ClearPrepared();
        r->Prepare();
        // The faults are compared as text with an empty string, so a failure lists them instead of
        // giving a mere count.
        EXPECT_EQ(tvxtest::PageLayoutFaults(*r).join(u'\n').toStdString(), "");
        if (!Kep.isEmpty()) {
            QTemporaryDir d;
            QFile f(d.filePath(QStringLiteral("szamla.pdf")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(pdf);
            f.close();
            EXPECT_EQ(tvxtest::PdfLayoutFaults(f.fileName()).join(u'\n').toStdString(), "");
            tvxtest::SavePrintPictures(f.fileName(), Kep);
        }
    };
    // One invoice per payment mode. Mode 2 alone also goes through the PDF check and leaves a
    // picture; the others are checked on the prepared pages.
    for (int mod = 1; mod <= 9; ++mod) {
        SCOPED_TRACE(mod);
        TSzamla sz = Szamla();
        sz.Fej.Fizmod = mod;
        sz.Fej.Nev = QStringLiteral("Vevő Kereskedelmi és Szolgáltató Kft.");
        sz.Fej.Megjegyzes = QStringLiteral("Megrendelés 2021/0042");
        sz.Sorok = {Sor("Szórólap A5, 4+4 színnel, 135 g fényes műnyomó papíron, hajtogatva, dobozban", "1000",
                        "12.5", "27"),
                    Sor("Plakát", "3", "1000", "27")};
        ellenoriz(Ment(sz), mod == 2 ? QStringLiteral("szamla_atutalas") : QString());
    }
    // Each header form with the longest names and addresses of both
    // parties, in forints and for a foreign buyer in euros.
    Db().Exec(QStringLiteral("update cegadat set nev = 'Dél-alföldi Nyomdaipari és Csomagolóanyag-gyártó Kft.',"
                             " varos = 'Hódmezővásárhely', utcanev = 'Szent István', utcajelleg = 'tér', hazszam = '12.'"));
    // Both invoices are saved once and then printed under each installation, so a difference
    // between the header forms comes from the layout and not from the data. The company's long
    // name and address were stored just before.
    QList<int> kodok;
    for (const int partner : {5, 6}) {
        TSzamla sz = partner == 5 ? Szamla() : Szamla(6, "EUR", "385.55");
        sz.Fej.Nev = partner == 5 ? QStringLiteral("Vevő Kereskedelmi, Szolgáltató és Logisztikai Kft.")
                                  : QStringLiteral("Külföldi Verlag und Druckerei GmbH & Co. KG");
        sz.Fej.Isz = QStringLiteral("6800");
        sz.Fej.Varos = partner == 5 ? QStringLiteral("Hódmezővásárhely") : QStringLiteral("Mönchengladbach");
        sz.Fej.Cim = QStringLiteral("Kossuth Lajos utca 123. II. emelet 4.");
        sz.Fej.Megjegyzes = QStringLiteral("Megrendelés 2026/004512, szállítólevél 2026/000451");
        sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
        kodok << Ment(sz);
    }
    // These installations stand for different headers: 303 prints the address in one line, 239 in
    // two, 371 leaves the name out, and 373 prints on stationery that already has a heading.
    for (const int telepites : {303, 239, 371, 373}) {
        SCOPED_TRACE(telepites);
        tvxtest::TInstallationScope ny{telepites};
        for (const int kod : kodok)
            ellenoriz(kod, QString());
    }
}

// The summary's caption of an exemption code is its name in the table,
// whatever the letter case; an unknown code and a rate print as they are.
TEST_F(SzamlaNyomtatas, TheSummaryNamesAnExemptionCodeFromTheTable)
{
    // No invoice is needed for this: the form is asked for the caption directly, and the names
    // come from the table that the fixture's FKonstans sets up.
    const TRSzamlaAlapForm* f = szamlanyomtatas::SzamlaFormLetrehozasa();
    const QString nev = QStringLiteral("KBAET - Adómentes Közösségen belüli termékértékesítéss új közlekedési eszköz nélkül");
    EXPECT_EQ(f->AdomentesFelirat(QStringLiteral("KBAET")), nev);
    EXPECT_EQ(f->AdomentesFelirat(QStringLiteral("kbaet")), nev);
    EXPECT_EQ(f->AdomentesFelirat(QStringLiteral("XYZ")), QStringLiteral("XYZ"));
    EXPECT_EQ(f->AdomentesFelirat(QStringLiteral("27 %")), QStringLiteral("27 %"));
}

TEST_F(SzamlaNyomtatas, ThreeCopiesOverSeveralPagesAreNumberedPerCopy)
{
    TSzamla sz = Szamla();
    // The rates alternate, so 35 items fall under 27 % and 35 under 5 %. At 10 each, both rates
    // have a net total of 350.
    for (int i = 0; i < 70; ++i)
        sz.Sorok.push_back(Sor("Tétel", "1", "10", i % 2 ? "27" : "5"));
    const int kod = Ment(sz);
    const QStringList o = Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 3));
    // At least six pages means at least two per copy, without which the page numbering within a
    // copy would not be tested. The copies must also be equally long, hence the remainder check.
    ASSERT_GE(o.size(), 6);
    ASSERT_EQ(o.size() % 3, 0);
    const int lapok = int(o.size()) / 3;
    for (int i = 0; i < o.size(); ++i) {
        SCOPED_TRACE(i);
        // The pages come copy after copy. With two pages per copy, for example, i = 3 gives copy 3
        // / 2 + 1 = 2 and page 3 % 2 + 1 = 2.
        const int peldany = i / lapok + 1, lap = i % lapok + 1;
        EXPECT_TRUE(o[i].contains(peldany == 1 ? QStringLiteral("1. (eredeti) példány")
                                               : QString::number(peldany) + QStringLiteral(". (másolat) példány")));
        // The page number starts again at 1 in each copy, while the number of copies stays 3
        // throughout.
        EXPECT_TRUE(o[i].contains(QStringLiteral("A számla 3 példányban készült. - %1. oldal").arg(lap))) << o[i].toStdString();
        // Each copy's VAT rows count its items once: 35 at each rate.
        if (lap == lapok) {
            // If the VAT table weren't cleared between copies, the second copy would show 700
            // here. The totals stand on a copy's last page, so they are looked for there.
            EXPECT_TRUE(o[i].contains(QStringLiteral("5 % Adóalap összesen / Net total:  350"))) << o[i].toStdString();
            EXPECT_TRUE(o[i].contains(QStringLiteral("27 % Adóalap összesen / Net total:  350")));
        }
    }
}

TEST_F(SzamlaNyomtatas, AMissingInvoiceAndTheLayoutsIssuerHeader)
{
    // An unknown key has to raise an error naming that key, and not give an empty PDF.
    EXPECT_EQ(tvxtest::RaisedMessage([] { szamlanyomtatas::SzamlaPDF(424242, false, 1); }),
              QStringLiteral("Nem létező számla (kód: 424242)!"));
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Szórólap", "1", "100", "27")};
    const int kod = Ment(sz);
    // Vart is text the issuer's block must contain and Nincs is text it must not, with nullptr
    // where there is nothing to exclude. A line break inside Vart demands that the two lines
    // follow each other directly.
    struct TEset {
        int Telepites;
        const char* Vart;
        const char* Nincs;
    } esetek[] = {
        {303, "Nyomda Kft.\n1052 Budapest, Fő utca 12", nullptr},       // name and the address in one line
        {239, "Nyomda Kft.\n1052 Budapest\nFő utca 12", nullptr},       // postal code and city, then the street
        {371, "1052 Budapest, Fő utca 12", "Nyomda Kft.\n1052"},        // no name: the logo carries it
        {447, "1052 Budapest", "Nyomda Kft.\n1052"},                    // the name label off in the design
        {451, "1052 Budapest", "Nyomda Kft.\n1052"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Telepites);
        tvxtest::TInstallationScope ny{e.Telepites};
        // The form must follow the installation: after the scope changed, the next call has to
        // give a form with that installation's layout.
        EXPECT_STREQ(szamlanyomtatas::SzamlaFormLetrehozasa()->Elrendezes().Osztaly,
                     szamlaelrendezes::TelepitesElrendezese(e.Telepites).Osztaly);
        // Under one installation, two calls return the same form. Other tests depend on this when
        // they fetch the form after a print and look into its report.
        EXPECT_EQ(szamlanyomtatas::SzamlaFormLetrehozasa(), szamlanyomtatas::SzamlaFormLetrehozasa());
        const QStringList o = Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 1));
        ASSERT_FALSE(o.isEmpty());
        QString bal;
        // Keeps what stands before the first double blank of each line, which is the left column
        // with the issuer. Without this the buyer's column and the header boxes would be mixed
        // into the lines compared below.
        for (const QString& s : o[0].split(QLatin1Char('\n')))
            bal += s.section(QStringLiteral("  "), 0, 0) + QLatin1Char('\n');
        EXPECT_TRUE(bal.contains(QString::fromUtf8(e.Vart))) << bal.toStdString();
        if (e.Nincs) {
            EXPECT_FALSE(bal.contains(QString::fromUtf8(e.Nincs)));
        }
    }
}

// Installation 331 names an item's serial range under its name; 371 adds the
// accounting-date box as the third header box; the base layout neither.
TEST_F(SzamlaNyomtatas, TheLayoutsWithABehaviourOfTheirOwnPrintIt)
{
    TSzamla sz = Szamla();
    sz.Fej.SzamvitelDatum = EncodeDate(2021, 3, 5);
    // The serial range fits the quantity: 1000 to 1999 is 1000 tickets. The second item has no
    // range, so the golden text also shows that nothing extra is printed for it.
    TSor jelolt = Sor("Belépőjegy", "1000", "12", "27");
    jelolt.Jel = QStringLiteral("JB-");
    jelolt.Szamtol = 1000;
    jelolt.Szamig = 1999;
    sz.Sorok = {jelolt, Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    struct TEset {
        int Telepites;
        const char* Golden;
    } esetek[] = {{331, "nyomtatas_sorszamtartomany.txt"}, {371, "nyomtatas_szamviteli_datum.txt"}};
    // Both layouts print the same saved invoice, which has the range as well as the accounting
    // date. Each golden text therefore also shows that the other layout's addition is left out.
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Telepites);
        tvxtest::TInstallationScope ny{e.Telepites};
        const QStringList o = Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 1));
        ASSERT_EQ(o.size(), 1);
        tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/output/golden/") + QLatin1String(e.Golden),
                              o[0].toUtf8() + '\n');
    }
    // The inner scope has ended, so this prints on installation 999 again.
    const QStringList alap = Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 1));
    ASSERT_EQ(alap.size(), 1);
    EXPECT_FALSE(alap[0].contains(QStringLiteral("Sorszám: JB-"))) << alap[0].toStdString();
    EXPECT_FALSE(alap[0].contains(QStringLiteral("Számviteli dátum"))) << alap[0].toStdString();
}

// The pictures of a PDF as "width x height", in print order.
QStringList Kepek(const QByteArray& Pdf)
{
    // The listing starts with a heading and a line of dashes, which mid(2) skips. The columns
    // after that are page, number, type, width and height, so the size is in m[3] and m[4]. Rows
    // of another type, such as transparency masks, are not counted.
    QStringList l;
    const QString lista = PdfEszkoz(Pdf, QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("%f")});
    for (const QString& s : lista.split(QLatin1Char('\n')).mid(2)) {
        const QStringList m = s.simplified().split(QLatin1Char(' '));
        if (m.size() > 4 && m[2] == QLatin1String("image"))
            l << m[3] + QLatin1Char('x') + m[4];
    }
    return l;
}

// The firm data of the installation: its logos and fixed lines, printed by
// the invoice's company as each layout's rules say.
TEST_F(SzamlaNyomtatas, TheFirmsLogosAndLinesFollowTheInvoicesCompany)
{
    // Companies 1, 2 and 3 of the invoices are the rows with the keys 0, 1 and 2. The first row
    // comes from the fixture and gets a phone number and a web address here.
    Db().Exec(QStringLiteral(
        "insert into cegadat (kod, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam) values"
        " (1, 'Második Kft.', '6720', 'Szeged', '22222222-2-06', 'Kárász', 'utca', '5'),"
        " (2, 'Harmadik Bt.', '7621', 'Pécs', '33333333-1-02', 'Király', 'utca', '9');"
        "update cegadat set tel = '+36 1 222 3333', web = 'www.nyomda.hu' where kod = 0"));
    // The logos are plain coloured rectangles. They are recognised in the PDF by their pixel size,
    // 40x20 or 30x30, so the two sizes must stay different.
    const auto kep = [](int W, int H, Qt::GlobalColor Szin) {
        QImage i(W, H, QImage::Format_RGB32);
        i.fill(Szin);
        return i;
    };
    GlobalOpcioTabla()->WritePicture(QStringLiteral("Szamla.Kibocsato.Logo1"), kep(40, 20, Qt::red));
    GlobalOpcioTabla()->WritePicture(QStringLiteral("Szamla.Kibocsato.Logo2"), kep(30, 30, Qt::blue));
    GlobalOpcioTabla()->WriteText(QStringLiteral("Szamla.Kibocsato.Telefon"), QStringLiteral("Tel.: +36 1 111 1111"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("Szamla.Kibocsato.Fax"), QStringLiteral("Fax: +36 1 111 1112"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("Szamla.Kibocsato.Sor1"), QStringLiteral("Kisadózó"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("Szamla.Kibocsato.Sor2"), QStringLiteral("Alapítva 1990"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("Szamla.Kibocsato.Sor3"), QStringLiteral("www.wiq.hu"));
    // The settings were written through the global table, so the guard removes them at the end,
    // even if an ASSERT leaves the test early.
    TRestoreGuard vissza([] {
        for (const char* k : {"Logo1", "Logo2", "Telefon", "Fax", "Sor1", "Sor2", "Sor3"})
            GlobalOpcioTabla()->RemoveKey(QStringLiteral("Szamla.Kibocsato.") + QLatin1String(k));
    });
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    // Indexed by the company number itself, so element 0 stays unused.
    int kod[4] = {0};
    for (int c = 1; c <= 3; ++c) {
        kod[c] = Ment(sz);
        // Three equal invoices that differ in their company, set directly in the stored head after
        // saving.
        Conn()->ExecSQL(QStringLiteral("update szamfo set cegkod = $2 where kod = $1"), {kod[c], c});
    }
    struct TEset {
        int Telepites, Ceg;
        QStringList Logok;
        const char* Sorok;     // the fixed lines, or nullptr for none
    } esetek[] = {
        {435, 1, {"40x20"}, nullptr},                     // first logo for company 1,
        {435, 2, {"30x30"}, nullptr},                     // the second for company 2,
        {435, 3, {}, nullptr},                            // none for a third
        {431, 1, {"30x30"}, nullptr},                     // swapped logos
        {129, 2, {}, "Tel.: +36 1 111 1111\nFax: +36 1 111 1112"},   // the firm's phone and fax
        {398, 1, {}, nullptr},                            // an extra line for company 2 only
        {398, 2, {}, "Kisadózó"},
        {398, 3, {}, "Alapítva 1990\nwww.wiq.hu"},         // two for company 3
        {397, 1, {"40x20"}, "+36 1 222 3333\nwww.nyomda.hu"},   // phone and web from the company's row
        {999, 1, {}, nullptr},                            // the common layout: none
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.Telepites) + "/" + std::to_string(e.Ceg));
        tvxtest::TInstallationScope ny{e.Telepites};
        const QByteArray pdf = szamlanyomtatas::SzamlaPDF(kod[e.Ceg], false, 1);
        // The order counts as well as the number: a layout that prints both logos in the wrong
        // order would fail here.
        EXPECT_EQ(Kepek(pdf), e.Logok);
        const QString lap = Oldalak(pdf).value(0);
        // The expected value is worked out from the row: the phone line must be present exactly
        // when the row's own text mentions it. For a row with nullptr the && stops early, so the
        // text is not read.
        EXPECT_EQ(lap.contains(QStringLiteral("Tel.: +36")), e.Sorok && QByteArray(e.Sorok).contains("Tel.")) << lap.toStdString();
        EXPECT_EQ(lap.contains(QStringLiteral("Kisadózó")), e.Sorok && QByteArray(e.Sorok).contains("Kisad")) << lap.toStdString();
        if (e.Sorok) {
            // Lines joined by a line break in the row have to be printed directly one under the
            // other, in that order.
            EXPECT_TRUE(lap.contains(QString::fromUtf8(e.Sorok))) << lap.toStdString();
        }
        // The layout of 431 has no statistical-code column, so neither the items' code 4911 nor
        // the column's heading may appear.
        if (e.Telepites == 431) {
            EXPECT_FALSE(lap.contains(QStringLiteral("4911"))) << "no statistical-code column";
            EXPECT_FALSE(lap.contains(QStringLiteral("Stat. szám")));
        }
    }
    // Installation 1: the alternative logo for a web-shop invoice.
    for (const bool web : {false, true}) {
        tvxtest::TInstallationScope ny{1};
        // The same invoice is printed twice, with just this field switched, so the change of logo
        // can come from nothing else.
        Conn()->ExecSQL(QStringLiteral("update szamfo set tirvalesk = $2 where kod = $1"), {kod[1], web});
        EXPECT_EQ(Kepek(szamlanyomtatas::SzamlaPDF(kod[1], false, 1)), QStringList({web ? "30x30" : "40x20"})) << web;
    }
    // Installation 142: the name only for company 2, which names its seat;
    // company 1 shows neither its name nor its address line.
    {
        tvxtest::TInstallationScope ny{142};
        // For company 1 the phone line must still print although name and address are missing,
        // which shows that the header is reduced and not left out whole.
        const QString elso = Oldalak(szamlanyomtatas::SzamlaPDF(kod[1], false, 1)).value(0);
        EXPECT_FALSE(elso.contains(QStringLiteral("Nyomda Kft."))) << elso.toStdString();
        EXPECT_FALSE(elso.contains(QStringLiteral("1052 Budapest"))) << elso.toStdString();
        EXPECT_TRUE(elso.contains(QStringLiteral("Tel.: +36 1 111 1111")));
        const QString masodik = Oldalak(szamlanyomtatas::SzamlaPDF(kod[2], false, 1)).value(0);
        EXPECT_TRUE(masodik.contains(QStringLiteral("Második Kft."))) << masodik.toStdString();
        // The address starts with the word for seat and the phone line follows directly, so no
        // empty line or second address may come between them.
        EXPECT_TRUE(masodik.contains(QStringLiteral("Székhely: 6720 Szeged, Kárász utca 5\nTel.: +36 1 111 1111")))
            << masodik.toStdString();
        EXPECT_EQ(Kepek(szamlanyomtatas::SzamlaPDF(kod[3], false, 1)), QStringList({"30x30"})) << "logos 2 and 3, one stored";
    }
    // Installation 325 prints the items' accounting code; 5016 no bank line.
    Conn()->ExecSQL(QStringLiteral("update szamal set kontir = 'T-911' where kod = $1"), {kod[1]});
    {
        tvxtest::TInstallationScope ny{325};
        const QString lap = Oldalak(szamlanyomtatas::SzamlaPDF(kod[1], false, 1)).value(0);
        EXPECT_TRUE(lap.contains(QStringLiteral("Plakát  T-911"))) << lap.toStdString();
        EXPECT_TRUE(lap.contains(QStringLiteral("Kontír"))) << lap.toStdString();
    }
    // 999 serves as the counter-check: the bank line is in the data, so its absence on 5016 comes
    // from the layout.
    for (int k : {5016, 999}) {
        tvxtest::TInstallationScope ny{k};
        const QString lap = Oldalak(szamlanyomtatas::SzamlaPDF(kod[1], false, 1)).value(0);
        EXPECT_EQ(lap.contains(QStringLiteral("Banksz.")), k == 999) << lap.toStdString();
        EXPECT_FALSE(lap.contains(QStringLiteral("T-911")));
    }
}

// Pre-printed stationery, the footer in the body, the issuing user, and
// the postings on copies, each against its golden text.
TEST_F(SzamlaNyomtatas, TheLayoutsBandsBlocksAndStationeryPrintTheirGoldenTexts)
{
    // Any user 7 already present is deleted first so that the insert can't collide with it. The
    // fixture runs as this user, and his name is what the layouts print as the issuer. The
    // category row and the ledger numbers supply the postings.
    Db().Exec(QStringLiteral(
        "delete from felhasznalo where kod = 7;"
        "insert into felhasznalo (kod, userkod, nev, szigszam) values (7, 'EVA', 'Kovács Éva', 'AB123456');"
        "insert into taskateg (kod, nev, konyv_kontir_belf, konyv_afa_belf, konyv_kontir_koz, konyv_afa_koz)"
        " values (41, 'Nyomdai termék', 911, 467, 912, 468);"
        "insert into tervixparams (opcionev, ertek) values ('SZAMLA.INTERFACE.SALDOSZOFT.FOKONYVI_SZAM', '311 312 313')"));
    // The user and category tables are not among those the fixture empties, so the guard takes
    // these rows out again.
    TRestoreGuard vissza([] { Db().Exec(QStringLiteral("delete from felhasznalo where kod = 7; delete from taskateg where kod = 41;"
                                                       " delete from tervixparams where opcionev like 'SZAMLA.INTERFACE%'")); });
    TSzamla sz = Szamla();
    sz.Fej.Memo = QStringLiteral("Köszönjük a megrendelést!");
    sz.Fej.Zaro = QStringLiteral("A számla kiegyenlítéséig a termék a szállító tulajdona.");
    sz.Fej.PartnerBankSzam = QStringLiteral("RO49AAAA1B31007593840000");
    sz.Fej.PartnerBankNev = QStringLiteral("Banca Transilvania");
    TSor s = Sor("Plakát", "3", "1000", "27");
    // This links the item to the category inserted above, from which the posting accounts are
    // taken.
    s.Termekkategoria = 41;
    sz.Sorok = {s};
    const int kod = Ment(sz);
    // Peldany is the number of copies asked for and also the number of pages expected, since the
    // invoice fits on one page.
    struct TEset {
        int Telepites;
        int Peldany;
        const char* Golden;
    } esetek[] = {
        {373, 1, "nyomtatas_elore_nyomott.txt"},      // only the data, no title
        {107, 1, "nyomtatas_lablec_torzsben.txt"},    // closing text and copies after the free text
        {379, 1, "nyomtatas_kiallito.txt"},           // "CIF", the buyer's bank, "Emis de"
        {5012, 2, "nyomtatas_kontirozas.txt"},        // the postings on the second copy only
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Telepites);
        tvxtest::TInstallationScope ny{e.Telepites};
        const QStringList o = Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, e.Peldany));
        ASSERT_EQ(o.size(), e.Peldany);
        // With two copies, the golden text holds both pages with the marker between them, so it
        // also shows on which copy the postings stand.
        tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/output/golden/") + QLatin1String(e.Golden),
                              o.join(QStringLiteral("\n<lap>\n")).toUtf8() + '\n');
    }
    // The free text of a HUF invoice prints on the common layout too.
    EXPECT_TRUE(Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 1)).value(0).contains(QStringLiteral("Köszönjük a megrendelést!")));
    {
        // Without the postings in use a copy prints none.
        tvxtest::TInstallationScope ny{5078};
        // Two copies are needed, because the postings belong to the second one and a single print
        // couldn't show their absence.
        const QStringList o = Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 2));
        ASSERT_EQ(o.size(), 2);
        EXPECT_FALSE(o[1].contains(QStringLiteral("T311"))) << o[1].toStdString();
    }
    {
        // A storno on pre-printed stationery is titled "Storno"; installation
        // 102 names the issuing user in the maker's line.
        Conn()->ExecSQL(QStringLiteral("update szamfo set storno = true where kod = $1"), {kod});
        tvxtest::TInstallationScope ny{373};
        // The first line of text on the page is the title. An ordinary invoice has none on this
        // stationery.
        EXPECT_EQ(Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 1)).value(0).section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("Storno"));
        // The inner scope takes over from the one for 373, so this print uses the layout of 102.
        tvxtest::TInstallationScope ny2{102};
        EXPECT_TRUE(Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 1))
                        .value(0)
                        .contains(QStringLiteral("Készült a Tervix nyomdai ügyviteli rendszerrel. Kiállító: Kovács Éva")));
    }
}

// The words of a PDF's first page with their boxes (points).
struct TSzo {
    QString Szoveg;
    // The left, top, right and bottom edges. Y grows downwards, so a smaller Y0 means higher on
    // the page.
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

std::vector<TSzo> Szavak(const QByteArray& Pdf)
{
    std::vector<TSzo> l;
    // "-bbox" writes each word with its edges, and "-l 1" stops after the first page, so positions
    // of different pages can't be mixed up.
    const QString html = PdfEszkoz(Pdf, QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("%f"), QStringLiteral("-")});
    static const QRegularExpression re(
        QStringLiteral(R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text is the fifth group of the pattern but the first field of the struct, hence the
        // changed order.
        l.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return l;
}

// The leftmost word of that text.
TSzo Szo(const std::vector<TSzo>& Szavak, const char* Szoveg)
{
    TSzo t;
    bool van = false;
    for (const TSzo& s : Szavak)
        if (s.Szoveg == QString::fromUtf8(Szoveg) && (!van || s.X0 < t.X0)) {
            t = s;
            van = true;
        }
    EXPECT_TRUE(van) << Szoveg;
    return t;
}

// Layout 369 sets the free text, the closing text and the footer in
// 8-point type, moves the buyer's tax number right and prints the issuer's
// five lines (street above city) on one left edge; layout 107 keeps each
// its own size. Neither prints an amount in words, at any exchange rate.
TEST_F(SzamlaNyomtatas, TundrexasFooterIsEightPointAndItsBuyerTaxNumberStandsRight)
{
    // The same forint invoice is printed on 369 and 107, so the two results differ by layout
    // alone. The euro invoice is there for the amount in words, which must be missing at a rate
    // other than 1 too.
    TSzamla sz = Szamla();
    sz.Fej.Memo = QStringLiteral("Köszönjük a megrendelést!");
    sz.Fej.Zaro = QStringLiteral("Záradék: a termék a szállító tulajdona.");
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    TSzamla eur = Szamla(6, "EUR", "385.55");
    eur.Sorok = {Sor("Plakát", "3", "10", "27")};
    const int eurKod = Ment(eur);
    std::vector<TSzo> tundrexa, drestova;
    {
        tvxtest::TInstallationScope ny{369};
        tundrexa = Szavak(szamlanyomtatas::SzamlaPDF(kod, false, 1));
        EXPECT_FALSE(Oldalak(szamlanyomtatas::SzamlaPDF(eurKod, false, 1)).value(0).contains(QStringLiteral("azaz")));
    }
    {
        tvxtest::TInstallationScope ny{107};
        drestova = Szavak(szamlanyomtatas::SzamlaPDF(kod, false, 1));
    }
    // A word's height goes with its type size: the items' 8 points, the
    // free text's, and on 107 the smaller closing text (7) and maker's line (6).
    const auto magassag = [](const std::vector<TSzo>& Szavak, const char* Szoveg) {
        const TSzo s = Szo(Szavak, Szoveg);
        return s.Y1 - s.Y0;
    };
    // Each word is a sample of one text: free text, closing text, copies line and maker's line.
    // The flag tells whether 107 prints that text smaller than 8 points.
    struct TMeret {
        const char* Szo;
        bool KisebbA107en;
    } meretek[] = {{"Köszönjük", false}, {"Záradék:", true}, {"oldal", false}, {"Készült", true}};
    // An item's name is printed in 8 points and serves as the measure, so no height in points has
    // to be written into the test.
    const double nyolc = magassag(tundrexa, "Plakát");
    for (const TMeret& m : meretek) {
        SCOPED_TRACE(m.Szo);
        // On 369 the four texts have to match the item's height. On 107 the smaller ones must
        // differ by more than one point, which a rounding difference can't produce.
        EXPECT_NEAR(magassag(tundrexa, m.Szo), nyolc, 0.05);
        if (m.KisebbA107en)
            EXPECT_LT(magassag(drestova, m.Szo), nyolc - 1);
        else
            EXPECT_NEAR(magassag(drestova, m.Szo), nyolc, 0.05);
    }
    // Report units to points: the buyer block starts 368 units right of the issuer's.
    const double egyseg = (Szo(tundrexa, "Vevő").X0 - Szo(tundrexa, "Szállító").X0) / 368;
    // On 369 the buyer's tax number starts at 458 units, 90 to the right of the block's edge at
    // 368. On 107 it stands on that edge. The difference in points is divided by the size of a
    // unit to compare it with these 90.
    EXPECT_NEAR((Szo(tundrexa, "11111111-2-42").X0 - Szo(drestova, "11111111-2-42").X0) / egyseg, 458 - 368, 0.5);
    const TSzo nev = Szo(tundrexa, "Nyomda"), utca = Szo(tundrexa, "Fő"), varos = Szo(tundrexa, "1052"),
               ado = Szo(tundrexa, "Adószám/VAT:"), eu = Szo(tundrexa, "EU");
    // The tolerance of half a point allows for small differences between the first letters while
    // still catching a line that is moved in.
    for (const TSzo* s : {&utca, &varos, &ado, &eu})
        EXPECT_NEAR(s->X0, nev.X0, 0.5) << s->Szoveg.toStdString();
    // From top to bottom the lines are name, street, city, tax number and EU number. The street
    // above the city is what sets this layout apart from the usual order.
    EXPECT_LT(nev.Y0, utca.Y0);
    EXPECT_LT(utca.Y0, varos.Y0);
    EXPECT_LT(varos.Y0, ado.Y0);
    EXPECT_LT(ado.Y0, eu.Y0);
}

// Tundrexa's layout on each installation of its family, alone, over more
// than one page: every item once, the maker's line in every page's footer,
// the copies line with the last page's number after the free text, and
// installation 5055 printing what 369 prints.
TEST_F(SzamlaNyomtatas, TundrexasLayoutOverSeveralPagesOnEachInstallationOfItsFamily)
{
    TSzamla sz = Szamla();
    sz.Fej.Memo = QStringLiteral("Köszönjük a megrendelést!");
    for (int i = 0; i < 70; ++i)
        sz.Sorok.push_back(Sor("Tétel", "1", "10", "27"));
    const int kod = Ment(sz);
    // Holds the pages of the previous installation, empty in the first round, so that the second
    // can be compared with them.
    QStringList elozo;
    for (const int telepites : {369, 5055}) {
        SCOPED_TRACE(telepites);
        tvxtest::TInstallationScope ny{telepites};
        const QStringList o = Oldalak(szamlanyomtatas::SzamlaPDF(kod, false, 1));
        ASSERT_GE(o.size(), 2);
        int tetelek = 0;
        for (int i = 0; i < o.size(); ++i) {
            SCOPED_TRACE(i);
            // The double blank is the column gap that Oldalak leaves between name and quantity.
            // Adding up over the pages finds items lost or repeated at a page break.
            tetelek += int(o[i].count(QStringLiteral("Tétel  1 db")));
            EXPECT_TRUE(o[i].contains(QStringLiteral("Készült a Tervix nyomdai ügyviteli rendszerrel."))) << o[i].toStdString();
            // The page number is part of the copies line, which comes after the free text and so
            // stands on the last page alone.
            EXPECT_EQ(o[i].contains(QStringLiteral(". oldal")), i == o.size() - 1) << o[i].toStdString();
        }
        EXPECT_EQ(tetelek, 70);
        // The list is searched for a whole line, so nothing else may stand beside the page number.
        // With two pages the line reads "- 2. oldal".
        EXPECT_TRUE(o.last().split(u'\n').contains(QStringLiteral("- %1. oldal").arg(o.size()))) << o.last().toStdString();
        EXPECT_TRUE(o.last().contains(QStringLiteral("Köszönjük a megrendelést!")));
        if (!elozo.isEmpty()) {
            EXPECT_EQ(o, elozo) << "5055 prints as 369";
        }
        elozo = o;
    }
}

// Layout 398 prints the issuer's name in the label "QRLabel3" and its
// address in "QRLabel1"; the common layout names neither.
TEST_F(SzamlaNyomtatas, WiqsIssuerNameAndAddressAreItsNamedLabels)
{
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    // The form is built directly from the layout's class name, so this test needs no installation
    // scope and doesn't touch the shared form.
    TRSzamlaAlapForm f(*szamlaelrendezes::ElrendezesOsztalybol(QStringLiteral("TrszamlaWiqForm")));
    f.KeszSzamlaBetoltese_Es_DataSetek_Beallitasa(QString(), kod);
    // The export has to come first, because it prints the report and the labels' final texts are
    // read after that.
    ASSERT_FALSE(Oldalak(f.Report()->ExportToPDFBytes()).isEmpty());
    struct TCimke {
        const char* Nev;
        double Top;
        const char* Szoveg;
    } cimkek[] = {{"QRLabel3", 70, "Nyomda Kft."}, {"QRLabel1", 84, "1052 Budapest, Fő utca 12"}};
    for (const TCimke& c : cimkek) {
        SCOPED_TRACE(c.Nev);
        // The labels are looked up by their object names, so renaming one in the layout breaks
        // this test on purpose.
        auto* l = f.Report()->findChild<TQRLabel*>(QString::fromLatin1(c.Nev));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Left, 0);
        EXPECT_EQ(l->Top, c.Top);
        EXPECT_EQ(l->FinalText(), QString::fromUtf8(c.Szoveg));
    }
    TRSzamlaAlapForm alap(*szamlaelrendezes::ElrendezesOsztalybol(QStringLiteral("TRSzamlaAlapForm")));
    EXPECT_EQ(alap.Report()->findChild<TQRLabel*>(QStringLiteral("QRLabel3")), nullptr);
}

// Installations 998, 467 and 111 trace the copy numbering and write it to
// the application log after the output; others write none.
TEST_F(SzamlaNyomtatas, TheCopyNumberingTraceIsLoggedAfterTheOutput)
{
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    // Log entries are collected in memory so the test can read them. The guard switches this off
    // again.
    TervixNaplo::NaploPufferbeIs(true, true);
    TRestoreGuard vissza([] { TervixNaplo::NaploPufferbeIs(false, true); });
    for (const int k : {998, 999}) {
        SCOPED_TRACE(k);
        tvxtest::TInstallationScope ny{k};
        // Emptied for each installation; otherwise the entry written for 998 would be found again
        // for 999.
        TervixNaplo::NaploMemoriaLista().clear();
        szamlanyomtatas::SzamlaPDF(kod, false, 2);
        const QStringList sbn = TervixNaplo::NaploMemoriaLista().filter(QStringLiteral("SBN napló:"));
        if (k == 999) {
            EXPECT_TRUE(sbn.isEmpty());
            continue;
        }
        ASSERT_EQ(sbn.size(), 1) << TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n')).toStdString();
        // The entry's lines follow its first one in the capture.
        const QStringList& naplo = TervixNaplo::NaploMemoriaLista();
        // The entry covers many lines, but its heading stands in the first alone. The list is
        // therefore joined from that line to its end before the parts are looked for.
        const QString t = naplo.mid(naplo.indexOf(sbn[0])).join(QLatin1Char('\n'));
        // The parts follow two copies through the print. Asked for data at copy 0, the report
        // raises the counter to 1, which is within 2, so it goes on and clears the VAT table. At
        // copy 2 it becomes 3, which is more than 2, so it stops. After the PDF the counter
        // therefore stands at 3, with two pages printed.
        for (const char* resz : {"*** BEFORE PRINT ", "Számla kód: ", "2/2\nPróba: nem / Másolat: nem\n***",
                                 "*** ReportNeedData\nHányadik példány: 0\nMegnövelve: 1 / DB: 2\nKell még adat: igen\n"
                                 "Adó táblázat nullázása.\n***",
                                 "*** ReportNeedData\nHányadik példány: 2\nMegnövelve: 3 / DB: 2\nKell még adat: nem\n***",
                                 "*** START PAGE\nPNR: 2\n***", "*** QRBand1BeforePrint\nAkt. lap: 1\n***",
                                 "*** SorszamPrint\nPld: 2\n2. (másolat) példány\n***",
                                 "*** SZÁMLA DB PRINT\nA számla 2 példányban készült. - 1. oldal\n"
                                 "SzamlaDB alap szöveg: A számla 2 példányban készült.\n***",
                                 "*** AFTER PDF\nHányadik példány: 3\nPageNumber: 2\n***"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(resz))) << resz << "\n" << t.toStdString();
        // Once written to the log, the trace must be gone from the form, or the next print would
        // log it again.
        EXPECT_TRUE(szamlanyomtatas::SzamlaFormLetrehozasa()->SorszamozasNaplo().isEmpty()) << "emptied";
    }
}

// The buyer's group tax number and seat and the bank codes print when the
// head has them; the 379 family never shows SWIFT and IBAN.
TEST_F(SzamlaNyomtatas, GroupTaxNumberSeatAndBankCodesPrintWhenTheHeadHasThem)
{
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    // The head is saved twice, first without the extra fields and then with them, so the two
    // invoices differ in these four values alone.
    const int ures = Ment(sz);
    sz.Fej.CsoportAdoszam = QStringLiteral("17777777-5-44");
    sz.Fej.Szekhely = QStringLiteral("1011 Budapest, Fő utca 1.");
    sz.Fej.Iban = QStringLiteral("HU42117730161111101800000000");
    sz.Fej.Swift = QStringLiteral("OTPVHUHB");
    const int teli = Ment(sz);
    // Csoport stands for the group tax number and the seat, Bank for the IBAN and SWIFT line. 5056
    // gets the filled invoice and must still leave the bank codes out.
    struct TEset {
        int Telepites, Kod;
        bool Csoport, Bank;
    } esetek[] = {{999, teli, true, true}, {999, ures, false, false}, {5056, teli, true, false}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.Telepites) + (e.Kod == teli ? " given" : " empty"));
        tvxtest::TInstallationScope ny{e.Telepites};
        const QString lap = Oldalak(szamlanyomtatas::SzamlaPDF(e.Kod, false, 1)).value(0);
        EXPECT_EQ(lap.contains(QStringLiteral("Csoport adószám: 17777777-5-44")), e.Csoport) << lap.toStdString();
        EXPECT_EQ(lap.contains(QStringLiteral("Székhely: 1011 Budapest, Fő utca 1.")), e.Csoport);
        EXPECT_EQ(lap.contains(QStringLiteral("IBAN: HU42117730161111101800000000 SWIFT: OTPVHUHB")), e.Bank) << lap.toStdString();
        EXPECT_FALSE(lap.contains(QStringLiteral("Csoport adószám:")) && !e.Csoport);
        // Looks for the caption by itself, so a line with a caption but no value would be caught.
        EXPECT_EQ(lap.contains(QStringLiteral("IBAN")), e.Bank) << "no empty caption";
    }
}

// A preview on device 3 opens the program's preview window without its
// print and PDF buttons, device 1 with them; 5 is a test copy; 0 asks.
TEST_F(SzamlaNyomtatas, ThePreviewDevicesShowTheirWindowAndTheTestCopy)
{
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    // This makes the program's own preview window available to the printing, and the guard takes
    // it away again for the tests that use another.
    TervixQRPrevForm::Initialization();
    TRestoreGuard vissza([] { TervixQRPrevForm::Finalization(); });
    using szamlanyomtatas::TEszkoz;
    for (const TEszkoz eszkoz : {TEszkoz::ElonezetGombokNelkul, TEszkoz::Elonezet}) {
        SCOPED_TRACE(static_cast<int>(eszkoz));
        TDialogScript d;
        // The window is modal and holds the call until it closes. The expected window and the code
        // that examines it must therefore be set up beforehand, and the returned value is what
        // closes it.
        d.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [eszkoz](TForm* w) {
            auto* k = static_cast<Tfrm_NyomtatasiKep*>(w);
            EXPECT_EQ(k->Print->isVisible(), eszkoz != TEszkoz::ElonezetGombokNelkul);
            EXPECT_EQ(k->Pdfexport->isVisible(), eszkoz != TEszkoz::ElonezetGombokNelkul);
            return mrCancel;
        });
        szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("TESZT"), kod, false, 1, eszkoz, false);
        // Ok also covers the case where the window never opened, in which the checks inside the
        // function would simply not have run.
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
    // Device 5 previews a test copy; device 0 asks the print mode first and
    // a cancelled question shows nothing.
    {
        TDialogScript d;
        d.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm*) {
            // The shared form is still loaded while its preview is open, so exporting its report
            // gives the text of what is shown.
            const QString lap = Oldalak(szamlanyomtatas::SzamlaFormLetrehozasa()->Report()->ExportToPDFBytes()).value(0);
            EXPECT_TRUE(lap.contains(QStringLiteral("!PRÓBA!!"))) << lap.toStdString();
            EXPECT_TRUE(lap.contains(QStringLiteral("!PRÓBA! példány - 1. oldal"))) << lap.toStdString();
            return mrCancel;
        });
        szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("TESZT"), kod, false, 1,
                                                 szamlanyomtatas::TEszkoz::Proba, false);
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
    {
        TDialogScript d;
        d.ExpectForm(QStringLiteral("TNyomtatForm"), QStringLiteral("btnMegsem"));
        // SzamlaNyomtatasa takes no key: it prints the invoice that the calls before left loaded
        // in the shared form. Cancelling the question gives false.
        EXPECT_FALSE(
            szamlanyomtatas::SzamlaNyomtatasa(QStringLiteral("TESZT"), false, szamlanyomtatas::TEszkoz::Kerdes, 1));
        // The two windows are expected in this order: first the print mode, answered with the
        // screen, then the preview itself. Closing the preview with cancel still counts as done,
        // hence true.
        d.ExpectForm(QStringLiteral("TNyomtatForm"), QStringLiteral("btnKepernyo"));
        d.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm*) { return mrCancel; });
        EXPECT_TRUE(
            szamlanyomtatas::SzamlaNyomtatasa(QStringLiteral("TESZT"), false, szamlanyomtatas::TEszkoz::Kerdes, 1));
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
}

// The invoice's preview opens fitted to its window, whatever zoom the
// report holds: the whole page is in view, with no scrolling.
TEST_F(SzamlaNyomtatas, TheInvoicePreviewOpensWithTheWholePageInTheWindow)
{
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    TervixQRPrevForm::Initialization();
    TRestoreGuard vissza([] { TervixQRPrevForm::Finalization(); });
    TDialogScript d;
    d.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm* w) {
        auto* k = static_cast<Tfrm_NyomtatasiKep*>(w);
        // Lets the pending resize and layout events run, since the zoom that fits the page depends
        // on the window's final size.
        QCoreApplication::processEvents();
        const QWidget* lap = k->QRPreview->widget();
        // A zoom under 100 shows that the page was really scaled to the window, and the sizes
        // below that it fits in both directions.
        EXPECT_LT(k->QRPreview->Zoom(), 100);
        EXPECT_LE(lap->width(), k->QRPreview->viewport()->width());
        EXPECT_LE(lap->height(), k->QRPreview->viewport()->height());
        EXPECT_EQ(k->QRPreview->horizontalScrollBar()->maximum(), 0);
        // The status line has to show the zoom in effect, not one kept from before.
        EXPECT_EQ(k->StatusPanels[2]->text(), QString::number(k->QRPreview->Zoom()) + u'%');
        return mrCancel;
    });
    szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("TESZT"), kod, false, 1, szamlanyomtatas::TEszkoz::Elonezet,
                                             false);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
}

// The column hider gives each box its share of the width beside the gaps.
TEST(SzamlaOszlopEltunteto, TheBoxesShareTheWidthBesideTheGaps)
{
    szamlaviselkedes::TSzamla_Sorszam_Column_Eltunteto h;
    // The same box is used three times, because its texts play no part in sharing out the width.
    const szamlaviselkedes::TFejDoboz d{"a", "b", [] { return QString(); }};
    h.Add_Keret(d, 100);
    h.Add_Keret(d, 50);
    // Inserted at index 1, between the boxes of 100 and 50.
    h.Insert_Keret(1, d, 50);
    // Two gaps of 1 leave 201 of the 203. The widths add up to 200, so each is multiplied by 201 /
    // 200: 100 becomes 100.5 and 50 becomes 50.25. The second box starts at 100.5 + 1 = 101.5 and
    // the third at 101.5 + 50.25 + 1 = 152.75.
    h.Igazitas(1.0, 203);
    ASSERT_EQ(h.Keretek.size(), 3u);
    const double vart[][2] = {{0, 100.5}, {101.5, 50.25}, {152.75, 50.25}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(h.Keretek[i].X, vart[i][0]) << i;
        EXPECT_DOUBLE_EQ(h.Keretek[i].W, vart[i][1]) << i;
    }
    // The last box ends exactly on the right edge, so no strip is left over from the division.
    EXPECT_DOUBLE_EQ(h.Keretek[2].X + h.Keretek[2].W, 203);
}

// With "szamla.copyCellVisible" off the copy-number box is gone and the
// others spread over the width; the accounting-date layout's own box is the
// third of five.
TEST_F(SzamlaNyomtatas, WithoutTheCopyCellTheOtherBoxesFillTheWidth)
{
    TSzamla sz = Szamla();
    // Both layouts get an accounting date, so its box missing from the base layout is that
    // layout's own doing.
    sz.Fej.SzamvitelDatum = EncodeDate(2021, 3, 5);
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    GlobalOpcioTabla()->WriteBool(QStringLiteral("szamla.copyCellVisible"), false);
    // The data held in memory is dropped after the setting is written, so the forms built below
    // read the new value. The guard does the same after removing the key.
    SzData::Felejt();
    TRestoreGuard vissza([] {
        GlobalOpcioTabla()->RemoveKey(QStringLiteral("szamla.copyCellVisible"));
        SzData::Felejt();
    });
    struct TEset {
        const char* Osztaly;
        QStringList Dobozok;
    } esetek[] = {
        {"TRSzamlaAlapForm", {"Fizetési mód", "Teljesítés időpontja", "Számla kelte", "Fizetési határidő"}},
        {"TrszamlaWuldraForm",
         {"Fizetési mód", "Teljesítés időpontja", "Számviteli dátum", "Számla kelte", "Fizetési határidő"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Osztaly);
        TRSzamlaAlapForm f(*szamlaelrendezes::ElrendezesOsztalybol(QString::fromLatin1(e.Osztaly)));
        f.KeszSzamlaBetoltese_Es_DataSetek_Beallitasa(QString(), kod);
        // The form is used directly here, without SzamlaPDF, so the number of copies is set by
        // hand. Two copies show that the box is missing from the second one as well.
        f.Darab = f.Osszes = 2;
        const QStringList o = Oldalak(f.Report()->ExportToPDFBytes());
        ASSERT_EQ(o.size(), 2);
        for (const QString& lap : o) {
            // Neither the copy's name nor the copies line may appear, and this holds for both
            // copies.
            EXPECT_FALSE(lap.contains(QStringLiteral("példány"))) << lap.toStdString();
            EXPECT_FALSE(lap.contains(QStringLiteral("Sorszám"))) << lap.toStdString();
            // The captions of the header boxes stand on one printed line, which begins with the
            // payment mode. Comparing the whole line checks the boxes' order and that no other one
            // is among them.
            const QStringList sorok = lap.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Fizetési mód")));
            ASSERT_EQ(sorok.size(), 1) << lap.toStdString();
            EXPECT_EQ(sorok[0], e.Dobozok.join(QStringLiteral("  "))) << lap.toStdString();
        }
    }
}

// Printing goes to the print target's printer with its duplex mode, the
// copies numbered in one job; without a count the copies are asked, and a
// cancelled question prints nothing.
TEST_F(SzamlaNyomtatas, ThePrintTargetGetsTheCopiesAndACancelledCountPrintsNothing)
{
    // A print server run by the test takes the jobs, so what was sent can be read back without a
    // real printer.
    tvxtest::TIppPrinter p(QStringLiteral("Tvx-Szamla"));
    ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
    cupsprint::AddDirectPrinter(p.Name(), p.Uri());
    const QString cel = QStringLiteral("Szamla.SzamlaNyomtatas");
    // Stores the target's printer and settings under the name that invoice printing looks up. The
    // 2 is the duplex mode expected below as two-sided on the long edge.
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(cel, {p.Name(), -1, 2, QString()});
    TRestoreGuard vissza([&] {
        frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(cel);
        cupsprint::RemoveDirectPrinter(p.Name());
    });
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Szórólap", "1", "100", "27")};
    const int kod = Ment(sz);
    {
        TDialogScript d;
        // A count of -1 makes the program ask for the number of copies, and the script closes that
        // window without an answer.
        d.ExpectForm(QStringLiteral("Tfrm_GetValue"), TDialogScript::CloseBox);
        szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("TESZT"), kod, false, -1,
                                                 szamlanyomtatas::TEszkoz::Nyomtato, false);
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
    // Has to be checked before the next print, which sends the first job.
    EXPECT_TRUE(p.Jobs().isEmpty());
    // With the count given no question is asked, so no dialog script is needed here.
    szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("TESZT"), kod, false, 2, szamlanyomtatas::TEszkoz::Nyomtato,
                                             false);
    const auto job = p.Job(1);
    ASSERT_FALSE(job.isEmpty());
    EXPECT_EQ(job.value(QStringLiteral("SIDES")).toStdString(), "two-sided-long-edge");
    const QStringList o = Oldalak(p.Document(1));
    // Two pages in the first job's document mean that both copies went in one job, numbered by the
    // report and not repeated by the printer.
    ASSERT_EQ(o.size(), 2);
    EXPECT_TRUE(o[0].contains(QStringLiteral("1. (eredeti) példány")));
    EXPECT_TRUE(o[1].contains(QStringLiteral("2. (másolat) példány")));
    EXPECT_TRUE(o[1].contains(QStringLiteral("A számla 2 példányban készült."))) << o[1].toStdString();
}

// The print target's tray, as the printer names it among its media
// sources, goes with the job; a tray the printer lacks is left to its
// default.
TEST_F(SzamlaNyomtatas, ThePrintTargetsTrayGoesWithTheJob)
{
    tvxtest::TIppPrinter p(QStringLiteral("Tvx-Talca"));
    ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
    cupsprint::AddDirectPrinter(p.Name(), p.Uri());
    const QString cel = QStringLiteral("Szamla.SzamlaNyomtatas");
    TRestoreGuard vissza([&] {
        frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(cel);
        cupsprint::RemoveDirectPrinter(p.Name());
    });
    QStringList talcak;
    for (const auto& t : cupsprint::PrinterTrays(p.Name()))
        talcak << t.Keyword;
    // The printer must offer this tray, otherwise the first case below would prove nothing.
    EXPECT_TRUE(talcak.contains(QStringLiteral("manual"))) << talcak.join(u',').toStdString();
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Szórólap", "1", "100", "27")};
    const int kod = Ment(sz);
    // Megy tells whether the tray should appear in the job. The second name is one the printer
    // doesn't have; the job must still be printed, just without naming a tray.
    const struct {
        const char* Talca;
        bool Megy;
    } Esetek[] = {{"manual", true}, {"nincs-ilyen", false}};
    int munka = 0;
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Talca);
        frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(cel, {p.Name(), 1, 0, QString::fromLatin1(e.Talca)});
        szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("TESZT"), kod, false, 1,
                                                 szamlanyomtatas::TEszkoz::Nyomtato, false);
        // Jobs are numbered from 1, and each round prints exactly one, so the counter goes along
        // with the loop.
        const auto job = p.Job(++munka);
        ASSERT_FALSE(job.isEmpty());
        EXPECT_EQ(job.value(QStringLiteral("MEDIA_COL")).contains(QStringLiteral("media-source=") + QLatin1String(e.Talca)),
                  e.Megy)
            << job.value(QStringLiteral("MEDIA_COL")).toStdString();
    }
}

// The program's preview window: the pages it was shown, as PDF text.
class TElonezet : public TQRPreviewInterface {
public:
    TElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    QWidget* Show(TQRPrinter* Printer) override
    {
        // Both ways of showing go through ShowModal, so a preview is counted once whichever is
        // used. There is no window to return, hence the null pointer.
        ShowModal(Printer);
        return nullptr;
    }
    void ShowModal(TQRPrinter*) override
    {
        ++Hivasok;
        // The text is taken by exporting the shared form's report, which still holds the shown
        // invoice, and not from the printer passed in. Each call replaces the pages of the one
        // before.
        Lapok = Oldalak(szamlanyomtatas::SzamlaFormLetrehozasa()->Report()->ExportToPDFBytes());
    }
    int Hivasok = 0;
    QStringList Lapok;
};

// With e-invoicing on, an e-invoice asked to print is shown instead (its
// copy is the one the portal signs); a paper invoice prints.
TEST_F(SzamlaNyomtatas, AnEInvoiceIsShownInsteadOfPrinted)
{
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Szórólap", "1", "100", "27")};
    const int e = Ment(sz), papir = Ment(sz);
    // Two equal invoices were saved, and this marks one of them as electronic in the stored head.
    // The other stays a paper invoice.
    Conn()->ExecSQL(QStringLiteral("update szamfo set eszamla = true, allapot = 10 where kod = $1"), {e});
    GlobalOpcioTabla()->WriteBool(QStringLiteral("ESzamla.Bekapcsolva"), true);
    TRestoreGuard vissza([] { GlobalOpcioTabla()->WriteBool(QStringLiteral("ESzamla.Bekapcsolva"), false); });
    // An invoice counts as electronic when its own mark and the general switch are both on. The
    // last check of the test turns the switch off and expects false for the same invoice.
    EXPECT_TRUE(szamlanyomtatas::IsESzamlaKod(e));
    EXPECT_FALSE(szamlanyomtatas::IsESzamlaKod(papir));
    TElonezet elonezet;
    // The printer is asked for with two copies, yet the preview has to be called once, and the
    // page must say that it is a copy.
    szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("TESZT"), e, false, 2, szamlanyomtatas::TEszkoz::Nyomtato,
                                             false);
    ASSERT_EQ(elonezet.Hivasok, 1);
    EXPECT_TRUE(elonezet.Lapok.value(0).contains(QStringLiteral("Másolat"))) << elonezet.Lapok.value(0).toStdString();
    // Prepared for its PDF it is not shown.
    szamlanyomtatas::SzamlaPDF(e, false, 1);
    // The count is unchanged, so making the PDF did not open a preview.
    EXPECT_EQ(elonezet.Hivasok, 1);
    GlobalOpcioTabla()->WriteBool(QStringLiteral("ESzamla.Bekapcsolva"), false);
    EXPECT_FALSE(szamlanyomtatas::IsESzamlaKod(e));
}

// The other subsystems' entries preview the saved invoice or proforma; the
// job bag's invoice lines ask the print mode and mark it a copy.
TEST_F(SzamlaNyomtatas, TheOtherSubsystemsEntriesPreviewTheInvoice)
{
    TSzamla sz = Szamla();
    sz.Sorok = {Sor("Plakát", "3", "1000", "27")};
    const int kod = Ment(sz);
    sz.Fej.Proforma = true;
    // The same content saved a second time as a proforma. It gets its own key in the proforma
    // tables, which is why the hook below also takes a flag.
    const int proforma = Ment(sz);
    InvoiceOutputInit::Initialization();
    TRestoreGuard vissza([] {
        InvoiceOutputHooks = TInvoiceOutputHooks();
        InvoiceOutputHooks.KimenoSzamlaMegtekintesProc = nullptr;
        InvoiceOutputHooks.SzamlaMegtekintesProc = nullptr;
    });
    // Must exist before the hooks are called, since they show the invoice through whichever
    // preview is registered.
    TElonezet e;
    InvoiceOutputHooks.PartStatKimenoSzamlaMegtekintesProc(kod, QStringLiteral("PARTNER STATISZTIKA"));
    InvoiceOutputHooks.TervixProjectKimenoSzamlaMegtekintesProc(kod, QStringLiteral("PROJEKT"));
    InvoiceOutputHooks.KimenoSzamlaMegtekintesProc(proforma, QStringLiteral("KÉSZÁRU"), true);
    // One preview per call. The pages kept are those of the last one, the proforma, which the next
    // check reads.
    ASSERT_EQ(e.Hivasok, 3);
    EXPECT_TRUE(e.Lapok.value(0).contains(QStringLiteral("PROFORMA"))) << e.Lapok.value(0).toStdString();
    TDialogScript d;
    // This entry asks for the print mode first, so the answer "screen" is prepared before the
    // call.
    d.ExpectForm(QStringLiteral("TNyomtatForm"), QStringLiteral("btnKepernyo"));
    InvoiceOutputHooks.SzamlaMegtekintesProc(kod, false);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    ASSERT_EQ(e.Hivasok, 4);
    EXPECT_TRUE(e.Lapok.value(0).contains(QStringLiteral("Másolat"))) << e.Lapok.value(0).toStdString();
    EXPECT_TRUE(e.Lapok.value(0).contains(QStringLiteral("Számlaszám/Invoice No.: 21/0001")));
}

TEST_F(SzamlaNyomtatas, TheEditorsUnsavedInvoiceIsPreviewedInTheLayout)
{
    // The editor needs the statistical code in its table; the row also gives the 27 % rate used
    // for the item.
    Db().Exec(QStringLiteral("insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27)"));
    InvoiceOutputInit::Initialization();
    TDataSet *fej = nullptr, *tetelek = nullptr;
    ASSERT_TRUE(UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, 5));
    TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
    f->PrepareSzamfo(fej, 3, 5);
    // The fields are filled as a user would type them, with a decimal comma in the price. ArExit
    // stands for leaving the price field, and FelveszClick then adds the item, so this order must
    // be kept.
    f->NEV->setEditText(QStringLiteral("Szórólap A5"));
    f->Pld->setText(QStringLiteral("1000"));
    f->dbluc_vtsz->setText(QStringLiteral("4911"));
    f->Ar->setText(QStringLiteral("12,5"));
    f->ArExit();
    f->FelveszClick();
    f->TSzamfo->Edit();
    // The note is given with a line break, as a field of several lines would supply it. The check
    // at the end expects a blank in its place.
    f->TSzamfo->FieldByName(QStringLiteral("MEGJEGYZES"))->SetAsString(QStringLiteral("Első sor\r\nmásodik sor"));
    TElonezet e;
    // Shows the invoice from the editor's own data. It has no key yet, so nothing can be read from
    // the invoice tables.
    f->BitBtn3Click();
    ASSERT_EQ(e.Hivasok, 1);
    ASSERT_FALSE(e.Lapok.isEmpty());
    const QString lap = e.Lapok[0];
    EXPECT_TRUE(lap.contains(QStringLiteral("Szórólap A5"))) << lap.toStdString();
    EXPECT_TRUE(lap.contains(QStringLiteral("Vevő Kft."))) << lap.toStdString();
    EXPECT_TRUE(lap.contains(QStringLiteral("15 875"))) << lap.toStdString();   // 12 500 and 27 %
    // Nothing was saved, and the note went on one line.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamfo")), QStringLiteral("0"));
    EXPECT_EQ(f->TSzamfo->FieldByName(QStringLiteral("MEGJEGYZES"))->AsString(), QStringLiteral("Első sor második sor"));
    // Drops the edit that is still open, so no unsaved record is left in the editor.
    f->TSzamfo->Cancel();
    InvoiceOutputHooks.UjSzamlaElonezetProc = nullptr;
}

// The copies question of the editor: its count goes with the saved
// invoice's print step and a cancel saves nothing; a proforma's "E-mail"
// hands its PDF to the composer, 0 copies only tell its number.
TEST_F(SzamlaNyomtatas, TheCopiesQuestionDecidesHowANewInvoiceLeaves)
{
    // The suggested numbers of copies differ, 3 for invoices and 2 for proformas, so the checks
    // can tell which one the question used. The partner gets an e-mail address for the mailing
    // part.
    Db().Exec(QStringLiteral("insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27);"
                             "update szadm set szamlapld = 3, pszamlapld = 2;"
                             "update partner set company = 'Vevő Kft.', zip = '1134', city = 'Budapest', street = 'Váci út 12.',"
                             " szamlaemail = 'szamla@vevo.hu' where code = 5"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("szamla.profemail"), QStringLiteral("Tisztelt Partnerünk!"));
    // The company data is dropped after the update, so the new numbers of copies are read.
    SzData::Felejt();
    tvxtest::TIppPrinter p(QStringLiteral("Tvx-Uj"));
    ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
    cupsprint::AddDirectPrinter(p.Name(), p.Uri());
    const QString cel = QStringLiteral("Szamla.SzamlaNyomtatas");
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(cel, {p.Name(), -1, 0, QString()});
    InvoiceOutputInit::Initialization();
    // The e-mail composer is reached through a hook that this call sets, so it is needed before a
    // proforma can be mailed.
    KommunikacioInit::Initialization();
    TRestoreGuard vissza([&] {
        frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(cel);
        cupsprint::RemoveDirectPrinter(p.Name());
        InvoiceOutputHooks.PeldanyszamKerdesProc = nullptr;
        InvoiceOutputHooks.ProformaKimenetProc = nullptr;
        KommunikacioHooks.EmailSzerkesztoMegnyitasaProc = nullptr;
        GlobalOpcioTabla()->RemoveKey(QStringLiteral("szamla.profemail"));
    });
    // Opens the editor for partner 5 and enters one item of 10 x 100. It returns the form before
    // saving, so each part below can decide how the invoice leaves.
    const auto szerkeszto = [](bool Proforma) {
        TDataSet *fej = nullptr, *tetelek = nullptr;
        EXPECT_TRUE(UjSzamla::UjSzamlaLetrehozas(Proforma, fej, tetelek, 5));
        TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
        f->PrepareSzamfo(fej, 3, 5);
        f->TSzamfo->Edit();
        f->TSzamfo->FieldByName(QStringLiteral("FIZMOD"))->SetAsInteger(2);
        f->NEV->setEditText(QStringLiteral("Szórólap A5"));
        f->Pld->setText(QStringLiteral("10"));
        f->dbluc_vtsz->setText(QStringLiteral("4911"));
        f->Ar->setText(QStringLiteral("100"));
        f->ArExit();
        f->FelveszClick();
        return f;
    };
    // An outgoing invoice: the question starts at the parameters' 3 with no
    // "E-mail"; "Mégsem" saves nothing, 2 copies print in one job.
    TUjSzamlaForm* f = szerkeszto(false);
    {
        TDialogScript d;
        d.ExpectForm(QStringLiteral("TSzNyomForm"), [](TForm* w) {
            auto* k = static_cast<TSzNyomForm*>(w);
            EXPECT_EQ(k->pld->Value(), 3);
            // Asked relative to the question's own window, so the answer depends on whether the
            // button itself is hidden and not on whether the window is already on the screen.
            EXPECT_FALSE(k->btnEmail->isVisibleTo(k));
            return mrCancel;
        });
        f->BitBtn1Click();
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamfo")), QStringLiteral("0"));
    // After a cancel the same invoice must still be there to save, which the next step does with
    // the same form.
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    {
        TDialogScript d;
        d.ExpectForm(QStringLiteral("TSzNyomForm"), [](TForm* w) {
            static_cast<TSzNyomForm*>(w)->pld->SetValue(2);
            return mrOk;
        });
        f->BitBtn1Click();
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
    ASSERT_GT(f->UtolsoSzamlakod, 0);
    // The follow-up task of the saved invoice keeps the number of copies as its data and is marked
    // done after printing, hence "2|true". If it failed, the message lists the tasks with their
    // errors.
    EXPECT_EQ(Ertek(QStringLiteral("select adat || '|' || (kesz is not null) from szamla_utomunka where tipus = 'NYOMTATAS'")),
              QStringLiteral("2|true"))
        << Ertek(QStringLiteral("select string_agg(tipus || ': ' || coalesce(hiba, ''), '; ') from szamla_utomunka")).toStdString();
    ASSERT_FALSE(p.Job(1).isEmpty()) << "the printer got the job";
    ASSERT_EQ(p.Jobs().size(), 1);
    // The two copies make two pages in the single job, although the parameters suggest 3.
    EXPECT_EQ(Oldalak(p.Document(1)).size(), 2);
    // A proforma mailed: the composer gets its PDF, subject and recipient;
    // the file is gone once the composer closes, and nothing is printed.
    f = szerkeszto(true);
    QString csatolmany;
    {
        TDialogScript d;
        d.ExpectForm(QStringLiteral("TSzNyomForm"), [](TForm* w) {
            auto* k = static_cast<TSzNyomForm*>(w);
            EXPECT_EQ(k->pld->Value(), 2);
            EXPECT_TRUE(k->btnEmail->isVisibleTo(k));
            // The answer "yes" stands for the E-mail button of this window.
            return mrYes;
        });
        d.ExpectForm(QStringLiteral("TTervixEmailForm"), [&](TForm* w) {
            auto* e = static_cast<TTervixEmailForm*>(w);
            EXPECT_EQ(e->FTipus, QStringLiteral("---"));
            // The partner's key goes along to the composer, which therefore knows whose letter it
            // is.
            EXPECT_EQ(e->FPartnerKod, 5);
            EXPECT_TRUE(e->teTargy->text().endsWith(QStringLiteral(" számú proforma számla"))) << e->teTargy->text().toStdString();
            e->mdCimzettek->First();
            EXPECT_EQ(e->mdCimzettek->FieldByName(QStringLiteral("nev"))->AsString(),
                      QStringLiteral("\"Vevő Kft.\" <szamla@vevo.hu>"));
            e->mdCsatolmany->First();
            // The path is kept in a variable outside the script, because the file's removal can be
            // checked only after the composer has closed.
            csatolmany = e->mdCsatolmany->FieldByName(QStringLiteral("url"))->AsString();
            QFile pdf(csatolmany);
            // While the composer is open the attachment has to exist and be a readable PDF of this
            // proforma.
            EXPECT_TRUE(pdf.open(QIODevice::ReadOnly)) << csatolmany.toStdString();
            const QStringList o = Oldalak(pdf.readAll());
            EXPECT_TRUE(o.value(0).contains(QStringLiteral("PROFORMA"))) << o.value(0).toStdString();
            EXPECT_TRUE(o.value(0).contains(QStringLiteral("Szórólap A5")));
            return mrCancel;
        });
        f->BitBtn1Click();
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
    const QString szam = Ertek(QStringLiteral("select max(szamlaszam) from pszamfo"));
    EXPECT_FALSE(szam.isEmpty());
    // The file is named after the proforma's key, not after its number.
    EXPECT_TRUE(csatolmany.endsWith(QStringLiteral("/Profszamla") + Ertek(QStringLiteral("select max(kod) from pszamfo")) +
                                    QStringLiteral(".pdf")))
        << csatolmany.toStdString();
    EXPECT_FALSE(QFile::exists(csatolmany));
    // Still the one job from the outgoing invoice, so mailing printed nothing.
    EXPECT_EQ(p.Jobs().size(), 1);
    // A proforma of 0 copies: its number is told.
    f = szerkeszto(true);
    {
        TDialogScript d;
        d.ExpectForm(QStringLiteral("TSzNyomForm"), [](TForm* w) {
            static_cast<TSzNyomForm*>(w)->pld->SetValue(0);
            return mrOk;
        });
        // With 0 copies there is neither print nor mail, so this message is the one place where
        // the user learns the number.
        d.Expect(QStringLiteral("A proforma számla száma: "), QStringLiteral("OK"));
        f->BitBtn1Click();
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
        ASSERT_FALSE(d.Seen().isEmpty());
        EXPECT_EQ(d.Seen().last().Text,
                  QStringLiteral("A proforma számla száma: ") + Ertek(QStringLiteral("select max(szamlaszam) from pszamfo")));
    }
    // Both proformas were saved, the mailed one and the one with 0 copies. Unlike a cancel, a
    // count of 0 still saves.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from pszamfo")), QStringLiteral("2"));
    EXPECT_EQ(p.Jobs().size(), 1);
}

}  // namespace

}  // namespace test_szamlanyomtatas
