/*
 * Takes in finished goods in bulk: the user fills rows of an in-memory data set in a grid, and one
 * transaction turns them into packages, voucher heads and lines, and customer orders where a row
 * asks for one. A changed cell goes through Szamitas, a posted row through SorEllenorzes, and OK
 * runs Ellenorzes and then SaveData. The data set is sorted by job bag, delivery note and invoice,
 * and SaveData opens a new voucher where that key changes. FSzamitas, shared by Szamitas and the
 * copy button, holds back derived values while fields are set by code.
 */
#include "finishedgoods/karutomegesbeszallitas_itemform.h"
#include "hooks/dispatchhooks.h"

#include "finishedgoods/karurendeles_uj.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "ui/cxtervixdevcombo.h"

#include <QDateTime>

#include <iterator>
#include <vector>

using namespace keszarubelso;
using namespace TervixNaplo;

namespace KaruTomegesBeszallitas_ItemForm {

namespace {

// One text for the three places that refuse to work without a default location: opening the form,
// posting a row and saving.
const QString& AlapRaktarHiba()
{
    static const QString s = L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!");
    return s;
}

void AlapRaktar(int& vRaktar, int& vRakhely)
{
    if (!keszarudatamodule::KaruAlapertelmezettRaktarRakhely(vRaktar, vRakhely))
        throw Exception(AlapRaktarHiba());
}

}  // namespace

// True when the user saved with OK. The default store and location are looked up here just to
// raise before the form appears; the two numbers are not passed on.
bool KaruTomegesBeszallitas_Megnyitas(QWidget* aOwner, int aBeszerzesFej)
{
    int raktar = 0, rakhely = 0;
    AlapRaktar(raktar, rakhely);
    std::unique_ptr<TfrmKaruTomegesBeszallitas_Item> f(CreateForm<TfrmKaruTomegesBeszallitas_Item>(aOwner));
    if (aBeszerzesFej > 0) {
        // SaveData reads this key later: it links the new voucher heads to the incoming order and
        // writes the received quantities back per item. Two new lines of one item with 30 and 20
        // give erkezett 50, with unit count and price from the line with the higher key.
        f->beszerzesFej = aBeszerzesFej;
        f->BeszerzesBetoltes(aBeszerzesFej);
    }
    return f->ShowModal() == mrOk;
}

}  // namespace KaruTomegesBeszallitas_ItemForm

using namespace KaruTomegesBeszallitas_ItemForm;

namespace {

// One field of the in-memory data set: name, type, size for texts, and label. An empty label means
// that none is set on the field.
struct TMezo {
    const char* Nev;
    TFieldType Tipus;
    int Meret;
    const char* Felirat;
};

// The auto-increment key must stay first, because btnMasolClick copies the fields from index 1 on.
// The labels also appear in the message about missing mandatory fields.
const TMezo Mezok[] = {
    {"kod", ftAutoInc, 0, ""},
    {"taskaszam", ftInteger, 0, "Táskaszám"},
    {"szallitolevelszama", ftString, 20, "Szállítólevél száma"},
    {"beszallito", ftInteger, 0, "Külsős beszállító"},
    {"partnerpo", ftString, 20, "Partner PO"},
    {"partner", ftInteger, 0, "Partner"},
    {"csomagszam", ftString, 20, "Csomagszám"},
    {"cikk", ftInteger, 0, "Cikk"},
    {"mennyiseg", ftFloat, 0, "Mennyiség"},
    {"listaardb", ftInteger, 0, ""},
    {"deviza", ftString, 3, "Deviza"},
    {"beszarhuf", ftFloat, 0, "Beszerzési ár (HUF)"},
    {"listaarhuf", ftFloat, 0, "Listaár (HUF)"},
    {"beszertekhuf", ftFloat, 0, "Beszerzési érték (HUF)"},
    {"listaertekhuf", ftFloat, 0, "Lista érték (HUF)"},
    {"megjegyzes", ftMemo, 0, "Megjegyzés"},
    {"rendelesdatuma", ftDate, 0, "Rendelés dátuma"},
    {"ujmegrendeles", ftBoolean, 0, "Auto.megrendelés?"},
    {"sorszamelotag", ftString, 10, "Sorsz.előtag"},
    {"sorszamtol", ftInteger, 0, "Sorszámtól"},
    {"sorszamig", ftInteger, 0, "Sorszámig"},
    {"raktar", ftInteger, 0, "Raktár"},
    {"rakhely", ftInteger, 0, "Rakhely"},
    {"csomagdatum", ftDate, 0, ""},
    {"szamlaszam", ftString, 20, ""},
};

// The separator character keeps neighbouring parts apart: without it job bag "12" with note "3"
// would give the same key as job bag "1" with note "23". Lower case matches the case-insensitive
// index that sorts the rows.
QString Csoport(TDataSet* d)
{
    // The voucher a row belongs to: job bag, delivery note and invoice, in any letter case.
    return (d->FieldByName(QStringLiteral("taskaszam"))->AsString() + QChar(0x1f) +
            d->FieldByName(QStringLiteral("szallitolevelszama"))->AsString().trimmed() + QChar(0x1f) +
            d->FieldByName(QStringLiteral("szamlaszam"))->AsString().trimmed())
        .toLower();
}

}  // namespace

