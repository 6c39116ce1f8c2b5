/*
 * Manages the printing plates (klisefo) of a job bag and the patches (kliseAl) on each plate,
 * together with the partner's presses, whose values the grids are compared with. The caller first
 * hands over the job bag and work datasets with SetTaskaAdatok; FormShow then opens presses,
 * plates and patches in that order, and scrolling in the plates reloads the patches. The grids are
 * read-only: changes go through the edit dialogs or direct SQL, after which the lists are reread
 * and put back on the right row. A single form instance is shared through TaskaKliseForm and lives
 * until TaskaKliseFormFelszabaditas or its own deletion.
 */
#include "jobbag/taskaklise.h"

#include "costing/parts/framektglistak.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "jobbag/batchinfo.h"
#include "jobbag/taska.h"
#include "jobbag/ujklise.h"
#include "jobbag/ujklisetag.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/tervixsqlfuttato.h"

#include <QLayout>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using TervixRovid::VanSor;

// Name of a dictionary code; an empty string while the global dictionary does not exist, so the
// calculated fields stay usable without it.
QString SzotarErtek(const char* Jelzo, int Kod)
{
    TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar();
    return sz ? sz->GetSzotarErtek(QString::fromLatin1(Jelzo), Kod) : QString();
}

// A copy of the current row of Forras appended to Tabla; the caller adjusts
// it and posts it.
std::unique_ptr<TTervixQuery> Masolat(TDataSet* Forras, const char* Tabla, const char* Kulcs)
{
    // sql-from-code: the table and key names of the callers
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from %1 where false").arg(L(Tabla)), true,
                                                      L(Kulcs), L("%1_%2_seq").arg(L(Tabla), L(Kulcs))));
    // The "where false" select brings the columns without any rows. The sequence name is built
    // from table and key: klisefo and klfo_kod give klisefo_klfo_kod_seq.
    q->Open();
    q->Append();
    // The new row's own key is saved and put back around the copy; otherwise RekordMasolas could
    // leave the source row's key in it and the post would clash with the original.
    const QVariant kulcs = q->FieldByName(L(Kulcs))->Value();
    q->RekordMasolas(Forras, QString(), QString());
    q->FieldByName(L(Kulcs))->SetValue(kulcs);
    return q;
}

// The shared instance. The destructor resets it when this very form is deleted, so the pointer
// does not outlive the form.
TTaskaKliseForm* GForm = nullptr;

}  // namespace

