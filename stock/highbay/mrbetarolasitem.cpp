/*
 * Puts packages on the putaway list, the mrmozgasterv rows with aktiv and betarolas set, either
 * quietly or through a form, and marks the new place on the package itself. The two
 * mrCsomagBetarolasiListahozAd functions drive the form: Init loads the package and its element,
 * the calculations propose footprint, height and weight, and SaveData writes the plan. The
 * calculations work on a plain TRaklapAdatok value that the form assembles in Adatok, so they need
 * no window. While Init or SetRaktar fills the fields, FToltes holds back the handlers that would
 * recalculate. A package bound for a manual store is moved at once and its plan closed along with
 * it.
 */
#include "stock/highbay/mrbetarolasitem.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/register/cikkek.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardata.h"
#include "stock/highbay/magasraktardatamodule.h"

#include "platform/core/utf8.h"
#include <algorithm>
#include <cmath>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace MRBetarolasItem {

namespace {

namespace MR = MagasRaktarDatamodule;
using magasraktarbelso::AktUser;
using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;
using magasraktarbelso::Vegrehajt;

// The nearest integer, halves to the even one.
int KerekitParosra(double x);

QString IgenNem(bool b)
{
    return b ? L("Igen") : L("Nem");
}

}  // namespace

// Overwrites aKulcs in both cases: with the lowest plan code on a hit, with 0 otherwise. The type
// is part of the search because the package codes of the three types come from separate tables, so
// the same number can occur in more than one.
bool BetarolasiListanVan(int aTipus, int aCsomagKod, int& aKulcs)
{
    aKulcs = EgeszErtek(L("select t.kod from mrmozgasterv t join mrcikk c on c.kod=t.mrcikk"
                          " where t.aktiv and t.betarolas and c.cikktipus=:tipus and t.csomagkod=:csomag"
                          " order by t.kod limit 1"),
                        {{"tipus", aTipus}, {"csomag", aCsomagKod}});
    if (aKulcs > 0)
        Naploz(L("A felvenni kívánt csomag már szerepel a betárolási listán!"));
    return aKulcs > 0;
}

// A package already on the list counts as success and returns the code of its existing plan. The
// quiet way runs the same check and save as the OK button, without showing the form. On a refusal
// aKulcs stays 0.
bool mrCsomagBetarolasiListahozAd(int aTipus, int aCsomagKod, int& aKulcs, QObject* aOwner, int aRaktar,
                                  bool aCsendes, int aBecsultMagassag, int aBecsultSzelesseg, int aBecsultTomeg)
{
    aKulcs = 0;
    if (aTipus < MR::etAlapanyag || aTipus > MR::etKeszaru)
        throw Exception(L("Hibás függványhívás: mrCsomagBetarolasiListahozAd"));
    std::unique_ptr<TfrmMRBetarolas_Item, TFormDeleter> f(CreateForm<TfrmMRBetarolas_Item>(aOwner));
    if (BetarolasiListanVan(aTipus, aCsomagKod, aKulcs))
        return true;
    // These have to be set before Init, which picks the store from Raktar_Kod and uses the three
    // estimates in its calculations.
    f->Raktar_Kod = aRaktar;
    f->BecsultMagassag = aBecsultMagassag;
    f->BecsultSzelesseg = aBecsultSzelesseg;
    f->BecsultBRTomegKg = aBecsultTomeg;
    bool ok = false;
    if (aCsendes)
        ok = f->Init(aTipus, aCsomagKod, 0) && f->AdatokEllenorzese() && f->SaveData();
    else
        ok = f->Init(aTipus, aCsomagKod, 0) && f->ShowModal() == mrOk;
    if (ok)
        aKulcs = f->SelectedKey;
    return ok;
}

// Handles the packages one after the other with a single form. The first cancel or failure ends
// the loop; packages saved before it stay on the list, since each save runs on its own.
bool mrCsomagBetarolasiListahozAd(int aTipus, const QList<int>& aCsomagKodok, QObject* aOwner, int aRaktar,
                                  bool aNincsDialog, const QString& aRakhelyNev)
{
    QStringList kodok;
    for (int k : aCsomagKodok)
        kodok << QString::number(k);
    NaplozFmt(L("mrCsomagBetarolasiListahozAd(%s, (%s), %d)"),
              {MR::mrElemTipusNeve(aTipus), kodok.join(QLatin1Char(',')), aRaktar});
    if (aTipus < MR::etAlapanyag || aTipus > MR::etKeszaru || aCsomagKodok.isEmpty())
        throw Exception(L("Hibás függványhívás: mrCsomagBetarolasiListahozAd"));
    // The form is skipped when a store is given and no dialog is wanted. For a manual store the
    // branch below decides anew.
    bool dialog = !(aRaktar > 0 && aNincsDialog);
    QString hely;
    int keziHely = 0;
    QString keziNev;
    // A manual store needs a location by name. An active location matching aRakhelyNev, upper and
    // lower case being equal, or the store's single active location is taken without asking. In
    // other cases the form opens with the store's default location proposed.
    if (aRaktar > 0 && MR::mrKeziRaktarRakhelye(aRaktar, keziHely, keziNev)) {
        NaplozFmt(L("Kézi raktár! Automatikusan betároljuk, nem vesszük betárolási listára! (%d, %s)"),
                  {keziHely, keziNev});
        hely = keziNev;
        auto q = Nyit(L("select nev from mrrakhely where mrraktar=:raktar and aktiv order by nev"),
                      {{"raktar", aRaktar}});
        bool talalt = false;
        for (q->First(); !q->Eof(); q->Next())
            talalt = talalt || q->Fields()[0]->AsString().toLower() == aRakhelyNev.toLower();
        if (talalt && !aRakhelyNev.isEmpty()) {
            dialog = false;
            hely = aRakhelyNev;
        } else if (q->RecordCount() == 1) {
            dialog = false;
            q->First();
            hely = q->Fields()[0]->AsString();
        } else {
            dialog = true;
        }
    }
    std::unique_ptr<TfrmMRBetarolas_Item, TFormDeleter> f(CreateForm<TfrmMRBetarolas_Item>(aOwner));
    f->Raktar_Kod = aRaktar;
    bool ok = false;
    for (int kod : aCsomagKodok) {
        int kulcs = 0;
        // An entry already listed counts as done.
        if (BetarolasiListanVan(aTipus, kod, kulcs)) {
            ok = true;
            continue;
        }
        if (!f->Init(aTipus, kod, 0))
            return false;
        // Raktar_Kod holds aRaktar for the first package and later the store saved last, so a
        // store picked in the form carries over to the following packages. The call also fills the
        // location list, which SetRakhely searches next.
        f->SetRaktar(f->Raktar_Kod);
        if (!hely.isEmpty())
            f->SetRakhely(hely);
        if (dialog || aRaktar <= 0) {
            // Decides about the packages still to come. Outside the two named programs of this
            // installation family the form appears once and the rest are saved without it, unless
            // the call came without a store: then the condition above opens it for each package.
            dialog = TNyomdaProfil::Aktualis().Csalad1()
                     && (TervixCommonTools::IsProgramKod(L("TERVIXPRO"))
                         || TervixCommonTools::IsProgramKod(L("TERVIXPRO_DEV")));
            if (f->ShowModal() != mrOk)
                return false;
        } else if (!f->SaveData()) {
            throw Exception(f->Hibaszoveg);
        }
        ok = true;
    }
    return ok;
}

