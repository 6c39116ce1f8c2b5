/*
 * Builds and shows the two lists of active movement plans of the automatic stores, putaway and
 * stocking-out, and runs the operations offered on them. A list starts as generated SQL, gets its
 * captions, and is handed to the generic data window along with its menu actions and, for
 * stocking-out, a row colouring. Each operation receives the data set as Sender, checks that the
 * columns it needs exist, collects the rows selected in the window and changes the plans through
 * the data module or a direct update. Operations that change plans reopen the list on success, so
 * the SQL, the captions and the field names read by the operations have to stay in step.
 */
#include "stock/highbay/magasraktarlistak.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/styles.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardata.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/mrrakhelylista.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

#include "platform/core/utf8.h"
#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace MagasRaktarListak {

namespace {

namespace MR = MagasRaktarDatamodule;
using magasraktarbelso::Vegrehajt;

// A null Sender or one that is not a data set gives null; KijeloltErtekek turns that into an empty
// selection.
TDataSet* Lista(QObject* Sender)
{
    return qobject_cast<TDataSet*>(Sender);
}

// The window is found through a dynamic property on the data set, not through ownership. Null
// means the data set carries no such window, and KijeloltErtekek then falls back to the current
// row.
TTervixSQLFuttatasForm* Ablak(TDataSet* aLista)
{
    return aLista ? qobject_cast<TTervixSQLFuttatasForm*>(aLista->property("TervixSQLFuttatasForm").value<QObject*>())
                  : nullptr;
}

// The selected rows' count, or the question for several: false stops.
bool TobbKijeloltKerdes(int aDarab, const char* aKerdes)
{
    // An empty selection stops the operation without any message.
    if (aDarab < 1)
        return false;
    // One row goes ahead unasked, because the || skips the dialog; three rows put 3 into the %d of
    // aKerdes and wait for the answer.
    return aDarab == 1 || frmTervixMsgDialog::TervixQuestion(Format(QString::fromUtf8(aKerdes), {aDarab}));
}

// Rereads the list after a change. Data sets other than TTervixQuery are left as they are. The
// direction is not stored anywhere, so it is derived from the columns: MozgasTervListaSQL selects
// rakhelyhiba just for stocking-out, and its absence marks the putaway list.
void Frissites(TDataSet* aLista)
{
    if (auto* q = qobject_cast<TTervixQuery*>(aLista)) {
        q->Close();
        q->Open();
        MozgasTervListaMezok(q, q->FindField(L("rakhelyhiba")) == nullptr);
    }
}

// Makes a PostgreSQL array literal, so one text parameter carries any number of keys: 3 and 7
// become {3,7}, and no keys become {}, which matches no row in "= any(...)". Each value passes
// through toInt, so nothing but integers reaches the text; null turns into 0.
QString KodLista(const QList<QVariant>& aKodok)
{
    QStringList l;
    for (const QVariant& k : aKodok)
        l << QString::number(k.toInt());
    return L("{") + l.join(QLatin1Char(',')) + L("}");
}

// Copies one column of the selected rows, joined by comma and space, in selection order. Repeated
// values are kept, since several packages can share an article number.
void Vagolapra(QObject* Sender, const QString& aNev, const QString& aMezo)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(aNev, Sender, {aMezo});
    QStringList l;
    for (const QVariant& v : KijeloltErtekek(Lista(Sender), aMezo))
        l << v.toString();
    // With nothing selected the clipboard keeps its former content.
    if (l.isEmpty())
        return;
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(l.join(L(", ")));
}

