/*
 * Fills a modal picker with two linked grids: the current row of the group query decides which
 * users the second query loads. The constructor opens the groups, and CsoportValtas then rebuilds
 * the user query each time the group row moves. Kereses works on the loaded users, so it finds
 * nobody outside the current group. FelhasznaloValasztas creates the form, places it on the
 * caller's user and reads the choice from the current row of UserSQL after OK.
 */
#include "jobbag/frmgetuser.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {
}  // namespace

TfrmGetUserForm::TfrmGetUserForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The invented row with code -1 stands for everybody, and ordering by kod puts it before
    // groups with higher codes.
    CsoportSQL = CreateTervixQuery(this, L("select distinct '*** Mindenki ***' as nev, -1 as kod from adm"
                                           " union select nev, kod from csoport order by kod"));
    UserSQL = CreateTervixQuery(this, L("select distinct nev, kod from felhasznalo where not torol order by nev"));
    CsoportSource = new TDataSource(this);
    CsoportSource->SetDataSet(CsoportSQL);
    UserSource = new TDataSource(this);
    UserSource->SetDataSet(UserSQL);
    setupUi(this);
    const TGridColumns tvCsoportokOszlopok = {{"nev", "Csoportok"}};
    tvCsoportok = CreateGridView(gCsoportok, L("tvCsoportok"), CsoportSource, tvCsoportokOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    const TGridColumns tvFelhasznalokOszlopok = {{"nev", "Név"}};
    tvFelhasznalok = CreateGridView(gFelhasznalok, L("tvFelhasznalok"), UserSource, tvFelhasznalokOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(tvCsoportok);
    kxdevextools::SetGridViewReadOnly(tvFelhasznalok);
    // The handler follows later moves between groups; the direct call below Open loads the users
    // for the starting row.
    CsoportSQL->AfterScroll = [this](TDataSet*) { CsoportValtas(); };
    CsoportSQL->Open();
    CsoportValtas();
    connect(eKereses, &QLineEdit::textChanged, this, [this](const QString& t) { Kereses(t); });
    tvFelhasznalok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                            Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        SetModalResult(mrOk);
    };
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TfrmGetUserForm::~TfrmGetUserForm() = default;

void TfrmGetUserForm::CsoportValtas()
{
    // An inactive or empty group query counts as -1, so the full user list is shown.
    const int csoport = CsoportSQL->Active() && !CsoportSQL->IsEmpty() ? CsoportSQL->FBN(L("kod"))->AsInteger() : -1;
    UserSQL->Close();
    if (csoport == -1) {
        UserSQL->SetSQLText(L("select distinct nev, kod from felhasznalo where not torol order by nev"));
    } else {
        // The :csoport parameter exists only in this text, so the text must be set before the
        // parameter is bound.
        UserSQL->SetSQLText(L("select distinct felhasznalo.nev, felhasznalo.kod from felhasznalo"
                              " inner join csopuser on csopuser.userkod=felhasznalo.kod and csopuser.csoport=:csoport"
                              " order by nev"));
        UserSQL->ParamByName(L("csoport"))->SetAsInteger(csoport);
    }
    UserSQL->Open();
}

void TfrmGetUserForm::Kereses(const QString& Szoveg)
{
    if (Szoveg.isEmpty() || !UserSQL->Active())
        return;
    // The search moves the cursor itself. The bookmark puts it back when no name matches, so a
    // mistyped letter does not lose the selected user.
    const TBookmark b = UserSQL->GetBookmark();
    for (UserSQL->First(); !UserSQL->Eof(); UserSQL->Next())
        if (UserSQL->FBN(L("nev"))->AsString().startsWith(Szoveg, Qt::CaseInsensitive))
            return;
    if (UserSQL->BookmarkValid(b))
        UserSQL->GotoBookmark(b);
}

namespace frmGetUser {

bool FelhasznaloValasztas(int& UserKod)
{
    std::unique_ptr<TfrmGetUserForm> f(CreateForm<TfrmGetUserForm>(nullptr));
    if (!f->UserSQL->Locate(L("kod"), UserKod, {}))
        f->UserSQL->First();
    // OK on a group without users counts as no choice, and UserKod keeps its value.
    if (f->ShowModal() != mrOk || f->UserSQL->IsEmpty())
        return false;
    UserKod = f->UserSQL->FBN(L("kod"))->AsInteger();
    return true;
}

}  // namespace frmGetUser
