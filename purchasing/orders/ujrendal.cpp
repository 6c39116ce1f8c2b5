/*
 * Edits one purchase-order line in a dialog and fills it from the article and from the supplier's
 * own data for that article. The row in udRendal is the shared state: the handlers write to it,
 * then CheckRendelheto and Atszamolas refresh the labels from it, and btnOKClick stores the stock
 * quantity, price and factors. Whoever shows the form opens udRendal and Cikk first and posts or
 * cancels the row afterwards, as Rendeles_Terhelesbol does with a new line. The supplier has to be
 * on the line before the article is copied, because the supplier's name, price and currency are
 * looked up by both keys.
 */
#include "purchasing/orders/ujrendal.h"

#include "framework/tervixrovid.h"
#include "purchasing/orders/beszerzesprofil.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "purchasing/merchant/frmidegencikk.h"
#include "purchasing/merchant/frmutolsopartnervalaszto.h"
#include "purchasing/merchant/papcikktorzs.h"
#include "purchasing/merchant/papyruscikkinfov40.h"
#include "stock/items/register/cikkek.h"

#include <QDate>
#include <QLabel>

#include <cmath>
#include "platform/core/utf8.h"

namespace UjRendAl {
bool CikkValasztas(int& CikkKod) { return Cikkek::Cikk_Valasztas_Nyilvantartasbol(CikkKod, false); }
}

namespace {

using TervixRovid::Tr;

using TervixRovid::F;

void Szerkesztes(TDataSet* d)
{
    // A row already in edit or insert is left alone, so a handler can call this at any moment
    // without disturbing a new line that is not posted yet.
    if (d->State() == dsBrowse)
        d->Edit();
}

// trunc(x * 100 + 0.01) / 100: the price cut to whole fillér.
double BiztonsagosTrunc(double x) { return std::trunc(x * 100 + 0.01) / 100; }

}  // namespace

// ---------------------------------------------------------------------------- the form

TUjRendAlForm::TUjRendAlForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The queries and the named data source are created ahead of setupUi, so they exist by the
    // time the generated code builds the editors.
    udRendal = CreateTervixQuery(this, L("select * from rendal where pkod=:kod"), true, L("pkod"),
                                 L("rendal_pkod_seq"));
    udRendal->setObjectName(L("udRendal"));
    dsRendal = new TDataSource(this);
    dsRendal->setObjectName(L("dsRendal"));
    dsRendal->SetDataSet(udRendal);
    Cikk = CreateTervixQuery(this, L("select * from cikk where kod=:kod"));
    IdegenCikk = CreateTervixQuery(
        this, L("select cikkszam, MEGNEVEZES, idgc_minimum_rend_menny from idegencikk where partner = :pkod and cikk = "
                ":cikkkod"));

    setupUi(this);
    // These pointers copy the labels that setupUi has just created. They have to be set after it
    // and before the visibility calls below, which go through them.
    lblCskKod = lCskKod;
    lblLepakolas = lLepakolas;
    lblMeretZ = lMeretZ;
    lblElorendelesDatum = lElorendelesDatum;

    MeCombo->SetDropDownListStyle(lsFixedList);
    FtCombo->SetDropDownListStyle(lsFixedList);
    cbEkaer->SetDropDownListStyle(lsFixedList);
    cbEkaer->SetItems({Tr("Nem kell"), Tr("Szükséges"), Tr("Lekérve"), Tr("Rendszám rendben"), Tr("Lezárva")});
    // Lot-level stock: the lot code; roll labels: unloading; packaging: the Z size.
    const bool lot = TervixCommonTools::IsAlabontasosKeszlet();
    lblCskKod->setVisible(lot);
    edCskKod->setVisible(lot);
    const bool lepakolas = TNyomdaProfil::Aktualis().Csalad431();
    lblLepakolas->setVisible(lepakolas);
    edLepakolas->setVisible(lepakolas);
    const bool z = TervixCommonTools::IsCsomagoloNyomda();
    lblMeretZ->setVisible(z);
    edMeretZ->setVisible(z);

    btnPlusz1->setProperty("tag", 1);
    btnPlusz7->setProperty("tag", 7);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
    connect(btnElozoPartner, &QPushButton::clicked, this, [this] { btnElozoPartnerClick(); });
    connect(btnCikk, &QPushButton::clicked, this, [this] { btnCikkClick(); });
    connect(btnArNulla, &QPushButton::clicked, this, [this] { btnArNullaClick(); });
    connect(btnArSzamol, &QPushButton::clicked, this, [this] { Atszamolas(); });
    connect(btnPlusz1, &QPushButton::clicked, this, [this] { HataridoNoveles(1); });
    connect(btnPlusz7, &QPushButton::clicked, this, [this] { HataridoNoveles(7); });
    connect(btnBeallit, &QPushButton::clicked, this, [this] { btnBeallitClick(); });
    connect(btnPapInfo, &QPushButton::clicked, this, [this] { btnPapInfoClick(); });
    // Quantity, price, rate and both units feed the two computed labels, so a change in one of
    // them recalculates both.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edMennyiseg, edRendeltAr, edArfolyam, edFt, MeCombo,
                                                                   FtCombo})
        e->OnEditValueChanged = [this](QObject*) { Atszamolas(); };
    OnShow = [this](QObject*) { FormShow(); };
}

