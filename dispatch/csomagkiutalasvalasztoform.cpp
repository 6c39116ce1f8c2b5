/*
 * Shows an item's packages that still have free quantity and turns the user's choice into booked
 * allocations or into a comma-separated list of package keys. Reszleges, read once in the
 * constructor, decides between the two and also shapes the grid. Init has to run before the window
 * is shown, because it sets the target quantity and loads the rows through Betoltes. Osszeg
 * supplies the total that the cell colours, the remaining quantity, the double-click and the
 * checks on OK all measure against fMaxValue. After a successful split or a failed booking the
 * rows are read again, which sets the entered quantities back to 0.
 */
#include "dispatch/csomagkiutalasvalasztoform.h"

#include "dispatch/cikkkiutalasform.h"
#include "dispatch/csomagbontasform.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"

#include <algorithm>

using keszarubelso::Nyit;

namespace {

using TervixRovid::R4;
QString Szam(double X) { return FormatFloat(QStringLiteral(",0.####"), X); }

}  // namespace

namespace CsomagKiutalasValasztoForm {

// A true result with an empty vKodok is normal in partial mode, so callers have to go by the
// return value and not by the list. The form is destroyed on return, which is why its keys are
// copied out first.
bool CsomagKiutalasValasztas(int aCikk, int aRendeltet, QString& vKodok, QWidget* aOwner, double aMennyiseg)
{
    // Emptied before the window opens, so that a cancelled choice does not leave the caller with
    // keys from an earlier one.
    vKodok.clear();
    std::unique_ptr<TfrmCsomagKiutalasValaszto> f(CreateForm<TfrmCsomagKiutalasValaszto>(aOwner));
    f->Init(aCikk, aRendeltet, aMennyiseg);
    if (f->ShowModal() != mrOk)
        return false;
    vKodok = f->Kodok();
    return true;
}

}  // namespace CsomagKiutalasValasztoForm

TfrmCsomagKiutalasValaszto::TfrmCsomagKiutalasValaszto(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Has to be set before CsomagokRacs and the button setup below, which read it to choose
    // columns, selection mode and visibility.
    Reszleges = TervixCommonTools::IsAlabontasosKeszlet();
    Adatkeszlet();

    setupUi(this);
    // Needs cxGrid1 from setupUi and dsCsomagok from Adatkeszlet, so it comes after both.
    CsomagokRacs();
    // The "Kiutalás" cells: green when the total is the quantity to
    // allocate, yellow while it is short of it, pink at 0 or above it.
    TcxStyle* zold = UjRaklapcimke::SkinStilus(this, "styleZold", QColor(187, 255, 187));
    TcxStyle* sarga = UjRaklapcimke::SkinStilus(this, "styleSarga", QColor(255, 255, 128));
    TcxStyle* kisKitty = UjRaklapcimke::SkinStilus(this, "styleKisKitty", QColor(255, 223, 225));
    tvCsomagok->OnGetContentStyle = [this, zold, sarga, kisKitty](TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                                  TcxGridDBColumn* c, TcxStyle*& S) {
        if (!R.IsData() || !c || c->DataBinding.FieldName != QLatin1String("ujkiutalas"))
            return;
        const double osszeg = Osszeg();
        // The colour follows the total of the whole column, not the cell's own value, so all cells
        // of the column share it. With 100 to allocate, a total of 0 is pink, 60 yellow, 100 green
        // and 100.5 pink. Testing doubles for equality works here because both sides went through
        // R4.
        S = osszeg <= 0 || osszeg > fMaxValue ? kisKitty : osszeg < fMaxValue ? sarga : zold;
    };
    tvCsomagok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool&) { DuplaKattintas(); };
    // In whole-package mode the total changes with the selection; in partial mode it changes when
    // a row is posted, which the AfterPost listener covers.
    tvCsomagok->OnSelectionChanged = [this](TcxGridDBTableView*) { Osszegzes(); };
    tvCsomagok->OnFocusedRecordChanged =
        std::bind_front(&TfrmCsomagKiutalasValaszto::on_tvCsomagok_FocusedRecordChanged, this);
    btnCsomagbontas->setVisible(!Reszleges);
    connect(btnCsomagbontas, &QPushButton::clicked, this, [this] { btnCsomagbontasClick(); });
    connect(btnRendben, &QPushButton::clicked, this, [this] { btnRendbenClick(); });
    // Cancel needs no handler: the modal result alone ends ShowModal with something other than
    // mrOk, and nothing is booked.
    btnMegsem->SetModalResult(mrCancel);
}

