/*
 * Builds and runs a modal search list of pallets. The constructor ties one query through a data
 * source to a grid and then fills the filter controls; btnStartClick turns the ticked filters into
 * SQL and opens that query. Printing, locking, state changes and the CSV export work on the rows
 * selected in the grid, while the history buttons use the query's current record. After a state
 * change or a successful lock, Ujranyitas reads the list again. The focused row sets FDiszpo, on
 * which the yellow cells depend.
 */
#include "dispatch/pallets/palettainfoform.h"

#include "communication/events/autolog.h"
#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/pallets/palettaallitoform.h"
#include "dispatch/pallets/palettafajl.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/styles.h"

#include <QMenu>

#include "platform/core/utf8.h"
#include <memory>

// The order matters: the grid view is built on cxGrid1, which exists after setupUi, and on
// dsPalettak, which must already point to the query. The query starts with empty SQL and is not
// opened here; btnStartClick gives it its text.
TPalettaInfoForm::TPalettaInfoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Palettak = CreateTervixQuery(this, QString());
    dsPalettak = new TDataSource(this);
    dsPalettak->SetDataSet(Palettak);
    setupUi(this);
    PalettakRacs();
    // The serials of the current pallet's instruction in yellow, locked
    // pallets in the locked style.
    FSarga = UjRaklapcimke::SkinStilus(this, "styleSarga", QColor(255, 255, 128));
    FZarolt = UjRaklapcimke::SkinStilus(this, "styleNagyKitty", QColor(255, 108, 108));
    // The grid calls these two handlers through plain callbacks, not Qt signals, and both are
    // bound to this form, so the view must not call them once the form is gone.
    tvPalettak->OnGetContentStyle = std::bind_front(&TPalettaInfoForm::on_tvPalettak_GetContentStyle, this);
    tvPalettak->OnFocusedRecordChanged = std::bind_front(&TPalettaInfoForm::on_tvPalettak_FocusedRecordChanged, this);

    AllapotokEsSzurok();

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnZarolas, &QPushButton::clicked, this, [this] { Zarolas(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, &TPalettaInfoForm::on_btnNyomtatas_clicked);
    connect(btnMegnez, &QPushButton::clicked, this, &TPalettaInfoForm::on_btnMegnez_clicked);
    // Shared by the two history buttons, which differ just in the log type. It takes the query's
    // current record, not the selection, and does nothing before the first search or on an empty
    // result. Each connection holds its own copy of the lambda, so it may outlive the constructor.
    auto tortenet = [this](int Tipus) {
        if (Palettak->Active() && !Palettak->Eof())
            Autolog::AutologMegjelenitese(Tipus, Palettak->FieldByName(QStringLiteral("kod"))->AsInteger());
    };
    connect(btnAllapotTortenet, &QPushButton::clicked, this, [tortenet] { tortenet(SzallitAutolog::PalettaAllapot); });
    connect(btnZarasTortenet, &QPushButton::clicked, this, [tortenet] { tortenet(SzallitAutolog::PalettaStatusz); });
    connect(btnGyors, &QPushButton::clicked, this, [] { PalettaAllomas::PalettaAllitoMegnyitas(); });
    connect(btnMintaCSV, &QPushButton::clicked, this, &TPalettaInfoForm::on_btnMintaCSV_clicked);
    connect(btnBezaras, &QPushButton::clicked, this, [this] { close(); });
}