TUjRendAlForm::~TUjRendAlForm() = default;

// Without an open article the factor is 0, which KeszletMennyiseg and KeszletAr take as "no
// conversion possible".
double TUjRendAlForm::Valto() const { return Cikk->Active() ? Cikk->FBN(L("valto"))->AsFloat() : 0.0; }
QString TUjRendAlForm::CikkMe() const { return Cikk->Active() ? Cikk->FBN(L("me"))->AsString() : QString(); }

// Converts the ordered quantity to the stock unit, rounding up to whole stock units. With a factor
// of 500, an order of 1200 in the other unit is 2.4 and gives 3. A quantity already in the stock
// unit is returned unrounded, and a missing factor gives 0 instead of a division by zero.
double TUjRendAlForm::KeszletMennyiseg() const
{
    const double menny = udRendal->FBN(L("rendeltmennyiseg"))->AsFloat();
    if (udRendal->FBN(L("me"))->AsString() == CikkMe())
        return menny;
    const double valto = Valto();
    return valto != 0 ? std::ceil(menny / valto) : 0.0;
}

// The price goes the opposite way to the quantity: a price per other unit is multiplied by the
// factor. At rate 1, a price of 2.50 and a factor of 500 give 1250 per stock unit. If the units
// differ and there is no factor, the result is 0.
double TUjRendAlForm::KeszletAr() const
{
    const double arfolyam = udRendal->FBN(L("arfolyam"))->AsFloat();
    const double ar = udRendal->FBN(L("rendeltar"))->AsFloat();
    double x = 0;
    if (udRendal->FBN(L("ftme"))->AsString() == CikkMe())
        x = arfolyam * ar;
    else if (Valto() != 0)
        x = arfolyam * ar * Valto();
    // The small addition inside the cut absorbs binary rounding: 0.29 * 100 comes out just under
    // 29 and would otherwise be cut to 0.28. Real fractions are still dropped, so 12.345 becomes
    // 12.34.
    return BiztonsagosTrunc(x);
}

void TUjRendAlForm::Atszamolas()
{
    // The editors can report changes before the line is opened, when there are no fields to read.
    if (!udRendal->Active())
        return;
    lblKeszletre->setText(FloatToStr(KeszletMennyiseg()));
    lblAr->setText(FormatFloat(L("0.00"), KeszletAr()));
}

// Only warns about an article that can't be ordered; the line can still be saved. It takes the
// supplier from the line, so a new supplier must be written there first. The parameters it sets on
// IdegenCikk stay in place, and _setnev relies on them when it reopens that query.
void TUjRendAlForm::CheckRendelheto()
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return;
    if (!Cikk->FBN(L("rendelheto"))->AsBoolean())
        frmTervixMsgDialog::TervixShowMessage(L("Figyelem! A cikk már nem rendelhető állapotú!"));
    lblCikkNev->setText(Cikk->FBN(L("nev"))->AsString());
    lblKeszletMe->setText(Cikk->FBN(L("me"))->AsString());
    lblArMe->setText(L("Ft/") + Cikk->FBN(L("me"))->AsString());
    lblOptimalis->setText(Cikk->FBN(L("cikk_optimalis_rendelesi_mennyiseg"))->AsString());
    IdegenCikk->Close();
    IdegenCikk->ParamByName(L("pkod"))->SetAsInteger(udRendal->FBN(L("partner"))->AsInteger());
    IdegenCikk->ParamByName(L("cikkkod"))->SetAsInteger(Cikk->FBN(L("kod"))->AsInteger());
    IdegenCikk->Open();
    lblIdegenCikk->setText(IdegenCikk->IsEmpty() ? QString()
                                                 : IdegenCikk->FBN(L("cikkszam"))->AsString() + u' ' +
                                                       IdegenCikk->FBN(L("megnevezes"))->AsString());
    lblMinimum->setText(IdegenCikk->IsEmpty() ? QString() : IdegenCikk->FBN(L("idgc_minimum_rend_menny"))->AsString());
}