namespace TaskaKlise {

bool TorzitasElter(double Klise, double Gep) { return Klise > 0 && Klise != Gep; }

// Same rule as TorzitasElter, for the build-up thickness of a patch against that of the press.
bool FelepitmenyElter(double Patch, double Gep) { return Patch > 0 && Patch != Gep; }

// Text for the work's kottipus column: 0 gives "-", 5 gives "5 db".
QString PatchSzoveg(int Db) { return Db == 0 ? L("-") : QString::number(Db) + L(" db"); }

// Five selects joined with union all, so each must keep the same columns in the same order; the
// names come from the first one. Areas turn x and y into cm2 by dividing each by 10 (500 by 300
// gives 50 * 30 = 1500), lengths divide x by 1000 to get metres (500 gives 0.5). Grouping is by
// name and price, so a material with two prices gets two rows. The two patch selects join klisefo
// with klfo_x_aktiv to leave out patches of plates deleted by flag.
QString OsszesitoSQL()
{
    return L("select 'Klisé fólia' as tipus, k.kany_nev as nev, sum(f.klfo_kopenyx / 10 * f.klfo_kopenyy / 10) as mennyiseg,"
             " 'cm2' as me, k.kany_ar as ar\n"
             "from v_klisefo f join kalkanyag k on k.kany_kod = f.klfo_kopenykod\n"
             "where f.klfo_taska = :taska and f.klfo_kopenykod > 0 group by k.kany_nev, k.kany_ar\n"
             "union all\n"
             "select 'Léc', k.kany_nev, sum(f.klfo_kopenyx / 1000), 'm', k.kany_ar\n"
             "from v_klisefo f join kalkanyag k on k.kany_kod = f.klfo_leckod\n"
             "where f.klfo_taska = :taska and f.klfo_leckod > 0 group by k.kany_nev, k.kany_ar\n"
             "union all\n"
             "select 'Lábléc', k.kany_nev, sum(f.klfo_kopenyx / 1000), 'm', k.kany_ar\n"
             "from v_klisefo f join kalkanyag k on k.kany_kod = f.klfo_hatsoleckod\n"
             "where f.klfo_taska = :taska and f.klfo_hatsoleckod > 0 group by k.kany_nev, k.kany_ar\n"
             "union all\n"
             "select 'Polimer', k.kany_nev, sum(a.klal_x / 10 * a.klal_y / 10), 'cm2', k.kany_ar\n"
             "from v_kliseal a join klisefo f on f.klfo_kod = a.klal_klisefokod and f.klfo_x_aktiv\n"
             "join kalkanyag k on k.kany_kod = a.polimer_kod\n"
             "where f.klfo_taska = :taska and a.polimer_kod > 0 group by k.kany_nev, k.kany_ar\n"
             "union all\n"
             "select 'Ragasztó', k.kany_nev, sum(a.klal_x / 10 * a.klal_y / 10), 'cm2', k.kany_ar\n"
             "from v_kliseal a join klisefo f on f.klfo_kod = a.klal_klisefokod and f.klfo_x_aktiv\n"
             "join kalkanyag k on k.kany_kod = a.ragaszto_kod\n"
             "where f.klfo_taska = :taska and a.ragaszto_kod > 0 group by k.kany_nev, k.kany_ar");
}

// Creates the form on first use. It has no owner, so TaskaKliseFormFelszabaditas has to free it.
TTaskaKliseForm* TaskaKliseForm()
{
    if (!GForm)
        GForm = CreateForm<TTaskaKliseForm>(nullptr);
    return GForm;
}

// May be called when no form was made, as deleting null does nothing. A later TaskaKliseForm call
// builds a new one.
void TaskaKliseFormFelszabaditas()
{
    delete GForm;
    GForm = nullptr;
}

// Does not create the form: if there is none, its first FormShow will read the presses anyway.
void PartnerGepekFrissitese(int Partner)
{
    if (GForm)
        TervixQuery::ReopenByParam(GForm->parFlxGep, L("partner"), Partner, true);
}

}  // namespace TaskaKlise