// The field names must match what btnStartClick selects, including its computed aliases such as
// raklapondb and StatuszNev. TfrmPalettaInfo_Item::Init also reads these columns for its captions,
// order and display formats, so a change here alters that window too.
void TPalettaInfoForm::PalettakRacs()
{
    const bool karu = TervixCommonTools::IsKaruCsomagAktiv();
    TGridColumns oszlopok = {{QStringLiteral("kod"), L("Azonosító")},
                             {QStringLiteral("taskaszam"), L("Táskaszám")},
                             {QStringLiteral("megrendelo"), L("Megrendelő")},
                             {QStringLiteral("cim"), L("Munka")},
                             {QStringLiteral("ceg"), L("Címzett")},
                             {QStringLiteral("varos"), L("Város")},
                             {QStringLiteral("datum"), L("Szállítás"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                             {QStringLiteral("felpakolas"), L("Felpakolás")},
                             {QStringLiteral("allapotnev"), L("Állapot")},
                             {QStringLiteral("StatuszNev"), L("Státusz")},
                             {QStringLiteral("sorszam"), L("Sorszám")},
                             {QStringLiteral("osszpaletta"), L("Összes")},
                             {QStringLiteral("raklapondb"), L("Raklapon db")},
                             {QStringLiteral("koteg"), L("Db/csomag")},
                             {QStringLiteral("alap"), L("Alap")},
                             {QStringLiteral("sor"), L("Sor")},
                             {QStringLiteral("csomag"), L("+ Csomag")},
                             {QStringLiteral("darab"), L("+ Darab")},
                             {QStringLiteral("csomagkategnev"), L("Csomagolás")},
                             {QStringLiteral("autonev"), L("Fuvar")},
                             {QStringLiteral("letrehozta"), L("Létrehozta")},
                             {QStringLiteral("letrehozva"), L("Létrehozva"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")}};
    // Shown when the finished-goods package feature is on. btnStartClick tests the same switch and
    // selects nulls under the same field name when it is off, so the field exists either way.
    if (karu)
        oszlopok.push_back({QStringLiteral("karucsomagszam"), L("Készáru csomagszám")});
    // Multi-select serves the bulk actions, and kod as key field identifies a row by its pallet.
    // Cells are neither editable nor selected singly, so changes go through the buttons.
    tvPalettak = CreateGridView(cxGrid1, QStringLiteral("tvPalettak"), dsPalettak, oszlopok,
                                {.ReadOnly = true,
                                 .CellSelect = false,
                                 .MultiSelect = true,
                                 .KeyFieldNames = QStringLiteral("kod"),
                                 .ColumnPrefix = QStringLiteral("tvPalettak")});
    tvPalettak->OptionsView().SetFooter(true);
    tvPalettak->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("kod"), skCount,
                                                                     QStringLiteral("# ### db"));
}

// Fills the state menu and the state filter from one dictionary query, so both offer the same
// active states in the same order. The combo boxes carry the code as item data; btnStartClick
// reads it back with currentData, never the visible name.
void TPalettaInfoForm::AllapotokEsSzurok()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, nev from tervixszotar where szuro = 'palettaallapot' and szotar_x_aktiv"
                                " order by sorrend, kod")));
    q->Open();
    mAllapot = new QMenu(btnAllapot);
    for (; !q->Eof(); q->Next()) {
        const int kod = q->Fields()[0]->AsInteger();
        cmbAllapot->addItem(q->Fields()[1]->AsString(), kod);
        // The code is captured by value, so each menu action keeps its own state although the loop
        // variable ends with its iteration.
        connect(mAllapot->addAction(q->Fields()[1]->AsString()), &QAction::triggered, this,
                [this, kod] { AllapotBeallitas(kod); });
    }
    btnAllapot->setMenu(mAllapot);
    // These codes and names repeat the case expression in btnStartClick, and 20 is also the value
    // that colours a row as locked. A new status has to be added in each of these places.
    const std::pair<int, const char*> statuszok[] = {
        {0, "Nyomtatva"}, {1, "Paletta"}, {20, "Zárolt"}, {30, "Készáruba mozgatva"}};
    for (const auto& [kod, nev] : statuszok)
        cmbStatusz->addItem(QString::fromUtf8(nev), kod);
    // Preselects the locked status in the combo; it narrows the search when cbStatusz is ticked.
    cmbStatusz->setCurrentIndex(cmbStatusz->findData(20));
    // The default range runs from yesterday to tomorrow, three whole days, because btnStartClick
    // includes the last day in full.
    deTol->setDate(QDate::currentDate().addDays(-1));
    deIg->setDate(QDate::currentDate().addDays(1));
    btnMintaCSV->setVisible(TervixCommonTools::IsTekercsesNyomda());
    btnZarolas->setEnabled(TervixJogok::VanJogosultsag(2434));
    // The label printing function is a replaceable hook. While it is empty both label buttons stay
    // hidden, which is why their click handlers call it without testing it. The test is made once,
    // so the hook must be set before the form is created.
    const bool nyomtathat = static_cast<bool>(UjRaklapcimke::RaklapCimkeNyomtatasProc);
    btnNyomtatas->setVisible(nyomtathat);
    btnMegnez->setVisible(nyomtathat);
}