// Betoltes copies values by field name, so a new column needs a definition here, an output column
// of the same name in the query and an entry in the copy list.
void TfrmCsomagKiutalasValaszto::Adatkeszlet()
{
    mdCsomagok = new TClientDataSet(this);
    mdCsomagok->setObjectName(QStringLiteral("mdCsomagok"));
    mdCsomagok->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    mdCsomagok->FieldDefs().Add(QStringLiteral("csomagdatum"), ftDateTime);
    mdCsomagok->FieldDefs().Add(QStringLiteral("kulsomegrszam"), ftString, 50);
    mdCsomagok->FieldDefs().Add(QStringLiteral("csomagszam"), ftString, 50);
    for (const char* n : {"mennyiseg", "kiutalt", "kiutalhato", "ujkiutalas"})
        mdCsomagok->FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    mdCsomagok->FieldDefs().Add(QStringLiteral("raktar"), ftString, 100);
    mdCsomagok->FieldDefs().Add(QStringLiteral("rakhely"), ftString, 100);
    mdCsomagok->FieldDefs().Add(QStringLiteral("raktarkod"), ftInteger);
    mdCsomagok->CreateDataSet();
    // A value above the row's free quantity is cut to it.
    mdCsomagok->BeforePost.AddListener(std::bind_front(&TfrmCsomagKiutalasValaszto::on_mdCsomagok_BeforePost, this));
    mdCsomagok->AfterPost.AddListener([this](TDataSet*) { Osszegzes(); });
    dsCsomagok = new TDataSource(this);
    dsCsomagok->setObjectName(QStringLiteral("dsCsomagok"));
    dsCsomagok->SetDataSet(mdCsomagok);
}

void TfrmCsomagKiutalasValaszto::CsomagokRacs()
{
    // The column ujkiutalas is shown only in partial mode. The column kod is hidden but still
    // needed, since btnRendbenClick reads the package keys by that name through the grid's data
    // controller.
    const TGridColumns oszlopok = {
        {"kod", "kod", "colKod", 0, false},
        {"csomagdatum", "Csomagdátum", "colCsomagdatum", 0, true, true, "yyyy.mm.dd. hh:nn", epkText, soAscending},
        {"kulsomegrszam", "Külső megrendelésszám", "colKulsomegrszam", 0, true, true},
        {"csomagszam", "Csomagszám", "colCsomagszam", 0, true, true},
        {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, true, ",0.####"},
        {"kiutalt", "Kiutalt össz.", "colKiutalt", 0, true, true, ",0.####"},
        {"kiutalhato", "Kiutalható", "colKiutalhato", 0, true, true, ",0.####"},
        {"ujkiutalas", "Kiutalás", "colUjkiutalas", 0, Reszleges, false, ",0.####"},
        {"raktar", "Raktár", "colRaktar", 0, true, true},
        {"rakhely", "Rakhely", "colRakhely", 0, true, true},
        {"raktarkod", "raktarkod", "colRaktarkod", 0, false},
    };
    // The two selection settings are opposites: partial mode works in single cells so that
    // quantities can be typed, whole-package mode selects rows, which Osszeg and btnRendbenClick
    // then walk through.
    tvCsomagok = CreateGridView(cxGrid1, QStringLiteral("tvCsomagok"), dsCsomagok, oszlopok,
                                {.Appending = false, .Deleting = false, .CellSelect = Reszleges,
                                 .MultiSelect = !Reszleges, .KeyFieldNames = QStringLiteral("kod")});
    tvCsomagok->OptionsView().SetFooter(true);
    auto& osszesen = tvCsomagok->DataController()->Summary().FooterSummaryItems();
    for (const char* n : {"mennyiseg", "kiutalt", "kiutalhato", "ujkiutalas"})
        osszesen.Add(QString::fromLatin1(n), skSum, L(",0.####"));
}

// The upper limit is applied first and the lower one last, so the stored value is never null or
// negative. With 40 free, 55 becomes 40, -3 becomes 0 and a cleared cell becomes 0.
void TfrmCsomagKiutalasValaszto::on_mdCsomagok_BeforePost(TDataSet* d)
{
    TField* uj = d->FieldByName(QStringLiteral("ujkiutalas"));
    const double szabad = R4(d->FieldByName(QStringLiteral("kiutalhato"))->AsFloat());
    if (R4(uj->AsFloat()) > szabad)
        uj->SetAsFloat(szabad);
    if (uj->IsNull() || R4(uj->AsFloat()) < 0)
        uj->SetAsFloat(0);
}