// The order of steps matters. The lists attach text handlers to qData's fields, so the data set
// comes first; the grid binds to the data sources and to cxGrid1, so it follows both and setupUi.
// The listeners of qData touch buttons and the date editor, so no row may be added or scrolled
// before setupUi.
TfrmKaruTomegesBeszallitas_Item::TfrmKaruTomegesBeszallitas_Item(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    AdatkeszletLetrehozasa();
    ListakLetrehozasa();

    setupUi(this);
    SetCaption(L("Tömeges beszállítás"));
    // This date has two uses: SaveData stamps the voucher heads with it, and new rows take its day
    // as their package date. Rows already added keep their date when it is changed.
    dtBizonylatDatum->setDateTime(QDateTime::currentDateTime());
    cbBizonylatNyomtatas->setChecked(TNyomdaProfil::Aktualis().Csalad5012());
    RacsLetrehozasa();

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { btnMasolClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnCikk, &QPushButton::clicked, this, [this] { btnCikkClick(); });
    connect(btnMegrendelesek, &QPushButton::clicked, this, [this] { btnMegrendelesekClick(); });
    GombokBeallitasa();
}

// Builds the data set from the Mezok table and hooks up the rules of the rows: validation at the
// cell, derived values on change, checks before the post, button states after it.
void TfrmKaruTomegesBeszallitas_Item::AdatkeszletLetrehozasa()
{
    qData = new TClientDataSet(this);
    qData->setObjectName(QStringLiteral("qData"));
    // The definitions have to be complete before CreateDataSet, which makes the fields from them.
    for (const TMezo& m : Mezok)
        qData->FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Meret);
    // Keeps the rows of one voucher next to each other whatever order they were typed in. SaveData
    // compares a row just with the one before it, so without this sorting one voucher could be
    // split over several heads.
    qData->AddIndex(QStringLiteral("qDataTaskaSzallito"), QStringLiteral("taskaszam;szallitolevelszama;szamlaszam"),
                    ixCaseInsensitive, QString(), QStringLiteral("taskaszam;szallitolevelszama;szamlaszam"));
    qData->CreateDataSet();
    qData->SetIndexName(QStringLiteral("qDataTaskaSzallito"));
    for (const TMezo& m : Mezok)
        if (*m.Felirat)
            qData->FieldByName(QString::fromLatin1(m.Nev))->SetDisplayLabel(L(m.Felirat));
    qData->FieldByName(QStringLiteral("csomagszam"))->OnGetText =
        std::bind_front(&TfrmKaruTomegesBeszallitas_Item::on_csomagszam_GetText, this);
    qData->OnNewRecord = std::bind_front(&TfrmKaruTomegesBeszallitas_Item::on_qData_NewRecord, this);
    // An exception raised in SorEllenorzes stops the post, so a row that fails its checks does not
    // become a stored row.
    qData->BeforePost.AddListener([this](TDataSet*) { SorEllenorzes(); });
    qData->AfterPost.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    qData->AfterScroll.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    // The fields that Szamitas reacts to. listaardb is not among them, so code that sets it must
    // set one of these afterwards to have the values computed with the new count.
    for (const char* n : {"cikk", "rakhely", "beszarhuf", "listaarhuf", "mennyiseg", "deviza"})
        qData->FieldByName(QString::fromLatin1(n))->OnChange = [this](TField* f) { Szamitas(f->FieldName()); };
    // A job-bag number that names no job bag is refused at the cell.
    qData->FieldByName(QStringLiteral("taskaszam"))->OnValidate =
        std::bind_front(&TfrmKaruTomegesBeszallitas_Item::on_taskaszam_Validate, this);
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
}

// Opens the item and location lists, which serve three users: the combo boxes of the grid, the
// texts shown for the keys, and the lookups in Szamitas.
void TfrmKaruTomegesBeszallitas_Item::ListakLetrehozasa()
{
    // An item with cikkstatusz 4 or above is not in the list: it cannot be chosen, and if a row
    // holds it anyway, Szamitas finds no prices for it and the cell shows the bare key.
    qCikk = CreateTervixQuery(this, L("select kod, cikkszam, cikkszam2, nev, partner, listaar, listaardb, listaardeviza,"
                                      " onkoltsegiar from karucikk where cikkstatusz<4"));
    qCikk->setObjectName(QStringLiteral("qCikk"));
    dsCikk = new TDataSource(this);
    dsCikk->SetDataSet(qCikk);
    // Offers the locations of stores that are not locked and have no mrraktar. The raktar column
    // is fetched as well because Szamitas derives the row's store from it.
    qRakhely = CreateTervixQuery(this, L("select rh.kod as rakhelykod, rh.raktar, rk.nev || '/' || rh.nev as megnevezes"
                                         " from karurakhely rh join karuraktar rk on rk.kod=rh.raktar"
                                         " where (not rk.zarolt)and(rk.mrraktar is NULL) order by rk.nev,rh.nev"));
    qRakhely->setObjectName(QStringLiteral("qRakhely"));
    dsRakhely = new TDataSource(this);
    dsRakhely->SetDataSet(qRakhely);
    qCikk->Open();
    qRakhely->Open();
    // The item shows its number and the location "store/location".
    const auto nev = [](TDataSet* aLista, const char* aKod, const char* aNev) {
        // Makes a text handler for a key field. For display, key 17 whose list row has the number
        // "A-100" shows "A-100"; when the text is asked for other than display, or the key is not
        // in the list, it is "17". A null field skips the lookup.
        return [aLista, aKod, aNev](TField* f, QString& text, bool aMegjelenites) {
            const QVariant v = !aMegjelenites || f->IsNull()
                                   ? QVariant()
                                   : aLista->Lookup(QString::fromLatin1(aKod), f->AsInteger(), QString::fromLatin1(aNev));
            text = v.isValid() && !v.isNull() ? v.toString() : f->AsString();
        };
    };
    qData->FieldByName(QStringLiteral("cikk"))->OnGetText = nev(qCikk, "kod", "cikkszam");
    qData->FieldByName(QStringLiteral("rakhely"))->OnGetText = nev(qRakhely, "rakhelykod", "megnevezes");
}

