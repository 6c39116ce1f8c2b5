/*
 * Lets the user pick from addresses already used on a partner's delivery notes and copies the
 * picked one into the caller's address data set. SzallitasiCimValasztas creates the form, runs its
 * query for the partner, arranges the columns and shows the window, unless there is nothing to
 * choose from. Each press of btnListahozAd appends and posts one record in FCimek, and the window
 * stays open for the next.
 */
#include "ui/szallcimek.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/layoutcontrol.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using frmTervixMsgDialog::TervixShowMessage;

TSzallCimekForm::TSzallCimekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Distinct folds repeated deliveries to one address into a single row. The limit applies after
    // the sorting, so of 30 addresses the first 25 by ceg, isz and utca are listed.
    SzallitoCimek = CreateTervixQuery(
        this, QStringLiteral("select distinct partner, ceg, varos, utca, isz from szallito where partner=:pkod"
                             " order by ceg, isz, utca limit 25"));
    SzallitoCimek->setObjectName(QStringLiteral("SzallitoCimek"));
    SzallitoCimekSource = new TDataSource(this);
    SzallitoCimekSource->SetDataSet(SzallitoCimek);
    FModel = new TDataSetModel(this);
    FModel->SetDataSource(SzallitoCimekSource);
    // Creates cxGrid1 and the buttons, so the lines that use them must follow it.
    setupUi(this);
    cxGrid1->setModel(FModel);
    SetupRecordGrid(cxGrid1, SzallitoCimek);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnListahozAd, &QPushButton::clicked, this, [this] { btnListahozAdClick(btnListahozAd); });
}

TSzallCimekForm::~TSzallCimekForm()
{
    BeforeDestruction();
}

void TSzallCimekForm::btnListahozAdClick(QObject*)
{
    // FCimek turns null if the caller's data set is destroyed; in that case, or with no source
    // row, nothing is appended.
    if (!FCimek || !SzallitoCimek->Active() || SzallitoCimek->IsEmpty())
        return;
    FCimek->Append();
    if (auto* q = qobject_cast<TTervixQuery*>(FCimek.data())) {
        q->RekordMasolas(SzallitoCimek, QString(), QString());
    } else {
        // For other kinds of data set the fields are matched by name, and those the target lacks
        // are skipped: without a varos field there, the city is simply left out.
        for (TField* f : SzallitoCimek->Fields())
            if (TField* d = FCimek->FindField(f->FieldName()))
                d->Assign(f);
    }
    FCimek->Post();
    TervixShowMessage(QStringLiteral("Az új cím rögzítve."));
}

namespace SzallCimek {

void SzallitasiCimValasztas(TDataSet* PartnerCimek, int PartnerKod)
{
    std::unique_ptr<TSzallCimekForm, TFormDeleter> form(CreateForm<TSzallCimekForm>(nullptr));
    form->FCimek = PartnerCimek;
    // The query is run before the lines below look up its fields and before the test for an empty
    // result.
    TervixQuery::ReopenByParam(form->SzallitoCimek, QStringLiteral("pkod"), PartnerKod, true);
    form->SzallitoCimek->FieldByName(QStringLiteral("ceg"))->SetDisplayLabel(QStringLiteral("Cég"));
    form->SzallitoCimek->FieldByName(QStringLiteral("isz"))->SetDisplayLabel(QStringLiteral("I.sz."));
    form->SzallitoCimek->FieldByName(QStringLiteral("varos"))->SetDisplayLabel(QStringLiteral("Város"));
    form->SzallitoCimek->FieldByName(QStringLiteral("utca"))->SetDisplayLabel(QStringLiteral("Utca"));
    form->SzallitoCimek->FieldByName(QStringLiteral("partner"))->SetVisible(false);
    form->FModel->SetDataSource(nullptr);   // the columns again, with their labels
    form->FModel->SetDataSource(form->SzallitoCimekSource);
    QHeaderView* hh = form->cxGrid1->horizontalHeader();
    const char* order[] = {"ceg", "isz", "varos", "utca"};
    // Each column's place is looked up afresh, since every move shifts the others. From ceg,
    // varos, utca, isz the second step moves isz from 3 to 1, which gives ceg, isz, varos, utca,
    // and the last two steps change nothing.
    for (int i = 0; i < 4; ++i)
        hh->moveSection(hh->visualIndex(form->FModel->ColumnOfField(
                            form->SzallitoCimek->FieldByName(QString::fromLatin1(order[i])))),
                        i);
    // Tells the user and returns without showing the window; the smart pointer disposes of the
    // form.
    if (form->SzallitoCimek->IsEmpty()) {
        TervixShowMessage(QStringLiteral("A partnek nincs még szállítólevele!"));
        return;
    }
    form->ShowModal();
}

}  // namespace SzallCimek
