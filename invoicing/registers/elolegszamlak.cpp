/*
 * Offers a partner's advance invoices that still have an unused balance and appends the selected
 * items, with negative prices, to the dataset of the invoice being made. ElolegSzamlakSzamlara
 * passes that dataset in as FTSzamal and shows the form only if Megnyitas finds an open advance.
 * Szamlak and Tetelek work as master and detail: moving in the first refills the second.
 * btnSzamlaraClick writes the deduction lines, with LevonasNetto setting their unit price.
 */
#include "invoicing/registers/elolegszamlak.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

using TervixRovid::VanSor;

}  // namespace

namespace frmElolegszamlakForm {

// Gives the unit price of a deduction, always with the sign turned. If the item's total fits the
// open balance, its full price is used; otherwise the balance is spread over the quantity and
// rounded to two decimals. At price 100 and quantity 4, a balance of 500 gives -100, while 250
// gives 250 / 4, so -62.50. Quantity 0 takes the first branch, which avoids the division.
double LevonasNetto(double Netto, double Db, double Nyitott)
{
    if (Netto * Db <= Nyitott || Db == 0)
        return -Netto;
    // The 0.01 is added after scaling to hundredths, so it lifts only values just under a half:
    // 6250.495 becomes 6250.505 and rounds to 6251, while 6250 stays 6250.
    return -(std::round(Nyitott / Db * 100 + 0.01) / 100);
}

void ElolegSzamlakSzamlara(int Partner, TDataSet* Tetelek)
{
    std::unique_ptr<TElolegszamlakForm, TFormDeleter> f(CreateForm<TElolegszamlakForm>(nullptr));
    // Must be set before the form is shown, since btnSzamlaraClick does nothing without a target.
    // The dataset remains the caller's; the form only keeps the pointer.
    f->FTSzamal = Tetelek;
    if (!f->Megnyitas(Partner)) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A partnernek nincs nyitott előlegszámlája!"));
        return;
    }
    f->ShowModal();
}

}  // namespace frmElolegszamlakForm

