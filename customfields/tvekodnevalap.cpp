/*
 * Builds and runs two modal list windows, one for the entries of a list property and one for the
 * categories of a table, and holds the function that deletes a property row. Both windows work
 * with two queries: ql feeds the grid through dso_ql, while tl is opened on a single row by its
 * key, changed, posted and closed. Each change ends in Frissites, which reloads ql and takes the
 * code of the row to stand on, or -1 when none is asked for. The property or table code that
 * filters the list has to be set before the first Frissites.
 */
#include "tvekodnevalap.h"

#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"

#include <QMenu>

#include <memory>

using frmTervixMsgDialog::TervixConfirmDelete;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

// The list grid of a list window: one view named aNezet over aForras that
// allows no editing, inserting or deleting, placed into aHely.
TcxGrid* ListaRacs(TLayoutGroup* aHely, const char* aRacs, const char* aNezet, TDataSource* aForras,
                   const TGridColumns& aOszlopok, TcxGridDBTableView*& oNezet)
{
    auto* racs = new TcxGrid();
    racs->setObjectName(QString::fromLatin1(aRacs));
    oNezet = CreateGridView(racs, QString::fromLatin1(aNezet), aForras, aOszlopok,
                            {.GroupByBox = true, .Editing = false, .Deleting = false});
    aHely->AddItem(racs);
    return racs;
}

// The button sits in aHely inside a layout item; a caller that passes oItem gets this item back
// and can enable or disable the button through it later.
TButton* ListaGomb(TLayoutGroup* aHely, const char* aNev, const QString& aFelirat, TLayoutItem** oItem = nullptr)
{
    auto* b = new TButton(aFelirat);
    b->setObjectName(QString::fromLatin1(aNev));
    TLayoutItem* li = aHely->AddItem(b);
    if (oItem)
        *oItem = li;
    return b;
}

}  // namespace

// --- TKodNevAblakAlap ---------------------------------------------------------------------------

TKodNevAblakAlap::TKodNevAblakAlap(QObject* AOwner, const TKodNevCsalad& aCsalad) : TTervixDevExForm(AOwner), FCsalad(aCsalad)
{
    setObjectName(QString::fromLatin1(FCsalad.AblakNev));
    SetPosition(poScreenCenter);
    resize(FCsalad.Meret);
    dxLayoutControl1 = AblakElrendezes(this);

    // ql gets no text yet: Frissites composes it, because the filter depends on a property that is
    // set only later.
    ql = CreateTervixQuery(this, QString());
    tl = CreateTervixQuery(this, QStringLiteral(" select * from ") + FCsalad.KodNevTabla + QStringLiteral(" where kod = :kod "),
                           true, QStringLiteral("kod"));
    tl->SetDefaultValues(true);
    // FPropKod is read at the moment of the insert, not now, so an appended row gets the property
    // last given to TulajdonsagBeallitasa. The filtered list finds its entries by this column.
    tl->AfterInsert = [this](TDataSet* ds) { ds->FieldByName(FCsalad.SzuloMezo)->SetAsInteger(FPropKod); };
    dso_ql = new TDataSource(this);
    dso_ql->SetDataSet(ql);

    TLayoutGroup* felso = dxLayoutControl1->AddGroup(ldHorizontal);
    FRacs = ListaRacs(felso, FCsalad.RacsNev, FCsalad.NezetNev, dso_ql, {{"nev", "Név", {}, 300}}, FNezet);
    TLayoutGroup* gombok = felso->AddGroup(ldVertical, ahRight);
    auto gomb = [gombok](const char* name, const QString& caption, TLayoutItem** oItem = nullptr) {
        return ListaGomb(gombok, name, caption, oItem);
    };
    b_frissit = gomb("b_frissit", QStringLiteral("Frissítés"));
    b_uj = gomb("b_uj", QStringLiteral("Új"));
    b_mod = gomb("b_mod", QStringLiteral("Módosítás"));
    b_torol = gomb("b_torol", QStringLiteral("Törlés"));
    // The four moving buttons also hand back their layout items, which TulajdonsagBeallitasa
    // switches together.
    bbtn_elore = gomb("bbtn_elore", QStringLiteral("Tétel előre"), &lc_bbtn_elore);
    FFelGomb = gomb(FCsalad.FelGombNev, QStringLiteral("Tétel fel"), &lc_bbtn_fel);
    bbtn_le = gomb("bbtn_le", QStringLiteral("Tétel le"), &lc_bbtn_le);
    bbtn_hatra = gomb("bbtn_hatra", QStringLiteral("Tétel hátra"), &lc_bbtn_hatra);
    b_bezar = gomb("b_bezar", QStringLiteral("Bezárás"));
    p_spec = new QMenu(this);

    const std::pair<TButton*, void (TKodNevAblakAlap::*)()> muveletek[] = {
        {b_frissit, &TKodNevAblakAlap::b_frissitClick}, {b_uj, &TKodNevAblakAlap::b_ujClick},
        {b_mod, &TKodNevAblakAlap::b_modClick},         {b_torol, &TKodNevAblakAlap::b_torolClick},
        {bbtn_elore, &TKodNevAblakAlap::bbtn_eloreClick}, {FFelGomb, &TKodNevAblakAlap::BitBtn5Click},
        {bbtn_le, &TKodNevAblakAlap::bbtn_leClick},     {bbtn_hatra, &TKodNevAblakAlap::bbtn_hatraClick},
        {b_bezar, &TKodNevAblakAlap::b_bezarClick}};
    // All nine buttons go through Futtatas, so a Parancs given by the family surrounds each action
    // from one place. The lambda copies the member pointer, as the table is local to the
    // constructor.
    for (const auto& [gomb, muvelet] : muveletek)
        connect(gomb, &QPushButton::clicked, this, [this, muvelet] { Futtatas([this, muvelet] { (this->*muvelet)(); }); });
}

