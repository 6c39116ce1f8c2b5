/*
 * Edits the jelzo table in a modal form and logs changes of a quote's mod field. The grid, the two
 * combos and the colour and check box controls all hang on the one Jelzo query: a data change runs
 * SorFrissites, which redraws the controls from the current row, and the click handlers write back
 * through that row and post at once. The two combo choices are stored as options only when the
 * form closes. TAjanlatAllapotNaplo is separate from the form and works by listeners on the
 * dataset it is given.
 */
#include "quotes/jelzotorzs.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QColor>
#include <QPushButton>

using TervixCommonTools::CrossTrans;

namespace {

// The colour is an integer with red in the lowest byte, then green, then blue: 33023 gives red
// 255, green 128, blue 0. QColorbolSzin is the inverse, 255 + 128 * 256 + 0.
QColor SzinbolQColor(int Szin) { return QColor(Szin & 0xFF, (Szin >> 8) & 0xFF, (Szin >> 16) & 0xFF); }
int QColorbolSzin(const QColor& c) { return c.red() + c.green() * 256 + c.blue() * 65536; }

// A row already being edited or inserted keeps its state, so its earlier changes go out with the
// caller's Post.
void Szerkesztesbe(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

// The combo's key, or Regi when it shows none.
int ComboErtek(const TcxLookupComboBox* c, int Regi)
{
    const QVariant v = c->EditValue();
    return v.isValid() && !v.isNull() ? v.toInt() : Regi;
}

}  // namespace

TJelzoTorzsForm::TJelzoTorzsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Jelzo = CreateTervixQuery(this, QStringLiteral("select * from jelzo order by szam"), true, QStringLiteral("szam"));
    Jelzo->setObjectName(QStringLiteral("Jelzo"));
    Jelzo->SetUpdatingTable(QStringLiteral("jelzo"));
    Jelzo->SetDefaultValues(true);
    // The next number, taken when the new row is written.
    Jelzo->BeforePost.AddListener([](TDataSet* d) {
        // Edited rows and rows that already have a number keep it. Otherwise the new one is the
        // highest plus one: 8 after 7, and 1 in an empty table thanks to the coalesce.
        if (d->State() != dsInsert || !d->FieldByName(QStringLiteral("szam"))->IsNull())
            return;
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select coalesce(max(szam), 0) + 1 as szam from jelzo"),
                                 QStringLiteral("szam"), v);
        d->FieldByName(QStringLiteral("szam"))->SetAsInteger(v.toInt());
    });
    dsJelzo = new TDataSource(this);
    dsJelzo->setObjectName(QStringLiteral("dsJelzo"));
    dsJelzo->SetDataSet(Jelzo);
    setupUi(this);
    const TGridColumns tvJelzoOszlopok = {
        {"nev", "Megnevezés", "colNev", 0, true, true},
        {"lezaras", "Lezárás", "colLezaras"},
    };
    tvJelzo = CreateGridView(cxGrid1, QStringLiteral("tvJelzo"), dsJelzo, tvJelzoOszlopok, {.GroupByBox = true});
    colNev = tvJelzo->FindItemByName(QStringLiteral("colNev"));
    colLezaras = tvJelzo->FindItemByName(QStringLiteral("colLezaras"));
    for (TcxLookupComboBox* c : {cbUjAjanlat, cbMegrendeles}) {
        c->SetListSource(dsJelzo);
        c->SetKeyFieldNames(QStringLiteral("szam"));
        c->SetListFieldNames(QStringLiteral("nev"));
        c->SetColumnCaption(0, QStringLiteral("Megnevezés"));
    }
    // Set after setupUi and the grid, because SorFrissites touches the widgets they create.
    dsJelzo->OnDataChange = [this](TDataSource*, TField*) { SorFrissites(); };
    // The clicked signal comes only from the user; the setChecked in SorFrissites doesn't emit it,
    // so redrawing a row never writes to it.
    connect(cbLezaras, &QCheckBox::clicked, this, [this] { LezarasClick(); });
    connect(pnlSzin, &QPushButton::clicked, this, [this] { SzinClick(); });
    connect(btnSzinTorles, &QPushButton::clicked, this, [this] { SzinTorlesClick(); });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorModositasClick(0); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { UjSorModositasClick(1); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TJelzoTorzsForm::~TJelzoTorzsForm()
{
    // The combos, the view and the callback are detached first, so that tearing down the dataset
    // can't call SorFrissites on a form that is already partly destroyed.
    for (TcxLookupComboBox* c : {cbUjAjanlat, cbMegrendeles})
        c->SetListSource(nullptr);
    tvJelzo->DataController()->SetDataSource(nullptr);
    dsJelzo->OnDataChange = nullptr;
}

void TJelzoTorzsForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FormShow();
}

