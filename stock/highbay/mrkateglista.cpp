/*
 * Runs a modal list of the mrkateg categories, edited directly in a grid bound to one query. The
 * constructor wires the query, grid and buttons, and Init must follow to load the rows and set the
 * button states. Colours are stored as integers, converted to QColor for painting and for the
 * colour dialog and back when one is picked. Scrolling, posting and deleting lead to GombAllapot,
 * which enables the row buttons from SelectedKey.
 */
#include "stock/highbay/mrkateglista.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/styles.h"
#include "stock/highbay/magasraktar_p.h"
#include "ui/frmelemzogrid.h"

#include <QColor>

#include "platform/core/utf8.h"
#include <memory>

namespace MRKategLista {

// Bits above the lower 24 are ignored. Example: 33023 (0x0080FF) gives red 255, green 128, blue 0.
QColor SzinbolQColor(int aSzin)
{
    return QColor(aSzin & 0xFF, (aSzin >> 8) & 0xFF, (aSzin >> 16) & 0xFF);
}

// The inverse for values from 0 to 0xFFFFFF; alpha is dropped. Red 255, green 128, blue 0 gives
// 255 + 128 * 256 = 33023. An invalid colour would come out as 0, which is black, so callers check
// validity first.
int QColorbolSzin(const QColor& aSzin)
{
    return aSzin.red() | (aSzin.green() << 8) | (aSzin.blue() << 16);
}

bool KategoriaTorolheto(int aKod)
{
    // Rows flagged torolt do not count, so a category referred to by deleted locations alone can
    // still go.
    if (magasraktarbelso::EgeszErtek(L("select count(1) from mrrakhely where kategoria=:kod and not torolt"),
                                     {{"kod", aKod}})
        == 0)
        return true;
    frmTervixMsgDialog::TervixErrorMessage(L("Ez a kategória nem törölhető, mert tartozik hozzá rakhely!"));
    return false;
}

void MRKategListaMutatasa(QObject* aOwner)
{
    std::unique_ptr<TfrmMRKateg_Lista, TFormDeleter> f(CreateForm<TfrmMRKateg_Lista>(aOwner));
    f->Init();
    f->ShowModal();
}

}  // namespace MRKategLista

