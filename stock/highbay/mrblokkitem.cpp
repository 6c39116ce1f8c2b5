/*
 * Creates, edits and copies a storage block: its rows, its columns, the locations generated from
 * them and the packages lying in the focused location. The three entry functions run a small
 * name-and-size dialog where a new name is needed, then the main form, which Init loads through
 * Megnyitas. Megnyitas is also the way back after generating or deleting locations, because the
 * right to edit rows and columns depends on whether the block has live locations. SelectedKey ties
 * the block's record, the two grids and the location view together. The row and column counts in
 * the block's record follow the grids through Szamlalo, and SaveData posts the grids before the
 * record for that reason.
 */
#include "stock/highbay/mrblokkitem.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktarblokk.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/mrbetarolas.h"
#include "stock/highbay/mrblokkracs.h"
#include "stock/highbay/mrkateglista.h"
#include "stock/highbay/mrrakhelylista.h"

#include <QDateTime>
#include <QLineEdit>
#include <QToolTip>

#include "platform/core/utf8.h"
#include "platform/db/pgtransaction.h"
#include <exception>
#include <memory>

namespace MRB = MagasRaktarBlokk;
using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;

namespace {

constexpr const char* TableName = "mrblokk";
constexpr const char* TableKeyField = "kod";

// The legend of the cells' markers and backgrounds.
QString JelmagyarazatSzoveg()
{
    return L("<b>Ikonok:</b><br>A: Alapanyag<br>F: Félkész áru<br>K: Készáru<br>"
             "<span style='background:#BBFFBB'>Gyors</span> <span style='background:#FFFF80'>Normál</span>"
             " <span style='background:#FF8080'>Lassú</span><br>Prioritás<br><b>Háttér:</b><br>"
             "Tiltott<br>&lt;=10% szabad<br>&gt;10% szabad<br>&gt;50% szabad<br>&gt;90% szabad");
}

}  // namespace

namespace mrRaktarBlokk_ItemForm {

// Returns the message to show, or an empty string when the input is acceptable. The checks run
// from the name to the sizes and the first failure wins. With aMeretek false the row and column
// texts are not looked at, so a copy can pass empty strings for them.
QString UjBlokkHiba(int aRaktar, const QString& aNev, const QString& aSorok, const QString& aOszlopok, bool aMeretek)
{
    if (aNev.trimmed().isEmpty())
        return L("Nem adta meg a blokk nevét!");
    if (MRB::MRBlokkKod(aRaktar, aNev) > 0)
        return L("Ilyen nevű blokk már szerepel ebben a raktárban!");
    if (!aMeretek)
        return QString();
    bool ok = false;
    // A text that is not a number gives 0 with ok false, and "0" gives 0 with ok true; both are
    // refused. The left side runs first, so ok is already set when it is read.
    if (aSorok.trimmed().toInt(&ok) == 0 || !ok)
        return L("Helytelen sor értéket adott meg!");
    if (aOszlopok.trimmed().toInt(&ok) == 0 || !ok)
        return L("Helytelen oszlop értéket adott meg!");
    return QString();
}

// Works in two steps: the first dialog collects the name and sizes and UjBlokk creates the block,
// then the main form opens on it. A cancel in the first dialog leaves aKod at -1. A cancel in the
// second returns false with aKod already holding the created block's key.
bool MagasRaktarBlokk_ItemAppend(int aRaktar, int& aKod, QObject* aOwner)
{
    aKod = -1;
    std::unique_ptr<TfrmMRBlokkUj, TFormDeleter> d(CreateForm<TfrmMRBlokkUj>(aOwner));
    TfrmMRBlokkUj* p = d.get();
    // The check captures the plain pointer because the unique_ptr cannot be copied into it. The
    // dialog itself holds the function, so p is valid whenever it runs.
    d->Ellenorzes = [p, aRaktar] {
        return UjBlokkHiba(aRaktar, p->eNev->Text(), p->eSorok->Text(), p->eOszlopok->Text(), true);
    };
    if (d->ShowModal() != mrOk)
        return false;
    aKod = MRB::UjBlokk(aRaktar, d->eSorok->Text().trimmed().toInt(), d->eOszlopok->Text().trimmed().toInt(),
                        d->eNev->Text());
    std::unique_ptr<TfrmMagasRaktarBlokk_Item, TFormDeleter> f(CreateForm<TfrmMagasRaktarBlokk_Item>(aOwner));
    f->Init(aKod);
    if (f->ShowModal() != mrOk)
        return false;
    // Taken from the form again, since SaveData sets SelectedKey from the posted record.
    aKod = f->SelectedKey;
    return true;
}

bool MagasRaktarBlokk_ItemEdit(int aKod, QObject* aOwner)
{
    if (aKod == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    std::unique_ptr<TfrmMagasRaktarBlokk_Item, TFormDeleter> f(CreateForm<TfrmMagasRaktarBlokk_Item>(aOwner));
    f->Init(aKod);
    return f->ShowModal() == mrOk;
}

// Copies the block aForras under a new name. The copy is made inside Init, before the main form
// appears, so aKod is set whatever button closes that form; the return value tells only whether it
// was OK.
bool MagasRaktarBlokk_ItemDupe(int& aKod, int aForras, QObject* aOwner)
{
    if (aForras == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    // The name has to be unique within the source's warehouse, because the copy is checked there.
    const int raktar = EgeszErtek(L("select mrraktar from mrblokk where kod=:kod"), {{"kod", aForras}});
    std::unique_ptr<TfrmMRBlokkUj, TFormDeleter> d(CreateForm<TfrmMRBlokkUj>(aOwner));
    TfrmMRBlokkUj* p = d.get();
    d->CsakNev();
    d->Ellenorzes = [p, raktar] { return UjBlokkHiba(raktar, p->eNev->Text(), QString(), QString(), false); };
    if (d->ShowModal() != mrOk)
        return false;
    std::unique_ptr<TfrmMagasRaktarBlokk_Item, TFormDeleter> f(CreateForm<TfrmMagasRaktarBlokk_Item>(aOwner));
    f->Init(0, aForras, d->eNev->Text().trimmed());
    aKod = f->SelectedKey;
    return f->ShowModal() == mrOk;
}

}  // namespace mrRaktarBlokk_ItemForm

TfrmMRBlokkUj::TfrmMRBlokkUj(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // An empty Ellenorzes counts as no objection. A message keeps the dialog open with the
        // typed values, as the modal result is set only after the check passes.
        const QString hiba = Ellenorzes ? Ellenorzes() : QString();
        if (!hiba.isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(hiba);
            return;
        }
        SetModalResult(mrOk);
    });
    // Cancel carries its own modal result, so it closes the dialog without running the check.
    btnMegsem->SetModalResult(mrCancel);
}

