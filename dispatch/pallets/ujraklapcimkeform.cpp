/*
 * Form that creates, lists, prints, locks and inactivates the pallets of one szallit row.
 * Megnyitas loads the row and its pallets, and FormShow then fills the header and the quantities,
 * so they must run in that order. SetRaklap posts pending edits and recomputes Sema, from which
 * the whole and the remainder pallets are made. A successful creation is followed by
 * PalettakNyitas and SetPalettazott, which re-read the list and the quantities and enable the
 * buttons again. Printing and PDF output go through two hooks that have to be set before the form
 * is constructed.
 */
#include "dispatch/pallets/ujraklapcimkeform.h"

#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/pallets/ujraklaplistabolform.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/pallets/vlupraklapcimkeform.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/gui/editlocale.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/styles.h"

#include <QApplication>
#include <QMenu>

#include "platform/core/utf8.h"
#include <memory>

namespace UjRaklapcimke {
// Prints the label of one pallet. The constructor hides the four print buttons while this is
// empty, and the methods that print test it again before calling.
std::function<void(int Paletta, bool Nyomtat)> RaklapCimkeNyomtatasProc;
// Writes the labels of several pallets into one PDF file; while it is empty cxButton4 stays
// hidden.
std::function<void(const QList<int>& Palettak, const QString& PdfFajl)> RaklapCimkekPDFProc;
}

namespace {

// Groups digits by threes from the right, so an insertion does not shift the places still to come:
// 1234567 becomes "1234 567", then "1 234 567". The sign is put on last, so -123456 gets no space
// after its minus.
QString Ezres(qint64 N)
{
    QString s = QString::number(N < 0 ? -N : N);
    for (int i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char(' '));
    return N < 0 ? L("-") + s : s;
}

}  // namespace