namespace {

// Gives 2 for 2.5, 4 for 3.5 and 3 for 2.6. This rests on the default floating-point rounding
// mode, which nearbyint follows.
int KerekitParosra(double x)
{
    return int(std::nearbyint(x));
}

}  // namespace

// Finds a basic footprint by type or from the pallet base, then enlarges it by the number of
// columns unless the base decides. A finished product without a base and with an estimated width
// of 800 starts as 800 by 1200.
TMeret RaklapMeretSzamitas(const TRaklapAdatok& a)
{
    TMeret m;
    // An estimated width takes precedence over the base. With neither, the result is 0 by 0; the
    // form's method of the same name returns before calling in that case.
    if (a.RaklapbolSzamol && a.BecsultSzelesseg == 0) {
        if (!a.Raklap.Van)
            return m;
        m = {a.Raklap.Szelesseg, a.Raklap.Hosszusag};
    } else if (a.Tipus == MR::etAlapanyag) {
        m = {int(std::min(a.CikkX, a.CikkY) * a.Oszlopok), int(std::max(a.CikkX, a.CikkY))};
    } else if (a.Tipus == MR::etFelkeszTermek) {
        m = {a.BecsultSzelesseg, 1200};
    } else if (a.Tipus == MR::etKeszaru) {
        // Each missing side of the base is replaced separately: a base with width 800 and length 0
        // gives 800 by 1200.
        m = a.Raklap.Van ? TMeret{a.Raklap.Szelesseg ? a.Raklap.Szelesseg : a.BecsultSzelesseg,
                                  a.Raklap.Hosszusag ? a.Raklap.Hosszusag : 1200}
                         : TMeret{a.BecsultSzelesseg, 1200};
    }
    if (!a.RaklapbolSzamol) {
        const int n = a.Oszlopok;
        // Two or three columns stand along the shorter side: 800 by 1200 becomes 1600 by 1200 for
        // two and 2400 by 1200 for three. Four columns double both sides, to 1600 by 2400. Other
        // counts leave the footprint alone.
        if (n == 2 || n == 3) {
            if (m.X < m.Y)
                m.X *= n;
            else
                m.Y *= n;
        } else if (n == 4) {
            m.X *= 2;
            m.Y *= 2;
        }
    }
    return m;
}

// An estimate of at least 1 replaces the calculation. Otherwise the height starts from the net
// stack; when the size comes from the base, the base's own height is added, or the default height
// if the base has none.
int BruttoMagassag(const TRaklapAdatok& a)
{
    if (a.BecsultMagassag >= 1)
        return a.BecsultMagassag;
    if (a.RaklapbolSzamol && a.BecsultSzelesseg == 0)
        return KerekitParosra(a.NettoMagassag)
               + (a.Raklap.Van && a.Raklap.Magassag > 0 ? a.Raklap.Magassag : a.AlapMagassag);
    int h = KerekitParosra(a.NettoMagassag);
    // The stack is spread over the columns, and the added 0.5 pushes a fraction upward: 1000 over
    // three columns is 333.33, becomes 333.83 and is rounded to 334.
    if (!a.RaklapbolSzamol && a.Oszlopok > 1)
        h = KerekitParosra(double(h) / a.Oszlopok + 0.5);
    if (!a.RaklapbolSzamol)
        h += a.AlapMagassag;
    return h;
}

// An estimate of at least 1 wins here too, and a semi-finished pallet without one gives 0. For the
// others the base's grams are converted to kilograms: 480.5 net on a base of 22000 g gives 502.5.
// The default weight steps in just when that sum is 0.
double BruttoTomeg(const TRaklapAdatok& a)
{
    if (a.BecsultTomeg >= 1)
        return a.BecsultTomeg;
    if (a.Tipus != MR::etAlapanyag && a.Tipus != MR::etKeszaru)
        return 0;
    const double t = a.NettoTomeg + (a.Raklap.Van ? a.Raklap.TomegG / 1000 : 0);
    return t == 0 ? a.AlapTomeg : t;
}

