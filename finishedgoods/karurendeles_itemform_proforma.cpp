// The proforma of a finished-goods customer order: one invoice line per
// order line, a discount line, product-fee lines with their invoice texts
// and a delivery-cost line, prepared here and handed to the invoice editor.

#include "finishedgoods/karurendeles_itemform.h"
#include "framework/nyomdaprofil.h"
#include "hooks/invoicinghooks.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/gui/guitools.h"

#include <QRegularExpression>

#include <cmath>

using keszarubelso::Ertek;
using keszarubelso::Nyit;
using TervixNaplo::Naploz;

namespace karurendeles_itemform {

// Defined here, where TClientDataSet is a complete type: Tetelek is a unique_ptr to one, and
// destroying it needs the full type.
TKaruProforma::TKaruProforma() = default;
TKaruProforma::~TKaruProforma() = default;

namespace {

// These switches decide both which columns ForrasSql selects and which of them
// KaruRendeles_ProformaAdatok reads. The two places must test the same switch, since a column left
// out of the select does not exist in the result set.
bool ArCsoport() { return TNyomdaProfil::Aktualis().KaruEgyediArak(); }
bool MasodikDijCsoport() { return TNyomdaProfil::Aktualis().Csoport415(); }
bool KiadasiCsoport() { return TNyomdaProfil::Aktualis().Csalad1(); }
bool Csalad5012() { return TNyomdaProfil::Aktualis().Csalad5012(); }

// Gives one row per order line, with the head fields repeated in each. The item is an inner join,
// while category and fees are outer joins, so a line whose item has no category or fee still gets
// its row.
QString ForrasSql()
{
    QString s = L("select\r   t.kod\r   ,f.kelt\r   ,f.megrendelesszam\r   ,f.kulsomegrszam\r"
                  "   ,(1.0)*coalesce(c.listaar * c.arfolyam) as ear");
    if (ArCsoport())
        s += L("\r   ,t.egyedi_cikk_ar,t.kedvezmeny");
    // The fee quantity is item mass times ordered pieces over 1000, and it is invoiced in kg: a
    // mass of 250 for 2000 pieces gives 500.
    for (const char* o : {"c.vtsz", "t.mennyiseg as db", "c.cikkszam", "c.cikkszam2", "c.nev as cikknev",
                          "c.listaardb", "c.afa", "c.meegyseg as me", "c.taskateg as kategkod", "tk.nev as kategnev",
                          "f.partner", "t.megjegyzes", "c.termekdij", "td.ar as td_ar", "td.nev as td_nev",
                          "td.vtsz as td_vtsz", "(c.tomeg * t.mennyiseg / 1000) as td_mennyiseg",
                          "td.szamlaszoveg as td_szamlaszoveg", "tdv.afa as td_afa"})
        s += L("\r   ,") + L(o);
    // The second fee repeats the td_ column names under the prefix td2_, which lets one lambda
    // further down build both kinds of fee line.
    if (MasodikDijCsoport())
        s += L("\r   ,c.termekdij2\r   ,c.kdtkod\r   ,td2.ar as td2_ar\r   ,td2.nev as td2_nev\r"
               "   ,td2.vtsz as td2_vtsz\r   ,(c.tomeg2 * t.mennyiseg / 1000) as td2_mennyiseg\r"
               "   ,td2.szamlaszoveg as td2_szamlaszoveg\r   ,tdv2.afa as td2_afa");
    if (KiadasiCsoport())
        s += L("\r   ,f.szallitas_szamlazando");
    s += L(" from karurendeltet t join karurendelfej f on (f.kod=t.rendelfej) join karucikk c on (c.kod=t.cikk)"
           " left outer join taskateg tk on (tk.kod=c.taskateg) left outer join termekdij td on (td.kod=c.termekdij)"
           " left outer join vtsz tdv on (tdv.kod=td.vtsz)");
    // Goes with the td2 and tdv2 columns above: selecting them without these joins would make the
    // statement invalid.
    if (MasodikDijCsoport())
        s += L("  left outer join termekdij td2 on (td2.kod=c.termekdij2)\r"
               "  left outer join vtsz tdv2 on (tdv2.kod=td2.vtsz)");
    s += L(" where t.rendelfej=:rendelfej order by t.kod");
    return s;
}

void Mezo(TClientDataSet* d, const char* aNev, TFieldType aTipus, int aMeret = 0)
{
    d->FieldDefs().Add(QString::fromLatin1(aNev), aTipus, aMeret);
}

// A missing field counts as 0, just like a null one. The callers rely on this for columns selected
// only under a switch, such as kedvezmeny, which they read without testing the switch.
double F(TDataSet* q, const char* aNev)
{
    TField* f = q->FindField(QString::fromLatin1(aNev));
    return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}
QString S(TDataSet* q, const char* aNev)
{
    TField* f = q->FindField(QString::fromLatin1(aNev));
    return f == nullptr ? QString() : f->AsString();
}

// The invoice text of a fee: "<CSERE>" the product, "<FT>" the amount as a
// whole number grouped by thousands with spaces, either in any case.
QString DijSzoveg(const QString& aSablon, const QString& aCikknev, double aOsszeg)
{
    // Rounds first, then turns a comma or a no-break space used as group separator into a plain
    // space: 1234567.4 becomes "1 234 567".
    QString ft = FormatFloat(QStringLiteral("#,##0"), std::round(aOsszeg));
    ft.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char(' '));
    QString r = aSablon;
    r.replace(QRegularExpression(QStringLiteral("<CSERE>"), QRegularExpression::CaseInsensitiveOption), aCikknev);
    r.replace(QRegularExpression(QStringLiteral("<FT>"), QRegularExpression::CaseInsensitiveOption), ft);
    return r;
}

}  // namespace