void TfrmCsomagKiutalasValaszto::on_tvCsomagok_FocusedRecordChanged(TcxGridDBTableView*, int, int)
{
    // A package in a high-bay location is not split here.
    const bool sor = !mdCsomagok->IsEmpty();
    // With no rows the test stops at sor, so the key is not read from an empty data set.
    btnCsomagbontas->setEnabled(sor && !(TervixCommonTools::IsAlabontasosKeszlet() &&
                                         keszarudatamodule::Karucsomag_Magasraktarban(
                                             mdCsomagok->FieldByName(QStringLiteral("kod"))->AsInteger())));
}

TfrmCsomagKiutalasValaszto::~TfrmCsomagKiutalasValaszto() = default;

void TfrmCsomagKiutalasValaszto::Init(int aCikk, int aRendeltet, double aMennyiseg)
{
    iCikk = aCikk;
    rtKod = aRendeltet;
    // Rounded the same way as the result of Osszeg, so that the two can be compared directly. It
    // has to be set before Betoltes, which already displays the remaining quantity.
    fMaxValue = R4(aMennyiseg);
    SetCaption(L("Kiutalandó mennyiség: ") + FormatFloat(QStringLiteral(",0.##"), aMennyiseg));
    Betoltes();
}

// The free quantity is the package's quantity less all its active log rows, whichever order line
// they belong to. A package of 100 with active allocations of 30 and 20 appears with 50 allocated
// and 50 free; with 100 allocated it is left out. A package without log rows counts as 0
// allocated, and one without a warehouse counts as not locked.
void TfrmCsomagKiutalasValaszto::Betoltes()
{
    auto q = Nyit(L("select cs.kod, cs.csomagdatum, cs.kulsomegrszam,") +
                      keszarudatamodule::CsomagszamKifejezes(QStringLiteral("cs.csomagszam"), QStringLiteral("cs.kod")) +
                      L(" csomagszam, cs.mennyiseg, coalesce(n.kiutalt, 0) kiutalt, cs.mennyiseg - coalesce(n.kiutalt,"
                        " 0) kiutalhato, r.nev raktar, rh.nev rakhely, cs.raktar raktarkod from karucsomag cs left join"
                        " lateral (select tervix_r4(sum(k.mennyiseg)) kiutalt from karukiutalasnaplo k where k.csomag ="
                        " cs.kod and k.aktiv = 1) n on true left join karuraktar r on r.kod = cs.raktar left join"
                        " karurakhely rh on rh.kod = cs.rakhely where cs.cikk = :cikk and cs.aktiv = 1 and"
                        " cs.mennyiseg > coalesce(n.kiutalt, 0)") +
                      (keszarudatamodule::Keszaru_Raktar_Zarolt() ? L(" and not coalesce(r.zarolt, false)") : QString()) +
                      L(" order by cs.csomagdatum, cs.kod"),
                  {{"cikk", iCikk}});
    {
        // The block ends before Osszegzes is called, so the controls are enabled again when the
        // total is read through the grid.
        const TDisableControls tiltas(mdCsomagok);
        mdCsomagok->EmptyDataSet();
        for (; !q->Eof(); q->Next()) {
            mdCsomagok->Append();
            for (const char* n : {"kod", "csomagdatum", "kulsomegrszam", "csomagszam", "mennyiseg", "kiutalt",
                                  "kiutalhato", "raktar", "rakhely", "raktarkod"})
                mdCsomagok->FieldByName(QString::fromLatin1(n))
                    ->SetValue(q->FieldByName(QString::fromLatin1(n))->AsVariant());
            mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->SetAsFloat(0);
            mdCsomagok->Post();
        }
        mdCsomagok->First();
    }
    Osszegzes();
}

// Reads through the grid's data controller instead of stepping through the data set, so the
// current row and an edit in progress stay where they are. The final rounding removes the small
// errors that adding doubles leaves.
double TfrmCsomagKiutalasValaszto::Osszeg() const
{
    double s = 0;
    if (Reszleges) {
        for (int i = 1; i <= mdCsomagok->RecordCount(); ++i)
            s += tvCsomagok->DataController()->Values(i - 1, QStringLiteral("ujkiutalas")).toDouble();
    } else {
        for (int r : tvCsomagok->Controller()->SelectedRecordIndexes())
            s += tvCsomagok->DataController()->Values(r, QStringLiteral("mennyiseg")).toDouble();
    }
    return R4(s);
}