// The limit is inclusive and compared with the net weight, without the base's own. No base counts
// as a capacity of 0, which is why the form's validation asks first whether a base is chosen.
bool RaklapTeherbirasEleg(const TRaklap& aRaklap, double aNettoTomeg)
{
    return (aRaklap.Van ? aRaklap.TeherbirasKg : 0) >= aNettoTomeg;
}

namespace {

// The plan and the package's new place; the caller's transaction.
int BetarolasIras(const TBetarolasiSor& s)
{
    // The store is read before anything is written: its type decides between an immediate move and
    // a plan left open, and its name goes into the text shown as the package's place.
    auto r = Nyit(L("select coalesce(nev, 'N/A'), raktartipus from mrraktar where kod=:kod"), {{"kod", s.Raktar}});
    if (r->Eof())
        throw Exception(L("Ismeretlen raktárkód: ") + QString::number(s.Raktar));
    const QString nev = r->Fields()[0]->AsString();
    const int tipus = r->Fields()[1]->AsInteger();
    // A plan another workstation opened meanwhile stays the package's
    // only one: nothing else is written.
    int terv = EgeszErtek(
        L("insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod, csomagszam, cikkszam, raklap,"
          " oszlopok, meret_x, meret_y, magassag, tomeg, x_ins_user) values (true, true, :raktar, :elem, :csomag,"
          " :csomagszam, :cikkszam, :raklap, :oszlopok, :x, :y, :magassag, cast(:tomeg as numeric), :user)"
          " on conflict (mrcikk, csomagkod, betarolas) where aktiv do nothing returning kod"),
        {{"raktar", s.Raktar},
         {"elem", s.Elem},
         {"csomag", s.CsomagKod},
         {"csomagszam", s.CsomagSzam},
         {"cikkszam", s.CikkSzam},
         {"raklap", s.Raklap > 0 ? QVariant(s.Raklap) : QVariant()},
         {"oszlopok", s.Oszlopok},
         {"x", s.MeretX},
         {"y", s.MeretY},
         {"magassag", s.Magassag},
         {"tomeg", QString::number(s.Tomeg, 'f', 4)},
         {"user", AktUser()}});
    // On a conflict the insert returns no row, hence the 0 and the second query for the existing
    // plan. The conflict clause needs a unique index on the same three columns restricted to aktiv
    // rows; PostgreSQL refuses the statement without one.
    if (terv == 0) {
        Naploz(L("A felvenni kívánt csomag már szerepel a betárolási listán!"));
        return EgeszErtek(L("select kod from mrmozgasterv where aktiv and betarolas and mrcikk=:elem"
                            " and csomagkod=:csomag"),
                          {{"elem", s.Elem}, {"csomag", s.CsomagKod}});
    }
    NaplozFmt(L("NewKey: (%s) %d"), {L("mrmozgasterv"), terv});
    // Nobody has to carry out a plan for a manual store later, so the package is moved now and the
    // plan inserted above is closed. The type checks raise after that insert and rely on the
    // transaction to take it back.
    if (tipus == MR::KeziRaktar) {
        Naploz(L("Betárolás kézi raktárba"));
        QString hely = s.KeziRakhely.trimmed();
        int rakhely = 0;
        // Without a name from the form, mrKeziRaktarRakhelye supplies the store's own location and
        // fills hely; if it finds none, the putaway is refused.
        if (hely.isEmpty() && !MR::mrKeziRaktarRakhelye(s.Raktar, rakhely, hely))
            throw Exception(L("Nem található rakhely a betároláshoz!"));
        if (s.Tipus == MR::etFelkeszTermek)
            throw Exception(L("Félkész termék nem mozgatható Kézi raktárba!"));
        if (s.Tipus == MR::etKeszaru)
            throw Exception(L("Készáru nem mozgatható Kézi raktárba!"));
        TTervixCsomagOperator op;
        op.SetCsomagKod(s.CsomagKod);
        op.Csomag_Mozgatas(s.Raktar, hely, true, false);
        NaplozFmt(L("Betárolási listáról törölve (%d)"), {terv});
        // The closed row remains as a record of the move. The conflict rule looks at rows with
        // aktiv alone, so the package can be planned again later.
        Vegrehajt(L("update mrmozgasterv set aktiv=false, x_cls_comm=:ok, x_cls_date=current_timestamp,"
                    " x_cls_user=:user where kod=:kod"),
                  {{"ok", L("Kézi raktárba került")}, {"user", AktUser()}, {"kod", terv}});
    } else {
        // The plan names a store but no location yet, so the package gets a text with the store's
        // name in angle brackets as its place. Each type keeps that text elsewhere: raw material
        // through the package operator, semi-finished goods in palettak and finished goods in
        // karucsomag.
        const QString szoveg = L("<Betárolás ide: ") + nev + L(">");
        if (s.Tipus == MR::etAlapanyag) {
            TTervixCsomagOperator op;
            op.SetCsomagKod(s.CsomagKod);
            op.Csomag_Mozgatas(0, szoveg, true, true);
        } else if (s.Tipus == MR::etFelkeszTermek) {
            Vegrehajt(L("update palettak set mrrakhelynev=:hely where kod=:kod"),
                      {{"hely", szoveg}, {"kod", s.CsomagKod}});
        } else if (s.Tipus == MR::etKeszaru) {
            Vegrehajt(L("update karucsomag set mrrakhelynev=:hely where kod=:kod"),
                      {{"hely", szoveg}, {"kod", s.CsomagKod}});
        }
    }
    return terv;
}

}  // namespace