TfrmMRBlokkUj::~TfrmMRBlokkUj()
{
    BeforeDestruction();
}

// Reduces the dialog to the name for copying. The hidden size fields stay empty, which is why the
// caller must check with aMeretek false.
void TfrmMRBlokkUj::CsakNev()
{
    for (QWidget* w : {static_cast<QWidget*>(lblSorok), static_cast<QWidget*>(eSorok),
                       static_cast<QWidget*>(lblOszlopok), static_cast<QWidget*>(eOszlopok)})
        w->setVisible(false);
}

// Builds the queries, grids and handlers but loads no block; Init has to follow. The row and
// column queries stay closed here because their blokk parameter is not known yet.
TfrmMagasRaktarBlokk_Item::TfrmMagasRaktarBlokk_Item(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    if (QString::fromLatin1(TableName).isEmpty())
        throw Exception(objectName() + L(": _TableName nincs kitöltve!"));
    if (QString::fromLatin1(TableKeyField).isEmpty())
        throw Exception(objectName() + L(": _TableKeyField nincs kitöltve!"));
    qData = CreateTervixQuery(this, L("select * from mrblokk where kod=:kod"), true, L("kod"), L("mrblokk_kod_seq"));
    eNev->SetReadOnly(true);
    if (auto* le = qobject_cast<QLineEdit*>(eNev->InnerControl()))
        le->setPlaceholderText(L("Adja meg a blokk nevét!"));
    cbAktiv->SetReadOnly(true);
    cbRaktar->SetReadOnly(true);
    cbRaktar->SetDropDownListStyle(lsFixedList);
    RaktarakBetoltese();
    SorokRacsa();
    OszlopokRacsa();
    TartalomRacsa();

    // Connected after TartalomRacsa, since the handler reopens qTartalom and reads the selection
    // of tvTartalom.
    bandedRakhely->OnRakhelyValtozas = [this](int r) { RakhelyCikkekFrissitese(r); };
    bandedRakhely->OnRakhelyDuplaKattintas =
        std::bind_front(&TfrmMagasRaktarBlokk_Item::on_bandedRakhely_RakhelyDuplaKattintas, this);
    cbLebegoInfo->SetCaption(L("Lebegő infó"));
    cbLebegoInfo->OnChange = [this](QObject*) { bandedRakhely->LebegoInfo = cbLebegoInfo->Checked(); };
    lIkonInfo->setToolTip(JelmagyarazatSzoveg());

    // The details start collapsed under their one-line summary.
    gbReszletek->setVisible(false);
    connect(btnReszletek, &QPushButton::clicked, this, &TfrmMagasRaktarBlokk_Item::on_btnReszletek_clicked);
    GombokBekotese();
}

// Deleted warehouses are listed too, with a mark, so that a block standing in one still shows
// where it belongs. The list keeps no keys: Megnyitas finds an item by its position, so both
// queries must return the same records in the same order.
void TfrmMagasRaktarBlokk_Item::RaktarakBetoltese()
{
    QStringList raktarak;
    auto q = Nyit(L("select kod, nev, raktartipus, x_del_date is not null from mrraktar order by nev, kod"));
    for (; !q->Eof(); q->Next())
        raktarak << q->Fields()[1]->AsString()
                        + (q->Fields()[2]->AsInteger() == MagasRaktarDatamodule::KeziRaktar ? L(" (Kézi)")
                                                                                            : L(" (Magas)"))
                        + (q->Fields()[3]->AsBoolean() ? L(" [TÖRÖLT]") : QString());
    cbRaktar->SetItems(raktarak);
}