// Walks the order's rows once and writes the invoice lines into an in-memory table, gathering fee
// texts and the delivery flag on the way. Throws when the query gives no row, which is also the
// case for an order without lines.
std::unique_ptr<TKaruProforma> KaruRendeles_ProformaAdatok(int aRendelfej)
{
    Naploz(L("Új proforma számla készítése készáru megrendelésből>"));
    auto q = Nyit(ForrasSql(), {{"rendelfej", aRendelfej}});
    if (q->Eof())
        throw Exception(L("A megrendelés nem található!"));
    auto r = std::make_unique<TKaruProforma>();
    r->Partner = q->FieldByName(L("partner"))->AsInteger();
    const QVariant tipus = Ertek(L("select orszagtipus from partner where code=:p"), {{"p", r->Partner}});
    // -1 marks a partner whose country type could not be read, so it cannot be mistaken for type
    // 0.
    r->Orszagtipus = tipus.isValid() ? tipus.toInt() : -1;
    r->Teljesites = DateTimeToQDateTime(q->FieldByName(L("kelt"))->AsDateTime());
    r->Tetelek = std::make_unique<TClientDataSet>();
    TClientDataSet* t = r->Tetelek.get();
    // The field definitions must all be in place before CreateDataSet, which builds the table from
    // them.
    Mezo(t, "Netto", ftFloat);
    Mezo(t, "VTSZ", ftString, 20);
    Mezo(t, "DB", ftFloat);
    Mezo(t, "AFA", ftFloat);
    Mezo(t, "Nev", ftString, 250);
    Mezo(t, "ME", ftString, 20);
    Mezo(t, "KATEG", ftInteger);
    Mezo(t, "TASKATEG_KOD", ftInteger);
    Mezo(t, "kategnev", ftString, 100);
    t->CreateDataSet();
    const bool arCsoport = ArCsoport(), masodik = MasodikDijCsoport(), kiadasi = KiadasiCsoport();
    const bool csalad5012 = Csalad5012();
    bool szallitasSzamlazando = false;
    QString dijszovegek;
    // Appends one invoice line. With aKategoria set it copies the category from the current row of
    // q, so such a call is valid only while q stands on a row; the delivery line comes after the
    // loop and passes false.
    const auto sor = [&](double aNetto, const QVariant& aVtsz, double aDb, const QVariant& aAfa, const QString& aNev,
                         const QString& aMe, bool aKategoria) {
        t->Append();
        t->FieldByName(L("Netto"))->SetAsFloat(aNetto);
        t->FieldByName(L("VTSZ"))->SetAsVariant(aVtsz);
        t->FieldByName(L("DB"))->SetAsFloat(aDb);
        t->FieldByName(L("AFA"))->SetAsVariant(aAfa);
        t->FieldByName(L("Nev"))->SetAsString(aNev);
        t->FieldByName(L("ME"))->SetAsString(aMe);
        if (aKategoria) {
            t->FieldByName(L("KATEG"))->SetAsVariant(q->FieldByName(L("kategkod"))->AsVariant());
            if (csalad5012)
                t->FieldByName(L("TASKATEG_KOD"))->SetAsVariant(q->FieldByName(L("kategkod"))->AsVariant());
            t->FieldByName(L("kategnev"))->SetAsVariant(q->FieldByName(L("kategnev"))->AsVariant());
        }
        t->Post();
    };
    // Adds the fee line of the current row and its invoice text. aElotag picks the column set:
    // "td" reads td_ar, td_nev and so on, "td2" the same names for the second fee.
    const auto dij = [&](const char* aDij, const char* aElotag, const char* aNaplo) {
        const QString e = QString::fromLatin1(aElotag);
        const QByteArray ar = (e + L("_ar")).toLatin1(), nev = (e + L("_nev")).toLatin1(),
                         vtsz = (e + L("_vtsz")).toLatin1(), menny = (e + L("_mennyiseg")).toLatin1(),
                         szoveg = (e + L("_szamlaszoveg")).toLatin1(), afa = (e + L("_afa")).toLatin1();
        // An item without a fee code, or a fee without a positive price, gives neither a line nor
        // a text; nulls arrive here as 0.
        if (!(F(q.get(), aDij) > 0 && F(q.get(), ar.constData()) > 0))
            return;
        // The quantity is rounded to two decimals before use, so the line and the amount in the
        // text agree: 12.3456 kg becomes 12.35, and at a price of 100 the text says 1 235.
        const double db = std::round(F(q.get(), menny.constData()) * 100) / 100;
        const double tdAr = F(q.get(), ar.constData());
        sor(tdAr, q->FieldByName(QString::fromLatin1(vtsz))->AsVariant(), db,
            q->FieldByName(QString::fromLatin1(afa))->AsVariant(),
            TervixCommonTools::CrossTrans(L("Termékdíj")) + L(" - ") + S(q.get(), nev.constData()) + L(" (") +
                S(q.get(), "cikknev") + L(")"),
            L("kg"), false);
        const QString txt = DijSzoveg(S(q.get(), szoveg.constData()), S(q.get(), "cikknev"), db * tdAr);
        Naploz(L(aNaplo) + txt);
        // Each text is preceded by a carriage return, so the collected memo text starts with one
        // whenever it is not empty.
        dijszovegek += QLatin1Char('\r') + txt;
    };
    for (; !q->Eof(); q->Next()) {
        double ar = F(q.get(), "ear");
        if (arCsoport && F(q.get(), "egyedi_cikk_ar") > 0) {
            // The order's own price is meant per listaardb pieces: 5000 with a listaardb of 1000
            // gives 5 a piece. A missing value, 0 or 1 divides by 1, which also rules out a
            // division by zero.
            const double n = F(q.get(), "listaardb") > 1 ? F(q.get(), "listaardb") : 1;
            ar = F(q.get(), "egyedi_cikk_ar") / n;
        }
        QString szoveg = S(q.get(), "cikkszam");
        if (!S(q.get(), "cikkszam2").trimmed().isEmpty())
            szoveg += L(", ") + S(q.get(), "cikkszam2");
        szoveg += L(", ") + S(q.get(), "cikknev");
        double suly = F(q.get(), "td_mennyiseg");
        if (masodik)
            suly += F(q.get(), "td2_mennyiseg");
        szoveg += L(" (") + FormatFloat(QStringLiteral(",0.00"), suly) + L(" kg)");
        szoveg += L(", ") + S(q.get(), "megrendelesszam");
        if (!S(q.get(), "kulsomegrszam").trimmed().isEmpty())
            szoveg += L(", PO: ") + S(q.get(), "kulsomegrszam");
        // The kdtkod column is selected only together with the second fee, hence the test for the
        // field itself.
        if (q->FindField(L("kdtkod")) != nullptr && !S(q.get(), "kdtkod").isEmpty())
            szoveg += QStringLiteral("(KDT: %1)").arg(S(q.get(), "kdtkod"));
        const QVariant vtsz = q->FieldByName(L("vtsz"))->AsVariant();
        const QVariant afa = q->FieldByName(L("afa"))->AsVariant();
        const double db = F(q.get(), "db");
        const QString me = S(q.get(), "me");
        sor(ar, vtsz, db, afa, szoveg, me, true);
        Naploz(L("  > új tétel: ") + szoveg);
        const double kedv = F(q.get(), "kedvezmeny");
        if (kedv > 0) {
            const QString kedvSzoveg = FormatFloat(QStringLiteral("0.##"), kedv) + L("% ") +
                                       TervixCommonTools::CrossTrans(L("engedmény"));
            // The discount is a line of its own with the same quantity and VAT but a negative unit
            // price. Multiplying by the percentage and truncating before the division by 100 cuts
            // it to two decimals: a price of 12.345 at 10 percent gives 123.45, then 123, then
            // -1.23.
            sor(-double(TervixUtils::BiztonsagosTrunc(ar * kedv)) / 100, vtsz, db, afa, L(" ") + kedvSzoveg, me, true);
            Naploz(L("  > új tétel: ") + szoveg + L(" ") + kedvSzoveg);
        }
        // Fee lines are appended right after their product and its discount, so the invoice keeps
        // them together.
        dij("termekdij", "td", "  > új termékdíj: ");
        if (masodik)
            dij("termekdij2", "td2", "  > új termékdíj2: ");
        // The switch is tested first because the column exists only with it. The flag belongs to
        // the order head, so however many rows carry it, one delivery line results.
        if (kiadasi && q->FieldByName(L("szallitas_szamlazando"))->AsBoolean())
            szallitasSzamlazando = true;
    }
    // The delivery-cost line: the rate in the VAT column, the tariff number empty.
    if (szallitasSzamlazando)
        sor(0, QString(), 1, 27, L("Szállítási költség"), L("db"), false);
    // The loop has run q to its end; back on the first row, the head fields can be read again.
    q->First();
    r->Megjegyzes = S(q.get(), "megrendelesszam").trimmed();
    if (!S(q.get(), "kulsomegrszam").trimmed().isEmpty())
        r->Megjegyzes += L(", PO: ") + S(q.get(), "kulsomegrszam");
    r->MemoKiegeszites = dijszovegek;
    return r;
}

// Returns true and sets vSzamlaKod only when the editor hands back a positive key; otherwise
// vSzamlaKod keeps its value. An exception from the preparation passes on to the caller.
bool KaruRendeles_Proforma(int aRendelfej, int& vSzamlaKod)
{
    std::unique_ptr<TKaruProforma> adatok;
    {
        // The inner block ends the wait cursor before the editor opens.
        TWaitCursor homokora;
        adatok = KaruRendeles_ProformaAdatok(aRendelfej);
    }
    if (!InvoicingHooks.KaruProformaSzerkesztoProc)
        return false;
    const int kod = InvoicingHooks.KaruProformaSzerkesztoProc(*adatok);
    if (kod <= 0)
        return false;
    vSzamlaKod = kod;
    return true;
}

}  // namespace karurendeles_itemform
