// The INVOIC message of saved invoices: golden interchanges of an ordinary
// invoice, a correcting invoice, a storno and test mode; UNT equal to the
// segments from UNH; every value released against the service characters
// (read back by a small segment parser); the gaps that stop a sending; the
// unit codes and VAT categories.
#include "invoicing/output/ediinvoic.h"

#include "framework/tervixopciotabla.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test_ediinvoic {

namespace {

using tvxtest::Bcd;
using namespace TervixSzamlaMentes;

// A segment as its elements, each as its components, releases undone.
using TSzegmens = QList<QStringList>;

// Splits the text in one pass: ":" closes a component, "+" an element and "'" a segment, and the
// character after "?" is taken as data. "RFF+ON:PO?:4711'" gives {RFF} and {ON, PO:4711}. Each
// segment has at least one element with one component, so callers may read s[0][0] without a size
// check.
QList<TSzegmens> Szegmensek(const QString& Interchange)
{
    QList<TSzegmens> l;
    TSzegmens seg;
    QStringList elem;
    QString komp;
    // Skips the nine characters of the UNA header. Parsed as data, its service characters would
    // give a false first segment. The separators are fixed in this parser and not read from the
    // header.
    const int eleje = Interchange.startsWith(QLatin1String("UNA")) ? 9 : 0;  // "UNA:+.? '"
    for (int i = eleje; i < Interchange.size(); ++i) {
        const QChar c = Interchange.at(i);
        // A "?" at the very end has nothing to release and is kept as plain data by the last
        // branch.
        if (c == QLatin1Char('?') && i + 1 < Interchange.size()) {
            komp += Interchange.at(++i);
        } else if (c == QLatin1Char(':')) {
            elem << komp;
            komp.clear();
        } else if (c == QLatin1Char('+')) {
            // Empty elements are kept, so positions hold: in "LIN+1++599" the number is element 3
            // and element 2 is one empty component.
            elem << komp;
            seg << elem;
            elem.clear();
            komp.clear();
        } else if (c == QLatin1Char('\'')) {
            elem << komp;
            seg << elem;
            l << seg;
            seg.clear();
            elem.clear();
            komp.clear();
        } else {
            komp += c;
        }
    }
    // Text after the last "'" is dropped, so an unclosed segment does not appear in the result.
    return l;
}

// Values chosen for the tests: the seller's name holds all four service characters, the order
// number of T101 has a colon, T102 has no article number, and partner 6 has no GLN. Partner 5 has
// two different GLNs, so a mix-up of the general and the invoicing one shows. The doubled quote is
// SQL for a single one.
constexpr const char* Torzsadatok =
    "insert into szadm (jel) values ('21/');"
    "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
    "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam) values"
    " (0, true, 'Nyomda+Társa: \"A'' és B?\" Kft.', '1052', 'Budapest', '12345678-2-41', 'Fő', 'utca', '12');"
    "insert into partner (code, company, street, city, zip, ceg, utca, varos, isz, orszagtipus, adoszam, hitelkeret,"
    " bank, banknev, par_edi_glnkod, par_edi_szamlaglnkod) values"
    " (5, 'Lánc+Bolt: Zrt.', 'Fő út 1', 'Győr', '9021', 'Lánc Bolt Számlázás', 'Pf. 12', 'Győr', '9001', 0,"
    "  '11111111-2-42', 0, '11773016-00000000', 'OTP', '5990000000017', '5990000000024'),"
    " (6, 'Nincs GLN Kft.', '', '', '', '', '', '', '', 0, '', 0, '', '', '', '');"
    "insert into taska (szam, taskaszam, cim, allapot, cikkszam, rendszam) values"
    " (101, 'T101', 'Szórólap', 10, 'SZ-100', 'PO:4711'), (102, 'T102', 'Plakát', 10, '', '');"
    "insert into tervixparams values ('EDI.Editel.gln', '5990000000000')";

// Nev is read as UTF-8, but Taska and Kod as Latin-1, so those two must stay plain ASCII. The
// amounts are given as text to keep their decimals exact.
TSor Sor(const char* Nev, const char* Taska, const char* Db, const char* Netto, const char* Afa, const char* Kod = "")
{
    TSor s;
    s.Nev = QString::fromUtf8(Nev);
    s.Taska = QString::fromLatin1(Taska);
    s.Me = QStringLiteral("db");
    s.Vtsz = QStringLiteral("4911");
    s.Db = Bcd(Db);
    s.Netto = Bcd(Netto);
    s.Afa = Bcd(Afa);
    s.NavAdomentesId = QString::fromLatin1(Kod);
    return s;
}

// Each test starts from the same master data, saves an invoice through Ment and passes only its
// key to the generator, which finds the rest in the database.
class EDIInvoic : public tvxtest::BusinessSuite {
protected:
    // A test that writes to a table outside this list must empty it itself, as the EdiNET article
    // test does.
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "fizmod", "partner", "cegadat", "taska",
                                            "taskatodo", "szamla_utomunka", "autolog", "tervixparams",
                                            "szallito", "szamlaszallit"}};
    tvxtest::TInstallationScope FNyomda{986};
    tvxtest::TUserScope FUser{7};

    void SetUp() override
    {
        // Options are kept in memory, so what an earlier test left there is dropped before this
        // test's rows are inserted. TearDown does the same for the tests that follow.
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        Db().Exec(QString::fromUtf8(Torzsadatok));
    }
    void TearDown() override
    {
        SzData::Felejt();
        FreeGlobalOpcioTabla();
    }
    static int Ment(const TSzamla& sz)
    {
        // The save has its own transaction, committed before the key is returned, so the generator
        // works from a finished invoice.
        TPgTransaction tr(Conn());
        const TMentett m = Mentes(tr, sz);
        tr.Commit();
        return m.Kod;
    }
    // The common invoice for partner 5, which the tests alter before saving. Its second line has 0
    // VAT with an exemption code. The name in the head stays "Lánc+Bolt: Zrt." for whatever
    // partner is passed in.
    static TSzamla Szamla(int Partner = 5)
    {
        TSzamla sz;
        sz.Fej.Partner = Partner;
        sz.Fej.Nev = QStringLiteral("Lánc+Bolt: Zrt.");
        sz.Fej.Adoszam = QStringLiteral("11111111-2-42");
        sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2021, 3, 1);
        sz.Fej.Fizetes = EncodeDate(2021, 3, 9);
        sz.Fej.Bank = QStringLiteral("10400000-11111111");
        // Holds all four service characters, so a release left out anywhere breaks the remark
        // apart when it is read back.
        sz.Fej.Megjegyzes = QStringLiteral("Köszönjük? 'Idézet' + több: sor");
        sz.Sorok = {Sor("Szórólap A5: 4+4", "T101", "1000", "12.5", "27"),
                    Sor("Szállítás", "T101", "1", "990.5", "0", "KBAET")};
        return sz;
    }
};

