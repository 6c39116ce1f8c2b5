/*
 * Builds the tree of cost items to pick from and carries out the changes on one owner's cost
 * lines, tools and materials, without needing a form. KtgFaElemek reads the items into a flat
 * vector whose nodes point to their parent by index, and Felvesz takes such a node back to add its
 * lines. Megnyitas sets the owner code that new rows and the other queries' parameters are filled
 * from, so it comes before the other operations. Adding, copying and editing run inside Vedett,
 * which logs and shows an error and rereads the rows.
 */
#include "ktglistaadatok.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/cxtervixdevcombo.h"

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/kalkszerkesztohooks.h"
#include "hooks/productionhooks.h"
#include "hooks/purchasinghooks.h"

namespace KtgListaAdatok {

// Empty until the host assigns it. AnyagSzerkesztes treats an empty picker like a cancelled one
// and drops the row it has started.
std::function<bool(TDataSet*, bool)> BrokerAnyagProc;

namespace {

using TervixRovid::Keszit;

// The one value of the listed names that Nev is (any case); raises else.
QString Listabol(const QString& Nev, std::initializer_list<const char*> Nevek, const char* Mi)
{
    // The result is the listed lower-case spelling, not the caller's text, so callers can join it
    // into SQL and compare it exactly. " TagKtg " comes back as "tagktg"; "tagktg2" matches
    // nothing and raises with the text as it was given.
    const QString n = Nev.trimmed().toLower();
    for (const char* m : Nevek)
        if (n == QLatin1String(m))
            return n;
    throw Exception(QStringLiteral("Ismeretlen %1: %2").arg(QLatin1String(Mi), Nev));
}

QString Mezo(TDataSet* d, const char* Nev)
{
    return d->FieldByName(QLatin1String(Nev))->AsString();
}

}  // namespace

QString SzuroOszlop(const QString& Filter)
{
    return Listabol(Filter, {"tag", "termek"}, "szűrő");
}

QString KtgTabla(const QString& Tabla)
{
    return Listabol(Tabla, {"tagktg", "munkaktg"}, "költségtábla");
}

// A group node always stands before its items, and Szulo holds the parent's position in the
// vector. Sorting the result or taking nodes out of it would therefore break the parent links.
std::vector<TKtgFaElem> KtgFaElemek(const QString& Filter, int Techkod)
{
    // Checked even where the chosen query doesn't use it, so a wrong Filter raises whatever
    // Techkod is.
    const QString szuro = SzuroOszlop(Filter);
    const QString alap = QStringLiteral(
        "select csop.sorrend, csop.nev as csopnev, ktg.*  from ktg inner join tervixszotar csop on "
        "csop.kod=ktg.csoport where ktg_x_aktiv=true");
    // The group columns come first so that the rows of one group arrive together; the loop below
    // opens a group node whenever csoport changes.
    const QString rend = QStringLiteral(" order by sorrend, csopnev, nev");
    std::unique_ptr<TTervixQuery> q;
    // These cases offer the whole active list and use neither the filter column nor egyszeruktg.
    // With Csoport5088 a Techkod of -1 lands here too and still gets its templates below, because
    // that test looks at Techkod alone.
    if (TNyomdaProfil::Aktualis().Csoport5088() || Techkod == 50 || Techkod == 100) {
        q = Keszit(alap + rend);
    } else if (Techkod == -1) {
        // szuro is one of the listed column names.
        q = Keszit(alap + QStringLiteral(" and ") + szuro + QStringLiteral("=True") + rend);
    } else {
        // An item can have several egyszeruktg rows for one technology; distinct keeps it to one
        // node. PostgreSQL then demands that the order by columns are in the select list, so
        // sorrend and csopnev have to stay selected.
        q = Keszit(QStringLiteral("select distinct csop.sorrend, csop.nev as csopnev, ktg.*  from ktg inner join "
                                  "tervixszotar csop on csop.kod=ktg.csoport inner join egyszeruktg on "
                                  "egyszeruktg.ktg=ktg.kod where ktg_x_aktiv=true and egyszeruktg.techkod=:techkod")
                   + rend);
        q->ParamByName(QStringLiteral("techkod"))->SetAsInteger(Techkod);
    }
    q->Open();

    std::vector<TKtgFaElem> fa;
    QVariant elozoCsoport;
    bool elso = true;
    for (; !q->Eof(); q->Next()) {
        const QVariant csoport = q->FieldByName(QStringLiteral("csoport"))->AsVariant();
        const QString csopnev = Mezo(q.get(), "csopnev");
        // Rows with csoport 3, 3, 5 give five nodes: group 0, items 1 and 2 with parent 0, group
        // 3, and item 4 with parent 3.
        if (elso || csoport != elozoCsoport) {
            TKtgFaElem g;
            g.Nev = csopnev;
            g.Kep = 1;
            fa.push_back(g);
        }
        elso = false;
        elozoCsoport = csoport;
        // The parent is kept as an index because push_back may move the nodes, which would
        // invalidate a pointer or reference. Only top nodes are compared, so an item that bears a
        // group's name can't become a parent.
        int szulo = -1;
        for (int i = 0; i < int(fa.size()) && szulo < 0; ++i)
            if (fa[size_t(i)].Szulo < 0 && fa[size_t(i)].Nev == csopnev)
                szulo = i;
        if (szulo < 0)
            throw Exception(QStringLiteral("Ismeretlen node = ") + csopnev);
        TKtgFaElem e;
        e.Nev = Mezo(q.get(), "nev");
        // The trim removes the joining space when either text is empty.
        e.Hint = (Mezo(q.get(), "megjegyzes") + QLatin1Char(' ') + Mezo(q.get(), "figyelmeztetes")).trimmed();
        e.Kod = q->FieldByName(QStringLiteral("kod"))->AsInteger();
        e.Szulo = szulo;
        fa.push_back(e);
    }

    if (Techkod == -1) {
        std::unique_ptr<TTervixQuery> s =
            Keszit(QStringLiteral("select * from kotcsopfo where termek=:termek order by nev"));
        // Templates are split like the items: "termek" reads those with termek true, "tag" those
        // with false.
        s->ParamByName(QStringLiteral("termek"))->SetAsBoolean(szuro == QLatin1String("termek"));
        s->Open();
        // Without templates the group node is left out too, so the tree shows no empty branch.
        if (!s->IsEmpty()) {
            TKtgFaElem g;
            g.Nev = TNyomdaProfil::Aktualis().Csalad1() ? QStringLiteral("Páros műveletek")
                                                        : QStringLiteral("Sablonok");
            g.Kep = 2;
            fa.push_back(g);
            const int szulo = int(fa.size()) - 1;
            for (; !s->Eof(); s->Next()) {
                TKtgFaElem e;
                e.Nev = Mezo(s.get(), "nev");
                e.Hint = Mezo(s.get(), "memo");
                e.Kod = s->FieldByName(QStringLiteral("kod"))->AsInteger();
                e.Sablon = true;
                e.Szulo = szulo;
                fa.push_back(e);
            }
        }
    }
    return fa;
}

}  // namespace KtgListaAdatok

