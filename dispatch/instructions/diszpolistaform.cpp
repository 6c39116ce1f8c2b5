/*
 * Shows the dispatch instructions of a job bag in one grid and the pallets of the current
 * instruction in another, and starts the actions on them. SQL holds the instructions, Taska the
 * job bag row and Palettak the pallets; AktDiszpo turns the current row of SQL into the id that
 * most actions work on. An action that changes the list ends in Frissites, which rereads SQL,
 * returns to the same row and reloads the pallets through PalettakNyitas. The form runs either as
 * a modal dialog, opened by Megnyitas, or embedded in another form, which then opens the data set
 * itself.
 */
#include "dispatch/instructions/diszpolistaform.h"

#include "communication/events/autolog.h"
#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/instructions/diszpofrissites.h"
#include "dispatch/instructions/diszpofrissitesform.h"
#include "dispatch/pallets/egyszeruraklapform.h"
#include "dispatch/instructions/kotegcimke.h"
#include "dispatch/instructions/rdispo.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/instructions/ujdiszpoform.h"
#include "dispatch/instructions/ujidoform.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "dispatch/notes/ujszallit.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/dispatchhooks.h"
#include "jobbag/taskadiszpo.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "platform/gui/styles.h"

#include "platform/core/utf8.h"
#include <functional>
#include <memory>

namespace {

using TervixRovid::Tr;

}  // namespace

