// The head and item queries of the invoice list: every typed or picked
// value is a bound parameter; only table names and columns come from code.

#include "invoicing/accounting/szamlist.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/params.h"

#include <initializer_list>

namespace {

using Parok = std::vector<std::pair<QString, QString>>;

using TervixRovid::Ford;

// Doubles every single quote inside the text and wraps the result in quotes, so O'Neil becomes
// 'O''Neil'. It is for names and keys that stand in the code; filter values travel as parameters
// instead.
QString Idezve(const QString& s)
{
    QString r = s;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

// "case Kif when 'a' then 'b' ... else Egyeb end" of a name table of the code.
QString Eset(const QString& Kif, const Parok& P, const QString& Egyeb)
{
    // The keys and Egyeb go into the SQL exactly as they come, while the names are quoted here. A
    // text key must therefore arrive already quoted, a number goes in bare, and Egyeb may be a
    // column name or a literal such as ''.
    QString s = QStringLiteral("case ") + Kif;
    for (const auto& [k, n] : P)
        s += QStringLiteral(" when ") + k + QStringLiteral(" then ") + Idezve(n);
    return s + QStringLiteral(" else ") + Egyeb + QStringLiteral(" end");
}

// Maps the invoice's sending status to the name shown. Several statuses share one name: RECEIVED,
// PROCESSING and SAVED all read "Folyamatban". NAVStatuszNev and the case expression of
// FejLekerdezes both use this table, so the screen and the query agree on a status added here.
const Parok& NAVNevek()
{
    // Built at the first call and kept for the rest of the run, so the names stay as they were at
    // that moment.
    static const Parok p = {
        {QStringLiteral("nembekuldendo"), L("Nem beküldendő")},
        {QStringLiteral("RECEIVED"), QStringLiteral("Folyamatban")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Folyamatban")},
        {QStringLiteral("SAVED"), QStringLiteral("Folyamatban")},
        {QStringLiteral("DONE"), QStringLiteral("Feladva (DONE)")},
        {QStringLiteral("bekuldesihiba"), QStringLiteral("Hiba!")},
        {QStringLiteral("WARN"), QStringLiteral("Hiba!")},
        {QStringLiteral("ERROR"), QStringLiteral("Hiba!")},
        {QStringLiteral("CRITICAL"), QStringLiteral("Hiba!")},
        {QStringLiteral("ABORTED"), QStringLiteral("Sikertelen!")},
        {QStringLiteral("feldolgozva_figyelmeztetessel"), QStringLiteral("Feladva (DONE) (!)")},
        {QStringLiteral("varakozas_kapcsolt_szamlara"), L("Várakozás kapcsolt számlára")},
    };
    return p;
}

// E-invoice state codes with their names, used both by ESzamlaAllapotNev and by the allapotnev
// column of the head query.
const std::pair<int, const char*> ESzamlaNevek[] = {
    {0, "* alapállapot *"}, {10, "[e] várakozó"},          {20, "[e] feltöltött"},
    {30, "[e] letöltve"},   {40, "[e] manuálisan küldve"}, {1000, "Kinyomtatva (normál)"},
};

// LIKE pattern of a text contained anywhere, its wildcards taken literally.
QString Tartalmazza(const QString& s)
{
    // The escaping works only together with the escape '\' clause that the conditions using this
    // pattern carry. The typed text 50%_a, for instance, becomes %50\%\_a%, which finds those five
    // characters literally anywhere in the column. An empty text gives %%, which matches every
    // value that is not null.
    QString e;
    for (QChar c : s) {
        if (c == u'\\' || c == u'%' || c == u'_')
            e += QLatin1Char('\\');
        e += c;
    }
    return QLatin1Char('%') + e + QLatin1Char('%');
}

QString NapSzoveg(const QDate& d) { return FormatDateTime(QStringLiteral("yyyy.mm.dd"), QDateTimeToDateTime(QDateTime(d, QTime(0, 0)))); }

// Gathers what the filter yields: the SQL conditions, the title words and the parameter values.
// Both queries are built from the same conditions, so a condition may refer only to tables that
// both of them join, which are szamfo and partner, or to its own subquery.
struct TEpito {
    QString Feltetelek, Cim;
    std::vector<std::pair<QString, QVariant>> Param;
    // Each condition brings its own leading " and ", so Feltetelek can only follow a where clause
    // that already holds a condition; both queries open with szamfo.kod > 0 for this.
    void F(const QString& Felt) { Feltetelek += QStringLiteral(" and ") + Felt; }
    void P(const char* Nev, const QVariant& V) { Param.emplace_back(QString::fromLatin1(Nev), V); }
    // Nev is the stem of two parameter names and must differ for each period. With the column
    // teljesites and the stem telj the condition reads szamfo.teljesites between :teljtol and
    // :teljig, with both end days included. A period that is switched off adds nothing, and a null
    // CimResz adds the condition without title words.
    void Idoszak(const SzamList::TIdoszak& I, const char* Oszlop, const char* Nev, const char* CimResz)
    {
        if (!I.Be)
            return;
        const QString n = QString::fromLatin1(Nev);
        F(QStringLiteral("szamfo.") + QString::fromLatin1(Oszlop) + QStringLiteral(" between :") + n + QStringLiteral("tol and :") + n
          + QStringLiteral("ig"));
        Param.emplace_back(n + QStringLiteral("tol"), I.Tol);
        Param.emplace_back(n + QStringLiteral("ig"), I.Ig);
        if (CimResz)
            Cim += L(CimResz) + NapSzoveg(I.Tol) + QLatin1Char('-') + NapSzoveg(I.Ig);
    }
};

}  // namespace

namespace SzamList {

// An unknown status comes back unchanged, as the else branch of the head query's case expression
// also does, so a new status shows up by its code and does not vanish.
QString NAVStatuszNev(const QString& Statusz)
{
    for (const auto& [k, n] : NAVNevek())
        if (k == Statusz)
            return n;
    return Statusz;
}

// The codes 0 to 3 are also walked by the loop in FejLekerdezes that builds OrszagtipusNEV; a new
// code has to be added in both places. Any other code, such as the -1 given to incoming and
// proforma invoices, has an empty name.
QString OrszagtipusNev(int Kod)
{
    switch (Kod) {
    case 0: return L("Belföldi");
    case 1: return QStringLiteral("EU");
    case 2: return L("EU-n kívüli");
    case 3: return L("Magánszemély");
    default: return QString();
    }
}

// The question mark for an unknown state matches the else value that FejLekerdezes uses for
// outgoing invoices.
QString ESzamlaAllapotNev(int Allapot)
{
    for (const auto& [k, n] : ESzamlaNevek)
        if (k == Allapot)
            return L(n);
    return QStringLiteral("?");
}

namespace {

// Whether Sql names the parameter :Nev, followed by no further letter,
// digit or underscore.
bool Parameterben(const QString& Sql, const QString& Nev)
{
    // The check of the following character keeps a name from being found inside a longer one.
    // Searching for txsztorno meets :txsztornozott first, sees the letter z after the match and
    // goes on, until it reaches :txsztorno followed by a blank.
    const QString jel = QLatin1Char(':') + Nev;
    for (qsizetype i = Sql.indexOf(jel); i >= 0; i = Sql.indexOf(jel, i + 1)) {
        const qsizetype vege = i + jel.size();
        if (vege == Sql.size() || !(Sql[vege].isLetterOrNumber() || Sql[vege] == u'_'))
            return true;
    }
    return false;
}

// Gross amount of a head, with a missing net or tax counted as zero. Without the coalesce one null
// would make the whole sum null and every comparison with it would drop the invoice. The outer
// parentheses let callers put it into a larger expression, such as a subtraction.
const QString& Brutto()
{
    static const QString s = QStringLiteral("(coalesce(szamfo.netto, 0) + coalesce(szamfo.afa, 0))");
    return s;
}

// Paid amount, where an invoice without any payment counts as zero and so still compares with the
// gross amount.
const QString& Fizetett()
{
    static const QString s = QStringLiteral("coalesce(szamfo.fizetett, 0)");
    return s;
}

// The filter's conditions, parameters and title words.
// The company, the partner, the periods and the number ranges.
void AlapFeltetelek(TEpito& e, const TSzuro& Sz, bool bejovo)
{
    // Today's date is bound without a condition of its own. The head query needs it for the Nap
    // column in every case, the item query only when overdue invoices are asked for.
    e.P("ma", Sz.Ma);
    e.F(QStringLiteral("szamfo.cegkod = :cegkod"));
    e.P("cegkod", Sz.Ceg);
    if (Sz.Partner.Be) {
        e.F(QStringLiteral("szamfo.partner = :partner"));
        e.P("partner", Sz.Partner.Kod);
        e.Cim += QStringLiteral(" partner: ") + Sz.Partner.Nev;
    }
    e.Idoszak(Sz.Kelt, "kelt", "kelt", " kelt: ");
    // The country type narrows the list without adding words to the title.
    if (Sz.Orszagtipus.Be) {
        e.F(QStringLiteral("partner.orszagtipus = :orszagtipus"));
        e.P("orszagtipus", Sz.Orszagtipus.Kod);
    }
    e.Idoszak(Sz.Teljesites, "teljesites", "telj", " teljesítés: ");
    e.Idoszak(Sz.Fizhat, "fizetes", "fizhat", " fizetési határidő: ");
    e.Idoszak(Sz.KiegyDatum, "fizetettd", "kiegy", " utolsó kiegyenlítés: ");
    e.Idoszak(Sz.Szamviteli, "szamviteli_datum", "szamvit", " számviteli dátum: ");
    // Invoice numbers are compared as text. The "C" collation makes the range follow the plain
    // character codes, whatever the language order of the database is: A/10 comes before A/9. When
    // the upper end is empty the lower one must match exactly, and only :szsztol is bound.
    if (Sz.SzamlaszamBe) {
        if (!Sz.SzamlaszamIg.isEmpty()) {
            e.F(QStringLiteral("szamfo.szamlaszam collate \"C\" between :szsztol and :szszig"));
            e.P("szsztol", Sz.SzamlaszamTol);
            e.P("szszig", Sz.SzamlaszamIg);
        } else {
            e.F(QStringLiteral("szamfo.szamlaszam = :szsztol"));
            e.P("szsztol", Sz.SzamlaszamTol);
        }
    }
    // Registration numbers are filtered for incoming invoices only. They follow the same rule as
    // above: two ends make a range, a lone first value an exact match.
    if (bejovo && Sz.IktatoBe) {
        if (!Sz.IktatoIg.isEmpty()) {
            e.F(QStringLiteral("szamfo.szam between :ikttol and :iktig"));
            e.P("ikttol", Sz.IktatoTol);
            e.P("iktig", Sz.IktatoIg);
        } else {
            e.F(QStringLiteral("szamfo.szam = :ikttol"));
            e.P("ikttol", Sz.IktatoTol);
        }
    }
}

// What the lines hold: text, product serial, currency, payment, job bag, e-invoice, FSC, manager.
void TetelFeltetelek(TEpito& e, const TSzuro& Sz, bool bejovo, bool kimeno, const QString& tetelEx)
{
    // tetelEx is the opening of a subquery, "exists (select 1 from ... and ", so each condition
    // added to it has to close that parenthesis. The filter picks whole invoices: the item query
    // also returns the other lines of an invoice that has one matching line. Since every condition
    // opens a subquery of its own, two of them may be met by two different lines.
    if (Sz.SzovegBe) {
        e.F(tetelEx + QStringLiteral("lower(sx.nev) like lower(cast(:szoveg as text)) escape '\\')"));
        e.P("szoveg", Tartalmazza(Sz.Szoveg));
        e.Cim += L(" szöveg: ") + Sz.Szoveg;
    }
    // Finds the invoice whose line covers the serial number: the mark must be equal apart from
    // case and the number must lie within szamtol and szamig, both included. With a line from 1000
    // to 1999 the number 1999 is found and 2000 is not. Incoming invoices ignore this filter.
    if (Sz.TermekBe && !bejovo) {
        e.F(tetelEx + QStringLiteral("lower(sx.jel) = lower(cast(:termekjel as text)) and :termeksorszam between sx.szamtol and sx.szamig)"));
        e.P("termekjel", Sz.TermekJel);
        e.P("termeksorszam", Sz.TermekSorszam);
    }
    // Forint invoices are recognised by an exchange rate of exactly 1, not by the currency code.
    // Any value other than 0 or 1 leaves the currency unfiltered.
    if (Sz.Deviza == 0 || Sz.Deviza == 1) {
        e.F(Sz.Deviza == 0 ? QStringLiteral("szamfo.arfolyam = 1") : QStringLiteral("szamfo.arfolyam <> 1"));
        e.Cim += QStringLiteral(" deviza: ") + (Sz.Deviza == 0 ? QStringLiteral("Ft") : QStringLiteral("Deviza"));
    }
    if (Sz.Fizmod.Be) {
        e.F(QStringLiteral("szamfo.fizmod = :fizmod"));
        e.P("fizmod", Sz.Fizmod.Kod);
        e.Cim += L(" fizetési mód: ") + Sz.Fizmod.Nev;
    }
    // Blanks around the job bag number are cut off before the comparison, and a number of blanks
    // alone counts as no filter.
    if (!Sz.Taskaszam.trimmed().isEmpty()) {
        e.F(tetelEx + QStringLiteral("sx.taska = :taskaszam)"));
        e.P("taskaszam", Sz.Taskaszam.trimmed());
        e.Cim += L(" táskaszám: ") + Sz.Taskaszam.trimmed();
    }
    if (kimeno && Sz.ESzamla)
        e.F(QStringLiteral("szamfo.eszamla"));
    // Job bag properties are one step further from the invoice: the line names the bag and the bag
    // carries the flag. Hence the two closing parentheses, one for the inner exists and one for
    // the one opened by tetelEx. The manager filter below is built the same way.
    if (Sz.Fsc) {
        e.F(tetelEx + QStringLiteral("exists (select 1 from taska tx where tx.taskaszam = sx.taska and tx.fsc))"));
        e.Cim += QStringLiteral(" FSC-s munkák ");
    }
    if (Sz.Gyekes.Be) {
        e.F(tetelEx + QStringLiteral("exists (select 1 from taska tx where tx.taskaszam = sx.taska and tx.userkod = :gyekes))"));
        e.P("gyekes", Sz.Gyekes.Kod);
        e.Cim += QStringLiteral(" Gyekes: ") + Sz.Gyekes.Nev;
    }
}

// The partner's contact, the note, the partner's kinds and the invoice type.
void PartnerFeltetelek(TEpito& e, const TSzuro& Sz, bool bejovo)
{
    if (Sz.Kapcsolattarto.Be) {
        e.F(QStringLiteral("partner.ugyintezo = :kapcsolattarto"));
        e.P("kapcsolattarto", Sz.Kapcsolattarto.Kod);
        e.Cim += L(" kapcsolattartó: ") + Sz.Kapcsolattarto.Nev;
    }
    // The note searched is the zaro column on incoming invoices and memo on the others; the
    // parameter and the pattern are the same for both.
    if (Sz.MegjegyzesBe) {
        e.F((bejovo ? QStringLiteral("lower(szamfo.zaro)") : QStringLiteral("lower(szamfo.memo)"))
            + QStringLiteral(" like lower(cast(:megjegyzes as text)) escape '\\'"));
        e.P("megjegyzes", Tartalmazza(Sz.Megjegyzes));
        e.Cim += L(" megjegyzés: ") + Sz.Megjegyzes;
    }
    if (Sz.Belsos.Be) {
        e.F(QStringLiteral("partner.belsos = :belsos"));
        e.P("belsos", Sz.Belsos.Kod);
        e.Cim += L(" belső: ") + Sz.Belsos.Nev;
    }
    if (Sz.Anyaceg.Be) {
        e.F(QStringLiteral("partner.szamla = :anyaceg"));
        // The code is bound as text because partner.szamla is compared with it as text.
        e.P("anyaceg", QString::number(Sz.Anyaceg.Kod));
        e.Cim += L(" anyacég: ") + Sz.Anyaceg.Nev;
    }
    // The two tables run in parallel: the picked index selects both the stored type code and its
    // name. Index 0 looks for type 3 and index 3 for type 5. Any index outside 0 to 3 adds no
    // condition, which also keeps the array access in range.
    static const int tipusok[] = {3, 1, 2, 5};
    static const char* const tipusNevek[] = {"Normál számla", "Előleg számla", "Részszámla", "Helyesbítő számla"};
    if (!bejovo && Sz.Tipus >= 0 && Sz.Tipus < 4) {
        e.F(QStringLiteral("szamfo.tipus = :tipus"));
        e.P("tipus", tipusok[Sz.Tipus]);
        e.Cim += L(" típus: ") + Ford(tipusNevek[Sz.Tipus]);
    }
    // An exists is used and not a join, because a partner may have several rows in parttip and a
    // join would then repeat its invoices.
    if (Sz.Cimke.Be) {
        e.F(QStringLiteral("exists (select 1 from parttip pt where pt.partner = szamfo.partner and pt.tipus = :cimke)"));
        e.P("cimke", Sz.Cimke.Kod);
        e.Cim += L(" partner típus: ") + Sz.Cimke.Nev;
    }
}

// Runs all the condition groups in a fixed order, which is also the order of the words in the
// title. It has to finish before either query is built, since both copy e.Feltetelek as it stands
// at that moment.
void Feltetelek(TEpito& e, const TSzuro& Sz, bool bejovo, bool kimeno, const QString& tetelEx)
{
    AlapFeltetelek(e, Sz, bejovo);
    const QString brutto = Brutto(), fizetett = Fizetett();
    static const char* const kiegyNevek[] = {"Kiegyenlített", "Kiegyenlítetlen", "Lejárt", "Túlfizetés", "Tartozás"};
    if (Sz.Kiegyenlites >= 0 && Sz.Kiegyenlites < 5) {
        // An invoice of 127000 with 100000 paid is found by 1 (not settled) and 4 (debt), and by 2
        // as well once its due date is past. The due date must be earlier than today, so an
        // invoice due today is not yet overdue. Case 3 finds those paid above the gross amount.
        switch (Sz.Kiegyenlites) {
        case 0: e.F(fizetett + QStringLiteral(" = ") + brutto); break;
        case 1: e.F(fizetett + QStringLiteral(" <> ") + brutto); break;
        case 2:
            e.F(fizetett + QStringLiteral(" <> ") + brutto + QStringLiteral(" and szamfo.fizetes < cast(:ma as date)"));
            break;
        case 3: e.F(fizetett + QStringLiteral(" > ") + brutto); break;
        default: e.F(fizetett + QStringLiteral(" < ") + brutto); break;
        }
        e.Cim += L(" kiegyenlítés: ") + Ford(kiegyNevek[Sz.Kiegyenlites]);
    }
    // State 1 leaves out both halves of a cancellation, the cancelling invoice and the cancelled
    // one; state 2 shows the cancelling invoices alone. Other values do not filter.
    if (Sz.Allapot == 1)
        e.F(QStringLiteral("not szamfo.storno and not szamfo.stornozott"));
    else if (Sz.Allapot == 2)
        e.F(QStringLiteral("szamfo.storno"));
    TetelFeltetelek(e, Sz, bejovo, kimeno, tetelEx);
    PartnerFeltetelek(e, Sz, bejovo);
    // Keeps invoices with a small remaining debt: with a tolerance of 50, a gross of 100050 and a
    // payment of 100000 pass, since the difference of 50 is still allowed. Settled and overpaid
    // invoices never pass, so a tolerance of 0 gives an empty list.
    if (Sz.TolerenciaBe) {
        e.F(brutto + QStringLiteral(" > ") + fizetett + QStringLiteral(" and ") + brutto + QStringLiteral(" - ") + fizetett
            + QStringLiteral(" <= :tolerancia"));
        e.P("tolerancia", Sz.Tolerancia);
    }
}

// The list's order.
QStringList RendezesMezok(int Rendezes, bool bejovo)
{
    // The prefix szamfo here means the outer alias of the head query, which is why the fields can
    // be placed after its closing parenthesis. Codes 1 and 5 belong together with the subtotals
    // that TRSzamListForm::Csoportositas switches on for them. An unknown code sorts by key.
    switch (Rendezes) {
    case 1:
        return {QStringLiteral("szamfo.Nev"), bejovo ? QStringLiteral("szamfo.fizetes") : QStringLiteral("szamfo.szamlaszam")};
    case 2: return {QStringLiteral("szamfo.fizetes")};
    case 3: return {QStringLiteral("szamfo.teljesites")};
    case 4: return {QStringLiteral("szamfo.kelt")};
    case 5: return {QStringLiteral("szamfo.dev")};
    case 6: return {QStringLiteral("szamfo.szamlaszam")};
    default: return {QStringLiteral("szamfo.kod")};
    }
}

// The head query: the heads with their partner, payment mode, users, state
// names and the columns of the services in use, filtered and ordered.
QString FejLekerdezes(TEpito& e, const TSzolgaltatasok& Szolg, bool bejovo, bool proforma, const QString& fejT,
                      const QStringList& Rendezes)
{
    // Jel yields three kinds of invoice; an outgoing one is whatever is neither incoming nor
    // proforma.
    const bool kimeno = !bejovo && !proforma;
    const QString brutto = Brutto(), fizetett = Fizetett();
    QString s = QStringLiteral(
        "select cast(szamfo.partner as integer) partner, szamfo.*, upper(szamfo.Nev) as nev2, fizmod.nev as fiznev,"
        " partner.company as partnernev, partner.tel as tel, partner.bank as bankszamlaszam, partner.adoszam as partneradoszam,"
        " u.nev as usernev, partner.orszagtipus as partner_ot, partner.ugyintezo, partner.belsos,"
        " pkf.nev as parter_kapcstarto_nev");
    s += QStringLiteral(", case when exists (select 1 from crm where crm.adattipus = :crmtipus and crm.adat = szamfo.szamlaszam)"
                        " then 'Van' else 'Nincs' end as vanesemeny");
    // Events are stored under type 4 for incoming invoices and 3 for the others. The event query
    // of TRSzamListForm binds the same two codes, so they must change together.
    e.P("crmtipus", bejovo ? 4 : 3);
    QString navJoin;
    if (kimeno) {
        // With NAV30 a status of processed with warnings counts as a warning only when a message
        // came with it; with an empty message it becomes DONE and reads "Feladva (DONE)" without
        // the exclamation mark. In the other cases nav_statusz wins, and statusz takes over when
        // that is null or empty.
        const QString sor = Szolg.NAV30
                                ? QStringLiteral("case when nt.statusz = 'feldolgozva_figyelmeztetessel' then case when"
                                                 " coalesce(nt.uzenet, '') <> '' then nt.statusz else 'DONE' end else"
                                                 " coalesce(nullif(nt.nav_statusz, ''), nt.statusz) end")
                                : QStringLiteral("coalesce(nullif(nt.nav_statusz, ''), nt.statusz)");
        // one transaction of the invoice, send errors sorted last; a lateral
        // join, so that the name column does not run it once per name
        s += QStringLiteral(", navx.s as nav_statusz");
        navJoin = QStringLiteral(" left join lateral (select ") + sor
                  + QStringLiteral(" as s from nav_trans nt where nt.szamfo_kod = szamfo.kod order by case when nt.statusz ="
                                   " 'bekuldesihiba' then 'xbekuldesihiba' else nt.statusz end, nt.kod limit 1) navx on true");
        // The country type is taken from the partner for invoices issued before 2021 and from the
        // invoice head itself from that day on.
        s += QStringLiteral(", case when szamfo.kelt < date '2021-01-01' then partner.orszagtipus else szamfo.orszagtipus end"
                            " as Szorszagtipus");
    } else {
        // Constant columns keep the field names the same for every kind of invoice, and the outer
        // select can rely on both of them. The -1 matches no country type and so gives an empty
        // name.
        s += QStringLiteral(", cast('' as text) as nav_statusz, -1 as Szorszagtipus");
    }
    // the figures of the list
    s += QStringLiteral(", ") + brutto + QStringLiteral(" as Total, ") + brutto + QStringLiteral(" - ") + fizetett
         + QStringLiteral(" as Tartozik, coalesce(szamfo.eloleg, 0) - coalesce(szamfo.felhasznalteloleg, 0) as Nyitotteloleg,"
                          " coalesce(szamfo.dnetto, 0) + coalesce(szamfo.dafa, 0) as dbrutto,"
                          " coalesce(szamfo.dnetto, 0) + coalesce(szamfo.dafa, 0) - coalesce(szamfo.dfizetett, 0) as dtartozik,"
                          " cast(:ma as date) - szamfo.fizetes as Nap,"
                          " case when ")
         + fizetett + QStringLiteral(" <> 0 then szamfo.fizetettd - szamfo.kelt end as nap2");
    // Cancelled is tested first, so an invoice with both flags set shows that word. On a proforma
    // the storno flag brings up the number of the linked invoice in place of a word.
    if (kimeno)
        s += QStringLiteral(", case when szamfo.stornozott then :txsztornozott when szamfo.storno then :txsztorno else '' end as Jel");
    else if (proforma)
        s += QStringLiteral(", case when szamfo.stornozott then :txtorolt when szamfo.storno then szamfo.kapcsoltszamla else '' end as Jel");
    else
        s += QStringLiteral(", cast('' as text) as Jel");
    // All three texts are bound whatever the kind of invoice is. The query names at most two of
    // them, and Beallitas passes over the names that its SQL lacks.
    e.P("txsztornozott", Ford("Sztornózott"));
    e.P("txsztorno", Ford("Sztornó"));
    e.P("txtorolt", Ford("Törölt"));
    Parok nav;
    // Status keys are text in the database, so they are quoted here before Eset puts them in
    // unchanged; the country and state codes below are numbers and go in bare.
    for (const auto& [kd, n] : NAVNevek())
        nav.emplace_back(Idezve(kd), n);
    Parok ot;
    for (int i = 0; i < 4; ++i)
        ot.emplace_back(QString::number(i), OrszagtipusNev(i));
    Parok alla;
    if (bejovo) {
        // Transfer states that get a name; a code left out of this list shows as empty text.
        for (int i : {0, 5, 10, 20, 30, 40, 50})
            alla.emplace_back(QString::number(i), dmKonstansok::UtalasiAllapotNev(i));
        s += QStringLiteral(", ") + Eset(QStringLiteral("szamfo.allapot"), alla, QStringLiteral("''")) + QStringLiteral(" as allapotnev");
    } else if (kimeno && Szolg.ESzamlazas) {
        for (const auto& [kd, n] : ESzamlaNevek)
            alla.emplace_back(QString::number(kd), L(n));
        s += QStringLiteral(", ") + Eset(QStringLiteral("szamfo.allapot"), alla, QStringLiteral("'?'")) + QStringLiteral(" as allapotnev");
    } else {
        s += QStringLiteral(", cast('' as text) as allapotnev");
    }
    const QString fejKiegeszites = s;
    s.clear();
    // service columns
    QString joinok = navJoin;
    // The columns of a service appear only when it is in use. For the kinds of invoice it does not
    // serve, IFS, EDI and WebTax still give empty columns under the same names, so code reading
    // those fields needs to know only whether the service is on. The tables hang on left joins, so
    // an invoice that was never sent stays in the list.
    if (Szolg.IFS) {
        if (proforma) {
            s += QStringLiteral(", alIFSfeladva.resp_Feladva, alIFSfeladva.resp_ResultHist");
            joinok += QStringLiteral(" left outer join IFSfeladva as alIFSfeladva on alIFSfeladva.pszamfo_kod=szamfo.kod");
        } else {
            s += QStringLiteral(", cast('' as text) as resp_Feladva, cast('' as text) as resp_ResultHist");
        }
    }
    if (Szolg.EDI) {
        if (kimeno) {
            s += QStringLiteral(", alEDIfeladva.resp_feladva as EDI_Feladva, alEDIfeladva.resp_resulthist as EDI_ResultHist");
            joinok += QStringLiteral(" left outer join EDIfeladva as alEDIfeladva on alEDIfeladva.szamfo_kod=szamfo.kod");
        } else {
            s += QStringLiteral(", cast('' as text) as EDI_Feladva, cast('' as text) as EDI_ResultHist");
        }
    }
    if (Szolg.WebTax) {
        if (bejovo) {
            s += QStringLiteral(", alntax_feladas_be.statusz as WebTax_Feladva, alntax_feladas_be.statuszhist as WebTax_ResultHist");
            joinok += QStringLiteral(" left outer join ntax_feladas_be as alntax_feladas_be on alntax_feladas_be.szamla_kod=szamfo.kod");
        } else {
            s += QStringLiteral(", cast('' as text) as WebTax_Feladva, cast('' as text) as WebTax_ResultHist");
        }
    }
    if (kimeno && Szolg.NTAX) {
        s += QStringLiteral(", case when ntax_feladas.feladas_tiltott then '* tiltott *' else cast(ntax_feladas.feladva as text) end"
                            " as ntax_feladva");
        joinok += QStringLiteral(" left join ntax_feladas on ntax_feladas.szamla_kod = szamfo.kod ");
    }
    if (kimeno && Szolg.ESzamlazas) {
        s += QStringLiteral(", szamfopdf.feltoltes_ideje, szamfopdf.letoltes_ideje, szamfopdf.letolto_felh, szamfopdf.letolto_ip");
        joinok += QStringLiteral(" left join szamfopdf on (szamfopdf.kod = szamfo.kod)");
    }
    if (bejovo)
        s += QStringLiteral(", false as problemas");
    const QString szolgOszlopok = s;

    // Two levels are needed because the name columns are computed from nav_statusz and
    // Szorszagtipus, which are themselves aliases of the inner select and cannot be used beside
    // their own definition. The inner select does the joins and the filter, the outer one adds the
    // names and the order. Both levels use the alias szamfo.
    return QStringLiteral("select * , ") + Eset(QStringLiteral("nav_statusz"), nav, QStringLiteral("nav_statusz"))
            + QStringLiteral(" as NAV_StatuszNEV, ") + Eset(QStringLiteral("Szorszagtipus"), ot, QStringLiteral("''"))
            + QStringLiteral(" as OrszagtipusNEV from (") + fejKiegeszites + szolgOszlopok + QStringLiteral(" from ") + fejT
            + QStringLiteral(" szamfo inner join partner on partner.code=szamfo.partner left join felhasznalo u on"
                             " u.kod=szamfo.userkod inner join fizmod on fizmod.kod=szamfo.fizmod left join felhasznalo pkf on"
                             " partner.ugyintezo=pkf.kod")
            + joinok + QStringLiteral(" where szamfo.kod > 0") + e.Feltetelek + QStringLiteral(") szamfo order by ")
            + Rendezes.join(QLatin1Char(','));
}

// The item query, unordered: the lines with their head, partner, job bag and
// users, filtered as the heads are.
QString TetelLekerdezes(const TEpito& e, const TSzolgaltatasok& Szolg, bool bejovo, bool kimeno, const QString& fejT,
                        const QString& tetelT, const QString& tetelKulcs)
{
    QString t = QStringLiteral("select ");
    // Puts the marked number in front of the head's own columns, which bring a szamlaszam of their
    // own through szamfo.*.
    if (kimeno && Szolg.Csalad379)
        t += QStringLiteral("'JQR ' || szamfo.szamlaszam as szamlaszam, ");
    if (!bejovo)
        t += QStringLiteral("cast('' as text) as cskkod, ");
    // Head and line share column names such as nev, afa and netto, and both are selected with a
    // star. The aliases nev1, afa1 and netto1 give the line's values a name that cannot be
    // mistaken for the head's.
    t += QStringLiteral("cast(szamfo.partner as integer) partner, szamfo.*, szamal.nev as nev1, szamal.afa as afa1, szamal.netto as"
                        " netto1, ");
    t += bejovo ? QStringLiteral("0 as tipus1, ") : QStringLiteral("szamal.tipus as tipus1, ");
    t += QStringLiteral("szamal.*, szamal.netto*szamal.db as ertek, szamal.netto*szamal.db*szamfo.arfolyam as HUFertek,"
                        " partner.adoszam as partneradoszam, taska_ui.nev as taska_ui_nev, partner.orszagtipus as partner_ot_kod,"
                        " taskateg.nev as taskateg_nev, gyekes.nev as gyekesnev");
    if (!bejovo)
        t += Szolg.KimenoKontir ? QStringLiteral(", szamal.kontir as khkod2, 0.0 as kg")
                                : QStringLiteral(", cast('' as text) as khkod2, 0.0 as kg");
    if (kimeno && Szolg.SaldoSoft) {
        t += QStringLiteral(", altaskateg.nev as termekkategoria");
    } else {
        t += QStringLiteral(", cast('' as text) as termekkategoria");
    }
    // On a line afa is a percentage, unlike on the head, where it is an amount. A net price of
    // 1000, quantity 2, tax 27 and rate 1 give 127 * 1000 * 2 * 1 / 100 = 2540.
    t += QStringLiteral(", (szamal.afa + 100) * szamal.netto*szamal.db*szamfo.arfolyam / 100 as btotal");
    t += QStringLiteral(" from ") + fejT + QStringLiteral(" szamfo join ") + tetelT + QStringLiteral(" szamal on szamal.")
         + tetelKulcs
         + QStringLiteral(" = szamfo.kod inner join partner on partner.code=szamfo.partner left join taska on"
                          " taska.taskaszam=szamal.taska left join taskateg on taskateg.kod=taska.kateg left join felhasznalo"
                          " gyekes on gyekes.kod=taska.userkod left join partner taska_partner on"
                          " taska_partner.code=taska.partner left join felhasznalo taska_ui on"
                          " taska_ui.kod=taska_partner.ugyintezo");
    // This join and the termekkategoria column above depend on the same test; the alias altaskateg
    // exists only when both are present.
    if (kimeno && Szolg.SaldoSoft)
        t += QStringLiteral(" left outer join taskateg as altaskateg on altaskateg.kod=szamal.taskateg_kod");
    t += QStringLiteral(" where szamfo.kod > 0") + e.Feltetelek;
    return t;
}

}  // namespace

TLekerdezes Epites(QChar Jel, const TSzuro& Sz, const TSzolgaltatasok& Szolg)
{
    // A negative tolerance is refused before anything is built, so the caller gets either a
    // complete TLekerdezes or an exception.
    if (Sz.TolerenciaBe && Sz.Tolerancia < 0)
        throw Exception(L("A kiegyenlítés differencia nem lehet 0-nál kisebb!"));
    const bool bejovo = Jel == u'B', proforma = Jel == u'P', kimeno = !bejovo && !proforma;
    // The kind letter becomes the table prefix: B gives bszamfo and bszamal, P gives pszamfo and
    // pszamal, anything else the plain names. Only these two letters can get into the SQL.
    const QString k = kimeno ? QString() : QString(Jel).toLower();
    const QString fejT = k + QStringLiteral("szamfo"), tetelT = k + QStringLiteral("szamal");
    // incoming lines hang on bszamfo, the others on kod
    const QString tetelKulcs = bejovo ? QStringLiteral("bszamfo") : QStringLiteral("kod");
    const QString tetelEx = QStringLiteral("exists (select 1 from ") + tetelT + QStringLiteral(" sx where sx.") + tetelKulcs
                            + QStringLiteral(" = szamfo.kod and ");

    TEpito e;
    Feltetelek(e, Sz, bejovo, kimeno, tetelEx);

    TLekerdezes r;
    r.OrderMezok = RendezesMezok(Sz.Rendezes, bejovo);
    // Building the head query adds parameters to e, so the list is copied into the result only
    // after this call.
    r.Fej = FejLekerdezes(e, Szolg, bejovo, proforma, fejT, r.OrderMezok);
    // The item query is kept without an order, so that TetelExportSQL can still append a condition
    // to it.
    r.TetelAlap = TetelLekerdezes(e, Szolg, bejovo, kimeno, fejT, tetelT, tetelKulcs);
    r.Tetel = r.TetelAlap + QStringLiteral(" order by szamfo.szamlaszam");

    static const char* const fajtak[] = {"Kimenő számlák - ", "Bejövő számlák - ", "PROFORMA számlák - "};
    r.Cim = Ford(fajtak[bejovo ? 1 : proforma ? 2 : 0]) + e.Cim;
    r.Parameterek = e.Param;
    return r;
}

// An empty number returns the ordinary item query. Otherwise the parameter is added to the
// caller's L, so this has to run before Beallitas is given that same object. Unlike the conditions
// of the filter, this one picks single lines and not whole invoices.
QString TetelExportSQL(TLekerdezes& L, const QString& StatSzam)
{
    if (StatSzam.isEmpty())
        return L.Tetel;
    L.Parameterek.emplace_back(QStringLiteral("tetelvtsz"), StatSzam);
    return L.TetelAlap + QStringLiteral(" and lower(szamal.vtsz) = lower(cast(:tetelvtsz as text)) order by szamfo.szamlaszam");
}

void Beallitas(TTervixQuery* Q, const QString& Sql, const TLekerdezes& L)
{
    // The query is closed before its text changes, and the text is set before any parameter is
    // looked up, because the parameters belong to the text.
    Q->Close();
    Q->SetSQLText(Sql);
    for (const auto& [nev, v] : L.Parameterek) {
        // One parameter list serves the head query, the item query and the export, and none of
        // them names every entry. The values that this text does not mention are skipped here.
        if (!Parameterben(Sql, nev))
            continue;
        TParam* p = Q->ParamByName(nev);
        // The type held by the variant decides how the value is bound. Whatever is not a date,
        // integer, large integer or boolean goes as text.
        switch (v.typeId()) {
        case QMetaType::QDate: p->SetAsDate(QDateTimeToDateTime(QDateTime(v.toDate(), QTime(0, 0)))); break;
        case QMetaType::Int: p->SetAsInteger(v.toInt()); break;
        case QMetaType::LongLong: p->SetAsLargeInt(v.toLongLong()); break;
        case QMetaType::Bool: p->SetAsBoolean(v.toBool()); break;
        default: p->SetAsString(v.toString()); break;
        }
    }
}

}  // namespace SzamList