TElolegszamlakForm::TElolegszamlakForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // nyitott is computed by the query and is above 0 in each listed row, because the last
    // condition leaves out advances already used up.
    Szamlak = CreateTervixQuery(this, L("select *, eloleg-felhasznalteloleg as nyitott from szamfo where"
                                        " partner=:partnerkod and storno=false and stornozott=false and eloleg>0 and"
                                        " eloleg>felhasznalteloleg order by szamlaszam"));
    Szamlak->setObjectName(QStringLiteral("Szamlak"));
    Tetelek = CreateTervixQuery(this, L("select * from szamal where kod=:kod and tipus=2 order by id"));
    Tetelek->setObjectName(QStringLiteral("Tetelek"));
    dsSzamlak = new TDataSource(this);
    dsSzamlak->SetDataSet(Szamlak);
    dsTetelek = new TDataSource(this);
    dsTetelek->SetDataSet(Tetelek);
    setupUi(this);
    tvSzamlak = CreateGridView(gSzamlak, QStringLiteral("tvSzamlak"), dsSzamlak,
                               {{"szamlaszam", Ford("Számlaszám")},
                                {"kelt", Ford("Kelt")},
                                {"nev", Ford("Vevő")},
                                {"dev", Ford("Dev")},
                                {"netto", Ford("Nettó összesen"), {}, 0, true, false, L(",0.00")},
                                {"eloleg", Ford("Előleg"), {}, 0, true, false, L(",0.00")},
                                {"felhasznalteloleg", Ford("Felhasznált"), {}, 0, true, false, L(",0.00")},
                                {"nyitott", Ford("Nyitott"), {}, 0, true, false, L(",0.00")}},
                               {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    tvTetelek = CreateGridView(gTetelek, QStringLiteral("tvTetelek"), dsTetelek,
                               {{"taska", Ford("Táskaszám")},
                                {"nev", Ford("Megnevezés")},
                                {"vtsz", Ford("VTSZ")},
                                {"afa", Ford("ÁFA")},
                                {"netto", Ford("Nettó eár"), {}, 0, true, false, L(",0.00")},
                                {"db", Ford("Db"), {}, 0, true, false, L(",0.####")},
                                {"me", Ford("M.e.")}},
                               {.ReadOnly = true, .CellSelect = false, .MultiSelect = true,
                                .KeyFieldNames = QStringLiteral("id")});
    // While controls are disabled, moves through the list do not requery the items, which saves a
    // query for each row passed.
    Szamlak->AfterScroll.AddListener([this](TDataSet*) {
        if (!Szamlak->ControlsDisabled())
            TetelekNyitas();
    });
    connect(btnSzamlara, &QPushButton::clicked, this, [this] { btnSzamlaraClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TElolegszamlakForm::~TElolegszamlakForm() = default;

bool TElolegszamlakForm::Megnyitas(int Partner)
{
    TervixQuery::ReopenByParam(Szamlak, QStringLiteral("partnerkod"), Partner, true);
    // Called directly so that the items match the list even if opening it raised no scroll event.
    TetelekNyitas();
    return !Szamlak->IsEmpty();
}

// With no invoice to stand on, the query still runs, with kod 0, so the items of an earlier
// invoice do not stay on the screen.
void TElolegszamlakForm::TetelekNyitas()
{
    TervixQuery::ReopenByParam(Tetelek, QStringLiteral("kod"),
                               VanSor(Szamlak) ? Szamlak->FieldByName(QStringLiteral("kod"))->AsInteger() : 0, true);
}

void TElolegszamlakForm::btnSzamlaraClick()
{
    if (!FTSzamal || !VanSor(Szamlak) || !VanSor(Tetelek))
        return;
    // The selection is read out as ids first, because the loop moves the cursor of Tetelek, and
    // record indexes of the grid are no keys to search by.
    QList<int> idk;
    for (int i : tvTetelek->Controller()->SelectedRecordIndexes())
        idk << tvTetelek->DataController()->Values(i, QStringLiteral("id")).toInt();
    const QString szamlaszam = Szamlak->FieldByName(QStringLiteral("szamlaszam"))->AsString();
    const double nyitott = Szamlak->FieldByName(QStringLiteral("nyitott"))->AsFloat();
    for (int id : idk) {
        if (!Tetelek->Locate(QStringLiteral("id"), id))
            continue;
        // A quantity of 0 counts as 1, so the line carries an amount and LevonasNetto is not
        // called with 0 from here.
        const double db = std::max(1.0, Tetelek->FieldByName(QStringLiteral("db"))->AsFloat());
        FTSzamal->Append();
        // The copy has to come before the assignments below, which replace copied values such as
        // tipus, db, netto and nev with those of the deduction line.
        TervixUtils::MezokMasolasa(Tetelek, FTSzamal, QStringLiteral("id;kod"), true);
        FTSzamal->FieldByName(QStringLiteral("tipus"))->SetAsInteger(3);
        FTSzamal->FieldByName(QStringLiteral("adattipus"))->SetAsInteger(1);
        FTSzamal->FieldByName(QStringLiteral("adat"))->SetAsString(szamlaszam);
        FTSzamal->FieldByName(QStringLiteral("db"))->SetAsFloat(db);
        FTSzamal->FieldByName(QStringLiteral("netto"))
            ->SetAsFloat(frmElolegszamlakForm::LevonasNetto(Tetelek->FieldByName(QStringLiteral("netto"))->AsFloat(),
                                                            db, nyitott));
        // The advance's number leads the text: item "Plakát" of invoice 12 becomes "12 számla
        // előleg: Plakát", with the middle part translated.
        FTSzamal->FieldByName(QStringLiteral("nev"))
            ->SetAsString(szamlaszam + Ford(" számla előleg: ") + Tetelek->FieldByName(QStringLiteral("nev"))->AsString());
        FTSzamal->Post();
    }
}
