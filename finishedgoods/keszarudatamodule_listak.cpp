// The lists of a finished-goods customer order: its proformas and invoices,
// the numbers that link them, its allocation log, the raw materials it
// needs, the orders of a raw material or an item, and the closed dispatch
// row's message. Each list is a data set first; the viewer shows it.

#include "finishedgoods/keszarudatamodule.h"
#include "hooks/invoiceoutputhooks.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/tervixmultistringlist.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixcommontools.h"
#include "ui/frmgetvalue.h"
#include "ui/tervixdatasethistorylog.h"
#include "platform/db/clientdataset.h"
#include "platform/core/exceptions.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QStringList>

using keszarubelso::Ertek;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::NaplozFmt;

namespace keszarudatamodule {

namespace {

// The proformas of order :rendelfej: a line of the proforma begins with an
// item number of the order and holds ", " and the order number, compared as
// text (a "%" or "_" in a number is no pattern).
const char* const ProformaKapcsolat =
    " from karurendelfej rf"
    " join karurendeltet rt on rt.rendelfej = rf.kod"
    " join karucikk c on c.kod = rt.cikk"
    " join (select distinct kod, nev from pszamal) pal on (left(pal.nev, length(c.cikkszam)) = c.cikkszam)"
    " and (position(', ' || rf.megrendelesszam in pal.nev) > 0)"
    " join pszamfo pfo on pfo.kod = pal.kod"
    " where rf.kod = :rendelfej";

using TFelirat = std::pair<const char*, const char*>;

// Captions by field; the hidden fields.
void Feliratok(TDataSet* aLista, std::initializer_list<TFelirat> aFeliratok,
               std::initializer_list<const char*> aRejtett)
{
    // FindField gives null for a field the data set lacks, so a caption or a hidden name without
    // its column is passed over. Columns can therefore leave a statement without breaking its
    // list, but a misspelt field name raises no error: the column just keeps its raw name.
    for (const auto& [mezo, felirat] : aFeliratok)
        if (TField* f = aLista->FindField(QString::fromLatin1(mezo)))
            f->SetDisplayLabel(L(felirat));
    for (const char* mezo : aRejtett)
        if (TField* f = aLista->FindField(QString::fromLatin1(mezo)))
            f->SetVisible(false);
}

// Doubles the quotes inside the text and puts one on each side, the SQL form of a literal: O'Ney
// becomes 'O''Ney'.
QString Idezve(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), L("''")) + QLatin1Char('\''); }

// The first column's values, each quoted, joined by ",".
QString IdezettLista(const QString& aSql, int aRendelfej)
{
    // Nulls are left out, and repeats are kept out by the "distinct" in the statements passed in.
    // No rows gives an empty text, which both callers turn into false. Two invoices give 'A1','A2'
    // with no space after the comma.
    QStringList r;
    for (auto q = Nyit(aSql, {{"rendelfej", aRendelfej}}); !q->Eof(); q->Next())
        if (!q->Fields()[0]->IsNull())
            r << Idezve(q->Fields()[0]->AsString());
    return r.join(QLatin1Char(','));
}

// Fills in the viewer arguments that are the same for the simple lists here. The data set stays
// with the caller: the lists below hold it in a local unique_ptr, so it is destroyed when the
// calling function ends, and nothing may use the pointer after that.
int Mutat(const QString& aGrid, const QString& aCim, TDataSet* aLista, QObject* aOwner, int aSzelesseg,
          int aMagassag, const QString& aGomb1, const QString& aGomb2, const TNotifyEvent& aKattintas1 = {})
{
    return frmTervixSQLFuttatas::AdathalmazMutatasa(aGrid, aCim, aLista, aOwner, aSzelesseg, aMagassag, false,
                                                    aGomb1, aGomb2, aKattintas1, {}, {}, {}, {}, {}, false, {}, {});
}