// For callers that already hold a transaction, so the plan and their own changes belong together.
// The returned code can be that of a plan that was open before the call.
int SaveData(TPgTransaction& aTr, const TBetarolasiSor& aSor)
{
    Naploz(L("Betarolas_Item.SaveData"));
    const int kod =
        magasraktarbelso::Tranzakcioban(aTr, L("TfrmMRBetarolas_Item.SaveData"), [&] { return BetarolasIras(aSor); });
    NaplozFmt(L("Betarolas_Item.SaveData(%s) - betárolási lista kód: %d"), {L("Sikeres"), kod});
    return kod;
}

// The same writes for callers without a transaction of their own, such as the form.
int SaveData(const TBetarolasiSor& aSor)
{
    Naploz(L("Betarolas_Item.SaveData"));
    const int kod =
        magasraktarbelso::Tranzakcioban(L("TfrmMRBetarolas_Item.SaveData"), [&] { return BetarolasIras(aSor); });
    NaplozFmt(L("Betarolas_Item.SaveData(%s) - betárolási lista kód: %d"), {L("Sikeres"), kod});
    return kod;
}

}  // namespace MRBetarolasItem

namespace mrbetarolasablak {

// The light orange of a column count from five up.
const QColor cSokOszlop(0xFA, 0xEA, 0xDC);
// Marks the location box of a manual store that has no active location.
const QColor cHibaSzin(0xFF, 0xC0, 0xC0);

// An empty field counts as 0 here. AdatokEllenorzese tests the raw value instead, because it has
// to tell empty from 0.
double Szam(const TcxCustomEdit* e)
{
    return e->EditValue().isNull() ? 0 : e->EditValue().toDouble();
}

}  // namespace mrbetarolasablak

namespace MR = MagasRaktarDatamodule;
using magasraktarbelso::Nyit;
using MRBetarolasItem::IgenNem;
using mrbetarolasablak::cHibaSzin;
using mrbetarolasablak::cSokOszlop;
using mrbetarolasablak::Szam;

// Prepares the fields and connects the handlers; the contents arrive with Init. The location box
// starts hidden, as SetRaktar shows it for manual stores alone.
TfrmMRBetarolas_Item::TfrmMRBetarolas_Item(QObject* AOwner)
    : TTervixBaseForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // BruttoMagassag divides by the number of columns, so 0 must not be selectable.
    seOszlopok->SetMinValue(1);
    seOszlopok->SetValue(1);
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(ceNettoMagassag), static_cast<TcxCustomEdit*>(ceNettoTomeg)})
        e->SetReadOnly(true);
    for (TcxCurrencyEdit* e : {ceNettoMagassag, ceNettoTomeg, ceTomeg}) {
        e->SetDisplayFormat(L("0.##"));
        e->SetDecimalPlaces(2);
    }
    for (TcxSpinEdit* e : {seMeretX, seMeretY, seMagassag})
        e->SetMaxValue(100000);
    cbRaktar->SetDropDownListStyle(lsFixedList);
    cbRakhely->SetDropDownListStyle(lsFixedList);
    cbRaklap->SetDropDownListStyle(lsFixedList);
    // The base must carry the package.
    cbRaklap->ValidationOptions = evoShowErrorIcon | evoAllowLoseFocus;
    cbRaklap->OnValidate = std::bind_front(&TfrmMRBetarolas_Item::on_cbRaklap_Validate, this);
    lblRakhely->setVisible(false);
    cbRakhely->setVisible(false);
    // Wraps a recalculation so that it does nothing while FToltes is set. Otherwise each field
    // filled by Init would start calculations on half-loaded data.
    auto vedett = [this](auto f) {
        return [this, f](QObject*) {
            if (!FToltes)
                (this->*f)();
        };
    };
    cbRaktar->OnEditValueChanged = std::bind_front(&TfrmMRBetarolas_Item::on_cbRaktar_EditValueChanged, this);
    cbRaklap->OnEditValueChanged = vedett(&TfrmMRBetarolas_Item::RaklapValtozott);
    cxRaklapbolSzamol->OnEditValueChanged = vedett(&TfrmMRBetarolas_Item::RaklapMeretSzamitas);
    // Connected without the wrapper, because the colouring must follow the value during loading
    // too; the handler tests FToltes itself before it calculates.
    seOszlopok->OnEditValueChanged = std::bind_front(&TfrmMRBetarolas_Item::on_seOszlopok_EditValueChanged, this);
    // Exceptions must not leave a Qt slot, so they end here as a message and the form stays open
    // with its contents.
    auto gomb = [this](TButton* b, void (TfrmMRBetarolas_Item::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnOk, &TfrmMRBetarolas_Item::btnOkClick);
    gomb(btnMegsem, &TfrmMRBetarolas_Item::btnMegsemClick);
    gomb(btnCikkAdatok, &TfrmMRBetarolas_Item::btnCikkAdatokClick);
}

// A chosen base that cannot carry the net weight marks the field and supplies the text beside it.
// The empty entry is accepted, since a package may have no base.
void TfrmMRBetarolas_Item::on_cbRaklap_Validate(QObject*, QVariant&, QString& aHiba, bool& aHibas)
{
    const auto a = Adatok();
    aHibas = a.Raklap.Van && !MRBetarolasItem::RaklapTeherbirasEleg(a.Raklap, FNettoTomeg);
    if (aHibas)
        aHiba = L("A kijelölt raklap teherbírása nem elegendő a csomaghoz!");
}

// SetRaktar sets this same box. It raises FToltes meanwhile, which keeps this handler from calling
// it again.
void TfrmMRBetarolas_Item::on_cbRaktar_EditValueChanged(QObject*)
{
    if (!FToltes)
        SetRaktar(Raktar());
}

