/*
 * Maintains the board materials in tablapapir. TablaCsalad describes the table to the general
 * material form TAnyagTorzsAlap, and the class adds what is particular to boards: groups, standard
 * sizes, export and starting values. Init wires the widgets once, while DoShow reloads the groups
 * at each showing. The group chosen in the filter both narrows the list and becomes the group of a
 * new row.
 */
#include "costing/parts/tabpapir.h"

#include "costing/editor/meret.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QLabel>

namespace {

TAnyagTorzsCsalad TablaCsalad()
{
    TAnyagTorzsCsalad c;
    c.Sql = QStringLiteral("select * from tablapapir order by nev");
    c.Kulcs = QStringLiteral("id");
    c.Szekvencia = QStringLiteral("tablapapir_id_seq");
    c.NevMezo = QStringLiteral("nev");
    c.CsoportMezo = QStringLiteral("pcsoport");
    // Refers to an input field of the form by name, so renaming the widget has to be followed
    // here.
    c.NevUtanFokusz = QStringLiteral("edSuly");
    c.Oszlopok = {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                  {QStringLiteral("suly"), QStringLiteral("Súly")},
                  {QStringLiteral("x"), QStringLiteral("X")},
                  {QStringLiteral("y"), QStringLiteral("Y")},
                  {QStringLiteral("kgar"), QStringLiteral("Ár")}};
    return c;
}

}  // namespace

TTabPapirForm::TTabPapirForm(QObject* AOwner) : TAnyagTorzsAlap(TablaCsalad(), AOwner)
{
    // Has to exist before Init, which attaches it to the data source of the group lists.
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from pcsoport order by nev"));
    Init();
}

TTabPapirForm::~TTabPapirForm() = default;

void TTabPapirForm::Init()
{
    setupUi(this);
    rgAnyageur->SetItems({{QStringLiteral("EUR"), true}, {QStringLiteral("Ft"), false}});
    rgAnyageur->SetColumns(2);
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { SzabvanyClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { ExportClick(); });
    // The grid and the four standard buttons are handed to the base class; only the buttons for
    // the standard size and the export are connected here.
    Kapcsolas(cxGrid1, btnUj, btnTorles, btnMasolas, btnKilepes);
    auto* ds = new TDataSource(this);
    ds->SetDataSet(qCsoportok);
    // The filter and the row's own group field share one list source, so reopening qCsoportok in
    // DoShow refreshes both.
    for (TcxLookupComboBox* cb : {cbSzuroCsoport, cbCsoport}) {
        cb->SetListSource(ds);
        cb->SetKeyFieldNames(QStringLiteral("kod"));
        cb->SetListFieldNames(QStringLiteral("nev"));
    }
    rgVaghato->SetItems({{QStringLiteral("Igen"), true}, {QStringLiteral("Nem"), false}});
    rgVaghato->SetColumns(2);
    cbHullamtipus->SetItems({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("BC"),
                                QStringLiteral("BB"), QStringLiteral("EB"), QStringLiteral("EF"), QStringLiteral("BCC"),
                                QStringLiteral("BAC")});
    cbAnyagtipus->SetItems({QStringLiteral("Papír"), QStringLiteral("Vinyl"), QStringLiteral("PVC"), QStringLiteral("Textil"),
                               QStringLiteral("Táblás"), QStringLiteral("Blueback ofszet"), QString()});
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The casts give the list a single element type; the widgets are of different classes, from
    // which the loop could not deduce one. Hiding affects only the display and leaves the stored
    // values alone.
    for (QWidget* w : {static_cast<QWidget*>(lblBursting), static_cast<QWidget*>(edBursting),
                       static_cast<QWidget*>(lblEct), static_cast<QWidget*>(edEct),
                       static_cast<QWidget*>(lblHullam), static_cast<QWidget*>(cbHullamtipus)})
        w->setVisible(p.Csomagolo());
    lblAnyageur->setVisible(p.Csomagolo());
    rgAnyageur->setVisible(p.Csomagolo());
    lblAnyagtipus->setVisible(p.PapirAnyagtipus());
    cbAnyagtipus->setVisible(p.PapirAnyagtipus());
    connect(chkSzures, &QCheckBox::toggled, this, [this] { SzuresValtozas(); });
    cbSzuroCsoport->OnEditValueChanged = [this](QObject*) { SzuresValtozas(); };
}

void TTabPapirForm::SzuresValtozas()
{
    const QVariant v = cbSzuroCsoport->EditValue();
    // Group 7 is passed on only while the box is ticked. An unticked box and an empty group both
    // give 0, meaning no group.
    SetCsoportSzuro(chkSzures->isChecked() && !v.isNull() ? v.toInt() : 0);
}

void TTabPapirForm::SzabvanyClick()
{
    // An empty table is accepted while its first row is being inserted, since that row can already
    // take a size.
    if (!qTorzs->Active() || (qTorzs->IsEmpty() && qTorzs->State() != dsInsert))
        return;
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    // Edit waits until a size has been chosen, so backing out of the selection leaves the row in
    // browse state. A row already in edit or insert state is used as it is.
    if (qTorzs->State() == dsBrowse)
        qTorzs->Edit();
    qTorzs->FieldByName(QStringLiteral("x"))->SetAsFloat(x);
    qTorzs->FieldByName(QStringLiteral("y"))->SetAsFloat(y);
    edAr->setFocus();
}

void TTabPapirForm::ExportClick()
{
    // An unfinished change is posted first, so that the export works from saved rows.
    if (qTorzs->Active() && qTorzs->State() != dsBrowse)
        qTorzs->Post();
    QString fajl;
    TervixUtils::ExportHTMLFajlba(qTorzs, true, fajl);
}

void TTabPapirForm::UjSorAlapertekek()
{
    // The group is taken from the filter field even when the filter box is not ticked.
    const QVariant cs = cbSzuroCsoport->EditValue();
    if (!cs.isNull())
        qTorzs->FieldByName(QStringLiteral("pcsoport"))->SetAsInteger(cs.toInt());
    qTorzs->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(false);
    // the first board machine
    const QVariant gep = DefaultPgConnection()->QueryValue(
        QStringLiteral("select (select kod from gep where techkod=23 order by kod limit 1)"), {});
    // Without a board machine gep is left unset. The 23 in the query has to stay equal to
    // TablaTag::TechKod.
    if (!gep.isNull())
        qTorzs->FieldByName(QStringLiteral("gep"))->SetAsInteger(gep.toInt());
}

void TTabPapirForm::DoShow()
{
    // Closing and opening again brings in groups added or renamed since the form was last shown.
    qCsoportok->Close();
    qCsoportok->Open();
    // Preselects the first group by name, but only if none is chosen, so an earlier choice
    // survives another showing.
    if (cbSzuroCsoport->EditValue().isNull() && !qCsoportok->IsEmpty())
        cbSzuroCsoport->SetEditValue(qCsoportok->FieldByName(QStringLiteral("kod"))->AsVariant());
    // Comes last, so the group list and the preselected filter are in place when the base class
    // does its part.
    TAnyagTorzsAlap::DoShow();
}

namespace TabPapir {

void TabPapirMutatas()
{
    // The smart pointer releases the form through TFormDeleter once the modal call ends, also when
    // it ends by an exception.
    std::unique_ptr<TTabPapirForm, TFormDeleter> f(CreateForm<TTabPapirForm>(nullptr));
    f->ShowModal();
}

}  // namespace TabPapir
