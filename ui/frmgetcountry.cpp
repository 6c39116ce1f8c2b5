/*
 * Lets the user pick one country from a copy of the country table. SelectCountry creates the form,
 * fills cdsOrszagok, labels its fields and places the cursor before the form is shown. The search
 * box narrows that same data set with a filter, so the grid and the final read share one cursor.
 * After OK the codes and the name come from the record the cursor stands on.
 */
#include "ui/frmgetcountry.h"

#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/kxcountrytools.h"
#include "platform/db/disablecontrols.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

Tfrm_GetCountry::Tfrm_GetCountry(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The data set, source and model are children of the form and are freed with it. The widgets
    // exist only after setupUi, so the grid is connected below it.
    SetPosition(poScreenCenter);
    cdsOrszagok = new TClientDataSet(this);
    cdsOrszagok->setObjectName(QStringLiteral("cdsOrszagok"));
    dsOrszagok = new TDataSource(this);
    dsOrszagok->SetDataSet(cdsOrszagok);
    FModel = new TDataSetModel(this);
    FModel->SetDataSource(dsOrszagok);

    setupUi(this);
    cxGrid1->setModel(FModel);
    SetupRecordGrid(cxGrid1, cdsOrszagok);
    eKereses->OnChange = [this](QObject* s) { eKeresesChange(s); };
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(btnOk); });
}

Tfrm_GetCountry::~Tfrm_GetCountry()
{
    // Called here because virtual calls still reach this class; in the base destructor they no
    // longer would.
    BeforeDestruction();
}

void Tfrm_GetCountry::eKeresesChange(QObject*)
{
    const QString text = eKereses->Text().trimmed();
    const TDisableControls disabled(cdsOrszagok);
    if (text.isEmpty()) {
        cdsOrszagok->SetFiltered(false);
    } else {
        QString literal = text;
        // A quote inside the text is doubled so that it does not end the literal: d'I gives nev =
        // 'd''I*'. The closing star matches names that begin with the text.
        literal.replace(QLatin1Char('\''), QLatin1String("''"));
        cdsOrszagok->SetFilterOptions(foCaseInsensitive);
        cdsOrszagok->SetFilter(QStringLiteral("nev = '%1*'").arg(literal));
        cdsOrszagok->SetFiltered(true);
    }
}

void Tfrm_GetCountry::btnOkClick(QObject*)
{
    // When the filter leaves no record there is nothing to return, so the form stays open.
    if (cdsOrszagok->RecordCount() > 0)
        SetModalResult(mrOk);
}

namespace frmGetCountry {

// The three arguments are written only after OK; on cancel they keep their values. Only Alpha2 is
// used to choose the starting record.
bool SelectCountry(QString& Alpha2, QString& Alpha3, QString& Name)
{
    std::unique_ptr<Tfrm_GetCountry, TFormDeleter> form(CreateForm<Tfrm_GetCountry>(nullptr));
    TClientDataSet* ds = form->cdsOrszagok;
    kxcountrytools::CopyCountryTable(ds, QStringLiteral("nev"));
    ds->FieldByName(QStringLiteral("NEV"))->SetDisplayLabel(QStringLiteral("Ország"));
    ds->FieldByName(QStringLiteral("KOD2"))->SetDisplayLabel(QStringLiteral("ISO 2 kód"));
    ds->FieldByName(QStringLiteral("KOD3"))->SetDisplayLabel(QStringLiteral("ISO kód 3"));
    ds->FieldByName(QStringLiteral("ORSZAGKOD"))->SetVisible(false);
    form->FModel->SetDataSource(nullptr);   // the columns again, with their labels
    form->FModel->SetDataSource(form->dsOrszagok);
    QHeaderView* hh = form->cxGrid1->horizontalHeader();
    // moveSection counts in visual positions, so the model's column number is translated first.
    hh->moveSection(hh->visualIndex(form->FModel->ColumnOfField(ds->FieldByName(QStringLiteral("NEV")))), 0);
    kxcountrytools::LocateKod2(ds, QStringLiteral("HU"));
    // Comes after the HU lookup, so a country found by Alpha2 decides the starting row.
    kxcountrytools::LocateKod2(ds, Alpha2);
    // RecNo counts from 1 and grid rows from 0: record 5 is row 4.
    form->cxGrid1->selectRow(ds->RecNo() - 1);
    if (form->ShowModal() != mrOk)
        return false;
    Alpha2 = ds->FieldByName(QStringLiteral("kod2"))->AsString();
    Alpha3 = ds->FieldByName(QStringLiteral("kod3"))->AsString();
    Name = ds->FieldByName(QStringLiteral("nev"))->AsString();
    return true;
}

}  // namespace frmGetCountry