TKodNevAblakAlap::~TKodNevAblakAlap() = default;

void TKodNevAblakAlap::Futtatas(const std::function<void()>& aParancs) const
{
    if (FCsalad.Parancs)
        FCsalad.Parancs(aParancs);
    else
        aParancs();
}

// Stores the property and adapts the window but does not reload the list, so Frissites has to
// follow. FRendezheto is kept because SorrendNullazas decides by it.
void TKodNevAblakAlap::TulajdonsagBeallitasa(int aKod, const QString& aNev, bool aRendezheto)
{
    FPropKod = aKod;
    FRendezheto = aRendezheto;
    SetCaption(QStringLiteral("A \"") + aNev + QStringLiteral("\" tulajdonság listájának szerkesztése"));
    for (TLayoutItem* li : {lc_bbtn_elore, lc_bbtn_fel, lc_bbtn_le, lc_bbtn_hatra})
        li->SetEnabled(aRendezheto);
}

int TKodNevAblakAlap::AktualisKod() const { return ListaAktualisKod(ql); }

void TKodNevAblakAlap::Frissites(int aKod)
{
    const TDisableControls tiltas(ql);
    // Entries of equal order are sorted by name: orders 0, 0, 0 give an alphabetical list, while
    // with 2, 1, 1 the two entries of order 1 come first, by name.
    ListaFrissites(ql,
                   QStringLiteral("select * from ") + FCsalad.KodNevTabla + QStringLiteral(" where ") + FCsalad.SzuloMezo +
                       QStringLiteral(" = :pk order by sorrend, nev "),
                   FPropKod, aKod);
}

// On true tl stays open on the row that is current in ql, and the caller has to close it on each
// way out.
bool TKodNevAblakAlap::AktualisTetelMegnyitasa() { return ListaTetelMegnyitasa(ql, tl, QStringLiteral("Kód/Név")); }

void TKodNevAblakAlap::SorrendNullazas()
{
    // An orderable property keeps its numbers, since the user's own arrangement is stored in them.
    if (FRendezheto || !FCsalad.SorrendNullazas)
        return;
    // Writes just the rows whose order is not 0 yet: with orders 0, 0, 1 one row changes. A NULL
    // order does not satisfy sorrend <> 0 in SQL and stays as it is.
    TervixQuery::ExecSQLParams(QStringLiteral("update ") + FCsalad.KodNevTabla + QStringLiteral(" set sorrend = 0 where (sorrend <> 0) and (") +
                                   FCsalad.SzuloMezo + QStringLiteral(" = :pk)"),
                               {QStringLiteral("pk")}, {FPropKod});
}