// The order matters: the data sources must exist before the grids are bound to them, and setupUi
// must have created the controls before the grids are built, the signals connected and the rights
// applied.
TDiszpolistaForm::TDiszpolistaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    SQL = new TTervixDiszpoData(this);
    dsDiszpo = new TDataSource(this);
    dsDiszpo->setObjectName(QStringLiteral("dsDiszpo"));
    dsDiszpo->SetDataSet(SQL);
    Taska =
        CreateTervixQuery(this, QStringLiteral("select * from taska where szam = :szam"), true, QStringLiteral("szam"));
    // A status other than 0, 1, 20 or 30 leaves statusznev null, so its cell has no text. The raw
    // statusz still arrives through v.*, and the row colouring reads that number, not the text.
    Palettak = CreateTervixQuery(this, L("select v.*, case v.statusz when 0 then 'Nyomtatva' when 1 then 'Paletta'"
                                         " when 20 then 'Zárolt' when 30 then 'Készáruba mozgatva' end::varchar(20)"
                                         " as statusznev from v_palettak v where v.diszpokod = :diszpo and v.aktiv"
                                         " order by v.kod"));
    dsPalettak = new TDataSource(this);
    dsPalettak->SetDataSet(Palettak);
    setupUi(this);
    DiszpoRacs();
    PalettakRacsa();
    FZold = UjRaklapcimke::SkinStilus(this, "styleZold", QColor(187, 255, 187));
    FSzurke = UjRaklapcimke::SkinStilus(this, "styleSzurke", QColor(212, 212, 212));
    FKi = UjRaklapcimke::SkinStilus(this, "styleKisKitty", QColor(255, 230, 230));
    FBe = UjRaklapcimke::SkinStilus(this, "styleKek", QColor(200, 220, 255));
    FZarolt = UjRaklapcimke::SkinStilus(this, "styleNagyKitty", QColor(255, 108, 108));
    // The page's colours: a done row grey, a deliverable one green; the
    // direction compared with the translated "KI".
    tvDiszpo->OnGetContentStyle = std::bind_front(&TDiszpolistaForm::on_tvDiszpo_GetContentStyle, this);
    tvPalettak->OnGetContentStyle = std::bind_front(&TDiszpolistaForm::on_tvPalettak_GetContentStyle, this);
    // The pallets follow the focused instruction. Switching tabs triggers the same call, because
    // PalettakNyitas does nothing while the pallet page is in the background.
    tvDiszpo->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { PalettakNyitas(); };
    connect(pcLapok, &QTabWidget::currentChanged, this, [this] { PalettakNyitas(); });

    connect(btnMind, &QPushButton::clicked, this, [this] { IranySzures(QString()); });
    connect(btnKi, &QPushButton::clicked, this, [this] { IranySzures(QStringLiteral("KI")); });
    connect(btnBe, &QPushButton::clicked, this, [this] { IranySzures(QStringLiteral("BE")); });
    // Both stay hidden until Megnyitas finds a correcting job bag.
    btnValtas->setVisible(false);
    lblJavito->setVisible(false);
    connect(btnValtas, &QPushButton::clicked, this, &TDiszpolistaForm::on_btnValtas_clicked);

    JogokBeallitasa();
    DiszpoMuveletGombok();
    connect(btnTortenet, &QPushButton::clicked, this, &TDiszpolistaForm::on_btnTortenet_clicked);
    connect(btnMasolas, &QPushButton::clicked, this, &TDiszpolistaForm::on_btnMasolas_clicked);
    // FSzam is read at the click, not here, where it is still 0; Megnyitas sets it later.
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { RDispo::DiszpoNyomtatas(FSzam, false); });
    connect(btnAktualizalas, &QPushButton::clicked, this, &TDiszpolistaForm::on_btnAktualizalas_clicked);
    connect(btnLezaras, &QPushButton::clicked, this, [this] { SzallitasiListaValtas(); });

    connect(btnMegnez, &QPushButton::clicked, this, &TDiszpolistaForm::on_btnMegnez_clicked);
    // Shared by two history buttons that differ only in the log type. The slots copy this lambda,
    // since they outlive the constructor; it captures nothing but the form. Without a current
    // pallet the click does nothing.
    auto tortenet = [this](int Tipus) {
        if (Palettak->Active() && !Palettak->Eof())
            Autolog::AutologMegjelenitese(Tipus, Palettak->FieldByName(QStringLiteral("kod"))->AsInteger());
    };
    connect(btnPalettaTortenet, &QPushButton::clicked, this, [tortenet] { tortenet(SzallitAutolog::PalettaAllapot); });
    connect(btnZarasTortenet, &QPushButton::clicked, this, [tortenet] { tortenet(SzallitAutolog::PalettaStatusz); });
    connect(btnEgyszeru, &QPushButton::clicked, this, &TDiszpolistaForm::on_btnEgyszeru_clicked);
    connect(btnPalettaZarolas, &QPushButton::clicked, this, [this] { PalettaZarolas(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { close(); });
}

void TDiszpolistaForm::DiszpoRacs()
{
    // Reaches just the edits that exist at this moment, so it has to run after setupUi.
    for (TcxCustomEdit* e : findChildren<TcxCustomEdit*>())
        e->SetReadOnly(true);
    // The grid is for display and selection only. Several rows can be selected, which
    // on_btnAktualizalas_clicked uses; the other actions take the current row. Rows start out
    // sorted by deadline, ascending.
    tvDiszpo =
        CreateGridView(cxGrid1, QStringLiteral("tvDiszpo"), dsDiszpo,
                       {{QStringLiteral("ki"), L("Irány")},
                        {QStringLiteral("sor"), L("Sor")},
                        {QStringLiteral("napnev"), L("Nap")},
                        {QStringLiteral("felpakolas"), L("Felpakolás"), {}, 0, TervixCommonTools::Nyomda.Felpakolas},
                        {QStringLiteral("datum"), L("Határidő"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn"), epkText, soAscending},
                        {QStringLiteral("ido"), L("Idő")},
                        {QStringLiteral("pld"), L("Mennyiség")},
                        {QStringLiteral("ceg"), L("Cég")},
                        {QStringLiteral("varos"), L("Város")},
                        {QStringLiteral("utca"), L("Utca")},
                        {QStringLiteral("isz"), L("I.Sz.")},
                        {QStringLiteral("megjegyzes"), L("Megjegyzés")},
                        {QStringLiteral("tipusnev"), L("Típus")},
                        {QStringLiteral("sajat"), L("Szállító")},
                        {QStringLiteral("okdb"), L("Kiszállítva")},
                        {QStringLiteral("szallithato"), L("Szállítható")},
                        {QStringLiteral("ok"), L("Állapot")},
                        {QStringLiteral("raklapozott"), L("Raklapon"), {}, 0, true, false, L(",0.####")},
                        {QStringLiteral("fuvarnev"), L("Fuvar")},
                        {QStringLiteral("raklapjel"), L("Raklap jelzés"), {}, 0, false}},
                       {.ReadOnly = true,
                        .CellSelect = false,
                        .MultiSelect = true,
                        .KeyFieldNames = QStringLiteral("kod"),
                        .ColumnPrefix = QStringLiteral("tvDiszpo")});
}

void TDiszpolistaForm::PalettakRacsa()
{
    tvPalettak = CreateGridView(cxGrid2, QStringLiteral("tvPalettak"), dsPalettak,
                                {{QStringLiteral("kod"), L("#")},
                                 {QStringLiteral("letrehozta"), L("Létrehozta")},
                                 {QStringLiteral("letrehozva"), L("Létrehozva")},
                                 {QStringLiteral("allapotnev"), L("Állapot")},
                                 {QStringLiteral("sorszam"), L("Sorszám")},
                                 {QStringLiteral("raklaponDB"), L("Raklapon db")},
                                 {QStringLiteral("koteg"), L("Db/csomag")},
                                 {QStringLiteral("alap"), L("Alap")},
                                 {QStringLiteral("sor"), L("Sor")},
                                 {QStringLiteral("csomag"), L("+ Csomag")},
                                 {QStringLiteral("darab"), L("+ Darab")},
                                 {QStringLiteral("suly"), L("Kg")},
                                 {QStringLiteral("aktiv"), L("Aktív"), {}, 0, true, false, {}, epkCheckBox},
                                 {QStringLiteral("tobblet"), L("Többlet"), {}, 0, true, false, {}, epkCheckBox},
                                 {QStringLiteral("megjegyzes"), L("Megjegyzés")},
                                 {QStringLiteral("sablonnev"), L("Sablon")},
                                 {QStringLiteral("statusznev"), L("Státusz")}},
                                {.ReadOnly = true,
                                 .CellSelect = false,
                                 .MultiSelect = true,
                                 .KeyFieldNames = QStringLiteral("kod"),
                                 .ColumnPrefix = QStringLiteral("tvPalettak")});
    tvPalettak->OptionsView().SetFooter(true);
    // The footer counts the pallets and adds up their pieces: three pallets of 500, 500 and 200
    // give a count of 3 and a sum of 1200.
    tvPalettak->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("kod"), skCount,
                                                                     QStringLiteral("# ### db"));
    tvPalettak->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("raklaponDB"), skSum,
                                                                     QStringLiteral("# ### ###"));
}

// A missing user right greys a button out, while a feature the print shop's profile does not have
// hides it. btnLezaras is subject to both.
void TDiszpolistaForm::JogokBeallitasa()
{
    const bool modosithat = TervixJogok::VanJogosultsag(73);
    btnModositas->setEnabled(modosithat);
    btnAktualizalas->setEnabled(modosithat);
    btnSzallito->setEnabled(TervixJogok::VanJogosultsag(74));
    btnSzallithato->setEnabled(TervixJogok::VanJogosultsag(74));
    btnGyujtocimke->setVisible(TNyomdaProfil::Aktualis().Csalad1());
    btnLezaras->setVisible(TNyomdaProfil::Aktualis().DiszpoListaLezaras());
    btnLezaras->setEnabled(TervixJogok::VanJogosultsag(2428));
    btnPalettaZarolas->setEnabled(TervixJogok::VanJogosultsag(2434));
    btnEgyszeru->setEnabled(TervixJogok::VanJogosultsag(1722));
    // on_btnMegnez_clicked calls this hook without testing it, so the button must not be reachable
    // while no procedure is installed.
    btnMegnez->setVisible(static_cast<bool>(UjRaklapcimke::RaklapCimkeNyomtatasProc));
}

void TDiszpolistaForm::DiszpoMuveletGombok()
{
    // Wires a button to an action on the current instruction. The id is fetched at the click, 0
    // (no row) skips the action, and F returns true when the list has to be read again. F is
    // captured by value because the slot is called long after this method has returned.
    auto egy = [this](QPushButton* B, std::function<bool(int)> F) {
        connect(B, &QPushButton::clicked, this, [this, F] {
            if (AktDiszpo() != 0 && F(AktDiszpo()))
                Frissites();
        });
    };
    // The full editor on a fully editable list, else the quick edit.
    egy(btnModositas, [this](int Kod) {
        return TeljesModositas ? UjDiszpo::DiszpoSzerkesztes(Kod) : UjIdo::DiszpoIdoModositas(Kod);
    });
    // The label functions return a number; only a result above 0 causes a reread.
    egy(btnCsomagcimke, [](int Kod) { return Kotegcimke::DiszpoKotegcimke(Kod, false) > 0; });
    egy(btnGyujtocimke, [](int Kod) { return Kotegcimke::DiszpoKotegcimke(Kod, true) > 0; });
    // The pallet label window reports nothing back here, so the list is reread every time.
    egy(btnRaklapcimke, [](int Kod) {
        UjRaklapcimke::RaklapcimkeMegnyitas(Kod);
        return true;
    });
    egy(btnSzallito, [](int Kod) { return UjSzallit::UjSzallitoDiszpobol(Kod, false); });
    egy(btnSzallithato, [](int Kod) { return DiszpoAllapot::DiszpoSzallithatoValtas(Kod); });
    egy(btnUjraSzallit, [](int Kod) { return DiszpoAllapot::DiszpoUjraSzallithato(Kod); });
}

// Works in two steps: the row's state picks a colour for all its cells, then the direction column
// overrides it. A deliverable outgoing row is therefore green except for its direction cell, which
// gets FKi. Rows in neither state keep the style they came with.
void TDiszpolistaForm::on_tvDiszpo_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                   TcxGridDBColumn* Oszlop, TcxStyle*& S)
{
    // Rows that are not data rows, such as group rows, have no field values to look up.
    if (!R.IsData())
        return;
    auto ertek = [&](const char* m) {
        return tvDiszpo->DataController()->Values(R.RecordIndex(), QString::fromLatin1(m));
    };
    switch (TaskaDiszpo::DiszpoSorSzin(true, ertek("szallithato").toBool(), ertek("ok").toBool())) {
    case TaskaDiszpo::szZold:
        S = FZold;
        break;
    case TaskaDiszpo::szSzurke:
        S = FSzurke;
        break;
    default:
        break;
    }
    if (Oszlop && Oszlop->DataBinding.FieldName == QStringLiteral("ki"))
        S = DiszpoFrissites::KimenoIrany(ertek("ki").toString()) ? FKi : FBe;
}

