/*
 * Edits one ink row of a part in a modal dialog whose items and ink list depend on the kind of
 * part and the profile. UjFestekSor and FestekSorModositas put the row into insert or edit, run
 * the dialog and post or cancel; FestekSorDialogus runs it alone for callers that handle the row's
 * state themselves. Elokeszites has to come first, since it binds the rows and opens the ink list
 * that the defaults, the combo and the price query read. A chosen ink is copied into the row, and
 * its price may then be refreshed from the customer system.
 */
#include "costing/parts/ujszitatag.h"

#include "costing/editor/partszin.h"
#include "costing/parts/infotag.h"
#include "costing/parts/szitaszinpanel.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/cxtervixdevcombo.h"

#include <QCheckBox>

#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

namespace UjSzitatag {

namespace {

TField* M(TDataSet* d, const char* Nev) { return d->FieldByName(L(Nev)); }

// These kinds choose from the partner's and the common inks; the same test picks the SQL and the
// visibility of the colours button, so the two stay in step.
bool PartnerFestekek(TSzitatagtipus t) { return t == szttCsakSzin || t == szttDoboz; }

}  // namespace

// The comparisons rely on the order of the enum: below szttLeporello stand szttVirel and
// szttSzita. For szttDoboz (4) this gives the size group and partner inks but no colours row and
// no colours per screen; szttLeporello (2) gets none of the items that depend on the kind.
TLathatosag Lathatosag(TSzitatagtipus t, const TNyomdaProfil& Profil)
{
    TLathatosag l;
    l.SzinGep = t < szttLeporello || t == szttCsakSzin;
    l.GepCombo = t == szttVirel;
    l.Meret = t < szttLeporello || t == szttDoboz;
    l.SzinSzita = l.Meret && t != szttDoboz;
    l.PartnerFestek = PartnerFestekek(t);
    l.Beforgatva = Profil.FestekBeforgatva();
    l.KulsoAr = Profil.Csalad488();
    return l;
}

// Both queries must deliver nev, ar, minimum, terulet and id under the same names, because
// FestekAlkalmazas reads either list; hence the aliases. Partner -1 marks the common inks, so
// calling with -1 lists those alone.
void FestekLista(TTervixQuery* q, TSzitatagtipus t, int Partner)
{
    q->Close();
    if (PartnerFestekek(t)) {
        q->SetSQLText(L("select partszin.szin as nev, gm2 as terulet, partszin.*, partszin.partner=-1 as kozos "
                        "from partszin where partszin.x_aktiv=true and (partszin.partner=-1 or "
                        "partszin.partner=:partner)"));
        q->ParamByName(L("partner"))->SetAsInteger(Partner);
    } else {
        q->SetSQLText(L("select SzFestek.*, SzFestek.kod as id  from SzFestek order by nev"));
    }
    q->Open();
}

// Copies from the list's current record, so the caller positions the list first. An empty list
// leaves the row untouched, and a list without an id column keeps the old partszin_kod.
void FestekAlkalmazas(TDataSet* Sor, TDataSet* f)
{
    if (f->IsEmpty())
        return;
    M(Sor, "nev")->SetAsString(M(f, "nev")->AsString());
    M(Sor, "festekar")->SetAsFloat(M(f, "ar")->AsFloat());
    M(Sor, "minimum")->SetAsFloat(M(f, "minimum")->AsFloat());
    M(Sor, "terulet")->SetAsFloat(M(f, "terulet")->AsFloat());
    if (TField* id = f->FindField(L("id")))
        M(Sor, "partszin_kod")->SetAsInteger(id->AsInteger());
}

void UjSorAlap(TDataSet* Sor, TDataSet* f)
{
    if (f->Active() && !f->IsEmpty()) {
        f->First();
        FestekAlkalmazas(Sor, f);
    }
    // Set outside the condition, so a new row gets these two values even when there is no ink to
    // offer.
    M(Sor, "prod")->SetAsFloat(1);
    M(Sor, "telitett")->SetAsFloat(50);
}

// The row is written only after the price has arrived, so a failure at any earlier step leaves it
// unchanged. Locate also moves the list to the row's ink, and the article number is read from
// there.
QString ArFrissites(TDataSet* Sor, TDataSet* f)
{
    const TField* kod = M(Sor, "partszin_kod");
    if (kod->IsNull() || !f->Locate(L("id"), kod->AsInteger()))
        return L("A cikkszám nem található!");
    const QString cikkszam = M(f, "vqnx_kzwcikkszam")->AsString().trimmed();
    if (cikkszam.isEmpty())
        return L("A festékhez nincs cikkszám!");
    double ar = 0;
    // This preset text is what the user sees when no hook is assigned; an assigned hook gets the
    // variable to fill with its own error.
    QString deviza, hiba = L("nincs ügyfélrendszer");
    if (!InterfacesHooks.KZWArLekerdezesProc || !InterfacesHooks.KZWArLekerdezesProc(cikkszam, ar, deviza, hiba))
        return L("A lekérdezés nem sikerült! Hiba: ") + hiba;
    // Only a browsing row needs Edit; one already in insert or edit keeps its state and its
    // pending values.
    if (Sor->State() == dsBrowse)
        Sor->Edit();
    // The price is multiplied by the rate of its currency: 2 at a rate of 400 is stored as 800.
    M(Sor, "festekar")->SetAsFloat(ar * cxTervixDevCombo::GetDevizaArfolyam(deviza));
    return {};
}

bool FestekSorDialogus(TDataSet* Sor, TSzitatagtipus t, int Partner, bool Uj)
{
    TUjSzitatagForm f;
    // This opens the ink list, so it must run before UjSorAlap, which takes the first ink from it.
    // The defaults are in turn written before ShowModal, so that DoShow finds partszin_kod and can
    // select the ink in the combo.
    f.Elokeszites(Sor, t, Partner);
    if (Uj)
        UjSorAlap(Sor, f.qFestek);
    return f.ShowModal() == mrOk;
}

namespace {

// Whatever state is opened here is also closed here: OK posts, any other result cancels, and a
// cancelled new row disappears.
bool Szerkesztes(TDataSet* Sorok, TSzitatagtipus t, int Partner, bool Uj)
{
    if (Uj)
        Sorok->Append();
    else
        Sorok->Edit();
    if (FestekSorDialogus(Sorok, t, Partner, Uj)) {
        Sorok->Post();
        return true;
    }
    Sorok->Cancel();
    return false;
}

}  // namespace

void PanelBekotes()
{
    SzitaSzinPanel::FestekSorProc = [](TDataSet* Sor, bool Uj, int Partner, SzitaSzinPanel::TFestekFajta Fajta) {
        using F = SzitaSzinPanel::TFestekFajta;
        // A panel kind other than the three tested ones falls through to szttCsakSzin. The row is
        // neither posted nor cancelled here; the panel gets only the dialog's result.
        const TSzitatagtipus t = Fajta == F::Virel  ? szttVirel
                                 : Fajta == F::Doboz ? szttDoboz
                                 : Fajta == F::Szita ? szttSzita
                                                     : szttCsakSzin;
        return FestekSorDialogus(Sor, t, Partner, Uj);
    };
}

bool UjFestekSor(TDataSet* Sorok, TSzitatagtipus t, int Partner) { return Szerkesztes(Sorok, t, Partner, true); }

bool FestekSorModositas(TDataSet* Sorok, TSzitatagtipus t, int Partner)
{
    // With no row to edit, the request turns into adding the first one.
    if (Sorok->IsEmpty())
        return UjFestekSor(Sorok, t, Partner);
    return Szerkesztes(Sorok, t, Partner, false);
}

}  // namespace UjSzitatag