void TKodNevAblakAlap::b_ujClick()
{
    // The name is asked for first, so a cancelled input returns before either query is touched.
    QString nev;
    if (!ListaNevBekerese(QStringLiteral("Új tétel"), nev))
        return;
    // The list is sorted by order, so its last row holds the highest one and the new entry takes
    // the next: 7 gives 8, an empty list gives 1. Where SorrendNullazas applies, this value is
    // only temporary and becomes 0 below.
    int sorrend = 1;
    if (ql->Active() && !ql->IsEmpty()) {
        // Last moves the current row of the grid as well; the bookmark takes it back to where the
        // user left it.
        const TBookmark bm = ql->GetBookmark();
        ql->Last();
        sorrend = ql->FieldByName(QStringLiteral("sorrend"))->AsInteger() + 1;
        ql->GotoBookmark(bm);
    }
    // In SQL no row equals a NULL key, so tl opens empty and serves only for appending.
    TervixCommonTools::QueryNyitasParameterekkel(tl, {QStringLiteral("kod")}, {Null()});
    tl->Append();
    tl->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    tl->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(sorrend);
    // Read while tl is open, because Frissites needs the code after the Close. The key therefore
    // has to be filled in by the append already, before Post.
    const int kod = tl->FieldByName(QStringLiteral("kod"))->AsInteger();
    tl->Post();
    tl->Close();
    // Has to come before the reload, or the grid would still sort by the temporary order.
    SorrendNullazas();
    Frissites(kod);
}

void TKodNevAblakAlap::b_modClick()
{
    // A negative code means that the list has no current row; the command then creates an entry
    // instead.
    if (AktualisKod() < 0) {
        b_ujClick();
        return;
    }
    if (!TervixQuestion(QStringLiteral("Ön módosítja egy tétel értékét. Így az összes hivatkozás módosul. Valóban ezt akarja?"), -1,
                        nullptr, false, FCsalad.KerdesIkon))
        return;
    // The input starts from the name in the list. tl is opened only after a name has been
    // accepted, so cancelling leaves nothing to close.
    QString nev = ql->FieldByName(QStringLiteral("nev"))->AsString();
    if (!ListaNevBekerese(QStringLiteral("Tétel módosítás"), nev))
        return;
    if (!AktualisTetelMegnyitasa())
        return;
    const int kod = AktualisKod();
    tl->Edit();
    tl->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    tl->Post();
    tl->Close();
    SorrendNullazas();
    Frissites(kod);
}

void TKodNevAblakAlap::b_torolClick()
{
    const int kod = AktualisKod();
    if (kod < 0 || !AktualisTetelMegnyitasa())
        return;
    // An entry is in use when a row of the value table holds both this property and, in
    // ertek_lookup, the code of this entry. One such row settles it, hence limit 1. The query has
    // no owner, so the unique_ptr frees it on each way out.
    std::unique_ptr<TTervixQuery> hasznalt(CreateTervixQuery(
        nullptr, QStringLiteral("select ") + FCsalad.SzuloMezo + QStringLiteral(" from ") + FCsalad.AdatTabla + QStringLiteral(" where ") +
                     FCsalad.SzuloMezo + QStringLiteral(" = :pk and ertek_lookup = :lk  limit 1")));
    hasznalt->ParamByName(QStringLiteral("pk"))->SetAsInteger(FPropKod);
    hasznalt->ParamByName(QStringLiteral("lk"))->SetAsInteger(kod);
    hasznalt->Open();
    // Checked before the confirmation, so the user is not asked about an entry that has to stay.
    if (!hasznalt->IsEmpty()) {
        tl->Close();
        TervixShowMessage(QStringLiteral("Ez az érték használatban van, nem törölhető!"));
        return;
    }
    if (!TervixConfirmDelete(QStringLiteral("az aktuális tételt"))) {
        tl->Close();
        return;
    }
    tl->Delete();
    tl->Close();
    // The deleted code cannot be found again, so no particular row is asked for.
    Frissites(-1);
}

void TKodNevAblakAlap::Mozgatas(int aIrany)
{
    // Taken before the orders are rewritten, so that the reload can return to the moved entry and
    // a repeated click goes on moving the same one.
    const int kod = AktualisKod();
    ListaSorrendIras(ql, tl, aIrany);
    Frissites(kod);
}

void TKodNevAblakAlap::b_bezarClick() { SetModalResult(mrClose); }

// --- TKategoriaAblakAlap --------------------------------------------------------------------------