void TUjRendAlForm::SetPapBtn()
{
    const int partner = udRendal->FBN(L("partner"))->AsInteger();
    const TTervixPartnerData* p = TervixCommonTools::GetPartnerData(partner);
    lblPartnerNev->setText(p && p->Letezik() ? p->daCegnev() : QString());
    const int pap = PapyrusCikkInfoV40::PapyrusPartnerKod();
    // The test for a positive code keeps the button hidden when no merchant is set, even if the
    // line's supplier is 0 too.
    btnPapInfo->setVisible(pap > 0 && partner == pap);
}

void TUjRendAlForm::FormShow()
{
    // The register window is the article picker while it is not shown itself.
    const int allapot = udRendal->FBN(L("allapot"))->AsInteger();
    // The article can be changed in states below 3; the profile option extends this to state 3.
    btnCikk->setEnabled(allapot < 3 || (BeszerzesProfil::RendelesCikkValtasNegyig() && allapot < 4));
    btnCikk->setVisible(!Cikkek::CikkekForm_Lathato());
    // The column may be absent from the table, and then its check box has nothing to show.
    cbEgyeztetes->setVisible(udRendal->FindField(L("egyeztetes")) != nullptr);
    SetPapBtn();
    CheckRendelheto();
    QStringList mek;
    if (Cikk->Active() && !Cikk->IsEmpty()) {
        // The unit lists hold the stock unit and, if there is a positive factor and a different
        // name, the second unit. With a single choice the combos are disabled. This follows the
        // article, so btnCikkClick calls FormShow again after a change.
        mek << CikkMe();
        const QString me2 = Cikk->FBN(L("me2"))->AsString();
        if (Valto() > 0 && me2 != CikkMe())
            mek << me2;
    }
    for (TcxComboBox* c : {static_cast<TcxComboBox*>(MeCombo), static_cast<TcxComboBox*>(FtCombo)}) {
        c->SetItems(mek);
        c->setEnabled(mek.size() > 1);
    }
    Atszamolas();
    cbEkaer->SetItemIndex(udRendal->FBN(L("ekaerallapot"))->AsInteger());
}

// Turns what was typed into the stored stock values. Both price checks come before the row is put
// into edit, so a refusal writes nothing and leaves the window open. The row itself is posted by
// whoever opened the dialog.
void TUjRendAlForm::btnOKClick()
{
    Atszamolas();
    const double ar = KeszletAr();
    if (ar < 0) {
        frmTervixMsgDialog::TervixShowMessage(L("0-nál kisebb ár nem adható meg!"));
        return;
    }
    if (TNyomdaProfil::Aktualis().Csalad251() && ar == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("0-s ár nem adható meg!"));
        return;
    }
    Szerkesztes(udRendal);
    const QString me = CikkMe();
    F(udRendal, "mennyiseg")->SetAsFloat(KeszletMennyiseg());
    F(udRendal, "ar")->SetAsFloat(ar);
    // The factors are stored beside the converted values. Price and quantity can be in different
    // units, so each gets its own: 1 when its unit is the stock unit, else the article's factor.
    F(udRendal, "arvalto")->SetAsFloat(F(udRendal, "ftme")->AsString() != me ? Valto() : 1.0);
    F(udRendal, "mevalto")->SetAsFloat(F(udRendal, "me")->AsString() != me ? Valto() : 1.0);
    // A combo without a selection has index -1, which is stored as 0.
    F(udRendal, "ekaerallapot")->SetAsInteger(std::max(0, cbEkaer->ItemIndex()));
    SetModalResult(mrOk);
}