// Defines the columns, ties the two lookup columns to their lists and adds the footer totals. It
// needs dsData, dsCikk and dsRakhely to exist already.
void TfrmKaruTomegesBeszallitas_Item::RacsLetrehozasa()
{
    const TGridColumns oszlopok = {
        {"kod", "kod", "colKod", 0, false},
        {"taskaszam", "Táskaszám", "colTaskaszam"},
        {"szallitolevelszama", "Szállítólevélszám", "colSzallitolevelszama"},
        {"szamlaszam", "Bejövő számlaszám", "colSzamlaszam"},
        {"beszallito", "Külsős beszállító", "colBeszallito"},
        {"partnerpo", "Partner PO", "colPartnerpo"},
        {"partner", "Partner", "colPartner", 0, true, true},
        {"csomagszam", "Csomagszám", "colCsomagszam", 0, false},
        {"cikk", "Cikkszám", "colCikk", 140, true, false, {}, epkLookupCombo},
        {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, false, ",0.####"},
        {"listaardb", "Egység mennyiség", "colListaardb", 0, true, true},
        {"deviza", "Cikk Deviza", "colDeviza", 0, false},
        {"beszarhuf", "Beszerzési ár (HUF)", "colBeszarhuf", 0, true, false, ",0.00"},
        {"listaarhuf", "Listaár (HUF)", "colListaarhuf", 0, false, false, ",0.00"},
        {"beszertekhuf", "Beszerzési érték (HUF)", "colBeszertekhuf", 0, true, true, ",0"},
        {"listaertekhuf", "Lista érték (HUF)", "colListaertekhuf", 0, false, true, ",0"},
        {"rakhely", "Célrakhely", "colRakhely", 160, true, false, {}, epkLookupCombo},
        {"raktar", "Raktár", "colRaktar", 0, false, true},
        {"csomagdatum", "Csomag dátuma", "colCsomagdatum"},
        {"ujmegrendeles", "Automatikus megrendelés?", "colUjmegrendeles"},
        {"rendelesdatuma", "Rendelés dátuma", "colRendelesdatuma"},
        {"sorszamelotag", "Sorsz.előtag", "colSorszamelotag", 0, false},
        {"sorszamtol", "Sorszámtól", "colSorszamtol", 0, false},
        {"sorszamig", "Sorszámig", "colSorszamig", 0, false},
        {"megjegyzes", "Megjegyzés", "colMegjegyzes", 200},
    };
    // The grid lets the user append rows but not delete them; deletion goes through btnTorolClick,
    // which asks first.
    tvData = CreateGridView(cxGrid1, QStringLiteral("tvData"), dsData, oszlopok,
                            {.Appending = true, .Deleting = false, .KeyFieldNames = QStringLiteral("kod")});
    // The cell stores the item's key while the list shows its number. The location column below
    // works the same way with rakhelykod and megnevezes.
    TcxGridDBColumn* cikk = tvData->GetColumnByFieldName(QStringLiteral("cikk"));
    cikk->Properties.ListSource = dsCikk;
    cikk->Properties.KeyFieldNames = QStringLiteral("kod");
    cikk->Properties.ListFieldNames = QStringLiteral("cikkszam");
    TcxGridDBColumn* rakhely = tvData->GetColumnByFieldName(QStringLiteral("rakhely"));
    rakhely->Properties.ListSource = dsRakhely;
    rakhely->Properties.KeyFieldNames = QStringLiteral("rakhelykod");
    rakhely->Properties.ListFieldNames = QStringLiteral("megnevezes");
    tvData->GetColumnByFieldName(QStringLiteral("listaardb"))
        ->setProperty("Hint", L("A megadott beszerzési és listaár ennyi egységre vonatkozik"));
    for (const char* n : {"beszarhuf", "listaarhuf"})
        tvData->GetColumnByFieldName(QString::fromLatin1(n))->setProperty("Hint", L("Egység darabra vonatkozó érték"));
    tvData->OptionsView().SetFooter(true);
    auto& osszesen = tvData->DataController()->Summary().FooterSummaryItems();
    // Counts the rows by their key, but shows the result under the job-bag column.
    osszesen.Add(QStringLiteral("kod"), skCount, L(",0")).ColumnName = QStringLiteral("colTaskaszam");
    osszesen.Add(QStringLiteral("beszertekhuf"), skSum, L(",0"));
    osszesen.Add(QStringLiteral("listaertekhuf"), skSum, L(",0"));
}

// Changes the text alone: the field stays empty, and unless SorEllenorzes has filled it by then,
// SaveData sends NULL as the package number.
void TfrmKaruTomegesBeszallitas_Item::on_csomagszam_GetText(TField* f, QString& text, bool)
{
    text = f->AsString().isEmpty() ? L("<Automatikus>") : f->AsString();
}

// Sets a starting value that the user can overwrite. Copied rows pass here too, before their own
// date is written over it.
void TfrmKaruTomegesBeszallitas_Item::on_qData_NewRecord(TDataSet* d)
{
    d->FieldByName(QStringLiteral("csomagdatum"))->SetAsDateTime(QDateToDateTime(dtBizonylatDatum->date()));
}

