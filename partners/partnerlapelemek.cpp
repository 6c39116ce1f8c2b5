/*
 * Adds controls to the pages of the partner window and serves their buttons. Epites lays the
 * panels out in a hidden holder, moves them into named pages of the form, and connects buttons,
 * grids and embedded frames to the form's data sets. The other functions do the work behind the
 * buttons, taking the form, a data set or a partner code. The current row of F->PartnerLista is
 * the shared state: its scroll and open events drive the refreshes, and handlers read the partner
 * code when they run. Some functions post the row they change, others leave it in edit.
 */
#include "partners/partnerlapelemek.h"

#include "base/kxhtmltools.h"
#include "base/kxvcltools.h"
#include "communication/attachments/fajlok.h"
#include "communication/events/esemenyek.h"
#include "communication/followup/feljegyzesek.h"
#include "costing/editor/getchecklist.h"
#include "costing/editor/partszin.h"
#include "customfields/crm/crmextprops_osszefoglalo.h"
#include "customfields/frmegyenimezok.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "partners/boritek.h"
#include "partners/borvintapartnerfajlok.h"
#include "partners/kvdodezpartnerkereses.h"
#include "partners/parthatterstat.h"
#include "partners/partner.h"
#include "partners/partnerlapok.h"
#include "partners/parttip.h"
#include "partners/tvxconpartner.h"
#include "partners/vndcikkpartner.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/forms.h"
#include "ui/framerichedit.h"
#include "ui/frmgetcountry.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include "ui_partnerlapelemek.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/finishedgoodshooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/portalhooks.h"

namespace PartnerLapElemek {

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

bool Szerkesztesben(TDataSet* D)
{
    return D->State() == dsEdit || D->State() == dsInsert;
}

// Can be called before any field write: a row already in edit or insert is left as it is, so a new
// unsaved row stays an insert.
void Szerkesztes(TDataSet* D)
{
    if (!Szerkesztesben(D))
        D->Edit();
}

// Used before steps that read the database or may leave the row, which would otherwise miss the
// user's unsaved changes. A null, closed or merely browsed data set is passed over.
void FuggoMentes(TDataSet* D)
{
    if (D && D->Active() && Szerkesztesben(D))
        D->Post();
}

using TervixRovid::VanSor;

// Gives 0 when there is no current row, which callers such as Minosites and Feladas take as
// nothing selected.
int Kod(TDataSet* D, const char* Mezo)
{
    return VanSor(D) ? D->FieldByName(QString::fromLatin1(Mezo))->AsInteger() : 0;
}

TcxGridDBTableView* Racs(TcxGrid* Grid, TDataSource* Forras, const char* Kulcs,
                         std::initializer_list<std::pair<const char*, const char16_t*>> Oszlopok)
{
    TGridColumns oszlopok;
    for (auto [mezo, felirat] : Oszlopok)
        oszlopok.push_back({QString::fromLatin1(mezo), QString::fromUtf16(felirat), {}, 180});
    return CreateGridView(Grid, Grid->objectName() + QStringLiteral("View"), Forras, oszlopok,
                          {.KeyFieldNames = QString::fromLatin1(Kulcs)});
}

TDataSource* Forras(QObject* Owner, TDataSet* D, const char* Nev)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(QString::fromLatin1(Nev));
    s->SetDataSet(D);
    return s;
}

// Moves a panel of the form into a page, hiding the page's placeholder.
void Athelyezes(QWidget* Panel, QWidget* Hely)
{
    // Without the target page the panel stays in its hidden holder and simply does not appear.
    if (!Hely)
        return;
    for (QLabel* l : Hely->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->objectName().startsWith(QLatin1String("lblHely")))
            l->setVisible(false);
    // A layout is needed to place the panel, and adding it there also makes the panel a child of
    // the page. In a box layout it goes before the existing content.
    if (!Hely->layout())
        new QVBoxLayout(Hely);
    if (auto* b = qobject_cast<QBoxLayout*>(Hely->layout()))
        b->insertWidget(0, Panel);
    else
        Hely->layout()->addWidget(Panel);
}

void Kattintas(QAbstractButton* B, std::function<void()> Muvelet)
{
    // A button absent from the form is skipped, which lets Epites connect by name without testing
    // each one. The button is also the context object, so the connection ends with it.
    if (B)
        QObject::connect(B, &QAbstractButton::clicked, B, [Muvelet = std::move(Muvelet)] { Muvelet(); });
}

}  // namespace

// --- Data sheet ----------------------------------------------------------------

bool OrszagValasztas(TDataSet* P)
{
    if (!VanSor(P))
        return false;
    // a2 carries the present code in and the chosen one out.
    QString a2 = P->FieldByName(QStringLiteral("iso_orszagkod"))->AsString(), a3, nev;
    if (!frmGetCountry::SelectCountry(a2, a3, nev))
        return false;
    // Edit mode starts only after a choice, so a cancelled dialog leaves the row untouched. The
    // change is not posted here.
    Szerkesztes(P);
    P->FieldByName(QStringLiteral("iso_orszagkod"))->SetAsString(a2);
    P->FieldByName(QStringLiteral("orszag"))->SetAsString(nev);
    return true;
}

// The list position is itself the company code, so the order of the combo box items has to match
// the codes.
void CegValtozas(TDataSet* P, int Index)
{
    if (!VanSor(P) || Index < 0)
        return;
    // Null is tested apart from the value, because a null field also reads as 0: choosing item 0
    // on a row without a company must be stored, while choosing it on a row that holds 0 changes
    // nothing.
    if (!P->FieldByName(QStringLiteral("cegkod"))->IsNull()
        && P->FieldByName(QStringLiteral("cegkod"))->AsInteger() == Index)
        return;
    Szerkesztes(P);
    P->FieldByName(QStringLiteral("cegkod"))->SetAsInteger(Index);
}

void Minosites(TPartnerForm* F)
{
    const int kod = Kod(F->PartnerLista, "code");
    if (kod <= 0)
        return;
    // Saved first, so that the statistics window does not work beside unsaved changes.
    FuggoMentes(F->PartnerLista);
    frmPartHatterStat::PartnerHatterStatisztika(kod);
    // The rating query made in Epites is found by its name and reopened, so that ratings changed
    // in the statistics window show in the look-up fields.
    if (auto* m = F->findChild<TTervixQuery*>(QStringLiteral("t_part_minosites")); m && m->Active()) {
        m->Close();
        m->Open();
    }
    F->PartnerKodraAllas(kod);
}

