/*
 * Picks a press cylinder for a label and can link a die-cutting tool to the part on the way. The
 * free functions hold the rules, and the form supplies them with data: Megnyitas stores the part
 * and label sizes, Frissites reads the cylinders, passes them through Sorok and fills an in-memory
 * dataset that the grid shows. The current row of that dataset is the choice that Valasztott reads
 * after OK. Megnyitas has to run before the form is shown, because it sets the query parameters
 * and the length used for the calculation.
 */
#include "costing/parts/flexohenger.h"

#include "costing/parts/flexogeometria.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QRadioButton>

#include <cmath>
#include <memory>

#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

namespace FlexoHenger {

namespace {

}  // namespace

// Works on a copy of each cylinder, so the caller's list stays as it was and the input order is
// kept. The two modes treat a misfit differently: with NincsGapMod the cylinder is dropped,
// otherwise it stays in the list with Van false, Prod 0 and Gap 0. MinGap has no effect in the
// first mode.
QList<THengerSor> Sorok(const QList<THengerSor>& Hengerek, double Hossz, bool NincsGapMod, double MinGap)
{
    QList<THengerSor> l;
    for (THengerSor s : Hengerek) {
        FlexoGeometria::TProdGap pg;
        if (NincsGapMod) {
            if (!FlexoGeometria::NincsGapLathato(s.Meret, Hossz))
                continue;
            pg = FlexoGeometria::NincsGap(s.Meret, Hossz);
        } else {
            pg = FlexoGeometria::MinimumGap(s.Meret, Hossz, MinGap);
        }
        s.Van = pg.Van;
        s.Prod = pg.Van ? pg.Prod : 0;
        s.Gap = pg.Van ? pg.Gap : 0;
        l << s;
    }
    return l;
}

bool AlapNincsGap(bool FlexoProgram)
{
    return FlexoProgram;
}

// A starting value for the edit box, 2 or 0 by the profile; Frissites later reads whatever the box
// holds.
double AlapMinimumGap(const TNyomdaProfil& Profil)
{
    return Profil.FlexoHengerMinimumGap() ? 2 : 0;
}

// Cuts both sizes down to whole numbers and then decides which goes to which axis. For length
// 100.7 and width 50.2 the result is Y 50 and X 100, or Y 100 and X 50 when the profile exchanges
// them.
TSzerszamMeret SzerszamMeret(double Hossz, double W, const TNyomdaProfil& Profil)
{
    const int x = static_cast<int>(std::trunc(Hossz)), y = static_cast<int>(std::trunc(W));
    return Profil.FlexoSzerszamMeretCsere() ? TSzerszamMeret{x, y} : TSzerszamMeret{y, x};
}

// Has two stages with different lifetimes: the link is written to tagstanc directly, while the
// offered values go into the caller's open row. Felveve stays false when the tool is already
// linked or the user declines, and in both cases no values are offered. AlakValtozott tells the
// caller that the shape code was replaced.
TSzerszamFelvetel SzerszamFelvetel(TDataSet* Tag, int Szerszam, const QString& PalyaMezo)
{
    TSzerszamFelvetel e;
    const int tag = Tag->FieldByName(L("kod"))->AsInteger();
    const QStringList nevek{L("tag"), L("szerszam")};
    const QVariantList ertekek{tag, Szerszam};
    // The lookup comes first, so a tool already linked raises no question and gets no second link
    // row.
    if (TervixQuery::SQLHasRows(L("select kod from tagstanc where tag=:tag and szerszam=:szerszam limit 1"), nevek,
                                ertekek) ||
        !frmTervixMsgDialog::TervixQuestion(TervixCommonTools::CrossTrans(L("Felveszi a szerszámot a taghoz?"))))
        return e;
    TervixQuery::ExecSQLParams(L("insert into tagstanc (tag, szerszam) Values (:tag, :szerszam)"), nevek, ertekek);
    e.Felveve = true;
    TTervixQuery* sz = TervixCommonTools::GetStancaQuery(Szerszam, true);
    // The link exists by now, so without tool data the function still reports Felveve as true.
    if (!sz || sz->IsEmpty())
        return e;
    struct TAjanlat {
        const char* Szerszam;
        QString Mezo;
        const char* Nevszo;
    };
    // Pairs each tool column with the part field it may replace and the noun for the question.
    // Only the lane count's target varies with the caller.
    const TAjanlat ajanlatok[] = {
        {"sta_palya", PalyaMezo, "a pályaszámot"},
        {"sta_palyakoz", L("palyakoz"), "a pályaközt"},
        {"sta_alakkod", L("alakkod"), "az alakot"},
    };
    for (const TAjanlat& a : ajanlatok) {
        const double ertek = sz->FieldByName(L(a.Szerszam))->AsFloat();
        TField* mezo = Tag->FieldByName(a.Mezo);
        // Skips zero, negative and equal values without asking. With tool values 4, 3 and 2
        // against 3, 3 and 1 in the part, the user is asked about the first and the third.
        if (!(ertek > 0) || ertek == mezo->AsFloat())
            continue;
        if (!frmTervixMsgDialog::TervixQuestion(TervixCommonTools::CrossTrans(L("Módosítja a tagban ")) +
                                                TervixCommonTools::CrossTrans(L(a.Nevszo)) + L("?")))
            continue;
        // A row already in insert or edit keeps its state and its pending changes; a browsed row
        // must be opened before a field can be set.
        if (Tag->State() == dsBrowse)
            Tag->Edit();
        mezo->SetAsFloat(ertek);
        if (a.Mezo == QLatin1String("alakkod"))
            e.AlakValtozott = true;
    }
    return e;
}

// Prod and Meret keep their old values on cancel, since Valasztott is not called then. They are
// read while the form, which owns the rows, still exists.
bool HengerValasztas(TDataSet* Tag, int Gep, double MeretX, double MeretY, int& Prod, double& Meret)
{
    // a new dialog each time
    std::unique_ptr<TFlexoHengerForm> f(new TFlexoHengerForm(nullptr));
    f->Megnyitas(Tag, Gep, MeretX, MeretY);
    return f->ShowModal() == mrOk && f->Valasztott(Prod, Meret);
}

}  // namespace FlexoHenger

