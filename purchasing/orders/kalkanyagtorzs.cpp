/*
 * Maintains materials grouped by type: one grid shows an in-memory copy of chosen rows from the
 * type constants, the other the active materials of the current type. The type set starts empty
 * and is loaded by code; after that, moving to another type reopens the materials and shows the
 * editors that type uses. Unfinished edits are posted when the material query closes, and deleting
 * a saved row just marks it inactive.
 */
#include "purchasing/orders/kalkanyagtorzs.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

using TervixRovid::F;

}  // namespace

TKalkanyagtorzsForm::TKalkanyagtorzsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    KalkanyagTipus = new TClientDataSet(this);
    Kalkanyag = CreateTervixQuery(this, L("select *  from kalkanyag where kany_tipus=:tipus and kany_x_aktiv order by kany_nev"),
                                  true, L("kany_kod"), L("kalkanyag_kany_kod_seq"));
    Kalkanyag->setObjectName(L("kalkanyag"));
    dsKalkanyagTipus = new TDataSource(this);
    dsKalkanyagTipus->setObjectName(L("dsKalkanyagTipus"));
    dsKalkanyagTipus->SetDataSet(KalkanyagTipus);
    // Bound after the editors are made.
    dsKalkanyag = new TDataSource(this);
    dsKalkanyag->setObjectName(L("dsKalkanyag"));
    setupUi(this);
    tvTipus = CreateGridView(gridTipus, L("tvTipus"), dsKalkanyagTipus, {{.FieldName = "nev", .Filtering = false}},
                             {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod")});
    tvTipus->OptionsView().SetHeader(false);
    tvKalkanyag = CreateGridView(gridKalkanyag, L("tvKalkanyag"), dsKalkanyag,
                                 {{.FieldName = "kany_nev", .Caption = "Megnevezés", .Filtering = false}},
                                 {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kany_kod")});
    dsKalkanyag->SetDataSet(Kalkanyag);

    // May also fire while the type set is created or filled; TipusValtozas returns early then, on
    // the empty set or on FToltes.
    KalkanyagTipus->AfterScroll = [this](TDataSet*) { TipusValtozas(); };
    // KalkanyagAfterInsert: a new material belongs to the current type.
    Kalkanyag->AfterInsert = [this](TDataSet*) {
        F(Kalkanyag, "kany_tipus")->SetAsInteger(F(KalkanyagTipus, "kod")->AsInteger());
    };
    // KalkanyagBeforeClose: pending edits are kept.
    Kalkanyag->BeforeClose = [this](TDataSet*) {
        // Applies to a type change too, as TipusValtozas closes the query first: a half-edited row
        // is saved under the type it was entered for.
        if (Kalkanyag->State() == dsEdit || Kalkanyag->State() == dsInsert)
            Kalkanyag->Post();
    };
    connect(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { cxButton4Click(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    TervixDevExFormCreate();
}

TKalkanyagtorzsForm::~TKalkanyagtorzsForm()
{
    dsKalkanyag->SetDataSet(nullptr);
    dsKalkanyagTipus->SetDataSet(nullptr);
}

TKonstansData* TKalkanyagtorzsForm::Konstansok()
{
    // the program's constants; without them (a tool run) a module of its own
    if (dmKonstansok::KonstansData)
        return dmKonstansok::KonstansData;
    if (!FSajatKonstansok)
        FSajatKonstansok = std::make_unique<TKonstansData>();
    return FSajatKonstansok.get();
}

// Gives the in-memory set the same field names, types and sizes as the constants, so that AddTipus
// can copy whole rows. No rows are copied here.
void TKalkanyagtorzsForm::TervixDevExFormCreate()
{
    TDataSet* t = Konstansok()->KalkAnyagTipus();
    KalkanyagTipus->Close();
    KalkanyagTipus->FieldDefs().Clear();
    for (int i = 0; i < t->FieldCount(); ++i) {
        const TField* f = t->Fields()[i];
        KalkanyagTipus->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    KalkanyagTipus->CreateDataSet();
}

void TKalkanyagtorzsForm::AddTipus(int Atipus)
{
    TDataSet* t = Konstansok()->KalkAnyagTipus();
    // The first Locate also puts t on the row to be copied. Codes the constants lack and codes
    // already listed are passed over silently.
    if (!t->Locate(L("kod"), Atipus) || KalkanyagTipus->Locate(L("kod"), Atipus))
        return;
    // Append and Post can scroll the set; the flag keeps that from requerying the materials for
    // each type loaded.
    FToltes = true;
    KalkanyagTipus->Append();
    TervixUtils::MezokMasolasa(t, KalkanyagTipus, QString(), true);
    KalkanyagTipus->Post();
    FToltes = false;
}

void TKalkanyagtorzsForm::InitKodok(const TKalkanyagtorzskodok& AKodok)
{
    for (int kod : AKodok)
        AddTipus(kod);
}

void TKalkanyagtorzsForm::TipusValtozas()
{
    if (FToltes || KalkanyagTipus->IsEmpty())
        return;
    // Closing comes before the new parameter so that BeforeClose can still post a pending row;
    // Open then reads with the new type's code.
    Kalkanyag->Close();
    Kalkanyag->ParamByName(L("tipus"))->SetAsInteger(F(KalkanyagTipus, "kod")->AsInteger());
    Kalkanyag->Open();
    const auto mutat = [](bool b, std::initializer_list<QWidget*> w) {
        for (QWidget* x : w)
            x->setVisible(b);
    };
    mutat(F(KalkanyagTipus, "x")->AsBoolean(), {lblMeret, edX});
    mutat(F(KalkanyagTipus, "y")->AsBoolean(), {lblMeretX, edY});
    mutat(F(KalkanyagTipus, "suly")->AsBoolean(), {lblSuly, edSuly});
    mutat(F(KalkanyagTipus, "vastagsag")->AsBoolean(), {lblVastagsag, edVastagsag});
    mutat(F(KalkanyagTipus, "volumen")->AsBoolean(), {lblVolumen, edVolumen});
    // Tied to code 100 itself, whereas the editors above follow flags stored with the type.
    mutat(F(KalkanyagTipus, "kod")->AsInteger() == 100, {lblSzaradas, edSzaradas});
    lblArMe->setText(L("Ft/") + F(KalkanyagTipus, "me")->AsString());
}

void TKalkanyagtorzsForm::cxButton2Click()
{
    if (KalkanyagTipus->IsEmpty())
        return;
    // The row is appended before the name is asked for, so AfterInsert has set its type; if the
    // entry is declined, Cancel discards the row.
    Kalkanyag->Append();
    if (MTetel::MezoErtekBevitel(dsKalkanyag, L("kany_nev")))
        edNev->setFocus();
    else
        Kalkanyag->Cancel();
}

void TKalkanyagtorzsForm::cxButton1Click()
{
    if (!Kalkanyag->Active() || Kalkanyag->IsEmpty())
        return;
    if (Kalkanyag->State() != dsBrowse)
        Kalkanyag->Post();
    // every column but the key, which the new row draws for itself
    QList<QPair<TField*, QVariant>> ertekek;
    for (int i = 0; i < Kalkanyag->FieldCount(); ++i)
        if (TField* f = Kalkanyag->Fields()[i]; f->FieldName().compare(L("kany_kod"), Qt::CaseInsensitive) != 0)
            ertekek.append({f, f->Value()});
    // The values had to be collected first: after Append the same field objects refer to the new
    // row. The copy is left unposted with its name selected, ready to be overtyped.
    Kalkanyag->Append();
    for (const auto& [f, v] : ertekek)
        f->SetValue(v);
    edNev->setFocus();
    edNev->LineEdit()->selectAll();
}

void TKalkanyagtorzsForm::cxButton4Click()
{
    if (!Kalkanyag->Active() || Kalkanyag->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt tételt?")))
        return;
    if (Kalkanyag->State() == dsInsert) {
        Kalkanyag->Cancel();
        return;
    }
    // the row after it, or the one before when it was the last
    int kovetkezo = 0;
    // With keys 5, 8, 9, deleting 8 remembers 9 and deleting 9 remembers 8; the cursor is back on
    // the row to delete each time. A sole row leaves 0, and nothing is located afterwards.
    Kalkanyag->Next();
    if (!Kalkanyag->Eof()) {
        kovetkezo = F(Kalkanyag, "kany_kod")->AsInteger();
        Kalkanyag->Prior();
    } else {
        Kalkanyag->Prior();
        if (!Kalkanyag->Bof()) {
            kovetkezo = F(Kalkanyag, "kany_kod")->AsInteger();
            Kalkanyag->Next();
        }
    }
    Kalkanyag->Edit();
    F(Kalkanyag, "kany_x_aktiv")->SetAsBoolean(false);
    Kalkanyag->Post();
    // The select filters on kany_x_aktiv, so the marked row leaves the list when the query is read
    // again.
    Kalkanyag->Close();
    Kalkanyag->Open();
    if (kovetkezo > 0)
        Kalkanyag->Locate(L("kany_kod"), kovetkezo);
}

namespace Kalkanyagtorzs {

void KalkanyagtorzsMegnyitas()
{
    std::unique_ptr<TKalkanyagtorzsForm, TFormDeleter> f(CreateForm<TKalkanyagtorzsForm>(nullptr));
    f->InitKodok({100, 101, 102, 103});
    f->KalkanyagTipus->First();
    // Called outright because FToltes suppressed the reload while the types were loaded, and First
    // need not move the cursor.
    f->TipusValtozas();
    f->ShowModal();
}

}  // namespace Kalkanyagtorzs