bool DodezKodKereses(TDataSet* P, bool MezoVan)
{
    TervixNaplo::Naploz(QStringLiteral("Dodez azonosító keresés kezdete."));
    bool tarolt = false;
    // Both the profile's flag and the field itself are required, because the branch below reads
    // the field by name.
    if (!MezoVan || !P->FindField(QStringLiteral("dodez_ugyfel_kod"))) {
        TervixErrorMessage(QStringLiteral("A Dodez kód mező nem létezik a partner adatbázisban!"));
    } else if (VanSor(P)) {
        TField* f = P->FieldByName(QStringLiteral("dodez_ugyfel_kod"));
        TervixNaplo::Naploz(QStringLiteral("Eddigi érték: ") + f->AsString());
        QString ertek = f->AsString();
        // ertek enters as the present code and holds the chosen one afterwards. The row goes into
        // edit only when the choice is confirmed, and a true result means written but not posted.
        if (KVDodezPartnerKereses::DodezUgyfelValasztas(0, ertek)) {
            TervixNaplo::Naploz(QStringLiteral("Adat visszaírása."));
            Szerkesztes(P);
            f->SetAsString(ertek);
            TervixNaplo::Naploz(QStringLiteral(" - kész."));
            tarolt = true;
        }
    }
    TervixNaplo::Naploz(QStringLiteral("Dodez azonosító keresés vége."));
    return tarolt;
}

// --- Satellite pages -------------------------------------------------------------

bool UgyintezoSzerkesztes(TDataSet* U, int PartnerKod, bool Uj)
{
    if (!U->Active() || PartnerKod <= 0)
        return false;
    // An empty list is treated as a new entry even when modification was asked for, as there is no
    // row to edit.
    if (Uj || U->IsEmpty()) {
        U->Append();
        U->FieldByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
        U->FieldByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    } else {
        U->Edit();
    }
    // Cancelling drops the appended row or restores the edited one; posting happens only after the
    // dialog is confirmed.
    if (!PartnerUgyintezoSzerkesztes(U)) {
        U->Cancel();
        return false;
    }
    U->Post();
    TervixUtils::FrissitesKulcsPozicioval(U, QStringLiteral("kod"));
    return true;
}

bool JutalekSzerkesztes(TDataSet* J, int PartnerKod, int Ugyintezo, int ListaUser, bool Uj)
{
    // The hook is tested before the row is touched; otherwise a row would be left in insert with
    // no editor to finish it.
    if (!J->Active() || PartnerKod <= 0 || !InterfacesHooks.JutalekSzerkesztesProc)
        return false;
    if (Uj || J->IsEmpty())
        PartnerLapok::UjJutalek(J, PartnerKod, Ugyintezo, ListaUser, QDate::currentDate());
    else
        J->Edit();
    if (!InterfacesHooks.JutalekSzerkesztesProc(J)) {
        J->Cancel();
        return false;
    }
    J->Post();
    TervixUtils::FrissitesKulcsPozicioval(J, QStringLiteral("id"));  // the user's name
    return true;
}

bool SorTorles(TDataSet* D)
{
    if (!VanSor(D))
        return false;
    // A false result with an empty hiba passes without a message; a text in it is shown as the
    // error.
    QString hiba;
    const bool torolt = TervixUtils::SorTorlesKerdessel(D, &hiba);
    if (!torolt && !hiba.isEmpty())
        TervixErrorMessage(hiba);
    return torolt;
}

bool BelyegzoKeszlet(int KeszletPartner)
{
    if (KeszletPartner <= 0) {
        TervixErrorMessage(QStringLiteral("A megrendelőhöz nincs készlet csoport rendelve."));
        return false;
    }
    // The result is true once a stock group was given, even where no hook is set to show it.
    if (FinishedGoodsHooks.PartnerKeszletProc)
        FinishedGoodsHooks.PartnerKeszletProc(KeszletPartner);
    return true;
}

void Ertesitesek(int PartnerKod)
{
    if (PartnerKod > 0)
        Esemenyek::EsemenyekMegjelenitese(PartnerKod, 0);
}

bool Anyagtipusok(TDataSet* Ny, TDataSet* Kodok)
{
    if (!VanSor(Ny) || !Kodok || !Kodok->Active())
        return false;
    // The stored text is taken apart into codes, which decide what is ticked when the dialog
    // opens.
    const QStringList meglevo =
        PartnerLapok::AnyagtipusKodok(Ny->FieldByName(QStringLiteral("tdny_csktipusok"))->AsString());
    std::unique_ptr<TGetCheckListForm, TFormDeleter> f(CreateForm<TGetCheckListForm>(nullptr));
    QStringList kodok;
    // kodok grows in step with the dialog's items, so index i means the same code in both. The
    // walk moves the cursor of Kodok and leaves it at the end.
    for (Kodok->First(); !Kodok->Eof(); Kodok->Next()) {
        const QString k = Kodok->FieldByName(QStringLiteral("kod"))->AsString().trimmed();
        kodok << k;
        f->AddItem(k + QStringLiteral(" - ") + Kodok->FieldByName(QStringLiteral("nev"))->AsString(),
                   meglevo.contains(k));
    }
    if (f->ShowModal() != mrOk)
        return false;
    QStringList valasztott;
    const QStringList pipalt = f->Kijeloltek();
    // The ticked items come back as texts, so they are matched by text and turned into codes by
    // position. With code 3 at index 1, a tick on "3 - name" adds kodok[1], which is 3.
    for (int i = 0; i < kodok.size(); ++i)
        if (i < f->SelectList->count() && pipalt.contains(f->SelectList->item(i)->text()))
            valasztott << kodok[i];
    // Only a confirmed dialog gets here. The declaration is left in edit, to be saved with its
    // other fields.
    Szerkesztes(Ny);
    Ny->FieldByName(QStringLiteral("tdny_csktipusok"))->SetAsString(PartnerLapok::AnyagtipusSzoveg(valasztott));
    return true;
}

// --- Commerce --------------------------------------------------------------------

void SajatFedezetAllapot(QCheckBox* LFED, const QList<QWidget*>& Mezok)
{
    // The fields can be filled in only while the box is ticked; their stored values are not
    // changed.
    for (QWidget* w : Mezok)
        w->setEnabled(LFED->isChecked());
}

// Runs parallel to TaskaSzovegFulek: the tab index picks the field, so index 2 is nyommemo under
// the tab Nyomás. A new text needs an entry at the same place in both lists.
QStringList TaskaSzovegMezok()
{
    return {QStringLiteral("taskamemo"), QStringLiteral("elomemo"), QStringLiteral("nyommemo"),
            QStringLiteral("kotmemo"),   QStringLiteral("alvmemo"), QStringLiteral("szallmemo")};
}

QStringList TaskaSzovegFulek()
{
    return {QStringLiteral("Fejléc"),   QStringLiteral("Előkészítés"),  QStringLiteral("Nyomás"),
            QStringLiteral("Kötészet"), QStringLiteral("Alvállalkozó"), QStringLiteral("Szállítás")};
}

