/*
 * Lets the user pick reels in stock until a requested quantity is covered. FValasztas holds the
 * choice and its rules, while the queries only show which boxes and reels are on offer. Each
 * button hands its keys to FValasztas, and Frissites then copies the result into mdValasztott and
 * the missing quantity into its field. Betoltes creates FValasztas, so it must succeed before the
 * form is shown or a handler runs. The dialog writes nothing to the database;
 * DiszpoTekercsekKivalasztasa saves the picks after it has closed.
 */
#include "dispatch/notes/ujszallittekercs.h"

#include "dispatch/instructions/diszpotekercsek.h"
#include "dispatch/instructions/taskatekercsek.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/boundedread.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include "platform/core/utf8.h"

namespace {

// The source is created with Owner as its owner, so nobody has to delete it separately.
TDataSource* Forras(QObject* Owner, TDataSet* D)
{
    auto* s = new TDataSource(Owner);
    s->SetDataSet(D);
    return s;
}

}  // namespace

TUjSzallitTekercsForm::TUjSzallitTekercsForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Kert->SetReadOnly(true);
    Hianyzo->SetReadOnly(true);
    // The range reaches below zero so that a negative value from FValasztas->Hianyzo() can be
    // shown too.
    Hianyzo->SetMinValue(-999999999);
    Hianyzo->SetMaxValue(999999999);
    Kert->SetMaxValue(999999999);
    // The order matters: the grids bind to the queries made here, and the double-click handlers
    // below need the views made by Racsok.
    Adatkeszletek();
    Racsok();
    // Attached before Betoltes opens the boxes, so the reel list can follow the box list from the
    // start.
    Dobozok->AfterScroll.AddListener(std::bind_front(&TUjSzallitTekercsForm::on_Dobozok_AfterScroll, this));
    // Double-click runs the same handler as the button, so the selection rule of Kijeloltek holds
    // for both.
    tvDobozok->OnCellDblClick = [this](auto*, const auto&, auto, auto, bool&) { btnDobozFelveszClick(); };
    tvTekercsek->OnCellDblClick = [this](auto*, const auto&, auto, auto, bool&) { btnTekercsFelveszClick(); };
    tvOsszes->OnCellDblClick = [this](auto*, const auto&, auto, auto, bool&) { btnOsszesFelveszClick(); };
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnDobozFelvesz, &QPushButton::clicked, this, [this] { btnDobozFelveszClick(); });
    connect(btnTekercsFelvesz, &QPushButton::clicked, this, [this] { btnTekercsFelveszClick(); });
    connect(btnOsszesFelvesz, &QPushButton::clicked, this, [this] { btnOsszesFelveszClick(); });
    // The list of all reels on offer is kept hidden, as its button.
    gridOsszes->setVisible(false);
    btnOsszesFelvesz->setVisible(false);
    connect(btnKeresesFelvesz, &QPushButton::clicked, this, [this] { btnKeresesFelveszClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    // FTaska is read at the click, not here, where Betoltes has not set it yet.
    connect(btnOsszes, &QPushButton::clicked, this, [this] { Taskatekercsek::TaskaTekercseiMegjelenites(FTaska, 0); });
}

void TUjSzallitTekercsForm::Adatkeszletek()
{
    // Offers the boxes of the job bag itself and of the same partner's job bags with the same
    // cikkszam. For bag 100 of partner 7 with "A1", bag 120 of partner 7 with "A1" is included,
    // one of partner 8 is not. An empty cikkszam matches nothing, or all bags without one would be
    // lumped together. The counts take active reels in state 10; the outer select is needed to
    // filter on db, which a where clause at the same level could not see.
    Dobozok = CreateTervixQuery(
        this, L("with lista as (select taska.taskaszam, taska.cim, tdob_kod, tdob_szam, tdob_rogzito, tdob_x_ins_date,"
                " (select count(*) from tekercsek where tek_dobozkod = tdob_kod and tek_allapot = 10 and tek_x_aktiv) as db,"
                " (select coalesce(sum(tek_pld), 0) from tekercsek where tek_dobozkod = tdob_kod and tek_allapot = 10 and"
                " tek_x_aktiv) as pld from tasdobozok join taska on taska.szam = tdob_taska where tdob_x_aktiv and"
                " tdob_taska in (select t2.szam from taska t1 join taska t2 on t2.szam = t1.szam or (t2.partner ="
                " t1.partner and coalesce(t1.cikkszam, '') <> '' and t2.cikkszam = t1.cikkszam) where t1.szam = :taska))"
                " select * from lista where db > 0 order by tdob_kod"));
    // The parameter is set by on_Dobozok_AfterScroll, so this list follows the current box.
    Tekercsek = CreateTervixQuery(this, L("select * from tekercsek where tek_dobozkod = :tdob_kod and tek_x_aktiv = true"
                                          " order by tek_szam"));
    // Uses the same job-bag rule as the boxes, but goes by the reel's own tek_taska and not by
    // that of its box.
    OsszesTekercs = CreateTervixQuery(
        this, L("select taska.taskaszam, tekercsek.* from tekercsek join taska on taska.szam = tek_taska where"
                " tek_allapot = 10 and tek_x_aktiv and tek_taska in (select t2.szam from taska t1 join taska t2 on"
                " t2.szam = t1.szam or (t2.partner = t1.partner and coalesce(t1.cikkszam, '') <> '' and t2.cikkszam ="
                " t1.cikkszam) where t1.szam = :taska) order by tek_kod"));
    // A display copy of the choice. Edits made here would be lost, as Frissites rebuilds it from
    // FValasztas.
    mdValasztott = new TClientDataSet(this);
    mdValasztott->setObjectName(QStringLiteral("mdValasztott"));
    mdValasztott->FieldDefs().Add(QStringLiteral("tek_kod"), ftInteger);
    mdValasztott->FieldDefs().Add(QStringLiteral("tek_pld"), ftInteger);
    mdValasztott->FieldDefs().Add(QStringLiteral("tek_dobozkod"), ftInteger);
    mdValasztott->CreateDataSet();
}

// All four views are read-only and select whole rows, several at a time. The key columns are not
// just for show: Kijeloltek reads the selected rows' keys by these field names.
void TUjSzallitTekercsForm::Racsok()
{
    tvDobozok = CreateGridView(gridDobozok, QStringLiteral("tvDobozok"), Forras(this, Dobozok),
                               {{QStringLiteral("tdob_kod"), L("#")}, {QStringLiteral("tdob_szam"), L("Sorszám")},
                                {QStringLiteral("db"), L("Tekercs")}, {QStringLiteral("pld"), L("Mennyiség")},
                                {QStringLiteral("taskaszam"), L("Táskaszám")}},
                               {.ReadOnly = true, .CellSelect = false, .MultiSelect = true,
                                .KeyFieldNames = QStringLiteral("tdob_kod"), .ColumnPrefix = QStringLiteral("tvDobozok")});
    tvTekercsek = CreateGridView(gridTekercsek, QStringLiteral("tvTekercsek"), Forras(this, Tekercsek),
                                 {{QStringLiteral("tek_kod"), L("#")}, {QStringLiteral("tek_szam"), L("Sorszám")},
                                  {QStringLiteral("tek_pld"), L("Mennyiség")}},
                                 {.ReadOnly = true, .CellSelect = false, .MultiSelect = true,
                                  .KeyFieldNames = QStringLiteral("tek_kod"), .ColumnPrefix = QStringLiteral("tvTekercsek")});
    tvOsszes = CreateGridView(gridOsszes, QStringLiteral("tvOsszes"), Forras(this, OsszesTekercs),
                              {{QStringLiteral("tek_kod"), L("#")}, {QStringLiteral("tek_szam"), L("Sorszám")},
                               {QStringLiteral("tek_pld"), L("Mennyiség")}, {QStringLiteral("tek_dobozkod"), L("Doboz#")},
                               {QStringLiteral("taskaszam"), L("Táskaszám")}},
                              {.ReadOnly = true, .CellSelect = false, .MultiSelect = true,
                               .KeyFieldNames = QStringLiteral("tek_kod"), .ColumnPrefix = QStringLiteral("tvOsszes")});
    tvValasztott = CreateGridView(gridValasztott, QStringLiteral("tvValasztott"), Forras(this, mdValasztott),
                                  {{QStringLiteral("tek_kod"), L("#")}, {QStringLiteral("tek_pld"), L("Mennyiség")},
                                   {QStringLiteral("tek_dobozkod"), L("Doboz#")}},
                                  {.ReadOnly = true, .CellSelect = false, .MultiSelect = true,
                                   .KeyFieldNames = QStringLiteral("tek_kod"),
                                   .ColumnPrefix = QStringLiteral("tvValasztott")});
    // The footer totals the choice: three reels of 500 show a count of 3 and a sum of 1500.
    tvValasztott->OptionsView().SetFooter(true);
    tvValasztott->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("tek_kod"), skCount, L("# db"));
    tvValasztott->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("tek_pld"), skSum, L("# ### ###"));
}

