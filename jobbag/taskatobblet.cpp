/*
 * Handles the surplus copies of a job bag: what was agreed with the customer, how many copies are
 * to be dealt with, and passing them on to dispatch or invoicing. Bind must be called first, as
 * the handlers work on the data sets it stores and does not own. The agreement is kept in
 * tobbletatvesztipus, and KezelendoTobblet combines it with the recorded surplus to give the
 * quantity that both btnDiszporaClick and btnSzamlazandoClick use. Changes to the job bag mostly
 * stay in its edit buffer, to be posted elsewhere.
 */
#include "jobbag/taskatobblet.h"

#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "jobbag/taskadiszpo.h"
#include "partners/partcimek.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "ui/frmgetvalue.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include "hooks/dispatchhooks.h"
#include "hooks/finishedgoodshooks.h"
#include "platform/core/utf8.h"

namespace {
using TervixRovid::Ford;
using TervixRovid::F;
// Starts an edit only from the browse state, so a running edit or insert goes on with its unsaved
// values.
void Szerkesztes(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}
}  // namespace

namespace TaskaTobblet {
}  // namespace TaskaTobblet

TTaskaTobbletForm::TTaskaTobbletForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    TaskaSource = new TDataSource(this);
    TaskaSource->setObjectName(L("TaskaSource"));
    TobbletSQL = CreateTervixQuery(this, L("select taskatobblet.*, felhasznalo.nev as usernev from taskatobblet"
                                           " left join felhasznalo on felhasznalo.kod=taskatobblet.userkod"
                                           " where taskatobblet.taska=:szam"));
    setupUi(this);

    // The number beside each text is the value stored in tobbletatvesztipus. It is not the
    // position: the first item stores 5.
    QList<TcxRadioGroupItem> tetelek{{L("Nincs egyeztetve"), 5},
                                     {L("Bármennyit átvesz"), 0},
                                     {L("Nem vesz át többletet"), 1},
                                     {L("Rákérdezni"), 3},
                                     {L("Maximum átvesz:"), 2}};
    // Position 3 is the item asking to enquire. Anything inserted before it would shift the
    // position and remove the wrong choice.
    if (TNyomdaProfil::Aktualis().Csalad1())
        tetelek.removeAt(3);
    rgEgyeztetes->SetItems(tetelek);
    rgEgyeztetes->SetCaption(L("Egyeztetés"));
    rgCim->SetItems({{L("Megrendelő címére szállítani"), true}, {L("Más címre"), false}});
    // The loop takes its values from the shortened list, so button and value still match after the
    // removal above.
    for (int i = 0; i < rgEgyeztetes->ItemCount(); ++i) {
        const int ertek = tetelek[i].Value.toInt();
        connect(rgEgyeztetes->RadioButton(i), &QRadioButton::clicked, this, [this, ertek] { EgyeztetesClick(ertek); });
    }
    const std::pair<TButton*, int> allapotok[] = {
        {btnAktiv, 0}, {btnFolyamatban, 1}, {btnProblema, 2}, {btnRendben, 3}, {btnNemKell, 5}};
    for (const auto& [b, a] : allapotok) {
        b->setProperty("tag", a);
        // The value is copied into the handler, because the loop variable is gone by the time of
        // the click.
        connect(b, &QPushButton::clicked, this, [this, a = a] { TodoAllapotClick(a); });
    }
    connect(btnSzazalek, &QPushButton::clicked, this, [this] { btnSzazalekClick(); });
    connect(btnCimek, &QPushButton::clicked, this, [this] { btnCimekClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnDiszpora, &QPushButton::clicked, this, [this] { btnDiszporaClick(); });
    connect(btnSzamlazando, &QPushButton::clicked, this, [this] { btnSzamlazandoClick(); });
}

TTaskaTobbletForm::~TTaskaTobbletForm() = default;

// Gives the copies the customer takes. Type 0 takes the whole surplus and type 2 at most
// Tobbletdb: of 500 copies with a limit of 200 it gives 200, of 150 it gives 150. The remaining
// types, including the undecided 3 and 5, give 0.
double TTaskaTobbletForm::TobbletPeldanyszam(int Atvesztipus, double Mennyiseg, double Tobbletdb)
{
    if (Atvesztipus == 0)
        return Mennyiseg;
    if (Atvesztipus == 2)
        return std::min(Mennyiseg, Tobbletdb);
    return 0;
}

// The price is rounded to a whole number before the percentage is applied, so 12.4 at 50 counts as
// 12 * 50 = 600, and the division by 100 makes it 6.
double TTaskaTobbletForm::TobbletEgysegar(double Ear, double Arperc)
{
    return double(TervixUtils::FelfeleKerekit(std::round(Ear) * Arperc)) / 100;
}

