/*
 * Builds the stamp article window around a single query on belyegzo, which a data source feeds to
 * a read-only grid. Since the grid can't be edited, changes go through the dataset: a new article
 * is appended and posted, a selected one deleted. Search, insertion and deletion act on the same
 * current row, which is also what the caller reads after the window closes. Showing the window
 * opens the query if it isn't open yet.
 */
#include "invoicing/belyegzo.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include "platform/core/utf8.h"

namespace {
using TervixRovid::Ford;
}  // namespace

TBelyegzoForm::TBelyegzoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Belyegzo = CreateTervixQuery(this, L("select * from belyegzo order by kod"), true, L("kod"));
    Belyegzo->setObjectName(L("Belyegzo"));
    Belyegzo->SetUpdatingTable(L("belyegzo"));
    kxdstools::SetFieldFormatsOnOpen(Belyegzo, {L("ear=,0.00")});
    dsBelyegzo = new TDataSource(this);
    dsBelyegzo->setObjectName(L("dsBelyegzo"));
    dsBelyegzo->SetDataSet(Belyegzo);
    setupUi(this);
    tvBelyegzo = CreateGridView(gBelyegzo, L("tvBelyegzo"), dsBelyegzo,
                                {{"kod", Ford("Cikkszám")},
                                 {"nev", Ford("Megnevezés")},
                                 {"vtsz", Ford("VTSz")},
                                 {"ear", Ford("E.ár")}},
                                {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod")});
    connect(edKereses, &QLineEdit::textEdited, this, [this](const QString& t) { Kereses(t); });
    connect(btnUj, &QPushButton::clicked, this, [this] { UjCikkClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    OnShow = [this](QObject*) { FormShow(); };
    OnClose = [this](QObject*, TCloseAction&) {
        // A row still being edited or inserted is posted on closing, whichever button closed the
        // window.
        if (Belyegzo->State() == dsEdit || Belyegzo->State() == dsInsert)
            Belyegzo->Post();
    };
}

TBelyegzoForm::~TBelyegzoForm() = default;

void TBelyegzoForm::FormShow()
{
    edKereses->setFocus();
    edKereses->selectAll();
    // An already open query isn't opened again, so its current row survives a second showing.
    if (!Belyegzo->Active())
        Belyegzo->Open();
}

void TBelyegzoForm::Kereses(const QString& Kod)
{
    if (Belyegzo->Active())
        Belyegzo->Locate(L("kod"), Kod);
}

void TBelyegzoForm::UjCikkClick()
{
    if (!Belyegzo->Active())
        Belyegzo->Open();
    // The article's number is its key: the one typed in the search box.
    const QString kod = edKereses->text().trimmed();
    if (kod.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A cikkszám nincs kitöltve!"));
        return;
    }
    // The key is filled in before the name is asked for, so a refused name prompt cancels the
    // whole new row and nothing is stored.
    Belyegzo->Append();
    Belyegzo->FieldByName(L("kod"))->SetAsString(kod);
    if (MTetel::MezoErtekBevitel(dsBelyegzo, L("nev")))
        Belyegzo->Post();
    else
        Belyegzo->Cancel();
}

void TBelyegzoForm::TorlesClick()
{
    // The tests run left to right: without a current row the question isn't asked at all.
    if (!Belyegzo->Active() || Belyegzo->IsEmpty()
        || !frmTervixMsgDialog::TervixQuestion(Ford("Valóban törli a kiválasztott cikket?")))
        return;
    try {
        Belyegzo->Delete();
    } catch (const std::exception& e) {
        // A referenced article stays; the user sees it still listed.
        TervixNaplo::NaplozHiba(L("Bélyegző cikk törlése: ") + QString::fromUtf8(e.what()));
        Belyegzo->Cancel();
    }
}