bool TUjRendAlForm::PartnerValasztva(int Kod)
{
    if (Kod <= 0)
        return false;
    Szerkesztes(udRendal);
    // The supplier is written first because the three calls after the lookup, and the lookup
    // itself, read it back from the line. Atszamolas comes last, since the lookup may have
    // replaced the price and the rate.
    F(udRendal, "partner")->SetAsInteger(Kod);
    UjRendAl::Idegen_Cikk_Adatok(udRendal);
    SetPapBtn();
    CheckRendelheto();
    Atszamolas();
    return true;
}

void TUjRendAlForm::btnPartnerClick()
{
    int kod = 0;
    if (TPartnerForm* p = Partner::PartnerForm())
        kod = p->PartnerKod;
    if (Partner::PartnerValasztoMegnyitas(kod, this))
        PartnerValasztva(kod);
}

void TUjRendAlForm::btnElozoPartnerClick()
{
    int kod = -1;
    QString nev;
    if (frmUtolsoPartnerValaszto::UtolsoPartnerValasztas(Partner::PartnerForm(), kod, nev)) {
        FUtolsoPartnerKod = kod;
        PartnerValasztva(kod);
    }
}

void TUjRendAlForm::btnCikkClick()
{
    int kod = 0;
    if (!UjRendAl::CikkValasztas(kod) || kod <= 0)
        return;
    // Cikk must hold the new article before it is copied, as the copy, the labels and the unit
    // lists all read from it.
    TervixQuery::ReopenByParam(Cikk, L("kod"), kod, true);
    Szerkesztes(udRendal);
    UjRendAl::Rendeles_Cikk_Adatok(udRendal, Cikk);
    CheckRendelheto();
    FormShow();
}

void TUjRendAlForm::btnArNullaClick()
{
    Szerkesztes(udRendal);
    F(udRendal, "ar")->SetAsFloat(0);
}

void TUjRendAlForm::HataridoNoveles(int Napok)
{
    Szerkesztes(udRendal);
    TField* f = F(udRendal, "szallitas");
    QDate d = f->IsNull() ? QDate() : f->AsVariant().toDate();
    // A missing or past deadline counts from today. If today is 10 March, a deadline of 3 March
    // plus 7 days becomes 17 March, while one of 20 March becomes 27 March.
    if (!d.isValid() || d < QDate::currentDate())
        d = QDate::currentDate();
    f->SetAsVariant(d.addDays(Napok));
}

// Reads the supplier's name and number of the article again after they were edited, using the
// parameters left by CheckRendelheto. A missing row or an empty name keeps the line's present
// name; otherwise it becomes, for example, "<A-100> Karton".
void TUjRendAlForm::_setnev()
{
    IdegenCikk->Close();
    IdegenCikk->Open();
    if (IdegenCikk->IsEmpty())
        return;
    QString nev = IdegenCikk->FBN(L("megnevezes"))->AsString();
    if (nev.isEmpty())
        return;
    const QString szam = IdegenCikk->FBN(L("cikkszam"))->AsString();
    if (!szam.isEmpty())
        nev = L("<") + szam + L("> ") + nev;
    Szerkesztes(udRendal);
    F(udRendal, "megnevezes")->SetAsString(nev);
    CheckRendelheto();
}

bool TUjRendAlForm::KereskedoiCikkValasztas()
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return false;
    return PapCikktorzs::Kereskedoi_Cikk_Hozzarendeles(
        Cikk->FBN(L("kod"))->AsInteger(), 1300, udRendal->FBN(L("partner"))->AsInteger(),
        udRendal->FBN(L("suly"))->AsFloat(), udRendal->FBN(L("meretx"))->AsFloat(),
        udRendal->FBN(L("merety"))->AsFloat());
}

// For the merchant the number is assigned from its own article list, for other suppliers it is
// typed in. The line's name is refreshed only if the chosen way reports success.
void TUjRendAlForm::btnBeallitClick()
{
    const int partner = udRendal->FBN(L("partner"))->AsInteger();
    bool mentve;
    if (partner > 0 && partner == PapyrusCikkInfoV40::PapyrusPartnerKod())
        mentve = KereskedoiCikkValasztas();
    else
        mentve = Cikk->Active() && !Cikk->IsEmpty() &&
                 frmIdegenCikk::IdegenCikkszamSzerkesztes(Cikk->FBN(L("kod"))->AsInteger(), partner, true, QString());
    if (mentve)
        _setnev();
}