// Common body of the two removal operations; aBetarolas picks the texts and the data module call.
// The reason is asked once and goes with each removed package, and cancelling that prompt ends the
// operation before the selection is even read.
void ListabolTorol(QObject* Sender, bool aBetarolas)
{
    const QString nev = aBetarolas ? L("_BetarolasiListabolTorol") : L("_KitarolasiListabolTorol");
    frmTervixSQLFuttatas::AdatforrasEllenorzes(nev, Sender, {L("csomagtipus"), L("csomagkod")});
    TDataSet* lista = Lista(Sender);
    QString ok;
    if (!frmGetValue::GetStringValue(aBetarolas ? L("Törlés a betárolási listából") : L("Törlés a kitárolási listából"),
                                     L("Törlés oka:"), ok, 50, false, false))
        return;
    // Type and code are read in two passes over the same selection and paired by index, so nothing
    // may change the selection between the two calls.
    const QList<QVariant> tipusok = KijeloltErtekek(lista, L("csomagtipus"));
    const QList<QVariant> csomagok = KijeloltErtekek(lista, L("csomagkod"));
    if (!TobbKijeloltKerdes(csomagok.size(), "Mind a(z) %d elemet törölni kívánja?"))
        return;
    for (int i = 0; i < csomagok.size(); ++i) {
        const int tipus = tipusok.value(i).toInt(), csomag = csomagok[i].toInt();
        // Null or non-numeric values convert to 0, so a row without a usable type or code is
        // passed over while the others are still processed.
        if (tipus < 1 || csomag < 1)
            continue;
        const bool sikerult = aBetarolas ? MR::mrCsomagBetarolasiListabolTorol(tipus, csomag, ok)
                                         : MR::mrCsomagKitarolasiListabolTorol(tipus, csomag, ok);
        // The first refused removal ends the loop with a message; the remaining pairs are not
        // tried.
        if (!sikerult) {
            frmTervixMsgDialog::TervixShowMessage(L("A törlés nem sikerült!"));
            return;
        }
    }
    Frissites(lista);
}

// Common body of the two list windows. The query must be open before its fields can be captioned,
// and the actions and the style handler must be complete before the display call, which receives
// them as arguments.
void ListaMutatasa(QObject* aOwner, bool aBetarolas)
{
    Naploz(aBetarolas ? L("mrBetarolasiLista") : L("mrKitarolasiLista"));
    // Owned here and destroyed on return; the display call gets a bare pointer that is valid no
    // longer than this function runs.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, MozgasTervListaSQL(aBetarolas)));
    q->Open();
    MozgasTervListaMezok(q.get(), aBetarolas);
    TAkciok akciok;
    const auto akcio = [&akciok](const char* aCaption, const TNotifyEvent& aHandler) {
        frmTervixSQLFuttatas::AkcioHozzaadas(akciok, QString::fromUtf8(aCaption), aHandler);
    };
    // Stays empty for the putaway list, whose rows therefore get no colouring from here.
    TGetContentStyleEvent stilus;
    if (aBetarolas) {
        akcio("Más raktárba", _Athelyezes);
        akcio("Listából töröl", _BetarolasiListabolTorol);
        akcio("-", nullptr);
        akcio("Cikkszám vágolapra", _CikkszamVagolapra);
        akcio("Csomagszám vágólapra", _CsomagszamVagolapra);
        akcio("-", nullptr);
        akcio("Kijelölt elem próba betárolása", _ProbaBetarolas);
        akcio("Kijelölt elem számára jelenleg megfelelő rakhelyek", _ProbaBetarolasLista);
    } else {
        akcio("Listából töröl", _KitarolasiListabolTorol);
        akcio("-", nullptr);
        akcio("Cikkszám vágolapra", _CikkszamVagolapra);
        akcio("-", nullptr);
        akcio("Kijelölt elem SOS (ki/be)", _KitarolasSOS);
        akcio("Kijelölt elem dátum módosítása", _KitarolasDatum);
        // Read once and captured by value, so the handler does not ask the profile for each cell.
        // It is the same condition that adds fifo_sorrend to the SQL; if the two differed, the
        // missing column would read as null and turn otherwise unmarked rows to styleSarga.
        const bool fifo = TNyomdaProfil::Aktualis().Csalad1();
        stilus = [fifo](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*, TcxStyle*& st) {
            // Records without data of their own, such as group rows, have no values to judge.
            if (!r.IsData())
                return;
            // Columns are looked up by field name because their order in the view is not fixed. A
            // missing column gives an invalid QVariant, which reads as empty text, false or null
            // in the call below.
            const auto ertek = [&](const char* mezo) {
                TcxGridDBColumn* o = v->GetColumnByFieldName(QLatin1String(mezo));
                return o ? r.Values(o->Index()) : QVariant();
            };
            const QString nev = KitarolasiSorStilusa(ertek("rakhelyhiba").toString(), ertek("atraktarba").toString(),
                                                     ertek("sos_mozgas").toBool(), ertek("fifo_sorrend"), fifo);
            // Leaves st untouched, so the row keeps whatever style it already had.
            if (nev.isEmpty())
                return;
            // The view owns the style, so repeated painting reuses one object for each style name.
            st = MagasRaktarListak::SkinStilus(v, nev);
        };
    }
    frmTervixSQLFuttatas::AdathalmazMutatasa(
        aBetarolas ? L("mrBetarolasiLista") : L("mrKietarolasiLista"),
        aBetarolas ? L("Automata raktár - Betárolási lista") : L("Automata raktár - Kitárolási lista"), q.get(), aOwner,
        0, 0, false, L("Műveletek"), QString(), nullptr, nullptr, {}, {}, stilus, akciok, true, QString(), nullptr);
}

}  // namespace