// An empty cell is accepted, since a row need not belong to a job bag. Ellenorzes repeats the
// query for all rows before the save.
void TfrmKaruTomegesBeszallitas_Item::on_taskaszam_Validate(TField* f)
{
    if (!f->IsNull() && !Ertek(L("select szam from taska where taskaszam = :t limit 1"), {{"t", f->AsString()}})
                             .isValid())
        throw Exception(L("Ismeretlen táskaszám: \"") + f->AsString() + L("\""));
}

TfrmKaruTomegesBeszallitas_Item::~TfrmKaruTomegesBeszallitas_Item() = default;

// Fills the fields that depend on the one just changed, named by aMezo, and then recomputes both
// values of the row whichever field it was.
void TfrmKaruTomegesBeszallitas_Item::Szamitas(const QString& aMezo)
{
    // The assignments below fire OnChange again for fields such as deviza and beszarhuf. The flag
    // ends those nested calls at once, so the values are computed one time, at the end.
    if (FSzamitas)
        return;
    FSzamitas = true;
    // Resets the flag on leaving by an exception as well; left at true it would switch off the
    // calculation for the rest of the form's life.
    TRestoreGuard vissza([this] { FSzamitas = false; });
    const auto mezo = [this](const char* n) { return qData->FieldByName(QString::fromLatin1(n)); };
    // Choosing an item overwrites partner, unit count, currency and both prices, including prices
    // typed before. An item missing from the list changes none of them.
    if (aMezo == QLatin1String("cikk") && !mezo("cikk")->IsNull() &&
        qCikk->Locate(QStringLiteral("kod"), mezo("cikk")->AsInteger(), {})) {
        const auto c = [this](const char* n) { return qCikk->FieldByName(QString::fromLatin1(n)); };
        // Clearing matters when the item is replaced: otherwise the partner of the former item
        // would stay in the row.
        if (c("partner")->IsNull() || c("partner")->AsInteger() == 0)
            mezo("partner")->Clear();
        else
            mezo("partner")->SetAsInteger(c("partner")->AsInteger());
        // The values are divided by this count, so an item without one is taken as priced per
        // single piece.
        mezo("listaardb")->SetAsInteger(c("listaardb")->IsNull() ? 1 : c("listaardb")->AsInteger());
        const QString deviza = c("listaardeviza")->AsString().trimmed().isEmpty() ? QStringLiteral("HUF")
                                                                                   : c("listaardeviza")->AsString();
        mezo("deviza")->SetAsString(deviza);
        // Both prices are converted with the rate of the list price's currency. A list price of
        // 2.5 at a rate of 400 is stored as 1000 forints.
        const double arfolyam = cxTervixDevCombo::GetDevizaArfolyam(deviza);
        mezo("beszarhuf")->SetAsFloat(c("onkoltsegiar")->AsFloat() * arfolyam);
        mezo("listaarhuf")->SetAsFloat(c("listaar")->AsFloat() * arfolyam);
    }
    // The store is never chosen by itself; it follows the location, so that the two agree on the
    // row.
    if (aMezo == QLatin1String("rakhely") && !mezo("rakhely")->IsNull() &&
        qRakhely->Locate(QStringLiteral("rakhelykod"), mezo("rakhely")->AsInteger(), {}))
        mezo("raktar")->SetAsInteger(qRakhely->FieldByName(QStringLiteral("raktar"))->AsInteger());
    // The prices are per unit count and already in forints.
    const double db = mezo("listaardb")->AsFloat();
    // Without a unit count there is nothing to divide by, and the two values keep what they held.
    // Otherwise a price of 1200 per 100 pieces and a quantity of 250 give 1200 / 100 * 250 = 3000.
    if (db != 0) {
        const double m = mezo("mennyiseg")->AsFloat();
        mezo("beszertekhuf")->SetAsFloat(mezo("beszarhuf")->AsFloat() / db * m);
        mezo("listaertekhuf")->SetAsFloat(mezo("listaarhuf")->AsFloat() / db * m);
    }
}

// Runs before each post, so it covers rows loaded from an incoming order and copied rows as well
// as typed ones. It first refuses what is incomplete, then fills in the package number and the
// location.
void TfrmKaruTomegesBeszallitas_Item::SorEllenorzes()
{
    int raktar = 0, rakhely = 0;
    if (!keszarudatamodule::KaruAlapertelmezettRaktarRakhely(raktar, rakhely))
        throw Exception(AlapRaktarHiba());
    QStringList hianyzo;
    // The currency is normally filled by choosing the item. A quantity of 0 passes here, as it is
    // not empty; Ellenorzes refuses it before the save.
    for (const char* n : {"cikk", "deviza", "mennyiseg"}) {
        TField* f = qData->FieldByName(QString::fromLatin1(n));
        if (f->IsNull() || f->AsString().trimmed().isEmpty())
            hianyzo << f->DisplayLabel();
    }
    if (!hianyzo.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Kötelezően kitöltendő mezők:\r") + hianyzo.join(QStringLiteral(", ")));
        Abort();
    }
    // Despite their names, both flags are true when the field is empty. Unequal flags therefore
    // mean that one end of the serial range is missing.
    const bool tol = qData->FieldByName(QStringLiteral("sorszamtol"))->IsNull();
    const bool ig = qData->FieldByName(QStringLiteral("sorszamig"))->IsNull();
    if (tol != ig) {
        frmTervixMsgDialog::TervixShowMessage(
            L("Ha sorszámot ad meg, akkor meg kell adnia a kezdő és záró sorszámot is!"));
        Abort();
    }
    // The flags are equal at this point, so a filled start means a filled end too. Equal ends are
    // allowed: 5 to 5 is a range of one number.
    if (!tol && qData->FieldByName(QStringLiteral("sorszamig"))->AsLargeInt() <
                    qData->FieldByName(QStringLiteral("sorszamtol"))->AsLargeInt()) {
        frmTervixMsgDialog::TervixShowMessage(L("A kezdő sorszám nem lehet nagyobb a záró sorszámnál!"));
        Abort();
    }
    // Asks for an identifier after the checks above, so a row they refuse does not use one up. A
    // number typed by the user is kept.
    if (TNyomdaProfil::Aktualis().Csalad1() && qData->FieldByName(QStringLiteral("csomagszam"))->AsString().trimmed().isEmpty()) {
        QString azon;
        TervixBizonylatGenerator::Egyedi_Azonosito_Kerese(3, azon);
        qData->FieldByName(QStringLiteral("csomagszam"))->SetAsString(azon);
    }
    // A row without a location goes to the default one. Setting rakhely fires Szamitas, which sets
    // the store again from the location list if the location is found there.
    if (qData->FieldByName(QStringLiteral("rakhely"))->IsNull() ||
        qData->FieldByName(QStringLiteral("rakhely"))->AsInteger() == 0) {
        qData->FieldByName(QStringLiteral("raktar"))->SetAsInteger(raktar);
        qData->FieldByName(QStringLiteral("rakhely"))->SetAsInteger(rakhely);
    }
}