using UjSzitatag::ArFrissites;
using UjSzitatag::FestekAlkalmazas;
using UjSzitatag::FestekLista;
using UjSzitatag::FestekSorDialogus;
using UjSzitatag::FestekSorModositas;
using UjSzitatag::Lathatosag;
using UjSzitatag::PanelBekotes;
using UjSzitatag::TLathatosag;
using UjSzitatag::TSzitatagtipus;
using UjSzitatag::UjFestekSor;
using UjSzitatag::UjSorAlap;
using UjSzitatag::szttCsakSzin;
using UjSzitatag::szttDoboz;
using UjSzitatag::szttLeporello;
using UjSzitatag::szttSzita;
using UjSzitatag::szttVirel;

TUjSzitatagForm::TUjSzitatagForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Only a starting query: Elokeszites replaces it through FestekLista with the one for the kind
    // and opens it.
    qFestek = CreateTervixQuery(this, L("select SzFestek.*, SzFestek.kod as id  from SzFestek order by nev"));
    qGep = CreateTervixQuery(this, L("select * from gep where techkod=30 order by kod"));
    dsSzitatag = new TDataSource(this);
    dsSzitatag->setObjectName(L("dsSzitatag"));
    dsFestek = new TDataSource(this);
    dsFestek->setObjectName(L("dsFestek"));
    dsFestek->SetDataSet(qFestek);
    dsGep = new TDataSource(this);
    dsGep->setObjectName(L("dsGep"));
    dsGep->SetDataSet(qGep);
    setupUi(this);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(L("kod"));
    cbGep->SetListFieldNames(L("nev"));
    cbFestek->SetListSource(dsFestek);
    cbFestek->SetKeyFieldNames(L("id"));
    cbFestek->SetListFieldNames(L("nev"));
    cbFestek->OnClick = [this](QObject*) { FestekValasztas(); };
    // The callback puts a browsing row into edit, so that the tick can be written to it.
    EgyszeruTagok::JeloloKotes(this, cbSf, dsSzitatag, L("sf"), [](TDataSet* d) {
        if (d->State() == dsBrowse)
            d->Edit();
    });
    connect(btnSzinek, &QPushButton::clicked, this, [this] { SzinekClick(); });
    connect(btnArFrissites, &QPushButton::clicked, this, [this] { ArFrissitesClick(); });
    // the caller posts on OK
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    btnMegsem->SetModalResult(mrCancel);
}