using namespace KtgListaAdatok;

// Both names are checked in the initialiser list, before the body joins FTabla into the statement
// and into the sequence name, for example tagktg_id_seq. Megnyitas, SzerszamMegnyitas and
// AnyagMegnyitas later open the three queries for an owner.
TKtgListaAdatok::TKtgListaAdatok(const QString& Filter, const QString& Tabla, QObject* AOwner)
    : QObject(AOwner), FFilter(SzuroOszlop(Filter)), FTabla(KtgTabla(Tabla))
{
    FKtg = CreateTervixQuery(this, QStringLiteral("select * from ") + FTabla + QStringLiteral(" where kod = :kod order by id"),
                             true, QStringLiteral("id"), FTabla + QStringLiteral("_id_seq"));
    FKtg->setObjectName(QStringLiteral("KtgLista"));
    FKtg->ParamByName(QStringLiteral("kod"))->SetAsInteger(0);
    FKtg->AddAllFields();
    FKtg->AddCalcField(QStringLiteral("figyelleiras"), DefaultFieldClass(ftString), 300);
    FKtg->OnCalcFields = [this](TDataSet* d) { KtgCalcFields(d); };
    // FMasterkod is read when the row is made, not when the handler is set, so a new line belongs
    // to the owner of the latest Megnyitas.
    FKtg->OnNewRecord = [this](TDataSet* d) { d->FieldByName(QStringLiteral("kod"))->SetAsInteger(FMasterkod); };
    FKtgSource = new TDataSource(this);
    FKtgSource->setObjectName(QStringLiteral("dsKtgLista"));
    FKtgSource->SetDataSet(FKtg);

    FTagStanc = CreateTervixQuery(
        this,
        QStringLiteral("select tagstanc.*, (select nev from stanca where kod=tagstanc.szerszam) as nev,"
                       " (select sorszam from stanca where kod=tagstanc.szerszam) as sorszam,"
                       " (select allapot from stanca where kod=tagstanc.szerszam) as allapot"
                       " from tagstanc where tag=:tagkod order by kod"),
        true, QStringLiteral("kod"), QStringLiteral("tagstanc_kod_seq"));
    FTagStanc->setObjectName(QStringLiteral("TagStanc"));
    // The statement also selects columns from stanca, so the table that edits are written to is
    // named here.
    FTagStanc->SetUpdatingTable(QStringLiteral("tagstanc"));
    FTagStanc->OnNewRecord = [this](TDataSet* d) { d->FieldByName(QStringLiteral("tag"))->SetAsInteger(FMasterkod); };
    FTagStancSource = new TDataSource(this);
    FTagStancSource->setObjectName(QStringLiteral("dsTagStanc"));
    FTagStancSource->SetDataSet(FTagStanc);

    FMunkaanyag = CreateTervixQuery(
        this, QStringLiteral("select * from munkaanyag where Munkaany_munkakod=:kod order by munkaany_kod"), true,
        QStringLiteral("munkaany_kod"), QStringLiteral("munkaanyag_munkaany_kod_seq"));
    FMunkaanyag->setObjectName(QStringLiteral("Munkaanyag"));
    FMunkaanyag->OnNewRecord = [this](TDataSet* d) {
        // Materials refer to their owner through munkaany_munkakod, although the query's parameter
        // is called kod as for the cost lines.
        d->FieldByName(QStringLiteral("munkaany_munkakod"))->SetAsInteger(FMasterkod);
    };
    FMunkaanyagSource = new TDataSource(this);
    FMunkaanyagSource->setObjectName(QStringLiteral("dsMunkaanyag"));
    FMunkaanyagSource->SetDataSet(FMunkaanyag);
}