// The remaining quantity may be negative: with 100 to allocate and 120 chosen it shows -20, and OK
// will refuse.
void TfrmCsomagKiutalasValaszto::Osszegzes()
{
    edKiutalandoOsszesen->setText(Szam(fMaxValue));
    edKiutalandoMeg->setText(Szam(R4(fMaxValue - Osszeg())));
}

void TfrmCsomagKiutalasValaszto::DuplaKattintas()
{
    if (!Reszleges || mdCsomagok->IsEmpty())
        return;
    const double osszeg = Osszeg();
    if (osszeg >= fMaxValue)
        return;
    mdCsomagok->Edit();
    // The row's own value is already part of osszeg, so it is added back before the limit is
    // taken. With a target of 100, a total of 70, 20 of it in this row, and 60 free, the row gets
    // min(60, 100 - 70 + 20) = 50 and the total reaches 100.
    mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))
        ->SetAsFloat(std::min(R4(mdCsomagok->FieldByName(QStringLiteral("kiutalhato"))->AsFloat()),
                              R4(fMaxValue - osszeg + mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->AsFloat())));
    mdCsomagok->Post();
}

void TfrmCsomagKiutalasValaszto::btnCsomagbontasClick()
{
    if (mdCsomagok->IsEmpty())
        return;
    const int kod = mdCsomagok->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (TervixCommonTools::IsAlabontasosKeszlet() && keszarudatamodule::Karucsomag_Magasraktarban(kod)) {
        frmTervixMsgDialog::TervixShowMessage(L("Automata raktári csomag itt nem bontható meg!"), -1, this);
        return;
    }
    // The 0 asks for the split window instead of an exact cut. After a booked split the old
    // package is inactive and new ones exist, so the list has to be read again.
    if (CsomagBontasForm::CsomagBontasInditasa(kod, this, 0))
        Betoltes();
}

void TfrmCsomagKiutalasValaszto::btnRendbenClick()
{
    // A quantity still being typed is posted first; otherwise the total and the booking would miss
    // it, and it would skip the limits of BeforePost.
    if (mdCsomagok->State() != dsBrowse)
        mdCsomagok->Post();
    const double osszeg = Osszeg();
    if (Reszleges && osszeg <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("A kiutalás oszlopban nem adott meg kiutalási értéket!"), -1, this);
        return;
    }
    if (!Reszleges && osszeg == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("A választott tételek mennyisége 0!"), -1, this);
        return;
    }
    // Only going over the target is refused. With 100 to allocate, a total of 60 is accepted and
    // the rest stays open.
    if (osszeg > fMaxValue) {
        frmTervixMsgDialog::TervixShowMessage(L("A választott tételek mennyisége meghaladja a kiutalandó mennyiséget!"),
                                              -1, this);
        return;
    }
    FKodok.clear();
    if (Reszleges) {
        // Every row in one booking: the line's allocation on each package becomes its value.
        QVector<CikkKiutalasForm::TKiutalasTetel> t;
        for (int i = 0; i < mdCsomagok->RecordCount(); ++i) {
            // Rows whose quantity rounds to 0 are left out of the booking, so untouched packages
            // are not passed on.
            const double m = tvCsomagok->DataController()->Values(i, QStringLiteral("ujkiutalas")).toDouble();
            if (R4(m) > 0)
                t.push_back({tvCsomagok->DataController()->Values(i, QStringLiteral("kod")).toInt(), m});
        }
        TWaitCursor homokora;
        setEnabled(false);
        try {
            CikkKiutalasForm::KiutalasKonyveles(rtKod, t, true);
        } catch (const Exception& E) {
            // The window is enabled again before the message is shown on top of it. Leaving
            // without a modal result keeps the dialog open, with fresh free quantities from
            // Betoltes.
            setEnabled(true);
            TervixNaplo::NaplozHiba(L(" CsomagKiutalasValasztas: ") + E.Message());
            frmTervixMsgDialog::TervixErrorMessage(E.Message(), -1, this);
            Betoltes();
            return;
        }
        setEnabled(true);
    } else {
        QStringList kodok;
        for (int r : tvCsomagok->Controller()->SelectedRecordIndexes())
            kodok << tvCsomagok->DataController()->Values(r, QStringLiteral("kod")).toString();
        FKodok = kodok.join(QLatin1Char(','));
    }
    SetModalResult(mrOk);
}