// The colour follows each change. The recalculation waits until loading is over and then covers
// all three groups, since both the footprint and the height depend on the number of columns.
void TfrmMRBetarolas_Item::on_seOszlopok_EditValueChanged(QObject*)
{
    OszlopSzinezes();
    if (FToltes)
        return;
    CsomagKalkulacio();
    RaklapMeretSzamitas();
    Brutto_Szamitasa();
}

TfrmMRBetarolas_Item::~TfrmMRBetarolas_Item() = default;

// Loads in a fixed order: the lists, the element, the package and, with aKulcs above 0, the stored
// plan. It can be called repeatedly on one form, so it clears the results of the previous run
// first. Without an element it gives false, and a missing plan raises; both exits switch the
// handlers on again.
bool TfrmMRBetarolas_Item::Init(int aTipus, int aCsomagKod, int aKulcs)
{
    NaplozFmt(L("Betarolas_Item.Init(tipus: %s, csomagkód: %d)"), {MR::mrElemTipusNeve(aTipus), aCsomagKod});
    FToltes = true;
    FTipus = aTipus;
    FCsomagKod = aCsomagKod;
    FKulcs = aKulcs;
    SelectedKey = 0;
    Hibaszoveg.clear();
    // The lists have to be loaded before the values, because the base and the store are selected
    // by their index in them.
    RaklapokBetoltese();
    RaktarakBetoltese();
    // The element; a raw-material article without one opens its register.
    FElem = MR::mrCsomagElemKod(aTipus, aCsomagKod);
    // The register gives the user the chance to complete the article. The lookup is repeated
    // afterwards, as the element may exist by then.
    if (FElem == 0 && aTipus == MR::etAlapanyag) {
        int cikk =
            magasraktarbelso::EgeszErtek(L("select cikk_kod from cikk_csomag where kod=:kod"), {{"kod", aCsomagKod}});
        if (Cikkek::Cikk_Valasztas_Nyilvantartasbol(cikk, false))
            FElem = MR::mrCsomagElemKod(aTipus, aCsomagKod);
    }
    if (FElem == 0) {
        TervixNaplo::NaplozHiba(L("Betarolas_Item.Init: a csomagnak nincs magasraktári eleme"));
        FToltes = false;
        return false;
    }
    auto e = Nyit(L("select * from mrcikk where kod=:kod"), {{"kod", FElem}});
    // The element's column count is the weakest source. A count on the pallet replaces it in
    // CsomagAdatai and one in a stored plan replaces both; with none of them it is 1.
    const int oszlop = e->FieldByName(L("raklaposzlop"))->AsInteger();
    int oszlopok = oszlop > 0 ? oszlop : 1;
    lSebesseg->setText(MR::mrForgasiSebessegNeve(e->FieldByName(L("forgasisebesseg"))->AsInteger()));
    lRakodasiMod->setText(MR::mrRakodasiModNeve(e->FieldByName(L("rakodasimod"))->AsInteger()));
    lKategoria->setText(MR::mrKategoriaNeve(e->FieldByName(L("kategoria"))->AsInteger()));
    lNapiForgo->setText(IgenNem(e->FieldByName(L("napiforgo"))->AsBoolean()));
    lBontott->setText(IgenNem(e->FieldByName(L("bontott"))->AsBoolean()));
    const double cikkMagassag = e->FieldByName(L("cikkmagassag"))->AsFloat();
    lCikkMagassag->setText(FloatToStr(cikkMagassag));
    // A store given by the caller goes before the element's own, and a stored plan overrides both
    // further down.
    int raktar = Raktar_Kod > 0 ? Raktar_Kod : e->FieldByName(L("raktar"))->AsInteger();
    // The package and its pallet.
    FRaklap = 0;
    FCikkX = FCikkY = 0;
    FNettoMagassag = FNettoTomeg = 0;
    QString cikkszam, csomagszam;
    CsomagAdatai(aTipus, aCsomagKod, e.get(), cikkMagassag, oszlopok, cikkszam, csomagszam);
    lCikkszam->setText(cikkszam);
    lCsomagszam->setText(csomagszam);
    // The fields are made empty, not 0, so that AdatokEllenorzese can report the ones that neither
    // the plan nor the calculation filled.
    for (TcxCustomEdit* s : {static_cast<TcxCustomEdit*>(seMeretX), static_cast<TcxCustomEdit*>(seMeretY),
                             static_cast<TcxCustomEdit*>(seMagassag), static_cast<TcxCustomEdit*>(ceTomeg)})
        s->SetEditValue(QVariant());
    if (aKulcs > 0) {
        auto t = Nyit(L("select mrraktar, raklap, oszlopok, meret_x, meret_y, magassag, tomeg from mrmozgasterv"
                        " where kod=:kod"),
                      {{"kod", aKulcs}});
        if (t->Eof()) {
            FToltes = false;
            throw Exception(L("A keresett bejegyzés nem található!"));
        }
        raktar = t->Fields()[0]->AsInteger();
        FRaklap = t->Fields()[1]->AsInteger();
        oszlopok = std::max(1, t->Fields()[2]->AsInteger());
        seMeretX->SetEditValue(t->Fields()[3]->AsVariant());
        seMeretY->SetEditValue(t->Fields()[4]->AsVariant());
        seMagassag->SetEditValue(t->Fields()[5]->AsVariant());
        ceTomeg->SetEditValue(t->Fields()[6]->AsVariant());
    }
    seOszlopok->SetValue(oszlopok);
    // A base missing from the list gives -1, and max turns that into the empty entry at 0.
    cbRaklap->SetItemIndex(std::max(0, int(FRaklapok.indexOf(FRaklap))));
    cxRaklapbolSzamol->SetChecked(FRaklap > 0);
    // The handlers work again from here on. SetRaktar below guards itself and puts the flag back
    // as it found it.
    FToltes = false;
    SetRaktar(raktar > 0 ? raktar : 0);
    ceNettoMagassag->SetValue(FNettoMagassag);
    ceNettoTomeg->SetValue(FNettoTomeg);
    // A stored plan keeps its saved size, height and weight, which may have been corrected by
    // hand. Just a new entry gets calculated values.
    if (aKulcs == 0) {
        RaklapMeretSzamitas();
        CsomagKalkulacio();
        Brutto_Szamitasa();
    }
    Naploz(L("Betarolas_Item.Init - Done"));
    return true;
}