// Appends one row for each line of the incoming order and posts it, so the usual checks of a row
// apply. The user can still change the rows before saving.
void TfrmKaruTomegesBeszallitas_Item::BeszerzesBetoltes(int aBeszerzesFej)
{
    int raktar = 0, rakhely = 0;
    // The result is not tested here: KaruTomegesBeszallitas_Megnyitas, which calls this method,
    // has already raised if there is no default location.
    keszarudatamodule::KaruAlapertelmezettRaktarRakhely(raktar, rakhely);
    for (auto q = Nyit(L("select h.kod, h.partner, h.kulsomegrszam, h.deviza, bt.cikk, bt.mennyiseg, bt.cikkardb,"
                         " bt.beszerzesi_ar, bt.megjegyzes from karubeszfej h join karubesztet bt on bt.beszfej = h.kod"
                         " where h.kod = :kod order by bt.kod"),
                       {{"kod", aBeszerzesFej}});
         !q->Eof(); q->Next()) {
        const auto v = [&](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsVariant(); };
        qData->Append();
        const auto m = [this](const char* n) { return qData->FieldByName(QString::fromLatin1(n)); };
        m("beszallito")->SetValue(v("partner"));
        m("partnerpo")->SetValue(v("kulsomegrszam"));
        // The item must be set before the currency, count and price, because its change handler
        // fills these from the item's own data. In reverse order the item's prices would replace
        // those of the incoming order.
        m("cikk")->SetValue(v("cikk"));
        m("deviza")->SetValue(v("deviza"));
        m("mennyiseg")->SetValue(v("mennyiseg"));
        // Setting the count alone recomputes nothing; the price set next does it. With quantity
        // 40, count 10 and price 500 the purchase value becomes 500 / 10 * 40 = 2000.
        m("listaardb")->SetValue(v("cikkardb"));
        m("beszarhuf")->SetValue(v("beszerzesi_ar"));
        m("megjegyzes")->SetValue(v("megjegyzes"));
        m("raktar")->SetAsInteger(raktar);
        m("rakhely")->SetAsInteger(rakhely);
        qData->Post();
    }
    qData->First();
}

// Checks the rows as a whole before SaveData. It stops at the first bad row and leaves the cursor
// there, so the user sees which one the message is about.
bool TfrmKaruTomegesBeszallitas_Item::Ellenorzes()
{
    // A row still being typed is posted first; otherwise it would be missing from the checks and
    // the data set could look empty.
    if (qData->State() != dsBrowse)
        qData->Post();
    if (qData->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem adott meg rögzítendő adatot!"));
        return false;
    }
    const QDate ma = QDate::currentDate();
    for (qData->First(); !qData->Eof(); qData->Next()) {
        const auto m = [this](const char* n) { return qData->FieldByName(QString::fromLatin1(n)); };
        QString hiba;
        // The cell has already checked the number when it was entered; this catches a job bag that
        // has disappeared since.
        if (!m("taskaszam")->IsNull() &&
            !Ertek(L("select szam from taska where taskaszam = :t limit 1"), {{"t", m("taskaszam")->AsString()}}).isValid())
            hiba = L("Ismeretlen táskaszám: \"") + m("taskaszam")->AsString() + L("\"");
        else if (m("ujmegrendeles")->AsBoolean() && m("rendelesdatuma")->IsNull())
            hiba = L("Ha automatikus megrendelést állít be, meg kell adnia a rendelés dátumát!");
        else if (m("ujmegrendeles")->AsBoolean() && DateTimeToQDate(m("rendelesdatuma")->AsDateTime()) < ma)
            hiba = L("A megrendelés dátuma nem lehet korábbi a mai napnál!");
        else if (m("mennyiseg")->AsFloat() < 0)
            hiba = L("Bevételezésnél nem adhat meg negatív mennyiséget!");
        else if (TervixCommonTools::Kerekit4Tizedes(m("mennyiseg")->AsFloat()) == 0)
            hiba = L("A beszállítandó mennyiség nem lehet 0 vagy negatív érték!");
        // The conditions above form one chain, so a row reports its first problem alone. The order
        // date may be today. The quantity is rounded to four decimals before the test for zero:
        // 0.00004 becomes 0 and is refused.
        if (!hiba.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(hiba);
            return false;
        }
    }
    qData->First();
    return true;
}