// Builds the queries first, then the data sources, then the user interface and its bindings, since
// each step uses what the one before made. No query is opened here; that is left to FormShow and
// GepekNyitas.
TTaskaKliseForm::TTaskaKliseForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Rows are read from the view, which also supplies the material names, but are written to the
    // klisefo table named by SetUpdatingTable. The patches below work the same way.
    klisefo = CreateTervixQuery(this, L("select * from v_klisefo where klfo_taska=:taska  order by klfo_kod"), true,
                                L("klfo_kod"), L("klisefo_klfo_kod_seq"));
    klisefo->SetUpdatingTable(L("klisefo"));
    kliseAl = CreateTervixQuery(this, L("select * from v_kliseal where klal_klisefokod=:kod order by klal_kod"), true,
                                L("klal_kod"), L("kliseal_klal_kod_seq"));
    kliseAl->SetUpdatingTable(L("kliseal"));
    parFlxGep = CreateTervixQuery(
        this, L("select parflxgep.* from parflxgep where pfg_partner = :partner and pfg_x_aktiv order by pfg_kod"));
    // Creating the fields from an empty select makes them available before the first opening, so
    // that FindField below can find them and set their display format.
    TervixQuery::CreateFieldsFromSQL(parFlxGep, parFlxGep, L("select * from parflxgep where false"));
    parFlxGep->AddCalcField(L("felfognev"), TWideStringField::Create, 100);
    parFlxGep->AddCalcField(L("feszlecnev"), TWideStringField::Create, 100);
    parFlxGep->OnCalcFields = [](TDataSet* d) {
        F(d, "felfognev")->SetAsString(SzotarErtek("pfg_felfogatasmod", F(d, "pfg_felfogatasmod")->AsInteger()));
        F(d, "feszlecnev")->SetAsString(SzotarErtek("pfg_feszitolecmod", F(d, "pfg_feszitolecmod")->AsInteger()));
    };
    // A column that is missing or not numeric is skipped, because qobject_cast then gives null.
    for (const char* n : {"pfg_felepitmeny", "pfg_torzitas", "pfg_maxszel"})
        if (auto* nf = qobject_cast<TNumericField*>(parFlxGep->FindField(QString::fromLatin1(n))))
            nf->SetDisplayFormat(L("# ### ##0.##"));
    for (auto [q, sql] : {std::pair{klisefo, "select * from v_klisefo where false"},
                          std::pair{kliseAl, "select * from v_kliseal where false"}}) {
        TervixQuery::CreateFieldsFromSQL(q, q, L(sql));
        q->AddCalcField(q == klisefo ? L("kiszerelesnev") : L("allapotnev"), TWideStringField::Create, 50);
        // A row still being edited is posted when the dataset closes, so closing the list does not
        // drop pending changes.
        q->BeforeClose.AddListener([](TDataSet* d) {
            if (d->State() == dsEdit || d->State() == dsInsert)
                d->Post();
        });
    }
    klisefo->OnCalcFields = [](TDataSet* d) {
        F(d, "kiszerelesnev")->SetAsString(SzotarErtek("klisekiszereles", F(d, "klfo_kiszereles")->AsInteger()));
    };
    kliseAl->OnCalcFields = [](TDataSet* d) {
        F(d, "allapotnev")->SetAsString(SzotarErtek("batchallapot", F(d, "klal_allapot")->AsInteger()));
    };
    // FTiltva is set while SetPatch walks through the plates; without it every step of that walk
    // would reopen the patch query.
    klisefo->AfterScroll.AddListener([this](TDataSet*) {
        if (!FTiltva)
            PatchekNyitas();
    });
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    // These two start without a dataset, since the job bag and the work belong to the caller and
    // arrive through SetTaskaAdatok.
    dsTaska = forras("dsTaska", nullptr);
    dsMunka = forras("dsMunka", nullptr);
    dsKlisefo = forras("dsKlisefo", klisefo);
    dsKliseAl = forras("dsKliseAl", kliseAl);
    dsParFlxGep = forras("dsParFlxGep", parFlxGep);

    setupUi(this);
    new TCheckKotes(cbImprimalas, dsTaska, L("imprimalas"));
    new TCheckKotes(cbImpbelso, dsTaska, L("impbelso"));
    cbImptipus->SetItems({QString(), L("Személyesen"), L("E-mailen"), L("Faxon")});
    cbGep->SetListSource(dsParFlxGep);
    cbGep->SetKeyFieldNames(L("pfg_kod"));
    cbGep->SetListFieldNames(L("pfg_nev"));
    // The other editors in the box only show the data of the chosen press, so just the press
    // selector stays editable.
    for (TcxCustomEdit* e : gbGep->findChildren<TcxCustomEdit*>())
        if (e != cbGep)
            e->SetReadOnly(true);
    // The chosen press's row follows the work.
    dsMunka->OnDataChange = [this](TDataSource*, TField*) {
        // Events that come before the press list is open are ignored; GepekNyitas makes the same
        // search once it has opened it.
        if (VanSor(dsMunka->DataSet()) && parFlxGep->Active())
            parFlxGep->Locate(L("pfg_kod"), F(dsMunka->DataSet(), "mun_klisegep")->AsInteger());
    };
    // The date handling is borrowed from the job bag form, looked up at each event because that
    // form need not exist at the time.
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(deAnyagle), static_cast<TcxCustomEdit*>(deSzallitas)}) {
        e->OnEnter = [](QObject* s) {
            if (TTaskaForm* t = Taska::TaskaForm())
                t->DatummezoEnter(s);
        };
        e->OnExit = [](QObject* s) {
            if (TTaskaForm* t = Taska::TaskaForm())
                t->DatummezoExit(s);
        };
    }
    frameKtglistak::KtgListaFrameLetrehozas(frameKtglistak, lcKtg, L("termek"), L("MunkaKtg"), false, nullptr);

    const TGridColumns tvKliseOszlopok = {
        {"klfo_nev", "Megnevezés"},       {"kiszerelesnev", "Kiszerelés"},     {"klfo_kopenyx", "Köpeny szél."},
        {"klfo_kopenyy", "Köpeny hossz."}, {"klfo_racs", "Rács"},              {"klfo_torzitas", "Torzítás"},
        {"kopenynev", "Köpeny"},           {"lecnev", "Első léc"},             {"hatsolecnev", "Hátsó léc"},
        {"polimernev", "Polimer"},         {"ragasztonev", "Ragasztó"},        {"meret", "Méret (cm2)"},
        {"db", "Db"},                      {"klfo_digitalis", "Típus"},        {"klfo_szerelve", "Köpeny kész"},
        {"klfo_montirozva", "Montírozva"}, {"klfo_szallithato", "Szállítható"},
    };
    // The last two columns have no caption but must stay in the list: the style handler of this
    // grid reads their values through their column index.
    const TGridColumns tvPatchOszlopok = {
        {"klal_x", "X"},
        {"klal_y", "Y"},
        {"polimernev", "Polimer"},
        {"ragasztonev", "Ragasztó"},
        {"vastagsag", "Felépítmény"},
        {"klal_racs", "Eltérő rács"},
        {"klal_batchkod", "Batch #"},
        {"allapotnev", "Állapot"},
        {"klal_nev", "Megjegyzés"},
        {"eltero_polimer", {}, {}, 0, false},
        {"eltero_ragaszto", {}, {}, 0, false},
    };
    const TGridViewOptions csakOlvas{.ReadOnly = true, .ColumnPrefix = L("col_")};
    tvKlise = CreateGridView(cxGridKlise, L("tvKlise"), dsKlisefo, tvKliseOszlopok, csakOlvas);
    tvPatch = CreateGridView(cxGridPatch, L("tvPatch"), dsKliseAl, tvPatchOszlopok, csakOlvas);
    // Copies a skin style by name into a grid style owned by the form. Without skin data, or
    // without a style of that name, the result is a plain default style, so the handlers below
    // always have an object to hand out.
    const auto stilus = [this](const char* nev) {
        auto* st = new TcxStyle(this);
        if (TStyle* s = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L(nev)) : nullptr) {
            st->Color = s->Color;
            st->TextColor = s->TextColor;
            st->Font = s->ApplyFont(QFont());
            st->HasFont = s->HasFont;
        }
        return st;
    };
    FBoldKitty = stilus("styleBoldKitty");
    FKisKitty = stilus("styleKisKitty");
    // Marks a plate whose distortion differs from that of the current press. The style is left
    // alone in other cells, so the grid's default stays in force.
    tvKlise->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                        TcxStyle*& st) {
        if (c && r.IsData() && c->DataBinding.FieldName == L("klfo_torzitas") &&
            TaskaKlise::TorzitasElter(r.Values(c->Index()).toDouble(), GepTorzitas()))
            st = FBoldKitty;
    };
    // Two kinds of marks: a thickness that differs from the press gets FBoldKitty, a polymer or
    // adhesive name gets FKisKitty when the view's eltero_ flag for it is set.
    tvPatch->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                        TcxStyle*& st) {
        if (!c || !r.IsData())
            return;
        const QString m = c->DataBinding.FieldName;
        const auto ertek = [&](const char* mezo) { return r.Values(v->GetColumnByFieldName(L(mezo))->Index()); };
        if (m == L("vastagsag") && TaskaKlise::FelepitmenyElter(r.Values(c->Index()).toDouble(), GepFelepitmeny()))
            st = FBoldKitty;
        else if ((m == L("polimernev") && ertek("eltero_polimer").toBool()) ||
                 (m == L("ragasztonev") && ertek("eltero_ragaszto").toBool()))
            st = FKisKitty;
    };
    // Setting h tells the grid that the double click has been dealt with, before the edit dialog
    // opens.
    tvKlise->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& h) {
        h = true;
        KliseModositasClick();
    };
    tvPatch->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& h) {
        h = true;
        PatchModositasClick();
    };
    connect(btnUjKlise, &QPushButton::clicked, this, [this] { UjKliseClick(); });
    connect(btnKliseMasolas, &QPushButton::clicked, this, [this] { KliseMasolasClick(); });
    connect(btnKliseModositas, &QPushButton::clicked, this, [this] { KliseModositasClick(); });
    connect(btnKliseTorles, &QPushButton::clicked, this, [this] { KliseTorlesClick(); });
    connect(btnUjPatch, &QPushButton::clicked, this, [this] { UjPatchClick(); });
    connect(btnPatchMasolas, &QPushButton::clicked, this, [this] { PatchMasolasClick(); });
    connect(btnPatchModositas, &QPushButton::clicked, this, [this] { PatchModositasClick(); });
    connect(btnPatchTorles, &QPushButton::clicked, this, [this] { PatchTorlesClick(); });
    connect(info20d, &QPushButton::clicked, this, [this] { BatchInfoClick(); });
    connect(cxButton13, &QPushButton::clicked, this, [this] { OsszesenClick(); });

    // When presses of a partner change, the list is reread only if the message carries the partner
    // of the job bag shown; messages for other partners, or with no job bag row, are ignored.
    TTervixErtesitesProc figyelo;
    figyelo.MethodName = L("TTaskaKliseForm.PartnerGep");
    figyelo.Call = [this](TTervixEsemenyTipus t, const QVariant& v) {
        TDataSet* ta = dsTaska->DataSet();
        if (t == sePartnerGep && VanSor(ta) && v.toInt() == F(ta, "partner")->AsInteger())
            GepekNyitas();
    };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(this, figyelo);
}