// Stores the data sets and brings every display up to date. The pointers must be set before
// TobbletMegnyitas and EgyeztetesFrissites, which read FTaska. The buttons for editing the surplus
// and for dispatch stay disabled when their hook is not installed.
void TTaskaTobbletForm::Bind(TDataSet* Taska, TDataSet* Munka, TDataSet* Szamla, TDataSet* Todo)
{
    FTaska = Taska;
    FMunka = Munka;
    FSzamla = Szamla;
    FTodo = Todo;
    TaskaSource->SetDataSet(Taska);
    btnModositas->setEnabled(bool(DispatchHooks.TobbletPldSzerkesztesProc));
    btnDiszpora->setEnabled(bool(DispatchHooks.DiszpoFelvitel));
    TobbletMegnyitas();
    EgyeztetesFrissites();
    // Without an open job bag the state is -1. The 6 is the same one that the other to-do calls of
    // this form pass, so they must change together.
    const int allapot = Taska && Taska->Active() ? TodoLezaras::TaskaTodoAllapot(F(Taska, "szam")->AsInteger(), 6) : -1;
    eTodoAllapot->setText(TodoLezaras::TodoAllapotNev(allapot));
}

// Reads the recorded surplus again and shows its first row; with no row the three labels are
// emptied. If the job bag is not open, the labels keep their earlier text.
void TTaskaTobbletForm::TobbletMegnyitas()
{
    if (!FTaska || !FTaska->Active())
        return;
    TervixQuery::ReopenByParam(TobbletSQL, L("szam"), F(FTaska, "szam")->AsInteger(), true);
    const bool van = !TobbletSQL->IsEmpty();
    lTobbletPld->setText(van ? TobbletSQL->FBN(L("mennyiseg"))->AsString() + L(" pld") : QString());
    lRendezve->setText(van && TobbletSQL->FBN(L("ok"))->AsBoolean() ? Ford("Rendezve") : QString());
    lRogzito->setText(van ? TobbletSQL->FBN(L("usernev"))->AsString() : QString());
}

void TTaskaTobbletForm::EgyeztetesFrissites()
{
    lcTobbletdb->setVisible(FTaska && FTaska->Active() && F(FTaska, "tobbletatvesztipus")->AsInteger() == 2);
}

// No recorded surplus means 0. The agreement is read from the data set, so a choice not yet posted
// already counts.
double TTaskaTobbletForm::KezelendoTobblet() const
{
    if (!FTaska || TobbletSQL->IsEmpty())
        return 0;
    return TobbletPeldanyszam(F(FTaska, "tobbletatvesztipus")->AsInteger(), TobbletSQL->FBN(L("mennyiseg"))->AsFloat(),
                              F(FTaska, "tobbletdb")->AsFloat());
}

// The state is read back after it is set, so the text shows what was stored and not just what was
// clicked.
void TTaskaTobbletForm::TodoAllapotClick(int Allapot)
{
    const int szam = F(FTaska, "szam")->AsInteger();
    TodoLezaras::TaskaTodoAllapotBeallitasa(szam, 6, Allapot);
    eTodoAllapot->setText(TodoLezaras::TodoAllapotNev(TodoLezaras::TaskaTodoAllapot(szam, 6)));
    if (OnFrissites)
        OnFrissites();
}

// Called with the stored value of the clicked choice. The job bag is only put into edit here, not
// posted. The to-do call gets true for the open cases 5 and 3 and false for a settled one such as
// 2.
void TTaskaTobbletForm::EgyeztetesClick(int Ertek)
{
    Szerkesztes(FTaska);
    F(FTaska, "tobbletatvesztipus")->SetAsInteger(Ertek);
    EgyeztetesFrissites();
    TodoLezaras::TaskaTodoFelvetelLevetel(F(FTaska, "szam")->AsInteger(), Ertek == 5 || Ertek == 3, FTodo, 6);
    if (OnFrissites)
        OnFrissites();
}

// Works out the surplus limit from a percentage of the copies of the work. The percentage offered
// is the customer's own, or 0 when the job or customer data is not found. Cancelling or entering 0
// changes nothing. With 2500 copies and 4 percent, tobbletdb becomes 2500 * 4 / 100 = 100.
void TTaskaTobbletForm::btnSzazalekClick()
{
    int perc = 0;
    if (TTervixTaskaData* td = TervixCommonTools::GetTaskaData(F(FTaska, "szam")->AsInteger()))
        if (TTervixPartnerData* p = td->dsMegrendelo())
            perc = p->FBN(L("par_tobbletperc"))->AsInteger();
    if (!frmGetValue::GetIntegerValue(Ford("Többlet példány"), Ford("Százalék"), perc, true, 0, 200) || perc <= 0)
        return;
    const double pld = FMunka && FMunka->Active() && !FMunka->IsEmpty() ? F(FMunka, "pld")->AsFloat() : 0;
    Szerkesztes(FTaska);
    F(FTaska, "tobbletdb")->SetAsFloat(double(TervixUtils::BiztonsagosTrunc(pld * perc / 100)));
}