// The interchange with the time of its making masked, one segment a line
// (a released "'" stays inside its segment).
QString Maszkolt(const QString& Edi)
{
    QString t = ediinvoic::Lezart(Edi);
    // Only the date and time after ":14+" are masked: ":14+210301:0930+" becomes
    // ":14+YYMMDD:HHMM+". Without this the golden files would differ from run to run.
    t.replace(QRegularExpression(QStringLiteral(":14\\+\\d{6}:\\d{4}\\+")), QStringLiteral(":14+YYMMDD:HHMM+"));
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        r += t.at(i);
        // The released character is copied together with its "?", so it is never tested as a
        // segment end. Unlike Szegmensek, this keeps the "?", and the golden files show the
        // releases.
        if (t.at(i) == QLatin1Char('?') && i + 1 < t.size())
            r += t.at(++i);
        else if (t.at(i) == QLatin1Char('\''))
            r += QLatin1Char('\n');
    }
    return r;
}

TEST_F(EDIInvoic, GoldenInterchangesCountTheirSegmentsAndReleaseEveryValue)
{
    struct TEset {
        const char* Nev;
        const char* Golden;
        bool Teszt;
        // Alters the common invoice before it is saved, so the cases differ only in what is set
        // here.
        std::function<void(TSzamla&)> Allit;
    } esetek[] = {
        {"ordinary invoice", "edi_normal.edi", false, [](TSzamla&) {}},
        {"test mode", "edi_teszt.edi", true, [](TSzamla&) {}},
        {"correcting invoice", "edi_helyesbito.edi", false,
         [](TSzamla& sz) {
             // The correcting invoice names the invoice it corrects and carries one line with a
             // negative quantity.
             sz.Fej.Tipus = 5;
             sz.Fej.Kapcsoltszamla = QStringLiteral("R/2021/1");
             sz.Sorok = {Sor("Szórólap A5: 4+4", "T101", "-100", "12.5", "27")};
         }},
        {"storno", "edi_storno.edi", false,
         [](TSzamla& sz) {
             // The storno keeps the lines and their net values and turns only the quantities
             // negative.
             sz.Fej.Storno = true;
             sz.Fej.Kapcsoltszamla = QStringLiteral("R/2021/1");
             for (TSor& s : sz.Sorok)
                 s.Db = -s.Db;
         }},
    };
    // The invoice that the correcting and storno cases refer to. Its key 1 lies below 500, so the
    // clean-up inside the loop leaves it in place.
    Db().Exec(QStringLiteral("insert into szamfo (kod, szamlaszam, cegkod, partner, kelt) values"
                             " (1, 'R/2021/1', 1, 5, '2021-02-15')"));
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TSzamla sz = Szamla();
        e.Allit(sz);
        // Every message of the table is made of the key 500.
        Db().Exec(QStringLiteral("delete from szamal where kod >= 500; delete from szamfo where kod >= 500;"
                                 " delete from szamla_utomunka where szamfo_kod >= 500;"
                                 " select setval('szamfo_kod_seq', 500, false)"));
        const int kod = Ment(sz);
        // With false as its last argument, setval makes the next key 500 itself and not 501. The
        // later checks are pointless under another key, so the test stops here.
        ASSERT_EQ(kod, 500);
        const ediinvoic::TEDIEredmeny r = ediinvoic::Szamla_EDI_Generalas(e.Teszt, QString(), kod, QStringLiteral("EDITEL"));
        EXPECT_EQ(r.Hibalista, "");
        EXPECT_FALSE(r.Megszakitva);
        // The golden file fixes the text as a whole. The checks after it read the unmasked message
        // back and show which rule was broken.
        tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/output/golden/") + QLatin1String(e.Golden),
                              Maszkolt(r.EDI).toUtf8());

        const QList<TSzegmens> seg = Szegmensek(ediinvoic::Lezart(r.EDI));
        ASSERT_GE(seg.size(), 4);
        int unh = -1, unt = -1;
        // -1 stands for not found, and the two assertions after the loop stop the test before it
        // could be used as an index.
        for (int i = 0; i < seg.size(); ++i) {
            if (seg[i][0][0] == QLatin1String("UNH"))
                unh = i;
            if (seg[i][0][0] == QLatin1String("UNT"))
                unt = i;
        }
        ASSERT_GE(unh, 0);
        ASSERT_GT(unt, unh);
        // Both ends count: with UNH at index 1 and UNT at index 20 the segment must say 20.
        EXPECT_EQ(seg[unt][1][0].toInt(), unt - unh + 1) << "UNT counts UNH to UNT";
        // The generator's own counter gets the message without Lezart and must come to the same
        // number.
        EXPECT_EQ(ediinvoic::UNHUNTSzegmensek(r.EDI), unt - unh + 1);
        // All start as false, so a segment that is missing altogether fails its check too.
        bool nevOk = false, megjOk = false, suOk = false, onOk = false;
        for (const TSzegmens& s : seg) {
            // An invoice has several IMD segments and one right name is enough, hence the "or".
            // The other three flags keep the verdict of the last matching segment. value() gives
            // an empty text where a segment is shorter than expected.
            if (s[0][0] == QLatin1String("IMD"))
                nevOk = nevOk || s.value(3).value(3) == QStringLiteral("Szórólap A5 4+4");
            // The expected text begins with a colon because the first component of this element is
            // empty and the remark follows it.
            if (s[0][0] == QLatin1String("FTX") && s.value(1).value(0) == QLatin1String("PUR"))
                megjOk = s.value(4).join(QLatin1Char(':')) == QStringLiteral(":Köszönjük? 'Idézet' + több: sor");
            if (s[0][0] == QLatin1String("NAD") && s[1][0] == QLatin1String("SU"))
                suOk = s.value(4).value(0) == QStringLiteral("Nyomda+Társa: \"A' és B?\" Kft.");
            if (s[0][0] == QLatin1String("RFF") && s[1][0] == QLatin1String("ON"))
                onOk = s[1].value(1) == QStringLiteral("PO:4711");
        }
        EXPECT_TRUE(nevOk) << "the item name loses its colon, its plus is released";
        EXPECT_TRUE(megjOk) << "the remark reads back whole: " << r.EDI.section(QStringLiteral("FTX+PUR"), 1, 1).left(80).toStdString();
        EXPECT_TRUE(suOk) << "the seller's name reads back whole";
        EXPECT_TRUE(onOk) << "the order number keeps its colon";
    }
}