void TDiszpolistaForm::on_tvPalettak_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                     TcxGridDBColumn*, TcxStyle*& S)
{
    // 20 is the status that the Palettak query names "Zárolt"; pallets with any other status keep
    // their normal style.
    if (R.IsData()
        && tvPalettak->DataController()->Values(R.RecordIndex(), QStringLiteral("statusz")).toInt() == 20)
        S = FZarolt;
}

void TDiszpolistaForm::on_btnValtas_clicked()
{
    // FEredeti is 0 when the original job bag was not found. Otherwise its list opens as a second
    // modal dialog on top of this one.
    if (FEredeti != 0)
        Diszpolista::DiszpolistaMegnyitas(FEredeti);
}

void TDiszpolistaForm::on_btnTortenet_clicked()
{
    if (AktDiszpo() != 0)
        Autolog::AutologMegjelenitese(SzallitAutolog::Diszpo, AktDiszpo());
}

void TDiszpolistaForm::on_btnMasolas_clicked()
{
    if (AktDiszpo() != 0)
        guitools::SetClipboardText(DiszpoFrissites::MasolasSor(AktDiszpo()));
}

void TDiszpolistaForm::on_btnAktualizalas_clicked()
{
    if (AktDiszpo() == 0)
        return;
    // The selection is turned into instruction ids before the update, since record indexes mean
    // nothing once the list has been reread. The list may be empty, when just a current row exists
    // and nothing is selected.
    QList<int> kijelolt;
    for (int i : tvDiszpo->Controller()->SelectedRecordIndexes())
        kijelolt << tvDiszpo->DataController()->Values(i, QStringLiteral("kod")).toInt();
    Diszpofrissites::DiszpoAktualizalas(Taska, SQL, false, kijelolt);
    Frissites();
}