// Doesn't call Lezaras; the host calls it beforehand to have pending edits posted.
TKtgListaAdatok::~TKtgListaAdatok() = default;

void TKtgListaAdatok::KtgCalcFields(TDataSet* DataSet)
{
    QString s;
    TGyekData* gyek = GyekData;
    const int ktg = DataSet->FieldByName(QStringLiteral("ktg"))->AsInteger();
    // GyekData is taken as it is and may be null. Without an open lookup or a matching item the
    // remark becomes empty. Locate moves the shared lookupKtg to the found item and leaves it
    // there, so other code can't count on its position after a cost line was calculated.
    if (gyek && gyek->lookupKtg && gyek->lookupKtg->Active()
        && gyek->lookupKtg->Locate(QStringLiteral("kod"), ktg)) {
        TDataSet* k = gyek->lookupKtg;
        const QString megj = k->FindField(QStringLiteral("megjegyzes")) ? Mezo(k, "megjegyzes") : QString();
        s = ((megj + QLatin1Char('\r')).trimmed() + Mezo(k, "figyelmeztetes")).trimmed();
    }
    DataSet->FieldByName(QStringLiteral("figyelleiras"))->SetAsString(s);
}

void TKtgListaAdatok::Megnyitas(int AMasterkod)
{
    // Set before the query is opened, since OnNewRecord reads it. Only the cost lines are
    // reopened; tools and materials follow when SzerszamMegnyitas and AnyagMegnyitas are called
    // for the new owner.
    FMasterkod = AMasterkod;
    FKtg->Close();
    FKtg->ParamByName(QStringLiteral("kod"))->SetAsInteger(AMasterkod);
    FKtg->Open();
}