TKategoriaAblakAlap::TKategoriaAblakAlap(QObject* AOwner, const TKategoriaCsalad& aCsalad)
    : TTervixDevExForm(AOwner), FCsalad(aCsalad)
{
    setObjectName(QString::fromLatin1(FCsalad.AblakNev));
    SetCaption(QStringLiteral("Kategória szerkesztése"));
    SetPosition(poScreenCenter);
    resize(FCsalad.Meret);
    dxLayoutControl1 = AblakElrendezes(this);
    ql = CreateTervixQuery(this, QString());
    tl = CreateTervixQuery(this, QStringLiteral(" select * from ") + FCsalad.KategoriaTabla + QStringLiteral(" where kod = :kod "),
                           true, QStringLiteral("kod"));
    tl->SetDefaultValues(true);
    dso_ql = new TDataSource(this);
    dso_ql->SetDataSet(ql);
    TLayoutGroup* felso = dxLayoutControl1->AddGroup(ldHorizontal);
    TGridColumns oszlopok;
    for (const auto& o : FCsalad.Oszlopok)
        oszlopok.push_back({o.first, o.second});
    FRacs = ListaRacs(felso, FCsalad.RacsNev, FCsalad.NezetNev, dso_ql, oszlopok, FNezet);
    TLayoutGroup* gg = felso->AddGroup(ldVertical, ahRight);
    auto gomb = [gg](const char* name, const QString& caption) { return ListaGomb(gg, name, caption); };
    // Without a name in the family structure FElsoGomb stays nullptr, so code that uses it has to
    // test it. Its click is not connected here.
    if (FCsalad.ElsoGombNev)
        FElsoGomb = gomb(FCsalad.ElsoGombNev, FCsalad.ElsoGombFelirat);
    b_frissit = gomb("b_frissit", QStringLiteral("Frissítés"));
    b_uj = gomb("b_uj", QStringLiteral("Új"));
    b_mod = gomb("b_mod", QStringLiteral("Módosítás"));
    FTorlesGomb = gomb(FCsalad.TorlesGombNev, QStringLiteral("Törlés"));
    b_elore = gomb("b_elore", QStringLiteral("Tétel előre"));
    b_fel = gomb("b_fel", QStringLiteral("Tétel fel"));
    b_le = gomb("b_le", QStringLiteral("Tétel le"));
    b_hatra = gomb("b_hatra", QStringLiteral("Tétel hátra"));
    b_bezar = gomb("b_bezar", QStringLiteral("Bezárás"));
    // These clicks call the methods directly; the category family has no Parancs to run them
    // through.
    connect(b_frissit, &QPushButton::clicked, this, [this] { b_frissitClick(); });
    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_mod, &QPushButton::clicked, this, [this] { b_modClick(); });
    connect(FTorlesGomb, &QPushButton::clicked, this, [this] { Torles(); });
    connect(b_elore, &QPushButton::clicked, this, [this] { b_eloreClick(); });
    connect(b_fel, &QPushButton::clicked, this, [this] { b_felClick(); });
    connect(b_le, &QPushButton::clicked, this, [this] { b_leClick(); });
    connect(b_hatra, &QPushButton::clicked, this, [this] { b_hatraClick(); });
    connect(b_bezar, &QPushButton::clicked, this, [this] { b_bezarClick(); });
}

TKategoriaAblakAlap::~TKategoriaAblakAlap() = default;

void TKategoriaAblakAlap::Frissites(int aKod)
{
    // Has to be read before Close, which takes the rows away. ListaKulcsMegtartasa receives both
    // this code and the requested one.
    const int elozo = ListaAktualisKod(ql);
    ql->Close();
    ql->SetSQLText(FCsalad.ListaSql);
    // This class never fills FTabla itself, so it needs its value before the first reload.
    // ListaSql has to contain the parameter named in TablaParam.
    ql->ParamByName(FCsalad.TablaParam)->SetAsString(FTabla);
    ql->Open();
    ListaKulcsMegtartasa(ql, elozo, aKod);
}

bool TKategoriaAblakAlap::AktualisTetelMegnyitasa() { return ListaTetelMegnyitasa(ql, tl, QStringLiteral("Kategória")); }

