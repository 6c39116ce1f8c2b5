/*
 * Lists the cost centres in a grid and lets the user add, change, delete, hide and export them.
 * One dataset feeds both the grid and the entry dialog: Szerkesztes puts a row into append or edit
 * mode, the dialog edits that row through the shared data source, and Szerkesztes then posts or
 * cancels it. The hidden mark is no stored column but is computed by the list statement from an
 * option, so the list is reopened after it changes. FormClose has to follow the modal loop,
 * because it settles a row still being edited.
 */
#include "stock/items/variant/ktghelytorzs.h"

#include "stock/items/variant/ujtorzs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/core/utf8.h"

namespace {

// The hidden code is bound: the option is read here, where a value that is
// not a number means no hidden cost centre.
const char* const KtgHelySQL = "select *"
                               ",(case when kod=:rejtett"
                               " then true else false end) rejtett"
                               ",(select nev from csoport where kod=ktghely.ktghely_csoportkod) vezetoicsoport"
                               " from ktghely order by kod";

// Szerkesztes sends this after its dialog whether the row was posted or cancelled; a delete sends
// it only once it has succeeded.
void Ertesites()
{
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seMunkalaptorzs, QString());
}

}  // namespace

namespace KtghelyTorzs {

void KtgHely_Torzs_Megnyitas(const QString& aSQL)
{
    std::unique_ptr<TKtghelyTorzsForm, TFormDeleter> f(CreateForm<TKtghelyTorzsForm>(nullptr));
    f->Megnyitas(aSQL);
    f->ShowModal();
    f->FormClose();
}

}  // namespace KtghelyTorzs