void TKtgListaAdatok::SaveKtgDS()
{
    // Does nothing on a closed query or in browse state, so it can be called before any operation.
    // A failing Post raises to the caller unless the call is made inside Vedett.
    if (FKtg->Active() && (FKtg->State() == dsEdit || FKtg->State() == dsInsert))
        FKtg->Post();
}

void TKtgListaAdatok::Lezaras()
{
    // The cost lines are posted first but closed last. An exception from any Post leaves this
    // method at once, with the remaining queries still open.
    SaveKtgDS();
    for (TTervixQuery* q : {FTagStanc, FMunkaanyag})
        if (q->Active()) {
            if (q->State() == dsEdit || q->State() == dsInsert)
                q->Post();
            q->Close();
        }
    FKtg->Close();
}

void TKtgListaAdatok::Valtozott()
{
    // Both receivers are optional. The operations call this after Vedett has returned, so an
    // exception from a receiver isn't taken for a failed database change.
    if (KalkSzerkesztoHooks.TagokValtoztakProc)
        KalkSzerkesztoHooks.TagokValtoztakProc();
    if (OnValtozott)
        OnValtozott();
}

bool TKtgListaAdatok::Vedett(TTervixQuery* Query, const QString& KulcsMezo, const std::function<bool()>& Muvelet)
{
    // The key is remembered before the operation because the operation may move the cursor. On a
    // closed or empty query it stays invalid, and no row is looked for after the reopen.
    const QVariant kulcs = Query->Active() && !Query->IsEmpty() ? Query->FieldByName(KulcsMezo)->AsVariant() : QVariant();
    try {
        return Muvelet();
    } catch (const EAbort&) {
        // EAbort passes on without a message, a log entry or a reopen, so it has to be caught
        // before the general handler.
        throw;
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        // The rows as the database has them: a rolled-back insert or a
        // failed delete leaves no stale record behind.
        try {
            // An open edit is dropped before the query is closed and opened again. An error in
            // this recovery is only logged, so the user still gets to see the first error, which
            // is the cause.
            if (Query->State() == dsEdit || Query->State() == dsInsert)
                Query->Cancel();
            Query->Close();
            Query->Open();
            if (kulcs.isValid())
                Query->Locate(KulcsMezo, kulcs);
        } catch (const std::exception& e2) {
            TervixNaplo::NaplozHiba(ExceptionMessage(e2));
        }
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        return false;
    }
}

bool TKtgListaAdatok::Felvesz(const TKtgFaElem& Elem)
{
    // Group nodes have Szulo -1 and Kod -1 and are turned away here, so a click on a heading adds
    // nothing.
    if (!Munka_enabled || Elem.Szulo < 0 || Elem.Kod < 0 || !FKtg->Active())
        return false;
    // Success is judged by the number of lines. With 5 lines before, a template that adds 3 gives
    // 8 and true; a template without rows leaves 5 and gives false, and Valtozott isn't called.
    const int elotte = FKtg->RecordCount();
    const bool valtozott = Vedett(FKtg, QStringLiteral("id"), [&] {
        TGyekData* gyek = GetGyekData();
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::SavepointIfOpen);
        if (Elem.Sablon) {
            std::unique_ptr<TTervixQuery> s =
                Keszit(QStringLiteral("select * from kotcsopal where kod=:kod order by id"));
            s->ParamByName(QStringLiteral("kod"))->SetAsInteger(Elem.Kod);
            s->Open();
            for (; !s->Eof(); s->Next())
                gyek->AddKtgToKalk2(s->FieldByName(QStringLiteral("ktg"))->AsInteger(), FKtg, FMasterkod);
        } else {
            gyek->AddKtgToKalk2(Elem.Kod, FKtg, FMasterkod);
        }
        // Reached only when every row of the template went in; an exception on a later row skips
        // it, so the earlier ones aren't kept.
        tr.Commit();
        return FKtg->RecordCount() != elotte;
    });
    if (valtozott)
        Valtozott();
    return valtozott;
}

