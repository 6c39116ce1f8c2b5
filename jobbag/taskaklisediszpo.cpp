/*
 * Edits the dispatch row of a job bag in szallit through one updatable query that the page's
 * handlers share. Megnyitas loads the job bag's row or appends a new one and leaves the query in
 * edit or insert state; the button handlers then write into that row, and Mentes posts or drops
 * it. FValtozott separates a new row that somebody touched from one that holds only defaults. The
 * form is a single shared instance, and while it sits inside a parent widget it follows the
 * job-bag editor through a load notification.
 */
#include "jobbag/taskaklisediszpo.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "partners/iranyitoszam.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "ui/tervixcimkecombo.h"
#include "platform/core/utf8.h"

#include <QPointer>

#include <memory>

namespace {

// The guarded pointer turns null by itself when the form is destroyed elsewhere, for example by a
// Qt parent, so the accessors below do not return a dangling pointer.
QPointer<TTaskaKliseDiszpoForm> GForm;

using TervixRovid::F;

}  // namespace

TTaskaKliseDiszpoForm::TTaskaKliseDiszpoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    udDiszpo = CreateTervixQuery(this, L("select * from szallit where taskaszam=:taskaszam"), true, L("kod"),
                                 L("szallit_kod_seq"));
    udDiszpo->SetUpdatingTable(L("szallit"));
    dsDiszpo = new TDataSource(this);
    // Both data sources exist and carry their object names before setupUi builds the controls.
    dsDiszpo->setObjectName(L("dsDiszpo"));
    dsDiszpo->SetDataSet(udDiszpo);
    dsTaska = new TDataSource(this);
    dsTaska->setObjectName(L("dsTaska"));
    setupUi(this);
    new TCheckKotes(cbSajat, dsDiszpo, L("sajat"));
    ed_autokod->SetSzuro(QStringLiteral("diszpoauto"));
    // Finds the szallit rows that still use an autokod; the combo receives it among its delete
    // checks.
    ed_autokod->TorlesEllenorzes() << QStringLiteral("select distinct autokod from szallit where autokod=:kod");
    ed_autokod->SetTorzsGomb(TervixJogok::VanJogosultsag(73));
    const bool felpakolas = TervixCommonTools::Nyomda.Felpakolas;
    lbl_felpakolas->setVisible(felpakolas);
    ed_felpakolas->setVisible(felpakolas);
    btnHataridore->setVisible(felpakolas);
    const bool klise = TervixCommonTools::IsKliseProgram();
    lbl_szallitas->setVisible(klise);
    ed_szallitas->setVisible(klise);
    btnEgyNap->hide();
    btnEgyHet->hide();
    connect(btnMegrendelo, &QPushButton::clicked, this, [this] { btnMegrendeloClick(); });
    connect(btnHozottAnyag, &QPushButton::clicked, this, [this] { btnHozottAnyagClick(); });
    connect(btnHataridore, &QPushButton::clicked, this, [this] { btnHataridoreClick(); });
    connect(btnEgyNap, &QPushButton::clicked, this, [this] { DatumLeptetes(1); });
    connect(btnEgyHet, &QPushButton::clicked, this, [this] { DatumLeptetes(7); });
    connect(btnMemoTorles, &QPushButton::clicked, this, [this] { btnMemoTorlesClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { btnUjUzenetClick(); });
    ed_isz->OnExit = [this](QObject*) { CimExit(); };
    // The editor's next job bag on the page while it is embedded.
    TTervixErtesitesProc figyelo;
    figyelo.MethodName = L("TTaskaKliseDiszpoForm.TaskaMegnyitas");
    figyelo.Call = [this](TTervixEsemenyTipus t, const QVariant&) {
        // Other events are ignored, a page without a parent is not embedded and needs no reload,
        // and the editor form must exist before its data set can be read.
        if (t == seTaskaSzerkesztoBetoltes && parentWidget() && Taska::TaskaForm())
            Megnyitas(Taska::TaskaForm()->Taska);
    };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(this, figyelo);
    // A null field reports a change of the whole record, such as opening or moving, and does not
    // count as editing; a named field does. The defaults written in Megnyitas arrive here as well,
    // which is why that method clears the flag again at its end.
    dsDiszpo->OnDataChange = [this](TDataSource*, TField* Mezo) {
        if (Mezo)
            FValtozott = true;
    };
}