// A receiver adds the lines up to the lines' total (MOA+79) and the VAT
// rows to it; the tax and the amounts due are the stored head, as printed.
TEST_F(EDIInvoic, TheLinesTotalIsTheirSumAndTheTaxAndAmountDueAreTheStoredHead)
{
    TSzamla sz = Szamla();
    // Net values with three decimals let rounding line by line differ from rounding a total. Two
    // lines share the rate 27 and one has 5, so there is more than one VAT rate to sum up.
    sz.Sorok = {Sor("A", "T101", "3", "10.005", "27"), Sor("B", "T101", "7", "33.333", "5"),
                Sor("C", "T101", "1", "0.125", "27")};
    const int kod = Ment(sz);
    const ediinvoic::TEDIEredmeny r = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
    const QList<TSzegmens> seg = Szegmensek(ediinvoic::Lezart(r.EDI));
    TBcd sorNetto, osszNetto, sorAfa;
    QString moa79, moa176, moa77;
    // Turns true at UNS, which parts the lines from the summary. Amounts with qualifier 203 are
    // added only before it, those with 125 and 124 only after it, so the two sums come from
    // separate parts of the message.
    bool osszesites = false;
    for (const TSzegmens& s : seg) {
        if (s[0][0] == QLatin1String("UNS"))
            osszesites = true;
        if (s[0][0] != QLatin1String("MOA"))
            continue;
        // q is the qualifier and v the amount: "MOA+79:264.00" gives 79 and 264.00.
        const QString q = s[1][0], v = s[1].value(1);
        if (!osszesites && q == QLatin1String("203"))
            sorNetto = sorNetto + Bcd(v.toLatin1().constData());
        if (osszesites && q == QLatin1String("125"))
            osszNetto = osszNetto + Bcd(v.toLatin1().constData());
        if (osszesites && q == QLatin1String("124"))
            sorAfa = sorAfa + Bcd(v.toLatin1().constData());
        if (q == QLatin1String("79"))
            moa79 = v;
        if (q == QLatin1String("176"))
            moa176 = v;
        if (q == QLatin1String("77"))
            moa77 = v;
    }
    EXPECT_EQ(osszNetto, sorNetto) << "the VAT rows are the sums of the lines";
    EXPECT_EQ(Bcd(moa79.toLatin1().constData()), sorNetto) << "the lines add up to their total";
    // Compared as text, so the form counts as well: two decimals and no padding, with 5 written as
    // 5.00. The amount under 77 must be the stored net plus the stored tax.
    EXPECT_EQ(moa176 + QLatin1Char('/') + moa77,
              Db().QueryValue(QStringLiteral("select to_char(dafa, 'FM9999990.00') || '/' || to_char(dnetto + dafa,"
                                             " 'FM9999990.00') from szamfo where kod = %1")
                                  .arg(kod)));
    // The stored net is compared as a whole number: the sum is rounded to no decimals, and the
    // stored text is cut at its point.
    EXPECT_EQ(TervixSzamlaData::Kerekites(osszNetto, 0).ToString(),
              Db().QueryValue(QStringLiteral("select dnetto::text from szamfo where kod = %1").arg(kod)).section('.', 0, 0));
}

