/*
 * Edits the sablontaska row of one template, together with the product link in its munka row, in a
 * modal dialog. Megnyitas has to run before the dialog is shown, because it loads both queries and
 * leaves the sablontaska row in edit or insert state. Changes stay pending in the two queries
 * while the dialog is open. OK posts them and Cancel discards them, so the two rows are handled
 * together.
 */
#include "jobbag/frmsablontaska.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QTabBar>
#include "platform/core/utf8.h"

namespace {
// Columns of sablontaska indexed by tab position. The order must match the captions the
// constructor adds: tab 1, "Nyomás", shows nyommemo.
const char* const Utasitasok[] = {"elomemo", "nyommemo", "kotmemo", "alvmemo", "szallmemo"};
}  // namespace

namespace frmSablonTaska {

void SablonTaskaAdatok(int SablonKod)
{
    std::unique_ptr<TSablonTaskaForm> f(CreateForm<TSablonTaskaForm>(nullptr));
    f->Megnyitas(SablonKod);
    f->ShowModal();
}

}  // namespace frmSablonTaska

TSablonTaskaForm::TSablonTaskaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SablonTaska = CreateTervixQuery(this, L("select * from sablontaska where sablonkod=:sablonkod"), true, L("kod"));
    SablonTaskaSource = new TDataSource(this);
    SablonTaskaSource->setObjectName(L("SablonTaskaSource"));
    SablonTaskaSource->SetDataSet(SablonTaska);
    Munka = CreateTervixQuery(this, L("select kod, termek from munka where kod=:munkakod"), true, L("kod"));
    MunkaSource = new TDataSource(this);
    MunkaSource->setObjectName(L("MunkaSource"));
    MunkaSource->SetDataSet(Munka);
    Kategoriak = CreateTervixQuery(this, L("select kod, nev from taskateg order by nev"));
    KategSource = new TDataSource(this);
    KategSource->SetDataSet(Kategoriak);
    Termekdijak = CreateTervixQuery(this, L("select kod, nev from termekdij order by nev"));
    TermekdijSource = new TDataSource(this);
    TermekdijSource->SetDataSet(Termekdijak);
    setupUi(this);
    Kategoriak->Open();
    Termekdijak->Open();
    cbKateg->SetListSource(KategSource);
    cbKateg->SetKeyFieldNames(L("kod"));
    cbKateg->SetListFieldNames(L("nev"));
    cbTermekdij->SetListSource(TermekdijSource);
    cbTermekdij->SetKeyFieldNames(L("kod"));
    cbTermekdij->SetListFieldNames(L("nev"));
    cbFscTipus->SetItems({L("MIX"), L("Pure"), L("50%"), L("75%")});
    for (const char* t : {"Előkészítés", "Nyomás", "Kötészet", "Alvállalkozó", "Szállítás"})
        tabUtasitasok->addTab(L(t));
    // Hidden as the editor keeps them: tax code, unit price, currency and price list.
    const QList<QWidget*> rejtett{edVtsz, edEar, edDev, btnTermekTorles, lblVtsz, lblEar, lblDev};
    for (QWidget* w : rejtett)
        w->setVisible(false);
    // Connected after the tabs are added, so tab changes during construction do not reach
    // UtasitasValtas; Megnyitas makes the first binding itself.
    connect(tabUtasitasok, &QTabBar::currentChanged, this, [this](int i) { UtasitasValtas(i); });
    connect(btnTermekTorles, &QPushButton::clicked, this, [this] { btnTermekTorlesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
}

TSablonTaskaForm::~TSablonTaskaForm() = default;

void TSablonTaskaForm::Megnyitas(int SablonKod)
{
    SablonTaska->Close();
    SablonTaska->ParamByName(L("sablonkod"))->SetAsInteger(SablonKod);
    SablonTaska->Open();
    // A template without a row gets a pending one that carries its code, as the query finds the
    // row by sablonkod.
    if (SablonTaska->IsEmpty()) {
        SablonTaska->Append();
        SablonTaska->FieldByName(L("sablonkod"))->SetAsInteger(SablonKod);
    } else {
        SablonTaska->Edit();
    }
    // The check box is filled by hand here and written back by hand in btnOKClick.
    chkFsc->setChecked(SablonTaska->FieldByName(L("fsc"))->AsBoolean());
    Munka->Close();
    // A template is itself a munka row, so its code serves as the key of both queries.
    Munka->ParamByName(L("munkakod"))->SetAsInteger(SablonKod);
    Munka->Open();
    UtasitasValtas(tabUtasitasok->currentIndex());
}

void TSablonTaskaForm::UtasitasValtas(int Tab)
{
    // QTabBar reports -1 when no tab is current; the test also keeps the index inside the five
    // entries of Utasitasok.
    if (Tab >= 0 && Tab < 5)
        mUtasitas->DataBinding()->SetDataField(L(Utasitasok[Tab]));
}

void TSablonTaskaForm::btnTermekTorlesClick()
{
    if (Munka->IsEmpty() || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a a termékcsoport hozzárendelését?")))
        return;
    // A positive code counts as an assigned product and -1 is stored for none. The change is not
    // posted here, so Cancel still brings the old product back.
    if (Munka->FieldByName(L("termek"))->AsInteger() > 0) {
        Munka->Edit();
        Munka->FieldByName(L("termek"))->SetAsInteger(-1);
    }
}

void TSablonTaskaForm::btnOKClick()
{
    // A field can be set only in edit or insert state, and the row is back in browse state if it
    // was posted since Megnyitas.
    if (SablonTaska->State() == dsBrowse)
        SablonTaska->Edit();
    SablonTaska->FieldByName(L("fsc"))->SetAsBoolean(chkFsc->isChecked());
    SablonTaska->Post();
    // Munka is in edit state only after a change, so an untouched work is not written.
    if (Munka->State() == dsEdit)
        Munka->Post();
    SetModalResult(mrOk);
}

void TSablonTaskaForm::btnMegsemClick()
{
    if (SablonTaska->State() == dsEdit || SablonTaska->State() == dsInsert)
        SablonTaska->Cancel();
    if (Munka->State() == dsEdit)
        Munka->Cancel();
    SetModalResult(mrCancel);
}