void TUjSzallitTekercsForm::on_Dobozok_AfterScroll(TDataSet*)
{
    // The query is closed and reopened so that the new box key takes effect. With no box on offer
    // the parameter is 0, and no key is read from an empty data set.
    Tekercsek->Close();
    Tekercsek->ParamByName(QStringLiteral("tdob_kod"))->SetAsInteger(
        Dobozok->IsEmpty() ? 0 : Dobozok->FieldByName(QStringLiteral("tdob_kod"))->AsInteger());
    Tekercsek->Open();
}

TUjSzallitTekercsForm::~TUjSzallitTekercsForm()
{
    BeforeDestruction();
}

// Prepares the dialog for job bag Taska, a requested quantity and the reels already picked. False
// means there is no stock: the queries are then still closed, and the form should not be shown.
// Closing each query before setting its parameter lets the method be called again for another job
// bag.
bool TUjSzallitTekercsForm::Betoltes(int Taska, int aKert, const std::vector<DiszpoTekercsek::TTekercs>& Valasztott)
{
    FTaska = Taska;
    FKertPld = aKert;
    FValasztas = std::make_unique<DiszpoTekercsek::TTekercsValasztas>(Taska, aKert, Valasztott);
    if (!FValasztas->VanKeszlet())
        return false;
    Kert->SetValue(aKert);
    Dobozok->Close();
    Dobozok->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    Dobozok->Open();
    OsszesTekercs->Close();
    OsszesTekercs->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    OsszesTekercs->Open();
    // Comes last to show the picks passed in, together with what is still missing.
    Frissites();
    return true;
}