// Picks the style of one cell and leaves S untouched when no rule applies. The locked style covers
// the whole row; the yellow rule comes second on purpose, so the serial of a locked pallet of the
// current instruction still turns yellow.
void TPalettaInfoForm::on_tvPalettak_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                     TcxGridDBColumn* Oszlop, TcxStyle*& S)
{
    if (!R.IsData())
        return;
    const int i = R.RecordIndex();
    if (tvPalettak->DataController()->Values(i, QStringLiteral("statusz")).toInt() == 20)
        S = FZarolt;
    // Oszlop may be null, so it is tested before its field name is read. FDiszpo 0 means no
    // instruction: without that test, pallets with an empty diszpokod, which toInt also turns into
    // 0, would all be marked as belonging together.
    if (Oszlop && Oszlop->DataBinding.FieldName == QStringLiteral("sorszam") && FDiszpo != 0
        && tvPalettak->DataController()->Values(i, QStringLiteral("diszpokod")).toInt() == FDiszpo)
        S = FSarga;
}

// A negative Uj means no focused row: the instruction goes back to 0 and the packaging description
// is cleared. The grid is repainted because FDiszpo affects the serial cells of other rows too,
// not just the two rows the focus moved between.
void TPalettaInfoForm::on_tvPalettak_FocusedRecordChanged(TcxGridDBTableView*, int, int Uj)
{
    FDiszpo = Uj < 0 ? 0 : tvPalettak->DataController()->Values(Uj, QStringLiteral("diszpokod")).toInt();
    mLeiras->setPlainText(
        Uj < 0 ? QString()
               : tvPalettak->DataController()->Values(Uj, QStringLiteral("csomagkategleiras")).toString());
    cxGrid1->update();
}

// Calls the label hook once per selected pallet with true, for printing; on_btnMegnez_clicked
// makes the same calls with false, for a preview. With nothing selected neither does anything.
void TPalettaInfoForm::on_btnNyomtatas_clicked()
{
    for (int kod : Kijeloltek())
        UjRaklapcimke::RaklapCimkeNyomtatasProc(kod, true);
}

void TPalettaInfoForm::on_btnMegnez_clicked()
{
    for (int kod : Kijeloltek())
        UjRaklapcimke::RaklapCimkeNyomtatasProc(kod, false);
}

void TPalettaInfoForm::on_btnMintaCSV_clicked()
{
    if (!Palettak->Active() || Palettak->RecordCount() == 0)
        return;
    TSaveDialog d;
    // The proposed name comes from the job bag and title of the query's current record, even if
    // the selected rows belong to several job bags. MintaCSV gets the path as the user left it in
    // the dialog.
    d.FileName = PalettaFajl::FajlNev(Palettak->FieldByName(QStringLiteral("taskaszam"))->AsString(),
                                      Palettak->FieldByName(QStringLiteral("cim"))->AsString())
                 + QStringLiteral(".csv");
    d.Filter = QStringLiteral("*.csv|*.csv|*.*|*.*");
    if (d.Execute(this))
        MintaCSV(d.FileName);
}

TPalettaInfoForm::~TPalettaInfoForm()
{
    // Called from this destructor because here the members of this class still exist; by the time
    // a base class destructor runs they are already gone.
    BeforeDestruction();
}