bool TKtgListaAdatok::Egyeb()
{
    if (!Munka_enabled || !FKtg->Active())
        return false;
    SaveKtgDS();
    // Starts a line with its defaults but doesn't post it; each branch below must end it with Post
    // or Cancel.
    auto ujSor = [this] {
        FKtg->Append();
        TDataSet* t = FKtg;
        t->FieldByName(QStringLiteral("kod"))->SetAsInteger(FMasterkod);
        t->FieldByName(QStringLiteral("db"))->SetAsInteger(1);
        t->FieldByName(QStringLiteral("muvelet"))->SetAsInteger(7);
        t->FieldByName(QStringLiteral("tipus"))->SetAsInteger(2);
        t->FieldByName(QStringLiteral("perdb"))->SetAsFloat(1.0);
        t->FieldByName(QStringLiteral("nev"))->SetAsString(TervixCommonTools::CrossTrans(QStringLiteral("Utalványozott művelet")));
        t->FieldByName(QStringLiteral("ar"))->SetAsFloat(0);
        t->FieldByName(QStringLiteral("me"))->SetAsString(QStringLiteral("db"));
        t->FieldByName(QStringLiteral("ktg"))->SetAsInteger(0);
    };
    const bool valtozott = Vedett(FKtg, QStringLiteral("id"), [&] {
        if (TNyomdaProfil::Aktualis().Csalad488()) {
            TKZWCikkRecord cikk;
            // The article is picked before ujSor, so a cancelled choice leaves no started line to
            // take back.
            if (!InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc || !InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc(cikk, this))
                return false;
            ujSor();
            FKtg->FieldByName(QStringLiteral("vqnx_cikkszam"))->SetAsString(cikk.Cikkszam);
            FKtg->FieldByName(QStringLiteral("nev"))->SetAsString(cikk.Nev);
            // The price is converted with the rate of its currency: 2.5 at a rate of 400 is stored
            // as 1000.
            FKtg->FieldByName(QStringLiteral("ar"))->SetAsFloat(cikk.MaxAr * cxTervixDevCombo::GetDevizaArfolyam(cikk.MaxDeviza));
            FKtg->Post();
            return true;
        }
        ujSor();
        // Here the line has to exist first, because the dialog works on it. A refusal or an unset
        // hook leads to the Cancel below.
        if (KalkSzerkesztoHooks.EgyebMuveletProc && KalkSzerkesztoHooks.EgyebMuveletProc(FKtg)) {
            FKtg->Post();
            return true;
        }
        FKtg->Cancel();
        return false;
    });
    if (valtozott)
        Valtozott();
    return valtozott;
}

bool TKtgListaAdatok::Torles()
{
    if (!FKtg->Active() || FKtg->IsEmpty())
        return false;
    const bool valtozott = Vedett(FKtg, QStringLiteral("id"), [this] {
        // A line that was never posted is only cancelled. The result is false, since nothing in
        // the database changed, and Valtozott isn't called.
        if (FKtg->State() == dsInsert) {
            FKtg->Cancel();
            return false;
        }
        FKtg->Delete();
        return true;
    });
    if (valtozott)
        Valtozott();
    return valtozott;
}

bool TKtgListaAdatok::Masolas()
{
    if (!FKtg->Active() || FKtg->IsEmpty())
        return false;
    const bool valtozott = Vedett(FKtg, QStringLiteral("id"), [this] {
        // A pending edit is posted first, so that the copy is taken from a finished line.
        SaveKtgDS();
        FKtg->DupeRekord();
        FKtg->Post();
        return true;
    });
    if (valtozott)
        Valtozott();
    return valtozott;
}

bool TKtgListaAdatok::Vegere()
{
    if (!FKtg->Active() || FKtg->IsEmpty())
        return false;
    return Vedett(FKtg, QStringLiteral("id"), [this] {
        // Posted before the transaction begins, so the user's edit is kept even when the move
        // itself fails.
        SaveKtgDS();
        const QVariant forras = FKtg->FieldByName(QStringLiteral("id"))->AsVariant();
        // The copy and the source's delete stand or fall together: a
        // failure leaves neither a second line nor a deleted one.
        TPgTransaction tr(DefaultPgConnection());
        FKtg->DupeRekord();
        FKtg->Post();
        const QVariant uj = FKtg->FieldByName(QStringLiteral("id"))->AsVariant();
        // The copy is the current row after its Post. Deleting without a successful return to the
        // source would remove the copy, hence the raise, which also skips the Commit.
        if (!FKtg->Locate(QStringLiteral("id"), forras))
            throw Exception(QStringLiteral("A sor nem található: ") + forras.toString());
        FKtg->Delete();
        tr.Commit();
        FKtg->Locate(QStringLiteral("id"), uj);
        return true;
    });
}