TUjRaklapcimkeForm::TUjRaklapcimkeForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    udDiszpo =
        CreateTervixQuery(this, QStringLiteral("select * from szallit where kod = :kod"), true, QStringLiteral("kod"));
    dsDiszpo = new TDataSource(this);
    dsDiszpo->setObjectName(QStringLiteral("dsDiszpo"));
    dsDiszpo->SetDataSet(udDiszpo);
    // With csakaktiv false the inactive pallets come as well. Both parameters are filled by
    // PalettakNyitas, so the query is not opened here. The status texts name the codes used
    // elsewhere in the form, such as 20 for a locked pallet.
    Palettak = CreateTervixQuery(
        this, L("select v.*, (select r.megnevezes from raklapok r where r.kod = v.raklaptipus) as raklaptipusnev,"
                " (select d.megnevezes from dobozok d where d.kod = v.doboztipus) as doboznev,"
                " case v.statusz when 0 then 'Nyomtatva' when 1 then 'Paletta' when 20 then 'Zárolt'"
                " when 30 then 'Készáruba mozgatva' end as \"StatuszNev\""
                " from v_palettak v where v.diszpokod = :diszpo and (v.aktiv or not :csakaktiv) order by v.kod"));
    dsPalettak = new TDataSource(this);
    dsPalettak->SetDataSet(Palettak);
    // Creates the controls, so whatever touches one of them has to come after it.
    setupUi(this);
    // the quantity to be put on grouped as the quantities beside it
    sePalettaraDB->setLocale(editlocale::ProgramLocale());
    sePalettaraDB->setGroupSeparatorShown(true);
    cxDBTextEdit3->SetReadOnly(true);
    ListakLetrehozasa();
    PalettakRacs();
    // Locked pallets in the locked style.
    FZarolt = UjRaklapcimke::SkinStilus(this, "styleNagyKitty", QColor(255, 108, 108));
    tvPalettak->OnGetContentStyle = std::bind_front(&TUjRaklapcimkeForm::on_tvPalettak_GetContentStyle, this);
    mAllapot = new QMenu(cxButton1);
    cxButton1->setMenu(mAllapot);
    AllapotMenu();

    // Leaving one of these fields posts the row and recomputes the scheme; while the user is still
    // typing, the displayed results stay as they were.
    for (TcxCustomEdit* e :
         std::initializer_list<TcxCustomEdit*>{seAlapDB, seMaxSorDB, seCsomagdarabDB, seForgDB, cxDBCurrencyEdit1})
        e->OnExit = [this](QObject*) { SetRaklap(); };
    // "Összesen:" follows the whole count.
    connect(seEgeszDB, &QSpinBox::valueChanged, this,
            [this](int v) { ceEgeszraklapon->setText(Ezres(static_cast<qint64>(v) * Sema.Raklapon)); });
    connect(cxButton6, &QPushButton::clicked, this, [this] { ElozoAlapjan(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { EgeszLetrehozas(false); });
    connect(btnEgeszNyomtat, &QPushButton::clicked, this, [this] { EgeszLetrehozas(true); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { RestLetrehozas(false); });
    connect(btnReszNyomtat, &QPushButton::clicked, this, [this] { RestLetrehozas(true); });
    connect(cxButton9, &QPushButton::clicked, this, &TUjRaklapcimkeForm::on_cxButton9_clicked);
    connect(cbCsakAktiv, &QCheckBox::toggled, this, [this] { PalettakNyitas(); });
    connect(btbInaktiv, &QPushButton::clicked, this, [this] { Inaktivalas(); });
    connect(cxButton13, &QPushButton::clicked, this, [this] { Zarolas(); });
    connect(btNyomtatas, &QPushButton::clicked, this, [this] { CimkekNyomtatasa(true); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { CimkekNyomtatasa(false); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { CimkekPDFbe(); });
    connect(BitBtn4, &QPushButton::clicked, this, &TUjRaklapcimkeForm::on_BitBtn4_clicked);
    // Read once, here: a hook set later does not bring the buttons back on a form that already
    // exists.
    const bool nyomtathat = static_cast<bool>(UjRaklapcimke::RaklapCimkeNyomtatasProc);
    for (QWidget* w : std::initializer_list<QWidget*>{btNyomtatas, cxButton5, btnEgeszNyomtat, btnReszNyomtat})
        w->setVisible(nyomtathat);
    cxButton4->setVisible(static_cast<bool>(UjRaklapcimke::RaklapCimkekPDFProc));
    connect(cxButton7, &QPushButton::clicked, this, [this] { UjRaklapcimke::ErintokepernyosRaklapcimke(this); });
    cxButton13->setEnabled(TervixJogok::VanJogosultsag(2434));
}

void TUjRaklapcimkeForm::ListakLetrehozasa()
{
    // Q is a reference to the member, so the query made here is the one Listak reopens later. The
    // three lookups share the field names kod and nev, which is why the statements rename
    // megnevezes to nev.
    auto lista = [this](TcxDBLookupComboBox* C, TTervixQuery*& Q, const QString& Sql) {
        Q = CreateTervixQuery(this, Sql);
        auto* ds = new TDataSource(this);
        ds->SetDataSet(Q);
        C->SetListSource(ds);
        C->SetKeyFieldNames(QStringLiteral("kod"));
        C->SetListFieldNames(QStringLiteral("nev"));
        C->SetShowHeader(false);
    };
    // The default template marked as such.
    lista(dbccbRaklapcimke, Sablonok,
          L("select kod, nev || case when alap then ' (alapértelmezett)' else '' end as nev from etikettraklapfo"
            " where x_aktiv order by nev"));
    lista(cxDBLookupComboBox2, Dobozok,
          QStringLiteral("select kod, megnevezes as nev from dobozok where aktiv order by megnevezes, kod"));
    lista(cxDBLookupComboBox1, Raklapok, QStringLiteral("select kod, megnevezes as nev from raklapok order by kod"));
    // The queries were only created above; this opens them for the first time.
    Listak();
}

void TUjRaklapcimkeForm::PalettakRacs()
{
    // Read-only with multiple selection: pallets are changed by the buttons and the menu, which
    // work on the selected records and find them by kod.
    tvPalettak = CreateGridView(cxGrid1, QStringLiteral("tvPalettak"), dsPalettak,
                                {{QStringLiteral("kod"), L("#")},
                                 {QStringLiteral("letrehozta"), L("Létrehozta")},
                                 {QStringLiteral("letrehozva"), L("Létrehozva"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                                 {QStringLiteral("allapotnev"), L("Állapot")},
                                 {QStringLiteral("sorszam"), L("Sorszám")},
                                 {QStringLiteral("raklaponDB"), L("Raklapon db")},
                                 {QStringLiteral("koteg"), L("Db/csomag")},
                                 {QStringLiteral("alap"), L("Alap")},
                                 {QStringLiteral("sor"), L("Sor")},
                                 {QStringLiteral("csomag"), L("+ Csomag")},
                                 {QStringLiteral("darab"), L("+ Darab")},
                                 {QStringLiteral("aktiv"), L("Aktív"), {}, 0, true, false, {}, epkCheckBox},
                                 {QStringLiteral("megjegyzes"), L("Megjegyzés")},
                                 {QStringLiteral("doboznev"), L("Gyűjtődoboz")},
                                 {QStringLiteral("raklaptipusnev"), L("Raklap típus")},
                                 {QStringLiteral("suly"), L("Kg")},
                                 {QStringLiteral("tobblet"), L("Többlet"), {}, 0, true, false, {}, epkCheckBox},
                                 {QStringLiteral("mrrakhelynev"), L("Rakhely")},
                                 {QStringLiteral("StatuszNev"), L("Státusz")}},
                                {.ReadOnly = true,
                                 .CellSelect = false,
                                 .MultiSelect = true,
                                 .KeyFieldNames = QStringLiteral("kod"),
                                 .ColumnPrefix = QStringLiteral("tvPalettak")});
    tvPalettak->OptionsView().SetFooter(true);
    tvPalettak->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("kod"), skCount,
                                                                     QStringLiteral("# ### db"));
}

// Gives locked pallets (statusz 20) their colour. Rows without a record of their own are passed
// over, and S is left as it came for the others. The value is read by field name, as statusz has
// no column in the grid; the visible one is its text, StatuszNev.
void TUjRaklapcimkeForm::on_tvPalettak_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                       TcxGridDBColumn*, TcxStyle*& S)
{
    if (R.IsData()
        && tvPalettak->DataController()->Values(R.RecordIndex(), QStringLiteral("statusz")).toInt() == 20)
        S = FZarolt;
}

void TUjRaklapcimkeForm::on_cxButton9_clicked()
{
    // The row is posted before the dialog opens, so it does not start from a scheme that is still
    // being edited.
    if (udDiszpo->State() == dsEdit)
        udDiszpo->Post();
    if (!Mehet())
        return;
    const std::unique_ptr<TUjRaklapListabolForm> f(CreateForm<TUjRaklapListabolForm>(this));
    // The dialog gets this form before it is shown, and ShowModal returns before f destroys it.
    f->FSzerkeszto = this;
    f->ShowModal();
}

void TUjRaklapcimkeForm::on_BitBtn4_clicked()
{
    if (udDiszpo->Active())
        udDiszpo->CheckBrowseMode();
    close();
}

TUjRaklapcimkeForm::~TUjRaklapcimkeForm()
{
    // Called here because the members of this class still exist; in the base destructor they would
    // already be gone.
    BeforeDestruction();
}

// Closing and reopening makes the lookups show rows added or changed since the last opening.
// ListakFrissitese calls it on open forms as well.
void TUjRaklapcimkeForm::Listak()
{
    for (TTervixQuery* q : {Sablonok, Dobozok, Raklapok}) {
        q->Close();
        q->Open();
    }
}

// Rebuilds the state menu from the active dictionary rows, so it can be called again without
// doubling the items.
void TUjRaklapcimkeForm::AllapotMenu()
{
    mAllapot->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, nev from tervixszotar where szuro = 'palettaallapot' and szotar_x_aktiv"
                                " order by sorrend, kod")));
    q->Open();
    // The first state in the dictionary's order is the default, 0 when there is none.
    UjAllapot = q->Eof() ? 0 : q->Fields()[0]->AsInteger();
    for (; !q->Eof(); q->Next()) {
        const int kod = q->Fields()[0]->AsInteger();
        // The code is captured by value, so an action keeps its own state after the query has
        // moved on and been destroyed.
        connect(mAllapot->addAction(q->Fields()[1]->AsString()), &QAction::triggered, this,
                [this, kod] { AllapotBeallitas(kod); });
    }
}

// Loads the row and its pallets. On false the user has already been told why, and the form must
// not be shown. FDiszpo is set first because PalettakNyitas reads it.
bool TUjRaklapcimkeForm::Megnyitas(int Diszpo, bool CsakLista)
{
    FDiszpo = Diszpo;
    FCsakLista = CsakLista;
    udDiszpo->Close();
    udDiszpo->ParamByName(QStringLiteral("kod"))->SetAsInteger(Diszpo);
    udDiszpo->Open();
    if (udDiszpo->Eof()) {
        frmTervixMsgDialog::TervixShowMessage(L("A diszpósor nem található!"));
        return false;
    }
    PalettakNyitas();
    // List mode makes no sense without pallets, so an empty list ends it with a message; otherwise
    // the upper panel and the inactivating button are hidden.
    if (CsakLista) {
        if (Palettak->Eof()) {
            frmTervixMsgDialog::TervixShowMessage(L("A diszpósorhoz nincs még paletta!"));
            return false;
        }
        pnFelso->setVisible(false);
        btbInaktiv->setVisible(false);
    }
    // A row marked ok keeps its scheme: the group of its fields is disabled.
    gbSema->setEnabled(!udDiszpo->FieldByName(QStringLiteral("ok"))->AsBoolean());
    return true;
}

// Needs the row opened by Megnyitas, from which it takes the job-bag number and the fixed flags.
// The partner is left-joined, so a job bag without one still shows its number and title.
void TUjRaklapcimkeForm::FormShow()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.szam, coalesce(p.company, '') as ceg, coalesce(t.cim, '') as cim from taska t"
                                " left join partner p on p.code = t.partner where t.szam = :kod")));
    q->ParamByName(QStringLiteral("kod"))
        ->SetAsInteger(udDiszpo->FieldByName(QStringLiteral("taskaszam"))->AsInteger());
    q->Open();
    if (!q->Eof())
        eTaskaszam->setText(q->FieldByName(QStringLiteral("szam"))->AsString() + L(" ")
                            + q->FieldByName(QStringLiteral("ceg"))->AsString() + L(" - ")
                            + q->FieldByName(QStringLiteral("cim"))->AsString());
    const bool jog = TervixJogok::VanJogosultsag(2428);
    // A field flagged as fixed on the row is disabled with a tooltip, unless the user holds right
    // 2428. With fixalap true and no such right seAlapDB is locked; with the right it stays
    // editable.
    auto fix = [&](TcxSpinEdit* e, const char* Mezo) {
        const bool f = udDiszpo->FieldByName(QString::fromLatin1(Mezo))->AsBoolean() && !jog;
        e->setEnabled(!f);
        e->setToolTip(f ? L("Nem változhat") : QString());
    };
    fix(seAlapDB, "fixalap");
    fix(seMaxSorDB, "fixsor");
    fix(seCsomagdarabDB, "fixkoteg");
    teMegjegyzes->clear();
    SetPalettazott();
}