TTaskaKliseDiszpoForm::~TTaskaKliseDiszpoForm() = default;

// Keeps Taska as a borrowed pointer that the later button clicks read, so the data set has to
// outlive its use here or be detached with null. With a null, closed or empty Taska the query
// stays closed, and Mentes, CimExit and the handlers that test Active return at once.
void TTaskaKliseDiszpoForm::Megnyitas(TDataSet* Taska)
{
    FTaska = Taska;
    FValtozott = false;
    dsTaska->SetDataSet(Taska);
    // Closed ahead of the early return, otherwise the row of the previous job bag would stay on
    // the page.
    udDiszpo->Close();
    if (!Taska || !Taska->Active() || Taska->IsEmpty())
        return;
    // The taskaszam column of szallit is matched with the job bag's numeric szam, not with its
    // textual taskaszam field, which is used only for the message in btnUjUzenetClick.
    const int szam = F(Taska, "szam")->AsInteger();
    TervixQuery::ReopenByParam(udDiszpo, L("taskaszam"), szam, true);
    if (!udDiszpo->IsEmpty()) {
        udDiszpo->First();
        udDiszpo->Edit();
    } else {
        udDiszpo->Append();
        F(udDiszpo, "taskaszam")->SetAsInteger(szam);
        F(udDiszpo, "tipus")->SetAsInteger(1);
        F(udDiszpo, "pld")->SetAsInteger(1);
    }
    // Filling in the defaults above has raised change events; without this reset an untouched new
    // row would look edited and Mentes would store it.
    FValtozott = false;
}

// Opening a job bag without a row and leaving it untouched gives dsInsert with FValtozott false,
// so the row is cancelled. Typing a quantity first sets the flag and the row is posted. An
// existing row is in dsEdit and is posted whether or not it was changed.
void TTaskaKliseDiszpoForm::Mentes()
{
    if (!udDiszpo->Active() || udDiszpo->State() == dsBrowse)
        return;
    // A row nobody typed into stays unsaved.
    if (udDiszpo->State() == dsInsert && !FValtozott)
        udDiszpo->Cancel();
    else
        udDiszpo->Post();
}

// Reopens the row for writing after Mentes has posted it. A row already in edit or insert is left
// as it is, so a new row remains an insert.
void TTaskaKliseDiszpoForm::Szerkesztes()
{
    if (udDiszpo->Active() && udDiszpo->State() == dsBrowse)
        udDiszpo->Edit();
}

void TTaskaKliseDiszpoForm::btnMegrendeloClick()
{
    if (!FTaska || !udDiszpo->Active())
        return;
    // The left join still returns the partner when the job bag has no matching contact; the
    // columns of n are then null and the contact fields are overwritten with null.
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
        nullptr, L("select p.company, p.zip, p.city, p.street, p.adoszam, p.tel as ptel, n.nev, n.mobil, n.tel,"
                   " n.email from partner p left join nev n on n.kod = :nev where p.code = :partner")));
    p->ParamByName(L("nev"))->SetAsInteger(F(FTaska, "nev")->AsInteger());
    p->ParamByName(L("partner"))->SetAsInteger(F(FTaska, "partner")->AsInteger());
    p->Open();
    if (p->IsEmpty())
        return;
    TDataSet* P = p.get();
    Szerkesztes();
    F(udDiszpo, "kontakt")->SetValue(F(P, "nev")->Value());
    // The first non-empty number wins: the contact's mobile, then the contact's tel, then the
    // partner's tel. Without a contact the first two read as empty, so ptel is taken, which may
    // itself be empty.
    const QString tel = !F(P, "mobil")->AsString().isEmpty() ? F(P, "mobil")->AsString()
                        : !F(P, "tel")->AsString().isEmpty() ? F(P, "tel")->AsString()
                                                              : F(P, "ptel")->AsString();
    F(udDiszpo, "tel")->SetAsString(tel);
    // FindField gives null for a missing column, so the e-mail is simply skipped if udDiszpo has
    // none.
    if (TField* e = udDiszpo->FindField(L("email")))
        e->SetValue(F(P, "email")->Value());
    F(udDiszpo, "ceg")->SetValue(F(P, "company")->Value());
    F(udDiszpo, "isz")->SetValue(F(P, "zip")->Value());
    F(udDiszpo, "varos")->SetValue(F(P, "city")->Value());
    F(udDiszpo, "utca")->SetValue(F(P, "street")->Value());
    F(udDiszpo, "adoszam")->SetValue(F(P, "adoszam")->Value());
}