// An invoice made from a delivery note names the note and its date and
// sends the goods to the note's GLN and address; the buyer stays the
// partner's invoicing GLN.
TEST_F(EDIInvoic, AnInvoiceFromADeliveryNoteNamesItAndItsDeliveryPoint)
{
    // Saved first, because the row that links it to the delivery note needs its key.
    const int kod = Ment(Szamla());
    // The GLN column has capitals in its name, so PostgreSQL finds it only in double quotes. This
    // GLN ends in 31 and differs from both GLNs of the partner.
    Db().Exec(QStringLiteral(
        "insert into szallito (szam, partner, kelt, ceg, isz, varos, utca, \"szallf_EDI_GLNkod\") values"
        " (7001, 5, '2021-02-26', 'Lánc+Bolt: raktár', '9027', 'Győr', 'Raktár u. 3', '5990000000031');"
        "insert into szamlaszallit values (%1, 7001)").arg(kod));
    const ediinvoic::TEDIEredmeny r = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
    EXPECT_FALSE(r.Megszakitva) << r.Hibalista.toStdString();
    // The masked text still has its releases, so the fragments looked for below contain "?+" and
    // "?:" where the note's company name has "+" and ":".
    const QString t = Maszkolt(r.EDI);
    // The buyer carries the partner's invoicing GLN and invoicing name, while the delivery point
    // carries the GLN and address of the note. The date 2021-02-26 is expected as 20210226.
    for (const char* sor : {"DTM+171:20210226:102'", "RFF+DQ:7001'", "NAD+BY+5990000000024::9++Lánc Bolt Számlázás",
                            "NAD+DP+5990000000031::9++Lánc?+Bolt?: raktár+Raktár u. 3+Győr++9027"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(sor))) << sor << "\n" << t.toStdString();
}