// Puts the SQL together from fixed pieces and binds the user's values as parameters. The condition
// and its parameter hang on the same check box, tested once for the text and once for the value; a
// new filter needs both halves. The left joins keep pallets whose instruction, job bag or customer
// is missing, unless a ticked filter tests one of their columns.
void TPalettaInfoForm::btnStartClick()
{
    const bool karu = TervixCommonTools::IsKaruCsomagAktiv();
    QString sql = QStringLiteral(
        "select p.*, s.ceg, s.isz, s.varos, s.utca, s.pld, s.sor as diszposor, s.tipus, s.felpakolas, s.datum,"
        " t.taskaszam, t.cim, pa.company as megrendelo, a.nev as allapotnev, ck.nev as csomagkategnev,"
        " ck.leiras as csomagkategleiras, au.nev as autonev,");
    sql += karu ? QStringLiteral(" kc.kod as karucsomagkod, kc.csomagszam as karucsomagszam,")
                : QStringLiteral(" null::integer as karucsomagkod, null::varchar as karucsomagszam,");
    // The pieces on a pallet are full layers plus loose packs, times the pack size, plus loose
    // pieces. With alap 4, sor 6, csomag 2, koteg 50 and darab 30 that is (24 + 2) * 50 + 30 =
    // 1330.
    sql += QStringLiteral(
        " cast((p.alap * p.sor + p.csomag) * p.koteg + p.darab as integer) as raklapondb,"
        " case p.statusz when 0 then 'Nyomtatva' when 1 then 'Paletta' when 20 then 'Zárolt'"
        " when 30 then 'Készáruba mozgatva' end::varchar(20) as \"StatuszNev\""
        " from palettak p left join szallit s on s.kod = p.diszpokod left join taska t on t.szam = s.taskaszam"
        " left join partner pa on pa.code = t.partner left join tervixszotar a on a.kod = p.allapot"
        " left join tervixszotar ck on ck.kod = s.csomagkateg left join tervixszotar au on au.kod = s.autokod");
    // The limit 1 in the lateral join gives each pallet at most one package, the one with the
    // lowest key; a plain join would repeat the pallet row when several packages bear the same
    // number. Pallets without a package stay in with nulls.
    if (karu)
        sql += QStringLiteral(" left join lateral (select k.kod, k.csomagszam from karucsomag k where k.csomagszam ="
                              " left(p.kod::text, 10) order by k.kod limit 1) kc on true");
    // A condition that is always met, so every filter can begin with "and" whichever of them is
    // the first one ticked.
    sql += QStringLiteral(" where true");
    if (cbCsakAktiv->isChecked())
        sql += QStringLiteral(" and p.aktiv");
    if (cbRaklap->isChecked())
        sql += QStringLiteral(" and p.kod = :raklap");
    if (cbAllapot->isChecked())
        sql += QStringLiteral(" and p.allapot = :allapot");
    if (cbTaskaszam->isChecked())
        sql += QStringLiteral(" and t.taskaszam = :taskaszam");
    if (cbStatusz->isChecked())
        sql += QStringLiteral(" and p.statusz = :statusz");
    if (cbDatum->isChecked())
        // Whole days as a range on the column itself, so its index serves.
        sql += rbSzallitas->isChecked() ? QStringLiteral(" and s.datum >= :tol and s.datum < :ig")
                                        : QStringLiteral(" and s.felpakolas >= :tol and s.felpakolas < :ig");
    sql += QStringLiteral(" order by p.kod");
    Palettak->Close();
    Palettak->SetSQLText(sql);
    if (cbRaklap->isChecked())
        Palettak->ParamByName(QStringLiteral("raklap"))->SetAsInteger(seRaklap->value());
    if (cbAllapot->isChecked())
        Palettak->ParamByName(QStringLiteral("allapot"))->SetAsInteger(cmbAllapot->currentData().toInt());
    if (cbTaskaszam->isChecked())
        Palettak->ParamByName(QStringLiteral("taskaszam"))->SetAsString(eTaskaszam->text().trimmed());
    if (cbStatusz->isChecked())
        Palettak->ParamByName(QStringLiteral("statusz"))->SetAsInteger(cmbStatusz->currentData().toInt());
    if (cbDatum->isChecked()) {
        Palettak->ParamByName(QStringLiteral("tol"))->SetAsDate(QDateToDateTime(deTol->date()));
        // The upper bound is the day after the chosen one, compared with less-than. From the 3rd
        // to the 5th becomes >= the 3rd and < the 6th, so a delivery on the 5th at 14:30 is still
        // found.
        Palettak->ParamByName(QStringLiteral("ig"))->SetAsDate(QDateToDateTime(deIg->date().addDays(1)));
    }
    Palettak->Open();
}