// QObject deletes the child objects only after this body has ended, when the form's own members
// are already gone. Detaching the data sources here cuts their links to the datasets, including
// the caller's, while the members used by the handlers still exist.
TTaskaKliseForm::~TTaskaKliseForm()
{
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
    if (GForm == this)
        GForm = nullptr;
}

// Has to come before FormShow, which takes the job bag number, the partner and the press from
// these datasets. The form only refers to them and does not free them; null is accepted and
// treated as no row.
void TTaskaKliseForm::SetTaskaAdatok(TDataSet* Taska, TDataSet* Munka)
{
    dsTaska->SetDataSet(Taska);
    dsMunka->SetDataSet(Munka);
}

// Without a job bag row the result is -1, which then goes into the queries as the :taska
// parameter.
int TTaskaKliseForm::Taskaszam() const
{
    TDataSet* t = dsTaska->DataSet();
    return VanSor(t) ? F(t, "szam")->AsInteger() : -1;
}

// Distortion of the press the list stands on, 0 if there is none. It is the reference for the grid
// colouring and is also passed to the plate dialog.
double TTaskaKliseForm::GepTorzitas() const
{
    return VanSor(parFlxGep) ? F(parFlxGep, "pfg_torzitas")->AsFloat() : 0;
}

double TTaskaKliseForm::GepFelepitmeny() const
{
    return VanSor(parFlxGep) ? F(parFlxGep, "pfg_felepitmeny")->AsFloat() : 0;
}

