/*
 * Shows the local item table navcikk in a read-only grid and, for its current row, asks NAV for
 * stock or copies values to the clipboard. The constructor ties the query, the grid, the in-memory
 * stock table and the buttons together. The click handlers share the query's current row, so they
 * check for an empty list before reading it. Stock by location is collected in csKeszlet by
 * NavCikkek and then handed to a general data window.
 */
#include "interfaces/navision/nav_itemform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "interfaces/navision/navcikkek.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include <memory>

TfrmNAVItem::TfrmNAVItem(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    csKeszlet = new TClientDataSet(this);
    // One list serves two passes: the definitions must be added before CreateDataSet, the labels
    // can be set only on the fields that exist after it. The names are the ones
    // ifTervixNav_GetItemLocSync writes to, so renaming one here means renaming it there.
    const struct {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
        const char* Felirat;
    } mezok[] = {{"ItemNo", ftWideString, 20, "Cikkszám"},           {"EntryType", ftWideString, 50, "Tétel típus"},
                 {"LocationCode", ftWideString, 10, "Raktárkód"},     {"LocationName", ftWideString, 30, "Raktár neve"},
                 {"Quantity", ftFloat, 0, "Maradék mennyiség"},       {"LotNo", ftWideString, 20, "Adagszám"}};
    for (const auto& m : mezok)
        csKeszlet->FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Meret);
    csKeszlet->CreateDataSet();
    for (const auto& m : mezok)
        csKeszlet->FieldByName(QString::fromLatin1(m.Nev))->SetDisplayLabel(L(m.Felirat));
    if (auto* q = dynamic_cast<TFloatField*>(csKeszlet->FieldByName(QStringLiteral("Quantity"))))
        q->SetDisplayFormat(QStringLiteral(",0.0000"));
    qNavCikk = CreateTervixQuery(this, QStringLiteral("select * from navcikk order by No"));
    dsNavCikk = new TDataSource(this);
    dsNavCikk->SetDataSet(qNavCikk);
    const TGridColumns oszlopok = {
        {"no", "Cikkszám"},
        {"no2", "Cikkszám2"},
        {"description", "Megnevezés"},
        {"baseunitofmeasure", "Alap mértékegység"},
        {"length", "Hosszúság"},
        {"width", "Szélesség"},
        {"thickness", "Vastagság"},
        {"weight", "Súly"},
        {.FieldName = "unitcost", .Caption = "Egységköltség", .DisplayFormat = ",0.00"},
        {.FieldName = "lastdirectcost", .Caption = "Utolsó közvetlen költség", .DisplayFormat = ",0.00"},
        {"tariffno", "VTSZ/SZJ szám"},
        {"itemtrackingcode", "Cikk követési kód"},
        {.FieldName = "inventorypostinggroup", .Caption = "Készletkönyvelési csoport", .Visible = false},
        {.FieldName = "x_ins_date", .Caption = "Rögzítve", .Visible = false},
        {.FieldName = "x_ins_user", .Caption = "Rögzítette", .Visible = false},
        {.FieldName = "x_active", .Caption = "Aktív", .Visible = false},
    };
    tvNavCikk = CreateGridView(gridCikkek, QStringLiteral("tvNavCikk"), dsNavCikk, oszlopok,
                               {.ReadOnly = true, .CellSelect = false});
    qNavCikk->Open();
    connect(cxButton2, &QPushButton::clicked, this, [this] { CikktorzsLetoltesClick(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { CikkKeszletClick(); });
    connect(cxButton6, &QPushButton::clicked, this, [this] { GyartoKeszletClick(); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { CikkszamMasolasClick(); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { CikkAdatokMasolasClick(); });
    cxButton1->SetModalResult(mrCancel);
}

TfrmNAVItem::~TfrmNAVItem() = default;

void TfrmNAVItem::CikktorzsLetoltesClick()
{
    // The query is closed while the table behind it is replaced and reopened whatever the download
    // returned. The delete and the refill share one transaction, so after a failed download the
    // reopened query finds the earlier rows.
    qNavCikk->Close();
    NavCikkek::ifTervixNav_GetItemSync(this, true, false);
    qNavCikk->Open();
}

void TfrmNAVItem::CikkKeszletClick()
{
    if (qNavCikk->IsEmpty())
        return;
    const QString no = qNavCikk->FieldByName(QStringLiteral("No"))->AsString();
    // ifTervixNav_GetItemLocSync only appends, so without the emptying the lines of the item asked
    // before would stay in the list. The table is needed open until the data window returns and is
    // closed after it.
    csKeszlet->Open();
    csKeszlet->EmptyDataSet();
    if (NavCikkek::ifTervixNav_GetItemLocSync(no, csKeszlet, this))
        frmTervixSQLFuttatas::AdathalmazMutatasa(
            QStringLiteral("nav_raktarkeszlet"),
            L("Raktárkészlet: ") + no + QStringLiteral(" - ") + qNavCikk->FieldByName(QStringLiteral("Description"))->AsString(),
            csKeszlet, this, width() - 50, height() - 50, false, L("Részletek"), L("Info"), {}, {}, {}, {}, {}, {},
            false, QString(), {});
    csKeszlet->Close();
}

void TfrmNAVItem::GyartoKeszletClick()
{
    if (qNavCikk->IsEmpty())
        return;
    double q = 0, q2 = 0;
    QString adag;
    // The empty second argument means no batch filter, so the stock of every batch in this one
    // warehouse is summed. The batch number comes back because the signature needs it and is not
    // shown.
    if (!NavCikkek::ifTervixNav_GetItemQuantity(qNavCikk->FieldByName(QStringLiteral("No"))->AsString(), QString(),
                                                 L("GYÁRTÓ"), q, q2, adag)) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem sikerült lekérdezni a készletet"));
        return;
    }
    // The three texts go in through one arg call, so a percent sign inside the unit of measure
    // cannot be taken for a later placeholder.
    frmTervixMsgDialog::TervixShowMessage(L("Aktuális GYÁRTÓ raktár készlete:\r\r %1 %2\r %3 NM")
                                              .arg(FormatFloat(QStringLiteral(",0.00"), q),
                                                   qNavCikk->FieldByName(QStringLiteral("BaseUnitofMeasure"))->AsString(),
                                                   FormatFloat(QStringLiteral(",0.00"), q2)));
}

void TfrmNAVItem::CikkszamMasolasClick()
{
    if (!qNavCikk->IsEmpty())
        QApplication::clipboard()->setText(qNavCikk->FieldByName(QStringLiteral("No"))->AsString());
}

// Walks the query's fields in the order of the table, not of the grid. An empty value still gets
// its tab, so the positions hold: "A1", "" and "B" give A1, two tabs, B and a closing tab. With no
// rows the result is an empty text.
QString TfrmNAVItem::CikkAdatok() const
{
    QString s;
    if (qNavCikk->IsEmpty())
        return s;
    // The first four are the columns the grid hides; kod has no grid column at all. The comparison
    // ignores case because these names are typed in lower case while the field names come from the
    // database.
    const QStringList rejtett{QStringLiteral("inventorypostinggroup"), QStringLiteral("x_ins_date"),
                              QStringLiteral("x_ins_user"), QStringLiteral("x_active"), QStringLiteral("kod")};
    for (const QString& nev : qNavCikk->FieldNames())
        if (!rejtett.contains(nev, Qt::CaseInsensitive))
            s += qNavCikk->FieldByName(nev)->AsString() + QLatin1Char('\t');
    return s;
}

void TfrmNAVItem::CikkAdatokMasolasClick() { QApplication::clipboard()->setText(CikkAdatok()); }

namespace NAV_ItemForm {

void NavisionCikkMegjelenites()
{
    // The form has no owner, so the unique_ptr is what frees it after the modal loop ends.
    std::unique_ptr<TfrmNAVItem> f(CreateForm<TfrmNAVItem>(nullptr));
    f->ShowModal();
}

}  // namespace NAV_ItemForm
