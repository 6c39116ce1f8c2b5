/*
 * Shows the material requisitions (terhel rows) of the job bag open in the job-bag window beside
 * that bag's parts, and runs the operations on them. Bind attaches the page to a TTaskaForm, whose
 * Taska, Munka and TaskaTag datasets then supply the bag number, the jobs and the parts, while the
 * page's own Terhel query lists the requisitions. Handlers that change a requisition take its key
 * from Terhel's current row, write through a separate query, statement or hook, and call Frissites
 * to reopen the list. The row's allapot decides what is still allowed: editing needs 0, and
 * approval is refused from 2 on. The page can exist without a bound window, so FForm may be null.
 */
#include "purchasing/orders/taskaterheles.h"

#include "base/kxmsapptools.h"
#include "communication/events/autolog.h"
#include "communication/followup/todolezaras.h"
#include "costing/editor/igenyles.h"
#include "costing/editor/raklap.h"
#include "costing/editor/rvagolap.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/interfaceshooks.h"
#include "jobbag/taska.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "purchasing/orders/anyaginfo.h"
#include "purchasing/orders/immobil.h"
#include "purchasing/orders/jovo.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/charges/terheles.h"
#include "stock/items/register/cikkek.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

using TervixNaplo::Naploz;

namespace {

// Installations 238 and 240 make and delete requisitions through their edition's job-bag operations.
bool VjbNyomda() { return TervixCommonTools::IsNyomdaIn({238, 240}); }

using TervixRovid::Fd;
using TervixRovid::VanSor;

// The right that approves requisitions.
constexpr int cJovahagyasJog = 401;

// The editable requisition row of aKod.
std::unique_ptr<TTervixQuery> TerhelSor(int aKod)
{
    // The list query joins other tables and adds computed columns, so edits go through this
    // one-table query, which knows its key, its sequence and the table to update. The caller owns
    // the result.
    std::unique_ptr<TTervixQuery> t(
        CreateTervixQuery(nullptr, L("select * from terhel where kod = :kod"), true, L("kod"), L("terhel_kod_seq")));
    t->SetUpdatingTable(L("terhel"));
    t->ParamByName(L("kod"))->SetAsInteger(aKod);
    t->Open();
    // The row may have been deleted elsewhere since the list was opened. Raising here means
    // callers need no check for an empty query.
    if (t->IsEmpty())
        throw Exception(L("A terhelés nem található!"));
    return t;
}

}  // namespace

namespace TaskaTerheles {

// AnyagutalvanyClick reads this option. Only the value 1 makes it offer to send the log; a missing
// option counts as 0.
const QString FejlesztoiNaploOpcio = QStringLiteral("Anyagutalvany.KodElteresFejlesztoiNaplo");

// Hands over a pair of functions under the page name "anyag": one creates the page, the other
// binds it to a window. The cast in the second relies on the widget having come from the first.
void LapRegisztralas()
{
    Taska::AblakLap(
        QStringLiteral("anyag"), [] { return static_cast<QWidget*>(CreateForm<TTaskaTerhelesForm>(nullptr)); },
        [](TTaskaForm* Form, QWidget* w) { static_cast<TTaskaTerhelesForm*>(w)->Bind(Form); });
}

}  // namespace TaskaTerheles