// Reopening loses the position in the press list, so the press stored in the work's mun_klisegep
// is searched again afterwards.
void TTaskaKliseForm::GepekNyitas()
{
    TDataSet* t = dsTaska->DataSet();
    TervixQuery::ReopenByParam(parFlxGep, L("partner"), VanSor(t) ? F(t, "partner")->AsInteger() : -1, true);
    if (VanSor(dsMunka->DataSet()))
        parFlxGep->Locate(L("pfg_kod"), F(dsMunka->DataSet(), "mun_klisegep")->AsInteger());
}

// Loads the patches of the current plate; with no plate the parameter is -1. A positive Kod also
// moves to that patch, anything else leaves the position as the opening set it.
void TTaskaKliseForm::PatchekNyitas(int Kod)
{
    TervixQuery::ReopenByParam(kliseAl, L("kod"), VanSor(klisefo) ? F(klisefo, "klfo_kod")->AsInteger() : -1, true);
    if (Kod > 0)
        kliseAl->Locate(L("klal_kod"), Kod);
}

// Presses come first because the plate grid's colouring compares with the current press. The
// patches are opened explicitly at the end instead of relying on the scroll event alone.
void TTaskaKliseForm::FormShow()
{
    GepekNyitas();
    TervixQuery::ReopenByParam(klisefo, L("taska"), Taskaszam(), true);
    PatchekNyitas();
    TDataSet* m = dsMunka->DataSet();
    if (frameKtglistak && VanSor(m))
        frameKtglistak->Setenabled2(F(m, "kod")->AsInteger(), true);
}