void TDiszpolistaForm::on_btnMegnez_clicked()
{
    if (Palettak->Active() && !Palettak->Eof())
        UjRaklapcimke::RaklapCimkeNyomtatasProc(Palettak->FieldByName(QStringLiteral("kod"))->AsInteger(), false);
}

void TDiszpolistaForm::on_btnEgyszeru_clicked()
{
    // Only the pallets are reloaded; the instruction list is not read again after this action.
    if (AktDiszpo() != 0 && EgyszeruRaklap::EgyszeruRaklapMegnyitas(AktDiszpo()))
        PalettakNyitas();
}

TDiszpolistaForm::~TDiszpolistaForm()
{
    // Has to be called here: once the base class destructor runs, the members of this class are
    // already gone.
    BeforeDestruction();
}

void TDiszpolistaForm::SetTeljesModositas(bool Teljes)
{
    TeljesModositas = Teljes;
    btnModositas->setEnabled(TervixJogok::VanJogosultsag(73));
}

// Returns 0 when the list is closed or has no current row. Callers use 0 as "no instruction", so
// the check on Active must come before the field is read.
int TDiszpolistaForm::AktDiszpo() const
{
    return SQL->Active() && !SQL->Eof() ? SQL->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
}

// Opens the list first and the job bag row second, because an empty list ends the method before
// Taska is needed. FSzam is set even then, but DiszpolistaMegnyitas does not show the form in that
// case.
bool TDiszpolistaForm::Megnyitas(int Szam)
{
    FSzam = Szam;
    SQL->ListaMegnyitas(Szam);
    // Right after opening, Eof means that there are no rows at all.
    if (SQL->Eof()) {
        frmTervixMsgDialog::TervixShowMessage(L("A táskához nincs szállítási utasítás!"));
        return false;
    }
    Taska->Close();
    Taska->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    Taska->Open();
    VerzioKiiras();
    if (Taska->FieldByName(QStringLiteral("utan"))->AsInteger() == 3) {
        const QString eredeti = Taska->FieldByName(QStringLiteral("utannyomas"))->AsString();
        // utannyomas holds the printed number of the original, while opening a list needs its
        // szam, hence the lookup. The coalesce turns a missing original into 0, which
        // on_btnValtas_clicked takes as nothing to open.
        FEredeti = GlobalPgConnection
                       ->QueryValue(QStringLiteral("select coalesce((select szam from taska where taskaszam = $1"
                                                   " limit 1), 0)"),
                                    {eredeti})
                       .toInt();
        lblJavito->setText(L("Javító táska! Eredeti: ") + eredeti);
        lblJavito->setVisible(true);
        btnValtas->setVisible(true);
    }
    // Needed for the case where the pallet page is already in front, since no tab change would
    // load it.
    PalettakNyitas();
    return true;
}