void TfrmMRBetarolas_Item::RaklapokBetoltese()
{
    // Pallet bases.
    FRaklapok = {0};
    // Codes, data and names share one index. Entry 0 stands for no base in all three, with code 0
    // and a default TRaklap whose Van is not set, so a row skipped in one list would shift the
    // others.
    FRaklapAdatok = {MRBetarolasItem::TRaklap{}};
    QStringList nevek{QString()};
    auto rl = Nyit(L("select kod, megnevezes, coalesce(szelesseg, 0), coalesce(hosszusag, 0), coalesce(magassag, 0),"
                     " coalesce(tomeg_g, 0), coalesce(teherbiras_kg, 0) from raklapok order by megnevezes, kod"));
    for (; !rl->Eof(); rl->Next()) {
        FRaklapok << rl->Fields()[0]->AsInteger();
        nevek << rl->Fields()[1]->AsString();
        FRaklapAdatok << MRBetarolasItem::TRaklap{true,
                                                  rl->Fields()[2]->AsInteger(),
                                                  rl->Fields()[3]->AsInteger(),
                                                  rl->Fields()[4]->AsInteger(),
                                                  rl->Fields()[5]->AsFloat(),
                                                  rl->Fields()[6]->AsFloat()};
    }
    cbRaklap->SetItems(nevek);
}

void TfrmMRBetarolas_Item::RaktarakBetoltese()
{
    // Stores, scrap stores left out where the roll-label installations
    // bind them; the codes are integers parsed from the option.
    QStringList selejt;
    // The list stays empty unless both conditions hold, and then no store is left out.
    if (TervixCommonTools::IsTekercsesNyomda() && TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak)
        for (const QString& k : TervixBizonylatGenerator::Selejt_Raktarkodok())
            if (bool jo = false; k.trimmed().toInt(&jo), jo)
                selejt << QString::number(k.trimmed().toInt());
    // The codes go as one array literal, for example {3,8}. An empty {} matches nothing, so the
    // negated condition keeps all the stores that are not deleted.
    auto rk = Nyit(L("select kod, coalesce(nev, ''), raktartipus from mrraktar where x_del_date is null"
                     " and not (coalesce(kod, 0) = any(cast(:selejt as integer[]))) order by nev, kod"),
                   {{"selejt", L("{") + selejt.join(QLatin1Char(',')) + L("}")}});
    // FRaktarak and FRaktarTipusok follow the order of the box's items; Raktar and SetRaktar
    // translate between index, code and type through them.
    FRaktarak.clear();
    FRaktarTipusok.clear();
    QStringList nevek;
    for (; !rk->Eof(); rk->Next()) {
        FRaktarak << rk->Fields()[0]->AsInteger();
        nevek << rk->Fields()[1]->AsString();
        FRaktarTipusok << rk->Fields()[2]->AsInteger();
    }
    cbRaktar->SetItems(nevek);
}

// Reads the package from the tables of its type. If the package is not found, the outputs keep
// what Init gave them: zero net values, empty numbers and the element's column count.
void TfrmMRBetarolas_Item::CsomagAdatai(int aTipus, int aCsomagKod, TTervixQuery* e, double cikkMagassag, int& oszlopok,
                                        QString& cikkszam, QString& csomagszam)
{
    if (aTipus == MR::etAlapanyag) {
        auto q = Nyit(L("select c.cikkszam, cs.csomag_azonosito, coalesce(cs.mennyiseg, 0), coalesce(c.x, 0),"
                        " coalesce(c.y, 0), coalesce(c.suly, 0) from cikk_csomag cs join cikk c on c.kod=cs.cikk_kod"
                        " where cs.kod=:kod"),
                      {{"kod", aCsomagKod}});
        if (!q->Eof()) {
            cikkszam = q->Fields()[0]->AsString();
            csomagszam = q->Fields()[1]->AsString();
            const double m = q->Fields()[2]->AsFloat();
            FCikkX = q->Fields()[3]->AsFloat();
            FCikkY = q->Fields()[4]->AsFloat();
            // Article height times quantity, as a whole number: 0.12 with 5000 pieces gives 600.
            FNettoMagassag = std::nearbyint(cikkMagassag * m);
            // An article of 700 by 1000 with suly 300 and 1000 pieces gives 210.
            FNettoTomeg = FCikkX * FCikkY * q->Fields()[5]->AsFloat() * m / 1000000000.0;
        }
    } else {
        // Both selects have the same eight columns; the first one pads with null and 0, so the
        // indexes below mean the same in either case. The net values of a semi-finished pallet
        // stay 0.
        auto q = aTipus == MR::etFelkeszTermek
                     ? Nyit(L("select p.alap, p.raklaptipus, null, null, 0, 0, 0, 0 from palettak p where p.kod=:kod"),
                            {{"kod", aCsomagKod}})
                     : Nyit(L("select p.alap, p.raklaptipus, kc.cikkszam, k.csomagszam, coalesce(p.sor, 0),"
                              " coalesce(d.magassag, 0), coalesce(kc.tomeg, 0), coalesce(k.mennyiseg, 0)"
                              " from karucsomag k left join karucikk kc on kc.kod=k.cikk"
                              " left join palettak p on p.kod=k.paletta left join dobozok d on d.kod=p.doboztipus"
                              " where k.kod=:kod"),
                            {{"kod", aCsomagKod}});
        if (!q->Eof()) {
            // A null leaves the element's column count in place, while a stored 0 is raised to 1.
            if (!q->Fields()[0]->IsNull())
                oszlopok = std::max(1, q->Fields()[0]->AsInteger());
            FRaklap = q->Fields()[1]->AsInteger();
            if (aTipus == MR::etFelkeszTermek) {
                cikkszam = csomagszam = e->FieldByName(L("cikk"))->AsString();
            } else {
                cikkszam = q->Fields()[2]->AsString();
                csomagszam = q->Fields()[3]->AsString();
                // A package without a number of its own appears under its code filled up to eight
                // digits, 4711 as 00004711.
                if (csomagszam.isEmpty())
                    csomagszam = QString::number(aCsomagKod).rightJustified(8, QLatin1Char('0'));
                // With sor 5 and a box height of 280 this is 5*(280+20)=1500.
                FNettoMagassag = std::nearbyint(q->Fields()[4]->AsFloat() * (q->Fields()[5]->AsFloat() + 20));
                // With tomeg 250 and a quantity of 4000 this is 1000.
                FNettoTomeg = q->Fields()[6]->AsFloat() * q->Fields()[7]->AsFloat() / 1000;
            }
        }
    }
}