// Assembles the select in clause order. The mrSQL... helpers in the column list bring their own
// leading comma, so none is written between them. Optional columns depend on the direction or the
// installation, and each alias used in a column needs its join further down under the same or a
// wider condition.
QString MozgasTervListaSQL(bool aBetarolas)
{
    const QString tipus = L("c.cikktipus"), cikk = L("c.cikk");
    QString s = L("select t.kod, c.cikktipus as csomagtipus, t.csomagkod, t.mrraktar, r.nev as raktarnev");
    // Needs the alias ar, which is joined below under the same condition; change the two together.
    if (!aBetarolas)
        s += L(", ar.nev as atraktarba");
    // The turnover speed is spelled out by the case: 2 gives 'Normál', and any value other than 1,
    // 2 or 3 gives null.
    s +=
        L(", b.nev as blokknev, t.rakhelynev, t.csomagszam, t.cikkszam") + MR::mrSQLCikkNev(tipus, cikk, L("cikknev"))
        + MR::mrSQLTomeg(tipus, cikk, L("cikktomeg")) + MR::mrSQLMennyiseg(tipus, L("t.csomagkod"), L("mennyiseg"))
        + MR::mrSQLMennyisegiEgyseg(tipus, cikk, L("mee"))
        + L(",\n  t.meret_x, t.meret_y, t.magassag, t.tomeg, t.sos_mozgas, t.mozgasi_datum, rl.megnevezes as raklapnev")
        + MR::mrSQLCikktipusNev(tipus, L("cikktipusnev"))
        + MR::mrSQLRakodasiModNev(L("c.rakodasimod"), L("rakodasimodnev"))
        + L(",\n  cast(case c.forgasisebesseg when 1 then 'Lassú' when 2 then 'Normál' when 3 then 'Gyors' end"
            " as varchar(10)) as forgasisebessegnev")
        + L(",\n  k.nev as kategnev, c.bontott, c.napiforgo");
    // Reads from the alias hiba, supplied by mrSQLRakhelyHiba after the joins.
    if (!aBetarolas)
        s += L(", hiba.rakhelyhiba");
    // This column feeds the FIFO test of KitarolasiSorStilusa.
    if (TNyomdaProfil::Aktualis().Csalad1())
        s += L(", r.fifo_sorrend");
    // The article and store joins are inner, so a plan lacking either is not listed. Place, block,
    // pallet and category are left joins, because a plan may have none of them yet must still
    // appear.
    s += L("\nfrom mrmozgasterv t\njoin mrcikk c on c.kod=t.mrcikk\njoin mrraktar r on r.kod=t.mrraktar"
           "\nleft join mrrakhely h on h.kod=t.mrrakhely\nleft join mrblokk b on b.kod=h.mrblokk"
           "\nleft join raklapok rl on rl.kod=t.raklap\nleft join mrkateg k on k.kod=c.kategoria");
    if (!aBetarolas)
        s += L("\nleft join mrraktar ar on ar.kod=t.attarol_raktarba");
    // A from-clause fragment, unlike the column helpers above, so it has to stand after the joins
    // and before the where. It is added for both directions although putaway selects no column
    // from it.
    s += MR::mrSQLRakhelyHiba(L("hiba"), L("rakhelyhiba"), tipus, L("t.csomagkod"));
    // Inactive plans are in neither list. A null betarolas is in neither as well, since "not null"
    // is null in SQL and the where rejects it.
    s += aBetarolas ? L("\nwhere (t.aktiv) and (t.betarolas)") : L("\nwhere (t.aktiv) and (not t.betarolas)");
    return s + L("\norder by t.kod");
}

