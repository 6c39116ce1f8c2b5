/*
 * Builds the HTML of an order-confirmation letter from a head row, its part rows and its price
 * rows, and passes the result to the viewer or the mail editor. Control runs from a stored code
 * through TTaroltVisszaigazolas, which opens the three queries, to VisszaigazoloLevelHTML, which
 * appends to a TTervixLevel strictly in reading order, and ends with the finished text. The shared
 * Beallitas switches and the IsNyomda codes decide which blocks and wordings appear. The upload
 * link for the portal is made from the option table and is used both as a button in the letter and
 * on the clipboard. ProjektLevelAdatok stands apart and fills a message record from a project.
 */
#include "communication/letters/visszaigazololevel.h"

#include "communication/letters/tervixlevel.h"
#include "framework/mailsecret.h"
#include "communication/mail/tervixemail.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixprojectdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "ui/htmleditor.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>

#include <cmath>
#include <memory>

namespace VisszaigazoloLevel {

// Shared by every letter and read while the letter is being built, so a change takes effect from
// the next build, for stored confirmations too.
TVisszaigazolasBeallitas Beallitas;

// Option names of the upload link. The test-mode option switches only between the two hosts; the
// two token parts are the same in both modes.
const QString QWPortalHostOpcio = QStringLiteral("QW_PORTAL_HOST");
const QString QWTesztPortalHostOpcio = QStringLiteral("QW_TESZT_PORTAL_HOST");
const QString QWTokenElotagOpcio = QStringLiteral("QW_FELTOLTES_TOKEN_ELOTAG");
const QString QWTokenUtotagOpcio = QStringLiteral("QW_FELTOLTES_TOKEN_UTOTAG");
const QString QWTesztModOpcio = QStringLiteral("QW_TESZT_MUKODESI_MOD");

namespace {

using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;

const QString CAdatCimke = QStringLiteral("adat_cimke");
const QString CAdat = QStringLiteral("adat");
const QString CArCimke = QStringLiteral("ar_cimke");
const QString CAr = QStringLiteral("ar");

// To be applied exactly once per value: a second pass would turn an already escaped &amp; into
// visible text.
QString Esc(const QString& s)
{
    return s.toHtmlEscaped();
}

// Texts of the HTML editor or the opening-text dialog: HTML as it is, plain
// text escaped.
QString HtmlVagyEsc(const QString& s)
{
    return TervixUtils::IsHTMLSzoveg(s) ? s : Esc(s);
}

// Reads the current row of one data set by field name.
class TSor {
public:
    // Keeps only the pointer: the data set must outlive the reader, and every read follows its
    // cursor, so one TSor serves a whole First/Next loop.
    explicit TSor(TDataSet* d) : FD(d) {}
    TField* F(const QString& n) const { return FD->FieldByName(n); }
    // Asked before reading columns that a data set may lack, here afa of the price rows and
    // imprimalas of the head.
    bool Van(const QString& n) const { return FD->FindField(n) != nullptr; }
    QString S(const QString& n) const { return F(n)->AsString(); }
    QString E(const QString& n) const { return Esc(S(n)); }
    QString Disp(const QString& n) const { return Esc(F(n)->DisplayText()); }
    double D(const QString& n) const { return F(n)->AsFloat(); }
    // A stored amount for exact sums: the float columns read as Currency,
    // the four decimals money is entered with.
    TBcd N(const QString& n) const { return TBcd(F(n)->AsCurrency()); }
    int I(const QString& n) const { return F(n)->AsInteger(); }
    bool B(const QString& n) const { return F(n)->AsBoolean(); }

private:
    TDataSet* FD;
};

// The text has to arrive ready as HTML, because it is passed on unescaped. An empty label is used
// for continuation rows, such as the paper under its part.
void Adat(TTervixLevel& l, const QString& cimke, const QString& szoveg)
{
    l.AdatSorSpacerrel(cimke, szoveg, CAdatCimke, CAdat);
}

// Counterpart of Adat for prices; the amount comes in as finished text, with unit and VAT note
// already attached.
void Ar(TTervixLevel& l, const QString& cimke, const QString& szoveg)
{
    l.ArSorSpacerrel(cimke, szoveg, CArCimke, CAr);
}

// The VAT note placed after a net price. A rate of 27 gives " + 27 % ÁFA", a rate of 0 gives " +
// ÁFA". Printer 237 gets the form without a percentage at any rate, and printer 373 gets nothing
// when the rate is 0 or less.
QString AfaSzoveg(const TTervixLevel& l, int afa)
{
    if (!IsNyomda(237) && afa > 0)
        return QStringLiteral(" + ") + QString::number(afa) + QStringLiteral(" % ") + l.Szotar(QStringLiteral("ÁFA"));
    if (IsNyomda(373))
        return QString();
    return QStringLiteral(" + ") + l.Szotar(QStringLiteral("ÁFA"));
}

// Adds the clerk's line for three printer codes only. A user that can't be found still gives the
// labels, with empty values behind them.
void Ugyintezo(TTervixLevel& l, int userkod)
{
    if (!IsNyomdaIn({237, 427, 10427}))
        return;
    const TTervixUserData* u = TervixCommonTools::GetUserData(userkod);
    const bool van = u && u->Letezik();
    QString s = l.Szotar(QStringLiteral("Ügyintézőnk")) + QStringLiteral(": ") + (van ? Esc(u->daNev()) : QString());
    // The string closes the paragraph of the name and leaves the last one, the e-mail, open. It
    // therefore relies on Iktatoszam enclosing its text in a paragraph of its own.
    if (IsNyomdaIn({427, 10427}))
        s += QStringLiteral("\r</P><P class=\"iktszam\">") + l.Szotar(QStringLiteral("Tel.")) + QStringLiteral(": ") +
             (van ? Esc(u->daTel()) : QString()) + QStringLiteral("</P>\r<P class=\"iktszam\">") +
             l.Szotar(QStringLiteral("E-mail")) + QStringLiteral(": ") + (van ? Esc(u->daEmail()) : QString());
    l.Iktatoszam(s);
}

// Lists the customer's data from the partner record and the contact from the job bag's current
// row, not from the stored confirmation. If neither record exists, only the title and the blank
// rows remain.
void CegAdatok(TTervixLevel& l, const TSor& fej)
{
    l.CimSorSpacerrel(l.Szotar(QStringLiteral("Megrendelő adatai")), QStringLiteral("cim"));
    // Leaves out the row when the value is empty and does the escaping, so callers hand over raw
    // text.
    auto sor = [&l](const char16_t* cimke, const QString& ertek) {
        if (!ertek.isEmpty())
            Adat(l, QString::fromUtf16(cimke), Esc(ertek));
    };
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(fej.I(QStringLiteral("partner")));
    if (p && p->Letezik()) {
        // A column the partner record doesn't have reads as empty, and sor then drops its row.
        auto mezo = [p](const char* n) {
            const TField* f = p->FindField(QLatin1String(n));
            return f ? f->AsString() : QString();
        };
        sor(u"Neve", p->daCegnev());
        sor(u"Cégjegyzékszáma", mezo("cg"));
        sor(u"Adószáma", mezo("adoszam"));
        sor(u"Bankszámlaszáma", mezo("bank"));
        sor(u"Képviseletére jogosult személy", mezo("ugyvezeto"));
        sor(u"Címe", p->dacim());
        sor(u"Telefonszáma", p->daTel());
        sor(u"Fax száma", mezo("fax"));
    }
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(fej.I(QStringLiteral("taskaszam")));
    if (t && t->Letezik() && t->daNevKod() > 0) {
        TTervixNevData* n = TervixCommonTools::GetNevData(t->daNevKod());
        if (n && n->Letezik()) {
            sor(u"Kapcsolattartó személye", n->daNev());
            sor(u"Kapcsolattartó telefonszáma", n->daElsoTelefon());
            sor(u"Kapcsolattartó e-mail címe", n->daEmail());
        }
    }
    l.UresSor(2);
}

// Returns a complete table row, which is why it is added after the inner table has been closed.
// The link is escaped because it stands inside a quoted attribute.
QString FeltoltesGomb(const TTervixLevel& l, const QString& link)
{
    return QStringLiteral("<TR><TD><P class=\"text\"><DIV ALIGN=CENTER><a href=\"") + Esc(link) +
           QStringLiteral("\" style=\"font-family: 'Helvetica Neue', Helvetica, Arial,"
                          " sans-serif;box-sizing: border-box;text-decoration: none;display: inline-block;margin-bottom: 0;"
                          "font-weight: normal;text-align: center;vertical-align: middle;touch-action: manipulation;cursor: "
                          "pointer;background-image: none;border: 1px solid transparent;white-space: nowrap;color: #fff;"
                          "background-color: #337ab7;border-color: #2e6da4;padding: 3px 8px;"
                          "font-size: 12px;line-height: 1.42857143;border-radius: 4px;\">") +
           l.Szotar(QStringLiteral("Fájlfeltöltés")) + QStringLiteral("</A></DIV><BR></TD></TR>");
}

// Fills the signature record first, then has the signature written from it and closes the letter,
// so nothing may be appended to l afterwards.
void Alairo(TTervixLevel& l, const TSor& fej)
{
    TTervixLevelAlairoRecord& a = l.AlairasAdat;
    a.AlairoNev = fej.E(QStringLiteral("alanev"));
    a.AlairoBeosztas = fej.E(QStringLiteral("alabeoszt"));
    const TTervixUserData* u = TervixCommonTools::GetUserData(fej.I(QStringLiteral("userkod")));
    if (u && u->Letezik()) {
        // The signer's name is stored in the head and may differ from the user's present name;
        // phone and e-mail are taken only when the two agree, so that a signer isn't shown with
        // another person's contacts.
        if (u->daNev() == fej.S(QStringLiteral("alanev"))) {
            a.AlairoTel = Esc(u->daTel());
            a.AlairoEmail = Esc(u->daEmail());
        }
        a.AlairoHTML = u->daAlairas();
    }
    if (Beallitas.Valairo2Kell) {
        a.Alairo2Nev = Esc(Beallitas.Valanev);
        a.Alairo2Beosztas = Esc(Beallitas.Valabeoszt);
    } else {
        // Cleared so that a second signer already in the record doesn't get into this letter.
        a.Alairo2Nev.clear();
        a.Alairo2Beosztas.clear();
    }
    // A null date leaves the place empty after the town and comma instead of formatting a zero
    // date.
    const TField* kelt = fej.F(QStringLiteral("kelt"));
    a.Kelt = Esc(TervixCommonTools::Nyomda.Varos) + QStringLiteral(", ") +
             (kelt->IsNull() ? QString() : FormatDateTime(l.SzotarDatum(), kelt->AsDateTime()));
    l.Alairas();
    l.LevelVege();
}

}  // namespace

// Opens head, parts and price items of one code together. The order by id fixes the sequence of
// the rows in the letter; an unknown code gives three empty data sets.
TTaroltVisszaigazolas::TTaroltVisszaigazolas(int aKod)
{
    Fej.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from visszafo where kod = :kod")));
    Al.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from visszaal where kod = :kod order by id")));
    Ar.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from vlevelar where kod = :kod order by id")));
    for (TTervixQuery* q : {Fej.get(), Al.get(), Ar.get()}) {
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
        q->Open();
    }
}

TTaroltVisszaigazolas::~TTaroltVisszaigazolas() = default;

// Works on whichever data sets have the expected columns, so the rows needn't come from
// TTaroltVisszaigazolas. The head must stand on the row to print; the part and price sets are read
// from First and, once read, are left at the end.
void VisszaigazoloLevelHTML(TTervixLevel& l, TDataSet* aFej, TDataSet* aAl, TDataSet* aAr)
{
    using TervixUtils::BiztonsagosTruncHanyados;
    const TSor fej(aFej);
    // Short readers of the head: s gives raw text for tests and for content that is already HTML,
    // e gives escaped text for output.
    auto s = [&fej](const char* n) { return fej.S(QLatin1String(n)); };
    auto e = [&fej](const char* n) { return fej.E(QLatin1String(n)); };
    auto b = [&fej](const char* n) { return fej.B(QLatin1String(n)); };
    auto d = [&fej](const char* n) { return fej.D(QLatin1String(n)); };

    // Must come before the first Szotar call, since the labels are translated with the dictionary
    // stored in this confirmation.
    l.SzotarFeltoltes(s("szotar"));
    l.FejlecLogoval(QStringLiteral("Visszaigazoló levél"), fej.I(QStringLiteral("cegkod")));
    Ugyintezo(l, fej.I(QStringLiteral("userkod")));
    l.Iktatoszam(l.Szotar(QStringLiteral("Iktatási szám")) + QStringLiteral(": ") + e("kod"));
    if (Beallitas.LevelCegnevIs)
        l.Cegnev((IsNyomda(370) ? QStringLiteral("Megrendelő:<BR>") : QString()) + QStringLiteral("<B>") + e("ceg") +
                 QStringLiteral("</B><BR>") + e("isz") + u' ' + e("varos") + QStringLiteral("<BR>") + e("utca"));
    l.Megszolitas(e("megszolit"));
    l.NagySzoveg(HtmlVagyEsc(s("fej")));
    l.BelsoTablaKezd(QString());
    if (Beallitas.VisszaigCegadatok)
        CegAdatok(l, fej);

    // From here the head's own flags decide about each row: a set flag prints the row even if its
    // text is empty.
    if (b("lcim"))
        l.CimSorSpacerrel(e("cim"), QStringLiteral("cim"));
    if (b("lleiras"))
        l.LeirasSorSpacerrel(s("leiras"), CAdat);
    if (b("lmeret"))
        Adat(l, QStringLiteral("Méret"), e("meret"));
    if (b("lterjed"))
        Adat(l, QStringLiteral("Terjedelem"), e("terjedelem"));
    if (b("lpld"))
        Adat(l, QStringLiteral("Példányszám"), e("pld"));
    if (b("lhozott"))
        Adat(l, QStringLiteral("Hozott anyag"), e("hozott"));

    // Each part takes two rows: type with pages, colours and other data, then the paper under an
    // empty label.
    if (b("ltag")) {
        l.LeirasSorSpacerrel(l.Szotar(QStringLiteral("Nyomás")), CAdatCimke);
        const TSor al(aAl);
        for (aAl->First(); !aAl->Eof(); aAl->Next()) {
            Adat(l, al.S(QStringLiteral("tipus")),
                 al.E(QStringLiteral("oldal")) + u' ' + al.E(QStringLiteral("szin")) + u' ' +
                     al.E(QStringLiteral("egyeb")));
            Adat(l, QString(), al.E(QStringLiteral("papir")));
        }
    }
    if (b("lkoteszet"))
        Adat(l, QStringLiteral("Kötészet"), e("koteszet"));

    // Unit shown after the prices: dev EUR with kime 1000db gives EUR/1000db. The ft text steps in
    // only when both are empty. Escaping waits until the parts are joined, so it happens once.
    QString egyseg = s("dev");
    if (!s("kime").isEmpty())
        egyseg += u'/' + s("kime");
    if (egyseg.isEmpty())
        egyseg = s("ft");
    egyseg = Esc(egyseg);

    if (b("bontottar")) {
        Ar(l, QStringLiteral("Művelet"), fej.Disp(QStringLiteral("kimuv")) + u' ' + egyseg);
        Ar(l, QStringLiteral("Anyag"), fej.Disp(QStringLiteral("kianyag")) + u' ' + egyseg);
        if (d("kialv") != 0)
            Ar(l, QStringLiteral("Alvállalkozó"), fej.Disp(QStringLiteral("kialv")) + u' ' + egyseg);
    }

    const int afa = fej.I(QStringLiteral("afa"));
    const QString afaSzoveg = AfaSzoveg(l, afa);
    const QString arFormatum = QStringLiteral("# ### ##0.00###");
    const double kitotal = d("kitotal");
    // A zero unit price prints no unit price rows, but the totals below are still calculated from
    // the other items.
    if (kitotal != 0) {
        Ar(l, QStringLiteral("Nettó egységár"), FormatFloat(arFormatum, kitotal) + u' ' + egyseg + afaSzoveg);
        // Gross unit price for display only, not truncated: 12.5 at 27 % gives 12.5 * 127 / 100 =
        // 15.875.
        if (Beallitas.VisszaigBrutto)
            Ar(l, QStringLiteral("Bruttó egységár"),
               FormatFloat(arFormatum, kitotal * (afa + 100) / 100) + u' ' + egyseg);
    }

    // The sums are exact; whole numbers are taken where the gross of an item
    // is truncated and once for each total.
    const TBcd szaz(100);
    const TBcd kiegyeb = fej.N(QStringLiteral("kiegyeb"));
    if (!kiegyeb.IsZero())
        Ar(l, s("egyebar"), fej.Disp(QStringLiteral("kiegyeb")) + u' ' + e("ft2") + afaSzoveg);
    // brutto starts with the truncated gross of the extra price and netto with its exact net. At
    // 27 %, 300.4 gives 381.508, so brutto is 381 while netto stays 300.4.
    qint64 brutto = BiztonsagosTruncHanyados(TBcd(afa + 100) * kiegyeb, szaz);
    TBcd netto = kiegyeb;

    const TSor ar(aAr);
    // Without an afa column the head's rate applies to every item, and the item's text carries no
    // VAT note.
    const bool vanAfa = ar.Van(QStringLiteral("afa"));
    for (aAr->First(); !aAr->Eof(); aAr->Next()) {
        const TBcd db = ar.N(QStringLiteral("db"));
        const TBcd ear = ar.N(QStringLiteral("ear"));
        QString t = FormatFloat(QStringLiteral("# ###.##"), ar.D(QStringLiteral("db"))) + QStringLiteral(" x ") +
                    FormatFloat(QStringLiteral("# ### ##0.00##"), ar.D(QStringLiteral("ear"))) + u' ' +
                    ar.E(QStringLiteral("me"));
        const int tetelAfa = vanAfa ? ar.I(QStringLiteral("afa")) : afa;
        // Each item is truncated before it is added, so the order of steps affects the total: two
        // items of 2 x 10.99 at 27 % give 27 + 27 = 54, while truncating their sum of 55.8292
        // would give 55.
        brutto += BiztonsagosTruncHanyados(ear * db * TBcd(tetelAfa + 100), szaz);
        netto = netto + db * ear;
        if (!vanAfa)
            t += u' ';
        else if (tetelAfa > 0)
            t += QStringLiteral(" + ") + QString::number(tetelAfa) + QStringLiteral(" % ") +
                 l.Szotar(QStringLiteral("ÁFA"));
        Ar(l, ar.S(QStringLiteral("nev")), t);
    }

    // n = nettodb / szamlaegyseg: the totals are taken over that denominator.
    const int egysegDb = fej.I(QStringLiteral("szamlaegyseg"));
    // The price kitotal is meant per szamlaegyseg pieces; 0 is taken as 1, which keeps the
    // divisions below valid.
    const TBcd nevezo(egysegDb == 0 ? 1 : egysegDb);
    const TBcd kitotalSzorDb = fej.N(QStringLiteral("kitotal")) * fej.N(QStringLiteral("nettodb"));
    // Everything is brought over the common denominator and truncated once. With kitotal 12.5,
    // nettodb 2500, szamlaegyseg 1000 and netto 300.4: (31250 + 300400) / 1000 = 331.65, printed
    // as 331.
    if (Beallitas.VisszaigNetto)
        Ar(l, QStringLiteral("Nettó összköltség"),
           TervixUtils::EzresTagoltEgesz(double(BiztonsagosTruncHanyados(kitotalSzorDb + netto * nevezo, nevezo))) +
               u' ' + e("dev") + afaSzoveg);
    // The unit price part gets the head's rate here, while brutto already contains each item's
    // own. Continuing the example at 27 % with brutto 381: (31250 * 127 + 381 * 100 * 1000) /
    // 100000 = 420.6875, printed as 420.
    if (Beallitas.VisszaigBrutto)
        Ar(l, QStringLiteral("Bruttó összköltség"),
           TervixUtils::EzresTagoltEgesz(double(BiztonsagosTruncHanyados(
               kitotalSzorDb * TBcd(afa + 100) + TBcd::FromInt64(brutto) * szaz * nevezo, szaz * nevezo))) +
               u' ' + e("dev"));

    const double tdkg = d("tdkg");
    // Without a calculated weight the free text netto is printed, if there is any; the product fee
    // needs the weight and is left out in that case.
    if (tdkg <= 0) {
        if (!s("netto").isEmpty())
            Adat(l, QStringLiteral("Késztermék nettó súlya"), e("netto"));
    } else {
        Adat(l, QStringLiteral("Késztermék nettó súlya"), TervixUtils::SzamFormazas(2, tdkg) + QStringLiteral(" kg"));
        const double tdar = d("tdar");
        if (tdar > 0) {
            QString t = fej.Disp(QStringLiteral("tdar")) + QStringLiteral(" Ft/kg ") + afaSzoveg;
            const double nettodb = d("nettodb");
            // The fee per 1000 pieces needs a positive whole piece count, which also rules out
            // dividing by zero. With tdar 85, tdkg 120 and nettodb 5000 it is 85 * 120 / 5000 *
            // 1000 = 2040.
            if ((TervixCommonTools::IsNyomda5088Csoport() || TervixCommonTools::IsFlexoProgram()) && nettodb > 0 &&
                nettodb == std::trunc(nettodb))
                t += QStringLiteral("<BR>") + TervixUtils::SzamFormazas(2, tdar * tdkg / nettodb * 1000) +
                     QStringLiteral(" Ft/1000 db ") + afaSzoveg;
            Adat(l, QStringLiteral("Termékdíj"), t);
        }
    }

    // Printed even when empty, unlike the terms below, which go through haVan.
    Adat(l, QStringLiteral("Fizetési mód"), e("fizetes"));
    auto haVan = [&](const char16_t* cimke, const char* mezo) {
        if (!s(mezo).isEmpty())
            Adat(l, QString::fromUtf16(cimke), e(mezo));
    };
    haVan(u"Anyagleadás", "anyagle");
    if (fej.Van(QStringLiteral("imprimalas")))
        haVan(u"Imprimálás", "imprimalas");
    haVan(u"Csomagolás", "csomagolas");
    haVan(u"Szállítás", "szallitas");
    haVan(u"Szállítási határidő", "szallit");

    if (!s("htmlszoveg").isEmpty()) {
        l.UresSor(2);
        l.LeirasSorSpacerrel(s("htmlszoveg"), QString());
        l.UresSor(2);
    }
    if (b("szamlacim")) {
        Adat(l, QStringLiteral("Számlázási adatok"), e("szamlaceg"));
        Adat(l, QString(), e("szamlaisz") + u' ' + e("szamlavaros"));
        Adat(l, QString(), e("szamlautca"));
    }
    l.BelsoTablaVege();

    if (Beallitas.LegyenQWFeltoltesLink) {
        // Without the portal's settings the letter goes out without the button.
        try {
            // The link is made before Hozzaadas is entered, so when it throws, nothing of the
            // button has got into the letter.
            l.Hozzaadas(FeltoltesGomb(l, QWFajlFeltoltesLink(fej.I(QStringLiteral("taskaszam")))));
        } catch (const Exception& x) {
            TervixNaplo::NaplozHiba(QStringLiteral("Visszaigazolás fájlfeltöltés gomb nélkül: ") + x.Message());
        }
    }

    l.NagySzoveg(HtmlVagyEsc(s("memo")));
    l.NagySzoveg(HtmlVagyEsc(s("vege")));
    l.Udvozlet(e("udv"));
    Alairo(l, fej);
}

// Renders from the database on every call, so the text reflects the stored rows together with the
// settings valid now.
QString VisszaigazoloLevelSzoveg(int aKod)
{
    TTaroltVisszaigazolas t(aKod);
    TTervixLevel l;
    VisszaigazoloLevelHTML(l, t.Fej.get(), t.Al.get(), t.Ar.get());
    return l.Text();
}

void VisszaigazoloLevelMegtekintes(int aKod)
{
    HtmlEditor::HTMLMegtekintes(VisszaigazoloLevelSzoveg(aKod), QString());
}

// The letter is rendered before the editor opens, so an error in building it leaves no editor
// window behind. The code goes along with the VIG mark.
void VisszaigazoloLevelKuldes(int aKod, int aPartner, const QString& aNev, const QString& aEmail,
                              const QString& aTargy)
{
    const QString html = VisszaigazoloLevelSzoveg(aKod);
    TervixEmail::EmailSzerkesztoMegnyitasa(html, QStringLiteral("VIG"), aKod, aPartner, true, aTargy,
                                           TervixUtils::EmailCimFormazas(aNev, aEmail, QStringLiteral("TO:")),
                                           QString());
}

// The digest depends on the bytes, so the text is hashed in its ANSI encoding; accented letters
// would give another result in UTF-8. The result is 32 uppercase hex digits.
QString QWMD5Hex(const QString& aSzoveg)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(codepage::EncodeAnsi(aSzoveg), QCryptographicHash::Md5).toHex().toUpper());
}