void TUjRendAlForm::btnPapInfoClick()
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return;
    QString szam;
    PapyrusCikkInfoV40::PapyrusCikkszam(Cikk->FBN(L("kod"))->AsInteger(), szam);
    // An article without a merchant number gets the chance to be assigned one, then the number is
    // looked up again. Giving up the assignment ends here without opening the information window.
    if (szam.isEmpty()) {
        if (!KereskedoiCikkValasztas())
            return;
        _setnev();
        PapyrusCikkInfoV40::PapyrusCikkszam(Cikk->FBN(L("kod"))->AsInteger(), szam);
    }
    // The quantity is passed as a whole number with its fraction cut off, so 12.8 is sent as 12.
    PapyrusCikkInfoV40::PapyrusCikkInfoMegnyitas(szam, int(udRendal->FBN(L("rendeltmennyiseg"))->AsFloat()), -1, -1);
}

// ---------------------------------------------------------------------------- routines

namespace UjRendAl {

// Needs the article and supplier keys on the line. If the supplier has no active row for the
// article, the line is left untouched, not even put into edit.
void Idegen_Cikk_Adatok(TDataSet* aRendal)
{
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(nullptr, L("select nev, kod from cikk where kod = :kod")));
    c->ParamByName(L("kod"))->SetAsInteger(F(aRendal, "cikk")->AsInteger());
    c->Open();
    // The name is built up in steps: the article's own name, or the line's if the article isn't
    // found, then the supplier's name if it has one, then the supplier's number in front.
    QString nev = c->IsEmpty() ? F(aRendal, "megnevezes")->AsString() : c->FBN(L("nev"))->AsString();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select * from idegencikk where partner = :partner and cikk = :cikk and aktiv = True ")));
    q->ParamByName(L("partner"))->SetAsInteger(F(aRendal, "partner")->AsInteger());
    q->ParamByName(L("cikk"))->SetAsInteger(F(aRendal, "cikk")->AsInteger());
    q->Open();
    if (q->IsEmpty())
        return;
    Szerkesztes(aRendal);
    if (!q->FBN(L("megnevezes"))->AsString().isEmpty())
        nev = q->FBN(L("megnevezes"))->AsString();
    if (!q->FBN(L("cikkszam"))->AsString().isEmpty())
        nev = L("<") + q->FBN(L("cikkszam"))->AsString() + L("> ") + nev;
    const TField* ervenyes = q->FBN(L("ervenyesseg_datuma"));
    // The price still counts on the day its validity ends and is dropped from the next day. An
    // empty date means no end. When the price is dropped, the line's price, currency and rate stay
    // together as they were.
    const bool lejart = !ervenyes->IsNull() && ervenyes->AsVariant().toDate() < QDate::currentDate();
    if (!lejart && q->FBN(L("egysegar"))->AsFloat() > 0) {
        F(aRendal, "rendeltar")->SetAsFloat(q->FBN(L("egysegar"))->AsFloat());
        const QString dev = q->FBN(L("dev"))->AsString();
        F(aRendal, "ft")->SetAsString(dev);
        if (dev.compare(L("FT"), Qt::CaseInsensitive) == 0 || dev.compare(L("HUF"), Qt::CaseInsensitive) == 0) {
            F(aRendal, "arfolyam")->SetAsFloat(1);
        } else {
            QVariant arfolyam;
            TervixQuery::LookupFieldValue(L("dev"), L("dev"), dev, L("arfolyam"), arfolyam);
            F(aRendal, "arfolyam")->SetAsFloat(arfolyam.toDouble());
        }
    }
    F(aRendal, "megnevezes")->SetAsString(nev);
}