void TfrmMagasRaktarBlokk_Item::SorokRacsa()
{
    // Rows: the element type, category, speed and dedicated element from
    // lists; new rows as the rack usually stands.
    auto* qKateg = CreateTervixQuery(this, L("select kod, nev from mrkateg order by nev"));
    qKateg->Open();
    dsKateg = new TDataSource(this);
    dsKateg->SetDataSet(qKateg);
    // The query and the data source are owned by the form, because the lookup columns go on
    // reading them long after this function returns.
    auto lista = [this](const QString& aSql) {
        auto* q = CreateTervixQuery(this, aSql);
        q->Open();
        auto* ds = new TDataSource(this);
        ds->SetDataSet(q);
        return ds;
    };
    namespace D = MagasRaktarDatamodule;
    // The three element types come from generated numbers 1 to 3, not from a table; the appended
    // fragment supplies the nev column that the lookup shows.
    TDataSource* dsTipus =
        lista(L("select g kod") + D::mrSQLCikktipusNev(L("g"), L("nev")) + L(" from generate_series(1, 3) g"));
    TDataSource* dsSebesseg =
        lista(L("select g kod") + D::mrSQLForgasiSebessegNev(L("g"), L("nev")) + L(" from generate_series(1, 3) g"));
    // Restricted to elements of type 1. "order by 2" sorts on the second output column, the
    // article number.
    TDataSource* dsElem =
        lista(L("select c.kod") + D::mrSQLCikkszam(L("c.cikktipus"), L("c.cikk"), L("nev"))
              + L(" from mrcikk c where c.cikktipus=1 order by 2"));

    // Row names are numbers kept as text, so the length is compared before the text. Names 2, 9
    // and 10 come out as 10, 9, 2, the highest row on top; a plain descending text sort would give
    // 9, 2, 10.
    qSorok = CreateTervixQuery(
        this, L("select * from mrblokksor where mrblokk=:blokk order by length(nev) desc, nev desc, prioritas"), true,
        L("kod"), L("mrblokksor_kod_seq"));
    auto* dsSorok = new TDataSource(this);
    dsSorok->SetDataSet(qSorok);
    tvSorok = CreateGridView(
        cxgSorok, L("tvSorok"), dsSorok,
        {{.FieldName = L("nev"), .Caption = L("Név"), .ReadOnly = true, .SortOrder = soDescending},
         {L("magassag"), L("Magasság (mm)")},
         {.FieldName = L("teherbiras"), .Caption = L("Rakhely teherbírás (kg)"), .DisplayFormat = L(",0.0")},
         {L("forgasisebesseg"), L("Forgási sebesség")},
         {L("kategoria"), L("Rakhely kategória")},
         {L("maxpaletta"), L("Max. paletták rakhelyen")},
         {.FieldName = L("tiltott"), .Caption = L("Tiltott"), .Kind = epkCheckBox},
         {.FieldName = L("napiforgo"), .Caption = L("Napi forgó"), .Kind = epkCheckBox},
         {.FieldName = L("bontott"), .Caption = L("Bontott"), .Kind = epkCheckBox},
         {L("prioritas"), L("Prioritás")},
         {L("cikktipus"), L("Cikk típus")},
         {L("mrcikk"), L("Cikk")}},
        {.Appending = true, .Deleting = false, .KeyFieldNames = L("kod"), .ColumnPrefix = L("tvSorok")});
    // These four columns store a key but show a name. Every list used here therefore has to offer
    // the columns kod and nev.
    const std::pair<const char*, TDataSource*> listak[] = {
        {"forgasisebesseg", dsSebesseg}, {"kategoria", dsKateg}, {"cikktipus", dsTipus}, {"mrcikk", dsElem}};
    for (const auto& [m, ds] : listak) {
        TcxGridDBColumn* o = tvSorok->GetColumnByFieldName(QLatin1String(m));
        o->Properties.Kind = epkLookupCombo;
        o->Properties.ListSource = ds;
        o->Properties.KeyFieldNames = L("kod");
        o->Properties.ListFieldNames = L("nev");
    }
    qSorok->OnNewRecord = std::bind_front(&TfrmMagasRaktarBlokk_Item::on_qSorok_NewRecord, this);
    // A posted row changes the count kept in the block's record, so it is recounted at once.
    qSorok->AfterPost.AddListener([this](TDataSet*) { Szamlalo(true); });
}

