/*
 * Shows the work-sheet items recorded for one task, grouped by machine, with achieved rates, times
 * and costs. MLInfoMegnyitas creates the form, Beallitas stores the task number and Megnyitas runs
 * the query with it, so Beallitas has to come first. The constructor builds the query, its
 * calculated fields and the grid, and the print-shop profile decides which columns exist for the
 * user. Times are stored in minutes, while rates and totals are given per hour or in hours.
 */
#include "partners/mlinfo.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <cmath>
#include "hooks/productionhooks.h"

namespace {
// The default group summary items, in the order added.
enum { CsoportDb, CsoportOra, CsoportNetto, CsoportBrutto, CsoportTnorma };
}  // namespace

namespace MLInfo {

// Quantity per hour from a time in minutes: 3000 in 90 minutes gives 2000. A zero or negative time
// gives a null value, which the caller can tell apart from a real rate of 0.
QVariant ElertNorma(double Mennyiseg, double Perc)
{
    if (!(Perc > 0))
        return QVariant();
    return Mennyiseg / Perc * 60.0;
}

// The same rate for a whole group, computed from its totals and rounded to two decimals: 1000 in
// 45 minutes gives 1333.33. Without a positive time the result is 0, not null as in ElertNorma.
double CsoportNorma(double MennyisegOsszeg, double PercOsszeg)
{
    if (!(PercOsszeg > 0))
        return 0;
    return std::round(MennyisegOsszeg / PercOsszeg * 60.0 * 100.0) / 100.0;
}

// Turns minutes into hours before formatting, so 90 is formatted as 1.5.
QString IdoLablec(double Perc)
{
    return TervixUtils::SzamFormazas(2, Perc / 60.0) + QStringLiteral(" óra");
}

// Both variants yield a field named iv, so the grid can bind to it whatever the profile. The cost
// centre is left-joined, so items of a machine without one stay in the list, whereas an item whose
// work sheet, worker, machine or operation is missing drops out.
QString MunkalapSQL(bool IvOszlop)
{
    return QStringLiteral(
               "select dolgozo.nev as dolgozo, tetel.kod, tetel.szam, tetel.taska, tetel.gep, tetel.muvelet,\n"
               " tetel.netto, tetel.brutto, tetel.ora, tetel.kezd, tetel.vege, tetel.megjegyzes, %1,\n"
               " munkalap.datum, dolgozo.kod as dkod, mgep.nev as gepnev, mmuvelet.nev as muvnev,\n"
               " ktghely.nev as ktghelynev, mmuvelet.norma, mmuvelet.oradij as ftora,\n"
               " tetel.ora / 60 * mmuvelet.oradij as ktg\n"
               "from tetel\n"
               "inner join munkalap on munkalap.szam = tetel.szam\n"
               "inner join dolgozo on dolgozo.kod = munkalap.dolgozo\n"
               "inner join mgep on mgep.kod = tetel.gep\n"
               "inner join mmuvelet on mmuvelet.kod = tetel.muvelet\n"
               "left join ktghely on ktghely.kod = mgep.ktghely\n"
               "where tetel.taska = :taska\n"
               "order by tetel.gep, munkalap.datum, tetel.kezd")
        // sql-from-code: one of two column expressions
        .arg(IvOszlop ? QStringLiteral("tetel.iv") : QStringLiteral("0 as iv"));
}

void MLInfoMegnyitas(const QString& Taskaszam, int Muvelet)
{
    std::unique_ptr<TMLInfoForm> f(CreateForm<TMLInfoForm>(nullptr));
    f->Beallitas(Taskaszam, Muvelet);
    f->Megnyitas();
    f->ShowModal();
}

}  // namespace MLInfo