// Takes a snapshot of the form for the calculation functions. The net values come from the
// members, not from the read-only fields, which are set up for two decimals.
MRBetarolasItem::TRaklapAdatok TfrmMRBetarolas_Item::Adatok() const
{
    MRBetarolasItem::TRaklapAdatok a;
    a.Tipus = FTipus;
    a.RaklapbolSzamol = cxRaklapbolSzamol->Checked();
    a.BecsultSzelesseg = BecsultSzelesseg;
    a.BecsultMagassag = BecsultMagassag;
    a.BecsultTomeg = BecsultBRTomegKg;
    a.Oszlopok = std::max(1, seOszlopok->Value());
    const int i = cbRaklap->ItemIndex();
    // Index 0 is the empty entry and -1 no selection; both give a default TRaklap, which the
    // calculations treat as no base.
    a.Raklap = i > 0 && i < FRaklapAdatok.size() ? FRaklapAdatok[i] : MRBetarolasItem::TRaklap{};
    a.CikkX = FCikkX;
    a.CikkY = FCikkY;
    a.NettoMagassag = FNettoMagassag;
    a.NettoTomeg = FNettoTomeg;
    a.AlapMagassag = TMagasRaktarData::defRaklapMagassagMM();
    a.AlapTomeg = TMagasRaktarData::defRaklapTomeg_Kg();
    return a;
}

void TfrmMRBetarolas_Item::RaklapMeretSzamitas()
{
    Naploz(L("  RaklapMeretSzamitas"));
    const auto a = Adatok();
    // Returns without touching the fields. Writing the 0 by 0 result would make them look filled,
    // and AdatokEllenorzese would no longer ask for them.
    if (a.RaklapbolSzamol && a.BecsultSzelesseg == 0 && !a.Raklap.Van)
        return;
    const MRBetarolasItem::TMeret m = MRBetarolasItem::RaklapMeretSzamitas(a);
    seMeretX->SetValue(m.X);
    seMeretY->SetValue(m.Y);
    Naploz(L("  meret_X: ") + QString::number(m.X));
    Naploz(L("  meret_Y: ") + QString::number(m.Y));
}

// Shows the net values found by CsomagAdatai. They belong to the whole package, so the number of
// columns does not change them.
void TfrmMRBetarolas_Item::CsomagKalkulacio()
{
    Naploz(L("  CsomagKalkulacio"));
    ceNettoMagassag->SetValue(FNettoMagassag);
    ceNettoTomeg->SetValue(FNettoTomeg);
    Naploz(L("  N_Tömeg: ") + QString::number(FNettoTomeg));
    Naploz(L("  N_Magas: ") + QString::number(FNettoMagassag));
}

// Replaces the height field on each run, including a value typed by hand. The weight of a
// semi-finished pallet is left as entered unless an estimate was given.
void TfrmMRBetarolas_Item::Brutto_Szamitasa()
{
    Naploz(L("  Brutto_Szamitasa"));
    const auto a = Adatok();
    const int h = MRBetarolasItem::BruttoMagassag(a);
    seMagassag->SetValue(h);
    // A semi-finished pallet's weight is given by hand.
    if (a.BecsultTomeg >= 1 || FTipus != MR::etFelkeszTermek)
        ceTomeg->SetValue(MRBetarolasItem::BruttoTomeg(a));
    Naploz(L("  B_Tömeg: ") + ceTomeg->Text());
    Naploz(L("  B_Magas: ") + QString::number(h));
}

// The carrying check runs at once for the new base, not just when the field is left. Its outcome
// does not stop the calculation that follows.
void TfrmMRBetarolas_Item::RaklapValtozott()
{
    cbRaklap->ValidateEdit();
    RaklapMeretSzamitas();
    Brutto_Szamitasa();
}

// The mark starts at 5, the first count for which RaklapMeretSzamitas no longer enlarges the
// footprint. The empty QColor stands for no special colour.
void TfrmMRBetarolas_Item::OszlopSzinezes()
{
    seOszlopok->SetStyleColor(seOszlopok->Value() >= 5 ? cSokOszlop : QColor());
}