// Gives the key of the row the data set stands on. The check stands outside the try, so an
// exception from it reaches the click handler's caller; only a failure while reading the key is
// turned into 0, which the handlers take as "no row". The cast is a static one, so the object
// handed in must be a TDataSet.
int SorKulcs(const QString& aNev, QObject* aAdathalmaz)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(aNev, aAdathalmaz, {QStringLiteral("kod")});
    try {
        return static_cast<TDataSet*>(aAdathalmaz)->FieldByName(QStringLiteral("kod"))->AsInteger();
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace

// An order whose lines or items match several lines of one proforma yields that proforma many
// times through the joins; "distinct" folds them into one row. The gross columns are computed in
// the statement, once from the plain pair and once from the "d" pair: 1000 net and 270 tax show as
// 1270.
std::unique_ptr<TTervixQuery> KaruRendelProformak(int aRendelfej)
{
    auto q = Nyit(L("select distinct pfo.kod, pfo.szamlaszam, pfo.kelt, pfo.teljesites, pfo.fizetes, pfo.nev,"
                    " pfo.netto, pfo.afa, (pfo.netto + pfo.afa) as brutto, pfo.fizetett, pfo.dev, pfo.arfolyam,"
                    " pfo.dnetto, pfo.dafa, (pfo.dnetto + pfo.dafa) as dbrutto, pfo.dfizetett,"
                    " pfo.kapcsoltszamla") +
                      L(ProformaKapcsolat) + L(" order by pfo.kod"),
                  {{"rendelfej", aRendelfej}});
    Feliratok(q.get(),
              {{"szamlaszam", "Proforma számlaszám"}, {"nev", "Partner"}, {"kelt", "Kelt"},
               {"teljesites", "Teljesítés"}, {"fizetes", "Fizetési határidő"}, {"netto", "Nettó (HUF)"},
               {"afa", "ÁFA (HUF)"}, {"brutto", "Bruttó (HUF)"}, {"fizetett", "Fizetett (HUF)"}, {"dev", "Deviza"},
               {"arfolyam", "Árfolyam"}, {"dnetto", "Nettó"}, {"dafa", "ÁFA"}, {"dbrutto", "Bruttó"},
               {"dfizetett", "Fizetett"}, {"kapcsoltszamla", "Kapcsolt számlaszám"}},
              {"kod"});
    return q;
}

// An invoice belongs to the order by either of two routes: its number stands on a delivery note of
// the order, or a proforma of the order names it in kapcsoltszamla. Both are tests on szamfo and
// not joins, so an invoice found by both routes is still listed once. The two uses of :rendelfej
// are filled by the one parameter, and kapcsoltszamla is cast because szamlaszam is compared as
// text.
std::unique_ptr<TTervixQuery> KaruRendelSzamlak(int aRendelfej)
{
    // The final invoices of the proformas are read by the same joins in
    // the statement, not spliced in as a list of quoted numbers.
    auto q = Nyit(L("select distinct kod, szamlaszam, kelt, teljesites, fizetes, nev, dev, netto, afa,"
                    " (netto + afa) as brutto, fizetett from szamfo"
                    " where (szamfo.szamlaszam in (select distinct szamlaszam from karuszallfej"
                    " where rendelfej = :rendelfej))"
                    " or (szamfo.szamlaszam in (select cast(pfo.kapcsoltszamla as varchar)") +
                      L(ProformaKapcsolat) + L(")) order by kod"),
                  {{"rendelfej", aRendelfej}});
    // The key stays in the data set although it is hidden, because the view button reads "kod"
    // from the current row.
    Feliratok(q.get(),
              {{"szamlaszam", "Számlaszám"}, {"nev", "Partner"}, {"kelt", "Kelt"}, {"teljesites", "Teljesítés"},
               {"fizetes", "Fizetési határidő"}, {"dev", "Deviza"}, {"netto", "Nettó"}, {"afa", "ÁFA"},
               {"brutto", "Bruttó"}, {"fizetett", "Fizetett"}},
              {"kod"});
    return q;
}

// Writes the final invoice numbers linked to the order's proformas into vSzoveg, quoted and joined
// by commas. The text is overwritten in either case, so after false it is empty and not what the
// caller had in it.
bool KaruRendelKapcsoltSzamlak(int aRendelfej, QString& vSzoveg)
{
    // The added condition can begin with " and" because the shared joins end in a where clause. It
    // drops null and empty links alike: an empty one would come back as a pair of quotes, and the
    // result would then count as found although no invoice is linked.
    vSzoveg = IdezettLista(L("select distinct cast(pfo.kapcsoltszamla as varchar) szam") + L(ProformaKapcsolat) +
                               L(" and coalesce(cast(pfo.kapcsoltszamla as varchar), '') <> '' order by 1"),
                           aRendelfej);
    return !vSzoveg.isEmpty();
}

// Lists the proforma numbers of the order that are still open, judged by the final invoice and not
// by the proforma's own paid amount.
bool KaruRendelFizetetlenProformak(int aRendelfej, QString& vSzoveg)
{
    QString kapcsolat = L(ProformaKapcsolat);
    // The join to the final invoice has to stand before the where clause, so it is spliced in at
    // the text " where rf.kod". That spelling must remain in the shared joins exactly once: if it
    // changed, the replace would do nothing and the condition below would refer to a szamfo that
    // is not in the statement.
    kapcsolat.replace(L(" where rf.kod"), L(" left outer join szamfo on szamfo.szamlaszam ="
                                            " cast(pfo.kapcsoltszamla as varchar) where rf.kod"));
    // A cancelled proforma is never listed. Of the others, one with no final invoice is open,
    // which is why the join is an outer one, and so is one whose invoice is not covered: 1000 +
    // 270 against 1000 paid is listed, against 1270 it is not.
    vSzoveg = IdezettLista(L("select distinct pfo.szamlaszam") + kapcsolat +
                               L(" and (not pfo.storno) and ((szamfo.kod is null) or"
                                 " ((szamfo.netto + szamfo.afa) > szamfo.fizetett)) order by 1"),
                           aRendelfej);
    return !vSzoveg.isEmpty();
}

std::unique_ptr<TTervixQuery> KaruRendelKiutalasok(int aRendelfej)
{
    // The statement is looked up by name in the data module's SQL list, so its columns are decided
    // there. The captions below must follow the field names of that text.
    QString sql = KeszaruData_Peldany()->smslBelsoListak->ByName(QStringLiteral("kiutalasinaplo_megrendeles"));
    // Rewrites sql in place, so it has to run before the text is opened with its parameter.
    TervixUserData::ConvertLegacySQLText(sql);
    auto q = Nyit(sql, {{"megrendeles", aRendelfej}});
    Feliratok(q.get(),
              {{"company", "Partner"}, {"megrendelesszam", "Megr.szám"}, {"kelt", "Rendelés ideje"},
               {"szallitas_datuma", "Szállítási dátum"}, {"cikkszam", "Cikkszám"}, {"cikkszam2", "Cikkszám 2"},
               {"cikkneve", "Cikk neve"}, {"raktarrakhely", "Raktár/Rakhely"}, {"mennyiseg", "Mennyiség"},
               {"bejegyzes", "Bejegyzés"}, {"x_ins_date", "Időpont"}, {"kiutalta", "Kiutaló"}},
              {});
    return q;
}

std::unique_ptr<TTervixQuery> KaruRendelAlapanyagok(int aRendelfej)
{
    // One row for each pair of order line and raw material: a line of 50 pieces whose item takes
    // 0.2 of a material needs 10. Needs are not added up over the lines, so a material used by two
    // lines appears twice, each time beside the same stock figure. An item without raw materials
    // gives no row, since the joins are inner ones.
    auto q = Nyit(L("select kc.kod karucikk_kod, kc.cikkszam karucikkszam, kc.cikkszam2 karucikkszam2,"
                    " kc.nev karucikknev, rt.mennyiseg rendelt_mennyiseg, c.kod cikk_kod, c.cikkszam, c.nev,"
                    " coalesce(rt.mennyiseg*ka.mennyiseg) szukseges_mennyiseg, c.raktar keszleten, c.me"
                    " from karurendeltet rt join karucikk kc on kc.kod=rt.cikk"
                    " join karualapanyag ka on ka.karucikk=kc.kod join cikk c on c.kod=ka.cikk"
                    " where rt.rendelfej=:rendelfej order by rt.kod, ka.kod"),
                  {{"rendelfej", aRendelfej}});
    // Both keys travel with the row but are hidden; the item numbers and names stand for them on
    // the screen.
    Feliratok(q.get(),
              {{"karucikkszam", "Készáru cikkszám"}, {"karucikkszam2", "Készáru cikkszám2"},
               {"karucikknev", "Készáru neve"}, {"rendelt_mennyiseg", "Rendelt mennyiség"},
               {"cikkszam", "Alapanyag cikkszám"}, {"nev", "Alapanyag neve"},
               {"szukseges_mennyiseg", "Szükséges mennyiség"}, {"keszleten", "Készleten"}, {"me", "Me.egység"}},
              {"karucikk_kod", "cikk_kod"});
    return q;
}

// Besides the orders, fills vCim with the title for the viewer. A raw material or an item that is
// not found appears in the title as "N/A" and stops nothing; the list is then simply empty.
std::unique_ptr<TTervixQuery> KaruMegrendelesekAlapanyagSzerintLista(int aCikk, int aKaruCikk, QString& vCim)
{
    const QVariant alapanyag = Ertek(L("select cikkszam from cikk where kod=:kod"), {{"kod", aCikk}});
    const QVariant karu = Ertek(L("select cikkszam || ', ' || cikkszam2 from karucikk where kod=:kod"),
                                {{"kod", aKaruCikk}});
    vCim = (alapanyag.isValid() ? alapanyag.toString() : L("N/A")) + L(" alapanyag cikkhez kapcsolódó ") +
           (karu.isValid() ? karu.toString() : L("N/A")) + L(" készáru megrendelések");
    // Both state limits are exclusive: an order in state 5 or 30 is left out. The rows are order
    // lines, so an order that holds the item on two lines is listed twice, each with the need of
    // its own line, which is the ordered quantity times the material's quantity per item.
    auto q = Nyit(L("select rf.kod rendelfej, p.company, rf.ceg, rf.megrendelesszam, rf.kulsomegrszam,"
                    " rf.kelt, rf.szallitas_datuma, (rt.mennyiseg*ka.mennyiseg) szukseges_mennyiseg"
                    " from karurendeltet rt join karualapanyag ka on ka.karucikk=rt.cikk"
                    " join karurendelfej rf on rf.kod=rt.rendelfej join partner p on p.code=rf.partner"
                    " where ((rf.statusz>5) and (rf.statusz<30)) and (rt.cikk=:karucikk) and (ka.cikk=:cikk)"
                    " order by rf.kod, rt.kod"),
                  {{"karucikk", aKaruCikk}, {"cikk", aCikk}});
    Feliratok(q.get(),
              {{"company", "Partner"}, {"ceg", "Cég"}, {"megrendelesszam", "Megrendelésszám"},
               {"kulsomegrszam", "Külsö rendelésszám"}, {"kelt", "Kelt"}, {"szallitas_datuma", "Szállítás"},
               {"szukseges_mennyiseg", "Szükséges mennyiség"}},
              {"rendelfej"});
    return q;
}

// Here only the upper state limit applies, so orders in state 5 and below are listed too, unlike
// in the list by raw material. The item is looked for in a subquery, which keeps an order with
// several lines of it to one row. The state expression is spliced in directly after the last
// column, so it has to bring its own leading comma, and the caption expects its column to be
// called "statusz".
std::unique_ptr<TTervixQuery> KaruMegrendelesekKeszarucikkSzerintLista(int aKaruCikk, QString& vCim)
{
    const QVariant karu = Ertek(L("select cikkszam || ', ' || cikkszam2 from karucikk where kod=:kod"),
                                {{"kod", aKaruCikk}});
    vCim = (karu.isValid() ? karu.toString() : L("N/A")) + L(" készárucikkhez kapcsolódó megrendelések");
    // The state names come from the code list in code, not from user input.
    auto q = Nyit(L("select rf.kod rendelfej, p.company, rf.ceg, rf.megrendelesszam, rf.kulsomegrszam,"
                    " rf.kelt, rf.szallitas_datuma") +
                      KodlistaCaseKifejezes(L("rf.statusz"), KeszaruData_Peldany()->mdRendelesStatusz,
                                            QStringLiteral("kod"), QStringLiteral("statusz"), QStringLiteral("nev")) +
                      L(" from karurendelfej rf join partner p on p.code=rf.partner where (rf.statusz<30)"
                        " and (:karucikk in (select distinct cikk from karurendeltet where rendelfej=rf.kod))"
                        " order by rf.kod"),
                  {{"karucikk", aKaruCikk}});
    Feliratok(q.get(),
              {{"company", "Partner"}, {"ceg", "Cég"}, {"megrendelesszam", "Megrendelésszám"},
               {"kulsomegrszam", "Külsö rendelésszám"}, {"kelt", "Kelt"}, {"szallitas_datuma", "Szállítás"},
               {"statusz", "Státusz"}},
              {"rendelfej"});
    return q;
}

// Builds the message about one dispatch row. The joins are inner ones, so false comes back when
// the row is missing and also when its job or the job's partner is.
bool KeszaruDiszpoLezarvaSzoveg(int aSzallit, QString& vSzoveg)
{
    // Cleared before the query, so a caller that ignores the result does not show the text of an
    // earlier row.
    vSzoveg.clear();
    auto q = Nyit(L("select t.taskaszam, t.cim, p.company, sz.megjegyzes from szallit sz"
                    " join taska t on t.szam=sz.taskaszam join partner p on p.code = t.partner where sz.kod=:kod"),
                  {{"kod", aSzallit}});
    if (q->Eof())
        return false;
    // The values are taken by position, so the order of the columns in the select is the order of
    // the lines in the message: job number, title, customer, note. Changing one means changing the
    // other.
    vSzoveg = L("Készárus diszpósor lezárva!\r\rTáskaszám: ") + q->Fields()[0]->AsString() + L("\rCím: ") +
              q->Fields()[1]->AsString() + L("\rMegrendelő: ") + q->Fields()[2]->AsString() + L("\rMegjegyzés: ") +
              q->Fields()[3]->AsString();
    return true;
}

// The result is true even when the order has no proformas; the viewer then opens on an empty list.
bool KeszaruMegrendeles_ProformaLista(int aRendelfej)
{
    NaplozFmt(L("KeszaruMegrendeles_SzamlaLista(%d)"), {aRendelfej});
    auto q = KaruRendelProformak(aRendelfej);
    // The button's handler receives the data set and works on its current row, so the list must
    // keep its "kod" column.
    Mutat(QStringLiteral("karu_rendel_proforma_lista"), L("Készáru rendelés proforma számlái"), q.get(), nullptr, 0,
          0, L("Megtekint"), QString(), [](QObject* ds) { _KaruRendelProformaMegtekint(ds); });
    return true;
}

bool KeszaruMegrendeles_SzamlaLista(int aRendelfej)
{
    NaplozFmt(L("KeszaruMegrendeles_SzamlaLista(%d)"), {aRendelfej});
    // The query stays in this local for as long as the viewer call runs; its rows are those of
    // KaruRendelSzamlak, whose hidden key the button's handler needs.
    auto q = KaruRendelSzamlak(aRendelfej);
    Mutat(QStringLiteral("karu_rendel_szamla_lista"), L("Készáru rendelés számlái"), q.get(), nullptr, 0, 0,
          L("Megtekint"), QString(), [](QObject* ds) { _KaruRendelSzamlaMegtekint(ds); });
    return true;
}

// The value and weight are summed in subqueries so that each note stays one row whatever the
// number of its lines; a join to the lines would repeat it. A note without lines shows null there,
// not 0.
std::unique_ptr<TTervixQuery> KaruRendelSzallitolevelekLista(int aRendelfej)
{
    // Only notes of an order: an inter-store note's rendelfej is a voucher.
    auto q = Nyit(L("select sf.kod,   sf.szallitolevelszama,sf.kelt,p.company,sf.ceg,sf.isz,sf.varos,sf.utca"
                    "   ,(select sum(ekaer_ertek) from karuszalltet where karuszalltet.szallfej=sf.kod) ekaer_ertek"
                    "   ,(select sum(ekaer_suly) from karuszalltet where karuszalltet.szallfej=sf.kod) ekaer_suly"
                    " from karuszallfej sf join partner p on p.code=sf.partner where (sf.rendelfej=:kod)"
                    " and (sf.szallitotipus=1) order by sf.kod"),
                  {{"kod", aRendelfej}});
    Feliratok(q.get(),
              {{"szallitolevelszama", "Szállítólevél száma"}, {"kelt", "Kelt"}, {"company", "Partner"}, {"ceg", "Cég"},
               {"isz", "Irsz"}, {"varos", "Város"}, {"utca", "Utca, hsz"}, {"ekaer_ertek", "EKÁER Érték (HUF)"},
               {"ekaer_suly", "EKÁER Tömeg (kg)"}},
              {"kod"});
    return q;
}

// Lets the user edit the note text of the current delivery note, stores it, logs it and refreshes
// the list. It serves as an action of the delivery note list, and returns without a word when
// there is no row or the note has gone.
void SzallitolevelMegjegyzesModositas(QObject* aAdathalmaz)
{
    const int kod = SorKulcs(L("SzallitolevelMegjegyzesModositas"), aAdathalmaz);
    if (kod <= 0)
        return;
    auto q = Nyit(L("select szallitolevelszama, megjegyzes from karuszallfej where kod=:kod"), {{"kod", kod}});
    if (q->Eof())
        return;
    // The dialogue edits this copy in place. When it answers false nothing has been written yet,
    // so leaving here needs no undoing.
    QString szoveg = q->Fields()[1]->AsString();
    if (!frmGetValue::GetMemoValue(q->Fields()[0]->AsString() + L(" szállítólevél"), L("Megjegyzés"), szoveg, true))
        return;
    // Spaces and line breaks at both ends are cut off, so a text of blanks alone is stored as an
    // empty one.
    Vegrehajt(L("update karuszallfej set megjegyzes=:m where kod=:kod"), {{"m", szoveg.trimmed()}, {"kod", kod}});
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karuszallfej"), QStringLiteral("kod"), kod,
                                              TervixCommonTools::AktUserKod, false, 0);
    auto* ds = static_cast<TDataSet*>(aAdathalmaz);
    // Closing and opening runs the list's statement again, so the change shows, but it also loses
    // the place in the list; Locate goes back to the edited note by its key.
    ds->Close();
    ds->Open();
    ds->Locate(QStringLiteral("kod"), kod, {});
}