bool EtikettValasztas(TDataSet* P)
{
    if (!VanSor(P) || !DispatchHooks.PartnerLapElemekEtikettValasztasProc)
        return false;
    // The present label code is handed over as the starting value; the same variable brings the
    // choice back.
    int kod = P->FieldByName(QStringLiteral("cimkekod"))->AsInteger();
    if (!DispatchHooks.PartnerLapElemekEtikettValasztasProc(kod))
        return false;
    Szerkesztes(P);
    P->FieldByName(QStringLiteral("cimkekod"))->SetAsInteger(kod);
    // Saves the whole row, including other changes the user has pending in it.
    P->Post();
    return true;
}

bool EtikettTorles(TDataSet* P)
{
    if (!VanSor(P))
        return false;
    Szerkesztes(P);
    // Code 0 is the default label, the one the button Alapértelmezett returns to.
    P->FieldByName(QStringLiteral("cimkekod"))->SetAsInteger(0);
    P->Post();
    return true;
}

void SzinTorles(TDataSet* P)
{
    if (!VanSor(P))
        return;
    Szerkesztes(P);
    // Cleared to -1, not to null or 0. Unlike the label functions this does not post, so the row
    // stays in edit.
    P->FieldByName(QStringLiteral("par_progszin"))->SetAsInteger(-1);
}

// Pairs of stored code and text. The code goes into the combo item's data, so the entries can be
// reordered without changing stored values, while the numbers themselves must stay.
QList<QPair<int, QString>> JDFFeladasiModok()
{
    return {{10, QStringLiteral("Helyi feladás beállítás szerint (Customer / Supplier)")},
            {100, QStringLiteral("Prinect Portál típusú feladás (Approver)")}};
}

// --- Billing ---------------------------------------------------------------------