// Recounts what is still to be placed, from the database and not from the screen. With pld 10000
// and 4000 on pallets 6000 remain; with 12000 on pallets the remainder stops at 0.
void TUjRaklapcimkeForm::SetPalettazott()
{
    const double palettazott = Palettakeszites::PalettazottMennyiseg(FDiszpo);
    const double pld = udDiszpo->FieldByName(QStringLiteral("pld"))->AsFloat();
    const double marad = std::max(0.0, pld - palettazott);
    DBEdit5->setText(Ezres(static_cast<qint64>(pld)));
    cePaletazottDB->setText(Ezres(static_cast<qint64>(palettazott)));
    seMaradmennyisegDB->setText(Ezres(static_cast<qint64>(marad)));
    // Must precede SetRaklap, which computes the scheme from this field's value.
    sePalettaraDB->setValue(static_cast<int>(marad));
    SetRaklap();
}

// Switches the controls for whole pallets and for the remainder separately; the list dialog's
// button goes with the whole ones. Creation turns both groups off so that a second click cannot
// start another run, and SetRaklap turns them on again as the scheme allows.
void TUjRaklapcimkeForm::KeszitesEngedes(bool Egesz, bool Rest)
{
    for (QWidget* w : std::initializer_list<QWidget*>{seEgeszDB, BitBtn1, btnEgeszNyomtat, cxButton9})
        w->setEnabled(Egesz);
    for (QWidget* w : std::initializer_list<QWidget*>{seReszDB, BitBtn2, btnReszNyomtat})
        w->setEnabled(Rest);
}