void TJelzoTorzsForm::FormShow()
{
    if (!Jelzo->Active())
        Jelzo->Open();
    cbUjAjanlat->SetEditValue(GyekDataModule::UjAjanlatAllapot);
    cbMegrendeles->SetEditValue(GyekDataModule::MegrendeltAllapot);
    SorFrissites();
}

// Shows the current row in the check box and the colour button. With the query closed or empty,
// the controls are disabled, unchecked and without colour.
void TJelzoTorzsForm::SorFrissites()
{
    const bool van = Jelzo->Active() && !Jelzo->IsEmpty();
    cbLezaras->setEnabled(van);
    pnlSzin->setEnabled(van);
    btnSzinTorles->setEnabled(van);
    cbLezaras->setChecked(van && Jelzo->FieldByName(QStringLiteral("lezaras"))->AsBoolean());
    TField* f = van ? Jelzo->FieldByName(QStringLiteral("szin")) : nullptr;
    // -1 means no colour, and a null field is read the same way. 0 can't serve for this, as it is
    // black.
    const int szin = !f || f->IsNull() ? -1 : f->AsInteger();
    pnlSzin->setText(JelzoTorzs::SzinPanelSzoveg(szin));
    pnlSzin->setStyleSheet(szin == -1 ? QString()
                                      : QStringLiteral("background-color: %1;").arg(SzinbolQColor(szin).name()));
}

// Posts a pending edit or insert; in browse state there is nothing to write.
void TJelzoTorzsForm::Mentes()
{
    if (Jelzo->Active() && Jelzo->State() != dsBrowse)
        Jelzo->Post();
}

void TJelzoTorzsForm::LezarasClick()
{
    if (Jelzo->IsEmpty())
        return;
    // read first: the edit state refreshes the check box from the row
    const bool lezaras = cbLezaras->isChecked();
    Szerkesztesbe(Jelzo);
    Jelzo->FieldByName(QStringLiteral("lezaras"))->SetAsBoolean(lezaras);
    Jelzo->Post();
}

void TJelzoTorzsForm::SzinClick()
{
    if (Jelzo->IsEmpty())
        return;
    TField* f = Jelzo->FieldByName(QStringLiteral("szin"));
    const int regi = f->IsNull() ? -1 : f->AsInteger();
    // The dialog starts from the row's colour, or from the normal button colour when it has none.
    // Cancelling returns an invalid colour and leaves the row untouched.
    const QColor c = dialogs::GetColor(regi == -1 ? palette().color(QPalette::Button) : SzinbolQColor(regi), this);
    if (!c.isValid())
        return;
    Szerkesztesbe(Jelzo);
    f->SetAsInteger(QColorbolSzin(c));
    Jelzo->Post();
}

void TJelzoTorzsForm::SzinTorlesClick()
{
    if (Jelzo->IsEmpty())
        return;
    Szerkesztesbe(Jelzo);
    Jelzo->FieldByName(QStringLiteral("szin"))->SetAsInteger(-1);
    Jelzo->Post();
}