// Shows a list of delivery notes, its own or one prepared elsewhere. The data set needs a "kod"
// column holding the key of karuszallfej, as each action starts from it.
void KaruSzallitoListaMutatas(TDataSet* aLista, QObject* aOwner)
{
    // A list the caller has already opened is left alone, so its rows and position are kept.
    if (!aLista->Active())
        aLista->Open();
    // A function that makes handlers: the outer call fixes whether to print or only to view, the
    // inner one runs on the click. The flag is captured by value, since the handler is called
    // after the outer call has returned. A key of 0 makes the click do nothing.
    const auto nyomtat = [](bool aNyomtat) {
        return [aNyomtat](QObject* ds) {
            if (const int kod = SorKulcs(aNyomtat ? L("PrintSzallitolevel") : L("ShowSzallitolevel"), ds))
                Keszaru_Szallitolevel_Nyomtatas(kod, QStringLiteral("karuszallfej"), QStringLiteral("karuszalltet"),
                                                aNyomtat);
        };
    };
    // Printing is offered twice, in the action menu and as a button of its own; both get a handler
    // made by the same function, so they cannot drift apart.
    TAkciok akciok;
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Megtekintés..."), nyomtat(false));
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Nyomtatás..."), nyomtat(true));
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Megjegyzés..."), SzallitolevelMegjegyzesModositas);
    frmTervixSQLFuttatas::AdathalmazMutatasa(QStringLiteral("karuszallitolista"), L("Szállítólevél lista"), aLista,
                                             aOwner, 720, 600, false, L("Műveletek"), L("Nyomtatás"), {},
                                             nyomtat(true), {}, {}, {}, akciok, false, {}, {});
}

