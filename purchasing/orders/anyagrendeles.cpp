/*
 * Writes a purchase order as an HTML letter into a TTervixLevel, reading the head from rendfo and
 * its lines from rendal. Anyagrendeles_Level drives the builder from top to bottom: heading,
 * address, an inner table with one block per order line, closing texts, signature. The builder
 * holds the letter's state, so the order of the calls is the order on the page. Stored texts
 * become HTML before they are handed over, through Esc or, for the long texts, through
 * HtmlVagyEsc.
 */
#include "purchasing/orders/anyagrendeles.h"

#include "communication/letters/tervixlevel.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <memory>
#include "platform/core/utf8.h"

namespace Anyagrendeles {

namespace {

QString Esc(const QString& s) { return s.toHtmlEscaped(); }
// A stored long text: HTML as it stands, plain text escaped.
QString HtmlVagyEsc(const QString& s) { return TervixUtils::IsHTMLSzoveg(s) ? s : Esc(s); }

// The dictionary gives the word an empty translation ("Tétel ár=").
bool UresForditas(const QString& aSzotar, const QString& aSzo)
{
    // Entries may be separated by a bare CR, as in the dictionary Auto_Rendeles_Irasa stores, so
    // all line ends are brought to LF before the split.
    QString s = aSzotar;
    s.replace(L("\r\n"), L("\n")).replace(u'\r', u'\n');
    for (const QString& sor : s.split(u'\n', Qt::SkipEmptyParts)) {
        const int eq = sor.indexOf(u'=');
        // The first entry for the word decides: "Tétel ár=" gives true, "Tétel ár=Total" gives
        // false. Lines without an equals sign are passed over.
        if (eq >= 0 && sor.left(eq).compare(aSzo, Qt::CaseInsensitive) == 0)
            return sor.mid(eq + 1).isEmpty();
    }
    // A word missing from the dictionary does not count as emptied, so its row stays in the
    // letter.
    return false;
}

// html goes to the builder as it is; the caller must have escaped any stored text in it.
void Adat(TTervixLevel& l, const QString& cimke, const QString& html)
{
    l.AdatSorSpacerrel(cimke, html, L("adat_cimke"), L("adat"));
}

QString Szam(double x) { return FloatToStr(x); }

}  // namespace

QString SzaliranySzoveg(const TTervixLevel& aLevel, const QString& aSzalirany)
{
    const QString s = aSzalirany.toLower();
    if (s == L("h") || s == L("hossz"))
        return aLevel.Szotar(L("Hossz"));
    if (s == L("k") || s == L("kereszt"))
        return aLevel.Szotar(L("Kereszt"));
    // Returned as it was stored, not in the lower case used for comparing.
    return aSzalirany;
}

void Anyagrendeles_Level(TTervixLevel& aLevel, int aKod)
{
    TTervixLevel& l = aLevel;
    std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, L("select * from rendfo where kod=:kod")));
    fej->ParamByName(L("kod"))->SetAsInteger(aKod);
    fej->Open();
    const bool tekercs = TNyomdaProfil::Aktualis().Csalad431();
    // Both variants deliver a cegkod column, so the heading can read it in either case; without
    // the join to cikk it is a constant 0.
    std::unique_ptr<TTervixQuery> al(CreateTervixQuery(
        nullptr, tekercs ? L("select rendal.*, cikk.cegkod from rendal left join cikk on cikk.kod=rendal.cikk"
                             " where rendal.kod=:kod order by pkod")
                         : L("select *, 0 as cegkod from rendal where kod=:kod order by pkod")));
    al->ParamByName(L("kod"))->SetAsInteger(aKod);
    al->Open();
    // The helpers read from the open queries at the moment of the call, so a() and f() follow the
    // cursor of al through the loop.
    auto s = [&](const char* n) { return fej->FBN(L(n))->AsString(); };
    auto a = [&](const char* n) { return al->FBN(L(n))->AsString(); };
    auto f = [&](const char* n) { return al->FBN(L(n))->AsFloat(); };

    // The stored rows are replaced as a whole.
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::JoinOrStart);
    l.ResetLevel(L("anyagrendeles"), aKod);
    const QString szotar = s("szotar");
    // The dictionary has to be loaded before the first Szotar call, which supplies the letter's
    // labels.
    l.SzotarFeltoltes(szotar);

    al->First();
    // An order without lines has no row to take cegkod from and passes 0.
    l.FejlecLogoval(Esc(kxsimpletranstools::GlobalTransTool()->CrossTransEx(L("Megrendelés"))),
                    al->Eof() ? 0 : al->FBN(L("cegkod"))->AsInteger());
    l.Iktatoszam(Esc(l.Szotar(L("Iktatási szám"))) + L(": ") + Esc(s("kod")) + L("<BR>") + Esc(l.Szotar(L("Tárgy"))) +
                 L(": ") + Esc(l.Szotar(L("Megrendelés"))));
    const TTervixPartnerData* p = TervixCommonTools::GetPartnerData(fej->FBN(L("partner"))->AsInteger());
    // Without an existing partner the name and address stay blank, while the line breaks of the
    // block are kept.
    const bool van = p && p->Letezik();
    l.Cegnev(L("<B>") + (van ? Esc(p->daCegnev()) : QString()) + L("</B><BR>") + (van ? Esc(p->daIsz()) : QString()) +
             u' ' + (van ? Esc(p->daVaros()) : QString()) + L("<BR>") + (van ? Esc(p->daUtca()) : QString()));
    l.Megszolitas(Esc(s("megszolit")));
    l.NagySzoveg(HtmlVagyEsc(s("levstart")));
    l.BelsoTablaKezd(QString());

    // An emptied "Tétel ár" entry is how an order's dictionary switches off the line total; the
    // unit price is still printed.
    const bool tetelAr = !UresForditas(szotar, L("Tétel ár"));
    const bool portal = TNyomdaProfil::Aktualis().Csalad1();
    // Not every installation's result has this column, so it is looked for once here and read in
    // the loop only when present.
    const bool vanLeiras = al->FindField(L("cikkrendelesre")) != nullptr;
    int n = 0;
    for (al->First(); !al->Eof(); al->Next()) {
        l.CimSorSpacerrel(QString::number(++n) + L(".)"), L("cim"));
        Adat(l, L("Megnevezés"), L("<B>") + Esc(a("megnevezes")) + L("</B>"));
        QStringList meret;
        // Dimensions that are zero or missing are left out: 700, 1000 and 0 become "700 × 1000
        // mm". With none left the row is dropped.
        for (const char* m : {"meretx", "merety", "rnal_meretz"})
            if (f(m) > 0)
                meret << Szam(f(m));
        if (!meret.isEmpty())
            Adat(l, L("Méret"), meret.join(L(" × ")) + L(" mm"));
        if (f("suly") > 0)
            Adat(l, L("Grammsúly"), Szam(f("suly")) + L(" g/m2"));
        if (!a("szalirany").isEmpty())
            Adat(l, L("Szálirány"), Esc(SzaliranySzoveg(l, a("szalirany"))));
        if (vanLeiras && !a("cikkrendelesre").isEmpty())
            Adat(l, L("Leírás"), Esc(a("cikkrendelesre")));
        Adat(l, L("Mennyiség"), Szam(f("rendeltmennyiseg")) + u' ' + Esc(a("me")));
        const int taska = al->FBN(L("taska"))->AsInteger();
        if (taska > 0) {
            QVariant tsz;
            TervixQuery::GetSQLValue(L("select taskaszam from taska where szam = :szam"), {L("szam")}, {taska}, L("taskaszam"), tsz);
            Adat(l, L("Táskaszám"), Esc(tsz.toString()));
        }
        // A zero price hides both the unit price and the total.
        if (f("rendeltar") != 0) {
            Adat(l, L("Egységár"), Szam(f("rendeltar")) + u' ' + Esc(a("ft")) + u'/' + Esc(a("ftme")));
            // The total comes from ar and mennyiseg, not from the ordered price and quantity
            // printed above it. With ar 400, mennyiseg 50 and arfolyam 400 it is 50.00. The check
            // on arfolyam also prevents a division by zero.
            if (tetelAr && f("arfolyam") > 0)
                Adat(l, L("Tétel ár"),
                     FormatFloat(L("#,##0.00"), f("ar") * f("mennyiseg") / f("arfolyam")) + u' ' + Esc(a("ft")));
        }
        // A missing delivery date keeps its row, with an empty value.
        const TField* sz = al->FBN(L("szallitas"));
        Adat(l, L("Szállítási határidő"), sz->IsNull() ? QString() : Esc(DateToStr(sz->AsDateTime())));
        if (!a("rnal_lepakolas").trimmed().isEmpty())
            Adat(l, L("Lepakolás"), Esc(a("rnal_lepakolas")));
        if (!a("megjegyzes").trimmed().isEmpty())
            Adat(l, L("Megjegyzés"), Esc(a("megjegyzes")));
        if (!a("ekaerszam").trimmed().isEmpty())
            Adat(l, L("EKÁER szám"), Esc(a("ekaerszam")));
        // The link's path ends in the print shop's code and the line's pkod, for example 12/345.
        // connectallapot is read only in the installations of this family.
        if (portal && al->FBN(L("connectallapot"))->AsInteger() > 0) {
            const QString cim = GlobalOpcioTabla()->ReadOption(L("QORVANTA_URL"), QString()) +
                                L("rendelesek/tervix/") + QString::number(TervixCommonTools::Nyomda.kod) + u'/' +
                                a("pkod");
            Adat(l, L("Címke nyomtatáshoz"), L("<A href=") + Esc(cim) + L(">link</A>"));
        }
        l.UresSor(2);
    }
    l.BelsoTablaVege();
    l.NagySzoveg(Esc(l.Szotar(L("Fizetési feltételek"))) + L(": ") + Esc(s("fizetes")));
    l.NagySzoveg(HtmlVagyEsc(s("memo")));
    l.NagySzoveg(HtmlVagyEsc(s("levend")));
    l.Udvozlet(Esc(s("udv")));
    // al2 is a reference into the builder: FelhasznaloAlairas fills the signer's data, the loop
    // escapes it in place, and Alairas must come after both and after the date.
    TTervixLevelAlairoRecord& al2 = l.AlairasAdat;
    l.FelhasznaloAlairas(fej->FBN(L("userkod"))->AsInteger());
    for (QString* t : {&al2.AlairoNev, &al2.AlairoBeosztas, &al2.AlairoTel, &al2.AlairoTel2, &al2.AlairoEmail})
        *t = Esc(*t);
    const TField* kelt = fej->FBN(L("kelt"));
    // The date follows the format SzotarDatum gives for the loaded dictionary; without a date only
    // the town and the comma remain.
    al2.Kelt = Esc(TervixCommonTools::Nyomda.Varos) + L(", ") +
               (kelt->IsNull() ? QString() : Esc(FormatDateTime(l.SzotarDatum(), kelt->AsDateTime())));
    l.Alairas();
    l.LevelVege();
    tr.Commit();
}

}  // namespace Anyagrendeles