void TfrmMRBetarolas_Item::SetRaktar(int aRaktar)
{
    // The previous flag is kept and put back at the end, so the method works both during loading
    // and on a change by the user.
    const bool toltes = FToltes;
    FToltes = true;
    // An unknown code gives -1 and clears the selection. Raktar then returns 0, and the check
    // before saving asks for a store.
    const int i = FRaktarak.indexOf(aRaktar);
    cbRaktar->SetItemIndex(i);
    const bool kezi = i >= 0 && FRaktarTipusok[i] == MR::KeziRaktar;
    QStringList nevek;
    if (kezi) {
        auto q = Nyit(L("select h.nev, (select count(*) from mrrakhelycikk rc where rc.mrrakhely=h.kod)"
                        " from mrrakhely h where h.mrraktar=:raktar and h.aktiv order by h.nev"),
                      {{"raktar", aRaktar}});
        for (; !q->Eof(); q->Next())
            nevek << q->Fields()[0]->AsString();
    }
    cbRakhely->SetItems(nevek);
    // The first location by name is preselected. SetRakhely can replace it afterwards, but the
    // list has to be in place for that.
    cbRakhely->SetItemIndex(nevek.isEmpty() ? -1 : 0);
    cbRakhely->SetStyleColor(kezi && nevek.isEmpty() ? cHibaSzin : QColor(Qt::white));
    lblRakhely->setVisible(kezi);
    cbRakhely->setVisible(kezi);
    FToltes = toltes;
}

int TfrmMRBetarolas_Item::Raktar() const
{
    const int i = cbRaktar->ItemIndex();
    return i >= 0 && i < FRaktarak.size() ? FRaktarak[i] : 0;
}

// Ignores upper and lower case. A name not in the list leaves the present selection as it is.
void TfrmMRBetarolas_Item::SetRakhely(const QString& aNev)
{
    for (int i = 0; i < cbRakhely->Items().size(); ++i)
        if (cbRakhely->Items()[i].toLower() == aNev.toLower())
            cbRakhely->SetItemIndex(i);
}

// Asks isVisibleTo because isVisible is false for the fields of a form that is not on the screen,
// and the quiet mode saves without showing it. For other stores the box is hidden and the result
// is empty.
QString TfrmMRBetarolas_Item::Rakhely() const
{
    return cbRakhely->isVisibleTo(this) ? cbRakhely->Text() : QString();
}

// Collects all the missing fields into one message instead of stopping at the first. A value of 0
// counts as filled.
bool TfrmMRBetarolas_Item::AdatokEllenorzese()
{
    QString hianyzik;
    const std::pair<const QLabel*, const TcxCustomEdit*> kotelezo[] = {
        {lblMeretX, seMeretX}, {lblMeretY, seMeretY}, {lblMagassag, seMagassag}, {lblTomeg, ceTomeg}};
    // The last character of the label, such as a colon, is cut off for the message.
    for (const auto& [c, e] : kotelezo)
        if (e->EditValue().isNull() || e->Text().isEmpty())
            hianyzik += c->text().chopped(1) + L("\n");
    if (Raktar() == 0)
        hianyzik += L("Raktár\n");
    if (hianyzik.isEmpty())
        return true;
    frmTervixMsgDialog::TervixShowMessage(L("Az alábbi mező(k) kitöltendőek:\n") + hianyzik);
    return false;
}

// Gathers the fields into one record and writes it. Fractions of the sizes are cut off, and the
// selected base is translated from its index to its code, 0 meaning none.
bool TfrmMRBetarolas_Item::SaveData()
{
    MRBetarolasItem::TBetarolasiSor s;
    s.Tipus = FTipus;
    s.CsomagKod = FCsomagKod;
    s.Elem = FElem;
    s.Raktar = Raktar();
    s.CsomagSzam = lCsomagszam->text();
    s.CikkSzam = lCikkszam->text();
    const int i = cbRaklap->ItemIndex();
    s.Raklap = i > 0 && i < FRaklapok.size() ? FRaklapok[i] : 0;
    s.Oszlopok = std::max(1, seOszlopok->Value());
    s.MeretX = int(Szam(seMeretX));
    s.MeretY = int(Szam(seMeretY));
    s.Magassag = int(Szam(seMagassag));
    s.Tomeg = Szam(ceTomeg);
    s.KeziRakhely = Rakhely();
    // Kept for the next Init on the same form: in a series of packages this store is then proposed
    // again.
    Raktar_Kod = s.Raktar;
    SelectedKey = 0;
    Hibaszoveg.clear();
    try {
        SelectedKey = MRBetarolasItem::SaveData(s);
    } catch (const Exception& e) {
        // The text is kept for a caller that works without the window, and the exception goes on
        // so that the failure is not taken for a finished save.
        Hibaszoveg = e.Message();
        throw;
    }
    return SelectedKey > 0;
}

// The form closes on a successful save alone. A missing field or an error leaves it open with the
// entered values.
void TfrmMRBetarolas_Item::btnOkClick()
{
    if (AdatokEllenorzese() && SaveData())
        SetModalResult(mrOk);
}

void TfrmMRBetarolas_Item::btnMegsemClick()
{
    if (frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?")))
        SetModalResult(mrCancel);
}

void TfrmMRBetarolas_Item::btnCikkAdatokClick()
{
    if (FElem == 0)
        return;
    if (FTipus == MR::etFelkeszTermek) {
        frmTervixMsgDialog::TervixShowMessage(L("Félkész termék esetén ez a funkció nem elérhető!"));
    } else if (FTipus == MR::etAlapanyag) {
        // The register can change the data behind the element, so Init runs again with the same
        // key. Entries made in the window until then are lost: a new one is calculated afresh and
        // a stored plan is read again.
        int cikk = magasraktarbelso::EgeszErtek(L("select cikk from mrcikk where kod=:kod"), {{"kod", FElem}});
        if (cikk > 0 && Cikkek::Cikk_Valasztas_Nyilvantartasbol(cikk, false))
            Init(FTipus, FCsomagKod, FKulcs);
    }
}