// Builds the page without data: dsTag gets its dataset only in Bind, and Terhel is prepared here
// but first opened by Frissites. The data sources must exist before the grid views that are
// created on them.
TTaskaTerhelesForm::TTaskaTerhelesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Terhel = CreateTervixQuery(this, QString());
    Terhel->setObjectName(L("Terhel"));
    dsTerhel = new TDataSource(this);
    dsTerhel->setObjectName(L("dsTerhel"));
    dsTerhel->SetDataSet(Terhel);
    dsTag = new TDataSource(this);
    dsTag->setObjectName(L("dsTag"));

    setupUi(this);
    edLeiras->SetReadOnly(true);

    // These flags only set column visibility. The columns are created on every installation, so
    // the field list stays the same and hidden ones remain available by field name.
    const bool csomagolo = TervixCommonTools::IsCsomagoloNyomda();
    const bool raktaron = TervixCommonTools::IsNyomdaIn({366, 6003, 6023});
    const bool szabaditas = TervixCommonTools::IsNyomdaIn({431, 5060});
    TGridColumns tagOszlopok;
    for (auto [m, f, lathato] :
         {std::tuple{"tipusnev", "Típus", true}, {"papirtipus", "Alapanyag", true}, {"papirx", "X", true},
          {"papiry", "Y", true}, {"papirz", "Z", csomagolo}, {"papirsuly", "g/m2", true}, {"vagottx", "VágottX", true},
          {"vagotty", "VágottY", true}, {"vagas", "Vágás", true}, {"niv", "Netó ív", true},
          {"nhozalek", "Gépt. hoz.", true}, {"khozalek", "Köt.hoz.", true}, {"biv", "Bruttó ív", true},
          {"kg", "Bruttó kg", true}, {"pnev", "Anyag", true}, {"lnev", "Lemez", true},
          {"raktaron", "Raktáron", raktaron}, {"papirnev", "Anyagtípus", false}})
        tagOszlopok.push_back({L(m), L(f), {}, 0, lathato, true});
    tvTag = CreateGridView(cxGridTag, L("tvTag"), dsTag, tagOszlopok, {.GroupByBox = false, .ColumnPrefix = L("colTag_")});

    // The requisitions: the roll-label figures and the package-line quantity where the installation has them.
    QString mezok, joinok;
    // The field names must match the query text composed below, except allapotnev, which is a
    // calculated field added to Terhel later.
    TGridColumns terhelOszlopok;
    for (auto [m, f, lathato] :
         {std::tuple{"datum", "Dátum", true}, {"suly", "Súly", true}, {"nev", "Igényelt", true},
          {"szalirany", "Sz.i.", true}, {"x", "X", true}, {"y", "Y", true}, {"z", "Z", csomagolo},
          {"db", "Mennyiség", true}, {"me", "M.e.", true}, {"vagottx", "VágottX", true}, {"vagotty", "VágottY", true},
          {"cikkszam", "Cikkszám", true}, {"cikknev", "Utalványozott", true}, {"dbok", "Kiadva", true},
          {"allapotnev", "Állapot", true}, {"leiras", "Leírás", true}, {"tipus", "Típus", true},
          {"trhl_szabaditas", "Szabadítás", szabaditas}, {"trhl_szabaddatum", "Határidő", szabaditas}})
        terhelOszlopok.push_back({L(m), L(f), {}, 0, lathato, true});
    // the time without seconds, quantities in the program's format
    for (TGridColumn& c : terhelOszlopok)
        if (c.FieldName == L("datum"))
            c.DisplayFormat = L("yyyy.mm.dd. hh:nn");
        else if (c.FieldName == L("db") || c.FieldName == L("dbok"))
            c.DisplayFormat = L(",0.####");
    tvTerhel = CreateGridView(cxGridTerhel, L("tvTerhel"), dsTerhel, terhelOszlopok,
                              {.GroupByBox = false, .ColumnPrefix = L("colTerhel_")});
    // The extra select column, the join that supplies its trcs alias and the grid column belong
    // together. Dropping the join alone would make the whole list query fail.
    if (TervixCommonTools::IsTekercsesNyomda()) {
        TervixBizonylatGenerator::Kiadva_Oszlop_Atnevezese(tvTerhel->GetColumnByFieldName(L("dbok")));
        mezok += L(", trcs.hozzarendelt_mennyiseg as trcs_hm");
        joinok += L("\r\n left join (") + AnyagInfo::Tekercs_Osszesito_SQL(0) + L(") trcs on trcs.terhel_kod = terhel.kod");
        AddGridColumns(tvTerhel, {{L("trcs_hm"), L("Hozzárendelt mennyiség"), {}, 0, true, true}}, L("colTerhel_"));
        AnyagInfo::Tekercs_Szinezes(tvTerhel, this);
    }
    // The helper fills in both the column's name and its SQL expression, so the grid column is
    // created with the name the query really returns.
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        QString nev, sql;
        Terheles::Terheles_Mennyiseg_Bizonylatokon_SQL(L("terhel"), nev, sql);
        mezok += L(", ") + sql;
        AddGridColumns(tvTerhel, {{nev, L("Össz. táskára felhasznált"), {}, 0, true, true}}, L("colTerhel_"));
    }
    // papirtipus joins name, weight, size and grain direction: nev "A", suly 80, x 700, y 1000 and
    // no szalirany give "A 80 700x1000 ". The coalesce is needed because one null operand makes
    // the whole concatenation null, which still happens when nev, suly, x or y is null. Each
    // number is cut to five characters by its cast. The left join on cikk keeps requisitions that
    // have no article yet.
    const QString szoveg =
        L("select cikk.cikkszam, cikk.nev as cikknev, terhel.*, (terhel.nev || ' ' || cast(terhel.suly as varchar(5))"
          " || ' ' || cast(terhel.x as varchar(5)) || 'x' || cast(terhel.y as varchar(5)) || ' ' ||"
          " coalesce(terhel.szalirany, '')) as papirtipus") +
        mezok + L("\r\n from terhel left join cikk on cikk.kod = terhel.cikk") + joinok +
        L("\r\n where terhel.taska = :szam order by terhel.kod");
    if (!szoveg.contains(L(" from terhel")))
        throw Exception(L("Hiányzó terhelés lekérdezés szöveg!"));
    // The fields are created now, before the first opening, so that the calculated allapotnev can
    // be added to them and display formats set on them. The calculated field turns the stored
    // state number into its name for each row.
    Terhel->SetSQLText(szoveg);
    Terhel->ParamByName(L("szam"))->SetAsInteger(0);
    Terhel->AddAllFields();
    Terhel->AddCalcField(L("allapotnev"), DefaultFieldClass(ftString), 20);
    Terhel->OnCalcFields = [](TDataSet* d) {
        Fd(d, "allapotnev")->SetAsString(dmKonstansok::IgenylesAllapotNev(Fd(d, "allapot")->AsInteger()));
    };
    // A field that is absent or not numeric is skipped, so the query may differ between
    // installations without failing here.
    for (const char* n : {"db", "dbok"})
        if (auto* nf = qobject_cast<TNumericField*>(Terhel->FindField(L(n))))
            nf->SetDisplayFormat(L("# ### ###.##"));
    // Matches by name fragment, which catches trcs_hm where the roll join was added and does
    // nothing where no such column exists.
    for (TField* f : Terhel->Fields())
        if (f->FieldName().contains(L("_hm")))
            if (auto* nf = qobject_cast<TNumericField*>(f))
                nf->SetDisplayFormat(L(",##0.####"));

    // Without the approval right the button stays visible but disabled, unlike the
    // installation-dependent buttons below, which are hidden.
    btnJovahagyva->setEnabled(GuiDatamodule::JogEllenorzes(cJovahagyasJog));
    btnRaktarnak->setVisible(raktaron);
    btnNav2015->setVisible(TervixCommonTools::IsNavisionFeladasAktiv());
    btnDzum->setVisible(TervixCommonTools::IsNyomdaIn({431, 5060}) ||
                        (TervixCommonTools::IsNyomda(999) && kxmsapptools::HasCmdLineParam(L("/pelmos_dzum_if"))));
    // Here new requisitions and deletions go through the VJB hooks, so the buttons that work
    // directly on the selected terhel row are hidden. The new and delete buttons stay, because
    // their handlers branch to the hooks.
    if (TervixCommonTools::IsNyomdaIn({238, 240}))
        for (QWidget* w : {static_cast<QWidget*>(btnTervezett), static_cast<QWidget*>(btnMaradek),
                           static_cast<QWidget*>(btnMasol), static_cast<QWidget*>(btnJovahagyva),
                           static_cast<QWidget*>(btnModositas)})
            w->setVisible(false);

    // papirnev is a hidden column of the parts grid; it is in the column list so that this
    // grouping can find it.
    connect(cbOsszesitettTag, &QCheckBox::toggled, this, [this](bool b) { Osszesites(tvTag, L("papirnev"), b); });
    connect(cbOsszesitettTerhel, &QCheckBox::toggled, this, [this](bool b) { Osszesites(tvTerhel, L("tipus"), b); });
    connect(btnUjIgenyles, &QPushButton::clicked, this, [this] { UjIgenylesClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { MasolClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnJovahagyva, &QPushButton::clicked, this, [this] { JovahagyvaClick(); });
    connect(btnUtalvanyozva, &QPushButton::clicked, this, [this] { UtalvanyozvaClick(); });
    connect(btnAnyagutalvany, &QPushButton::clicked, this, [this] { AnyagutalvanyClick(); });
    connect(btnRaklapCimke, &QPushButton::clicked, this, [this] { RaklapCimkeClick(); });
    connect(btnCikktorzs, &QPushButton::clicked, this, [this] { CikktorzsClick(); });
    connect(btnTervezett, &QPushButton::clicked, this, [this] { TervezettClick(); });
    connect(btnMaradek, &QPushButton::clicked, this, [this] { MaradekClick(); });
    connect(btnImmobil, &QPushButton::clicked, this, [this] { ImmobilClick(); });
    connect(btnElozoTaska, &QPushButton::clicked, this, [this] { ElozoTaskaClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] { TortenetClick(); });
    connect(btnRaktarnak, &QPushButton::clicked, this, [this] { RaktarnakClick(); });
    connect(btnModositasok, &QPushButton::clicked, this, [this] { ModositasokClick(); });
    connect(btnNav2015, &QPushButton::clicked, this, [this] { Nav2015Click(); });
    connect(btnDzum, &QPushButton::clicked, this, [this] { DzumClick(); });

    // OnShow can fire repeatedly, so FInicializalva lets the setup run once. A second run would
    // initialise the frames again and load the saved layout over what the user has since arranged.
    OnShow = [this](QObject*) {
        if (FInicializalva)
            return;
        FElemzoGridTag->SetGridNev(L("TASKATERHELES_TAG_GRID"));
        FElemzoGridTerhel->SetGridNev(L("TASKATERHELES_TERHEL_GRID"));
        FElemzoGridTag->InitFrame(cxGridTag, this, true);
        FElemzoGridTerhel->InitFrame(cxGridTerhel, this, true);
        for (TElemzoGrid* g : {FElemzoGridTag, FElemzoGridTerhel}) {
            g->setFixedHeight(36);
            if (g->checkSavedLayout())
                g->btnLoadLayoutClick();
        }
        FInicializalva = true;
    };
}

// The bound window holds a callback that captures this page. Unbinding clears it, so the window
// cannot call into a destroyed object.
TTaskaTerhelesForm::~TTaskaTerhelesForm()
{
    Bind(nullptr);
}

// Removes every grouping of the view, including any the user made, and then groups by aMezo alone
// when switched on. Switching off therefore leaves a flat list and does not bring an earlier
// grouping back. The column aMezo must exist in the view, as the result of the lookup is used
// unchecked.
void TTaskaTerhelesForm::Osszesites(TcxGridDBTableView* aView, const QString& aMezo, bool aBe)
{
    for (int i = 0; i < aView->ColumnCount(); ++i)
        aView->Columns(i)->SetGroupIndex(-1);
    if (aBe) {
        aView->GetColumnByFieldName(aMezo)->SetGroupIndex(0);
        aView->DataController()->Groups_FullExpand();
    }
}

// Attaches the page to a window, moves it to another one, or detaches it with null. Detaching
// closes the list and removes the parts dataset; attaching ends by loading the requisitions of the
// window's bag.
void TTaskaTerhelesForm::Bind(TTaskaForm* aForm)
{
    // The previous window must lose its callback before FForm is overwritten, otherwise it would
    // go on refreshing a page that now shows another bag.
    if (FForm && FForm != aForm)
        FForm->OnTerhelesUjranyitas = nullptr;
    FForm = aForm;
    dsTag->SetDataSet(aForm ? aForm->TaskaTag : nullptr);
    Terhel->Close();
    if (!aForm)
        return;
    aForm->OnTerhelesUjranyitas = [this] { ReopenTerhel(); };
    // The loop below reads the button's menu, so this call has to come first.
    aForm->SetTodoAllitobtn(btnNemKell, 4);
    // After the editor has set the state.
    for (QAction* a : btnNemKell->menu()->actions())
        connect(a, &QAction::triggered, this, [this] { TodoGombFrissites(); });
    TodoGombFrissites();
    Frissites();
}

// Shows the state of to-do type 4 of the bag on the button. Without a bag the previous caption is
// left alone.
void TTaskaTerhelesForm::TodoGombFrissites()
{
    if (Szam() > 0)
        btnNemKell->setText(TodoLezaras::TodoAllapotNev(TodoLezaras::TaskaTodoAllapot(Szam(), 4)));
}

// Returns 0 when no window is bound or the bag dataset has no row; callers treat 0 as "no bag".
int TTaskaTerhelesForm::Szam() const
{
    return FForm && VanSor(FForm->Taska) ? Fd(FForm->Taska, "szam")->AsInteger() : 0;
}

bool TTaskaTerhelesForm::VanTerhel() const { return VanSor(Terhel); }

// Called by the bound window through the callback set in Bind. A list that is closed stays closed.
void TTaskaTerhelesForm::ReopenTerhel()
{
    if (Terhel->Active())
        Frissites();
}

// Reopens the list for the current bag and returns to a row: aKod if positive, else the row that
// was current. With row 57 current, a plain call looks for 57 again, while Frissites(60) looks for
// 60. After a deletion the old key is simply not found.
void TTaskaTerhelesForm::Frissites(int aKod)
{
    // The key must be read before Close, as the current row is gone afterwards. An empty list
    // gives 0 and skips the search.
    const int kod = aKod > 0 ? aKod : VanTerhel() ? Fd(Terhel, "kod")->AsInteger() : 0;
    Terhel->Close();
    Terhel->ParamByName(L("szam"))->SetAsInteger(Szam());
    Terhel->Open();
    if (kod > 0)
        Terhel->Locate(L("kod"), kod);
}

void TTaskaTerhelesForm::UjIgenylesClick()
{
    if (!FForm)
        return;
    // On these installations the hook does the whole job and reports by its result whether the
    // list has to be reloaded. Without a bag, a job or an installed hook the click does nothing.
    if (VjbNyomda()) {
        if (Szam() > 0 && VanSor(FForm->Munka) && InterfacesHooks.VJBUjTerhelesProc &&
            InterfacesHooks.VJBUjTerhelesProc(Szam(), Fd(FForm->Munka, "kod")->AsInteger(),
                                              DateTimeToQDateTime(Fd(FForm->Taska, "szallitas")->AsDateTime())))
            Frissites();
        return;
    }
    Naploz(L("Új terhelés kezdete."));
    // The bag is saved and checked before a requisition is attached to it. Edit is then called
    // only from browse state, so a dataset already being edited or inserted is left as it is.
    FForm->TaskaMentesEsEllenorzes();
    if (FForm->Taska->State() == dsBrowse)
        FForm->Taska->Edit();
    Naploz(L("Táska rekord szerkesztés."));
    std::unique_ptr<TIgenylesForm, TFormDeleter> f;
    {
        // The inner block ends the wait cursor before the modal window opens; it covers only the
        // preparation of the editor.
        TWaitCursor homok;
        Naploz(L("Igénylés elkészítése."));
        f.reset(CreateForm<TIgenylesForm>(nullptr));
        f->Taska = FForm->Taska;
        // The editor can start this page's own modify and delete handlers, which act on Terhel's
        // current row.
        f->ModositasProc = [this] { ModositasClick(); };
        f->TorlesProc = [this] { TorlesClick(); };
        f->Anyagok(FForm->Munka, QString());
    }
    // Detaches the grid while the editor is open, since the handlers given to it may close and
    // reopen Terhel. The editor is destroyed before the source is enabled again and the list
    // reloaded.
    dsTerhel->SetEnabled(false);
    f->ShowModal();
    f.reset();
    dsTerhel->SetEnabled(true);
    Frissites();
    if (FForm->TaskaTag->Active())
        FForm->TaskaTag->Refresh();
    // The set is copied out, extended with type 4 and stored back, so types collected earlier are
    // kept.
    TodoLezaras::TTaskaTodoTipusok t = TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok);
    TodoLezaras::TaskaTodoTipusHozzaadasa(t, 4);
    ErintettTodoTipusok = t;
    Naploz(L("Új terhelés vége."));
}