TEST_F(EDIInvoic, GapsAreListedAndAMissingInvoicingGlnStops)
{
    Db().Exec(QStringLiteral("delete from tervixparams"));
    // The deleted GLN could still be served from the options in memory, so they are dropped too.
    FreeGlobalOpcioTabla();
    TSzamla sz = Szamla();
    // T102 has an empty article number, which gives the second gap.
    sz.Sorok.push_back(Sor("Cikkszám nélkül", "T102", "1", "10", "27"));
    const int kod = Ment(sz);
    ediinvoic::TEDIEredmeny r = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
    // Gaps of this kind are only listed, one to a line, and the message is still made.
    EXPECT_EQ(r.Hibalista, "A Számla beállításokban nincs megadva a saját GLN kód!\n"
                           "Hiba! A T102 táskában nincs megava a cikkszám!");
    EXPECT_FALSE(r.Megszakitva);

    {
        // EdiNET reads the article from the item name; none there: the pick is offered.
        TDialogScript s;
        // Both windows are scripted: the notice is answered with OK, then the pick is closed
        // without a choice, which ends the sending. No line name here has "Cikkszám:" with a
        // number after it, so there is nothing to read.
        s.Expect(QStringLiteral("Nem létező cikkszám: Nincs cikkszám megadva Válasszon cikket!"), QStringLiteral("OK"));
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), TDialogScript::CloseBox);
        r = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDINET"));
    }
    EXPECT_TRUE(r.Megszakitva);
    EXPECT_TRUE(r.Hibalista.endsWith("Nem választott cikket! Küldje be újra cikk választással!"));
    // The invoice has no row in szamlaszallit, so EdiNET gets no delivery GLN. The Editel call
    // above did not stop on this.
    EXPECT_TRUE(r.Hibalista.contains(
        "Nem adható fel a számla, mert nem szállítólevélből készült, ezért nincs szállítási cím GLN kódja!"));

    // Partner 6 has both GLN fields empty. This stops the Editel message too, and no text is
    // returned.
    const int masik = Ment(Szamla(6));
    r = ediinvoic::Szamla_EDI_Generalas(false, QString(), masik, QStringLiteral("EDITEL"));
    EXPECT_TRUE(r.Megszakitva);
    EXPECT_TRUE(r.EDI.isEmpty());
    // The name in the message is the one from the invoice head, which Szamla fills the same way
    // for each partner, and not the name stored for partner 6.
    EXPECT_TRUE(r.Hibalista.startsWith("A partner GLN kódja nincs megadva a partnertörzsben!Lánc+Bolt: Zrt.\n"));
    EXPECT_TRUE(r.Hibalista.contains("Nincs megadva a partner alapértelmeyett számlázási GLN száma!"));
}