// Throws if the host or either token part is empty. The letter catches this and goes out without
// the button, while the clipboard function lets it through to its caller.
QString QWFajlFeltoltesLink(int aTaskaszam)
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    const bool teszt = o->ReadBool(QWTesztModOpcio, false);
    const QString host = o->ReadText(teszt ? QWTesztPortalHostOpcio : QWPortalHostOpcio, QString()).trimmed();
    const QString elotag = MailSecret::UnprotectSecret(o->ReadText(QWTokenElotagOpcio, QString()));
    const QString utotag = MailSecret::UnprotectSecret(o->ReadText(QWTokenUtotagOpcio, QString()));
    if (host.isEmpty() || elotag.isEmpty() || utotag.isEmpty())
        throw Exception(QStringLiteral("A portál fájlfeltöltési linkjének beállításai hiányoznak!"));
    const QString ny = QString::number(TervixCommonTools::Nyomda.kod);
    // The order of the pieces is part of the token: for printer 237 and job bag 1500 the hashed
    // text is 237, the prefix, 1500, the suffix. The printer code also travels openly in the ny
    // parameter.
    const QString token = QWMD5Hex(ny + elotag + QString::number(aTaskaszam) + utotag);
    return QStringLiteral("https://") + host + QStringLiteral("/fajlok/nologin/") + token + QStringLiteral("?ny=") + ny;
}

