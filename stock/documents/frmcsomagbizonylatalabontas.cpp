/*
 * Shows the packages that make up one voucher line and lets the user jump to the purchase line a
 * package came from. Bizonylat_Tetel_Alabontas creates the form, Megnyitas loads the line's
 * packages into the grid, and the form then runs modally. The buttons leave their answer in
 * FUgorj_Ide together with the modal result, and the function returns that line id, or 0 when
 * there is nowhere to jump.
 */
#include "stock/documents/frmcsomagbizonylatalabontas.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "ui/frmelemzogrid.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

Tfrm_CsomagBizonylatAlabontas::Tfrm_CsomagBizonylatAlabontas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    q = CreateTervixQuery(this, L("select  bizal_csomag.csomag_kod, bizal_csomag.mennyiseg, bizal_csomag.ertek, "
                                  " cikk_csomag.csomag_azonosito,  cikk_csomag.kulso_azo  from bizal_csomag "
                                  " left join cikk_csomag on (cikk_csomag.kod = bizal_csomag.csomag_kod) "
                                  " where bizal_csomag.bizal_id = :id  order by bizal_csomag.kod"));
    q->setObjectName(L("q"));
    dsQ = new TDataSource(this);
    dsQ->setObjectName(L("dsQ"));
    dsQ->SetDataSet(q);
    setupUi(this);
    const TGridColumns tvQOszlopok = {
        {"csomag_kod", "Csomag kód"},
        {"csomag_azonosito", "Csomag azonosító"},
        {"kulso_azo", "Külső azo."},
        {"mennyiseg", "Mennyiség"},
        {"ertek", "Érték"},
    };
    tvQ = CreateGridView(Grid, L("tvQ"), dsQ, tvQOszlopok,
        {.GroupByBox = true, .Editing = false, .KeyFieldNames = L("csomag_kod"), .ColumnPrefix = "col_"});
    FElemzoGrid->SetGridNev(L("BIZAL_CSOMAG_ALABONTAS_GRID"));
    FElemzoGrid->InitFrame(Grid, this, true);
    connect(btnCimke, &QPushButton::clicked, this, [this] { btnCimkeClick(); });
    // An exception raised while the package is being looked up is shown as a message. No modal
    // result has been set by then, so the dialog stays open and another package can be chosen.
    connect(btnUgras, &QPushButton::clicked, this, [this] {
        try {
            btnUgrasClick();
        } catch (const Exception& e) {
            frmTervixMsgDialog::TervixErrorMessage(e.Message());
        }
    });
    connect(btnBezar, &QPushButton::clicked, this, [this] { btnBezarClick(); });
}

Tfrm_CsomagBizonylatAlabontas::~Tfrm_CsomagBizonylatAlabontas() = default;

void Tfrm_CsomagBizonylatAlabontas::Megnyitas(int aBiztetel_ID)
{
    FBiztetel_ID = aBiztetel_ID;
    FUgorj_Ide = 0;
    // The query is closed before its parameter changes, so that the open below runs it again for
    // the new line.
    q->Close();
    q->ParamByName(L("id"))->SetAsInteger(aBiztetel_ID);
    q->Open();
}

void Tfrm_CsomagBizonylatAlabontas::btnCimkeClick()
{
    if (!q->Active() || q->IsEmpty())
        return;
    QStringList kodok;
    // Collecting the codes walks through the whole list, so the user's current row is remembered
    // and restored before printing. Labels are printed for all listed packages, not just the
    // selected one.
    const TBookmark b = q->GetBookmark();
    for (q->First(); !q->Eof(); q->Next())
        kodok << q->FieldByName(L("csomag_kod"))->AsString();
    q->GotoBookmark(b);
    if (TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa)
        TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa(kodok);
}

void Tfrm_CsomagBizonylatAlabontas::btnUgrasClick()
{
    if (!q->Active() || q->IsEmpty())
        return;
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(q->FieldByName(L("csomag_kod"))->AsInteger(), true);
    const int tetel = cs.FieldByName(L("besz_biz_tetel_id"))->AsInteger();
    // An id below 1 means there is no purchase line to go to. The dialog closes as cancelled, and
    // the caller receives 0.
    if (tetel < 1) {
        frmTervixMsgDialog::TervixErrorMessage(L("A csomag beszerzési bizonylat tétele üres vagy érvénytelen!"));
        FUgorj_Ide = 0;
        SetModalResult(mrCancel);
        return;
    }
    // The jump would lead back to the line already being shown, so the user is told and the dialog
    // stays open.
    if (tetel == FBiztetel_ID) {
        frmTervixMsgDialog::TervixShowMessage(L("A csomag beszerzési bizonylata éppen az aktuális!"));
        return;
    }
    FUgorj_Ide = tetel;
    SetModalResult(mrOk);
}

void Tfrm_CsomagBizonylatAlabontas::btnBezarClick()
{
    FUgorj_Ide = 0;
    SetModalResult(mrCancel);
}

namespace frmCsomagBizonylatAlabontas {

int Bizonylat_Tetel_Alabontas(int aBiztetel_ID)
{
    std::unique_ptr<Tfrm_CsomagBizonylatAlabontas> f(CreateForm<Tfrm_CsomagBizonylatAlabontas>(nullptr));
    f->Megnyitas(aBiztetel_ID);
    // Closing the form in any way other than a successful jump counts as no target, so callers
    // must treat 0 as "stay here".
    if (f->ShowModal() != mrOk)
        return 0;
    return f->FUgorj_Ide;
}

}  // namespace frmCsomagBizonylatAlabontas