// EdiNET takes each line's article from its name: the articles of all
// lines are read in one statement, with the partner's own code and the
// first EAN; the segments and gaps are those of reading each
// line's article, code and EAN by its own statements.
TEST_F(EDIInvoic, EdinetArticlesReadTogetherGiveEachLinesOwnCodeAndEan)
{
    // These three tables are not in the fixture's list, so the test empties them here and again at
    // its end.
    Db().Truncate({QStringLiteral("cikk"), QStringLiteral("idegencikk"), QStringLiteral("cikk_vonalkodok")});
    // A-1 has a code for each of two partners and two EANs, with the later key inserted first, so
    // neither the wrong partner nor insertion order goes unnoticed. B-2 has no EAN and C+3 has no
    // partner code. D-4 has a code only for partner 6, which must count as missing for partner 5.
    Db().Exec(QStringLiteral(
        "insert into cikk (kod, cikkszam, nev) values (11, 'A-1', 'Doboz'), (12, 'B-2', 'Címke'), (13, 'C+3', 'Tasak'),"
        " (14, 'D-4', 'Más');"
        "insert into idegencikk (kod, cikk, partner, cikkszam) values (2, 11, 5, 'V:A1'),"
        " (3, 11, 6, 'MAS-A1'), (4, 12, 5, 'V-B2'), (5, 14, 6, 'MAS-D4');"
        "insert into cikk_vonalkodok (cikvk_kod, cikvk_cikkkod, cikvk_vonalkod) values (7, 11, '5990000000111'),"
        " (6, 11, '5990000000104'), (8, 13, '5990000000135'), (9, 14, '5990000000142')"));
    TSzamla sz = Szamla();
    // A-1 stands on two lines, so one article read must serve both. The number in the name ends at
    // a space, at a line break or at the end of the text.
    sz.Sorok = {Sor("Doboz Cikkszám: A-1 nagy", "T101", "2", "10", "27"), Sor("Címke Cikkszám: B-2", "T101", "1", "5", "27"),
                Sor("Doboz újra Cikkszám: A-1", "T102", "3", "10", "27"), Sor("Tasak Cikkszám: C+3\nmásodik sor", "T101", "1", "1", "5"),
                Sor("Más Cikkszám: D-4", "T101", "1", "1", "27")};
    const int kod = Ment(sz);
    const ediinvoic::TEDIEredmeny r = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDINET"));
    EXPECT_FALSE(r.Megszakitva);

    // Each line by its own statements.
    QStringList vartSegmensek, vartHibak;
    int n = 0;
    // Must follow the order of sz.Sorok, because the line number n goes into the expected LIN
    // segment.
    for (const char* c : {"A-1", "B-2", "A-1", "C+3", "D-4"}) {
        ++n;
        // Within this loop sz is the article number and hides the invoice of the same name.
        const QString sz = QString::fromLatin1(c);
        const QString ck = Db().QueryValue(QStringLiteral("select kod from cikk where cikkszam = '%1'").arg(sz));
        // The lowest key wins when there are several codes. coalesce turns a missing row into an
        // empty text, which is tested below.
        QString idegen = Db().QueryValue(QStringLiteral("select coalesce((select cikkszam from idegencikk where partner = 5"
                                                        " and cikk = %1 order by kod limit 1), '')").arg(ck));
        QString ean = Db().QueryValue(QStringLiteral("select coalesce((select cikvk_vonalkod from cikk_vonalkodok where"
                                                     " cikvk_cikkkod = %1 order by cikvk_kod limit 1), '')").arg(ck));
        // A missing code adds an error to the list and a fixed text to the segment, so the line
        // still keeps its place in the message.
        if (idegen.isEmpty()) {
            vartHibak << QStringLiteral("Hiba! A ") + sz + QStringLiteral(" cikkszámhoz nincs felvéve az idegen partnerkód a cikktörzsben!");
            idegen = QStringLiteral("Nincs Idegen cikkszám megadva");
        }
        if (ean.isEmpty()) {
            vartHibak << QStringLiteral("Hiba! A ") + sz + QStringLiteral(" cikkszámhoz nincs felvéve a vonalkód (EAN13) a cikktörzsben!");
            ean = QStringLiteral("Nincs EAN kód megadva");
        }
        vartSegmensek << QStringLiteral("LIN+%1++%2:EN").arg(n).arg(ean) << QStringLiteral("PIA+1+%1:IN").arg(idegen);
    }
    QStringList segmensek;
    for (const TSzegmens& s : Szegmensek(ediinvoic::Lezart(r.EDI))) {
        if (s[0][0] == QLatin1String("LIN"))
            segmensek << QStringLiteral("LIN+%1++%2").arg(s[1][0], s[3].join(QLatin1Char(':')));
        // Only the PIA segments with IN are compared. Had the colon in V:A1 not been released, the
        // second component would be A1 and the segment would be missed here.
        if (s[0][0] == QLatin1String("PIA") && s[2].value(1) == QLatin1String("IN"))
            segmensek << QStringLiteral("PIA+1+%1").arg(s[2].join(QLatin1Char(':')));
    }
    EXPECT_EQ(segmensek, vartSegmensek);
    // These two tie the expected list to fixed values, so a mistake in the queries above cannot
    // pass by matching the same mistake in the generator.
    EXPECT_EQ(vartSegmensek.value(1), QStringLiteral("PIA+1+V:A1:IN")) << "the partner's own code";
    EXPECT_EQ(vartSegmensek.value(0), QStringLiteral("LIN+1++5990000000104:EN")) << "the first EAN";
    for (const QString& h : vartHibak)
        EXPECT_TRUE(r.Hibalista.contains(h)) << h.toStdString();
    // Three are due: the EAN of B-2 and the partner codes of C+3 and D-4. Since each of these
    // texts ends in this word, the count also shows that no other gap was reported.
    EXPECT_EQ(r.Hibalista.count(QStringLiteral("cikktörzsben!")), vartHibak.size());
    Db().Truncate({QStringLiteral("cikk"), QStringLiteral("idegencikk"), QStringLiteral("cikk_vonalkodok")});
}

