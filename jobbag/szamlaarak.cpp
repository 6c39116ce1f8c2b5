/*
 * Lets the user carry prices and quantities from a calculation into the job bag and its invoice
 * items. SzamlaArakMegnyitas opens the calculation by the job's ajanlat and verzio, brings the
 * editor's job bag into an editing state, binds both editor datasets to the form and shows it
 * modally. The calculation queries belong to the form, while Taska and Szamla remain the editor's.
 * Changes to the job bag are left pending in the editor, but invoice items are posted or cancelled
 * one by one through Szerkesztes.
 */
#include "jobbag/szamlaarak.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/taska.h"
#include "jobbag/ujtaskaszamla.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/core/utf8.h"

#include <cmath>
#include <memory>

namespace {

using TervixRovid::F;

using TervixRovid::VanSor;

using TervixRovid::Ford;

}  // namespace

TSzamlaArakForm::TSzamlaArakForm(QObject* AOwner) : TForm(AOwner)
{
    // Both parameters are filled in by SzamlaArakMegnyitas before the query is opened; one row is
    // one calculation of that ajanlat and version.
    KalkSQL = CreateTervixQuery(
        this, L("select kod, KITOTAL, pld, egyseg, memo1 from munka where ajanlat=:aj and verzio=:ver order by kod"));
    // Items with a null or zero value are left out, as they would add nothing to a price.
    bemondSQL = CreateTervixQuery(
        this, L("select * from bemunka where munka=:kod and ertek<>0 and not (ertek is null) order by id"));
    Termekdijak = CreateTervixQuery(this, L("select kod, nev, ar, nyilatkozatkell from termekdij order by nev"));
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsKalk = forras("dsKalk", KalkSQL);
    dsBemond = forras("dsBemond", bemondSQL);
    // These two start without a dataset because the rows belong to the job bag editor; Bind
    // connects them later.
    dsTaska = forras("dsTaska", nullptr);
    dsSzamla = forras("dsSzamla", nullptr);
    dsTermekdijak = forras("dsTermekdijak", Termekdijak);
    setupUi(this);
    // The items to quote follow the calculation row.
    KalkSQL->AfterScroll.AddListener([this](TDataSet*) {
        // Moving to another calculation loads its items. Without a row there is no key to read, so
        // the query is not reopened.
        if (VanSor(KalkSQL))
            TervixQuery::ReopenByParam(bemondSQL, L("kod"), F(KalkSQL, "kod")->AsInteger(), true);
    });
    kxdstools::SetFieldFormatsOnOpen(KalkSQL, {L("kitotal=,0.00"), L("pld=,0.####")});
    // The calculation is only a source here; its values reach the job bag through the buttons.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edKitotal, edEgyseg, edPld, mBemondani})
        e->SetReadOnly(true);
    CreateGridView(gBemond, L("tvBemond"), dsBemond, {{"szoveg", "Leírás"}, {"ertek", "Érték", {}, 0, true, false, L(",0.00")}},
                   {.ReadOnly = true, .ColumnPrefix = L("col_bemond_")});
    CreateGridView(gSzamla, L("tvSzamla"), dsSzamla,
                   {{"nev", "Megnevezés"}, {"vtsz", "Vtsz"}, {"afa", "ÁFA"}, {"db", "Mennyiség"}, {"me", "M.e."},
                    {"netto", "Egységár", {}, 0, true, false, L(",0.00")}},
                   {.ReadOnly = true, .ColumnPrefix = L("col_szamla_")});
    Termekdijak->Open();
    sDBLookupComboBox1->SetListSource(dsTermekdijak);
    sDBLookupComboBox1->SetKeyFieldNames(L("kod"));
    sDBLookupComboBox1->SetListFieldNames(L("nev"));
    sDBLookupComboBox1->OnClick = [this](QObject*) { sDBLookupComboBox1Click(); };
    VTSzCombo->OnExit = [this](QObject*) { VTSzComboExit(); };
    const std::pair<QPushButton*, void (TSzamlaArakForm::*)()> gombok[] = {
        {SpeedButton1, &TSzamlaArakForm::SpeedButton1Click},
        {SpeedButton2, &TSzamlaArakForm::SpeedButton2Click},
        {btnEgysegarhoz, &TSzamlaArakForm::btnEgysegarhozClick},
        {btnEgyebSzamlazando, &TSzamlaArakForm::btnEgyebSzamlazandoClick},
        {btnUjTetel, &TSzamlaArakForm::btnUjTetelClick},
        {btnModosit, &TSzamlaArakForm::btnModositClick},
        {btnTorles, &TSzamlaArakForm::btnTorlesClick},
        {btnMasol, &TSzamlaArakForm::btnMasolClick},
    };
    // The method pointer is copied into each lambda, because the loop's own binding is gone by the
    // time a button is clicked.
    for (const auto& [b, m] : gombok)
        connect(b, &QPushButton::clicked, this, [this, m = m] { (this->*m)(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TSzamlaArakForm::~TSzamlaArakForm() = default;

// Takes no ownership: both datasets have to outlive the form. It must be called before the form is
// shown, as the handlers work on FTaska and FSzamla.
void TSzamlaArakForm::Bind(TDataSet* Taska, TDataSet* Szamla)
{
    FTaska = Taska;
    FSzamla = Szamla;
    dsTaska->SetDataSet(Taska);
    dsSzamla->SetDataSet(Szamla);
}

void TSzamlaArakForm::DoClose(TCloseAction& Action)
{
    // Closes only the form's own calculation queries; the editor's datasets stay open with their
    // pending changes.
    KalkSQL->Close();
    bemondSQL->Close();
    TForm::DoClose(Action);
}

void TSzamlaArakForm::SpeedButton1Click()
{
    if (!VanSor(KalkSQL) || !FTaska)
        return;
    // Replaces the price with the calculation's total, whereas btnEgysegarhozClick adds to it.
    F(FTaska, "ear")->SetValue(F(KalkSQL, "kitotal")->Value());
}

void TSzamlaArakForm::SpeedButton2Click()
{
    if (!VanSor(KalkSQL) || !FTaska)
        return;
    // The fraction is cut off, not rounded: a pld of 1500.9 gives 1500 to invoice.
    F(FTaska, "szamlazni")->SetAsInteger(int(F(KalkSQL, "pld")->AsFloat()));
}

void TSzamlaArakForm::VTSzComboExit()
{
    // The rate is filled in only while the job bag is being edited; leaving the field in any other
    // state changes nothing.
    if (!FTaska || FTaska->State() != dsEdit)
        return;
    QVariant afa;
    TervixQuery::GetSQLValue(L("select afa from vtsz where kod=:kod"), {L("kod")}, {F(FTaska, "vtsz")->AsString()},
                             L("afa"), afa);
    // If the lookup leaves the rate null, the one already in the job bag is kept.
    if (!afa.isNull())
        F(FTaska, "afa")->SetAsInteger(int(afa.toDouble()));
}

void TSzamlaArakForm::sDBLookupComboBox1Click()
{
    if (!FTaska || FTaska->State() != dsEdit)
        return;
    // The key is read as a floating-point number, so it is rounded before the lookup; plain
    // truncation would turn 6.9999 into 6.
    const int kod = int(std::lround(F(FTaska, "termekdij")->AsFloat()));
    if (Termekdijak->Locate(L("kod"), kod))
        F(FTaska, "td")->SetValue(F(Termekdijak, "ar")->Value());
}

void TSzamlaArakForm::btnEgysegarhozClick()
{
    if (!VanSor(bemondSQL) || !FTaska)
        return;
    // Adds the selected item to the current price: 100 with an item of 12.5 becomes 112.5. Each
    // further click adds the item again.
    F(FTaska, "ear")->SetAsFloat(F(FTaska, "ear")->AsFloat() + F(bemondSQL, "ertek")->AsFloat());
}

// Expects FSzamla to be in insert or edit state already. Accepting the dialog posts the row;
// otherwise Cancel drops an appended row or restores an edited one, so no half-filled item stays
// behind.
void TSzamlaArakForm::Szerkesztes()
{
    if (UjTaskaSzamla::UjTaskaSzamla_Szerkesztes(FSzamla))
        FSzamla->Post();
    else
        FSzamla->Cancel();
}

void TSzamlaArakForm::btnEgyebSzamlazandoClick()
{
    if (!VanSor(bemondSQL) || !FSzamla || !FTaska)
        return;
    // The row is filled before the dialog opens, so the user sees the suggested values and can
    // change them. The item is invoiced as one piece at its full value, with the job bag's vtsz
    // and rate.
    FSzamla->Append();
    F(FSzamla, "nev")->SetValue(F(bemondSQL, "szoveg")->Value());
    F(FSzamla, "vtsz")->SetValue(F(FTaska, "vtsz")->Value());
    F(FSzamla, "afa")->SetValue(F(FTaska, "afa")->Value());
    F(FSzamla, "db")->SetAsFloat(1);
    F(FSzamla, "netto")->SetValue(F(bemondSQL, "ertek")->Value());
    F(FSzamla, "me")->SetAsString(L("db"));
    Szerkesztes();
}

void TSzamlaArakForm::btnUjTetelClick()
{
    if (!FSzamla || !FTaska)
        return;
    // Starts from the job's title, vtsz and rate; unlike the button above, it sets no quantity,
    // unit or price.
    FSzamla->Append();
    F(FSzamla, "nev")->SetValue(F(FTaska, "cim")->Value());
    F(FSzamla, "vtsz")->SetValue(F(FTaska, "vtsz")->Value());
    F(FSzamla, "afa")->SetValue(F(FTaska, "afa")->Value());
    Szerkesztes();
}

void TSzamlaArakForm::btnModositClick()
{
    if (!VanSor(FSzamla))
        return;
    FSzamla->Edit();
    Szerkesztes();
}

void TSzamlaArakForm::btnTorlesClick()
{
    if (!VanSor(FSzamla) || !frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a tételt?"))))
        return;
    try {
        // If the database refuses the deletion, the exception is turned into a message and the
        // form stays usable.
        FSzamla->Delete();
    } catch (const Exception& e) {
        // The row stays; the user sees why.
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void TSzamlaArakForm::btnMasolClick()
{
    if (!VanSor(FSzamla))
        return;
    // The values are collected before Append, because afterwards the fields belong to the new,
    // empty row.
    QVariantList ertekek;
    QStringList nevek;
    for (int i = 0; i < FSzamla->FieldCount(); ++i) {
        TField* f = FSzamla->Fields()[i];
        // The key is not copied, otherwise the new item would carry the key of the original. The
        // name is compared without regard to case.
        if (f->FieldName().compare(L("kod"), Qt::CaseInsensitive) == 0)
            continue;
        nevek << f->FieldName();
        ertekek << f->Value();
    }
    FSzamla->Append();
    // Both lists were filled in the same pass, so the same index gives a field and its value.
    for (int i = 0; i < nevek.size(); ++i)
        FSzamla->FieldByName(nevek[i])->SetValue(ertekek[i]);
    Szerkesztes();
}

namespace SzamlaArak {

bool SzamlaArakMegnyitas(TTaskaForm* Szerkeszto)
{
    if (!Szerkeszto || !VanSor(Szerkeszto->Taska))
        return false;
    std::unique_ptr<TSzamlaArakForm> f(CreateForm<TSzamlaArakForm>(nullptr));
    f->KalkSQL->ParamByName(L("aj"))->SetAsInteger(F(Szerkeszto->Taska, "ajanlat")->AsInteger());
    f->KalkSQL->ParamByName(L("ver"))->SetAsInteger(F(Szerkeszto->Taska, "verzio")->AsInteger());
    f->KalkSQL->Open();
    // Without a calculation there is nothing to take prices from, so this returns before the
    // editor's job bag is touched.
    if (f->KalkSQL->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("A kalkuláció nem található!")));
        return false;
    }
    Szerkeszto->CheckSzamlaOpen();
    // Needed before the form is shown: the price buttons write into the job bag without calling
    // Edit themselves, and the vtsz and product fee handlers do nothing outside dsEdit.
    if (Szerkeszto->Taska->State() == dsBrowse)
        Szerkeszto->Taska->Edit();
    f->Bind(Szerkeszto->Taska, Szerkeszto->Szamla);
    f->ShowModal();
    // True means only that the form was shown, not that anything was changed in it.
    return true;
}

}  // namespace SzamlaArak