// With an empty list this starts a new requisition instead. Otherwise only a row in state 0 may be
// edited, and the list is reloaded only if the editor reports a change.
void TTaskaTerhelesForm::ModositasClick()
{
    if (!VanTerhel()) {
        UjIgenylesClick();
        return;
    }
    if (Fd(Terhel, "allapot")->AsInteger() != 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Az igénylés nem módosítható!"));
        return;
    }
    std::unique_ptr<TTervixQuery> t = TerhelSor(Fd(Terhel, "kod")->AsInteger());
    if (Terheles::Terheles_Modositas(this, t.get()))
        Frissites();
}

// Duplicates the selected requisition as a new, unissued one and moves the list to the copy.
void TTaskaTerhelesForm::MasolClick()
{
    if (!VanTerhel())
        return;
    int uj = 0;
    {
        TPgTransaction tr(GlobalPgConnection.data());
        std::unique_ptr<TTervixQuery> regi = TerhelSor(Fd(Terhel, "kod")->AsInteger());
        // No row is meant to match this key; the query only supplies the table's fields for the
        // Append.
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from terhel where kod = -1"), true,
                                                          L("kod"), L("terhel_kod_seq")));
        t->SetUpdatingTable(L("terhel"));
        t->Open();
        t->Append();
        // Copies every field except the key, which comes from the sequence. Fields are matched by
        // name.
        for (TField* f : regi->Fields())
            if (f->FieldName() != L("kod"))
                if (TField* cel = t->FindField(f->FieldName()))
                    cel->SetValue(f->Value());
        // The copy must not inherit progress: a source with allapot 2 and dbok 500 yields a row
        // with 0 and 0. The calculated reservation is cleared too where the table has that column.
        Fd(t.get(), "allapot")->SetAsInteger(0);
        Fd(t.get(), "dbok")->SetAsFloat(0);
        if (TField* sz = t->FindField(L("szamitott_foglalas")))
            sz->Clear();
        t->Post();
        uj = Fd(t.get(), "kod")->AsInteger();
        tr.Commit();
    }
    // Logged after the commit, so the state log does not get an entry for a copy that was never
    // stored.
    TervixCommonTools::TerhelesAllapotNaplo(uj, 0);
    Frissites(uj);
}