// Collects the input of the scheme from the row's current values; the weights of the box and the
// pallet come from their own tables.
Palettakeszites::TSema TUjRaklapcimkeForm::SemaAdatok()
{
    auto mezo = [this](const char* m) { return udDiszpo->FieldByName(QString::fromLatin1(m)); };
    Palettakeszites::TSema s;
    s.Alap = mezo("alap")->AsInteger();
    s.Sor = mezo("raklapsor")->AsInteger();
    s.Koteg = mezo("koteg")->AsInteger();
    s.EgysegSuly = mezo("ekaer_suly")->AsFloat();
    // The coalesce stands around the subselect, so a code without a row gives 0 just as an empty
    // weight does.
    s.DobozSuly = GlobalPgConnection
                      ->QueryValue(QStringLiteral("select coalesce((select suly from dobozok where kod = $1), 0)"),
                                   {mezo("dobozkod")->AsInteger()})
                      .toDouble();
    s.Tara = GlobalPgConnection
                 ->QueryValue(QStringLiteral("select coalesce((select tomeg_g from raklapok where kod = $1), 0)"),
                              {mezo("raklapkod")->AsInteger()})
                 .toDouble();
    return s;
}

// Recomputes the scheme for the quantity in sePalettaraDB and refreshes the fields that depend on
// it. SetPalettazott, the scheme fields' exit, ElozoAlapjan and a failed creation end here.
void TUjRaklapcimkeForm::SetRaklap()
{
    if (udDiszpo->State() == dsEdit)
        udDiszpo->Post();
    // Sema is replaced before a control changes, because the handler of seEgeszDB multiplies by
    // Sema.Raklapon as soon as the count moves.
    Sema = Palettakeszites::SemaSzamitas(SemaAdatok(), sePalettaraDB->value());
    FRest = Sema.Rest;
    ceRaklapon->setText(Ezres(Sema.Raklapon));
    // The maximum comes first: going from 3 to 8 whole pallets, setValue would otherwise be cut
    // back to 3.
    seEgeszDB->setMaximum(Sema.Egesz);
    seEgeszDB->setValue(Sema.Egesz);
    teEgeszLeiras->setText(Sema.EgeszLeiras);
    ceEgeszSuly->setText(Sema.EgeszLehet ? Ezres(Sema.EgeszSuly) : QString());
    // Set explicitly, since the spin box sends no signal when the count is unchanged although
    // Raklapon may differ.
    ceEgeszraklapon->setText(Ezres(Sema.EgeszOsszesen));
    // There is at most one remainder pallet, so the count is 1 or 0, and RestLetrehozas refuses on
    // 0.
    seReszDB->setValue(Sema.RestLehet ? 1 : 0);
    teTortleiras->setText(Sema.RestLeiras);
    ceReszSuly->setText(Sema.RestLehet ? Ezres(Sema.RestSuly) : QString());
    ceResztRaklapon->setText(Ezres(Sema.RestOsszesen));
    KeszitesEngedes(Sema.EgeszLehet, Sema.RestLehet);
}