void KaruRendelSzallitolevelek(int aRendelfej, QObject* aOwner)
{
    // The local owns the list, while the viewer is handed a bare pointer to it.
    auto q = KaruRendelSzallitolevelekLista(aRendelfej);
    KaruSzallitoListaMutatas(q.get(), aOwner);
}

// Shows the allocation log of an order under a title made of its two numbers.
void KaruRendelKiutalasiNaplo(int aRendelfej)
{
    auto fej = Nyit(L("select megrendelesszam, kulsomegrszam from karurendelfej where kod=:kod"),
                    {{"kod", aRendelfej}});
    // A missing order leaves both numbers empty and the viewer still opens. The title takes both
    // values in one arg call, which puts them in at the same time: a "%2" inside the first number
    // is not replaced by the second. Numbers 120 and PO7 give "Kiutalási napló: 120 (PO7)".
    const QString szam = fej->Eof() ? QString() : fej->Fields()[0]->AsString();
    const QString po = fej->Eof() ? QString() : fej->Fields()[1]->AsString();
    auto q = KaruRendelKiutalasok(aRendelfej);
    Mutat(QStringLiteral("kiutalasnaplo"), L("Kiutalási napló: %1 (%2)").arg(szam, po), q.get(), nullptr, 800, 600,
          L("Info"), L("Részletek"));
}