TMLInfoForm::TMLInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);

    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    SQL = CreateTervixQuery(this, MLInfo::MunkalapSQL(profil.MunkalapIvOszlop()));
    SQL->setObjectName(QStringLiteral("SQL"));
    SQL->AddAllFields();
    SQL->AddCalcField(QStringLiteral("tnorma"), DefaultFieldClass(ftFloat), 0);
    SQL->AddCalcField(QStringLiteral("oraora"), DefaultFieldClass(ftFloat), 0);
    SQL->OnCalcFields = [](TDataSet* ds) {
        const double perc = ds->FieldByName(QStringLiteral("ora"))->AsFloat();
        const QVariant n = MLInfo::ElertNorma(ds->FieldByName(QStringLiteral("netto"))->AsFloat(), perc);
        // With no valid rate tnorma is not set, so the row shows no rate instead of 0.
        if (n.isValid())
            ds->FieldByName(QStringLiteral("tnorma"))->SetAsFloat(n.toDouble());
        // The time in hours has no column of its own; it feeds the footer total shown under
        // colOra.
        ds->FieldByName(QStringLiteral("oraora"))->SetAsFloat(perc / 60.0);
    };
    SQLSource = new TDataSource(this);
    SQLSource->setObjectName(QStringLiteral("SQLSource"));
    SQLSource->SetDataSet(SQL);

    const TGridColumns TableView1Oszlopok = {
        {"gepnev", "Gép", "colGepnev"},
        {"datum", "Dátum", "colDatum"},
        {"dolgozo", "Dolgozó", "colDolgozo"},
        {"muvnev", "Művelet", "colMuvnev"},
        {"ktghelynev", "Költséghely", "colKtghelynev"},
        {"kezd", "Kezdés", "colKezd"},
        {"vege", "Vége", "colVege"},
        {"netto", "Mennyiség", "colNetto"},
        {"brutto", "Bruttó", "colBrutto"},
        {"ora", "Idő", "colOra"},
        {"iv", "Ív#", "colIv"},
        {"tnorma", "Elért norma", "colTnorma"},
        {"norma", "Norma", "colNorma"},
        {"ftora", "Óradíj", "colFtora"},
        {"ktg", "Költség", "colKtg"},
        {"megjegyzes", "Megjegyzés", "colMegjegyzes"},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), SQLSource, TableView1Oszlopok,
                                {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod")});
    // The column members are looked up by name, so these names must match those in
    // TableView1Oszlopok. The code below and Beallitas use the pointers without checking them.
    for (auto [oszlop, nev] : {std::pair{&colGepnev, "colGepnev"}, {&colDatum, "colDatum"}, {&colDolgozo, "colDolgozo"},
                               {&colMuvnev, "colMuvnev"}, {&colKtghelynev, "colKtghelynev"}, {&colKezd, "colKezd"},
                               {&colVege, "colVege"}, {&colNetto, "colNetto"}, {&colBrutto, "colBrutto"},
                               {&colOra, "colOra"}, {&colIv, "colIv"}, {&colTnorma, "colTnorma"},
                               {&colNorma, "colNorma"}, {&colFtora, "colFtora"}, {&colKtg, "colKtg"},
                               {&colMegjegyzes, "colMegjegyzes"}})
        *oszlop = TableView1->FindItemByName(QLatin1String(nev));
    colIv->SetVisible(profil.MunkalapIvOszlop());
    // Taken out of the customization list too, so that the user cannot bring the hidden column
    // back from there.
    colIv->SetVisibleForCustomization(profil.MunkalapIvOszlop());
    if (profil.Csalad1()) {
        // In this profile family the achieved and the expected rate are shown only to users who
        // hold this right.
        const bool jog = GuiDatamodule::JogEllenorzes(-1000);
        for (TcxGridDBColumn* c : {colTnorma, colNorma}) {
            c->SetVisible(jog);
            c->SetVisibleForCustomization(jog);
        }
    }

    TcxDataSummary& osszegek = TableView1->DataController()->Summary();
    TcxDataSummaryItems& csoport = osszegek.DefaultGroupSummaryItems();
    // The entries must stay in the order of the enum above, because OnAfterSummary addresses them
    // by position.
    for (auto [mezo, fajta, forma] : {std::tuple{"kod", skCount, "# tétel"}, std::tuple{"ora", skSum, ""},
                                      std::tuple{"netto", skSum, ""}, std::tuple{"brutto", skSum, ""},
                                      std::tuple{"tnorma", skSum, "0.00"}})
        csoport.Add(QLatin1String(mezo), fajta, QString::fromUtf8(forma)).Position = spGroup;
    // The rate of a group is its quantity per its time, not a sum of rates.
    osszegek.OnAfterSummary = [](TcxDataSummary& S) {
        // Overwrites the plain sum of tnorma. For 1000 in 30 minutes and 1000 in 60 minutes the
        // rates 2000 and 1000 would add up to 3000, while the group's true rate is 2000 in 90
        // minutes, or 1333.33.
        for (int g = 0; g < S.GroupCount(); ++g)
            S.SetGroupSummaryValues(g, CsoportTnorma,
                                    MLInfo::CsoportNorma(S.GroupSummaryValues(g, CsoportNetto).toDouble(),
                                                         S.GroupSummaryValues(g, CsoportOra).toDouble()));
    };
    TcxDataSummaryItems& lablec = TableView1->DataController()->Summary().FooterSummaryItems();
    lablec.Add(QStringLiteral("kod"), skCount, QStringLiteral("# db")).ColumnName = QStringLiteral("colGepnev");
    // Sums the hours but stands under the minutes column: rows of 90 and 30 minutes give 1.5 +
    // 0.5, shown as 2.00.
    lablec.Add(QStringLiteral("oraora"), skSum, QStringLiteral("0.00' óra'")).ColumnName = QStringLiteral("colOra");
    lablec.Add(QStringLiteral("netto"), skSum);
    TableView1->OptionsView().SetFooter(true);
    // Groups by machine, which agrees with the query's ordering by tetel.gep first.
    colGepnev->SetGroupIndex(0);
    kxdevextools::SetGridViewReadOnly(TableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);

    btnHeidelberg->setEnabled(profil.HeidelbergGepadatok());
    btnBezaras->SetModalResult(mrCancel);
    connect(btnHeidelberg, &QPushButton::clicked, this, [this] { HeidelbergClick(); });
}