// Precondition for making labels: a template on the row and right 1722. It shows the message
// itself, so callers simply return. For the list dialog it is asked before opening, not in
// ListabolLetrehozas.
bool TUjRaklapcimkeForm::Mehet()
{
    if (udDiszpo->FieldByName(QStringLiteral("raklapfo"))->AsInteger() == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs raklapcímke sablon!"));
        return false;
    }
    if (!TervixJogok::VanJogosultsag(1722)) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs jogosultsága raklapcímkét készíteni!"));
        return false;
    }
    return true;
}

bool TUjRaklapcimkeForm::EgeszLetrehozas(bool Nyomtat)
{
    // The creation reads the row from the database: pending edits first.
    if (udDiszpo->State() == dsEdit)
        udDiszpo->Post();
    if (!Mehet())
        return false;
    // The user may have lowered the count below the computed maximum, so the control decides and
    // not Sema.Egesz.
    const int db = seEgeszDB->value();
    if (db == 0)
        return false;
    // Up to 25 pallets are made without a question; 26 is the first count that asks.
    if (db > 25
        && !frmTervixMsgDialog::TervixQuestion(L("Valóban létrehoz ") + QString::number(db) + L(" paletta címkét?"), -1,
                                               this, false, 48))
        return false;
    Palettakeszites::TLetrehozas m;
    m.Diszpo = FDiszpo;
    m.Egesz = db;
    m.EgeszSuly = Sema.EgeszSuly;
    m.KovSzam = spinKovSorszam->value();
    m.OsszesRaklap = spinOsszesSorszam->value();
    m.Tobblet = cbTobblet->isChecked();
    m.Megjegyzes = teMegjegyzes->text();
    QList<int> uj;
    // Turned off after the checks above, so the early returns leave the buttons as they were. From
    // here on each way out shown here passes through SetRaklap, directly or by SetPalettazott.
    KeszitesEngedes(false, false);
    try {
        uj = Palettakeszites::Letrehozas(m);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        SetRaklap();
        return false;
    }
    // Printing starts once Letrehozas has returned the new codes, one call for each pallet in the
    // order returned.
    if (Nyomtat && UjRaklapcimke::RaklapCimkeNyomtatasProc)
        for (int kod : uj)
            UjRaklapcimke::RaklapCimkeNyomtatasProc(kod, true);
    PalettakNyitas();
    SetPalettazott();
    return true;
}