// Tag 0 appends a row, 1 edits the current one; both then ask for the name.
void TJelzoTorzsForm::UjSorModositasClick(int Tag)
{
    // Earlier pending changes are posted first, since the Cancel calls below would otherwise
    // discard them along with this entry.
    Mentes();
    if (Tag == 1) {
        if (Jelzo->IsEmpty())
            return;
        Jelzo->Edit();
    } else {
        Jelzo->Append();
    }
    if (!MTetel::MezoErtekBevitel(dsJelzo, QStringLiteral("nev"))) {
        Jelzo->Cancel();
        return;
    }
    try {
        // A failed Post leaves the row in edit or insert state, so the handler cancels it before
        // logging and showing the error.
        Jelzo->Post();
    } catch (const Exception& e) {
        Jelzo->Cancel();
        TervixNaplo::NaplozHiba(e.Message());
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void TJelzoTorzsForm::TorlesClick()
{
    if (Jelzo->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törli a kiválasztott sort?"))))
        return;
    // A refused delete is shown, and the list shows what the table holds.
    try {
        if (Jelzo->State() != dsBrowse)
            Jelzo->Cancel();
        Jelzo->Delete();
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A törlés nem sikerült: ")) + e.Message());
        Jelzo->Close();
        Jelzo->Open();
    }
}

void TJelzoTorzsForm::DoClose(TCloseAction& Action)
{
    Mentes();
    // ComboErtek falls back to the present value when a combo shows none, so an empty combo
    // doesn't overwrite the option.
    TervixOpcioTabla::UpdateIntOption(GyekDataModule::UjAjanlatAllapot,
                                      ComboErtek(cbUjAjanlat, GyekDataModule::UjAjanlatAllapot),
                                      QStringLiteral("ujajanlatallapot"));
    TervixOpcioTabla::UpdateIntOption(GyekDataModule::MegrendeltAllapot,
                                      ComboErtek(cbMegrendeles, GyekDataModule::MegrendeltAllapot),
                                      QStringLiteral("megrendeltallapot"));
    Jelzo->Close();
    TTervixDevExForm::DoClose(Action);
}

namespace JelzoTorzs {

void JelzoTorzsMegnyitas() { TervixFormDevExUnit::ShowFormModal(FormClass<TJelzoTorzsForm>(), false); }

// A set colour needs no text, since the button's background shows it.
QString SzinPanelSzoveg(int Szin) { return Szin == -1 ? CrossTrans(QStringLiteral("Nincs")) : QString(); }

}  // namespace JelzoTorzs

TAjanlatAllapotNaplo::TAjanlatAllapotNaplo(TDataSet* Ajanlat, QObject* Owner) : QObject(Owner), FAjanlat(Ajanlat)
{
    // A null mod is treated as -1, so going from null to a value counts as a change.
    const auto mod = [](TDataSet* d) {
        TField* f = d->FieldByName(QStringLiteral("mod"));
        return f->IsNull() ? -1 : f->AsInteger();
    };
    // BeforeEdit remembers the value before the edit and AfterPost compares it with the stored
    // one. Going from 2 to 5 logs one entry with 5; a post that leaves 5 in place logs nothing.
    FEditKulcs = Ajanlat->BeforeEdit.AddListener([this, mod](TDataSet* d) { FAllapot = mod(d); });
    FPostKulcs = Ajanlat->AfterPost.AddListener([this, mod](TDataSet* d) {
        const int uj = mod(d);
        if (uj == FAllapot)
            return;
        TervixCommonTools::AutologBeirasAktUser(16, d->FieldByName(QStringLiteral("szam"))->AsInteger(), uj);
        FAllapot = uj;
    });
}

TAjanlatAllapotNaplo::~TAjanlatAllapotNaplo()
{
    if (FAjanlat) {
        // Both listeners capture this object, so they must be removed before it goes, or the next
        // edit or post would call into a destroyed one.
        FAjanlat->BeforeEdit.RemoveListener(FEditKulcs);
        FAjanlat->AfterPost.RemoveListener(FPostKulcs);
    }
}