void TKategoriaAblakAlap::b_ujClick()
{
    TervixCommonTools::QueryNyitasParameterekkel(tl, {QStringLiteral("kod")}, {Null()});
    // Unlike in the code list, the row is appended first and Szerkesztes then fills it in, so a
    // cancelled dialog has to be undone with Cancel before tl is closed.
    tl->Append();
    tl->FieldByName(QStringLiteral("tabla"))->SetAsString(FTabla);
    if (!Szerkesztes()) {
        tl->Cancel();
        tl->Close();
        return;
    }
    int sorrend = 1;
    // Relies on ListaSql returning kod and sorrend and sorting by sorrend; otherwise the last row
    // would not give the highest order. With 4 in the last row the new category gets 5.
    if (ql->Active() && !ql->IsEmpty()) {
        const int kod = ListaAktualisKod(ql);
        ql->Last();
        sorrend = ql->FieldByName(QStringLiteral("sorrend"))->AsInteger() + 1;
        ql->Locate(QStringLiteral("kod"), kod);
    }
    // Set after the dialog, so it replaces whatever order the row had until now.
    tl->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(sorrend);
    const int uj = tl->FieldByName(QStringLiteral("kod"))->AsInteger();
    tl->Post();
    tl->Close();
    Frissites(uj);
}

void TKategoriaAblakAlap::b_modClick()
{
    if (ListaAktualisKod(ql) < 0) {
        b_ujClick();
        return;
    }
    // Asked before tl is opened, so a refusal needs no clean-up.
    if (!TervixQuestion(QStringLiteral("Ön módosítja egy tétel értékét. Így az összes hivatkozás módosul. Valóban ezt akarja?"), -1,
                        nullptr, false, FCsalad.KerdesIkon))
        return;
    if (!AktualisTetelMegnyitasa())
        return;
    const int kod = ListaAktualisKod(ql);
    tl->Edit();
    if (!Szerkesztes()) {
        tl->Cancel();
        tl->Close();
        return;
    }
    tl->Post();
    tl->Close();
    Frissites(kod);
}

void TKategoriaAblakAlap::Torles()
{
    const int kod = ListaAktualisKod(ql);
    if (kod < 0 || !AktualisTetelMegnyitasa())
        return;
    // Hasznalatban runs first and shows its own message; when it returns true, the confirmation is
    // skipped. Both refusals end in the same Close.
    if (Hasznalatban(kod) || !TervixConfirmDelete(QStringLiteral("az aktuális tételt"))) {
        tl->Close();
        return;
    }
    tl->Delete();
    tl->Close();
    Frissites(-1);
}

void TKategoriaAblakAlap::Mozgatas(int aIrany)
{
    const int kod = ListaAktualisKod(ql);
    ListaSorrendIras(ql, tl, aIrany);
    Frissites(kod);
}

void TKategoriaAblakAlap::b_bezarClick() { SetModalResult(mrClose); }

// --- Property deletion ---------------------------------------------------------------------------

namespace {

// aSql has to contain the parameter pk. Only the presence of a row counts, so the callers limit
// the query to one. It has no owner and is freed on return.
bool VanSor(const QString& aSql, int aPropKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSql));
    q->ParamByName(QStringLiteral("pk"))->SetAsInteger(aPropKod);
    q->Open();
    return !q->IsEmpty();
}

}  // namespace

// Expects aProps to be open on the row. The tests run in a fixed order, values, then list entries,
// then the confirmation, so a property that has both values and entries is reported as used and
// its entries are not mentioned.
bool TulajdonsagTorlese(TTervixQuery* aProps, int aKod, const QString& aAdatTabla, const QString& aKodNevTabla, int aKerdesIkon,
                        const std::function<void(int aKod)>& aHasznalat)
{
    // The column name prop_kod is fixed in both texts, so both tables have to have it.
    if (VanSor(QStringLiteral("select prop_kod from ") + aAdatTabla + QStringLiteral(" where prop_kod = :pk limit 1"), aKod)) {
        // Closed before the question, so the row is not kept open while the user decides or while
        // aHasznalat runs.
        aProps->Close();
        if (TervixQuestion(QStringLiteral("Az adott tulajdonság több helyen használatban van, ezért nem törölhető! Kívánja ezeket "
                                          "részletesen megtekinteni?"),
                           -1, nullptr, false, aKerdesIkon) &&
            aHasznalat)
            aHasznalat(aKod);
        return false;
    }
    if (VanSor(QStringLiteral("select prop_kod from ") + aKodNevTabla + QStringLiteral(" where prop_kod = :pk limit 1"), aKod)) {
        aProps->Close();
        TervixShowMessage(QStringLiteral("Az adott tulajdonságnak lista értékei vannak, előbb ezeket törölje!"));
        return false;
    }
    const bool torol = TervixConfirmDelete(QStringLiteral("az aktuális tételt"));
    if (torol)
        aProps->Delete();
    // Comes after Delete, which needs the open row; after a refusal it just releases the row.
    aProps->Close();
    return torol;
}
