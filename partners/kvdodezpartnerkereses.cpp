/*
 * Runs a modal customer search over an external connection and hands back the chosen code.
 * DodezUgyfelValasztas presets the search kind and text, KeresesClick has the connection fill the
 * in-memory Eredmeny that the grid shows, and OKClick accepts only a row that has a code. The form
 * owns the connection: it is made at the first search, reused by later ones and closed in DoClose.
 */
#include "partners/kvdodezpartnerkereses.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QComboBox>
#include <QLineEdit>
#include "hooks/interfaceshooks.h"

namespace KVDodezPartnerKereses {

// The numbers are the positions in cmbKeresesTipus, so the two must change together. Any other
// value, such as the -1 of a combo box with no selection, searches by name. The name is given as
// an UPPER expression, not as a bare field name.
QString KeresesMezo(int Tipus)
{
    switch (Tipus) {
    case 0:
        return QStringLiteral("KOD");
    case 2:
        return QStringLiteral("ADOSZAM");
    default:
        return QStringLiteral("UPPER(MEGNEVEZES)");
    }
}

bool DodezUgyfelValasztas(int Tipus, QString& Ertek)
{
    TervixNaplo::Naploz(QStringLiteral("Dodez ügyfél választó ablak létrehozása."));
    std::unique_ptr<Tfrm_KVDodezUgyfelValaszto> f(CreateForm<Tfrm_KVDodezUgyfelValaszto>(nullptr));
    // Only the search kind and text are filled in; the search itself waits for the user's click.
    f->cmbKeresesTipus->setCurrentIndex(Tipus);
    f->edErtek->setText(Ertek);
    const bool ok = f->ShowModal() == mrOk;
    TervixNaplo::Naploz(QStringLiteral("Eredmény: ") + (ok ? QStringLiteral("igen") : QStringLiteral("nem")));
    if (ok) {
        // Eredmeny belongs to the form, so the code is read while f is alive. On cancel Ertek
        // keeps the caller's value.
        Ertek = f->Eredmeny->FieldByName(QStringLiteral("KOD"))->AsString().trimmed();
        TervixNaplo::Naploz(QStringLiteral("Választott érték: ") + Ertek);
    }
    return ok;
}

}  // namespace KVDodezPartnerKereses

Tfrm_KVDodezUgyfelValaszto::Tfrm_KVDodezUgyfelValaszto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    cmbKeresesTipus->addItems({QStringLiteral("Kód"), QStringLiteral("Név"), QStringLiteral("Adószám")});
    cmbKeresesTipus->setCurrentIndex(1);
    edErtek->clear();

    Eredmeny = new TClientDataSet(this);
    Eredmeny->setObjectName(QStringLiteral("Eredmeny"));
    Eredmeny->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    Eredmeny->FieldDefs().Add(QStringLiteral("KOD"), ftWideString, 50);
    Eredmeny->FieldDefs().Add(QStringLiteral("MEGN"), ftWideString, 250);
    Eredmeny->FieldDefs().Add(QStringLiteral("ADOSZAM"), ftWideString, 50);
    Eredmeny->FieldDefs().Add(QStringLiteral("EU_ADOSZAM"), ftWideString, 50);
    // Creates the empty result set with the fields above, so the grid and OKClick have a dataset
    // to work on before the first search.
    Eredmeny->CreateDataSet();
    EredmenySource = new TDataSource(this);
    EredmenySource->SetDataSet(Eredmeny);
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), EredmenySource, {},
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("ID")});
    TableView1->OptionsView().SetGroupByBox(false);
    AddGridColumns(TableView1, {{"KOD", "Kód"}, {"MEGN", "Cég név"}, {"ADOSZAM", "Adószám"},
                                         {"EU_ADOSZAM", "EU Adószam"}}, QStringLiteral("col_"));
    kxdevextools::SetGridViewReadOnly(TableView1);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    // This button gets no modal result of its own; OKClick decides whether the form may close.
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
}

Tfrm_KVDodezUgyfelValaszto::~Tfrm_KVDodezUgyfelValaszto() = default;

void Tfrm_KVDodezUgyfelValaszto::KeresesClick()
{
    const QString ertek = edErtek->text().trimmed();
    edErtek->setText(ertek);
    if (ertek.isEmpty())
        return;
    GuiDatamodule::VarakozoKurzor();
    try {
        // The connection is requested only when there is none yet. If no hook is installed,
        // FKapcsolat stays empty and the search ends with the result set untouched.
        if (!FKapcsolat && InterfacesHooks.DodezKapcsolatProc)
            FKapcsolat = InterfacesHooks.DodezKapcsolatProc();
        if (FKapcsolat) {
            FKapcsolat->Nyitas();
            FKapcsolat->PartnerFilter(KVDodezPartnerKereses::KeresesMezo(cmbKeresesTipus->currentIndex()), ertek,
                                      Eredmeny);
        }
    } catch (const std::exception& e) {
        // The waiting cursor is taken off before the message appears, because this branch returns
        // without reaching the call at the end.
        GuiDatamodule::NormalKurzor();
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return;
    }
    GuiDatamodule::NormalKurzor();
}

void Tfrm_KVDodezUgyfelValaszto::OKClick()
{
    // The code is what the caller receives, so a row with a blank KOD cannot be accepted and the
    // form stays open.
    if (Eredmeny->Active() && !Eredmeny->IsEmpty()
        && !Eredmeny->FieldByName(QStringLiteral("KOD"))->AsString().trimmed().isEmpty())
        SetModalResult(mrOk);
}

void Tfrm_KVDodezUgyfelValaszto::DoClose(TCloseAction& Action)
{
    if (FKapcsolat) {
        // A failure to disconnect is only logged, so it does not keep the form from closing.
        try {
            FKapcsolat->Zaras();
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("Dodez kapcsolat zárása: ") + QString::fromUtf8(e.what()));
        }
    }
    TTervixDevExForm::DoClose(Action);
}
