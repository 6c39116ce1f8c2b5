/*
 * Lists the records that hold a value for one property. Prepare opens a record query limited by
 * the keys in a temporary table, first on the empty table to set up the grid columns, then again
 * once the keys from EGYM_adat are in it. ShowBindings sets FTul_Kod before that and runs the
 * window.
 */
#include "frmegyenimezokshowbindings.h"

#include "customfields/dmegyenimezok.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "ui/kxdevextools.h"

#include <memory>

Tfrm_EgyeniMezok_ShowBindings::Tfrm_EgyeniMezok_ShowBindings(QObject* AOwner)
    : TKotesAblakAlap(AOwner, "frm_EgyeniMezok_ShowBindings", "b_bezar"), b_bezar(FBezaras)
{
    b_bezar->SetModalResult(mrClose);
}

Tfrm_EgyeniMezok_ShowBindings::~Tfrm_EgyeniMezok_ShowBindings() = default;

// Opens the query while the temporary table is still empty: this yields the fields, from which
// labels and grid columns are made, without reading records. The caller then fills the table and
// reopens the query.
void KotesListaElokeszitese(const QString& aTabla, const QString& aMinta, const QString& aTempTabla, TTervixQuery* aQuery,
                            TDataSource* aDataSource, TcxGridDBTableView* aView)
{
    TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + TPgConnection::QuoteIdent(aTempTabla) +
                             QStringLiteral("(kapcsolt_kod integer)"));
    TervixQuery::CreateIndexes(aTempTabla, {QStringLiteral("kapcsolt_kod")});
    aDataSource->SetDataSet(aQuery);
    aView->DataController()->SetDataSource(aDataSource);
    aQuery->Close();
    aQuery->SetSQLText(MintaSQLFeltetellel(aMinta, aTempTabla));
    aQuery->Open();
    MintaMezokCimkezese(aTabla, aQuery);
    kxdevextools::RecreateGridColumns(aView);
    for (int i = 0; i < aView->ColumnCount(); ++i) {
        TcxGridDBColumn* c = aView->Columns(i);
        if (TField* f = c->Field()) {
            c->SetCaption(f->DisplayLabel());
            c->SetVisible(f->Visible());
            // Long fields get a fixed width: size 31 leads to a width of 192, while size 30 leaves
            // the column as it is.
            if (f->Size() > 30)
                c->SetWidth(192);
        }
    }
}

void Tfrm_EgyeniMezok_ShowBindings::Prepare()
{
    TTVEPropLeiro l;
    TulajdonsagLeiroBetoltese(FTul_Kod, true, l);
    QString temp;
    TervixQuery::UniqueTempTableName(temp);
    temp = temp.toLower();   // the index routine names it unquoted
    const QString minta = Minta_Lekerdezes_Eloallitasa(l.Kapcsolt_Tabla);
    KotesListaElokeszitese(l.Kapcsolt_Tabla, minta, temp, q, dso_q, gv);
    TervixQuery::ExecSQLParams(QStringLiteral("insert into ") + TPgConnection::QuoteIdent(temp) +
                                   QStringLiteral(" select kapcsolt_kod from EGYM_adat where prop_kod = :pk"),
                               {QStringLiteral("pk")}, {FTul_Kod});
    // The open query still holds the empty result, so it has to run again after the insert.
    q->Close();
    q->Open();
    q->FetchAll();
    // The rows are read: the table is not needed any more.
    TervixQuery::DropTable(temp, true);
    // The labels were set before the reopen, so they are applied again to the fields of the new
    // result.
    MintaMezokCimkezese(l.Kapcsolt_Tabla, q);
}

namespace frmEgyeniMezok_ShowBindings {

void ShowBindings(int aTulKod)
{
    std::unique_ptr<Tfrm_EgyeniMezok_ShowBindings, TFormDeleter> form(new Tfrm_EgyeniMezok_ShowBindings());
    form->FTul_Kod = aTulKod;
    form->Prepare();
    form->ShowModal();
}

}  // namespace frmEgyeniMezok_ShowBindings