// Runs the last search again with its text and parameters unchanged, even if the filter controls
// have been altered since. The key is read before Close, as the record is gone afterwards. A
// pallet that no longer fits the filters is not found again by Locate.
void TPalettaInfoForm::Ujranyitas()
{
    const int kod =
        Palettak->Active() && !Palettak->Eof() ? Palettak->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    Palettak->Close();
    Palettak->Open();
    if (kod != 0)
        Palettak->Locate(QStringLiteral("kod"), kod);
}

// Returns pallet keys and not record indexes, because indexes lose their meaning once the list is
// read again. No selection gives an empty list.
QList<int> TPalettaInfoForm::Kijeloltek() const
{
    QList<int> r;
    for (int i : tvPalettak->Controller()->SelectedRecordIndexes())
        r << tvPalettak->DataController()->Values(i, QStringLiteral("kod")).toInt();
    return r;
}

// Skips pallets already in the wanted state, so SetPalettaAllapot is called for real changes. The
// list is reread after the loop, not inside it, since the record indexes being walked belong to
// the present result.
void TPalettaInfoForm::AllapotBeallitas(int Allapot)
{
    for (int i : tvPalettak->Controller()->SelectedRecordIndexes())
        if (tvPalettak->DataController()->Values(i, QStringLiteral("allapot")).toInt() != Allapot)
            DiszpoAllapot::SetPalettaAllapot(tvPalettak->DataController()->Values(i, QStringLiteral("kod")).toInt(),
                                             Allapot);
    Ujranyitas();
}

void TPalettaInfoForm::Zarolas()
{
    // A false result leaves the list, its selection and its focus as they were.
    if (UjRaklapcimke::PalettakZarolasa(Kijeloltek(), this))
        Ujranyitas();
}

// Walks the rows as filtered and sorted in the grid and picks out the selected ones, so the file
// follows what the user sees rather than the order of selection. Export returns the text to show;
// an exception from it is shown in the same way and turned into false, so callers need no handler
// of their own.
bool TPalettaInfoForm::MintaCSV(const QString& Utvonal)
{
    // The selected pallets in the list's order.
    QList<int> kodok;
    const QList<int> kijelolt = tvPalettak->Controller()->SelectedRecordIndexes();
    for (int i = 0; i < tvPalettak->DataController()->FilteredRecordCount(); ++i) {
        // Converts a position in the visible list into a record index, the form in which the
        // selection is stored and Values is read.
        const int r = tvPalettak->DataController()->FilteredRecordIndex(i);
        if (kijelolt.contains(r))
            kodok << tvPalettak->DataController()->Values(r, QStringLiteral("kod")).toInt();
    }
    try {
        frmTervixMsgDialog::TervixShowMessage(PalettaFajl::Export(kodok, Utvonal));
        return true;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixShowMessage(ExceptionMessage(e));
        return false;
    }
}

namespace PalettaInfo {

void PalettaInfoMegnyitas(const QString& Taskaszam)
{
    std::unique_ptr<TPalettaInfoForm> f(CreateForm<TPalettaInfoForm>(nullptr));
    // An empty job-bag number opens the list without a search. Otherwise the search runs before
    // ShowModal, so the window appears already filled.
    if (!Taskaszam.isEmpty()) {
        f->cbTaskaszam->setChecked(true);
        f->eTaskaszam->setText(Taskaszam);
        f->btnStartClick();
    }
    f->ShowModal();
}

}  // namespace PalettaInfo