void TfrmMagasRaktarBlokk_Item::OszlopokRacsa()
{
    // The column's barcode is computed in the query, two letters of the warehouse, four of the
    // block and one of the column, in capitals. Warehouse "Magas", block "Blokk1" and column "C"
    // give "MABLOKC". The coalesce calls matter because joining a null in SQL makes the whole
    // result null. The value is not stored in mrblokkoszlop, hence the read-only grid column.
    qOszlopok = CreateTervixQuery(
        this,
        L("select o.*, cast(left(upper(coalesce((select left(r.nev, 2) from mrblokk b join mrraktar r on"
          " r.kod=b.mrraktar where b.kod=o.mrblokk), '') || coalesce((select left(b.nev, 4) from mrblokk b where"
          " b.kod=o.mrblokk), '') || left(o.nev, 1)), 10) as varchar(10)) oszlopazon"
          " from mrblokkoszlop o where o.mrblokk=:blokk order by o.nev"),
        true, L("kod"), L("mrblokkoszlop_kod_seq"));
    auto* dsOszlopok = new TDataSource(this);
    dsOszlopok->SetDataSet(qOszlopok);
    tvOszlopok = CreateGridView(
        cxgOszlopok, L("tvOszlopok"), dsOszlopok,
        {{.FieldName = L("nev"), .Caption = L("Név"), .ReadOnly = true, .SortOrder = soAscending},
         {L("szelesseg"), L("Szélesség (mm)")},
         {L("minszelesseg"), L("Minimum szélesség (mm)")},
         {.FieldName = L("oszlopazon"), .Caption = L("Oszlop azonosító (Vonalkód)"), .ReadOnly = true}},
        {.Appending = true, .Deleting = false, .KeyFieldNames = L("kod"), .ColumnPrefix = L("tvOszlopok")});
    qOszlopok->OnNewRecord = std::bind_front(&TfrmMagasRaktarBlokk_Item::on_qOszlopok_NewRecord, this);
    qOszlopok->BeforePost.AddListener(std::bind_front(&TfrmMagasRaktarBlokk_Item::on_qOszlopok_BeforePost, this));
    qOszlopok->AfterPost.AddListener([this](TDataSet*) { Szamlalo(false); });
}

void TfrmMagasRaktarBlokk_Item::TartalomRacsa()
{
    // The contents of the focused location.
    qTartalom = CreateTervixQuery(this, MRRakhelyLista::mrRakhelyTartalomSQL());
    auto* dsTartalom = new TDataSource(this);
    dsTartalom->SetDataSet(qTartalom);
    tvTartalom = CreateGridView(cxgTartalom, L("tvTartalom"), dsTartalom,
                                {{L("csomagszam"), L("Csomag vonalkód")},
                                 {L("cikktipusnev"), L("Típus")},
                                 {L("cikkszam"), L("Cikkszám")},
                                 {L("cikknev"), L("Cikk név")},
                                 {.FieldName = L("magassag"), .Caption = L("Magasság (mm)"), .DisplayFormat = L(",0")},
                                 {.FieldName = L("tomeg"), .Caption = L("Tömeg (kg)"), .DisplayFormat = L(",0.0")},
                                 {L("cikk_x"), L("X")},
                                 {L("cikk_y"), L("Y")},
                                 {.FieldName = L("grammsuly"), .Caption = L("Grammsúly"), .DisplayFormat = L(",0.00000")},
                                 {L("szalirany"), L("Szálirány")},
                                 {.FieldName = L("mennyiseg"), .Caption = L("Mennyiség"), .DisplayFormat = L(",0")},
                                 {.FieldName = L("kod"), .Visible = false},
                                 {.FieldName = L("csomagkod"), .Visible = false},
                                 {.FieldName = L("kitarolaskod"), .Visible = false}},
                                {.ReadOnly = true, .CellSelect = false, .MultiSelect = true,
                                 .KeyFieldNames = L("kod"), .ColumnPrefix = L("tvTartalom")});
    // Location 0 stands for no location. Opening with it gives the grid a live data set before the
    // user focuses a location.
    qTartalom->ParamByName(L("rakhely"))->SetValue(0);
    qTartalom->Open();
    btnKitarolasiListara->setEnabled(false);
    tvTartalom->OnSelectionChanged = std::bind_front(&TfrmMagasRaktarBlokk_Item::on_tvTartalom_SelectionChanged, this);
    {
        // The visible contents columns kept from the last OK.
        const QString oszlopok =
            TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadString(
            L("Tervix"), L("TfrmMagasRaktarBlokk_Item"), QString());
        // Nothing is stored until an OK has saved a list, and then the visibility given in the
        // column definitions stands. Once there is a list, it decides for each column, and the key
        // columns stay hidden because btnOkClick stores visible names only.
        if (!oszlopok.isEmpty()) {
            const QStringList l = oszlopok.split(QLatin1Char(','));
            for (int i = 0; i < tvTartalom->ColumnCount(); ++i)
                tvTartalom->Columns(i)->SetVisible(l.contains(tvTartalom->Columns(i)->DataBinding.FieldName));
        }
    }
}

// Gives the buttons one common error handling: an exception from a handler ends in a message here
// instead of escaping into Qt's event loop, which does not support that. EAbort is the silent way
// out and shows nothing. A handler called directly, as Init does with btnRakhelyekGeneralasaClick,
// bypasses this and raises to its caller.
void TfrmMagasRaktarBlokk_Item::GombokBekotese()
{
    auto gomb = [this](TButton* b, void (TfrmMagasRaktarBlokk_Item::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const EAbort&) {
            } catch (const std::exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
            }
        });
    };
    gomb(btnOk, &TfrmMagasRaktarBlokk_Item::btnOkClick);
    gomb(btnMegsem, &TfrmMagasRaktarBlokk_Item::btnMegsemClick);
    gomb(btnRakhelyekGeneralasa, &TfrmMagasRaktarBlokk_Item::btnRakhelyekGeneralasaClick);
    gomb(btnRakhelyekTorlese, &TfrmMagasRaktarBlokk_Item::btnRakhelyekTorleseClick);
    gomb(btnKategoriak, &TfrmMagasRaktarBlokk_Item::btnKategoriakClick);
    gomb(btnSorTorles, &TfrmMagasRaktarBlokk_Item::btnSorTorlesClick);
    gomb(btnOszlopTorles, &TfrmMagasRaktarBlokk_Item::btnOszlopTorlesClick);
    gomb(btnKitarolasiListara, &TfrmMagasRaktarBlokk_Item::btnKitarolasiListaraClick);
}