// Creates one pallet for each item of Darabok, with the weight at the same place in Sulyok, so the
// two lists must match in length and order. After success the buttons are still off and the list
// is old: the caller has to run PalettakNyitas and SetPalettazott.
bool TUjRaklapcimkeForm::DarabokLetrehozasa(const QList<int>& Darabok, const QList<int>& Sulyok, bool Nyomtat)
{
    Palettakeszites::TLetrehozas m;
    m.Diszpo = FDiszpo;
    m.Darabok = Darabok;
    m.Sulyok = Sulyok;
    m.KovSzam = spinKovSorszam->value();
    m.OsszesRaklap = spinOsszesSorszam->value();
    m.Tobblet = cbTobblet->isChecked();
    m.Megjegyzes = teMegjegyzes->text();
    KeszitesEngedes(false, false);
    QList<int> uj;
    try {
        uj = Palettakeszites::Letrehozas(m);
    } catch (const std::exception& e) {
        // The user is told and the quantity to place stays.
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        SetRaklap();
        return false;
    }
    if (Nyomtat && UjRaklapcimke::RaklapCimkeNyomtatasProc)
        for (int kod : uj)
            UjRaklapcimke::RaklapCimkeNyomtatasProc(kod, true);
    return true;
}

// Makes a single pallet of M pieces and takes M off the quantity to place, never below 0: 500 less
// 600 leaves 0. It does not reload anything; RestLetrehozas does that afterwards.
bool TUjRaklapcimkeForm::UjRestRaklap(int M, bool Nyomtat, int Suly)
{
    if (!DarabokLetrehozasa({M}, {Suly}, Nyomtat))
        return false;
    sePalettaraDB->setValue(std::max(0, sePalettaraDB->value() - M));
    return true;
}

bool TUjRaklapcimkeForm::RestLetrehozas(bool Nyomtat)
{
    if (udDiszpo->State() == dsEdit)
        udDiszpo->Post();
    // FRest is the remainder from the last SetRaklap; a scheme without one, or a count set to 0,
    // ends here without a message.
    if (!Mehet() || seReszDB->value() == 0 || FRest < 1)
        return false;
    const bool ok = UjRestRaklap(FRest, Nyomtat, Sema.RestSuly);
    // Runs after a failure too, so the screen shows the stored state either way.
    PalettakNyitas();
    SetPalettazott();
    return ok;
}

// Creates pallets of the given piece counts, which need not follow the scheme's full pallet.
// Pending edits are posted first so that the weights and the creation work from the same row.
bool TUjRaklapcimkeForm::ListabolLetrehozas(const QList<int>& Darabok, bool Nyomtat)
{
    if (udDiszpo->State() == dsEdit)
        udDiszpo->Post();
    if (Darabok.isEmpty())
        return false;
    const Palettakeszites::TSema s = SemaAdatok();
    // A weight is worked out for each count and appended in the same order, which keeps the two
    // lists parallel. The scheme is read once, outside the loop, to spare the weight queries.
    QList<int> sulyok;
    for (int db : Darabok)
        sulyok << Palettakeszites::PalettaSuly(db, s.EgysegSuly, s.Koteg, s.DobozSuly, s.Tara);
    if (!DarabokLetrehozasa(Darabok, sulyok, Nyomtat))
        return false;
    PalettakNyitas();
    SetPalettazott();
    return true;
}

void TUjRaklapcimkeForm::ElozoAlapjan()
{
    Palettakeszites::TElozoSema e;
    QString uzenet;
    // On false there is no scheme to offer and uzenet tells the reason; on true e carries the
    // values together with the question to ask.
    if (!Palettakeszites::ElozoSema(FDiszpo, e, uzenet)) {
        frmTervixMsgDialog::TervixShowMessage(uzenet);
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(e.Kerdes, -1, this, false, 48))
        return;
    // The row is touched only after a yes. It stays in edit state until SetRaklap posts it and
    // recomputes with the new values.
    udDiszpo->Edit();
    udDiszpo->FieldByName(QStringLiteral("alap"))->SetAsInteger(e.Alap);
    udDiszpo->FieldByName(QStringLiteral("raklapsor"))->SetAsInteger(e.Raklapsor);
    udDiszpo->FieldByName(QStringLiteral("koteg"))->SetAsInteger(e.Koteg);
    // A missing rotation is stored as null and not as an empty text.
    if (e.Forgatas.isEmpty())
        udDiszpo->FieldByName(QStringLiteral("forgatas"))->Clear();
    else
        udDiszpo->FieldByName(QStringLiteral("forgatas"))->SetAsString(e.Forgatas);
    SetRaklap();
}