// The patches, which depend on the current plate, are closed before the plates. Closing also posts
// a row left in edit through the BeforeClose listeners.
void TTaskaKliseForm::FormClose()
{
    if (frameKtglistak)
        frameKtglistak->KtgFrameOff();
    kliseAl->Close();
    klisefo->Close();
}

// Writes the number of listed plates into the work's pld, so it must run after the list has been
// reread. The work is left in edit state and is not posted here, unlike in SetPatch.
void TTaskaKliseForm::SetKliseSzam()
{
    TDataSet* m = dsMunka->DataSet();
    if (!VanSor(m))
        return;
    if (m->State() == dsBrowse)
        m->Edit();
    F(m, "pld")->SetAsInteger(klisefo->Active() ? klisefo->RecordCount() : 0);
}

// Adds up db over all plates and stores the text in the work's kottipus, then posts the work:
// plates with 2, 0 and 3 give "5 db". If the plate list is closed the sum stays 0 and "-" is
// written.
void TTaskaKliseForm::SetPatch()
{
    TDataSet* m = dsMunka->DataSet();
    if (!VanSor(m))
        return;
    int db = 0;
    if (klisefo->Active()) {
        FTiltva = true;
        {
            // The inner block ends the disabling of the controls while FTiltva is still set. Going
            // back to the saved plate also happens under the flag, so the patch list, which still
            // belongs to that plate, is not reloaded.
            const TDisableControls tiltas(klisefo);
            const int kod = VanSor(klisefo) ? F(klisefo, "klfo_kod")->AsInteger() : -1;
            for (klisefo->First(); !klisefo->Eof(); klisefo->Next())
                db += F(klisefo, "db")->AsInteger();
            if (kod > 0)
                klisefo->Locate(L("klfo_kod"), kod);
        }
        FTiltva = false;
    }
    if (m->State() == dsBrowse)
        m->Edit();
    F(m, "kottipus")->SetAsString(TaskaKlise::PatchSzoveg(db));
    m->Post();
}

// A kod of -1 asks the dialog for a new plate, and the dialog gives back the new key in it. The
// list is reopened so that the new row is in it before the search and the count.
void TTaskaKliseForm::UjKliseClick()
{
    int kod = -1;
    if (!UjKlise::KliseSzerkesztes(kod, Taskaszam(), GepTorzitas()))
        return;
    TervixQuery::ReopenByParam(klisefo, L("taska"), Taskaszam(), true);
    klisefo->Locate(L("klfo_kod"), kod);
    SetKliseSzam();
}

