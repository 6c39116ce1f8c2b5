/*
 * Edits the prepress categories in a grid and supplies the list of active ones to combos
 * elsewhere. The form reads the whole table and hides inactive rows with a filter on the client,
 * while the combo lists leave them out in SQL. Deleting therefore only clears x_aktiv and
 * refreshes the filter. An open combo list does not follow changes made in the form until it is
 * reopened.
 */
#include "costing/editor/prepresstorzs.h"

#include "costing/editor/torzsracs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

using TervixNaplo::NaplozHiba;

using TervixCommonTools::AktUserKod;
using TervixCommonTools::CrossTrans;

TPrepressTorzsForm::TPrepressTorzsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qPrepress = TorzsRacs::Tabla(this, QStringLiteral("select * from prepresskat order by kod"),
                                 QStringLiteral("prepresskat"), QStringLiteral("kod"), QStringLiteral("qPrepress"));
    // The SQL has no condition on x_aktiv, so this filter alone keeps deleted categories out of
    // the grid.
    qPrepress->OnFilterRecord = [](TDataSet* ds, bool& Accept) {
        Accept = ds->FieldByName(QStringLiteral("x_aktiv"))->AsBoolean();
    };
    qPrepress->SetFiltered(true);
    dsPrepress = TorzsRacs::Forras(this, qPrepress, QStringLiteral("dsPrepress"));

    setupUi(this);
    cbFestektipus->SetItems({QStringLiteral("H"), QStringLiteral("L"), QStringLiteral("-")});
    const TGridColumns tvPrepressOszlopok = {{QStringLiteral("nev"), QStringLiteral("Megnevezés"), {}, 0, true, true}};
    tvPrepress = CreateGridView(cxGrid1, QStringLiteral("tvPrepress"), dsPrepress, tvPrepressOszlopok,
                                {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col")});
    const bool festek = TNyomdaProfil::Aktualis().PrepressFestekRacs();
    grpFestek->setVisible(festek);
    grpRacs->setVisible(festek);
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
    // Opened last, when the grid and the editors are already set up.
    qPrepress->Open();
}

TPrepressTorzsForm::~TPrepressTorzsForm() = default;

// Stores an open edit, then appends. x_aktiv is set at once because the filter accepts only active
// rows. If the name is not given, the appended row is dropped and nothing reaches the table.
void TPrepressTorzsForm::UjSorClick()
{
    if (qPrepress->State() != dsBrowse)
        qPrepress->Post();
    qPrepress->Append();
    qPrepress->FBN(QStringLiteral("x_aktiv"))->SetAsBoolean(true);
    qPrepress->FBN(QStringLiteral("x_ins_user"))->SetAsInteger(AktUserKod);
    qPrepress->FBN(QStringLiteral("x_ins_date"))->SetAsDateTime(Now());
    if (MTetel::MezoErtekBevitel(dsPrepress, QStringLiteral("nev")))
        qPrepress->Post();
    else
        qPrepress->Cancel();
}

void TPrepressTorzsForm::TorlesClick()
{
    if (qPrepress->IsEmpty() ||
        !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törli a kijelölt sort?"))))
        return;
    try {
        // The row may already be in edit state from the bound editors; its other pending changes
        // are then stored together with the deletion marks.
        if (qPrepress->State() == dsBrowse)
            qPrepress->Edit();
        qPrepress->FBN(QStringLiteral("x_aktiv"))->SetAsBoolean(false);
        qPrepress->FBN(QStringLiteral("x_mod_user"))->SetAsInteger(AktUserKod);
        qPrepress->FBN(QStringLiteral("x_mod_date"))->SetAsDateTime(Now());
        qPrepress->Post();
        // The filter takes the row out of the list.
        qPrepress->SetFiltered(false);
        qPrepress->SetFiltered(true);
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        // Returns the row to its stored values, so a failed deletion is not posted later by
        // DoClose or UjSorClick.
        if (qPrepress->State() != dsBrowse)
            qPrepress->Cancel();
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A törlés nem sikerült: ")) + e.Message());
    }
}

// A pending edit is stored before the query is closed, since closing the data set would lose it.
void TPrepressTorzsForm::DoClose(TCloseAction& Action)
{
    if (qPrepress->Active() && qPrepress->State() != dsBrowse)
        qPrepress->Post();
    qPrepress->Close();
    TTervixDevExForm::DoClose(Action);
}

namespace PrepressTorzs {

QString KategoriaListaSQL() { return QStringLiteral("select kod, nev from prepresskat where x_aktiv=true"); }

// Returns only after the form is closed, so a caller can reopen its category list straight
// afterwards.
void PrepressTorzsMegnyitas()
{
    TPrepressTorzsForm f;
    f.ShowModal();
}

}  // namespace PrepressTorzs

namespace PrepressTorzs {

// The combo keeps kod as its value and shows nev. The data source is given the same Owner as the
// query, so both live as long as the form that holds the combo. Reopening the returned query is
// enough to refresh the list; the binding stays.
TTervixQuery* KategoriaLista(TcxLookupComboBox* Combo, QObject* Owner)
{
    TTervixQuery* q =
        CreateTervixQuery(Owner, QStringLiteral("select kod, nev from prepresskat where x_aktiv=true order by nev"));
    auto* ds = new TDataSource(Owner);
    ds->SetDataSet(q);
    Combo->SetListSource(ds);
    Combo->SetKeyFieldNames(QStringLiteral("kod"));
    Combo->SetListFieldNames(QStringLiteral("nev"));
    q->Open();
    return q;
}

}  // namespace PrepressTorzs