TfrmMRKateg_Lista::TfrmMRKateg_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    qData = CreateTervixQuery(this, L("select * from mrkateg order by kod"), true, L("kod"), L("mrkateg_kod_seq"));
    auto* ds = new TDataSource(this);
    ds->SetDataSet(qData);
    // The colour column is read-only because colours change through btnEgyeniSzinClick. The grid's
    // own deleting is off so that a deletion passes the usage check in btnTorolClick.
    tvData = CreateGridView(cxGrid1, L("tvData"), ds,
                            {{L("nev"), L("Megnevezés")}, {.FieldName = L("szin"), .Caption = L("Szín"), .ReadOnly = true}},
                            {.Appending = true, .Deleting = false, .KeyFieldNames = L("kod"), .ColumnPrefix = L("tvData")});
    // The colour column shows its colour; one style per colour, owned by the view.
    tvData->OnGetContentStyle = [](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* o,
                                   TcxStyle*& st) {
        if (!r.IsData() || !o || o->DataBinding.FieldName.compare(QLatin1String("szin"), Qt::CaseInsensitive) != 0)
            return;
        const QVariant szin = r.Values(o->Index());
        if (szin.isNull())
            return;
        // The object name is the lookup key: colour 255 becomes "szin255". A recoloured category
        // gets a style under another name, so a style shared with other rows is not altered.
        const QString nev = L("szin") + QString::number(szin.toInt());
        TcxStyle* s = v->findChild<TcxStyle*>(nev, Qt::FindDirectChildrenOnly);
        if (!s) {
            s = new TcxStyle(v);
            s->setObjectName(nev);
            s->Color = MRKategLista::SzinbolQColor(szin.toInt());
        }
        st = s;
    };
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    // The filter group stays hidden; its button opens the saved filter settings.
    gbSzures->setVisible(false);
    connect(btnSzuroBeallitasok, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(
            0, this, {QString()}, QString::fromLatin1(metaObject()->className()), {gbSzures});
    });
    // New rows start white. btnMasolClick relies on being able to overwrite this after its Append.
    qData->OnNewRecord = [](TDataSet* d) { d->FieldByName(L("szin"))->SetAsInteger(0xFFFFFF); };
    qData->AfterScroll.AddListener([this](TDataSet*) { GombAllapot(); });
    qData->AfterPost.AddListener([this](TDataSet*) { GombAllapot(); });
    // New categories come in the grid's new row; the list is never a picker.
    btnUj->setVisible(false);
    btnModosit->setVisible(false);
    btnOk->setVisible(false);
    btnMegsem->setVisible(false);
    btnBezaras->SetModalResult(mrOk);
    auto gomb = [this](TButton* b, void (TfrmMRKateg_Lista::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    gomb(btnMasol, &TfrmMRKateg_Lista::btnMasolClick);
    gomb(btnTorol, &TfrmMRKateg_Lista::btnTorolClick);
    gomb(btnEgyeniSzin, &TfrmMRKateg_Lista::btnEgyeniSzinClick);
}

// Called here, while the object is still a TfrmMRKateg_Lista; once the base destructor runs,
// virtual calls no longer reach this class.
TfrmMRKateg_Lista::~TfrmMRKateg_Lista()
{
    BeforeDestruction();
}

void TfrmMRKateg_Lista::Init()
{
    qData->Close();
    qData->Open();
    GombAllapot();
}

int TfrmMRKateg_Lista::SelectedKey() const
{
    return qData->Active() && !qData->IsEmpty() ? qData->FieldByName(L("kod"))->AsInteger() : 0;
}

// Switches the hidden buttons along with the visible ones. With no current row, everything but
// btnUj is disabled.
void TfrmMRKateg_Lista::GombAllapot()
{
    const bool van = SelectedKey() > 0;
    btnUj->setEnabled(true);
    for (TButton* b : {btnMasol, btnModosit, btnTorol, btnEgyeniSzin, btnOk})
        b->setEnabled(van);
}

void TfrmMRKateg_Lista::btnMasolClick()
{
    if (SelectedKey() == 0)
        return;
    // Both values are read before Append, since afterwards the fields belong to the new row. The
    // colour travels as a variant rather than an integer, so a missing one is not forced into a
    // number.
    const QString nev = qData->FieldByName(L("nev"))->AsString() + L(" másolata");
    const QVariant szin = qData->FieldByName(L("szin"))->AsVariant();
    qData->Append();
    qData->FieldByName(L("nev"))->SetAsString(nev);
    qData->FieldByName(L("szin"))->SetValue(szin);
    qData->Post();
}

void TfrmMRKateg_Lista::btnTorolClick()
{
    const int kod = SelectedKey();
    // The usage check comes before the question, so nobody is asked to confirm a deletion that
    // would then be refused. KategoriaTorolheto shows its own message.
    if (kod == 0 || !MRKategLista::KategoriaTorolheto(kod)
        || !frmTervixMsgDialog::TervixQuestion(L("Biztosan törli ezt a bejegyzést?")))
        return;
    qData->Delete();
    // Deleting the last row leaves no current key, and the row buttons must go grey.
    GombAllapot();
}

void TfrmMRKateg_Lista::btnEgyeniSzinClick()
{
    if (SelectedKey() == 0)
        return;
    const QColor szin = dialogs::GetColor(MRKategLista::SzinbolQColor(qData->FieldByName(L("szin"))->AsInteger()), this);
    // An invalid colour means none was chosen; converting it would store black.
    if (!szin.isValid())
        return;
    // The row is left in edit state with its new colour; posting it is not done here.
    qData->Edit();
    qData->FieldByName(L("szin"))->SetAsInteger(MRKategLista::QColorbolSzin(szin));
}