TMLInfoForm::~TMLInfoForm() = default;

void TMLInfoForm::Beallitas(const QString& Taskaszam, int Muvelet)
{
    FTaskaszam = Taskaszam;
    FMuvelet = Muvelet;
    // Other profiles keep the quantity and time columns as the constructor left them.
    if (!TNyomdaProfil::Aktualis().Csalad1())
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam);
    // From state code 90 upwards, quantity and time are also tied to the right. A task that is not
    // found changes nothing. The columns are not switched back for a later task in a lower state;
    // MLInfoMegnyitas makes a new form for each call.
    if (t && t->Letezik() && t->daAllapotKod() > 89) {
        const bool jog = GuiDatamodule::JogEllenorzes(-1000);
        for (TcxGridDBColumn* c : {colNetto, colOra}) {
            c->SetVisible(jog);
            c->SetVisibleForCustomization(jog);
        }
    }
}

void TMLInfoForm::Megnyitas()
{
    // Closed first so that Open runs the query again with the new task number; this also lets the
    // method be called repeatedly.
    SQL->Close();
    SQL->ParamByName(QStringLiteral("taska"))->SetAsString(FTaskaszam);
    SQL->Open();
}

void TMLInfoForm::HeidelbergClick()
{
    // The window belongs to another module and is reached through a hook; if none is installed,
    // the click does nothing.
    if (ProductionHooks.HeidiTagokMegnyitasProc)
        ProductionHooks.HeidiTagokMegnyitasProc(FTaskaszam);
}