// One caption table serves both directions, so it names fields that a given list may lack, such as
// atraktarba for putaway. The closing four names have no caption because they are keys for the
// operations: kod identifies the plan, csomagtipus and csomagkod the package to remove, mrraktar
// the store for the trial putaway. A field renamed in the SQL must be renamed here too.
void MozgasTervListaMezok(TDataSet* aLista, bool /*aBetarolas*/)
{
    magasraktarbelso::MezoCimkek(aLista,
                                 {
                                     {"raktarnev", "Raktár"},
                                     {"atraktarba", "Áttárolás ide"},
                                     {"blokknev", "Blokk"},
                                     {"rakhelynev", "Rakhely"},
                                     {"csomagszam", "Csomagszám"},
                                     {"cikkszam", "Cikkszám"},
                                     {"cikknev", "Cikk neve"},
                                     {"cikktomeg", "Cikk tömeg (g)"},
                                     {"mennyiseg", "Mennyiség"},
                                     {"mee", "Me.egység"},
                                     {"meret_x", "Méret X (mm)"},
                                     {"meret_y", "Méret Y (mm)"},
                                     {"magassag", "Magasság (mm)"},
                                     {"tomeg", "Tömeg (kg)"},
                                     {"sos_mozgas", "SOS mozgás"},
                                     {"mozgasi_datum", "Mozgási dátum"},
                                     {"raklapnev", "Raklap"},
                                     {"cikktipusnev", "Cikk típus"},
                                     {"rakodasimodnev", "Rakodási mód"},
                                     {"forgasisebessegnev", "Forgási sebesség"},
                                     {"kategnev", "Kategória"},
                                     {"bontott", "Bontott"},
                                     {"napiforgo", "Napi forgó"},
                                     {"rakhelyhiba", "Rakhely hiba"},
                                     {"fifo_sorrend", "FIFO"},
                                 },
                                 {"kod", "csomagtipus", "csomagkod", "mrraktar"});
}

void mrBetarolasiLista(QObject* aOwner)
{
    ListaMutatasa(aOwner, true);
}
void mrKitarolasiLista(QObject* aOwner)
{
    ListaMutatasa(aOwner, false);
}

// Returns one value for each selected row, nulls and duplicates included, so the size equals the
// number of rows and two calls for different fields match by index. A null data set gives an empty
// list.
QList<QVariant> KijeloltErtekek(TDataSet* aLista, const QString& aMezo)
{
    QList<QVariant> r;
    if (!aLista)
        return r;
    TTervixSQLFuttatasForm* f = Ablak(aLista);
    // Without a window there is no selection, so the current row counts as selected; an empty data
    // set gives nothing.
    if (!f) {
        if (!aLista->IsEmpty())
            r << aLista->FieldByName(aMezo)->AsVariant();
        return r;
    }
    // Values are taken from the grid's records by index, which leaves the data set's current row
    // where it was.
    for (int i : f->TableView1->Controller()->SelectedRecordIndexes())
        r << f->TableView1->DataController()->Values(i, aMezo);
    return r;
}

