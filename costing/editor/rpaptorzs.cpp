/*
 * Sets up the editing form for the paper records in srpapir on top of a general material form.
 * RPapCsalad describes the table to the base class, while this class adds the group lists, the
 * prepress list, the group filter and what the installation's profile changes on screen. The lists
 * are opened again at each showing, before the base class takes over.
 */
#include "costing/editor/rpaptorzs.h"

#include "costing/editor/prepresstorzs.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QLabel>

using TervixCommonTools::CrossTrans;

namespace {

// The base class is constructed from this description, so it has to be a free function that needs
// nothing from the form.
TAnyagTorzsCsalad RPapCsalad()
{
    TAnyagTorzsCsalad c;
    c.Sql = QStringLiteral("select * from srpapir order by nev");
    c.Kulcs = QStringLiteral("kod");
    c.Szekvencia = QStringLiteral("srpapir_kod_seq");
    c.NevMezo = QStringLiteral("nev");
    c.CsoportMezo = QStringLiteral("PCSOPORT");
    c.NevUtanFokusz = QStringLiteral("edSuly");
    c.TorlesKerdes = QStringLiteral("Valóban törölni kívánja a %1 papírt?");
    c.Oszlopok = {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                  {QStringLiteral("suly"), QStringLiteral("g/m2")},
                  {QStringLiteral("x"), QStringLiteral("Szél.")},
                  {QStringLiteral("kgar"), QStringLiteral("Ár")}};
    return c;
}

// The combo shows nev while its value is kod, which is why SzuresValtozas can read the value as a
// number.
void LookupLista(TcxLookupComboBox* cb, TDataSource* ds)
{
    cb->SetListSource(ds);
    cb->SetKeyFieldNames(QStringLiteral("kod"));
    cb->SetListFieldNames(QStringLiteral("nev"));
}

}  // namespace

TRPapTorzsForm::TRPapTorzsForm(QObject* AOwner) : TAnyagTorzsAlap(RPapCsalad(), AOwner)
{
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from pcsoport order by nev"));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    Init();
}

TRPapTorzsForm::~TRPapTorzsForm() = default;

void TRPapTorzsForm::Init()
{
    // Creates the widgets, so it has to come before the lines that connect or fill them.
    setupUi(this);
    Kapcsolas(cxGrid1, btnUj, btnTorles, nullptr, btnBezaras);
    LookupLista(cbSzuroCsoport, dsCsoportok);
    LookupLista(cbCsoport, dsCsoportok);
    FPrepressLista = PrepressTorzs::KategoriaLista(edPrepress, this);
    connect(chkSzures, &QCheckBox::toggled, this, [this] { SzuresValtozas(); });
    cbSzuroCsoport->OnEditValueChanged = [this](QObject*) { SzuresValtozas(); };

    const bool rejtett = TNyomdaProfil::Aktualis().Csalad1();
    // Fields and their captions are switched together, so no caption is left without its field.
    for (QWidget* w : {static_cast<QWidget*>(edNyomasmod), static_cast<QWidget*>(edHozmod),
                       static_cast<QWidget*>(edFestekmod), static_cast<QWidget*>(lblNyomasmod),
                       static_cast<QWidget*>(lblHozmod), static_cast<QWidget*>(lblFestekmod)})
        w->setVisible(!rejtett);
    lblArEgyseg->setText(CrossTrans(RPapTorzs::ArEgyseg()));
}

void TRPapTorzsForm::DoShow()
{
    // Reopening picks up groups changed since the last showing, and the combos have their entries
    // before the base class shows the records.
    qCsoportok->Close();
    qCsoportok->Open();
    FPrepressLista->Close();
    FPrepressLista->Open();
    TAnyagTorzsAlap::DoShow();
}

void TRPapTorzsForm::SzuresValtozas()
{
    const QVariant v = cbSzuroCsoport->EditValue();
    // Unticking the box passes 0 even when a group is still chosen; with the box ticked and group
    // 7 chosen, 7 is passed.
    SetCsoportSzuro(chkSzures->isChecked() && !v.isNull() ? v.toInt() : 0);
}

namespace RPapTorzs {

QString ArEgyseg()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // This gives only the unit's text for the price label; no price is converted here.
    return p.Csalad1() || p.Csalad427() || p.Csalad488() ? QStringLiteral("Ft/kg") : QStringLiteral("EUR/t");
}

void RPapTorzsMutatas()
{
    std::unique_ptr<TRPapTorzsForm, TFormDeleter> f(CreateForm<TRPapTorzsForm>(nullptr));
    f->ShowModal();
}

}  // namespace RPapTorzs