using FlexoHenger::AlapMinimumGap;
using FlexoHenger::AlapNincsGap;
using FlexoHenger::HengerValasztas;
using FlexoHenger::Sorok;
using FlexoHenger::SzerszamFelvetel;
using FlexoHenger::SzerszamMeret;
using FlexoHenger::THengerSor;
using FlexoHenger::TSzerszamFelvetel;
using FlexoHenger::TSzerszamMeret;

// Builds the datasets before the grid that shows them, and opens no query, because the press and
// the length arrive with Megnyitas. The fields have to be defined before CreateDataSet creates the
// in-memory table from them.
TFlexoHengerForm::TFlexoHengerForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Cylinders with a circumference shorter than the label are left out here, before either gap
    // mode is applied.
    qHengerek = CreateTervixQuery(this, L("select * from hengerek where gep=:gep and meret >=:meretx"));
    mdHengerek = new TClientDataSet(this);
    mdHengerek->FieldDefs().Add(L("fog"), ftInteger);
    mdHengerek->FieldDefs().Add(L("meret"), ftFloat);
    mdHengerek->FieldDefs().Add(L("nev"), ftString, 100);
    mdHengerek->FieldDefs().Add(L("megjegyzes"), ftString, 250);
    mdHengerek->FieldDefs().Add(L("prod"), ftInteger);
    mdHengerek->FieldDefs().Add(L("gap"), ftFloat);
    mdHengerek->CreateDataSet();
    dsHengerek = new TDataSource(this);
    dsHengerek->SetDataSet(mdHengerek);
    setupUi(this);
    const TGridColumns tvOszlopok = {
        {"fog", "Fogszám"},
        {"meret", "Méret"},
        {"nev", "Név"},
        {"megjegyzes", "Megjegyzés"},
        {"prod", "Prod.Y"},
        {"gap", "Gap"},
    };
    TcxGridDBTableView* tv = CreateGridView(grdHengerek, L("tvHengerek"), dsHengerek, tvOszlopok,
        {.ColumnAutoWidth = true, .Editing = false, .Deleting = false});
    // A negative gap: the label is longer than its share of the circumference.
    tv->OnCustomDrawCell = [](TcxGridDBTableView*, TcxCanvas& Canvas, const TcxGridTableDataCellViewInfo& Info,
                              bool&) {
        if (Info.Item && Info.Item->DataBinding.FieldName == QLatin1String("gap") && !Info.Value.isNull() &&
            Info.Value.toDouble() < 0)
            Canvas.Brush = QColor(0xFF, 0x80, 0x80);
    };
    edMinGap->SetDecimalPlaces(3);
    edMinGap->SetValue(AlapMinimumGap(TNyomdaProfil::Aktualis()));
    (AlapNincsGap(TervixCommonTools::IsFlexoProgram()) ? rbNincsGap : rbMinimumGap)->setChecked(true);
    // Rows are recalculated on this button or on a click on a mode; typing a new minimum gap does
    // not do it alone. Setting the starting mode above triggers nothing, since setChecked does not
    // emit clicked.
    connect(btnFrissites, &QPushButton::clicked, this, [this] { Frissites(); });
    for (QRadioButton* r : {rbMinimumGap, rbNincsGap})
        connect(r, &QRadioButton::clicked, this, [this] { Frissites(); });
    connect(btnSzerszamok, &QPushButton::clicked, this, [this] { SzerszamokClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    btnMegsem->SetModalResult(mrCancel);
}

TFlexoHengerForm::~TFlexoHengerForm()
{
    dsHengerek->SetDataSet(nullptr);
}

// Keeps the pointer to the part's dataset, so that dataset has to stay alive while the form can
// use it.
void TFlexoHengerForm::Megnyitas(TDataSet* Tag, int Gep, double MeretX, double MeretY)
{
    FTag = Tag;
    FMeretX = MeretX;
    FMeretY = MeretY;
    qHengerek->Close();
    qHengerek->ParamByName(L("gep"))->SetAsInteger(Gep);
    qHengerek->ParamByName(L("meretx"))->SetAsFloat(MeretX);
    Frissites();
}

bool TFlexoHengerForm::NincsGapMod() const
{
    return rbNincsGap->isChecked();
}

// Collects the cylinders first, then replaces the displayed rows as a whole, so the grid does not
// hold rows of two modes. The first row becomes current again, which drops an earlier selection.
void TFlexoHengerForm::Frissites()
{
    qHengerek->Close();
    qHengerek->Open();
    QList<THengerSor> hengerek;
    for (qHengerek->First(); !qHengerek->Eof(); qHengerek->Next()) {
        THengerSor s;
        s.Fog = qHengerek->FieldByName(L("fog"))->AsInteger();
        s.Meret = qHengerek->FieldByName(L("meret"))->AsFloat();
        s.Nev = qHengerek->FieldByName(L("nev"))->AsString();
        s.Megjegyzes = qHengerek->FieldByName(L("megjegyzes"))->AsString();
        hengerek << s;
    }
    // Keeps the grid from following each row change; the effect lasts until this object goes out
    // of scope, after First.
    const TDisableControls tiltas(mdHengerek);
    mdHengerek->EmptyDataSet();
    for (const THengerSor& s : Sorok(hengerek, FMeretX, NincsGapMod(), edMinGap->Value())) {
        mdHengerek->Append();
        mdHengerek->FieldByName(L("fog"))->SetAsInteger(s.Fog);
        mdHengerek->FieldByName(L("meret"))->SetAsFloat(s.Meret);
        mdHengerek->FieldByName(L("nev"))->SetAsString(s.Nev);
        mdHengerek->FieldByName(L("megjegyzes"))->SetAsString(s.Megjegyzes);
        // Without a fit, prod and gap stay null and show as blank cells, not as 0.
        if (s.Van) {
            mdHengerek->FieldByName(L("prod"))->SetAsInteger(s.Prod);
            mdHengerek->FieldByName(L("gap"))->SetAsFloat(s.Gap);
        }
        mdHengerek->Post();
    }
    mdHengerek->First();
}

// Needs both the hook and a part; without either it does nothing. The picker fills szerszam and
// fog, the tool's key and its tooth count.
void TFlexoHengerForm::SzerszamokClick()
{
    if (!ProductionHooks.StancValasztasProc || !FTag)
        return;
    const TSzerszamMeret m = SzerszamMeret(FMeretX, FMeretY, TNyomdaProfil::Aktualis());
    int szerszam = 0, fog = 0;
    if (!ProductionHooks.StancValasztasProc(szerszam, fog, m.Y, m.X))
        return;
    // Moves to the cylinder with the tool's tooth count, so that OK returns that one; the tool is
    // offered to the part in either case.
    mdHengerek->Locate(L("fog"), fog);
    SzerszamFelvetel(FTag, szerszam, L("palya"));
}

bool TFlexoHengerForm::Valasztott(int& Prod, double& Meret) const
{
    if (!mdHengerek->Active() || mdHengerek->IsEmpty())
        return false;
    Prod = mdHengerek->FieldByName(L("prod"))->AsInteger();
    Meret = mdHengerek->FieldByName(L("meret"))->AsFloat();
    return true;
}