// Passes each selected plan key to the data module in turn. The first failure ends the operation
// with a message; the refresh and the success message come after the last plan has gone through.
void _Athelyezes(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_Athelyezes"), Sender, {L("kod")});
    const QList<QVariant> tervek = KijeloltErtekek(Lista(Sender), L("kod"));
    if (!TobbKijeloltKerdes(tervek.size(), "Mind a(z) %d elemet át ugyanoda kívánja áthelyezni?"))
        return;
    // The picker shows for the first plan; the rest go to the same store.
    int cel = 0;
    // cel is declared outside the loop so that the store chosen for the first plan is still there
    // for the following ones.
    for (const QVariant& t : tervek)
        if (!MR::mrCsomagBetarolasiListanAthelyez(t.toInt(), cel)) {
            frmTervixMsgDialog::TervixShowMessage(L("Betárolandó csomag célraktár módosítása SIKERTELEN!"));
            return;
        }
    Frissites(Lista(Sender));
    frmTervixMsgDialog::TervixShowMessage(L("Kijelölt csomagok célraktára módosítva."));
}

void _BetarolasiListabolTorol(QObject* Sender)
{
    ListabolTorol(Sender, true);
}
void _KitarolasiListabolTorol(QObject* Sender)
{
    ListabolTorol(Sender, false);
}
void _CikkszamVagolapra(QObject* Sender)
{
    Vagolapra(Sender, L("_CikkszamVagolapra"), L("cikkszam"));
}
void _CsomagszamVagolapra(QObject* Sender)
{
    Vagolapra(Sender, L("_CsomagszamVagolapra"), L("csomagszam"));
}

// Prints the label of the current row, not of the whole selection. An empty list or an item other
// than raw material ends it silently, and an exception from the lookup or the printing goes to the
// log instead of the caller.
void _CsomagCimke(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_CsomagCimke"), Sender, {L("csomagkod"), L("cikktipus")});
    TDataSet* lista = Lista(Sender);
    try {
        if (lista->IsEmpty() || lista->FieldByName(L("cikktipus"))->AsInteger() != MR::etAlapanyag)
            return;
        const auto& nyomtatas = TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa;
        // The printing routine is a replaceable hook and may be unset, in which case nothing is
        // printed. It takes a list of package codes, here with a single element.
        if (nyomtatas)
            nyomtatas({lista->FieldByName(L("csomagkod"))->AsString()});
    } catch (const std::exception& e) {
        NaplozHiba(L("TMagasRaktarData._CsomagCimke: ") + QString::fromUtf8(e.what()));
    }
}

// Flips the urgent mark of the selected plans in one statement.
void _KitarolasSOS(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_KitarolasSOS"), Sender, {L("kod")});
    const QList<QVariant> tervek = KijeloltErtekek(Lista(Sender), L("kod"));
    if (!TobbKijeloltKerdes(tervek.size(), "Mind a(z) %d elemet módosítja?"))
        return;
    try {
        // Each row is negated from its own value, so a mixed selection is swapped, not levelled:
        // true and false become false and true. The coalesce makes an unset mark count as false;
        // without it, "not null" would stay null and the row could never be switched on.
        Vegrehajt(L("update mrmozgasterv set sos_mozgas=(not coalesce(sos_mozgas, false))"
                    " where kod = any(cast(:kodok as integer[]))"),
                  {{"kodok", KodLista(tervek)}});
        Frissites(Lista(Sender));
    } catch (const std::exception& e) {
        NaplozHiba(L(" > ") + QString::fromUtf8(e.what()));
    }
}

