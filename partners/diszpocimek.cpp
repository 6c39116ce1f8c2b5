/*
 * Lets the user pick one of a partner's stored addresses and copies it into the caller's row.
 * DiszpoCimValasztas loads the list by the partner parameter, shows the list form and, after OK,
 * copies the chosen fields by name. New and changed addresses go through the editor form, which
 * works directly on the list's dataset. The list form puts the row into insert or edit state
 * first, and posts or cancels it according to the editor's answer.
 */
#include "partners/diszpocimek.h"

#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

TdiszpocimekForm::TdiszpocimekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qCimek = CreateTervixQuery(this, QStringLiteral("select * from parcimek where partner = :partner order by ceg, kod"),
                               true, QStringLiteral("kod"), QStringLiteral("parcimek_kod_seq"));
    qCimek->setObjectName(QStringLiteral("qCimek"));
    dsCimek = new TDataSource(this);
    dsCimek->setObjectName(QStringLiteral("dsCimek"));
    dsCimek->SetDataSet(qCimek);
    // Init binds the grid to dsCimek, so the data source has to exist by now.
    Init();
}

TdiszpocimekForm::~TdiszpocimekForm() = default;

// The design is diszpocimek.ui; the grid's column here.
void TdiszpocimekForm::Init()
{
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsCimek, {{"colCeg", "ceg", "Cég név"}});
    connect(btnUjCim, &QPushButton::clicked, this, [this] { UjCimClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

void TdiszpocimekForm::UjCimClick()
{
    qCimek->Append();
    if (UjParcimek::UjParcimMegnyitas(qCimek)) {
        // The partner comes from the list's own query parameter, so a new address belongs to the
        // partner being shown. It has to be set before Post.
        qCimek->FieldByName(QStringLiteral("partner"))
            ->SetAsInteger(qCimek->ParamByName(QStringLiteral("partner"))->AsInteger());
        qCimek->Post();
    } else {
        // Drops the row that Append began, so a cancelled editor leaves no new address behind.
        qCimek->Cancel();
    }
}

void TdiszpocimekForm::ModositasClick()
{
    // Editing needs a current row; with a closed or empty list the click does nothing.
    if (!qCimek->Active() || qCimek->IsEmpty())
        return;
    qCimek->Edit();
    if (UjParcimek::UjParcimMegnyitas(qCimek))
        qCimek->Post();
    else
        qCimek->Cancel();
}

void TdiszpocimekForm::TorlesClick()
{
    PartnerRacs::SorTorles(qCimek);
}

TUjParcimekForm::TUjParcimekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsCim = new TDataSource(this);
    dsCim->setObjectName(QStringLiteral("dsCim"));
    Init();
}

TUjParcimekForm::~TUjParcimekForm() = default;

void TUjParcimekForm::Init()
{
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

namespace diszpocimek {

void DiszpoCimValasztas(TDataSet* Query)
{
    // The form has no owner and is destroyed through f. It must live until the copying below ends,
    // because the chosen row is read from its qCimek.
    std::unique_ptr<TdiszpocimekForm, TFormDeleter> f(CreateForm<TdiszpocimekForm>(nullptr));
    TervixQuery::ReopenByParam(f->qCimek, QStringLiteral("partner"),
                               Query->FieldByName(QStringLiteral("partner"))->AsInteger(), true);
    // OK can also be pressed on an empty list; the caller's row then stays as it was, just as on
    // cancel.
    if (f->ShowModal() != mrOk || f->qCimek->IsEmpty())
        return;
    // A row already being edited or inserted keeps its pending changes. Nothing is posted here, so
    // the row is left in that state for the caller.
    if (Query->State() != dsEdit && Query->State() != dsInsert)
        Query->Edit();
    for (const char* m : {"Ceg", "Isz", "Varos", "Utca"}) {
        const QString mezo = QString::fromLatin1(m);
        Query->FieldByName(mezo)->SetAsString(f->qCimek->FieldByName(mezo)->AsString());
    }
}

}  // namespace diszpocimek

namespace UjParcimek {

bool UjParcimMegnyitas(TDataSet* Query)
{
    std::unique_ptr<TUjParcimekForm, TFormDeleter> f(CreateForm<TUjParcimekForm>(nullptr));
    f->dsCim->SetDataSet(Query);
    f->edCeg->setFocus();
    const bool ok = f->ShowModal() == mrOk;
    // The dataset is the caller's and outlives this form, so it is detached on OK and on cancel
    // alike, before the caller posts or cancels.
    f->dsCim->SetDataSet(nullptr);
    return ok;
}

}  // namespace UjParcimek