// Removes a requisition in one of three ways: through the VJB hook, by marking the row with state
// 4, or by deleting it. A row in state 0 is deleted. One in state 1 or above is refused, except on
// installations 372 and 3730, where it is kept and marked.
void TTaskaTerhelesForm::TorlesClick()
{
    if (VjbNyomda()) {
        if (Szam() > 0 && InterfacesHooks.VJBTerhelesTorlesProc && InterfacesHooks.VJBTerhelesTorlesProc(Szam()))
            Frissites();
        return;
    }
    if (!VanTerhel())
        return;
    const int kod = Fd(Terhel, "kod")->AsInteger();
    const int allapot = Fd(Terhel, "allapot")->AsInteger();
    const bool megtartva = TervixCommonTools::IsNyomdaIn({372, 3730});
    if (allapot >= 1 && !megtartva) {
        frmTervixMsgDialog::TervixErrorMessage(L("Az igénylés nem törölhető!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kiválasztott tételt?")))
        return;
    try {
        Naploz(L("Terhelés törlés (táska terhelés) funkció kezdete."));
        if (megtartva && allapot >= 1) {
            // The prompt starts from the present description, and the text entered replaces it.
            // Cancelling returns before anything has been written.
            QString indok = Fd(Terhel, "leiras")->AsString();
            if (!frmGetValue::GetStringValue(L("Megjegyzés módosítása"), L("Törlés indoklása:"), indok, 50))
                return;
            TervixQuery::ExecSQLParams(L("update terhel set allapot = 4, leiras = :leiras where kod = :kod"),
                                       {L("leiras"), L("kod")}, {indok, kod});
            if (FForm && FForm->FOnTaskaTerhelesTorlesFeladasa)
                FForm->FOnTaskaTerhelesTorlesFeladasa(kod);
        } else {
            try {
                TPgTransaction tr(GlobalPgConnection.data());
                // The packages belonging to the requisition go in the same transaction as the row,
                // so a failure of either delete stops before the commit.
                if (TervixCommonTools::IsAlabontasosNyomda())
                    TervixBizonylatGenerator::Terheles_Csomagok_Torlese(kod, false);
                TervixQuery::ExecSQLParams(L("delete from terhel where kod = :kod"), {L("kod")}, {kod});
                tr.Commit();
            } catch (const std::exception& e) {
                // Adds the context to the message; the outer handler then shows it to the user.
                throw Exception(L("A terhelés törlésekor hiba történt: ") + QString::fromUtf8(e.what()));
            }
        }
        // The ERP link drops its request of the row; its failure is its own report.
        if (TervixCommonTools::IsNavisionFeladasAktiv() && InterfacesHooks.NavisionAnyagigenyTorlesProc) {
            // By now the row is already deleted or marked. Logging the error here lets the list
            // and the bag's tasks still be updated below.
            try {
                InterfacesHooks.NavisionAnyagigenyTorlesProc(kod);
            } catch (const Exception& e) {
                TervixNaplo::NaplozHiba(L("NAV anyagigény törlés: ") + e.Message());
            }
        }
        Naploz(L("Terhelés törlés (táska terhelés) funkció vége."));
        Frissites();
        if (FForm)
            Taska::TaskaFeladatBeallitas(FForm);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(L("A törlés során a következő hiba lépett fel:") + L("\r\n") +
                                               QString::fromUtf8(e.what()));
    }
}