// The reference points into FValasztas: it needs an earlier Betoltes and ends with the form or
// with the next Betoltes, so a caller that keeps the list must copy it.
const std::vector<DiszpoTekercsek::TTekercs>& TUjSzallitTekercsForm::Valasztott() const
{
    return FValasztas->Valasztott();
}

// Empties and refills the list instead of patching it, so the grid can't drift from FValasztas
// whatever an add, a removal or an import did there.
void TUjSzallitTekercsForm::Frissites()
{
    mdValasztott->EmptyDataSet();
    for (const DiszpoTekercsek::TTekercs& t : FValasztas->Valasztott()) {
        mdValasztott->Append();
        mdValasztott->FieldByName(QStringLiteral("tek_kod"))->SetAsInteger(t.Kod);
        mdValasztott->FieldByName(QStringLiteral("tek_pld"))->SetAsInteger(t.Pld);
        mdValasztott->FieldByName(QStringLiteral("tek_dobozkod"))->SetAsInteger(t.Doboz);
        mdValasztott->Post();
    }
    Hianyzo->SetValue(FValasztas->Hianyzo());
}

// Adds one box and refreshes at once. The button handlers call FValasztas directly, so that many
// rows cost a single refresh.
void TUjSzallitTekercsForm::AddDoboz(int Doboz)
{
    FValasztas->AddDoboz(Doboz);
    Frissites();
}

void TUjSzallitTekercsForm::Addtekercs(int Tekercs)
{
    FValasztas->Addtekercs(Tekercs);
    Frissites();
}

// Kod is passed on as it stands; the conversion to upper case is done by btnKeresesFelveszClick,
// not here.
void TUjSzallitTekercsForm::Kereses(const QString& Kod)
{
    FValasztas->Kereses(Kod);
    Frissites();
}

namespace {

// The keys of the rows selected in a view; with one row or none selected,
// the current row's.
QList<int> Kijeloltek(TcxGridDBTableView* View, TDataSet* Adat, const QString& Mezo)
{
    QList<int> l;
    const QList<int> sorok = View->Controller()->SelectedRecordIndexes();
    // With boxes 11 and 14 selected the result is both keys, read from the view. With one row or
    // none it is the data set's current row, and an inactive or empty data set gives an empty
    // list, so the callers' loops do nothing.
    if (sorok.size() > 1) {
        for (int r : sorok)
            l << View->DataController()->Values(r, Mezo).toInt();
    } else if (Adat->Active() && !Adat->IsEmpty()) {
        l << Adat->FieldByName(Mezo)->AsInteger();
    }
    return l;
}

}  // namespace