// The copy is posted before the dialog opens, so the dialog edits an existing row by its key; if
// the user cancels, the row is removed again. Only the plate row is duplicated here, not its
// patches. With no plate to copy this acts as a new plate.
void TTaskaKliseForm::KliseMasolasClick()
{
    if (!VanSor(klisefo)) {
        UjKliseClick();
        return;
    }
    auto q = Masolat(klisefo, "klisefo", "klfo_kod");
    F(q.get(), "klfo_nev")->Clear();
    F(q.get(), "klfo_x_ins_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(q.get(), "klfo_x_ins_date")->SetAsDateTime(TervixQuery::GetServerTime());
    // The copy is a plate still to be made, so the finished, mounted and deliverable marks of the
    // source must not carry over.
    for (const char* n : {"klfo_szallithato", "klfo_montirozva", "klfo_szerelve"})
        F(q.get(), n)->SetAsBoolean(false);
    for (const char* n : {"klfo_x_del_user", "klfo_x_del_date"})
        F(q.get(), n)->Clear();
    q->Post();
    int kod = F(q.get(), "klfo_kod")->AsInteger();
    if (UjKlise::KliseSzerkesztes(kod, Taskaszam(), GepTorzitas())) {
        TervixQuery::ReopenByParam(klisefo, L("taska"), Taskaszam(), true);
        klisefo->Locate(L("klfo_kod"), kod);
        SetKliseSzam();
    } else {
        // A real delete, unlike the flagging in KliseTorlesClick, because the cancelled copy was
        // stored only for the dialog.
        TervixQuery::ExecSQLParams(L("delete from klisefo where klfo_kod=:kod"), {L("kod")}, {kod});
    }
}

void TTaskaKliseForm::KliseModositasClick()
{
    if (!VanSor(klisefo)) {
        UjKliseClick();
        return;
    }
    int kod = F(klisefo, "klfo_kod")->AsInteger();
    if (!UjKlise::KliseSzerkesztes(kod, Taskaszam(), GepTorzitas()))
        return;
    // The reread keeps the current plate by its key, and the patches are reloaded after it. The
    // number of plates cannot change by an edit, so SetKliseSzam is not called.
    TervixUtils::FrissitesKulcsPozicioval(klisefo, L("klfo_kod"));
    PatchekNyitas();
}

// The row is not removed but marked inactive with the user and the server's time. The question
// appears only if there is a current plate. The count is taken after the refresh, from the reread
// list.
void TTaskaKliseForm::KliseTorlesClick()
{
    if (!VanSor(klisefo) || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt klisét?")))
        return;
    TervixQuery::ExecSQLParams(
        L("update klisefo set klfo_x_aktiv=false, klfo_x_del_user=:user, klfo_x_del_Date=now() where klfo_kod=:kod"),
        {L("user"), L("kod")}, {TervixCommonTools::AktUserKod, F(klisefo, "klfo_kod")->AsInteger()});
    TervixUtils::FrissitesKulcsPozicioval(klisefo, L("klfo_kod"));
    SetKliseSzam();
}

// A patch needs a plate to belong to, so with an empty plate list the new plate dialog opens
// instead.
void TTaskaKliseForm::UjPatchClick()
{
    if (!VanSor(klisefo)) {
        UjKliseClick();
        return;
    }
    int kod = -1;
    if (!UjKlisetag::PatchSzerkesztes(kod, F(klisefo, "klfo_kod")->AsInteger()))
        return;
    // The plates are refreshed first, as their scroll event may reload the patches without a key;
    // calling PatchekNyitas with the key last leaves the list on the new patch.
    TervixUtils::FrissitesKulcsPozicioval(klisefo, L("klfo_kod"));
    PatchekNyitas(kod);
}

// Works like KliseMasolasClick: store the copy, edit it, delete it on cancel. The copied
// klal_klisefokod keeps it on the same plate.
void TTaskaKliseForm::PatchMasolasClick()
{
    if (!VanSor(kliseAl)) {
        UjPatchClick();
        return;
    }
    auto q = Masolat(kliseAl, "kliseal", "klal_kod");
    F(q.get(), "klal_nev")->Clear();
    F(q.get(), "klal_x_ins_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(q.get(), "klal_x_ins_date")->SetAsDateTime(TervixQuery::GetServerTime());
    // The copy starts outside any batch with the state set back to 0. BatchInfoClick opens nothing
    // for it while klal_batchkod is 0.
    F(q.get(), "klal_allapot")->SetAsInteger(0);
    F(q.get(), "klal_batchkod")->SetAsInteger(0);
    for (const char* n : {"klal_x_del_user", "klal_x_del_date"})
        F(q.get(), n)->Clear();
    q->Post();
    int kod = F(q.get(), "klal_kod")->AsInteger();
    if (UjKlisetag::PatchSzerkesztes(kod, F(klisefo, "klfo_kod")->AsInteger())) {
        TervixUtils::FrissitesKulcsPozicioval(klisefo, L("klfo_kod"));
        PatchekNyitas(kod);
    } else {
        TervixQuery::ExecSQLParams(L("delete from kliseal where klal_kod=:kod"), {L("kod")}, {kod});
    }
}

// With no patch this passes on to UjPatchClick, which in turn opens the plate dialog if there is
// no plate either.
void TTaskaKliseForm::PatchModositasClick()
{
    if (!VanSor(kliseAl)) {
        UjPatchClick();
        return;
    }
    int kod = F(kliseAl, "klal_kod")->AsInteger();
    if (!UjKlisetag::PatchSzerkesztes(kod, F(klisefo, "klfo_kod")->AsInteger()))
        return;
    TervixUtils::FrissitesKulcsPozicioval(klisefo, L("klfo_kod"));
    PatchekNyitas(kod);
}

// Marks the patch inactive in the same way as a deleted plate, then rereads both lists. No key is
// passed, since the deleted patch is not to be searched for.
void TTaskaKliseForm::PatchTorlesClick()
{
    if (!VanSor(kliseAl) || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt tételt?")))
        return;
    TervixQuery::ExecSQLParams(
        L("update kliseal set klal_x_aktiv=false, klal_x_del_user=:user, klal_x_del_Date=now() where klal_kod=:kod"),
        {L("user"), L("kod")}, {TervixCommonTools::AktUserKod, F(kliseAl, "klal_kod")->AsInteger()});
    TervixUtils::FrissitesKulcsPozicioval(klisefo, L("klfo_kod"));
    PatchekNyitas();
}

// The conditions run left to right: a row, a batch number above 0, then the batch window. Only
// when that window returns true are the patches reread, on the same patch, whose key is read
// before the list closes.
void TTaskaKliseForm::BatchInfoClick()
{
    if (VanSor(kliseAl) && F(kliseAl, "klal_batchkod")->AsInteger() > 0 &&
        BatchInfo::BatchInfoMegnyitas(F(kliseAl, "klal_batchkod")->AsInteger(), 0))
        PatchekNyitas(F(kliseAl, "klal_kod")->AsInteger());
}

// Shows the material summary of the job bag in the general query window. The total is calculated
// on the client for each row as quantity times unit price: 1500 cm2 at 2 gives 3000.
void TTaskaKliseForm::OsszesenClick()
{
    auto q = std::make_unique<TTervixSQLFuttato>();
    q->SetSQLText(TaskaKlise::OsszesitoSQL());
    q->ParamByName(L("taska"))->SetAsInteger(Taskaszam());
    // The fields are made from the query's own text, so that the calculated total can be added
    // next to them before the query runs.
    TervixQuery::CreateFieldsFromSQL(q.get(), q.get(), q->SQL()->Text());
    q->AddCalcField(L("total"), TFloatField::Create, 0);
    q->OnCalcFields = [](TDataSet* d) {
        F(d, "total")->SetAsFloat(F(d, "mennyiseg")->AsFloat() * F(d, "ar")->AsFloat());
    };
    q->Cim = L("Lekérdezés");
    q->Dtolkell = false;
    q->Digkell = false;
    q->Infogomb1kell = false;
    q->SetMezoCimek({L("tipus=Típus"), L("nev=Megnevezés"), L("mennyiseg=Mennyiség"), L("me=M.e."), L("ar=Egységár"),
                     L("total=Összesen")});
    q->Futtatas();
}