TKtghelyTorzsForm::TKtghelyTorzsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    // The statement returns no rows: the data source and the grid need a dataset now, while the
    // real list comes with Megnyitas.
    KtgHely = CreateTervixQuery(this, L("select 1 where false"), true, L("kod"));
    // The list statement carries computed columns beside those of the table, so the table to be
    // written is named.
    KtgHely->SetUpdatingTable(L("ktghely"));
    dsKtgHely = new TDataSource(this);
    dsKtgHely->setObjectName(L("dsKtgHely"));
    dsKtgHely->SetDataSet(KtgHely);
    setupUi(this);
    const TGridColumns tvKtgHelyOszlopok = {
        {"kod", "Kód"},
        {"nev", "Megnevezés"},
        {"szin", "Szín"},
        {"rejtett", "Rejtett"},
        {"alapszunet", "Alap munkaközi szünet (perc)"},
        {"tuloraszunet", "9 óra felett további szünet (perc)"},
        {"vezetoicsoport", "Vezetői csoport"},
    };
    tvKtgHely = CreateGridView(gridKtgHely, L("tvKtgHely"), dsKtgHely, tvKtgHelyOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    tvKtgHely->OptionsView().SetGroupByBox(false);
    tvKtgHely->OptionsData.Editing = false;
    tvKtgHely->OnCellDblClick = [this](auto&&...) { btnJavitasClick(); };
    btnBezaras->SetModalResult(mrOk);
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnJavitas, &QPushButton::clicked, this, [this] { btnJavitasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnRejtett, &QPushButton::clicked, this, [this] { btnRejtettClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

TKtghelyTorzsForm::~TKtghelyTorzsForm() = default;

// Only the first ten characters of the option count, trimmed of blanks: " 15 " gives 15, while
// "15a" or an empty text gives 0.
int TKtghelyTorzsForm::Rejtett_Kod()
{
    int kod = 0;
    if (!TryStrToInt(GlobalOpcioTabla()->ReadOption(L("rejtettKtgh"), L("0")).left(10).trimmed(), kod))
        return 0;
    return kod;
}

// A statement passed in is kept in FSQL, so the later calls without an argument reopen the same
// list and not the default one.
void TKtghelyTorzsForm::Megnyitas(const QString& aSQL)
{
    if (!aSQL.isEmpty())
        FSQL = aSQL;
    // The code is taken before Close, since the current row is lost with it; it stays invalid for
    // a closed or empty list, and no row is then sought.
    const QVariant akt = KtgHely->Active() && !KtgHely->IsEmpty() ? KtgHely->FieldByName(L("kod"))->AsVariant()
                                                                   : QVariant();
    KtgHely->Close();
    KtgHely->SetSQLText(FSQL.isEmpty() ? L(KtgHelySQL) : FSQL);
    // A caller's own statement need not have this parameter, so it is looked up and skipped when
    // absent. The same goes for the two minute columns below.
    if (TParam* p = KtgHely->Params().FindParam(L("rejtett")))
        p->SetAsInteger(Rejtett_Kod());
    KtgHely->Open();
    for (const char* m : {"alapszunet", "tuloraszunet"})
        if (auto* f = qobject_cast<TNumericField*>(KtgHely->FindField(L(m))))
            f->SetDisplayFormat(L(",0"));
    if (akt.isValid())
        KtgHely->Locate(L("kod"), akt);
}

void TKtghelyTorzsForm::Szerkesztes(bool aUj)
{
    if (aUj)
        KtgHely->Append();
    else if (KtgHely->IsEmpty())
        return;
    else
        KtgHely->Edit();
    std::unique_ptr<TUjTorzsForm, TFormDeleter> d(CreateForm<TUjTorzsForm>(nullptr));
    d->Beallitas(dsKtgHely);
    // OK alone does not save the row: a blank name or a code of 0 or less sends it to Cancel, just
    // as the cancel button does.
    const bool ok = d->ShowModal() == mrOk && !KtgHely->FieldByName(L("nev"))->AsString().trimmed().isEmpty()
                    && KtgHely->FieldByName(L("kod"))->AsInteger() > 0;
    if (ok)
        KtgHely->Post();
    else
        KtgHely->Cancel();
    Ertesites();
    // Reopening recomputes the hidden mark and the group name. After an abandoned new row the list
    // stays as it was.
    if (!aUj || ok)
        Megnyitas();
}

void TKtghelyTorzsForm::btnUjClick()
{
    Szerkesztes(true);
}

void TKtghelyTorzsForm::btnJavitasClick()
{
    Szerkesztes(false);
}

void TKtghelyTorzsForm::btnTorlesClick()
{
    if (!KtgHely->Active() || KtgHely->IsEmpty())
        return;
    const int kod = KtgHely->FieldByName(L("kod"))->AsInteger();
    // A cost centre referred to in mgep blocks the delete; bizfo is asked as well unless the
    // current profile answers true to Csalad427.
    const bool hasznalt =
        TervixQuery::SQLHasRows(L("select distinct ktghely from mgep where ktghely=:k"), {L("k")}, {kod})
        || (!TNyomdaProfil::Aktualis().Csalad427()
            && TervixQuery::SQLHasRows(L("select distinct ktghely from bizfo where ktghely=:k"), {L("k")}, {kod}));
    if (hasznalt) {
        frmTervixMsgDialog::TervixShowMessage(L("Használt adat, nem törölhető!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli az adatot?")))
        return;
    try {
        KtgHely->Delete();
        Ertesites();
    } catch (const Exception&) {
        // As the register always did: a refused delete leaves the list as it is.
    }
}

void TKtghelyTorzsForm::btnRejtettClick()
{
    if (!KtgHely->Active() || KtgHely->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(
            L("Biztosan rejtettnek jelöli ezt a költséghelyet?\r\nFigyelem! Csak egy rejtett költséghely lehet.")))
        return;
    // The option holds a single code, so writing this one also takes the mark off the cost centre
    // that had it.
    GlobalOpcioTabla()->WriteInt(L("rejtettKtgh"), KtgHely->FieldByName(L("kod"))->AsInteger());
    Megnyitas();
}

void TKtghelyTorzsForm::btnExportClick()
{
    QString fajl;
    TervixUtils::ExportHTMLFajlba(KtgHely, true, fajl);
}

void TKtghelyTorzsForm::FormClose()
{
    // An unfinished row is posted if the database accepts it and dropped otherwise, so that Close
    // does not meet a row in edit mode.
    if (KtgHely->State() == dsEdit || KtgHely->State() == dsInsert) {
        try {
            KtgHely->Post();
        } catch (const Exception&) {
            KtgHely->Cancel();
        }
    }
    KtgHely->Close();
}