void TUjSzallitTekercsForm::btnDobozFelveszClick()
{
    // All selected boxes are added first and the display is rebuilt once afterwards.
    for (int d : Kijeloltek(tvDobozok, Dobozok, QStringLiteral("tdob_kod")))
        FValasztas->AddDoboz(d);
    Frissites();
}

void TUjSzallitTekercsForm::btnTekercsFelveszClick()
{
    for (int t : Kijeloltek(tvTekercsek, Tekercsek, QStringLiteral("tek_kod")))
        FValasztas->Addtekercs(t);
    Frissites();
}

void TUjSzallitTekercsForm::btnOsszesFelveszClick()
{
    for (int t : Kijeloltek(tvOsszes, OsszesTekercs, QStringLiteral("tek_kod")))
        FValasztas->Addtekercs(t);
    Frissites();
}

void TUjSzallitTekercsForm::btnKeresesFelveszClick()
{
    // The code is upper-cased before the search. The field is then cleared and focused again, so
    // the next code can be entered straight away.
    Kereses(edKereses->Text().toUpper());
    edKereses->SetText(QString());
    edKereses->setFocus();
}

void TUjSzallitTekercsForm::btnTorlesClick()
{
    if (mdValasztott->IsEmpty())
        return;
    // The key is read from the current row before Frissites empties the list it comes from.
    FValasztas->Torles(mdValasztott->FieldByName(QStringLiteral("tek_kod"))->AsInteger());
    Frissites();
}

void TUjSzallitTekercsForm::btnImportClick()
{
    TOpenDialog d;
    d.DefaultExt = QStringLiteral("txt");
    if (!d.Execute(this))
        return;
    QFile f(d.FileName);
    // Neither cancelling the file dialog nor a file that can't be opened changes the choice, and
    // no message is shown.
    if (!f.open(QIODevice::ReadOnly))
        return;
    // A list of reel numbers, read whole into lines.
    constexpr qint64 CListaHatar = 16LL * 1024 * 1024;
    // Checked before reading, because the whole file is held in memory as lines. The limit is 16 *
    // 1024 * 1024 = 16777216 bytes, and a file of exactly that size is still accepted.
    if (f.size() > CListaHatar) {
        frmTervixMsgDialog::TervixErrorMessage(FileTooLargeText(d.FileName, f.size(), CListaHatar));
        return;
    }
    QStringList sorok;
    QTextStream s(&f);
    while (!s.atEnd())
        sorok << s.readLine();
    // The lines go over in file order, blank ones included; what counts as a reel number is
    // decided in Import.
    FValasztas->Import(sorok);
    Frissites();
}

namespace UjSzallitTekercs {

// Runs the dialog on the list passed in. Without stock there is a message, no dialog, and
// Valasztott stays as it was.
bool TekercsekKivalasztasa(int Taska, int Kert, std::vector<DiszpoTekercsek::TTekercs>& Valasztott)
{
    std::unique_ptr<TUjSzallitTekercsForm> f(CreateForm<TUjSzallitTekercsForm>(nullptr));
    if (!f->Betoltes(Taska, Kert, Valasztott)) {
        frmTervixMsgDialog::TervixShowMessage(L("A táskához nincs készlet tekercs!"));
        return false;
    }
    const bool ok = f->ShowModal() == mrOk;
    // Copied before the form and its FValasztas are destroyed at the end of the function. This
    // happens however the dialog was closed, so only the return value tells whether the choice was
    // accepted.
    Valasztott = f->Valasztott();
    return ok;
}

// Edits the reels assigned to an instruction: the present assignments are loaded as the starting
// choice and saved only after OK. Without a valid instruction and job bag it returns false before
// loading anything.
bool DiszpoTekercsekKivalasztasa(int Diszpo, int Taska, int Kert)
{
    if (Diszpo <= 0 || Taska <= 0)
        return false;
    std::vector<DiszpoTekercsek::TTekercs> v = DiszpoTekercsek::Hozzarendelesek(Diszpo);
    if (!TekercsekKivalasztasa(Taska, Kert, v))
        return false;
    // Opened only after the dialog has closed, so no transaction of this function waits while the
    // user is choosing.
    TPgTransaction tr(GlobalPgConnection.data());
    DiszpoTekercsek::DiszpoTekercsekMentes(tr, Diszpo, v);
    tr.Commit();
    return true;
}

}  // namespace UjSzallitTekercs
