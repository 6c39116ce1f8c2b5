/*
 * Lets the user edit pallet counts directly in a table the caller owns, with a row of navigator
 * buttons. RaklapokBekerese creates the form, Kotes ties grid and data source to the table, and
 * the modal loop runs on top of that. Button clicks act on the table, and both the clicks and the
 * data source's events end in NavigatorAllapot, which works out the enabled buttons from the
 * table's state. Kotes has to run before ShowModal, as the grid view exists only from then on.
 */
#include "dispatch/pallets/getraklapok.h"

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <functional>

#include <memory>

TGetRaklapokForm::TGetRaklapokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    FSource = new TDataSource(this);
    FSource->setObjectName(QStringLiteral("dsRaklapok"));
    // Wraps a table action for a button: F runs only while a table is bound and open.
    // NavigatorAllapot follows in either case, because taking a bookmark moves no row and yet has
    // to enable btnKonyvjelzore.
    auto gomb = [this](QPushButton* B, std::function<void(TDataSet*)> F) {
        connect(B, &QPushButton::clicked, this, [this, F] {
            if (FTabla != nullptr && FTabla->Active())
                F(FTabla);
            NavigatorAllapot();
        });
    };
    gomb(btnElso, [](TDataSet* T) { T->First(); });
    gomb(btnElozo, [](TDataSet* T) { T->Prior(); });
    gomb(btnKovetkezo, [](TDataSet* T) { T->Next(); });
    gomb(btnUtolso, [](TDataSet* T) { T->Last(); });
    gomb(btnSzerkesztes, [](TDataSet* T) {
        if (!T->IsEmpty())
            T->Edit();
    });
    gomb(btnRogzites, [](TDataSet* T) { T->Post(); });
    gomb(btnElvetes, [](TDataSet* T) { T->Cancel(); });
    gomb(btnFrissites, [](TDataSet* T) { T->Refresh(); });
    gomb(btnKonyvjelzo, [this](TDataSet* T) { FKonyvjelzo = T->GetBookmark(); });
    // The bookmark is tested again at the click, since its row may have gone after a refresh.
    gomb(btnKonyvjelzore, [this](TDataSet* T) {
        if (T->BookmarkValid(FKonyvjelzo))
            T->GotoBookmark(FKonyvjelzo);
    });
    connect(btnSzures, &QPushButton::toggled, this, [this](bool Be) {
        if (tvRaklapok != nullptr)
            tvRaklapok->FilterRow().SetVisible(Be);
    });
}

void TGetRaklapokForm::NavigatorAllapot()
{
    const bool nyitott = FTabla != nullptr && FTabla->Active();
    const bool szerkeszt = nyitott && (FTabla->State() == dsEdit || FTabla->State() == dsInsert);
    const bool van = nyitott && !FTabla->IsEmpty();
    // Eof and Bof turn true only past the ends: the position tells the ends.
    const int hely = van ? FTabla->RecNo() : 0;
    // With 3 rows and RecNo 3, hely > 1 leaves first and previous enabled, while 3 < 3 disables
    // next and last. On an empty table van is false and all four are off.
    for (QPushButton* b : {btnElso, btnElozo})
        b->setEnabled(van && !szerkeszt && hely > 1);
    for (QPushButton* b : {btnKovetkezo, btnUtolso})
        b->setEnabled(van && !szerkeszt && hely < FTabla->RecordCount());
    btnSzerkesztes->setEnabled(van && !szerkeszt);
    btnRogzites->setEnabled(szerkeszt);
    btnElvetes->setEnabled(szerkeszt);
    btnFrissites->setEnabled(nyitott && !szerkeszt);
    btnKonyvjelzo->setEnabled(van);
    btnKonyvjelzore->setEnabled(van && FTabla->BookmarkValid(FKonyvjelzo));
}

TGetRaklapokForm::~TGetRaklapokForm()
{
    BeforeDestruction();
}

void TGetRaklapokForm::Kotes(TDataSet* Tabla)
{
    FTabla = Tabla;
    FSource->SetDataSet(Tabla);
    const TGridColumns oszlopok = {
        {QStringLiteral("nev"), QString::fromUtf8("Megnevezés"), {}, 0, true, true},
        {QStringLiteral("oda"), QString::fromUtf8("Átadott"), {}, 0, true, false, QStringLiteral("# ###")},
        {QStringLiteral("vissza"), QString::fromUtf8("Visszavett"), {}, 0, true, false, QStringLiteral("# ###")},
    };
    // Rows are neither added nor deleted here: the caller gives the kinds.
    tvRaklapok = CreateGridView(cxGrid1, QStringLiteral("tvRaklapok"), FSource, oszlopok,
                                {.Appending = false, .Inserting = false, .Deleting = false,
                                 .ColumnPrefix = QStringLiteral("tvRaklapok")});
    tvRaklapok->OptionsView().SetFooter(true);
    tvRaklapok->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("oda"), skSum, QStringLiteral("# ###"));
    tvRaklapok->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("vissza"), skSum, QStringLiteral("# ###"));
    FSource->OnStateChange = [this](TDataSource*) { NavigatorAllapot(); };
    FSource->OnDataChange = [this](TDataSource*, TField*) { NavigatorAllapot(); };
    // The two handlers report later changes only; this call sets the buttons for the state the
    // table has now.
    NavigatorAllapot();
}

namespace GetRaklapok {

bool RaklapokBekerese(TDataSet* Tabla)
{
    std::unique_ptr<TGetRaklapokForm> f(CreateForm<TGetRaklapokForm>(nullptr));
    f->Kotes(Tabla);
    const TModalResult r = f->ShowModal();
    // Runs after Cancel as well, so false tells the caller which button closed the dialog, not
    // that the table is unchanged. The table's state is read here, so Tabla must not be null.
    if (Tabla->State() == dsEdit || Tabla->State() == dsInsert)
        Tabla->Post();
    return r == mrOk;
}

}  // namespace GetRaklapok