// Reads the open Taska row, so it has to be called after Taska is opened and again after each
// change of the closed state. Version 3 of an open list reads "3 - Nyitott", with the state word
// translated. The caption of btnLezaras depends on the same flag, which keeps label and button in
// step.
void TDiszpolistaForm::VerzioKiiras()
{
    const bool lezart = Taska->FieldByName(QStringLiteral("lezartdiszpo"))->AsBoolean();
    lblVerzio->setText(Taska->FieldByName(QStringLiteral("diszpoverzio"))->AsString() + L(" - ")
                       + Tr(lezart ? L("Lezárt") : L("Nyitott")));
    btnLezaras->setText(TaskaDiszpo::SzallitasGombok(lezart).Felirat);
}

void TDiszpolistaForm::IranySzures(const QString& Irany)
{
    // The old filter is switched off first; for an empty direction that is all, and every row
    // shows again.
    SQL->SetFiltered(false);
    if (Irany.isEmpty())
        return;
    // "KI" filters on ki='KI', and any other non-empty value, such as "BE", on ki<>'KI'.
    SQL->SetFilter(Irany == L("KI") ? L("ki='KI'") : L("ki<>'KI'"));
    SQL->SetFiltered(true);
}

void TDiszpolistaForm::Frissites()
{
    // The id must be saved before Close, after which AktDiszpo would return 0. If instruction 57
    // was current, Locate goes back to 57; if that row no longer exists, the pallets are loaded
    // for whichever row is current then.
    const int kod = AktDiszpo();
    SQL->Close();
    SQL->Open();
    if (kod != 0)
        SQL->Locate(QStringLiteral("kod"), kod);
    PalettakNyitas();
}