// Fills the line from the article first and lets Idegen_Cikk_Adatok override name and price
// afterwards. Both units start as the stock unit, so no conversion applies until another one is
// chosen.
void Rendeles_Cikk_Adatok(TDataSet* aRendal, TDataSet* aCikk)
{
    Szerkesztes(aRendal);
    F(aRendal, "cikk")->SetAsInteger(F(aCikk, "kod")->AsInteger());
    F(aRendal, "szalirany")->SetAsString(F(aCikk, "szalirany")->AsString());
    F(aRendal, "suly")->SetAsVariant(F(aCikk, "suly")->AsVariant());
    F(aRendal, "meretx")->SetAsVariant(F(aCikk, "x")->AsVariant());
    F(aRendal, "merety")->SetAsVariant(F(aCikk, "y")->AsVariant());
    F(aRendal, "rnal_meretz")->SetAsVariant(F(aCikk, "cikk_z")->AsVariant());
    F(aRendal, "rendeltar")->SetAsFloat(F(aCikk, "ubear")->AsFloat());
    F(aRendal, "me")->SetAsString(F(aCikk, "me")->AsString());
    F(aRendal, "ftme")->SetAsString(F(aCikk, "me")->AsString());
    F(aRendal, "megnevezes")->SetAsString(F(aCikk, "nev")->AsString());
    if (aRendal->FindField(L("csk_kod")) && aCikk->FindField(L("csk_kod")))
        F(aRendal, "csk_kod")->SetAsString(F(aCikk, "csk_kod")->AsString());
    if (aRendal->FindField(L("cikkrendelesre")) && aCikk->FindField(L("cikkrendelesre")))
        F(aRendal, "cikkrendelesre")->SetAsString(F(aCikk, "cikkrendelesre")->AsString());
    Idegen_Cikk_Adatok(aRendal);
    // Added after the supplier's data, which would otherwise replace the name and lose the article
    // number at its end, as in "Karton(123)".
    if (TNyomdaProfil::Aktualis().Csalad1())
        F(aRendal, "megnevezes")->SetAsString(F(aRendal, "megnevezes")->AsString() + L("(") +
                                              F(aCikk, "cikkszam")->AsString() + L(")"));
}

bool Rendeles_Terhelesbol(int& vRendalKod, int aCikk, int aPartner, double aAr, const QString& aMegjegyzes,
                          int aTaska, double aMennyiseg)
{
    int partner = aPartner;
    if (partner == -1) {
        TPartnerForm* pf = Partner::PartnerForm();
        partner = pf ? pf->PartnerKod : 0;
        if (!Partner::PartnerValasztoMegnyitas(partner, nullptr))
            return false;
    }
    std::unique_ptr<TUjRendAlForm> f(CreateForm<TUjRendAlForm>(nullptr));
    TTervixQuery* r = f->udRendal;
    // The key -1 opens the query just to have its fields for the new row.
    r->ParamByName(L("kod"))->SetAsInteger(-1);
    r->Open();
    r->Append();
    F(r, "cikk")->SetAsInteger(aCikk);
    if (aTaska > 0)
        F(r, "taska")->SetAsInteger(aTaska);
    F(r, "partner")->SetAsInteger(partner);
    F(r, "ok")->SetAsBoolean(false);
    F(r, "allapot")->SetAsInteger(0);
    F(r, "keszdb")->SetAsFloat(0);
    F(r, "mennyiseg")->SetAsFloat(0);
    F(r, "arfolyam")->SetAsFloat(1);
    F(r, "ft")->SetAsString(Tr("HUF"));
    F(r, "megjegyzes")->SetAsString(aMegjegyzes);
    F(r, "szallitas")->SetAsVariant(QDate::currentDate());
    TervixQuery::ReopenByParam(f->Cikk, L("kod"), aCikk, true);
    // Runs with the supplier already on the line. The caller's price comes after it, because the
    // copy writes the price too and would overwrite it.
    if (!f->Cikk->IsEmpty())
        Rendeles_Cikk_Adatok(r, f->Cikk);
    F(r, "rendeltmennyiseg")->SetAsFloat(aMennyiseg);
    if (aAr > 0)
        F(r, "rendeltar")->SetAsFloat(aAr);
    if (f->ShowModal() != mrOk) {
        r->Cancel();
        return false;
    }
    {
        // The line and its log entry are saved together. The key is read after Post, and the
        // notification is sent only after the commit, so those told of the order can already read
        // it.
        TPgTransaction tr(GlobalPgConnection.data());
        r->Post();
        vRendalKod = F(r, "pkod")->AsInteger();
        TervixCommonTools::AutologBeiras(2, vRendalKod, F(r, "allapot")->AsInteger(), TervixCommonTools::AktUserKod);
        tr.Commit();
    }
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seRendeles, QString());
    return true;
}

}  // namespace UjRendAl
