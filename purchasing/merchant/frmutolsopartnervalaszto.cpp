/*
 * Shows recently chosen partners in a grid and returns the one picked. The codes go from the
 * register into the hidden list lb_kodok, Feltoltes reads their rows through q and copies them
 * into the in-memory table t, and the grid shows t. The copy is needed because q returns its rows
 * in no set order, while t keeps the order of the codes.
 */
#include "purchasing/merchant/frmutolsopartnervalaszto.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QListWidget>

Tfrm_UtolsoPartnerValaszto::Tfrm_UtolsoPartnerValaszto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The codes are bound as one text, never written into the statement.
    q = CreateTervixQuery(this, QStringLiteral("select code, company, zip, city, street from partner\n"
                                               "where code = any (string_to_array(:kodok, ',')::integer[])"));
    q->setObjectName(QStringLiteral("q"));
    t = new TClientDataSet(this);
    t->setObjectName(QStringLiteral("t"));
    dsT = new TDataSource(this);
    dsT->setObjectName(QStringLiteral("dsT"));
    dsT->SetDataSet(t);

    setupUi(this);
    lb_kodok->setVisible(false);
    const TGridColumns tvTOszlopok = {
        {"company", "Cég"},
        {"zip", "I.sz."},
        {"city", "Város"},
        {"street", "Utca"},
    };
    tvT = CreateGridView(Grid, QStringLiteral("tvT"), dsT, tvTOszlopok,
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("code"), .ColumnPrefix = QStringLiteral("col_")});
    tvT->OptionsView().SetGroupByBox(false);
    BitBtn1->SetModalResult(mrOk);
    BitBtn2->SetModalResult(mrCancel);
    // With no partner row read, OK does nothing and the dialog stays open.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (q->Active() && !q->IsEmpty())
            SetModalResult(mrOk);
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_UtolsoPartnerValaszto::~Tfrm_UtolsoPartnerValaszto() = default;

bool Tfrm_UtolsoPartnerValaszto::Feltoltes()
{
    QStringList kodok;
    // A text that is no number becomes 0, so the cast to integer[] in the query gets numbers only.
    for (int i = 0; i < lb_kodok->count(); ++i)
        kodok << QString::number(lb_kodok->item(i)->text().toInt());
    if (kodok.isEmpty())
        return false;
    q->Close();
    q->ParamByName(QStringLiteral("kodok"))->SetAsString(kodok.join(QLatin1Char(',')));
    q->Open();
    t->Close();
    t->FieldDefs().Clear();
    // t takes over the field list of the opened query in the same order, so the copy below can go
    // by index.
    for (int i = 0; i < q->Fields().Count(); ++i) {
        TField* f = q->Fields()[i];
        t->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    t->CreateDataSet();
    // Codes 12, 5 and 9 with no partner row for 5 give the rows 12 and 9, in that order. The
    // result is true even when none was found, so callers still have to check that t has a row.
    for (const QString& kod : kodok) {
        if (!q->Locate(QStringLiteral("code"), kod.toInt()))
            continue;
        t->Append();
        for (int i = 0; i < q->Fields().Count(); ++i)
            t->Fields()[i]->SetAsVariant(q->Fields()[i]->AsVariant());
        t->Post();
    }
    t->First();
    return true;
}

namespace frmUtolsoPartnerValaszto {

bool UtolsoPartnerValasztas(TPartnerForm* Register, int& PartnerKod, QString& CegNev)
{
    PartnerKod = -1;
    CegNev.clear();
    std::unique_ptr<Tfrm_UtolsoPartnerValaszto> f(CreateForm<Tfrm_UtolsoPartnerValaszto>(nullptr));
    QStringList kodok;
    if (Register)
        Register->ElozoPartnerLista(kodok);
    f->lb_kodok->addItems(kodok);
    if (!f->Feltoltes()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nem volt még partner kiválasztva!"));
        return false;
    }
    if (f->ShowModal() != mrOk || f->t->IsEmpty())
        return false;
    PartnerKod = f->t->FieldByName(QStringLiteral("code"))->AsInteger();
    CegNev = f->t->FieldByName(QStringLiteral("company"))->AsString();
    // The register hears of the choice just after a confirmed pick; a cancelled dialog does not
    // reach this call.
    Register->PartnerValasztas(PartnerKod);
    return true;
}

}  // namespace frmUtolsoPartnerValaszto
