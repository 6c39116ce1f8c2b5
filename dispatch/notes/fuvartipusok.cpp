/*
 * Shows the freight types in an editable grid over one query; the grid and the delete button work
 * on the same current row. FuvarTipusokSzotar creates the form, runs it and posts a row still
 * being edited, whichever way the dialog was closed.
 */
#include "dispatch/notes/fuvartipusok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

TFuvarTipusokForm::TFuvarTipusokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Tipusok = CreateTervixQuery(this, QStringLiteral("select kod, nev, ar from fuvartipus order by kod"), true,
                                QStringLiteral("kod"), QStringLiteral("fuvartipus_kod_seq"));
    auto* ds = new TDataSource(this);
    ds->SetDataSet(Tipusok);
    tvTipusok = CreateGridView(cxGrid1, QStringLiteral("tvTipusok"), ds,
                               {{QStringLiteral("nev"), QString::fromUtf8("Megnevezés")},
                                {QStringLiteral("ar"), QString::fromUtf8("Ár"), {}, 0, true, false, QStringLiteral(",0.##")}},
                               {.ColumnPrefix = QStringLiteral("tvTipusok")});
    btnBezaras->SetModalResult(mrOk);
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    Tipusok->Open();
}

TFuvarTipusokForm::~TFuvarTipusokForm()
{
    BeforeDestruction();
}

void TFuvarTipusokForm::btnTorlesClick()
{
    if (Tipusok->IsEmpty())
        return;
    // A row still being inserted is not in the database yet, so cancelling it is enough; it has no
    // key to check and needs no question.
    if (Tipusok->State() == dsInsert) {
        Tipusok->Cancel();
        return;
    }
    const int kod = Tipusok->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The use is looked up before the user is asked, so that the confirmation appears only for a
    // type that no szallito row refers to.
    if (GlobalPgConnection->QueryValue(QStringLiteral("select exists (select 1 from szallito where fuvarkod = $1)"), {kod})
            .toBool()) {
        frmTervixMsgDialog::TervixShowMessage(QString::fromUtf8("A típus használatban van, nem törölhető!"));
        return;
    }
    if (frmTervixMsgDialog::TervixConfirmDelete(QString::fromUtf8("Valóban törli a kijelölt sort?")))
        Tipusok->Delete();
}

namespace FuvarTipusok {

void FuvarTipusokSzotar()
{
    std::unique_ptr<TFuvarTipusokForm> f(CreateForm<TFuvarTipusokForm>(nullptr));
    f->ShowModal();
    // Has to happen before f goes out of scope, since the query belongs to the form and an
    // unposted row would be lost with it.
    if (f->Tipusok->State() == dsEdit || f->Tipusok->State() == dsInsert)
        f->Tipusok->Post();
}

}  // namespace FuvarTipusok