// Reopens the pallets with the current filter. Fokusz is the pallet to stand on afterwards; 0
// keeps the present one, whose code has to be read before Close. If the filter now leaves that
// pallet out, Locate has nothing to find and its result is ignored.
void TUjRaklapcimkeForm::PalettakNyitas(int Fokusz)
{
    if (Fokusz == 0 && Palettak->Active() && !Palettak->Eof())
        Fokusz = Palettak->FieldByName(QStringLiteral("kod"))->AsInteger();
    Palettak->Close();
    Palettak->ParamByName(QStringLiteral("diszpo"))->SetAsInteger(FDiszpo);
    Palettak->ParamByName(QStringLiteral("csakaktiv"))->SetAsBoolean(cbCsakAktiv->isChecked());
    Palettak->Open();
    if (Fokusz != 0)
        Palettak->Locate(QStringLiteral("kod"), Fokusz);
}

void TUjRaklapcimkeForm::CimkekNyomtatasa(bool Nyomtat)
{
    if (!UjRaklapcimke::RaklapCimkeNyomtatasProc)
        return;
    // The codes are collected before the grid is disabled and the first label goes out, so the run
    // has a fixed list of its own.
    const QList<int> kodok = Kijeloltek();
    cxGrid1->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor and the grid on leaving the block, also when a label throws.
    TRestoreGuard vissza([this] {
        QApplication::restoreOverrideCursor();
        cxGrid1->setEnabled(true);
    });
    for (int kod : kodok)
        UjRaklapcimke::RaklapCimkeNyomtatasProc(kod, Nyomtat);
}