void TTaskaKliseDiszpoForm::btnHozottAnyagClick()
{
    Szerkesztes();
    F(udDiszpo, "megjegyzes")->Clear();
}

void TTaskaKliseDiszpoForm::btnHataridoreClick()
{
    Szerkesztes();
    F(udDiszpo, "felpakolas")->SetValue(F(udDiszpo, "datum")->Value());
}

void TTaskaKliseDiszpoForm::DatumLeptetes(int Nap)
{
    if (F(udDiszpo, "datum")->IsNull())
        return;
    Szerkesztes();
    F(udDiszpo, "datum")->SetAsDateTime(F(udDiszpo, "datum")->AsDateTime() + Nap);
}

void TTaskaKliseDiszpoForm::btnMemoTorlesClick()
{
    Szerkesztes();
    F(udDiszpo, "memo")->Clear();
}

// In browse state nothing happens, so merely leaving the postcode field does not start an edit.
void TTaskaKliseDiszpoForm::CimExit()
{
    if (!udDiszpo->Active() || udDiszpo->State() == dsBrowse)
        return;
    const QString varos = Iranyitoszam::Jegyzek().Varos(F(udDiszpo, "isz")->AsString().trimmed());
    // An unknown postcode yields an empty city, and the city typed by hand is then kept.
    if (!varos.isEmpty())
        F(udDiszpo, "varos")->SetAsString(varos);
}

void TTaskaKliseDiszpoForm::btnUjUzenetClick()
{
    if (!FTaska || !FTaska->Active() || FTaska->IsEmpty() || !udDiszpo->Active())
        return;
    TTervixTaskaData* td = TervixCommonTools::GetTaskaData(F(FTaska, "szam")->AsInteger(), true);
    const QString sor = L("\r\n");
    // Reads the current row of udDiszpo, so values not yet posted go into the message too.
    const auto e = [this](const char* n) { return F(udDiszpo, n)->AsString(); };
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    // Without task data the heading falls back to the plain taskaszam text.
    p.Szoveg = L("Diszpó: ") + (td ? td->daTaskaszamPartnerCimFontos() : F(FTaska, "taskaszam")->AsString()) + sor +
               L("Cím: ") + e("ceg") + sor + e("isz") + L(", ") + e("varos") + sor + e("utca") + sor +
               L("Mennyiség: ") + e("pld") + L(" ") + e("me") + sor + L("Leírás: ") + e("memo") + sor + L("Belső: ") +
               e("belso");
    p.CimzettUser = F(FTaska, "userkod")->AsInteger();
    p.UzenetTipus = L("TSK");
    p.Taskaszam = F(FTaska, "taskaszam")->AsString();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

namespace TaskaKliseDiszpo {

// Created on the first call without an owner, and created anew if the earlier instance has been
// destroyed meanwhile.
TTaskaKliseDiszpoForm* TaskaKliseDiszpoForm()
{
    if (!GForm)
        GForm = CreateForm<TTaskaKliseDiszpoForm>(nullptr);
    return GForm.data();
}

// Returns null instead of creating the form, for callers that only want to act on an existing
// page.
TTaskaKliseDiszpoForm* TaskaKliseDiszpoFormHaVan()
{
    return GForm.data();
}

void TaskaKliseDiszpoFormFelszabaditas()
{
    if (GForm) {
        TTaskaKliseDiszpoForm* f = GForm.data();
        // Cleared before Free so that a call arriving during destruction finds no form instead of
        // one half torn down.
        GForm = nullptr;
        f->Free();
    }
}

}  // namespace TaskaKliseDiszpo
