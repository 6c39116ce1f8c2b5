/*
 * Edits a code list through a data set that the caller hands over and that the form never frees.
 * Beallitas binds the list and adapts the form to the fields it finds; after that each button
 * works on the current row of that data set. Mentes is the shared step that stores a pending edit
 * before another row is added or edited, and when the form closes. The colour written by SzinClick
 * is read back by the grid's style handler, so both must use the same number layout.
 */
#include "costing/editor/amod.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "ui/mtetel.h"

using TervixNaplo::NaplozHiba;
using dialogs::GetColor;

using TervixCommonTools::AktUserKod;
using TervixCommonTools::CrossTrans;

TAModForm::TAModForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    setupUi(this);
    const TGridColumns tvListaOszlopok = {{"nev", "Megnevezés", "colNev", 0, true, true},
                                          {"sorrend", "Sorrend", "colSorrend"}};
    tvLista = CreateGridView(cxGrid1, QStringLiteral("tvLista"), dsLista, tvListaOszlopok, {.GroupByBox = true});
    // These indexes follow the order of tvListaOszlopok, so the two must be changed together.
    colNev = tvLista->Columns(0);
    colSorrend = tvLista->Columns(1);
    // The name cell in the row's colour.
    tvLista->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord, TcxGridDBColumn* AItem,
                                        TcxStyle*& AStyle) {
        // colSzin stays null until Beallitas finds a colour field, so a list without one keeps the
        // normal style.
        if (AItem != colNev || !ARecord.IsData() || !colSzin)
            return;
        const QVariant v = ARecord.Values(colSzin->Index());
        // Null and -1 both mean "no colour".
        if (!v.isValid() || v.isNull() || v.toInt() == -1)
            return;
        const int szin = v.toInt();
        // The reference points into the hash, so a colour seen for the first time gets its style
        // stored here and later rows of that colour reuse it. The form owns the styles.
        TcxStyle*& s = FStilusok[szin];
        if (!s) {
            s = new TcxStyle(this);
            // Red is in the lowest byte: 33023 gives red 255, green 128, blue 0.
            s->Color = QColor(szin & 0xFF, (szin >> 8) & 0xFF, (szin >> 16) & 0xFF);
        }
        AStyle = s;
    };
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnSzin, &QPushButton::clicked, this, [this] { SzinClick(); });
    connect(btnSzinTorles, &QPushButton::clicked, this, [this] { SzinTorlesClick(); });
    // Leaving the description stores it, without a separate save button.
    mLeiras->OnExit = [this](QObject*) { Mentes(); };
    btnBezaras->SetModalResult(mrCancel);
}

TAModForm::~TAModForm() = default;

void TAModForm::Beallitas(TDataSet* Lista, bool Sorrend, bool FizikaiTorles, const QString& Prefix,
                          std::function<bool()> Torolheto)
{
    FLista = Lista;
    FFizikaiTorles = FizikaiTorles;
    // Set before the first call of Mezo below, which puts it in front of the name. Only szin and
    // the x_ fields are prefixed; nev, sorrend and leiras are looked up as they stand.
    FPrefix = Prefix;
    FTorolheto = std::move(Torolheto);
    dsLista->SetDataSet(Lista);
    if (!Lista->Active())
        Lista->Open();
    colSorrend->SetVisible(Sorrend && Lista->FindField(QStringLiteral("sorrend")));
    tvLista->OptionsSelection.CellSelect = Sorrend;
    const bool szin = Lista->FindField(Mezo("szin")) != nullptr;
    if (szin) {
        // The colour has to be a column of the view because the style handler reads it from the
        // grid record, not from the data set.
        colSzin = AddGridColumns(tvLista, {{Mezo("szin"), {}, QStringLiteral("colSzin"), 0, false}});
    }
    btnSzin->setVisible(szin);
    btnSzinTorles->setVisible(szin);
    const bool leiras = Lista->FindField(QStringLiteral("leiras")) != nullptr;
    mLeiras->setVisible(leiras);
    lblLeiras->setVisible(leiras);
}