// Reached from cxButton4, which is visible only with the PDF hook set; calling an empty
// std::function would throw.
void TUjRaklapcimkeForm::CimkekPDFbe()
{
    const QList<int> kodok = Kijeloltek();
    if (kodok.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs kiválasztott raklap!"));
        return;
    }
    TSaveDialog d;
    d.Title = TervixCommonTools::CrossTrans(L("Szállító mentése"));
    // The file is named after the focused pallet, or the first selected one when the list is
    // closed or empty: pallet 1234 gives Raklapcimke1234.pdf.
    const int fokusz = Palettak->Active() && !Palettak->IsEmpty() ? Palettak->FieldByName(QStringLiteral("kod"))->AsInteger()
                                                                   : kodok.first();
    d.FileName = QStringLiteral("Raklapcimke") + QString::number(fokusz) + QStringLiteral(".pdf");
    d.Filter = QStringLiteral("*.pdf|*.pdf");
    if (!d.Execute(this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TRestoreGuard vissza([] { QApplication::restoreOverrideCursor(); });
    UjRaklapcimke::RaklapCimkekPDFProc(kodok, d.FileName);
}

// Codes of the selected records. Record indexes hold only until the list is reopened, while the
// codes stay usable after it.
QList<int> TUjRaklapcimkeForm::Kijeloltek() const
{
    QList<int> r;
    for (int i : tvPalettak->Controller()->SelectedRecordIndexes())
        r << tvPalettak->DataController()->Values(i, QStringLiteral("kod")).toInt();
    return r;
}

void TUjRaklapcimkeForm::AllapotBeallitas(int Allapot)
{
    // The list is reloaded after the loop and not inside it, because the indexes belong to the
    // records now loaded.
    for (int i : tvPalettak->Controller()->SelectedRecordIndexes()) {
        const int kod = tvPalettak->DataController()->Values(i, QStringLiteral("kod")).toInt();
        // Pallets already in the wanted state are skipped, so they are not set to it a second
        // time.
        if (tvPalettak->DataController()->Values(i, QStringLiteral("allapot")).toInt() != Allapot)
            DiszpoAllapot::SetPalettaAllapot(kod, Allapot);
    }
    PalettakNyitas();
}

void TUjRaklapcimkeForm::Inaktivalas()
{
    const QList<int> kodok = Kijeloltek();
    if (kodok.isEmpty()
        || !frmTervixMsgDialog::TervixQuestion(L("Valóban inaktívra állítja a palettá(ka)t?"), -1, this, false, 48))
        return;
    // Only an active pallet is inactivated, with its autolog row: the
    // pallets by one statement, their rows by one, in the selection's order.
    const std::vector<int> kijelolt(kodok.begin(), kodok.end());
    // The update returns the pallets it really changed, and the join logs those alone. The
    // distinct keeps the first place of a repeated code: for 7, 3, 7 with 3 already inactive a
    // single row is logged, for 7. Being one statement, the change and its log succeed or fail
    // together.
    GlobalPgConnection->ExecSQL(
        QStringLiteral("with v as (update palettak set aktiv = false where kod = any($1::integer[]) and aktiv"
                       " returning kod) insert into autolog (userkod, tipus, kod, allapot) select $2, $3, u.k, -1 from"
                       " (select distinct on (k) k, i from unnest($1::integer[]) with ordinality x(k, i) order by k,"
                       " i) u join v on v.kod = u.k order by u.i"),
        {PgIntArray(kijelolt), TervixCommonTools::AktUserKod, SzallitAutolog::PalettaAllapot});
    PalettakNyitas();
    // The placed quantity is asked for again after the inactivation, so the remainder and the
    // scheme follow it.
    SetPalettazott();
}

void TUjRaklapcimkeForm::Zarolas()
{
    if (UjRaklapcimke::PalettakZarolasa(Kijeloltek(), this))
        PalettakNyitas();
}

namespace UjRaklapcimke {

// Locks or unlocks the pallets after one question for the whole selection. False means that
// nothing was touched, because the list was empty or the user declined, so the caller can skip its
// reload.
bool PalettakZarolasa(const QList<int>& Kodok, QWidget* Szulo)
{
    if (Kodok.isEmpty()
        || !frmTervixMsgDialog::TervixQuestion(
            L("Valóban zárol/felold ") + QString::number(Kodok.size()) + L(" palettát?"), -1, Szulo, false, 48))
        return false;
    for (int kod : Kodok)
        DiszpoAllapot::PalettaZarolasValtas(kod);
    return true;
}

// Makes a style with the skin's colour of that name. Alap stands in when no skin data is loaded,
// the skin has no such style or its colour is not valid.
TcxStyle* SkinStilus(QObject* Tulaj, const char* Nev, const QColor& Alap)
{
    auto* s = new TcxStyle(Tulaj);
    TStyle* b = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(QString::fromLatin1(Nev)) : nullptr;
    s->Color = b && b->Color.isValid() ? b->Color : Alap;
    return s;
}

// Refreshes the lookups of the label forms now existing as top-level windows, so a changed
// template, box or pallet type appears without reopening them.
void ListakFrissitese()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TUjRaklapcimkeForm*>(w))
            f->Listak();
}

void RaklapcimkeMegnyitas(int Diszpo)
{
    const QVariant ki =
        GlobalPgConnection->QueryValue(QStringLiteral("select ki from szallit where kod = $1"), {Diszpo});
    // An incoming delivery asks for confirmation before the form is even created. A missing row
    // does not equal "BE", so it passes here and is reported by Megnyitas.
    if (ki.toString() == L("BE")
        && !frmTervixMsgDialog::TervixQuestion(
            L("VIGYÁZAT, BESZÁLLÍTÁS!\rValóban készít raklapcímkét a beszállításhoz?"), -1, nullptr, false, 48))
        return;
    std::unique_ptr<TUjRaklapcimkeForm> f(CreateForm<TUjRaklapcimkeForm>(nullptr));
    if (!f->Megnyitas(Diszpo, false))
        return;
    // Called between loading and showing, as it reads the opened row; the form lives until
    // ShowModal has returned.
    f->FormShow();
    f->ShowModal();
}

// The same form in list mode. It asks nothing about incoming deliveries, as the upper panel is
// hidden here.
void DiszpoPalettakMegnyitas(int Diszpo)
{
    std::unique_ptr<TUjRaklapcimkeForm> f(CreateForm<TUjRaklapcimkeForm>(nullptr));
    if (!f->Megnyitas(Diszpo, true))
        return;
    f->FormShow();
    f->ShowModal();
}

}  // namespace UjRaklapcimke