void TDiszpolistaForm::PalettakNyitas()
{
    // Saves a query for each step through the list while the pallets are not visible. The tab
    // change handler makes up for it when the page comes to the front.
    if (pcLapok->currentWidget() != tsPalettak)
        return;
    Palettak->Close();
    // With no current instruction the parameter is 0 and the query still opens.
    Palettak->ParamByName(QStringLiteral("diszpo"))->SetAsInteger(AktDiszpo());
    Palettak->Open();
}

void TDiszpolistaForm::PalettaZarolas()
{
    // Works on the selected pallets, not on the focused one, and passes their ids on. The grid is
    // reread only if PalettakZarolasa reports true.
    QList<int> kodok;
    for (int i : tvPalettak->Controller()->SelectedRecordIndexes())
        kodok << tvPalettak->DataController()->Values(i, QStringLiteral("kod")).toInt();
    if (UjRaklapcimke::PalettakZarolasa(kodok, this))
        PalettakNyitas();
}

void TDiszpolistaForm::SzallitasiListaValtas()
{
    {
        // The rows' marks and the job bag's version change together or not at all.
        TPgTransaction tr(GlobalPgConnection.data());
        TaskaDiszpo::SzallitasiListaValtas(Taska, SQL, nullptr);
        // The job bag row has to be posted before Commit, or its change would fall outside the
        // transaction that covers the instruction rows.
        Taska->Post();
        tr.Commit();
    }
    // Runs after the transaction's block has ended, so label, button and list show the committed
    // state.
    VerzioKiiras();
    Frissites();
}

namespace Diszpolista {

void DiszpolistaMegnyitas(int Szam)
{
    // The unique_ptr is the only owner, since the form is created without one. When Megnyitas
    // returns false it has already told the user why, so nothing more is shown.
    std::unique_ptr<TDiszpolistaForm> f(CreateForm<TDiszpolistaForm>(nullptr));
    if (f->Megnyitas(Szam))
        f->ShowModal();
}

TDiszpolistaForm* DiszpolistaBeagyazas(QWidget* Hely, const QString& Sql, bool Teljes)
{
    // The returned pointer does not own the form: Hely becomes its Qt parent and deletes it.
    auto* f = CreateForm<TDiszpolistaForm>(Hely);
    // The Qt::Widget flag makes the form an ordinary child that sits inside Hely rather than a
    // window of its own.
    f->setParent(Hely, Qt::Widget);
    if (Hely->layout())
        Hely->layout()->addWidget(f);
    f->btnBezaras->setVisible(false);
    f->btnLezaras->setVisible(false);
    f->SetTeljesModositas(Teljes);
    // One empty opening makes the fields; a replacing query keeps them.
    f->SQL->ListaMegnyitas(-1);
    f->SQL->Close();
    if (!Sql.isEmpty())
        f->SQL->SetSQLText(Sql);
    f->show();
    return f;
}

}  // namespace Diszpolista