void KaruRendelAlapanyagSzukseglet(int aRendelfej, QObject* aOwner)
{
    // The query is a read of the moment: later changes of stock show only when the list is opened
    // again.
    auto q = KaruRendelAlapanyagok(aRendelfej);
    Mutat(QStringLiteral("karuAlapanyagSzugsegletRiport"), L("Alapanyag szükséglet"), q.get(), aOwner, 0, 0,
          L("Info"), L("Részletek"));
}

void KaruMegrendelesekAlapanyagSzerint(int aCikk, int aKaruCikk, QObject* aOwner)
{
    // Filled by the list function, so that call has to come before the viewer gets the title.
    QString cim;
    auto q = KaruMegrendelesekAlapanyagSzerintLista(aCikk, aKaruCikk, cim);
    Mutat(QStringLiteral("karuMegrendelesekAlapanyagszerint"), cim, q.get(), aOwner, 0, 0, L("Megrendelés..."),
          QString(), [](QObject* ds) { _SzallitasraVar_Megrendeles(ds); });
}

void KaruMegrendelesekKeszarucikkSzerint(int aKaruCikk, QObject* aOwner)
{
    // The same order holds here: the query call supplies the title, then the viewer is opened with
    // both.
    QString cim;
    auto q = KaruMegrendelesekKeszarucikkSzerintLista(aKaruCikk, cim);
    Mutat(QStringLiteral("karuMegrendelesekKeszarucikkszerint"), cim, q.get(), aOwner, 0, 0, L("Megrendelés..."),
          QString(), [](QObject* ds) { _SzallitasraVar_Megrendeles(ds); });
}

void _KaruRendelProformaMegtekint(QObject* aAdathalmaz)
{
    // A negative or zero key stops here, as does an unset hook, so the click then has no effect
    // and raises no error.
    const int kod = SorKulcs(QStringLiteral("_KaruRendelProformaMegtekint"), aAdathalmaz);
    if (kod > 0 && InvoiceOutputHooks.KimenoSzamlaMegtekintesProc)
        InvoiceOutputHooks.KimenoSzamlaMegtekintesProc(kod, L("KÉSZÁRU DM 1"), true);
}

void _KaruRendelSzamlaMegtekint(QObject* aAdathalmaz)
{
    // Works as the proforma handler does, but passes false as the hook's last argument where that
    // one passes true; the two must not be swapped.
    const int kod = SorKulcs(QStringLiteral("_KaruRendelSzamlaMegtekint"), aAdathalmaz);
    if (kod > 0 && InvoiceOutputHooks.KimenoSzamlaMegtekintesProc)
        InvoiceOutputHooks.KimenoSzamlaMegtekintesProc(kod, L("KÉSZÁRU DM 2"), false);
}

}  // namespace keszarudatamodule