// Fills a new row with starting values that the user may change, except for the name, which is
// read-only in the grid. SelectedKey must be set by then, as it links the row to the block.
void TfrmMagasRaktarBlokk_Item::on_qSorok_NewRecord(TDataSet* d)
{
    d->FieldByName(L("mrblokk"))->SetAsInteger(SelectedKey);
    // The name is the number of stored rows plus one: with four rows in the table the new one is
    // "5".
    d->FieldByName(L("nev"))->SetAsString(QString::number(
        EgeszErtek(L("select count(1) from mrblokksor where mrblokk=:b"), {{"b", SelectedKey}}) + 1));
    d->FieldByName(L("magassag"))->SetAsInteger(1000);
    d->FieldByName(L("teherbiras"))->SetAsFloat(1000.0);
    d->FieldByName(L("cikktipus"))->SetAsInteger(1);
    d->FieldByName(L("prioritas"))->SetAsInteger(10);
}

void TfrmMagasRaktarBlokk_Item::on_qOszlopok_NewRecord(TDataSet* d)
{
    d->FieldByName(L("mrblokk"))->SetAsInteger(SelectedKey);
    // Columns are named by position as rows are, but the position goes through OszlopBetujel; with
    // two stored columns it is asked for the third.
    d->FieldByName(L("nev"))->SetAsString(MRB::OszlopBetujel(
        EgeszErtek(L("select count(1) from mrblokkoszlop where mrblokk=:b"), {{"b", SelectedKey}}) + 1));
    d->FieldByName(L("szelesseg"))->SetAsInteger(2000);
    d->FieldByName(L("minszelesseg"))->SetAsInteger(0);
}

// Raising here stops the post, so the record stays in editing and the user can correct it. A
// minimum equal to the width is accepted: 2000 with 2000 passes, 2000 with 2001 does not.
void TfrmMagasRaktarBlokk_Item::on_qOszlopok_BeforePost(TDataSet* d)
{
    const int szel = d->FieldByName(L("szelesseg"))->AsInteger();
    if (szel <= 0)
        throw Exception(L("Nem adott meg szélességet!"));
    if (szel < d->FieldByName(L("minszelesseg"))->AsInteger())
        throw Exception(L("A minimum szélesség nem haladhatja meg a tényleges szélességet!"));
}

void TfrmMagasRaktarBlokk_Item::on_tvTartalom_SelectionChanged(TcxGridDBTableView* v)
{
    btnKitarolasiListara->setEnabled(v->Controller()->SelectedRecordCount() > 0);
}

// Handles its own errors because it is called by the location view and not through the button
// wrapper. The grid is rebuilt only when the location's editor reports a change.
void TfrmMagasRaktarBlokk_Item::on_bandedRakhely_RakhelyDuplaKattintas(int r)
{
    try {
        if (r == 0)
            throw Exception(L("Ismeretlen rakhely!"));
        if (MRBetarolas::mrRakhelySzerkesztes(r, this))
            bandedRakhely->RakhelyRacsEpites(SelectedKey, true);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("bandedRakhelyCellDblClick: ") + QString::fromUtf8(e.what()));
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
    }
}

void TfrmMagasRaktarBlokk_Item::on_btnReszletek_clicked()
{
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // while the form is not on screen. ReszletFelirat relies on the same, as Init calls it before
    // the form is shown.
    gbReszletek->setVisible(gbReszletek->isHidden());
    ReszletFelirat();
}

TfrmMagasRaktarBlokk_Item::~TfrmMagasRaktarBlokk_Item()
{
    // Called in this destructor's body, while the members of this class still exist.
    BeforeDestruction();
}

// The texts that count as the user's changes to the block's record. _record keeps the state at
// loading or at the last save, and btnMegsemClick compares the two. Values edited in the grids are
// not part of it.
QStringList TfrmMagasRaktarBlokk_Item::Ertekek() const
{
    return {eNev->Text(), eMegjegyzes->Text()};
}

// Has three ways in. A key opens that block; no key with a source copies the source and opens the
// copy; neither starts an empty record. The copy is written to the database here, before the form
// is shown.
void TfrmMagasRaktarBlokk_Item::Init(int aBlokk, int aForras, const QString& aNev)
{
    SelectedKey = aBlokk;
    if (aBlokk == 0 && aForras > 0) {
        SelectedKey = MRB::BlokkMasolasa(aForras, aNev);
        Megnyitas();
        // The locations are generated before the question, so that the properties copied
        // afterwards have locations to go to. This call also hides the Cancel button, since the
        // copy already exists.
        btnRakhelyekGeneralasaClick();
        if (frmTervixMsgDialog::TervixQuestion(L("A forrás rakhelyek tulajdonságait is kívánja másolni?"))) {
            MRB::RakhelyTulajdonsagokMasolasa(aForras, SelectedKey);
            bandedRakhely->RakhelyRacsEpites(SelectedKey, true);
        }
        return;
    }
    if (aBlokk == 0) {
        qData->Close();
        // No block is meant to match key 0; the query is opened with it to get the fields of an
        // empty set to append to.
        qData->ParamByName(L("kod"))->SetValue(0);
        qData->Open();
        qData->Append();
        _record = Ertekek();
        return;
    }
    Megnyitas();
}