// Writes one common date to all selected plans, whatever dates they had before. Cancelling the
// prompt changes nothing; a database error is logged and the list is not reread.
void _KitarolasDatum(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_KitarolasDatum"), Sender, {L("kod")});
    TDataSet* lista = Lista(Sender);
    const QList<QVariant> tervek = KijeloltErtekek(lista, L("kod"));
    if (!TobbKijeloltKerdes(tervek.size(), "Mind a(z) %d kijelölt elem mozgási dátumát módosítja?"))
        return;
    // The prompt is prefilled from the current row, even when several rows are selected; 0 stays
    // when the column is missing or null.
    TDateTime datum = 0;
    if (TField* f = lista->FindField(L("mozgasi_datum")); f && !f->IsNull())
        datum = f->AsDateTime();
    if (!frmGetValue::GetDateTimeValue(L("Tervezett mozgás dátum módosítása"), L("Dátum:"), datum, true))
        return;
    try {
        Vegrehajt(L("update mrmozgasterv set mozgasi_datum=:datum where kod = any(cast(:kodok as integer[]))"),
                  {{"datum", DateTimeToQDateTime(datum)}, {"kodok", KodLista(tervek)}});
        Frissites(lista);
    } catch (const std::exception& e) {
        NaplozHiba(L(" > ") + QString::fromUtf8(e.what()));
    }
}

// Asks the data module which place the package would get now and shows the answer. The package
// number and store come from the current row, which is why a selection of several rows is refused.
void _ProbaBetarolas(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_ProbaBetarolas"), Sender, {L("csomagszam"), L("mrraktar")});
    TDataSet* lista = Lista(Sender);
    if (KijeloltErtekek(lista, L("csomagszam")).size() > 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Ez a művelet nem hajtható végre többszörös kijelölésen!"));
        return;
    }
    QString uzenet;
    const int rakhely = MR::mrCsomagBetarolasRakhely(lista->FieldByName(L("csomagszam"))->AsString(), uzenet,
                                                     lista->FieldByName(L("mrraktar"))->AsInteger());
    // A positive result is the key of the place found. Anything else means no place, and uzenet,
    // if filled, explains why.
    if (rakhely > 0) {
        const QVariant nev = magasraktarbelso::Nyit(L("select nev from mrrakhely where kod=:kod"), {{"kod", rakhely}})
                                 ->FieldByName(L("nev"))
                                 ->AsVariant();
        // A place with a null or empty name is shown as N/A, so the message never ends in a blank.
        frmTervixMsgDialog::TervixShowMessage(L("Betárolandó ide: ")
                                              + (nev.isNull() || nev.toString().isEmpty() ? L("N/A") : nev.toString()));
    } else {
        frmTervixMsgDialog::TervixShowMessage(uzenet.isEmpty() ? L("Nincs megfelelő rakhely!") : uzenet);
    }
}