TUjSzitatagForm::~TUjSzitatagForm()
{
    // The rows belong to the caller and outlive the dialog, so the link is cut before the bound
    // editors are destroyed.
    dsSzitatag->SetDataSet(nullptr);
}

void TUjSzitatagForm::Elokeszites(TDataSet* Sorok, TSzitatagtipus Tipus, int Partner)
{
    // Kept for later: SzinekClick reloads the list with both values, and KulsoAr checks the
    // visibility rules by the kind.
    FTipus = Tipus;
    FPartner = Partner;
    dsSzitatag->SetDataSet(Sorok);
    const TLathatosag l = Lathatosag(Tipus, TNyomdaProfil::Aktualis());
    sorSzinGep->setVisible(l.SzinGep);
    lblGep->setVisible(l.GepCombo);
    cbGep->setVisible(l.GepCombo);
    grpMeret->setVisible(l.Meret);
    lblProd->setVisible(l.SzinSzita);
    edProd->setVisible(l.SzinSzita);
    btnSzinek->setVisible(l.PartnerFestek);
    cbSf->setVisible(l.Beforgatva);
    btnArFrissites->setVisible(l.KulsoAr);
    lblGperiv->setVisible(l.KulsoAr);
    edGperiv->setVisible(l.KulsoAr);
    FestekLista(qFestek, Tipus, Partner);
}

bool TUjSzitatagForm::Latszik(const QString& Nev) const
{
    const QWidget* w = findChild<QWidget*>(Nev);
    // isVisibleTo tells whether the item would show along with the form, so the answer also holds
    // before the form is on screen.
    return w && w->isVisibleTo(this);
}

void TUjSzitatagForm::FestekValasztas()
{
    TDataSet* s = dsSzitatag->DataSet();
    if (!s || !s->Active())
        return;
    if (s->State() == dsBrowse)
        s->Edit();
    // The ink is taken from the list's current record, which the combo or SzinekClick has
    // positioned beforehand.
    FestekAlkalmazas(s, qFestek);
    KulsoAr();
}

void TUjSzitatagForm::SzinekClick()
{
    TDataSet* s = dsSzitatag->DataSet();
    if (!s || !s->Active())
        return;
    QString szin = s->FieldByName(L("nev"))->AsString();
    const TField* kod = s->FieldByName(L("partszin_kod"));
    const bool valasztott = Partszin::PartszinValasztas(szin, FPartner, kod->IsNull() ? -1 : kod->AsInteger());
    // Reloaded before the result is checked, so the list is fresh after a cancelled picker too.
    FestekLista(qFestek, FTipus, FPartner);
    if (!valasztott)
        return;
    if (s->State() == dsBrowse)
        s->Edit();
    // The name is written even if the reloaded list lacks it; the price, minimum, coverage and id
    // follow only when Locate finds the ink.
    s->FieldByName(L("nev"))->SetAsString(szin);
    if (qFestek->Locate(L("nev"), szin))
        FestekValasztas();
}

void TUjSzitatagForm::ArFrissitesClick()
{
    TDataSet* s = dsSzitatag->DataSet();
    if (!s || !s->Active())
        return;
    const QString uzenet = ArFrissites(s, qFestek);
    if (!uzenet.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(uzenet);
}

// Skips quietly where the button would report a missing article number, so that merely choosing an
// ink brings up no such message.
void TUjSzitatagForm::KulsoAr()
{
    // after a choice the price is asked only for an ink with an article number
    if (!Lathatosag(FTipus, TNyomdaProfil::Aktualis()).KulsoAr || qFestek->IsEmpty() ||
        qFestek->FieldByName(L("vqnx_kzwcikkszam"))->AsString().trimmed().isEmpty())
        return;
    ArFrissitesClick();
}

void TUjSzitatagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    TDataSet* s = dsSzitatag->DataSet();
    // The presses are loaded only when the combo is part of the dialog. A new row without a press
    // gets the first by kod; an edited row keeps what it has, even if that is empty.
    if (cbGep->isVisibleTo(this)) {
        qGep->Close();
        qGep->Open();
        if (s && s->State() == dsInsert && s->FieldByName(L("gep"))->IsNull() && !qGep->IsEmpty())
            s->FieldByName(L("gep"))->SetAsInteger(qGep->FieldByName(L("kod"))->AsInteger());
    }
    // Shows the stored ink in the combo, including the one UjSorAlap has just put into a new row.
    if (s && s->Active() && !s->FieldByName(L("partszin_kod"))->IsNull())
        cbFestek->SetEditValue(s->FieldByName(L("partszin_kod"))->AsInteger());
}

void TUjSzitatagForm::DoClose(TCloseAction& Action)
{
    qGep->Close();
    TTervixDevExForm::DoClose(Action);
}