// Loads everything the form shows from SelectedKey and sets what may be edited. It can be called
// repeatedly, which generating and deleting locations make use of. Raises when the block is not
// found.
void TfrmMagasRaktarBlokk_Item::Megnyitas()
{
    qData->Close();
    qData->ParamByName(L("kod"))->SetValue(SelectedKey);
    qData->Open();
    if (qData->IsEmpty())
        throw Exception(L("A keresett bejegyzés nem található!"));
    const auto f = [this](const char* m) { return qData->FieldByName(QLatin1String(m)); };
    lKod->setText(QString::number(SelectedKey));
    eNev->SetText(f("nev")->AsString());
    cbAktiv->SetReadOnly(false);
    cbAktiv->SetChecked(f("aktiv")->AsBoolean());
    cbAktiv->SetReadOnly(true);
    lSorok->setText(f("sor")->AsString());
    lOszlopok->setText(f("oszlop")->AsString());
    eMegjegyzes->SetText(f("megjegyzes")->AsString());
    lRogzitve->setText(f("x_ins_date")->AsString());
    lRogzitette->setText(f("x_ins_user")->AsString());
    {
        const int raktar = f("mrraktar")->AsInteger();
        // Counts through the same order as RaktarakBetoltese to turn the warehouse key into a list
        // position: a match on the third record gives index 2. Without a match hely stays -1, no
        // item.
        int i = 0, hely = -1;
        auto q = Nyit(L("select kod, x_del_date is not null from mrraktar order by nev, kod"));
        for (; !q->Eof(); q->Next(), ++i)
            if (q->Fields()[0]->AsInteger() == raktar) {
                hely = i;
                toroltRaktar = q->Fields()[1]->AsBoolean();
            }
        cbRaktar->SetReadOnly(false);
        cbRaktar->SetItemIndex(hely);
        cbRaktar->SetReadOnly(true);
    }
    btnRakhelyekGeneralasa->setVisible(!toroltRaktar);
    btnRakhelyekTorlese->setVisible(!toroltRaktar);
    // The record is put into editing at once, so btnMegsemClick sees an open edit and asks before
    // dropping changed texts. The snapshot that follows must come after the controls are filled.
    qData->Edit();
    _record = Ertekek();
    // Sets modosithato, which the next line reads, so the order matters.
    RakhelyekAllapota();
    // Rows and columns may change only while the block has no live locations, because the
    // locations are generated from them. A deleted warehouse closes editing altogether.
    const bool szerkesztheto = modosithato && !toroltRaktar;
    for (TTervixQuery* q : {qSorok, qOszlopok}) {
        // The parameter takes effect on opening, so the queries are closed first; on the first
        // load they are closed anyway.
        q->Close();
        q->ParamByName(L("blokk"))->SetValue(SelectedKey);
        q->Open();
    }
    for (TcxGridDBTableView* v : {tvSorok, tvOszlopok}) {
        v->OptionsData.Editing = szerkesztheto;
        v->OptionsData.Appending = szerkesztheto;
        v->LayoutChanged();
    }
    btnSorTorles->setVisible(szerkesztheto);
    btnOszlopTorles->setVisible(szerkesztheto);
    pcLapok->setCurrentWidget(szerkesztheto ? tsSorok : tsRakhelyek);
    bandedRakhely->RakhelyRacsEpites(SelectedKey, false);
    lBlokkNev->setText(bandedRakhely->BlokkNev());
    // Empties the contents list, as the focus of the previous state no longer applies.
    RakhelyCikkekFrissitese(0);
    // Comes last because the summary is put together from the controls filled above.
    ReszletFelirat();
}

// An open details box needs only a plain caption; a collapsed one is summed up in the button.
// Block B1 in warehouse "Magas 1 (Magas)" with 5 rows and 8 columns reads "Magas 1 (Magas)/B1
// [5/8]". With no warehouse selected, value() gives an empty string for index -1.
void TfrmMagasRaktarBlokk_Item::ReszletFelirat()
{
    if (!gbReszletek->isHidden()) {
        btnReszletek->setText(L("Részletek"));
        return;
    }
    btnReszletek->setText(Format(L("%s/%s [%d/%d] %s"),
                                 {cbRaktar->Items().value(cbRaktar->ItemIndex()), eNev->Text(), lSorok->text().toInt(), lOszlopok->text().toInt(),
                                  cbAktiv->Checked() ? QString() : L("(Inaktív blokk)")}));
}