void QWFajlFeltoltesLinkVagolapra(int aTaskaszam)
{
    // A job bag number of 0 or less means there is nothing to link to, so neither message nor copy
    // follows.
    if (aTaskaszam <= 0)
        return;
    const QString link = QWFajlFeltoltesLink(aTaskaszam);
    frmTervixMsgDialog::TervixShowMessage(link + QStringLiteral("\r(Vágólapra másolva.)"));
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(link);
}

// Fills the record from a project instead of a job bag: Taska receives the project's number, and
// the P: prefix and the PRJ type mark the difference. When no project data is returned, the record
// keeps its earlier contents.
void ProjektLevelAdatok(TervixCommonTools::TAutoUzenetRekord& aRekord, int aProjektKod)
{
    TTervixProjectData* p = TervixCommonTools::GetProjectData(aProjektKod);
    if (!p)
        return;
    aRekord.GyekesKod = p->daGazdaKod();
    aRekord.Partner = p->daPartnerKod();
    aRekord.NevKod = p->daNevKod();
    aRekord.TaskaCim = QStringLiteral("P:") + p->daSzamPartnerCim();
    aRekord.Taska = p->daSzam();
    aRekord.UzenetTaskaSzam = QString::number(p->daSzam());
    aRekord.UzenetTipus = QStringLiteral("PRJ");
    aRekord.Relacio = QStringLiteral("=");
    aRekord.Cegkod = p->daCegKod();
}

}  // namespace VisszaigazoloLevel