// Sets state 1 on a row in state 0 or 1 after a confirmation; from 2 on the row is refused.
void TTaskaTerhelesForm::JovahagyvaClick()
{
    if (!VanTerhel())
        return;
    if (Fd(Terhel, "allapot")->AsInteger() >= 2) {
        frmTervixMsgDialog::TervixErrorMessage(L("Az igénylés nem módosítható!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban módosítja a kiválasztott tételt állapotát?")))
        return;
    try {
        const int kod = Fd(Terhel, "kod")->AsInteger();
        TervixQuery::ExecSQLParams(L("update terhel set allapot = 1 where kod = :kod"), {L("kod")}, {kod});
        TervixCommonTools::TerhelesAllapotNaplo(kod, 1);
        Frissites(kod);
        // Steps to the following row, so that several requisitions can be approved one after
        // another. Frissites has to find the approved row first, as reopening loses the position.
        Terhel->Next();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
}

// Terheles_Utalvanyozas works on a separately opened row and returns a code: 0 means there is
// nothing to reload, other values reload the list, and 2 also refreshes the bag's parts.
void TTaskaTerhelesForm::UtalvanyozvaClick()
{
    if (!VanTerhel())
        return;
    // From state 2 on nothing is done on any installation; only the four listed here also tell the
    // user why.
    if (Fd(Terhel, "allapot")->AsInteger() >= 2) {
        if (TervixCommonTools::IsNyomdaIn({998, 5099, 369, 5055}))
            frmTervixMsgDialog::TervixErrorMessage(L("Az igénylés nem módosítható!"));
        return;
    }
    const int kod = Fd(Terhel, "kod")->AsInteger();
    std::unique_ptr<TTervixQuery> t = TerhelSor(kod);
    const int eredmeny = Terheles::Terheles_Utalvanyozas(t.get());
    if (eredmeny == 0)
        return;
    Frissites(kod);
    if (eredmeny == 2 && FForm && FForm->TaskaTag->Active())
        FForm->TaskaTag->Refresh();
}

// Saves the bag and then prints the material slip. The bag and job codes are read before and after
// the save, because a difference means the datasets no longer stand on the records the user
// started from.
void TTaskaTerhelesForm::AnyagutalvanyClick()
{
    if (!FForm || !VanSor(FForm->Munka))
        return;
    Naploz(L("Anyagutalvány nyomtatása funkció kezdete."));
    const QString szam = Fd(FForm->Taska, "szam")->AsString();
    const QString munka = Fd(FForm->Munka, "kod")->AsString();
    FForm->TaskaMentesEsEllenorzes();
    const QString ujSzam = Fd(FForm->Taska, "szam")->AsString();
    const QString ujMunka = Fd(FForm->Munka, "kod")->AsString();
    if (szam != ujSzam || munka != ujMunka) {
        // Logging the difference and offering to send the log are side tasks: an exception in them
        // is logged and printing goes on.
        try {
            TervixNaplo::NaplozHiba(
                Format(L("A táska elmentés során a táska vagy munka kód megváltozott.\rTáska: %s <> %s\rMunka: %s <> %s\r"
                         "A munka rekordszáma: %d"),
                       {szam, ujSzam, munka, ujMunka, FForm->Munka->RecordCount()}));
            // The log leaves the house only where the installation has asked for it, and the user agrees.
            if (GlobalOpcioTabla()->ReadText(TaskaTerheles::FejlesztoiNaploOpcio, L("0")).trimmed() == L("1") &&
                frmTervixMsgDialog::TervixQuestion(
                    L("A táska mentése közben a táska vagy a munka kódja megváltozott. "
                      "Elküldi a program naplóját a fejlesztőknek?")))
                TervixCommonTools::LevelAFejlesztoknek(L("HIBA: anyagutalvány táska mentés táska/munka kód eltérés."));
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        }
    }
    RVagolap::AnyagutalvanyNyomtatas(FForm->Munka, munka);
    Naploz(L("Anyagutalvány nyomtatása funkció vége."));
}

void TTaskaTerhelesForm::RaklapCimkeClick()
{
    if (!FForm || !VanSor(FForm->Munka))
        return;
    // The calculation is opened for the bag's first job. This moves the cursor of the window's
    // shared Munka dataset, not of a copy.
    FForm->Munka->First();
    Raklap::RaklapSzamitasMegnyitas(Fd(FForm->Munka, "kod")->AsInteger());
}

// Shows the article of the selected requisition. Without a row or an assigned article it opens the
// article chooser instead, whose choice is not used afterwards.
void TTaskaTerhelesForm::CikktorzsClick()
{
    if (VanTerhel() && Fd(Terhel, "cikk")->AsInteger() > 0) {
        int cikk = Fd(Terhel, "cikk")->AsInteger();
        Cikkek::CikkekForm_Megjelenites(cikk);
        return;
    }
    int cikk = 0;
    Cikkek::Cikk_Valasztas_Nyilvantartasbol(cikk, false);
}

void TTaskaTerhelesForm::TervezettClick()
{
    if (VanTerhel() && Fd(Terhel, "cikk")->AsInteger() > 0)
        Jovo::Cikk_Jovo_Megmutatas(Fd(Terhel, "cikk")->AsInteger(), Szam());
}

// Opens the article search preset to leftovers. The old filter is cleared first, and the search is
// run before the dialog appears, so it opens with results.
void TTaskaTerhelesForm::MaradekClick()
{
    std::unique_ptr<TCikkKerForm, TFormDeleter> f(CreateForm<TCikkKerForm>(nullptr));
    f->btnTorlesClick();
    if (FForm && VanSor(FForm->TaskaTag)) {
        const QString suly = Fd(FForm->TaskaTag, "papirsuly")->AsString();
        f->cbSuly->setChecked(true);
        // The same value goes into both ends of the range: a part of 115 g/m2 searches from 115 to
        // 115. With no part selected the weight is not restricted.
        f->edSulyTol->setText(suly);
        f->edSulyIg->setText(suly);
    }
    f->cbMaradek->setChecked(true);
    f->btnStartClick();
    f->ShowModal();
}

void TTaskaTerhelesForm::ImmobilClick()
{
    std::unique_ptr<TImmobilForm, TFormDeleter> f(CreateForm<TImmobilForm>(nullptr));
    f->ShowModal();
}

// The utannyomas field is matched against taskaszam to find the earlier bag's szam. If it is empty
// or matches nothing, the value converts to 0 and no window opens.
void TTaskaTerhelesForm::ElozoTaskaClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    QVariant elozo;
    TervixQuery::GetSQLValue(L("select szam from taska where taskaszam = :taskaszam"), {L("taskaszam")},
                             {Fd(FForm->Taska, "utannyomas")->AsString()}, L("szam"), elozo);
    if (elozo.toInt() > 0)
        AnyagInfo::AnyagInfo_Megnyitas(elozo.toInt());
}