bool TKtgListaAdatok::AlvallalkozoiAjanlat(bool AnyagokkalIs)
{
    if (!FKtg->Active() || FKtg->IsEmpty())
        return false;
    // Operation code 8 is the subcontractor's; any other line needs the user's consent first.
    if (FKtg->FieldByName(QStringLiteral("muvelet"))->AsInteger() != 8
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Nem alvállalkozói művelet! Folytatja?")))
        return false;
    const bool valtozott = Vedett(FKtg, QStringLiteral("id"), [&] {
        // An unset hook gives false, the same as an offer that wasn't taken over.
        return PurchasingHooks.AlvallalkozoiAjanlatAtvetelProc
               && PurchasingHooks.AlvallalkozoiAjanlatAtvetelProc(-1, FKtg, AnyagokkalIs ? FMunkaanyag : nullptr);
    });
    if (valtozott)
        Valtozott();
    return valtozott;
}

// ---- tools

void TKtgListaAdatok::SzerszamMegnyitas(bool Kenyszer)
{
    TervixQuery::ReopenByParam(FTagStanc, QStringLiteral("tagkod"), FMasterkod, Kenyszer);
}

bool TKtgListaAdatok::SzerszamFelvetel(int Szerszam, bool Uj)
{
    const bool kesz = Vedett(FTagStanc, QStringLiteral("kod"), [&] {
        // A change on a part without tools becomes an insert, because there is no row to edit.
        if (Uj || FTagStanc->IsEmpty())
            FTagStanc->Append();
        else
            FTagStanc->Edit();
        FTagStanc->FieldByName(QStringLiteral("szerszam"))->SetAsInteger(Szerszam);
        FTagStanc->Post();
        // Rereads the rows because the name, number and state of the tool are looked up through
        // szerszam, and returns to the same kod.
        TervixUtils::FrissitesKulcsPozicioval(FTagStanc, QStringLiteral("kod"));
        return true;
    });
    if (kesz && OnSzerszamValtozott)
        OnSzerszamValtozott();
    return kesz;
}

bool TKtgListaAdatok::SzerszamKartya(bool Modositas)
{
    if (!ProductionHooks.StancValasztasTaghozProc)
        return false;
    // The owner code is used as a part code here. An owner that isn't found in tag, or has no job,
    // ends the call with false.
    std::unique_ptr<TTervixQuery> m = Keszit(QStringLiteral(
        "select munka.taska, munka.ajanlat from tag inner join munka on munka.kod=tag.munka where tag.kod=:kod"));
    m->ParamByName(QStringLiteral("kod"))->SetAsInteger(FMasterkod);
    m->Open();
    if (m->IsEmpty())
        return false;
    const int taska = m->FieldByName(QStringLiteral("taska"))->AsInteger();
    std::unique_ptr<TTervixQuery> f;
    // A job without a docket takes its partner and title from the offer. The empty taskaszam
    // column gives both statements the same fields, so the reading below serves either.
    if (taska < 1) {
        f = Keszit(QStringLiteral("select partner, cim, '' as taskaszam from ajanlat where szam=:szam"));
        f->ParamByName(QStringLiteral("szam"))->SetAsInteger(m->FieldByName(QStringLiteral("ajanlat"))->AsInteger());
    } else {
        f = Keszit(QStringLiteral("select partner, cim, taskaszam from taska where szam=:szam"));
        f->ParamByName(QStringLiteral("szam"))->SetAsInteger(taska);
    }
    f->Open();
    const int partner = f->IsEmpty() ? 0 : f->FieldByName(QStringLiteral("partner"))->AsInteger();
    const QString cim = f->IsEmpty() ? QString() : Mezo(f.get(), "cim");
    const QString taskaszam = f->IsEmpty() ? QString() : Mezo(f.get(), "taskaszam");
    // The tools have to be open on this owner before IsEmpty can decide between change and insert.
    SzerszamMegnyitas(false);
    const bool szerkeszt = Modositas && !FTagStanc->IsEmpty();
    // The hook gets the current tool's code, or 0 for a new one; what the variable holds after the
    // call is stored in the tool row.
    int szerszam = szerkeszt ? FTagStanc->FieldByName(QStringLiteral("szerszam"))->AsInteger() : 0;
    if (!ProductionHooks.StancValasztasTaghozProc(szerszam, taskaszam, cim, dsTag, partner))
        return false;
    return SzerszamFelvetel(szerszam, !szerkeszt);
}

bool TKtgListaAdatok::SzerszamUj()
{
    return SzerszamKartya(false);
}

bool TKtgListaAdatok::SzerszamModositas()
{
    return SzerszamKartya(true);
}

bool TKtgListaAdatok::SzerszamKereses()
{
    if (!ProductionHooks.StancValasztasProc)
        return false;
    // Without an open part row the search gets 0 for both sizes. The hook takes merety before
    // meretx.
    const bool vanTag = dsTag && dsTag->Active() && !dsTag->IsEmpty();
    const int x = vanTag ? dsTag->FieldByName(QStringLiteral("meretx"))->AsInteger() : 0;
    const int y = vanTag ? dsTag->FieldByName(QStringLiteral("merety"))->AsInteger() : 0;
    int szerszam = 0, fogszam = 0;
    if (!ProductionHooks.StancValasztasProc(szerszam, fogszam, y, x))
        return false;
    SzerszamMegnyitas(false);
    return SzerszamFelvetel(szerszam, true);
}

bool TKtgListaAdatok::SzerszamTorles()
{
    if (!FTagStanc->Active() || FTagStanc->IsEmpty())
        return false;
    QString hiba;
    // Runs without Vedett: an error comes back as text in hiba and is shown here.
    // OnSzerszamValtozott follows only a real deletion.
    const bool torolve = TervixUtils::SorTorlesKerdessel(FTagStanc, &hiba);
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
    if (torolve && OnSzerszamValtozott)
        OnSzerszamValtozott();
    return torolve;
}

// ---- materials

void TKtgListaAdatok::AnyagMegnyitas(bool Kenyszer)
{
    TervixQuery::ReopenByParam(FMunkaanyag, QStringLiteral("kod"), FMasterkod, Kenyszer);
}

bool TKtgListaAdatok::AnyagSzerkesztes(bool Uj)
{
    AnyagMegnyitas(false);
    // The flag itself is changed, not just the branch, so the picker is also told that the row is
    // new.
    if (!Uj && FMunkaanyag->IsEmpty())
        Uj = true;
    return Vedett(FMunkaanyag, QStringLiteral("munkaany_kod"), [&] {
        if (Uj)
            FMunkaanyag->Append();
        else
            FMunkaanyag->Edit();
        // The picker fills the row that was just started. Only its true leads to a Post; otherwise
        // Cancel restores the state before the call.
        if (BrokerAnyagProc && BrokerAnyagProc(FMunkaanyag, Uj)) {
            FMunkaanyag->Post();
            return true;
        }
        FMunkaanyag->Cancel();
        return false;
    });
}

bool TKtgListaAdatok::AnyagUj()
{
    return AnyagSzerkesztes(true);
}

bool TKtgListaAdatok::AnyagModositas()
{
    return AnyagSzerkesztes(false);
}

bool TKtgListaAdatok::AnyagMasolas()
{
    if (!FMunkaanyag->Active() || FMunkaanyag->IsEmpty())
        return false;
    return Vedett(FMunkaanyag, QStringLiteral("munkaany_kod"), [this] {
        FMunkaanyag->DupeRekord();
        FMunkaanyag->Post();
        return true;
    });
}

bool TKtgListaAdatok::AnyagTorles()
{
    if (!FMunkaanyag->Active() || FMunkaanyag->IsEmpty())
        return false;
    QString hiba;
    const bool torolve = TervixUtils::SorTorlesKerdessel(FMunkaanyag, &hiba);
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
    return torolve;
}