// Writes all rows in one transaction. True after the commit, false when the partner check stops
// the save before it begins; any database failure rolls everything back and is raised again. The
// keys of the new voucher heads remain in ujBizonylatok.
bool TfrmKaruTomegesBeszallitas_Item::SaveData(bool aBizonylatNyomtatas)
{
    const QString nev = L(" TfrmKaruTomegesBeszallitas_Item.SaveData");
    Naploz(nev);
    int alapRaktar = 0, alapRakhely = 0;
    if (!keszarudatamodule::KaruAlapertelmezettRaktarRakhely(alapRaktar, alapRakhely))
        throw Exception(AlapRaktarHiba());
    if (qData->State() != dsBrowse)
        qData->Post();
    // Collects the partners of the rows for the check below. Rows without a partner are left out,
    // and a partner may appear more than once.
    QVector<int> partnerek;
    for (qData->First(); !qData->Eof(); qData->Next())
        if (qData->FieldByName(QStringLiteral("partner"))->AsInteger() > 0)
            partnerek << qData->FieldByName(QStringLiteral("partner"))->AsInteger();
    if (keszarudatamodule::KaruLeltarFolyamatbanPartnerek(true, partnerek))
        return false;
    TWaitCursor homokora;
    // The form stays open after a failed save, so a new attempt must start with an empty list.
    ujBizonylatok.clear();
    const TDateTime datum = QDateTimeToDateTime(dtBizonylatDatum->dateTime());
    const QDate ma = QDate::currentDate();
    // Declared outside the try block so that the handler can still roll it back.
    TPgTransaction tr(Kapcsolat());
    try {
        QString elozo;
        int fej = 0;
        // The rows' packages by one insert, each voucher's lines by one
        // statement; an order per row, each its own head with its number.
        std::vector<int> fejek, cikk, raktar, rakhely, beszallito;
        // These vectors and the ones around them are columns of the same table: index i belongs to
        // row i in each. Every pass of the loop must push exactly one element to each, since
        // unnest pairs the arrays by position and would fill a shorter one with NULL.
        std::vector<double> mennyiseg, beszar;
        std::vector<qint64> tol, ig;
        std::vector<QByteArray> szam, datumok, po, elotag, taska;
        // Marks the rows where the value is NULL. The value vector still gets a placeholder there,
        // such as 0 or an empty text, to keep the positions aligned.
        std::vector<bool> nincsSzam, nincsDatum, nincsPo, nincsBeszar, nincsBeszallito, nincsElotag, nincsTol,
            nincsIg, nincsTaska;
        std::vector<keszarudatamodule::TKeszaruTetelSor> sorok;
        // An order to be created after the vouchers. The members are filled by position, with Ig
        // before Tol as in the parameters of KaruRendeles_Uj.
        struct TRendeles {
            int Partner, Cikk;
            qint64 Ig, Tol;
            QString Elotag, Po;
            QDate Datum;
            double Mennyiseg;
        };
        std::vector<TRendeles> rendelesek;
        // Adds a text and its null flag together. With aUresNull a text of blanks counts as NULL
        // too, as for the package number; without it an empty text that is not null is stored as
        // empty.
        const auto szoveg = [](TField* f, std::vector<QByteArray>& v, std::vector<bool>& n, bool aUresNull) {
            n.push_back(f->IsNull() || (aUresNull && f->AsString().trimmed().isEmpty()));
            v.push_back(n.back() ? QByteArray() : f->AsString().toUtf8());
        };
        for (qData->First(); !qData->Eof(); qData->Next()) {
            const auto m = [this](const char* n) { return qData->FieldByName(QString::fromLatin1(n)); };
            const QString csoport = Csoport(qData);
            // Opens a head for the first row and whenever the key changes. Rows with notes "A1",
            // "a1" and "A2" and otherwise equal keys give two vouchers, the first with two lines.
            // The head's comment comes from the first row of its group.
            if (fej == 0 || csoport != elozo) {
                Naploz(L(" ..bizonylatfej"));
                fej = keszarudatamodule::UjKeszaruBizonylatFej(keszarudatamodule::MozgasBeszallitas,
                                                               m("taskaszam")->AsString(),
                                                               m("szallitolevelszama")->AsString(),
                                                               m("megjegyzes")->AsString(), datum,
                                                               m("szamlaszam")->AsString());
                if (beszerzesFej > 0)
                    Vegrehajt(L("update karubizfej set beszfej=:beszfej where kod=:kod"),
                              {{"beszfej", beszerzesFej}, {"kod", fej}});
                ujBizonylatok << fej;
                elozo = csoport;
            }
            Naploz(L(" ..új csomag"));
            // Remembers the head of the row, from which the lines are split up by voucher later.
            fejek.push_back(fej);
            szoveg(m("csomagszam"), szam, nincsSzam, true);
            // A missing date goes to the server as NULL, where coalesce replaces it with the
            // current time of the transaction.
            nincsDatum.push_back(m("csomagdatum")->IsNull());
            datumok.push_back(nincsDatum.back() ? QByteArray()
                                                : DateTimeToQDateTime(m("csomagdatum")->AsDateTime())
                                                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                                      .toUtf8());
            szoveg(m("partnerpo"), po, nincsPo, false);
            cikk.push_back(m("cikk")->AsInteger());
            raktar.push_back(m("raktar")->AsInteger());
            rakhely.push_back(m("rakhely")->AsInteger());
            mennyiseg.push_back(TervixCommonTools::Kerekit4Tizedes(m("mennyiseg")->AsFloat()));
            nincsBeszar.push_back(m("beszarhuf")->IsNull());
            beszar.push_back(m("beszarhuf")->AsFloat());
            nincsBeszallito.push_back(m("beszallito")->IsNull());
            beszallito.push_back(m("beszallito")->AsInteger());
            szoveg(m("sorszamelotag"), elotag, nincsElotag, false);
            nincsTol.push_back(m("sorszamtol")->IsNull());
            tol.push_back(m("sorszamtol")->AsLargeInt());
            nincsIg.push_back(m("sorszamig")->IsNull());
            ig.push_back(m("sorszamig")->AsLargeInt());
            szoveg(m("taskaszam"), taska, nincsTaska, false);
            // The package does not exist yet, so its key is filled in as sorok[i].Csomag once the
            // insert has returned the keys.
            sorok.push_back({m("cikk")->AsInteger(), 0, m("rakhely")->AsInteger(), m("raktar")->AsInteger(),
                             m("mennyiseg")->AsFloat(), 0, m("listaardb")->AsInteger(), m("beszarhuf")->AsFloat(),
                             m("listaarhuf")->AsFloat()});
            // An order dated today is created as the check lets it through.
            if (m("ujmegrendeles")->AsBoolean() && !m("rendelesdatuma")->IsNull() &&
                DateTimeToQDate(m("rendelesdatuma")->AsDateTime()) >= ma)
                rendelesek.push_back({m("partner")->AsInteger(), m("cikk")->AsInteger(), m("sorszamig")->AsLargeInt(),
                                      m("sorszamtol")->AsLargeInt(), m("sorszamelotag")->AsString(),
                                      m("partnerpo")->AsString(), DateTimeToQDate(m("rendelesdatuma")->AsDateTime()),
                                      m("mennyiseg")->AsFloat()});
        }
        // Inserts the packages in row order (order by u.i) and returns their keys in ascending
        // order, so the position in the list leads back to the row. For three rows the answer may
        // be "101,102,103", and csomagok[1] = "102" belongs to the second row. This depends on kod
        // rising with each inserted row.
        const QStringList csomagok =
            Kapcsolat()
                ->QueryValue(L("with t as (insert into karucsomag (csomagszam, csomagdatum, kulsomegrszam, cikk, raktar,"
                               " rakhely, mennyiseg, cikkbeszarnetto, beszallito, sorszamelotag, sorszamtol, sorszamig,"
                               " taskaszam) select u.szam, coalesce(cast(u.datum as timestamp), current_timestamp), u.po,"
                               " u.cikk, u.raktar, u.rakhely, u.m, u.beszar, u.beszallito, u.elotag, u.tol, u.ig,"
                               " u.taska from unnest($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13) with"
                               " ordinality u(szam, datum, po, cikk, raktar, rakhely, m, beszar, beszallito, elotag,"
                               " tol, ig, taska, i) order by u.i returning kod) select coalesce(string_agg(kod::text,"
                               " ',' order by kod), '') from t"),
                             {PgTextArray(szam, &nincsSzam), PgTextArray(datumok, &nincsDatum), PgTextArray(po, &nincsPo),
                              PgIntArray(cikk), PgIntArray(raktar), PgIntArray(rakhely), PgFloatArray(mennyiseg),
                              PgFloatArray(beszar, &nincsBeszar), PgIntArray(beszallito, &nincsBeszallito),
                              PgTextArray(elotag, &nincsElotag), PgBigIntArray(tol, &nincsTol),
                              PgBigIntArray(ig, &nincsIg), PgTextArray(taska, &nincsTaska)})
                .toString()
                .split(u',', Qt::SkipEmptyParts);
        // With fewer or more keys than rows the pairing by position below would be wrong or read
        // past the end.
        if (csomagok.size() != int(sorok.size()))
            throw Exception(L("A csomag létrehozása nem sikerült!"));
        // Writes the lines one voucher at a time; eleje is the first row not yet written. With
        // heads 7, 7, 8 the first pass only sets the package, the second writes rows 0 and 1 to
        // head 7, and the third writes row 2 to head 8.
        for (size_t i = 0, eleje = 0; i < sorok.size(); ++i) {
            Naploz(L(" ..új bizonylat tétel"));
            sorok[i].Csomag = csomagok[int(i)].toInt();
            if (i + 1 < sorok.size() && fejek[i + 1] == fejek[i])
                continue;
            keszarudatamodule::UjKeszaruBizonylatSorok(
                fejek[i], std::vector<keszarudatamodule::TKeszaruTetelSor>(sorok.begin() + std::ptrdiff_t(eleje),
                                                                            sorok.begin() + std::ptrdiff_t(i) + 1),
                true);
            eleje = i + 1;
        }
        // The orders join this transaction, so an order that cannot be created takes the packages
        // and vouchers back as well. The key of the new order is not used further.
        for (const TRendeles& r : rendelesek) {
            Naploz(L(" ..új megrendelés"));
            int rendeles = 0;
            karurendeles_itemform::KaruRendeles_Uj(tr, rendeles, r.Partner, r.Cikk, r.Ig, r.Tol, r.Elotag, r.Po,
                                                   r.Datum, r.Mennyiseg);
        }
        // The incoming order's lines record what every voucher of this save brought.
        if (beszerzesFej > 0)
            Vegrehajt(L("update karubesztet bt set erkezett = s.mennyiseg, cikkardb = s.listaardb, beszerzesi_ar ="
                        " s.beszarhuf from (select cikk, sum(mennyiseg) mennyiseg, (array_agg(listaardb order by kod"
                        " desc))[1] listaardb, (array_agg(beszarhuf order by kod desc))[1] beszarhuf from karubiztet"
                        " where bizfejkod = any(cast(:fejek as integer[])) group by cikk) s where bt.beszfej = :beszfej"
                        " and bt.cikk = s.cikk"),
                      {{"fejek", keszarudatamodule::IntTomb(ujBizonylatok)}, {"beszfej", beszerzesFej}});
        tr.Commit();
    } catch (const Exception& E) {
        NaplozHiba(nev + L(": ROLLBACK ") + E.Message());
        // A failed post leaves the row in edit state; cancelling drops its pending changes, while
        // the posted rows stay in the grid for another attempt.
        if (qData->State() != dsBrowse)
            qData->Cancel();
        tr.Rollback();
        // The heads collected so far went with the rollback, so their keys must not be left for
        // anyone to use.
        ujBizonylatok.clear();
        throw;
    }
    Naploz(nev + L(": COMMIT"));
    // Printing starts after the commit, as the vouchers are final by then. Without an installed
    // print hook it is skipped, and the save still counts as done.
    if (aBizonylatNyomtatas && DispatchHooks.KeszaruBizonylatNyomtatasProc)
        for (int fej : ujBizonylatok) {
            // The try block is inside the loop, so a voucher that cannot be printed is logged and
            // the next one still gets its turn.
            try {
                DispatchHooks.KeszaruBizonylatNyomtatasProc(fej);
            } catch (const Exception& E) {
                NaplozFmt(L(" TfrmKaruTomegesBeszallitas_Item.KeszaruBizonylatNyomtatas(%d): %s"), {fej, E.Message()},
                          true);
            }
        }
    return true;
}