// Counts live locations; those with a deletion date do not matter. Generating and deleting exclude
// each other: with 0 locations only generating is enabled, with 1 or more only deleting.
void TfrmMagasRaktarBlokk_Item::RakhelyekAllapota()
{
    const int db = EgeszErtek(L("select count(1) from mrrakhely where mrblokk=:blokk and x_del_date is null"),
                              {{"blokk", SelectedKey}});
    modosithato = db == 0;
    btnRakhelyekTorlese->setEnabled(db > 0);
    btnRakhelyekGeneralasa->setEnabled(db == 0);
}

// Recounts from the table and writes the result into the block's record and its label. The field
// is only set here; it reaches the database when SaveData posts qData, which is why the record is
// put into editing if it is not there already.
void TfrmMagasRaktarBlokk_Item::Szamlalo(bool aSorok)
{
    const int db = EgeszErtek(aSorok ? L("select count(1) from mrblokksor where mrblokk=:blokk")
                                     : L("select count(1) from mrblokkoszlop where mrblokk=:blokk"),
                              {{"blokk", SelectedKey}});
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        qData->Edit();
    qData->FieldByName(aSorok ? L("sor") : L("oszlop"))->SetAsInteger(db);
    (aSorok ? lSorok : lOszlopok)->setText(QString::number(db));
}

// Tells the user about a missing name in a message. SaveData checks the name again and raises,
// because the location buttons call it without passing through here.
bool TfrmMagasRaktarBlokk_Item::AdatokEllenorzese()
{
    if (eNev->Text().trimmed().isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Az alábbi mező(k) kitöltendőek:\r\nNév\n"));
        return false;
    }
    return true;
}

// Stores pending grid edits, then the block's record. A failure is logged and raised again,
// leaving the message to the caller, and _record keeps its old value, so the texts still count as
// changed.
bool TfrmMagasRaktarBlokk_Item::SaveData()
{
    try {
        // The grids go first: their AfterPost handlers call Szamlalo, which writes the new counts
        // into qData before it is posted.
        for (TTervixQuery* q : {qSorok, qOszlopok})
            if (q->State() == dsEdit || q->State() == dsInsert)
                q->Post();
        // After an earlier save the record is no longer in editing, and the fields below could not
        // be set.
        if (qData->State() != dsEdit && qData->State() != dsInsert)
            qData->Edit();
        const QString nev = eNev->Text().trimmed();
        if (nev.isEmpty())
            throw Exception(L("Nem adott meg blokknevet!"));
        const int raktar = qData->FieldByName(L("mrraktar"))->AsInteger();
        const int masik = MRB::MRBlokkKod(raktar, nev);
        // A block finds itself under its own name, which is no clash: block 12 finding 12 may be
        // saved, finding 15 may not. A record being inserted has no such exception, so a found
        // block of the same name refuses it.
        if (masik > 0 && (qData->State() == dsInsert || masik != SelectedKey))
            throw Exception(L("Ilyen nevű blokk már szerepel ebben a raktárban!"));
        const auto f = [this](const char* m) { return qData->FieldByName(QLatin1String(m)); };
        f("nev")->SetAsString(nev);
        // An empty remark is stored as null, not as an empty text.
        f("megjegyzes")->SetValue(eMegjegyzes->Text().isEmpty() ? QVariant() : QVariant(eMegjegyzes->Text()));
        // Read before the post, which ends the insert or edit state. A new record gets its x_ins_
        // fields filled, a changed one its x_mod_ fields, so the creation data survive later
        // saves.
        const QString prefix = qData->State() == dsInsert ? L("x_ins_") : L("x_mod_");
        f((prefix + L("user")).toLatin1().constData())->SetAsInteger(magasraktarbelso::AktUser());
        f((prefix + L("name")).toLatin1().constData())->SetAsString(TervixCommonTools::CurUserData.nev);
        // The time comes from the server, so records saved on different machines share one clock.
        f((prefix + L("date")).toLatin1().constData())->SetAsDateTime(TervixQuery::GetServerTime());
        qData->Post();
        // Read after the post, when a new record has its key as well.
        SelectedKey = f("kod")->AsInteger();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(objectName() + L(".SaveData: ") + QString::fromUtf8(e.what()));
        throw;
    }
    _record = Ertekek();
    return SelectedKey > 0;
}

// The column layout is kept only after the block has been saved; a refused or failed save leaves
// the form open and the stored layout untouched.
void TfrmMagasRaktarBlokk_Item::btnOkClick()
{
    if (!AdatokEllenorzese() || !SaveData())
        return;
    QStringList lathato;
    for (int i = 0; i < tvTartalom->ColumnCount(); ++i)
        if (tvTartalom->Columns(i)->Visible())
            lathato << tvTartalom->Columns(i)->DataBinding.FieldName;
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    ini->WriteString(L("Tervix"), L("TfrmMagasRaktarBlokk_Item"), lathato.join(QLatin1Char(',')));
    ini->UpdateFile();
    SetModalResult(mrOk);
}

