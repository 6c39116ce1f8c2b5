/*
 * Recomputes the free height and load of a storage location, ranks candidate locations for a trial
 * pallet, and records or deletes the trial rows flagged teszt in mrrakhelycikk. The form below
 * works in two modes chosen by its Tag: above zero it edits one mrrakhely row, otherwise it runs a
 * trial putaway of the pallet typed into the same fields. Both modes end in btnOkClick, which
 * checks the minimums first. The trial routines keep one order inside a transaction: lock the
 * location row, change the contents, recompute the free values, commit. The free values are
 * derived data, so code that changes contents or capacity has to run the recount afterwards.
 */
#include "stock/highbay/mrbetarolas.h"
#include "hooks/finishedgoodshooks.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/mrrakhelylista.h"
#include "stock/items/register/cikkek.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/highbay/magasraktar_p.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace MRBetarolas {

namespace {

using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Vegrehajt;

// Computes both free columns from scratch, so a second run gives the same result and an earlier
// drift disappears. A location 2000 high with contents of 700 and 500 gets 800. Errors go up to
// the caller, which then does not reach its commit.
void Frissites(int aRakhely)
{
    // The coalesce turns the null sum of an empty location into 0, which gives it back its full
    // capacity. The result is not cut off at zero: contents above the capacity leave a negative
    // free value.
    Vegrehajt(L("update mrrakhely set"
                " szabadmagassag=magassag-coalesce((select sum(magassag) from mrrakhelycikk where mrrakhely=:kod), 0),"
                " szabadteherbiras=teherbiras-coalesce((select sum(tomeg) from mrrakhelycikk where mrrakhely=:kod), 0)"
                " where kod=:kod"),
              {{"kod", aRakhely}});
}

// The location row locked before its contents change: a second
// workstation's recount waits and then sees this one's row.
void Zarolas(int aRakhely)
{
    // The value read is of no interest, the statement is run for its row lock. PostgreSQL holds
    // that lock until the surrounding transaction ends, so a call outside a transaction would
    // protect nothing.
    EgeszErtek(L("select kod from mrrakhely where kod=:kod for update"), {{"kod", aRakhely}});
}

}  // namespace