// The form closes only when both steps return true. If a check fails or the save raises, it stays
// open with the rows in it.
void TfrmKaruTomegesBeszallitas_Item::btnOKClick()
{
    if (Ellenorzes() && SaveData(cbBizonylatNyomtatas->isChecked()))
        SetModalResult(mrOk);
}

void TfrmKaruTomegesBeszallitas_Item::btnMegsemClick()
{
    // Drops an unfinished row before the question. If it was the only one, the data set is empty
    // afterwards and the form closes without asking.
    if (qData->State() != dsBrowse)
        qData->Cancel();
    if (!qData->IsEmpty() && !frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a megadott adatokat?")))
        return;
    SetModalResult(mrCancel);
}

// Appends a copy of the current row and posts it at once, so the copy passes the checks of
// SorEllenorzes like any other row.
void TfrmKaruTomegesBeszallitas_Item::btnMasolClick()
{
    if (qData->IsEmpty() || qData->FieldByName(QStringLiteral("kod"))->AsInteger() <= 0)
        return;
    // The values are read out before Append, which moves the data set to the new row.
    QVariantList ertekek;
    for (const TMezo& m : Mezok)
        ertekek << qData->FieldByName(QString::fromLatin1(m.Nev))->AsVariant();
    qData->Append();
    {
        // The copy keeps the row's own values, not ones derived again.
        FSzamitas = true;
        TRestoreGuard vissza([this] { FSzamitas = false; });
        // Starts at 1 to leave out the key, which the new row gets by itself. Empty values are
        // skipped, so a source row without a package date gives a copy with the date set by
        // on_qData_NewRecord. A price corrected by hand to 900 stays 900 even if the item's own
        // price is 1000.
        for (int i = 1; i < int(std::size(Mezok)); ++i)
            if (!ertekek[i].isNull())
                qData->FieldByName(QString::fromLatin1(Mezok[i].Nev))->SetValue(ertekek[i]);
    }
    qData->Post();
}

void TfrmKaruTomegesBeszallitas_Item::btnTorolClick()
{
    if (qData->IsEmpty() || qData->FieldByName(QStringLiteral("kod"))->AsInteger() <= 0)
        return;
    if (frmTervixMsgDialog::TervixQuestion(L("Biztosan törli ezt a bejegyzést?")))
        qData->Delete();
    // Called directly because the listeners cover posting and scrolling, not deletion as such;
    // after the last row is gone the buttons have to be switched off.
    GombokBeallitasa();
}

void TfrmKaruTomegesBeszallitas_Item::btnCikkClick()
{
    const int cikk = qData->IsEmpty() ? 0 : qData->FieldByName(QStringLiteral("cikk"))->AsInteger();
    // Does nothing without an item or when no hook is installed. The order list below follows the
    // same rule with its own hook.
    if (cikk > 0 && DispatchHooks.KaruCikkMegtekintesProc)
        DispatchHooks.KaruCikkMegtekintesProc(cikk, this);
}

void TfrmKaruTomegesBeszallitas_Item::btnMegrendelesekClick()
{
    const int cikk = qData->IsEmpty() ? 0 : qData->FieldByName(QStringLiteral("cikk"))->AsInteger();
    if (cikk > 0 && DispatchHooks.KaruRendelesListCikkProc)
        DispatchHooks.KaruRendelesListCikkProc(cikk, this);
}

// Copy and delete need a row with a positive key, the same condition their handlers test; the
// other two need an item. It runs after a post or scroll but not on a cell change, so an item
// chosen in a new row enables its buttons once the row is posted.
void TfrmKaruTomegesBeszallitas_Item::GombokBeallitasa()
{
    const bool sor = !qData->IsEmpty() && qData->FieldByName(QStringLiteral("kod"))->AsInteger() > 0;
    btnMasol->setEnabled(sor);
    btnTorol->setEnabled(sor);
    const bool cikk = !qData->IsEmpty() && qData->FieldByName(QStringLiteral("cikk"))->AsInteger() > 0;
    btnCikk->setEnabled(cikk);
    btnMegrendelesek->setEnabled(cikk);
}