void TAModForm::Mentes()
{
    if (FLista && FLista->Active() && FLista->State() != dsBrowse)
        FLista->Post();
}

void TAModForm::UjSorClick()
{
    // Stores earlier changes first, so that the Cancel below can only drop the new row.
    Mentes();
    FLista->Append();
    if (TField* f = FLista->FindField(Mezo("x_ins_user")))
        f->SetAsInteger(AktUserKod);
    if (MTetel::MezoErtekBevitel(dsLista, QStringLiteral("nev")))
        FLista->Post();
    else
        FLista->Cancel();
}

void TAModForm::ModositasClick()
{
    if (FLista->IsEmpty())
        return;
    // Without this, refusing the new name would also throw away a description typed just before.
    Mentes();
    FLista->Edit();
    if (MTetel::MezoErtekBevitel(dsLista, QStringLiteral("nev")))
        FLista->Post();
    else
        FLista->Cancel();
}

void TAModForm::TorlesClick()
{
    if (FLista->IsEmpty())
        return;
    // Without a callback no use check is made and the row counts as deletable.
    if (FTorolheto && !FTorolheto()) {
        frmTervixMsgDialog::TervixErrorMessage(
            CrossTrans(QStringLiteral("Az adott tétel használatban van, ezért nem törölhető!")));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törli a kiválasztott sort?"))))
        return;
    try {
        if (FFizikaiTorles) {
            FLista->Delete();
            return;
        }
        if (FLista->State() == dsBrowse)
            FLista->Edit();
        // Logical deletion needs this field, while the user and date are filled only where the
        // list has them.
        FLista->FieldByName(Mezo("x_aktiv"))->SetAsBoolean(false);
        if (TField* f = FLista->FindField(Mezo("x_del_user")))
            f->SetAsInteger(AktUserKod);
        if (TField* f = FLista->FindField(Mezo("x_del_date")))
            f->SetAsDateTime(Now());
        FLista->Post();
        // Reopening reads the list again, so a row now inactive disappears if the caller's query
        // selects active rows only.
        FLista->Close();
        FLista->Open();
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        // A failed Post can leave the row in edit state; cancelling restores its old values.
        if (FLista->State() != dsBrowse)
            FLista->Cancel();
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A törlés nem sikerült: ")) + e.Message());
    }
}

void TAModForm::SzinClick()
{
    if (FLista->IsEmpty())
        return;
    TField* f = FLista->FieldByName(Mezo("szin"));
    const int regi = f->IsNull() ? -1 : f->AsInteger();
    const QColor kezdo = regi == -1 ? QColor(Qt::white) : QColor(regi & 0xFF, (regi >> 8) & 0xFF, (regi >> 16) & 0xFF);
    const QColor c = GetColor(kezdo, this);
    if (!c.isValid())
        return;
    if (FLista->State() == dsBrowse)
        FLista->Edit();
    // The inverse of the split above: red 255, green 128, blue 0 is stored as 255 + 128 * 256 =
    // 33023.
    f->SetAsInteger(c.red() + c.green() * 256 + c.blue() * 65536);
    FLista->Post();
}

void TAModForm::SzinTorlesClick()
{
    if (FLista->IsEmpty())
        return;
    if (FLista->State() == dsBrowse)
        FLista->Edit();
    // Writes the "no colour" mark that the style handler skips.
    FLista->FieldByName(Mezo("szin"))->SetAsInteger(-1);
    FLista->Post();
}

void TAModForm::DoClose(TCloseAction& Action)
{
    Mentes();
    TTervixDevExForm::DoClose(Action);
}

namespace Amod {

void ListaTorzsSzerkesztes(TDataSet* Lista, bool Sorrend, bool FizikaiTorles, const QString& Prefix,
                           std::function<bool()> Torolheto)
{
    TAModForm f;
    f.Beallitas(Lista, Sorrend, FizikaiTorles, Prefix, std::move(Torolheto));
    f.ShowModal();
    if (Lista->Active() && Lista->State() != dsBrowse)
        Lista->Post();
}

}  // namespace Amod