TEST(EDIKodok, UnitCodesAndVatCategories)
{
    // One unit with its code for each of the two receivers. Of these only "MTR" differs: it stays
    // MTR for Editel and becomes PCE for EdiNET.
    struct TMe {
        const char* Me;
        const char* Editel;
        const char* EdiNET;
    } egysegek[] = {{"db", "PCE", "PCE"}, {"kg", "KGM", "KGM"}, {"MTR", "MTR", "PCE"}, {"csom.", "PA", "PA"},
                    {"óra", "HUR", "HUR"}, {"ÓRA", "HUR", "HUR"}, {"DB", "PCE", "PCE"}, {"ív", "PCE", "PCE"},
                    {"hó", "MON", "MON"}, {"hónap", "MON", "MON"}, {"kilométer", "KTM", "KTM"},
                    {"köbméter", "MTQ", "MTQ"}, {"méter", "MTR", "MTR"}, {"folyóméter", "MTR", "MTR"},
                    {" Óra ", "HUR", "HUR"}};
    for (const TMe& e : egysegek) {
        SCOPED_TRACE(e.Me);
        // true asks for the Editel code, false for the EdiNET one. The table also shows that case
        // and outer spaces do not matter, and that "köbméter" and "kilométer" must not be taken
        // for "méter".
        EXPECT_EQ(ediinvoic::EgysegKod(QString::fromUtf8(e.Me), true), e.Editel);
        EXPECT_EQ(ediinvoic::EgysegKod(QString::fromUtf8(e.Me), false), e.EdiNET);
    }
    // At 0 the exemption code picks the category, and an unknown code such as XYZ falls back to Z.
    // The rate 27 without a code gives S.
    struct TKat {
        const char* Afa;
        const char* Id;
        const char* Kat;
    } kategoriak[] = {{"27", "", "S"},    {"0", "THK", "Z"}, {"0", "TAM", "E"},  {"0", "FAD", "AC"},
                      {"0", "EAM", "G"},  {"0", "HO", "Z"},  {"0", "KBAET", "E"}, {"0", "XYZ", "Z"}};
    for (const TKat& k : kategoriak) {
        SCOPED_TRACE(k.Id);
        EXPECT_EQ(ediinvoic::AfaKategoria(Bcd(k.Afa), QString::fromLatin1(k.Id)), k.Kat);
    }
    // Each of the four service characters gets a "?" in front. CR and LF become one space each, so
    // a CRLF leaves two.
    EXPECT_EQ(ediinvoic::Ertek(QStringLiteral("a+b:c'd?e\r\nf")), "a?+b?:c?'d??e  f");
}

}  // namespace

}  // namespace test_ediinvoic
