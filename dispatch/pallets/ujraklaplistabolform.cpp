/*
 * Turns typed or pasted piece counts into pallets created through an open pallet editor. Import
 * lines and hand-typed rows land in one in-memory list, which is read back in order, confirmed by
 * a question and handed to the editor in one call. FSzerkeszto has to be set before Letrehozas,
 * which otherwise returns false without a message.
 */
#include "dispatch/pallets/ujraklaplistabolform.h"

#include "dispatch/pallets/ujraklapcimkeform.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"

#include <QPlainTextEdit>

#include "platform/core/utf8.h"

TUjRaklapListabolForm::TUjRaklapListabolForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The list and its source are built before the grid view, which binds to dsLista; gridLista
    // itself exists only after setupUi.
    mdLista = new TClientDataSet(this);
    mdLista->setObjectName(QStringLiteral("mdLista"));
    mdLista->FieldDefs().Add(QStringLiteral("db"), ftInteger);
    mdLista->CreateDataSet();
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(mdLista);
    setupUi(this);
    tvLista = CreateGridView(gridLista, QStringLiteral("tvLista"), dsLista, {{QStringLiteral("db"), L("Darab/paletta")}},
                             {.Appending = true, .Inserting = true, .Deleting = true,
                              .ColumnPrefix = QStringLiteral("tvLista")});
    tvLista->OptionsView().SetFooter(true);
    tvLista->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("db"), skSum, L("# ### ###"));
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnLetrehoz, &QPushButton::clicked, this, [this] { Letrehozas(false); });
    connect(btnLetrehozNyomtat, &QPushButton::clicked, this, [this] { Letrehozas(true); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjRaklapListabolForm::~TUjRaklapListabolForm() = default;

void TUjRaklapListabolForm::btnFelveszClick()
{
    if (mdLista->State() == dsEdit || mdLista->State() == dsInsert)
        mdLista->Post();
    // Lines without a usable number, or with one too large for an int, are skipped. The import
    // text stays, so another press appends its counts again.
    for (const QString& sor : memImport->toPlainText().split(u'\n')) {
        bool ok = false;
        const int db = TervixUtils::CsakSzamjegyek(sor, QStringLiteral("0"), 0).toInt(&ok);
        if (!ok || db <= 0)
            continue;
        mdLista->Append();
        mdLista->FieldByName(QStringLiteral("db"))->SetAsInteger(db);
        mdLista->Post();
    }
}

QList<int> TUjRaklapListabolForm::Darabok()
{
    // Rows of 0 or less are left out: 500, 0, 300 gives {500, 300}, and the question then names 2
    // pallets.
    QList<int> r;
    for (mdLista->First(); !mdLista->Eof(); mdLista->Next())
        if (mdLista->FieldByName(QStringLiteral("db"))->AsInteger() > 0)
            r << mdLista->FieldByName(QStringLiteral("db"))->AsInteger();
    return r;
}

bool TUjRaklapListabolForm::Letrehozas(bool Nyomtat)
{
    // Finishes a row still being typed, so that its count is in the list before the list is read.
    if (mdLista->State() == dsEdit || mdLista->State() == dsInsert)
        mdLista->Post();
    const QList<int> darabok = Darabok();
    if (darabok.isEmpty() || !FSzerkeszto)
        return false;
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban létrehoz ") + QString::number(darabok.size()) + L(" palettát?"),
                                            -1, this, false, 48))
        return false;
    // On failure the window stays open with its rows, so the user can try again.
    if (!FSzerkeszto->ListabolLetrehozas(darabok, Nyomtat))
        return false;
    SetModalResult(mrOk);
    return true;
}