void TTaskaTobbletForm::btnCimekClick()
{
    Szerkesztes(FTaska);
    PartCimek::PartnerCimekMegnyitas(F(FTaska, "partner")->AsInteger(), FTaska, L("tobblet"));
}

void TTaskaTobbletForm::btnModositasClick()
{
    if (!DispatchHooks.TobbletPldSzerkesztesProc)
        return;
    // Pending changes are posted and a new edit is begun before the hook runs, so it finds the
    // earlier changes saved and the job bag in edit.
    if (FTaska->State() != dsBrowse)
        FTaska->Post();
    FTaska->Edit();
    if (DispatchHooks.TobbletPldSzerkesztesProc(F(FTaska, "szam")->AsInteger())) {
        TobbletMegnyitas();
        if (OnFrissites)
            OnFrissites();
    }
}

// Creates a dispatch row through the hook and then completes it. The hook returns the key of the
// new row in uj, and without a positive key nothing is updated.
void TTaskaTobbletForm::btnDiszporaClick()
{
    if (TobbletSQL->IsEmpty() || !DispatchHooks.DiszpoFelvitel)
        return;
    const int szam = F(FTaska, "szam")->AsInteger();
    const double pld = KezelendoTobblet();
    int uj = 0;
    if (!DispatchHooks.DiszpoFelvitel(szam, TaskaDiszpo::ujdiszpoAutoUj, uj, 0, pld) || uj <= 0)
        return;
    // The address comes from the customer's data when tobbletmegrendelocim is set, otherwise from
    // the tobblet address fields of the job bag.
    QString ceg, isz, varos, utca;
    if (F(FTaska, "tobbletmegrendelocim")->AsBoolean()) {
        if (TTervixTaskaData* td = TervixCommonTools::GetTaskaData(szam))
            if (TTervixPartnerData* p = td->dsMegrendelo()) {
                ceg = p->daCegnev();
                isz = p->daIsz();
                varos = p->daVaros();
                utca = p->daUtca();
            }
    } else {
        ceg = F(FTaska, "tobbletceg")->AsString();
        isz = F(FTaska, "tobbletisz")->AsString();
        varos = F(FTaska, "tobbletvaros")->AsString();
        utca = F(FTaska, "tobbletutca")->AsString();
    }
    // Names and values are paired by position, so a new column must be added at the same place in
    // both lists.
    TervixQuery::ExecSQLParams(L("update szallit set pld=:pld, memo=:memo, belso=:belso, ceg=:ceg, isz=:isz,"
                                 " varos=:varos, utca=:utca where kod=:kod"),
                               {L("pld"), L("memo"), L("belso"), L("ceg"), L("isz"), L("varos"), L("utca"), L("kod")},
                               {pld, L("Többletpéldány"), L("Többletpéldány"), ceg, isz, varos, utca, uj});
    if (OnFrissites)
        OnFrissites();
}

// Appends an invoice row for the surplus, taking the title, VAT and product-fee data from the job
// bag and the weight from the work. It needs a recorded surplus and an open invoice data set.
void TTaskaTobbletForm::btnSzamlazandoClick()
{
    if (TobbletSQL->IsEmpty() || !FSzamla || !FSzamla->Active())
        return;
    const double db = KezelendoTobblet();
    // Both values fall back to 0 when there is no work row, which also makes the weight below 0.
    // With 1000 copies weighing 50 and a surplus of 200, the weight is 50 / 1000 * 200 = 10.
    const double munkaPld = FMunka && FMunka->Active() && !FMunka->IsEmpty() ? F(FMunka, "pld")->AsFloat() : 0;
    const double suly = FMunka && FMunka->Active() && !FMunka->IsEmpty() ? F(FMunka, "suly")->AsFloat() : 0;
    FSzamla->Append();
    F(FSzamla, "nev")->SetAsString(F(FTaska, "cim")->AsString() + L(" - többlet"));
    F(FSzamla, "vtsz")->SetAsString(F(FTaska, "vtsz")->AsString());
    F(FSzamla, "afa")->SetValue(F(FTaska, "afa")->AsVariant());
    F(FSzamla, "termekdij")->SetValue(F(FTaska, "termekdij")->AsVariant());
    F(FSzamla, "db")->SetAsFloat(db);
    F(FSzamla, "netto")->SetAsFloat(TobbletEgysegar(F(FTaska, "ear")->AsFloat(), F(FTaska, "tobbletarperc")->AsFloat()));
    // The weight of a copy times the copies; no weight without a quantity.
    F(FSzamla, "kg")->SetAsFloat(munkaPld > 0 ? double(TervixUtils::FelfeleKerekit(suly / munkaPld * db * 100)) / 100 : 0);
    // With no editing hook the row is posted as filled in. With one, its answer decides, and a
    // refusal cancels the appended row so that nothing of it remains.
    if (!FinishedGoodsHooks.SzamlaSorSzerkesztesProc || FinishedGoodsHooks.SzamlaSorSzerkesztesProc(FSzamla))
        FSzamla->Post();
    else
        FSzamla->Cancel();
}