bool TartozasFrissites(TPartnerForm* F)
{
    const int kod = Kod(F->PartnerLista, "code");
    if (kod <= 0)
        return false;
    // Saved first, as the debt is read and recalculated in the database, not in the row on screen.
    FuggoMentes(F->PartnerLista);
    const QVariant elotte =
        GlobalPgConnection->QueryValue(QStringLiteral("select tartozas from partner where code = $1"), {kod});
    GuiDatamodule::VarakozoKurzor();
    // The destructor restores the cursor on each way out of the function, the return after a
    // failed update included.
    struct TVissza {
        ~TVissza() { GuiDatamodule::NormalKurzor(); }
    } vissza;
    try {
        SzamlaSzolgaltatas::PartnerTartozasFrissites(kod);
    } catch (const std::exception& e) {
        TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    const QVariant utana =
        GlobalPgConnection->QueryValue(QStringLiteral("select tartozas from partner where code = $1"), {kod});
    // An unchanged amount needs no reload, so false can mean no partner, a failure or simply no
    // change.
    if (elotte == utana)
        return false;
    TervixUtils::FrissitesKulcsPozicioval(F->PartnerLista, QStringLiteral("code"));
    return true;
}

// --- Bottom bar ------------------------------------------------------------------

void Feladas(TDataSet* P, QWidget* Ablak, bool NavisionAktiv, bool Csalad427)
{
    const int kod = Kod(P, "code");
    if (kod <= 0)
        return;
    // The two exports are independent: an exception in the first, even from saving the row, is
    // logged and the second still runs. The row is saved here only when the first is active.
    if (NavisionAktiv) {
        try {
            FuggoMentes(P);
            if (InterfacesHooks.NavisionPartnerSyncProc)
                InterfacesHooks.NavisionPartnerSyncProc(kod, Ablak, 0);
        } catch (const std::exception& e) {
            // the posting routine logs its own failures
            TervixNaplo::Naploz(QStringLiteral("Navision partner feladás: ") + QString::fromUtf8(e.what()));
        }
    }
    if (Csalad427 && InterfacesHooks.PartnerParFajlIrasaProc)
        InterfacesHooks.PartnerParFajlIrasaProc(kod);
}

bool NMPartnerFeladas(int PartnerKod)
{
    // The question comes last in the chain, so the user is not asked when there is no partner or
    // no hook.
    if (PartnerKod <= 0 || !InterfacesHooks.ZUPPartnerFeladasProc || !TervixQuestion(QStringLiteral("Valóban feladja a tételt?")))
        return false;
    QStringList naplo;
    try {
        InterfacesHooks.ZUPPartnerFeladasProc(PartnerKod, -1, naplo);
    } catch (const std::exception& e) {
        // The lines gathered before the exception are logged as well, ahead of the error, so the
        // log shows how far the export came.
        for (const QString& s : naplo)
            TervixNaplo::Naploz(s);
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    for (const QString& s : naplo)
        TervixNaplo::Naploz(s);
    TervixShowMessage(QStringLiteral("A partner sikeresen exportálva lett a Netmaster transzfer táblákba!"));
    return true;
}

// The partner code is fetched through the function each time an item is chosen, not when the menu
// is built, so one menu serves whichever row is current.
QMenu* NMMenu(QWidget* Gomb, std::function<int()> Partner)
{
    auto* m = new QMenu(Gomb);
    m->setObjectName(QStringLiteral("pmNMFunkciok"));
    m->addAction(QStringLiteral("Partner feladása a NM felé"), Gomb, [Partner] { NMPartnerFeladas(Partner()); });
    // Wraps an action so that it runs only with a partner code above 0. The first item goes
    // without it because NMPartnerFeladas makes that test itself.
    auto nem0 = [Partner](const std::function<void(int)>& Muvelet) {
        return [Partner, Muvelet] {
            if (const int k = Partner(); k > 0 && Muvelet)
                Muvelet(k);
        };
    };
    m->addAction(QStringLiteral("Partner NM kiegyenlítések"), Gomb,
                 nem0([](int k) { frmNMPartnerKiegy::NMPartnerKiegyenlitesek(k); }));
    m->addAction(QStringLiteral("Partner NM számlák"), Gomb, nem0([](int k) {
                     if (InterfacesHooks.NMSzamlakProc)
                         InterfacesHooks.NMSzamlakProc(k);
                 }));
    m->addAction(QStringLiteral("Partner NM statisztika"), Gomb, nem0([](int k) {
                     if (InterfacesHooks.NMPartnerStatProc)
                         InterfacesHooks.NMPartnerStatProc(k);
                 }));
    return m;
}

bool PortalMeghivo(int PartnerKod, const QString& Nev, const QString& Email)
{
    if (!kxhtmltools::IsValidEMail(Email)) {
        TervixErrorMessage(QStringLiteral("Érvénytelen email cím (\"%1\")!").arg(Email));
        return false;
    }
    if (!PortalHooks.PortalHivasProc) {
        TervixErrorMessage(QStringLiteral("A portál kapcsolat nincs beállítva."));
        return false;
    }
    QString hiba;
    bool ok = false;
    // The portal is called twice with different operation codes. The second call goes out only if
    // the first succeeded, and the invitation is reported as sent only when both did.
    try {
        ok = PortalHooks.PortalHivasProc(3, PartnerKod, Nev, Email, hiba);
    } catch (const std::exception& e) {
        hiba = QString::fromUtf8(e.what());
    }
    if (ok) {
        // Emptied so that a text left by the first call cannot appear as the error of the second.
        hiba.clear();
        try {
            ok = PortalHooks.PortalHivasProc(1, PartnerKod, Nev, Email, hiba);
        } catch (const std::exception& e) {
            ok = false;
            hiba = QString::fromUtf8(e.what());
        }
        if (ok) {
            TervixShowMessage(QStringLiteral("A meghívó kiküldésre került!"));
            return true;
        }
    }
    // Common exit for a failure in either call, whether reported through hiba or caught as an
    // exception.
    TervixNaplo::NaplozHiba(hiba);
    TervixErrorMessage(hiba);
    return false;
}

bool Meghivo(int PartnerKod, int NevKod)
{
    if (PartnerKod <= 0)
        return false;
    int nev = NevKod;
    // The picker starts from the contact passed in; a confirmed choice without a code above 0 ends
    // here too.
    if (!PartnerSzolgaltatas::KapcsolattartoValasztas(PartnerKod, nev, QString(), QString()) || nev <= 0)
        return false;
    // A null result gives empty texts, which the check below reports as incomplete data.
    TTervixNevData* d = TervixCommonTools::GetNevData(nev, true);
    const QString email = d ? d->daEmail().trimmed() : QString();
    const QString neve = d ? d->daNev().trimmed() : QString();
    if (email.isEmpty() || neve.isEmpty()) {
        TervixErrorMessage(QStringLiteral("A címzett adatai hiányosak!"));
        return false;
    }
    if (!TervixQuestion(QStringLiteral("Valóban kiküldi a meghívót ") + neve + QStringLiteral(" részére ") + email
                        + QStringLiteral(" címre?")))
        return false;
    return PortalMeghivo(PartnerKod, neve, email);
}

// --- The window ------------------------------------------------------------------

void Epites(TPartnerForm* F)
{
    // The holder stays hidden; it gives setupUi a parent and owns the panels until Athelyezes
    // moves them into their pages.
    auto* tarto = new QWidget(F);
    tarto->setObjectName(QStringLiteral("PartnerLapElemek"));
    tarto->setVisible(false);
    // Shared, because the handlers connected below use these pointers long after Epites returns;
    // each lambda's copy keeps the structure alive. The widgets themselves belong to their Qt
    // parents.
    auto ui = std::make_shared<Ui::TPartnerLapElemek>();
    ui->setupUi(tarto);
    auto lap = [F](const char* Nev) { return F->findChild<QWidget*>(QString::fromLatin1(Nev)); };
    auto gomb = [F](const char* Nev) { return F->findChild<QAbstractButton*>(QString::fromLatin1(Nev)); };
    // Evaluated at each call, so handlers get the partner current at that moment and 0 if there is
    // none.
    auto partner = [F] { return Kod(F->PartnerLista, "code"); };
    TDataSet* P = F->PartnerLista;

    // ratings for the look-up fields; the debt and its limit in thousands
    auto* minosites = CreateTervixQuery(F, QStringLiteral("select * from part_mintipus order by kod"));
    minosites->setObjectName(QStringLiteral("t_part_minosites"));
    minosites->Open();
    // The fields are added just once, the first one's presence standing for both. A row with
    // partmintip_kod 2 shows minosites_nev and kintlevoseg of the rating whose kod is 2.
    if (auto* q = qobject_cast<TTervixQuery*>(P); q && !P->FindField(QStringLiteral("partmintip_nev"))) {
        q->AddLookUpField(QStringLiteral("partmintip_nev"), DefaultFieldClass(ftString), 100, minosites,
                          QStringLiteral("partmintip_kod"), QStringLiteral("kod"), QStringLiteral("minosites_nev"));
        q->AddLookUpField(QStringLiteral("min_kintlevoseg"), DefaultFieldClass(ftInteger), 0, minosites,
                          QStringLiteral("partmintip_kod"), QStringLiteral("kod"), QStringLiteral("kintlevoseg"));
    }
    for (const char* m : {"min_kintlevoseg", "tartozas"})
        if (auto* n = qobject_cast<TNumericField*>(P->FindField(QString::fromLatin1(m))))
            n->SetDisplayFormat(QStringLiteral("# ### ###"));
    Kattintas(gomb("spb_partnerminosites"), [F] { Minosites(F); });
    if (auto* nev = F->findChild<TcxCustomEdit*>(QStringLiteral("partmintip_nev")))
        nev->SetReadOnly(true);  // a look-up: the rating is set in the background statistics

    // country, company, parent company
    if (auto* orszag = F->findChild<QWidget*>(QStringLiteral("orszag"))) {
        auto* fl = qobject_cast<QFormLayout*>(orszag->parentWidget()->layout());
        auto* b = new QToolButton(orszag->parentWidget());
        b->setObjectName(QStringLiteral("b_orszag_kod2"));
        b->setText(QStringLiteral(".."));
        if (fl) {
            // The row has to be read before the editor is taken out, since a removed widget has no
            // position. The editor and its button then return to that row as one field.
            int sor = -1;
            QFormLayout::ItemRole szerep;
            fl->getWidgetPosition(orszag, &sor, &szerep);
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 0, 0);
            fl->removeWidget(orszag);
            h->addWidget(orszag, 1);
            h->addWidget(b);
            fl->setLayout(sor, QFormLayout::FieldRole, h);
        }
        Kattintas(b, [P] { OrszagValasztas(P); });
    }
    if (auto* ceg = F->findChild<QComboBox*>(QStringLiteral("cegkod"))) {
        // activated comes only from the user's choice, so showing another row's company in mutat
        // does not write to the data set.
        QObject::connect(ceg, qOverload<int>(&QComboBox::activated), ceg, [P](int i) { CegValtozas(P, i); });
        auto mutat = [P, ceg] {
            const QSignalBlocker b(ceg);
            ceg->setCurrentIndex(VanSor(P) ? P->FieldByName(QStringLiteral("cegkod"))->AsInteger() : -1);
        };
        P->AfterScroll.AddListener([mutat](TDataSet*) { mutat(); });
        P->AfterOpen.AddListener([mutat](TDataSet*) { mutat(); });
    }
    Kattintas(gomb("btnAnyaceg"), [P, partner] {
        FuggoMentes(P);
        if (InterfacesHooks.AnyacegSzerkesztesProc && partner() > 0)
            InterfacesHooks.AnyacegSzerkesztesProc(partner());
    });
    Kattintas(gomb("btnDodezKereses"), [P] { DodezKodKereses(P, TNyomdaProfil::Aktualis().DodezKod()); });

    // company data
    auto* bisnode = CreateTervixQuery(F, QStringLiteral("select * from partbisnode where partnerkod = :partner"));
    bisnode->setObjectName(QStringLiteral("qBisnode"));
    TDataSource* dsBisnode = Forras(F, bisnode, "dsBisnode");
    // A missing query time shows as empty text rather than as day 0.
    new TKijelzoKotes(ui->lekeres, dsBisnode, QStringLiteral("lekeres"), [](TField* f) {
        return f->IsNull() ? QString()
                           : DateTimeToQDateTime(f->AsDateTime()).toString(QStringLiteral("yyyy.MM.dd. HH:mm"));
    });
    for (QWidget* p : {ui->pnlCegadatok, ui->pnlTovabbiAdatok})
        for (TcxCustomEdit* e : p->findChildren<TcxCustomEdit*>())
            e->SetReadOnly(true);
    Athelyezes(ui->pnlCegadatok, lap("tsCegadatok"));
    Athelyezes(ui->pnlTovabbiAdatok, lap("tsTovabbiAdatok"));
    auto cegadatNyitas = [F, bisnode, partner] {
        // The query is open only while one of the two company-data pages is in view, so stepping
        // through partners on other pages does not run it. Leaving those pages closes it.
        const bool kell =
            F->pcPartner->currentWidget() == F->findChild<QWidget*>(QStringLiteral("tsAdatlap"))
            && (F->pcAdatlap->currentWidget() == F->findChild<QWidget*>(QStringLiteral("tsCegadatok"))
                || F->pcAdatlap->currentWidget() == F->findChild<QWidget*>(QStringLiteral("tsTovabbiAdatok")));
        if (kell)
            TervixQuery::ReopenByParam(bisnode, QStringLiteral("partner"), partner(), true);
        else
            bisnode->Close();
    };
    QObject::connect(F->pcAdatlap, &QTabWidget::currentChanged, bisnode, cegadatNyitas);
    QObject::connect(F->pcPartner, &QTabWidget::currentChanged, bisnode, cegadatNyitas);
    P->AfterScroll.AddListener([cegadatNyitas](TDataSet*) { cegadatNyitas(); });
    Kattintas(ui->btnExtraFrissites, [P, cegadatNyitas] {
        if (!VanSor(P))
            return;
        // The tax number goes out reduced to its digits; cegadatNyitas then reopens the query so
        // that the refreshed data appear.
        PartnerLapok::ExtraAdatFrissites(
            P->FieldByName(QStringLiteral("code"))->AsInteger(),
            TervixUtils::CsakSzamjegyek(P->FieldByName(QStringLiteral("adoszam"))->AsString(), QStringLiteral("0"), 0));
        cegadatNyitas();
    });
    Kattintas(F->findChild<QAbstractButton*>(QStringLiteral("btnCegadatFrissites")), cegadatNyitas);

    // responsible users
    auto* dsUgy = Forras(F, F->Ugyintezok, "dsUgyintezok");
    Racs(ui->gvUgyintezok, dsUgy, "kod", {{"usernev", u"Ügyintéző"}, {"szerepkornev", u"Szerepkör"}});
    Athelyezes(ui->pnlUgyintezok, lap("tsUgyintezok"));
    Kattintas(ui->btnUgyintezoUj, [F, partner] { UgyintezoSzerkesztes(F->Ugyintezok, partner(), true); });
    Kattintas(ui->btnUgyintezoModositas, [F, partner] { UgyintezoSzerkesztes(F->Ugyintezok, partner(), false); });
    Kattintas(ui->btnUgyintezoTorles, [F] { SorTorles(F->Ugyintezok); });

    // machines
    auto* dsGep = Forras(F, F->parFlxGep, "dsParFlxGep");
    Racs(ui->gvGepek, dsGep, "pfg_kod", {{"pfg_nev", u"Megnevezés"}, {"pfg_maxszel", u"Max. nyomat szél (mm)"}});
    // Set on the data set itself, so a new row gets the current partner however it was begun.
    F->parFlxGep->OnNewRecord = [partner](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("pfg_partner"))->SetAsInteger(partner());
    };
    F->parFlxGep->AfterPost.AddListener([partner](TDataSet*) { PartnerLapok::GepMentve(partner()); });
    // The drop-down offers the machine names in use across partners, read again at each opening so
    // that names entered since then appear. Null and empty names are left out.
    F->parFlxGep->AfterOpen.AddListener([ui](TDataSet*) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr,
            QStringLiteral("select distinct pfg_nev from parflxgep where coalesce(pfg_nev, '') <> '' order by 1")));
        q->Open();
        QStringList nevek;
        for (; !q->Eof(); q->Next())
            nevek << q->FieldByName(QStringLiteral("pfg_nev"))->AsString();
        ui->pfg_nev->SetItems(nevek);
    });
    // Without the dictionary, or without the entry asked for, the editors just get no list.
    // Otherwise kod is the key and the user sees nev.
    if (TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar()) {
        for (auto [ed, jelzo] :
             {std::pair{ui->pfg_felfogatasmod, "pfg_felfogatasmod"}, {ui->pfg_feszitolecmod, "pfg_feszitolecmod"}})
            if (TDataSource* s = sz->GetSzotarDS(QString::fromLatin1(jelzo), F)) {
                ed->SetListSource(s);
                ed->SetKeyFieldNames(QStringLiteral("kod"));
                ed->SetListFieldNames(QStringLiteral("nev"));
            }
    }
    Athelyezes(ui->pnlGepek, lap("tsGepek"));
    Kattintas(ui->btnUjGep, [F, ui, partner] {
        if (partner() <= 0 || !F->parFlxGep->Active())
            return;
        PartnerLapok::UjGep(F->parFlxGep, partner());
        // The new row's name is selected, so that typing replaces it at once.
        ui->pfg_nev->LineEdit()->setFocus();
        ui->pfg_nev->LineEdit()->selectAll();
    });
    Kattintas(ui->btnGepTorles, [F] { PartnerLapok::GepTorles(F->parFlxGep); });

    // commission
    auto* dsJog = Forras(F, F->partjog, "dsPartjog");
    Racs(ui->gvJutalek, dsJog, "id",
         {{"usernev", u"Felhasználó"}, {"tol", u"Tól"}, {"ig", u"Ig"}, {"jutalek", u"Jutalék"}});
    Athelyezes(ui->pnlJutalek, lap("grpJutalek"));
    auto listaUser = [] {
        // The user highlighted in the shared user list, or 0 when the data module does not exist.
        TDataSet* u = GuiAdatmodul ? GuiAdatmodul->Felhasznalok : nullptr;
        return Kod(u, "kod");
    };
    auto ugyintezo = [P] { return VanSor(P) ? P->FieldByName(QStringLiteral("ugyintezo"))->AsInteger() : 0; };
    Kattintas(ui->btnJutalekUj, [F, partner, ugyintezo, listaUser] {
        JutalekSzerkesztes(F->partjog, partner(), ugyintezo(), listaUser(), true);
    });
    Kattintas(ui->btnJutalekModositas, [F, partner, ugyintezo, listaUser] {
        JutalekSzerkesztes(F->partjog, partner(), ugyintezo(), listaUser(), false);
    });
    Kattintas(ui->btnJutalekTorles, [F] { SorTorles(F->partjog); });

    // labels
    auto* dsTip = Forras(F, F->parttip, "dsParttip");
    TcxGridDBTableView* tvTip = Racs(ui->gvCimkek, dsTip, "kod", {{"tipusnev", u"Címke"}});
    kxdevextools::SetGridViewReadOnly(tvTip);
    auto cimkek = [F, partner] {
        if (partner() <= 0)
            return;
        // Labels are edited in their own window, so the list is read again afterwards.
        PartTip::PartnerCimkek(partner());
        TervixQuery::ReopenByParam(F->parttip, QStringLiteral("partner"), partner(), true);
    };
    tvTip->OnCellDblClick = [cimkek](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& Handled) {
        cimkek();
        // Marks the double click as dealt with, so the grid does nothing more with it.
        Handled = true;
    };
    Kattintas(ui->btnCimkeModositas, cimkek);
    // Only editors bound to the partner row are locked; those on another source keep their
    // setting.
    for (TcxCustomEdit* e : ui->flCimkek->parentWidget()->findChildren<TcxCustomEdit*>())
        if (e->DataSourceName() == QLatin1String("dsPartner"))
            e->SetReadOnly(true);
    Athelyezes(ui->pnlCimkek, lap("grpCimkek"));

    // stamp orders
    Athelyezes(ui->pnlBelyegzoGombok, lap("pnlBelyegzo"));
    Kattintas(ui->btnArlistak, [] {
        if (FinishedGoodsHooks.BelyegzoArlistakProc)
            FinishedGoodsHooks.BelyegzoArlistakProc();
    });
    Kattintas(ui->btnKeszlet, [P] {
        if (VanSor(P))
            BelyegzoKeszlet(P->FieldByName(QStringLiteral("keszletpartner"))->AsInteger());
    });
    Kattintas(ui->btnAktivRendelesek, [partner] {
        if (FinishedGoodsHooks.AktivRendelesekProc && partner() > 0)
            FinishedGoodsHooks.AktivRendelesekProc(partner());
    });

    // notifications
    auto* dsEsem = Forras(F, F->esemenyek, "dsEsemenyek");
    kxdevextools::SetGridViewReadOnly(
        Racs(ui->gvErtesitesek, dsEsem, "kod", {{"esemenynev", u"Esemény"}, {"feltetelnev", u"Feltétel"}}));
    Athelyezes(ui->pnlErtesitesek, lap("tsErtesitesek"));
    Kattintas(ui->btnErtesitesek, [F, partner] {
        Ertesitesek(partner());
        TervixQuery::ReopenByParam(F->esemenyek, QStringLiteral("partner"), partner(), true);
    });

    // product-fee declarations
    auto* dsTdn = Forras(F, F->TDNyilatkozat, "dsTDNyilatkozat");
    Racs(ui->gvTDNyilatkozat, dsTdn, "kod",
         {{"kod", u"Szám"}, {"nev", u"Megnevezés"}, {"termekdijkategoria", u"Kategória"}});
    if (GuiAdatmodul && GuiAdatmodul->Termekdijak) {
        auto* s = Forras(F, GuiAdatmodul->Termekdijak, "dsTermekdijKategoriak");
        ui->termekdijkategoria->SetListSource(s);
        ui->termekdijkategoria->SetKeyFieldNames(QStringLiteral("kod"));
        ui->termekdijkategoria->SetListFieldNames(QStringLiteral("nev"));
    }
    new TCheckKotes(ui->idoszakos, dsTdn, QStringLiteral("idoszakos"));
    F->TDNyilatkozat->OnNewRecord = [partner](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("partner"))->SetAsInteger(partner());
    };
    Athelyezes(ui->pnlTermekdij, lap("grpTermekdij"));
    Kattintas(ui->btnTDNUj, [F, ui, partner] {
        if (partner() <= 0 || !F->TDNyilatkozat->Active())
            return;
        PartnerLapok::UjNyilatkozat(F->TDNyilatkozat, partner());
        ui->tdny_nev->LineEdit()->setFocus();
        ui->tdny_nev->LineEdit()->selectAll();
    });
    Kattintas(ui->btnTDNTorles,
              [F] { PartnerLapok::NyilatkozatTorles(F->TDNyilatkozat, TervixCommonTools::AktUserKod); });
    Kattintas(ui->btnAnyagtipusok,
              [F] { Anyagtipusok(F->TDNyilatkozat, GuiAdatmodul ? GuiAdatmodul->TermekdijKodok4 : nullptr); });

    // commerce
    auto* lfed = new TCheckKotes(ui->LFED, F->dsPartner, QStringLiteral("lfed"));
    Q_UNUSED(lfed);
    const QList<QWidget*> fedezet{ui->fed, ui->fedanyag, ui->fedalv};
    auto fedezetAllapot = [ui, fedezet] { SajatFedezetAllapot(ui->LFED, fedezet); };
    QObject::connect(ui->LFED, &QCheckBox::toggled, ui->LFED, fedezetAllapot);
    QObject::connect(F->pcPartner, &QTabWidget::currentChanged, ui->LFED, fedezetAllapot);
    P->AfterScroll.AddListener([fedezetAllapot](TDataSet*) { fedezetAllapot(); });
    P->AfterOpen.AddListener([fedezetAllapot](TDataSet*) { fedezetAllapot(); });
    // First run for the row already shown, whose open event may have passed before the listeners
    // were added.
    fedezetAllapot();
    new TCheckKotes(ui->nyomdaszallit, F->dsPartner, QStringLiteral("nyomdaszallit"));
    if (auto* szallSz = F->findChild<QCheckBox*>(QStringLiteral("szallitas_szamlazando")))
        new TCheckKotes(szallSz, F->dsPartner, QStringLiteral("szallitas_szamlazando"));
    for (const char* n : {"kamionos", "egyeztetes", "poszam"})
        if (auto* c = F->findChild<QCheckBox*>(QString::fromLatin1(n)))
            new TCheckKotes(c, F->dsPartner, QString::fromLatin1(n));
    // clicked comes from the user alone, so moving to another partner does not run the change. The
    // returned flag decides whether the box for invoicing the delivery can be used.
    QObject::connect(ui->nyomdaszallit, &QCheckBox::clicked, ui->nyomdaszallit, [F, P] {
        const bool eng = PartnerLapok::MiSzallitunkValtozas(P, TNyomdaProfil::Aktualis().Csalad1());
        if (auto* c = F->findChild<QCheckBox*>(QStringLiteral("szallitas_szamlazando")))
            c->setEnabled(eng);
    });
    auto etikettNev = [P, ui] {
        ui->edEtikett->SetText(
            PartnerLapok::EtikettNev(VanSor(P) ? P->FieldByName(QStringLiteral("cimkekod"))->AsInteger() : 0));
    };
    ui->edEtikett->SetReadOnly(true);
    ui->edEtikett->AddButton(bkEllipsis, QStringLiteral("Etikett választás"));
    ui->edEtikett->AddButton(bkGlyph, QStringLiteral("Alapértelmezett"))
        ->SetGlyph(GlyphResource(QStringLiteral("KISCROSSGLYPH")));
    // The index follows the order of the AddButton calls: 0 is the ellipsis that opens the choice,
    // 1 the cross that returns to the default label. The name is refreshed in both cases.
    ui->edEtikett->OnButtonClick = [P, etikettNev](QObject*, int Index) {
        Index == 0 ? EtikettValasztas(P) : EtikettTorles(P);
        etikettNev();
    };
    P->AfterScroll.AddListener([etikettNev](TDataSet*) { etikettNev(); });
    QObject::connect(F->pcPartner, &QTabWidget::currentChanged, ui->edEtikett, etikettNev);
    Kattintas(ui->btnSzinTorles, [P] { SzinTorles(P); });
    Kattintas(ui->btnSzinek, [partner] {
        if (partner() <= 0)
            return;
        QString szin;
        Partszin::PartszinValasztas(szin, partner(), 0);
    });
    // the job-bag texts: one rich-text editor rebound per tab
    auto* szoveg = new TRichEditFrame(ui->pnlTaskaSzovegek);
    szoveg->setObjectName(QStringLiteral("reTaskaSzoveg"));
    szoveg->SetTablanev(QStringLiteral("partner"));
    ui->pnlTaskaSzovegek->layout()->addWidget(szoveg);
    // The tabs are added before currentChanged is connected, because adding the first one already
    // emits it. The first field therefore has to be bound by hand below.
    for (const QString& f : TaskaSzovegFulek())
        ui->tbTaskaSzovegek->addTab(f);
    szoveg->SetDataBinding(F->dsPartner, TaskaSzovegMezok().value(0));
    QObject::connect(ui->tbTaskaSzovegek, &QTabBar::currentChanged, szoveg, [ui, szoveg, F](int i) {
        // the focus leaves the editor first, so that its text is stored
        ui->tbTaskaSzovegek->setFocus();
        szoveg->SetDataBinding(F->dsPartner, TaskaSzovegMezok().value(i));
    });
    // after the page's own groups
    if (auto* k = lap("grpKereskedelem"); k && k->layout())
        k->layout()->addWidget(ui->pnlKereskedelemElemek);

    // billing
    Athelyezes(ui->pnlSzamlazasElemek, lap("grpSzamlazas"));
    new TKijelzoKotes(ui->tartozas, F->dsPartner, QStringLiteral("tartozas"));
    new TKijelzoKotes(ui->min_kintlevoseg, F->dsPartner, QStringLiteral("min_kintlevoseg"));
    Kattintas(ui->btnTartozasFrissites, [F] { TartozasFrissites(F); });
    Kattintas(ui->btnAktivMunkak, [F, partner] {
        if (GuiAdatmodul && partner() > 0)
            GuiAdatmodul->PartnerKitettseg(F, partner());
    });
    Kattintas(ui->btnTDNyilatkozatok, [partner] {
        if (JobbagHooks.TDNyilatkozatokMegnyitasProc && partner() > 0)
            JobbagHooks.TDNyilatkozatokMegnyitasProc(partner());
    });
    if (auto* j = F->findChild<QComboBox*>(QStringLiteral("jdf_feladasi_mod"))) {
        // The items are rebuilt with the code as their data: the second entry carries 100, not its
        // index 1.
        j->clear();
        for (const auto& [kod, nev] : JDFFeladasiModok())
            j->addItem(nev, kod);
        new TKodComboKotes(j, F->dsPartner, QStringLiteral("jdf_feladasi_mod"));
    }

    // attachments, notes and custom fields of the partner, attachments of the
    // current declaration; the drop target follows the page shown
    auto beagyaz = [](TForm* Keret, QWidget* Hely) {
        for (QLabel* l : Hely->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->objectName().startsWith(QLatin1String("lblHely")))
                l->setVisible(false);
        // A form is a window of its own; these flags and the missing border let it sit in the page
        // as an ordinary widget.
        Keret->setWindowFlags(Qt::Widget);
        Keret->SetBorderStyle(bsNone);
        Keret->setParent(Hely);
        // Hely must exist and have a box layout, as the cast is not checked.
        static_cast<QBoxLayout*>(Hely->layout())->insertWidget(0, Keret, 1);
        // setParent hides a widget, so it has to be shown again.
        static_cast<QWidget*>(Keret)->setVisible(true);
    };
    TFajlokForm* fajlok = nullptr;
    // Created with code 0 and filled by keretek once its page is shown for a partner.
    Fajlok::FajlokFormLetrehozasa(QStringLiteral("PAR"), 0, QString(), fajlok, false, false);
    fajlok->setObjectName(QStringLiteral("frmPartnerFajlok"));
    fajlok->setMinimumWidth(400);
    beagyaz(fajlok, lap("grpFajlok112"));
    TFajlokForm* tdnFajlok = nullptr;
    Fajlok::FajlokFormLetrehozasa(QStringLiteral("TDN"), 0, QString(), tdnFajlok, false, false);
    tdnFajlok->setObjectName(QStringLiteral("frmTDNFajlok"));
    beagyaz(tdnFajlok, ui->pnlTDNFajlok);
    TFeljegyzesekForm* jegyzetek = nullptr;
    Feljegyzesek::FeljegyzesekFormLetrehozasa(jegyzetek, -1, QStringLiteral("PAR"), 0, true, F);
    jegyzetek->setObjectName(QStringLiteral("frmPartnerFeljegyzesek"));
    beagyaz(jegyzetek, lap("grpFeljegyzesek117"));
    auto* egyeni = new Tfrm_EgyeniMezok(F);
    egyeni->setObjectName(QStringLiteral("frmPartnerEgyeniMezok"));
    beagyaz(egyeni, lap("grpEgyeni123"));
    auto szerkesztheto = [F](const char* Nev) { return F->Elemek().value(QString::fromLatin1(Nev)).Engedelyezett; };
    auto lathato = [F](const char* Nev) {
        QWidget* l = F->findChild<QWidget*>(QString::fromLatin1(Nev));
        return l && F->pcPartner->currentWidget() == l;
    };
    // The drop target last registered: 1 the declarations' files, 0 the partner's, -1 none yet,
    // which makes the first run register in either case. A shared pointer, because keretek is
    // copied into several handlers and the copies must see one value.
    auto ejtesCel = std::make_shared<int>(-1);
    auto keretek = [=] {
        const int kod = partner();
        const bool fajlLap = lathato("tsFajlok"), tdnLap = lathato("tsTermekdij");
        // the attachments' tab: its count while another page is shown
        if (QWidget* l = F->findChild<QWidget*>(QStringLiteral("tsFajlok")); l && F->pcPartner->indexOf(l) >= 0)
            F->pcPartner->setTabText(F->pcPartner->indexOf(l),
                                     fajlLap || !VanSor(P)
                                         ? QStringLiteral("Fájlok")
                                         : QStringLiteral("Fájlok - ")
                                               + P->FieldByName(QStringLiteral("fajlokdb"))->AsString());
        // Loads only when the page is in view and still holds another partner, so scrolling on
        // other pages costs nothing. The right to edit is applied before the new code is set, in
        // time for the load.
        if (fajlLap && fajlok->kod != kod) {
            fajlok->CsakLista = !szerkesztheto("fajlokSzerkesztheto");
            fajlok->lcModositogombok->setEnabled(!fajlok->CsakLista);
            fajlok->SetUjKod(kod, QString::number(kod));
        }
        if (lathato("tsFeljegyzesek") && jegyzetek->kod != kod) {
            jegyzetek->CsakOlvas = !szerkesztheto("feljegyzesekSzerkesztheto");
            jegyzetek->SetUjKod(-1, kod);
        }
        // There is no comparison with the last code here: the custom fields are shown anew on each
        // run while their page is open.
        if (lathato("tsEgyeniMezok") && kod > 0)
            egyeni->Elem_Mutatasa(QStringLiteral("partner"),
                                  QStringLiteral("Partner: ") + P->FieldByName(QStringLiteral("company"))->AsString(),
                                  kod, QString(), true);
        // the drop target: the declaration's files on their page, else the
        // partner's (with the right to edit them)
        auto ejtes = [](TFajlokForm* K) {
            return [K](QWidget* S, TSUDND_DropTargetImp_Format Fm, const QStringList& N, QBuffer* B) {
                K->CallBackProc(S, Fm, N, B);
            };
        };
        // registered again only when it changes
        const int cel = tdnLap ? 1 : 0;
        if (*ejtesCel == cel)
            return;
        *ejtesCel = cel;
        if (tdnLap) {
            // FormClose runs on the frame that held the target before the other one registers on
            // the same window.
            fajlok->FormClose();
            tdnFajlok->LegyenDragAndDrop(F, ejtes(tdnFajlok), true);
        } else {
            tdnFajlok->FormClose();
            // Without the right to edit files no target is set for the partner's attachments.
            if (szerkesztheto("fajlokSzerkesztheto"))
                fajlok->LegyenDragAndDrop(F, ejtes(fajlok), true);
        }
    };
    QObject::connect(F->pcPartner, &QTabWidget::currentChanged, fajlok, keretek);
    P->AfterScroll.AddListener([keretek](TDataSet*) { keretek(); });
    // the declaration's files follow the current declaration
    auto tdnKeret = [F, tdnFajlok] {
        // Without a declaration the frame is disabled and its list closed. The Active test below
        // is needed for reopening: after BeforeClose has shut the list, the same code must load
        // again though it has not changed.
        const int kod = Kod(F->TDNyilatkozat, "kod");
        tdnFajlok->setEnabled(kod > 0);
        if (kod <= 0)
            tdnFajlok->Fajlok->Close();
        else if (tdnFajlok->kod != kod || !tdnFajlok->Fajlok->Active())
            tdnFajlok->SetUjKod(kod, QString::number(kod));
    };
    F->TDNyilatkozat->AfterScroll.AddListener([tdnKeret](TDataSet*) { tdnKeret(); });
    F->TDNyilatkozat->AfterOpen.AddListener([tdnKeret](TDataSet*) { tdnKeret(); });
    F->TDNyilatkozat->AfterPost.AddListener([tdnKeret](TDataSet*) { tdnKeret(); });
    F->TDNyilatkozat->BeforeClose.AddListener([tdnFajlok](TDataSet*) {
        // A half-entered attachment is posted before the list closes, so that it is not lost when
        // the declarations are reloaded.
        if (tdnFajlok->Fajlok->Active() && Szerkesztesben(tdnFajlok->Fajlok))
            tdnFajlok->Fajlok->Post();
        tdnFajlok->Fajlok->Close();
    });

    // bottom bar
    Kattintas(gomb("b_partner_feladas"), [F, P] {
        Feladas(P, F, TervixCommonTools::IsNavisionFeladasAktiv(), TNyomdaProfil::Aktualis().Csalad427());
    });
    if (auto* nm = gomb("b_nmfunkciok")) {
        QMenu* m = NMMenu(nm, partner);
        Kattintas(nm, [nm, m] { kxvcltools::PopupMenuBelow(nm, m); });
    }
    Kattintas(gomb("qwMeghivoBtn"), [F, P, partner] {
        FuggoMentes(P);
        FuggoMentes(F->Nev);
        // The code is kept from before the dialogs and used to return at the end, as the current
        // row may have moved by then.
        const int kod = partner();
        // The contact list is brought to this partner, so that its current row can serve as the
        // picker's starting contact.
        TervixQuery::ReopenByParam(F->Nev, QStringLiteral("partner"), kod, false);
        Meghivo(kod, Kod(F->Nev, "kod"));
        F->PartnerKodraAllas(kod);
    });
    Kattintas(gomb("cxButton24"), [F, partner] {
        const int kod = partner();
        TvxConPartner::TvxConPartnerMegnyitas(0, false);
        F->PartnerKodraAllas(kod);
    });
    Kattintas(gomb("btnCikkek"), [P, partner] {
        if (partner() > 0)
            VndCikkPartner::PartnerWebshopTermekek(P->FieldByName(QStringLiteral("company"))->AsString(), partner());
    });
    // The button is added only on forms that have this panel with a layout; a form layout takes it
    // as a full row.
    if (auto* brv = lap("pnlBorvinta"); brv && brv->layout()) {
        auto* b = new TButton(brv);
        b->setObjectName(QStringLiteral("btnFajlokCsatolas"));
        b->setText(QStringLiteral("Fájlok csatolás"));
        if (auto* fl = qobject_cast<QFormLayout*>(brv->layout()))
            fl->addRow(b);
        else
            brv->layout()->addWidget(b);
        Kattintas(b, [P, partner] {
            if (partner() > 0)
                BorvintaPartnerFajlok::PartnerFajlokMegnyitas(
                    partner(), P->FieldByName(QStringLiteral("par_rootdir"))->AsString());
        });
    }
}

}  // namespace PartnerLapElemek