void TTaskaTerhelesForm::TortenetClick()
{
    if (VanTerhel())
        Autolog::AutologMegjelenitese(1, Fd(Terhel, "kod")->AsInteger());
}

void TTaskaTerhelesForm::RaktarnakClick()
{
    if (!FForm || !VanSor(FForm->TaskaTag))
        return;
    // The key is kept because the refresh after the update may move the cursor; Locate then
    // returns to the same part. The refresh is needed because the statement bypasses the TaskaTag
    // dataset.
    const int tag = Fd(FForm->TaskaTag, "kod")->AsInteger();
    QString ertek = Fd(FForm->TaskaTag, "raktaron")->AsString();
    if (!frmGetValue::GetStringValue(L("Raktárnak"), L("Raktárnak"), ertek, 5, false, true))
        return;
    TervixQuery::ExecSQLParams(L("update tag set raktaron = :raktaron where kod = :kod"), {L("raktaron"), L("kod")},
                               {ertek, tag});
    FForm->TaskaTag->Refresh();
    FForm->TaskaTag->Locate(L("kod"), tag);
}

void TTaskaTerhelesForm::ModositasokClick()
{
    if (VanTerhel())
        TervixDataSetHistoryLog::ShowRecordHistory(L("terhel"), Fd(Terhel, "kod")->AsInteger(), Terhel);
}

// Posts the bag's material requests through the Navision hook, identified by taskaszam and not by
// the szam key used for the list. Without a bag, an active link or an installed hook nothing
// happens.
void TTaskaTerhelesForm::Nav2015Click()
{
    if (!FForm || !VanSor(FForm->Taska) || !TervixCommonTools::IsNavisionFeladasAktiv() ||
        !InterfacesHooks.NavisionAnyagigenyFeladasProc)
        return;
    // The posting's errors do not stop the user.
    try {
        InterfacesHooks.NavisionAnyagigenyFeladasProc(Fd(FForm->Taska, "taskaszam")->AsString());
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
}

// The stock window comes from an optional hook; where none is installed the click has no effect.
void TTaskaTerhelesForm::DzumClick()
{
    if (InterfacesHooks.DzumPapirKeszletMegnyitasProc)
        InterfacesHooks.DzumPapirKeszletMegnyitasProc();
}
