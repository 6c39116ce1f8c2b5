/*
 * Lists, adds and logically deletes the taskaminta rows of one job bag, with type names looked up
 * from tervixszotar. A single form owns the queries, while its content widget is lent to the
 * editor's page. LapBetoltes moves that widget in and calls Megnyitas, and on unloading calls
 * Bezaras before taking the widget back. New rows take their job bag number from the last
 * Megnyitas, so it has to run before a row is added.
 */
#include "jobbag/taskaminta.h"

#include "costing/editor/amod.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/tervixcimkecombo.h"

#include <QComboBox>
#include <QDateTime>
#include <QPointer>
#include <QVBoxLayout>
#include "platform/core/utf8.h"

namespace {
}  // namespace

TTaskaMintaForm::TTaskaMintaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    MintaSQL = CreateTervixQuery(this,
                                 L("select * from taskaminta where tasminta_taska=:szam and tasminta_x_aktiv = true"
                                   " order by tasminta_kod"),
                                 true, L("tasminta_kod"), L("taskaminta_tasminta_kod_seq"));
    TipusSQL = CreateTervixQuery(this, L("select kod, nev from tervixszotar where szuro='taskaminta' order by nev"));
    // The type's name beside its code.
    MintaSQL->AddAllFields();
    // This field is not a column of the table; OnCalcFields fills it for the grid from the type
    // code.
    MintaSQL->AddCalcField(L("tasminta_tipusnev"), DefaultFieldClass(ftWideString), 200);
    MintaSQL->OnCalcFields = [this](TDataSet* ds) {
        // While TipusSQL is closed, as in the middle of a reload by tipusok, the invalid QVariant
        // becomes an empty string and the name shows blank.
        const QVariant n = TipusSQL->Active() ? TipusSQL->Lookup(L("kod"), ds->FieldByName(L("tasminta_tipuskod"))->AsInteger(), L("nev"))
                                              : QVariant();
        ds->FieldByName(L("tasminta_tipusnev"))->SetAsString(n.toString());
    };
    MintaSource = new TDataSource(this);
    MintaSource->setObjectName(L("MintaSource"));
    MintaSource->SetDataSet(MintaSQL);
    setupUi(this);
    const TGridColumns cxGrid1DBTableView1Oszlopok = {
        {"tasminta_tipusnev", "Megnevezés"},
        {"tasminta_db", "Mennyiség"},
        {"tasminta_me", "M.e."},
        {"tasminta_megjegyzes", "Megjegyzés"},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), MintaSource, cxGrid1DBTableView1Oszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("tasminta_kod"), .ColumnPrefix = QStringLiteral("col_")});
    // The sample types of the combo, read again after the list editor.
    auto tipusok = [this] {
        // The selection is remembered by code, since an index may shift: if code 5 stands at index
        // 2 and a new name sorts before it, findData returns 3 afterwards. If the type was
        // removed, findData gives -1 and the combo keeps the selection it got while being
        // refilled.
        const QVariant valasztott = cbTipus->currentData();
        cbTipus->clear();
        TipusSQL->Close();
        TipusSQL->Open();
        for (TipusSQL->First(); !TipusSQL->Eof(); TipusSQL->Next())
            cbTipus->addItem(TipusSQL->FBN(L("nev"))->AsString(), TipusSQL->FBN(L("kod"))->AsInteger());
        if (const int i = cbTipus->findData(valasztott); i >= 0)
            cbTipus->setCurrentIndex(i);
    };
    tipusok();
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    // "Minta típusok": the simple list editor on the sample types; the combo
    // takes the edited list.
    connect(btnMintaTipusok, &QPushButton::clicked, this, [tipusok] {
        // The handler holds its own copy of tipusok, because the constructor's local is gone by
        // the time of a click.
        TTervixSzotarData szotar;
        szotar.SetSzuro(L("taskaminta"));
        szotar.Megnyitas();
        Amod::ListaTorzsSzerkesztes(&szotar, szotar.Sorrend(), false, L("szotar_"));
        tipusok();
    });
    FTartalom = new QWidget(this);
    FTartalom->setObjectName(L("TaskaMintaTartalom"));
    // Installing the form's layout on FTartalom makes Qt move the controls under that widget too,
    // so the whole content can change parent in one step.
    FTartalom->setLayout(layout());
}

TTaskaMintaForm::~TTaskaMintaForm() = default;

QWidget* TTaskaMintaForm::Tartalom() { return FTartalom; }

void TTaskaMintaForm::Megnyitas(int Szam)
{
    FSzam = Szam;
    TervixQuery::ReopenByParam(MintaSQL, L("szam"), Szam, true);
}

void TTaskaMintaForm::Bezaras()
{
    // Posting first keeps the row that is still being typed when the page is left.
    if (MintaSQL->State() == dsEdit || MintaSQL->State() == dsInsert)
        MintaSQL->Post();
    MintaSQL->Close();
}

// The new row is not posted here; it stays in insert state until something posts it, at the latest
// Bezaras. With no type selected in the combo the type code is left unset.
void TTaskaMintaForm::btnUjSorClick()
{
    MintaSQL->Append();
    MintaSQL->FBN(L("tasminta_taska"))->SetAsInteger(FSzam);
    MintaSQL->FBN(L("tasminta_x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    if (cbTipus->currentIndex() >= 0)
        MintaSQL->FBN(L("tasminta_tipuskod"))->SetAsInteger(cbTipus->currentData().toInt());
    cxGrid1->setFocus();
}

// Records the deleting user and time and clears the active flag instead of removing the row.
void TTaskaMintaForm::btnTorlesClick()
{
    if (!MintaSQL->Active() || MintaSQL->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(TervixCommonTools::CrossTrans(L("Valóban törli a kijelölt sort?"))))
        return;
    MintaSQL->Edit();
    MintaSQL->FBN(L("tasminta_x_del_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    MintaSQL->FBN(L("tasminta_x_del_date"))->SetAsDateTime(QDateTimeToDateTime(QDateTime::currentDateTime()));
    MintaSQL->FBN(L("tasminta_x_aktiv"))->SetAsBoolean(false);
    MintaSQL->Post();
    // The row leaves the list only on this refresh, when the tasminta_x_aktiv = true condition of
    // the select filters it out.
    TervixUtils::FrissitesKulcsPozicioval(MintaSQL, L("tasminta_kod"));
}

namespace TaskaMinta {

void LapBetoltes(QWidget* Lap, int Szam, bool Betoltes)
{
    static QPointer<TTaskaMintaForm> form;
    if (!form)
        form = CreateForm<TTaskaMintaForm>(nullptr);
    QWidget* t = form->Tartalom();
    if (Betoltes) {
        // The page gets its layout once; later loads reuse it, as a widget can hold only one.
        if (!Lap->layout())
            new QVBoxLayout(Lap);
        t->setParent(Lap);
        Lap->layout()->addWidget(t);
        t->show();
        form->Megnyitas(Szam);
    } else {
        form->Bezaras();
        // A Qt parent deletes its children, so the content goes back to the form before the page
        // may be destroyed; otherwise the form would lose its controls.
        t->setParent(form);
    }
}

}  // namespace TaskaMinta