// Wraps Frissites for callers that want a result instead of an exception; the error text goes to
// the log. The trial putaway routines call Frissites directly, since they must not commit after a
// failed recount. An unknown location code updates no row and still gives true.
bool RakhelySzabadKapacitasFrissites(int aRakhely)
{
    try {
        Frissites(aRakhely);
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(L("RakhelySzabadKapacitasFrissites: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

// Orders and describes the candidates but does not test whether the pallet fits; that was settled
// when aRakhelyek was collected. The inner joins drop a location without a block or store, while
// the left join keeps one without a category.
TRakhelyKeresesSQL BetarolasiLehetosegekSQL(const QList<int>& aRakhelyek, int aX, int aMagassag, double aTomeg,
                                            bool aBontott)
{
    QStringList kodok;
    for (int k : aRakhelyek)
        kodok << QString::number(k);
    TRakhelyKeresesSQL k;
    // A lower score comes first, so locations with less load left over are preferred. The load
    // term for a capacity of 1000, 600 free and a pallet of 100 is 2*(500/1000*100)=100. A
    // capacity of 0 becomes null through nullif, and coalesce then counts the term as 0 instead of
    // dividing by zero. The text zzzzz puts locations without a category behind the named ones.
    k.SQL = L("select h.kod, r.nev as mrnev, b.nev as mbnev, h.nev as mhnev, h.szelesseg, h.melyseg, h.magassag,"
              " h.szabadmagassag, h.teherbiras, h.szabadteherbiras,\n"
              "  cast(case h.forgasisebesseg when 1 then 'Lassú' when 2 then 'Normál' when 3 then 'Gyors'"
              " else 'N/A' end as varchar(10)) as sebesseg,\n"
              "  h.napiforgo, h.bontott, rk.nev as rhkateg, h.prioritas,\n"
              "  h.szabadmagassag-cast(:h as integer) as varhatoszabadmagassag,\n"
              "  h.szabadteherbiras-cast(:t as numeric) as varhatoszabadteherbiras\n"
              "from mrraktar r\njoin mrblokk b on b.mrraktar=r.kod\njoin mrrakhely h on h.mrblokk=b.kod\n"
              "left join mrkateg rk on rk.kod=h.kategoria\n"
              "where h.kod = any(cast(:kodok as integer[]))\n"
              "order by coalesce(rk.nev, 'zzzzz'), h.forgasisebesseg desc,\n"
              "  coalesce(case when h.szelesseg>cast(:x as integer)"
              " then (h.szelesseg-cast(:x as integer))/nullif(h.szelesseg, 0)*100"
              " else (h.melyseg-cast(:x as integer))/nullif(h.melyseg, 0)*100 end, 0)"
              " + 3*coalesce((h.szabadmagassag-cast(:h as integer))/nullif(h.magassag, 0)*100, 0)"
              " + 2*coalesce((h.szabadteherbiras-cast(:t as numeric))/nullif(h.teherbiras, 0)*100, 0),\n"
              "  h.napiforgo, ")
            + (aBontott ? L("h.bontott, ") : QString()) + L("h.prioritas, h.nev");
    // Names and values are paired by position, so a parameter added to one list needs its partner
    // at the same place in the other.
    k.Nevek = {L("kodok"), L("x"), L("h"), L("t")};
    // The codes travel as one PostgreSQL array literal such as {12,15,40}; an empty list gives {}
    // and matches no row. The weight is sent as text with four decimals, 250.5 as 250.5000, and
    // cast to numeric in the query, independent of the locale's decimal sign.
    k.Ertekek = {L("{") + kodok.join(QLatin1Char(',')) + L("}"), aX, aMagassag, QString::number(aTomeg, 'f', 4)};
    return k;
}

// Checks the room again under the lock, inserts the row, recounts and commits. Both limits are
// inclusive: a pallet exactly as high as the free height still fits. With maxpaletta 3 a location
// holding two rows passes and one holding three raises.
int ProbaBetarolasRogzitese(int aRakhely, int aElem, int aTipus, int aMagassag, double aTomeg)
{
    TPgTransaction tr(GlobalPgConnection);
    // The lock has to come before the check. Taken after it, two workstations could both see the
    // last free place and both fill it.
    Zarolas(aRakhely);
    // Another workstation may have filled the location since it was offered.
    if (EgeszErtek(L("select count(1) from mrrakhely h where h.kod=:kod and h.maxpaletta>(select count(1) from"
                     " mrrakhelycikk c where c.mrrakhely=h.kod) and h.szabadmagassag>=:magassag"
                     " and h.szabadteherbiras>=cast(:tomeg as numeric)"),
                   {{"kod", aRakhely}, {"magassag", aMagassag}, {"tomeg", QString::number(aTomeg, 'f', 4)}})
        == 0)
        throw Exception(L("Nincs megfelelő rakhely a keresett raklap számára!"));
    // The sequence value is drawn once and used twice: 57 becomes the row's kod and -57 its
    // package code, so two trial rows do not share a code. An element of 0 is stored as null,
    // meaning a pallet without a known article.
    const int kod =
        EgeszErtek(L("insert into mrrakhelycikk (kod, mrrakhely, mrcikk, csomagkod, csomagtipus, magassag,"
                     " tomeg, teszt) select k, :rakhely, :elem, -k, :tipus, :magassag, cast(:tomeg as numeric),"
                     " true from nextval('mrrakhelycikk_kod_seq') k returning kod"),
                   {{"rakhely", aRakhely},
                    {"elem", aElem > 0 ? QVariant(aElem) : QVariant()},
                    {"tipus", aTipus},
                    {"magassag", aMagassag},
                    {"tomeg", QString::number(aTomeg, 'f', 4)}});
    // Runs before the commit so that other sessions see the new contents and the new free values
    // together.
    Frissites(aRakhely);
    tr.Commit();
    return kod;
}

// Reads the location from the row, locks it, deletes and recounts. The condition on teszt stands
// in both statements, so the code of a real package's row ends in false with nothing deleted. The
// early returns leave the transaction without a commit.
bool ProbaBetarolasTorlese(int aTartalom)
{
    TPgTransaction tr(GlobalPgConnection);
    try {
        const int rakhely =
            EgeszErtek(L("select mrrakhely from mrrakhelycikk where kod=:kod and teszt"), {{"kod", aTartalom}});
        if (rakhely == 0)
            return false;
        Zarolas(rakhely);
        // Another session may have deleted the row while this one waited for the lock. No affected
        // row then means there is nothing to recount.
        if (Vegrehajt(L("delete from mrrakhelycikk where kod=:kod and teszt"), {{"kod", aTartalom}}) == 0)
            return false;
        Frissites(rakhely);
        tr.Commit();
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(L("ProbaBetarolasTorlese: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

// Expects the code of an existing location: Init raises for an unknown one before anything is
// shown, and a code below 1 would put the form into its trial putaway mode.
bool mrRakhelySzerkesztes(int aRakhely, QObject* aOwner)
{
    std::unique_ptr<TfrmMRBetarolas, TFormDeleter> f(CreateForm<TfrmMRBetarolas>(aOwner));
    // The sizes of a location are kept by hand only at installation 1.
    const bool meretek = TNyomdaProfil::Aktualis().Csalad1();
    // Has to run before Init, which disables the size fields of an occupied location. In the
    // reverse order this loop would enable them again at the installation that keeps sizes by
    // hand.
    for (QWidget* w : {static_cast<QWidget*>(f->seSzelesseg), static_cast<QWidget*>(f->seMelyseg),
                       static_cast<QWidget*>(f->seMagassag)})
        w->setEnabled(meretek);
    f->SzerkesztoElemek(true);
    f->Init(aRakhely);
    return f->ShowModal() == mrOk;
}

}  // namespace MRBetarolas

namespace mrbetarolasurlap {

// A cleared field counts as 0, both in the comparison of the minimums and in the values saved.
double Ertek(const TcxCustomEdit* e)
{
    return e->EditValue().isNull() ? 0 : e->EditValue().toDouble();
}

}  // namespace mrbetarolasurlap

namespace MR = MagasRaktarDatamodule;
using mrbetarolasurlap::Ertek;

// Sets up the lists, limits and handlers, and starts in the layout of the trial putaway;
// mrRakhelySzerkesztes switches the editor's fields on. The category list is left to Init, because
// it comes from the database.
TfrmMRBetarolas::TfrmMRBetarolas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // The position in these lists is data: index plus one is the code written to the database,
    // index 0 being type 1. Reordering the names would change the meaning of stored rows.
    cbCsomagtipus->SetItems({MR::mrElemTipusNeve(1), MR::mrElemTipusNeve(2), MR::mrElemTipusNeve(3)});
    cbSebesseg->SetItems({MR::mrForgasiSebessegNeve(1), MR::mrForgasiSebessegNeve(2), MR::mrForgasiSebessegNeve(3)});
    QStringList prioritasok;
    for (int i = 1; i <= 20; ++i)
        prioritasok << QString::number(i);
    cbPrioritas->SetItems(prioritasok);
    // Index 9 is the text 10, the same priority SaveRakhely falls back to when the text is not a
    // number.
    cbPrioritas->SetItemIndex(9);
    for (TcxComboBox* c : {cbCsomagtipus, cbSebesseg, cbPrioritas, cbKategoria})
        c->SetDropDownListStyle(lsFixedList);
    for (TcxSpinEdit* e : {seSzelesseg, seMelyseg, seMagassag, seMinSzelesseg, seMinMelyseg, seMinMagassag})
        e->SetMaxValue(100000);
    for (TcxCurrencyEdit* e : {ceTeherbiras, ceMinTomeg}) {
        e->SetDisplayFormat(L("0.####"));
        e->SetDecimalPlaces(4);
    }
    lblFigyelmeztetes->setVisible(false);
    SzerkesztoElemek(false);
    // An element belongs to the type it was looked up with, so a new type discards it. The article
    // field and its button stay usable just for the two types that have an article register to
    // choose from.
    cbCsomagtipus->OnEditValueChanged = [this](QObject*) {
        eCikkszam->SetText(QString());
        FElem = 0;
        const bool cikk = Tipus() == MR::etAlapanyag || Tipus() == MR::etKeszaru;
        eCikkszam->setEnabled(cikk);
        btnCikkValasztas->setEnabled(cikk);
    };
    // Without this, a trial putaway would record the pallet with an element whose number is no
    // longer on the form.
    eCikkszam->OnEditValueChanged = [this](QObject*) {
        if (eCikkszam->Text().isEmpty())
            FElem = 0;
    };
    // Exceptions must not leave a Qt slot, so they end here. EAbort is dropped without a message,
    // while the text of another Exception is displayed and the form stays open.
    auto gomb = [this](TButton* b, void (TfrmMRBetarolas::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnOk, &TfrmMRBetarolas::btnOkClick);
    gomb(btnCikkValasztas, &TfrmMRBetarolas::btnCikkValasztasClick);
    // Tag is read at the click, not when the handler is connected, so the code that Init sets
    // later is the one used.
    connect(btnTaroltElemek, &QPushButton::clicked, this,
            [this] { MRRakhelyLista::RakhelyTaroltElemeiMutatasa(Tag, this); });
    btnMegsem->SetModalResult(mrCancel);
}

TfrmMRBetarolas::~TfrmMRBetarolas()
{
    BeforeDestruction();
}

// Changes visibility alone. The hidden fields keep their values, and SaveRakhely reads them
// whether they are shown or not.
void TfrmMRBetarolas::SzerkesztoElemek(bool aLathato)
{
    for (QWidget* w : {static_cast<QWidget*>(lblTiltott), static_cast<QWidget*>(cxTiltott),
                       static_cast<QWidget*>(lblPrioritas), static_cast<QWidget*>(cbPrioritas),
                       static_cast<QWidget*>(lblMegjegyzes), static_cast<QWidget*>(eMegjegyzes),
                       static_cast<QWidget*>(lblMaxPaletta), static_cast<QWidget*>(seMaxPaletta),
                       static_cast<QWidget*>(btnTaroltElemek)})
        w->setVisible(aLathato);
}

// With nothing selected the index is -1 and the result 0, which btnCikkValasztasClick refuses.
int TfrmMRBetarolas::Tipus() const
{
    return cbCsomagtipus->ItemIndex() + 1;
}

// Sets the mode through Tag and fills the categories for both modes. For a trial putaway it
// presets the speed and renames two labels, because the fields then describe a pallet; otherwise
// it loads the location's row.
void TfrmMRBetarolas::Init(int aRakhely)
{
    Tag = aRakhely;
    // FKategoriak runs parallel to the items of the box. Entry 0 is the empty text with code 0, no
    // category, so an index of the box translates directly into a code.
    FKategoriak = {0};
    QStringList nevek{QString()};
    auto k = magasraktarbelso::Nyit(L("select kod, nev from mrkateg where x_del_date is null order by nev, kod"));
    for (; !k->Eof(); k->Next()) {
        FKategoriak << k->Fields()[0]->AsInteger();
        nevek << k->Fields()[1]->AsString();
    }
    cbKategoria->SetItems(nevek);
    if (aRakhely < 1) {
        // Index 1 is speed code 2, shown as Normál in the list of candidates.
        cbSebesseg->SetItemIndex(1);
        lblMagassag->setText(L("Magasság (mm):"));
        lblTeherbiras->setText(L("Tömeg (kg):"));
        return;
    }
    // The column c.cikk points to a different table for each type: cikk for 1, palettak for 2 and
    // karucikk for 3. The left join keeps a location that is dedicated to no element.
    auto q = magasraktarbelso::Nyit(
        L("select h.*, case c.cikktipus when 1 then (select x.cikkszam from cikk x where x.kod=c.cikk)"
          " when 2 then (select cast(p.taska as varchar) from palettak p where p.kod=c.cikk)"
          " when 3 then (select x.cikkszam from karucikk x where x.kod=c.cikk) end as elemcikkszam"
          " from mrrakhely h left join mrcikk c on c.kod=h.mrcikk where h.kod=:kod"),
        {{"kod", aRakhely}});
    if (q->Eof())
        throw Exception(L("Ismeretlen rakhely kód!"));
    const auto f = [&q](const char* m) { return q->FieldByName(QLatin1String(m)); };
    const int magassag = f("magassag")->AsInteger(), szabad = f("szabadmagassag")->AsInteger();
    // A height of 2000 with 500 free shows 25 percent; fractions are cut off, so 49.95 shows as
    // 49. Without a height the percentage is left out, which avoids dividing by zero.
    SetCaption(magassag > 0 ? Format(L("%s rakhely tulajdonságok (%d%% szabad)"),
                                     {f("nev")->AsString(), int(double(szabad) / magassag * 100)})
                            : f("nev")->AsString() + L(" rakhely tulajdonságok"));
    // The type is set first, because its change handler empties the article number and FElem,
    // which the next two lines fill.
    cbCsomagtipus->SetItemIndex(f("cikktipus")->AsInteger() - 1);
    eCikkszam->SetText(f("elemcikkszam")->AsString());
    FElem = f("mrcikk")->AsInteger();
    // A category missing from the list, such as a deleted one, gives -1, and max turns that into
    // the empty entry.
    cbKategoria->SetItemIndex(std::max(0, int(FKategoriak.indexOf(f("kategoria")->AsInteger()))));
    seSzelesseg->SetValue(f("szelesseg")->AsInteger());
    seMelyseg->SetValue(f("melyseg")->AsInteger());
    seMagassag->SetValue(magassag);
    ceTeherbiras->SetValue(f("teherbiras")->AsFloat());
    // Stored priorities outside the list are pulled to its ends: 0 shows as 1 and 35 as 20.
    cbPrioritas->SetItemIndex(std::clamp(f("prioritas")->AsInteger(), 1, 20) - 1);
    cxTiltott->SetChecked(f("tiltott")->AsBoolean());
    cxNapiForgo->SetChecked(f("napiforgo")->AsBoolean());
    cxBontott->SetChecked(f("bontott")->AsBoolean());
    cbSebesseg->SetItemIndex(f("forgasisebesseg")->AsInteger() - 1);
    seMinSzelesseg->SetValue(f("minszelesseg")->AsInteger());
    seMinMelyseg->SetValue(f("minmelyseg")->AsInteger());
    seMinMagassag->SetValue(f("minmagassag")->AsInteger());
    ceMinTomeg->SetValue(f("mintomeg")->AsFloat());
    seMaxPaletta->SetValue(f("maxpaletta")->AsInteger());
    eMegjegyzes->SetText(f("megjegyzes")->AsString());
    // A free height that differs from the full height is taken as a sign of contents. The sizes
    // and the load are then locked, but fields are not enabled here for an empty location, so the
    // choice made by mrRakhelySzerkesztes stands.
    const bool hasznalt = magassag != szabad;
    lblFigyelmeztetes->setVisible(hasznalt);
    for (QWidget* w : {static_cast<QWidget*>(seSzelesseg), static_cast<QWidget*>(seMelyseg),
                       static_cast<QWidget*>(seMagassag), static_cast<QWidget*>(ceTeherbiras)})
        if (hasznalt)
            w->setEnabled(false);
}

// Equality passes: a width of 1200 satisfies a minimum of 1200, while a minimum of 1201 raises.
void TfrmMRBetarolas::MinimumokEllenorzese()
{
    if (seSzelesseg->Value() < seMinSzelesseg->Value())
        throw Exception(L("A minimum szélesség nem haladhatja meg a tényleges szélességet!"));
    if (seMelyseg->Value() < seMinMelyseg->Value())
        throw Exception(L("A minimum mélység nem haladhatja meg a tényleges mélységet!"));
    if (seMagassag->Value() < seMinMagassag->Value())
        throw Exception(L("A minimum magasság nem haladhatja meg a tényleges magasságot!"));
    if (Ertek(ceMinTomeg) > Ertek(ceTeherbiras))
        throw Exception(Format(L("A minimum tömeg (%s) nem haladhatja meg a tényleges teherbírást (%s)!"),
                               {ceMinTomeg->Text(), ceTeherbiras->Text()}));
}

// Gives false without writing when the row no longer exists or the question about the loading mode
// is cancelled. The element is looked up from the text of the field, not taken from FElem, so a
// number typed by hand works too.
bool TfrmMRBetarolas::SaveRakhely(int aRakhely)
{
    if (magasraktarbelso::EgeszErtek(L("select count(1) from mrrakhely where kod=:kod"), {{"kod", aRakhely}}) == 0)
        return false;
    int elem = 0;
    const QString cikkszam = eCikkszam->Text().trimmed();
    if (!cikkszam.isEmpty()) {
        // The first lookup passes an unknown loading mode. On 0 the user is asked for the mode and
        // the lookup is repeated with the answer.
        elem = MR::mrCikkToMRCIKK(Tipus(), cikkszam, MR::rmIsmeretlen, 0, true);
        if (elem == 0) {
            int mod = -1;
            if (!frmGetValue::GetComboItemIndex(L("Adja meg milyen módon rakodható az adott cikk"), L("Rakodási mód:"),
                                                mod,
                                                {MR::mrRakodasiModNeve(1), MR::mrRakodasiModNeve(2),
                                                 MR::mrRakodasiModNeve(3)},
                                                false))
                return false;
            // The dialog counts from 0 and the loading modes from 1, so the first choice becomes
            // mode 1. An index still at -1 falls back to rmBarmire.
            elem = MR::mrCikkToMRCIKK(Tipus(), cikkszam, mod >= 0 ? mod + 1 : MR::rmBarmire, 0, true);
        }
    }
    const int kateg = FKategoriak.value(cbKategoria->ItemIndex());
    bool ok = false;
    const int prioritas = cbPrioritas->Text().toInt(&ok);
    magasraktarbelso::Vegrehajt(
        L("update mrrakhely set cikktipus=:tipus, mrcikk=:elem, szelesseg=:sz, melyseg=:m, magassag=:h,"
          " minszelesseg=:minsz, minmelyseg=:minm, minmagassag=:minh, mintomeg=cast(:mint as numeric),"
          " teherbiras=cast(:t as numeric), szabadmagassag=:h, szabadteherbiras=cast(:t as numeric),"
          " forgasisebesseg=:seb, kategoria=:kateg, tiltott=:tiltott, napiforgo=:napi, bontott=:bontott,"
          " prioritas=:prio, maxpaletta=:maxp, megjegyzes=:megj where kod=:kod"),
        {{"tipus", Tipus()},
         {"elem", elem > 0 ? QVariant(elem) : QVariant()},
         {"sz", seSzelesseg->Value()},
         {"m", seMelyseg->Value()},
         {"h", seMagassag->Value()},
         {"minsz", seMinSzelesseg->Value()},
         {"minm", seMinMelyseg->Value()},
         {"minh", seMinMagassag->Value()},
         {"mint", QString::number(Ertek(ceMinTomeg), 'f', 4)},
         {"t", QString::number(Ertek(ceTeherbiras), 'f', 4)},
         {"seb", cbSebesseg->ItemIndex() + 1},
         {"kateg", kateg > 0 ? QVariant(kateg) : QVariant()},
         {"tiltott", cxTiltott->Checked()},
         {"napi", cxNapiForgo->Checked()},
         {"bontott", cxBontott->Checked()},
         {"prio", ok ? prioritas : 10},
         {"maxp", seMaxPaletta->Value()},
         {"megj", eMegjegyzes->Text()},
         {"kod", aRakhely}});
    // The update above set the free values to the full capacity. This recount subtracts the
    // contents; without it an occupied location would look empty.
    return MRBetarolas::RakhelySzabadKapacitasFrissites(aRakhely);
}

// Here the size fields hold the pallet's sizes and the load field its weight. They become a search
// request, the hits are ranked by BetarolasiLehetosegekSQL, and the chosen one gets the trial row.
// A false result leaves the form open for another attempt.
bool TfrmMRBetarolas::Betarolas()
{
    TRakhelyIgeny ig;
    ig.CikkTipus = Tipus();
    ig.Cikkszam = eCikkszam->Text();
    ig.PalettaX = seSzelesseg->Value();
    ig.PalettaY = seMelyseg->Value();
    ig.Magassag = seMagassag->Value();
    ig.Teher = Ertek(ceTeherbiras);
    ig.RakodasiMod = MR::rmBarmire;
    ig.Sebesseg = cbSebesseg->ItemIndex() + 1;
    ig.Kategoria = FKategoriak.value(cbKategoria->ItemIndex());
    ig.Bontott = cxBontott->Checked();
    ig.NapiForgo = cxNapiForgo->Checked();
    TMagasRaktarData dm;
    const QList<int> jeloltek = dm.getMRRakhelyLista(ig, false);
    if (jeloltek.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs megfelelő rakhely a keresett raklap számára!"));
        return false;
    }
    auto q = TMagasRaktarData::RakhelyKeresesNyitasa(
        MRBetarolas::BetarolasiLehetosegekSQL(jeloltek, ig.PalettaX, ig.Magassag, ig.Teher, ig.Bontott));
    magasraktarbelso::MezoCimkek(q.get(),
                                 {{"mrnev", "Raktár neve"},
                                  {"mbnev", "Blokk neve"},
                                  {"mhnev", "Rakhely neve"},
                                  {"szelesseg", "Szélesség (mm)"},
                                  {"melyseg", "Mélység (mm)"},
                                  {"magassag", "Magasság (mm)"},
                                  {"szabadmagassag", "Szabad magasság (mm)"},
                                  {"teherbiras", "Teherbírás (kg)"},
                                  {"szabadteherbiras", "Szabad teherbírás (kg)"},
                                  {"sebesseg", "Forgási sebesség"},
                                  {"napiforgo", "Napi forgó?"},
                                  {"bontott", "Bontott?"},
                                  {"rhkateg", "Kategória"},
                                  {"prioritas", "Prioritás"},
                                  {"varhatoszabadmagassag", "Várható szabad magasság (mm)"},
                                  {"varhatoszabadteherbiras", "Várható szabad teherbírás (kg)"}},
                                 {"kod"});
    // A single hit is taken without asking. Otherwise the list is shown, and the row the data set
    // stands on after OK is the choice.
    if (q->RecordCount() != 1
        && frmTervixSQLFuttatas::AdathalmazMutatasa(L("mrBetarolasRakhelyek"), L("Betárolási lehetőségek"), q.get(),
                                                    this, 0, 0, true, L("Részletek"), L("Info"), nullptr, nullptr,
                                                    {}, {}, {}, {}, false, QString(), nullptr)
               != mrOk)
        return false;
    const int rakhely = q->FieldByName(L("kod"))->AsInteger();
    // The list may be out of date by now. The call checks the room again under its lock and raises
    // if the place is gone; the button's wrapper then displays the text.
    MRBetarolas::ProbaBetarolasRogzitese(rakhely, FElem, ig.CikkTipus, ig.Magassag, ig.Teher);
    frmTervixMsgDialog::TervixShowMessage(L("Sikeres betárolás helye:\nRaktár neve: ") + q->FieldByName(L("mrnev"))->AsString()
                                          + L("\nBlokk neve: ") + q->FieldByName(L("mbnev"))->AsString()
                                          + L("\nRakhely neve: ") + q->FieldByName(L("mhnev"))->AsString());
    return true;
}

// The modal result is set on success alone, so a failed check or a false result keeps the entered
// values on the screen.
void TfrmMRBetarolas::btnOkClick()
{
    MinimumokEllenorzese();
    if (Tag < 1 ? Betarolas() : SaveRakhely(Tag))
        SetModalResult(mrOk);
}

// Both selects return number, x, y and height in the same columns, so the rest works for either
// type. Raw material supplies 0 as its height.
void TfrmMRBetarolas::btnCikkValasztasClick()
{
    if (Tipus() < 1)
        throw Exception(L("Nem választott csomagtípust!"));
    int cikk = 0;
    std::unique_ptr<TTervixQuery> c;
    if (Tipus() == MR::etAlapanyag) {
        if (!Cikkek::Cikk_Valasztas_Nyilvantartasbol(cikk, false) || cikk < 1)
            return;
        c = magasraktarbelso::Nyit(L("select cikkszam, coalesce(x, 0), coalesce(y, 0), 0 from cikk where kod=:kod"),
                                   {{"kod", cikk}});
    } else if (Tipus() == MR::etKeszaru) {
        // The hook may be unset; the click then ends quietly, like a cancelled choice.
        if (!FinishedGoodsHooks.KaruCikkValasztas || !FinishedGoodsHooks.KaruCikkValasztas(cikk, this) || cikk < 1)
            return;
        c = magasraktarbelso::Nyit(L("select cikkszam, coalesce(meret_x, 0), coalesce(meret_y, 0),"
                                     " coalesce(meret_z, 0) from karucikk where kod=:kod"),
                                   {{"kod", cikk}});
    } else {
        throw Exception(L("Ismeretlen csomagtípust választott!"));
    }
    if (c->Eof())
        return;
    const int x = int(c->Fields()[1]->AsFloat()), y = int(c->Fields()[2]->AsFloat());
    // Asked just for a stored location, since a trial putaway takes over the article's sizes
    // below. The sides are compared without turning the article: 800 by 1200 on a location of 1200
    // by 800 brings up the question.
    if (Tag > 0 && (seSzelesseg->Value() < x || seMelyseg->Value() < y)
        && !frmTervixMsgDialog::TervixQuestion(
            L("A kijelölt cikk méretei nem felelnek meg a rakhely méreteinek!\nElvárt méret (X/Y): ")
            + QString::number(seSzelesseg->Value()) + L("/") + QString::number(seMelyseg->Value())
            + L("\nCikk méret (X/Y): ") + QString::number(x) + L("/") + QString::number(y)
            + L("\nEnnek ellenére hozzárendeli a cikket?")))
        return;
    FElem = MR::mrCikkToMRCIKK(Tipus(), c->Fields()[0]->AsString(), MR::rmBarmire, 0, true);
    eCikkszam->SetText(c->Fields()[0]->AsString());
    if (Tag < 1) {
        seSzelesseg->SetValue(x);
        seMelyseg->SetValue(y);
        seMagassag->SetValue(int(c->Fields()[3]->AsFloat()));
    }
}