void TfrmMagasRaktarBlokk_Item::btnMegsemClick()
{
    // Noted before anything is cancelled, since it decides both the question and the cancelling of
    // the block's record.
    const bool szerkeszt = qData->State() == dsEdit || qData->State() == dsInsert;
    if (szerkeszt && Ertekek() != _record
        && !frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?")))
        return;
    for (TTervixQuery* q : {qSorok, qOszlopok})
        if (q->State() == dsEdit || q->State() == dsInsert)
            q->Cancel();
    if (szerkeszt)
        qData->Cancel();
    SetModalResult(mrCancel);
}

// Saves first, so that the locations are generated from the stored rows and columns and not from
// edits still pending in the grids.
void TfrmMagasRaktarBlokk_Item::btnRakhelyekGeneralasaClick()
{
    if (!SaveData())
        return;
    {
        // The guard refreshes the two location buttons when the block is left, on an exception
        // too, so they follow the real number of locations.
        TRestoreGuard allapot([this] { RakhelyekAllapota(); });
        MRB::RakhelyekGeneralasa(SelectedKey);
        // Reached only when generating succeeded. From then on there is nothing for Cancel to
        // undo, so OK is the button left.
        btnMegsem->setVisible(false);
    }
    Megnyitas();
}

// The counterpart of generating, with the same order of steps. With the locations gone, the reload
// opens the rows and columns for editing again, unless the warehouse is deleted.
void TfrmMagasRaktarBlokk_Item::btnRakhelyekTorleseClick()
{
    if (!SaveData())
        return;
    {
        TRestoreGuard allapot([this] { RakhelyekAllapota(); });
        MRB::RakhelyekTorlese(SelectedKey);
        btnMegsem->setVisible(false);
    }
    Megnyitas();
}

void TfrmMagasRaktarBlokk_Item::btnKategoriakClick()
{
    MRKategLista::MRKategListaMutatasa(this);
    // The lookup list was read when the form was built, so it is reopened to show categories
    // changed in the dialog just closed.
    dsKateg->DataSet()->Close();
    dsKateg->DataSet()->Open();
    bandedRakhely->RakhelyRacsEpites(SelectedKey, false);
}

// Deletes by key through MRB and not through the data set, so AfterPost does not run: the query
// has to be reopened and the count refreshed here. With no rows it returns before asking.
void TfrmMagasRaktarBlokk_Item::btnSorTorlesClick()
{
    if (qSorok->IsEmpty()
        || !frmTervixMsgDialog::TervixQuestion(L("Biztosan törölni kívánja a kijelölt sor bejegyzést?")))
        return;
    MRB::SorTorlese(qSorok->FieldByName(L("kod"))->AsInteger());
    qSorok->Close();
    qSorok->Open();
    Szamlalo(true);
}

void TfrmMagasRaktarBlokk_Item::btnOszlopTorlesClick()
{
    if (qOszlopok->IsEmpty()
        || !frmTervixMsgDialog::TervixQuestion(L("Biztosan törölni kívánja a kijelölt oszlop bejegyzést?")))
        return;
    // As with rows, the deletion bypasses the data set, so reopening and recounting are done by
    // hand.
    MRB::OszlopTorlese(qOszlopok->FieldByName(L("kod"))->AsInteger());
    qOszlopok->Close();
    qOszlopok->Open();
    Szamlalo(false);
}

// A key that the location view does not know is replaced by 0, which lists nothing. The button is
// set again because reopening changes which records are selected.
void TfrmMagasRaktarBlokk_Item::RakhelyCikkekFrissitese(int aRakhely)
{
    qTartalom->Close();
    qTartalom->ParamByName(L("rakhely"))->SetValue(bandedRakhely->Rakhely(aRakhely) ? aRakhely : 0);
    qTartalom->Open();
    btnKitarolasiListara->setEnabled(tvTartalom->Controller()->SelectedRecordCount() > 0);
}

void TfrmMagasRaktarBlokk_Item::btnKitarolasiListaraClick()
{
    const QList<int> kijelolt = tvTartalom->Controller()->SelectedRecordIndexes();
    if (kijelolt.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs kijelölt csomag!"));
        return;
    }
    // Selected indexes start at 0 and record numbers at 1, so index 4 moves the data set to record
    // 5. The fields read below belong to this first selected package.
    qTartalom->SetRecNo(kijelolt.first() + 1);
    // A key here means the package has a removal plan already, so a second one is not requested.
    if (qTartalom->FieldByName(L("kitarolaskod"))->AsInteger() > 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Ez a csomag már kitárolási listán van!"));
        return;
    }
    const int csomag = qTartalom->FieldByName(L("csomagkod"))->AsInteger();
    if (csomag == 0)
        throw Exception(L("Sikertelen csomagkiválasztás!"));
    int terv = 0;
    // Opened only after the checks above, so the early returns and the exception leave no
    // transaction behind.
    TPgTransaction tr(GlobalPgConnection);
    const bool ok = MagasRaktarDatamodule::mrCsomagKitarolasiListahozAd(
        tr, qTartalom->FieldByName(L("csomagtipus"))->AsInteger(), csomag, true, Now(), 0, true, terv);
    tr.Commit();
    frmTervixMsgDialog::TervixShowMessage(ok ? L("Csomag sikeresen a kitárolási listára téve.")
                                             : L("A csomag nem sikerült a kitárolási listára tenni."));
    // Reloads the location so that the next click checks a current kitarolaskod.
    RakhelyCikkekFrissitese(bandedRakhely->FokuszaltRakhely());
}