// Shows the candidate places for one package instead of the single chosen one. The package number
// gives a putaway plan, its Igeny part gives the mrcikk key, and both go into the place search
// whose result is displayed.
void _ProbaBetarolasLista(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_ProbaBetarolasLista"), Sender, {L("csomagszam")});
    TDataSet* lista = Lista(Sender);
    if (KijeloltErtekek(lista, L("csomagszam")).size() > 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Ez a művelet nem hajtható végre többszörös kijelölésen!"));
        return;
    }
    const QString szam = lista->FieldByName(L("csomagszam"))->AsString();
    const MR::TBetarolasiTerv t = MR::BetarolasiTervCsomagszamra(szam);
    const int elem = MR::mrCikkToMRCIKK(t.Igeny.CikkTipus, t.Igeny.Cikkszam, MR::rmIsmeretlen, 0, true);
    auto q = TMagasRaktarData::RakhelyKeresesNyitasa(
        TMagasRaktarData::RakhelyKeresesSQL(t.Igeny, elem, TMagasRaktarData::JeloltOszlopok()));
    magasraktarbelso::MezoCimkek(q.get(),
                                 {
                                     {"rakhelynev", "Rakhely"},
                                     {"cikktipusnev", "Cikk típus"},
                                     {"szelesseg", "Szélesség (mm)"},
                                     {"melyseg", "Mélység (mm)"},
                                     {"szabadmagassag", "Szabad magasság (mm)"},
                                     {"minszelesseg", "Min. szélesség (mm)"},
                                     {"minmelyseg", "Min. mélység (mm)"},
                                     {"minmagassag", "Min. magasság (mm)"},
                                     {"szabadteherbiras", "Szabad teherbírás (kg)"},
                                     {"forgsebnev", "Forgási sebesség"},
                                     {"maxpaletta", "Max. Paletta"},
                                     {"aktpalettakszama", "Akt. Paletta"},
                                     {"kategoria", "Kategória"},
                                     {"bontott", "Bontott"},
                                     {"napiforgo", "Napi forgó"},
                                     {"prioritas", "Prioritás"},
                                     {"pont_1", "Méret megfelelés (%)"},
                                     {"pont_2", "Szabad magasság megfelelés (%)"},
                                     {"pont_3", "Szabad teherbírás megfelelés (%)"},
                                 },
                                 {"kod"});
    // The three score columns are shown with one decimal, for example 87.5. A column that is
    // absent or not numeric fails the cast and is skipped.
    for (const char* p : {"pont_1", "pont_2", "pont_3"})
        if (auto* f = qobject_cast<TNumericField*>(q->FindField(QString::fromLatin1(p))))
            f->SetDisplayFormat(L(",0.0"));
    // The two extra actions come from the place list, so a place can be opened for modification
    // directly from the candidates.
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("_ProbaBetarolasLista"), szam + L(" betárolási lehetőségek"), q.get(),
                                             nullptr, 0, 0, false, L("Rakhely..."), L("Egyéb rakhely..."),
                                             MRRakhelyLista::_RakhelyenModositas,
                                             MRRakhelyLista::_RakhelyBekerModositas, {}, {}, nullptr, {}, false,
                                             QString(), nullptr);
}

// Fetches a named style for aGazda, creating it on first request. The object name serves as the
// cache key and aGazda as parent, so the style is reused on later calls and destroyed with its
// owner.
TcxStyle* SkinStilus(QObject* aGazda, const QString& aNev)
{
    // The search stops at direct children, so a style of the same name belonging to a nested
    // object is not picked up.
    TcxStyle* s = aGazda->findChild<TcxStyle*>(aNev, Qt::FindDirectChildrenOnly);
    if (!s) {
        s = new TcxStyle(aGazda);
        s->setObjectName(aNev);
        // Colours are copied once, at creation. With no skin data or an unknown name the style
        // keeps its default colours but is still returned, so the result is never null.
        if (TStyle* b = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(aNev) : nullptr) {
            s->Color = b->Color;
            s->TextColor = b->TextColor;
        }
    }
    return s;
}

// Chooses the row colour by priority: a place error beats everything, then a transfer to another
// store, then the FIFO mark, then the urgent mark. An empty result means no special colour.
QString KitarolasiSorStilusa(const QString& aRakhelyHiba, const QString& aAtraktarba, bool aSos, const QVariant& aFifo,
                             bool aFifoTelepites)
{
    if (!aRakhelyHiba.isEmpty())
        return L("styleKisKitty");
    if (!aAtraktarba.isEmpty())
        return L("styleKek");
    QString st = aSos ? L("styleNarancs") : QString();
    // Comes after the urgent test in order to override it. With aSos true and aFifoTelepites true,
    // a null or false aFifo gives styleSarga, while a true aFifo leaves styleNarancs; where
    // aFifoTelepites is false, aFifo is not considered.
    if (aFifoTelepites && (aFifo.isNull() || !aFifo.toBool()))
        st = L("styleSarga");
    return st;
}

}  // namespace MagasRaktarListak
