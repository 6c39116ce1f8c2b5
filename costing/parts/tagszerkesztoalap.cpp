/*
 * Drives a part editor's data without its window: it opens the part, machine and further queries
 * given by the description, checks the OK rules, saves and recalculates. TagBetoltes is the common
 * entry and leaves the part in edit state; Iras posts everything in one transaction, and Szamolas
 * wraps Iras and the calculation and then loads the part again. UjTag and EditTag run a whole
 * session around the Megjelenites callback and end with Bezaras, which drops what was not saved.
 * The callbacks in the description adapt these steps to each technology. At the end, the
 * registration functions connect such editors to the calculation window.
 */
#include "costing/parts/tagszerkesztoalap.h"

#include "costing/editor/munka.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/parts/framektglistak.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/forms.h"

#include <QObject>
#include <QWidget>
#include <QPointer>

#include <optional>

namespace TagSzerkeszto {

namespace {

using TervixRovid::Tr;

bool Szerkesztes(const TDataSet* d)
{
    return d->State() == dsEdit || d->State() == dsInsert;
}

}  // namespace

// Feltetel describes the faulty case: the rule strikes when it returns true.
TOkSzabaly Tiltas(const QString& Nev, std::function<bool(TTagSzerkesztoAlap& P)> Feltetel, const QString& Uzenet)
{
    TOkSzabaly sz;
    sz.Nev = Nev;
    sz.Feltetel = std::move(Feltetel);
    sz.Uzenet = Uzenet;
    return sz;
}

TOkSzabaly Kerdes(const QString& Nev, std::function<bool(TTagSzerkesztoAlap& P)> Feltetel, const QString& Uzenet)
{
    TOkSzabaly sz = Tiltas(Nev, std::move(Feltetel), Uzenet);
    sz.Fajta = TSzabalyFajta::Kerdes;
    return sz;
}

TTagSzerkesztoAlap::TTagSzerkesztoAlap(TTagSzerkesztoLeiras Leiras, QObject* Owner)
    : FLeiras(std::move(Leiras)), FOwner(Owner)
{
    // The queries need an owner; without one given, the object makes its own, which then lives as
    // long as it does.
    if (!FOwner) {
        FSajatOwner = std::make_unique<QObject>();
        FOwner = FSajatOwner.get();
    }
    FTag = CreateTervixQuery(FOwner, FLeiras.TagSQL, true, QStringLiteral("kod"));
    FTag->SetName(QStringLiteral("Tag"));
    FGep = CreateTervixQuery(FOwner, FLeiras.GepSQL, false);
    FGep->SetName(QStringLiteral("Gep"));
    // FAdatok is filled in the order of FLeiras.Adatok, and other methods rely on the same index
    // meaning the same data set in both.
    for (const TAdatKeszlet& a : FLeiras.Adatok) {
        TTervixQuery* q = CreateTervixQuery(FOwner, a.SQL, a.Szerkesztheto,
                                                         a.Szerkesztheto ? a.Kulcs : QString());
        q->SetName(a.Nev);
        FAdatok.push_back(q);
    }
}

TTagSzerkesztoAlap::~TTagSzerkesztoAlap() = default;

TTervixQuery* TTagSzerkesztoAlap::Tag() const
{
    return FTag;
}

TTervixQuery* TTagSzerkesztoAlap::Gep() const
{
    return FGep;
}

TTervixQuery* TTagSzerkesztoAlap::Adat(const QString& Nev) const
{
    for (size_t i = 0; i < FAdatok.size(); ++i)
        if (FLeiras.Adatok[i].Nev.compare(Nev, Qt::CaseInsensitive) == 0)
            return FAdatok[i];
    throw Exception(QStringLiteral("Ismeretlen adatkészlet: ") + Nev);
}

// Gives -1 when the query is closed or empty, so callers can ask at any time.
int TTagSzerkesztoAlap::TagKod() const
{
    return FTag->Active() && !FTag->IsEmpty() ? FTag->FieldByName(QStringLiteral("kod"))->AsInteger() : -1;
}

int TTagSzerkesztoAlap::Egesz(const QString& Mezo) const
{
    return FTag->FieldByName(Mezo)->AsInteger();
}

double TTagSzerkesztoAlap::Szam(const QString& Mezo) const
{
    return FTag->FieldByName(Mezo)->AsFloat();
}

QString TTagSzerkesztoAlap::Szoveg(const QString& Mezo) const
{
    return FTag->FieldByName(Mezo)->AsString();
}

void TTagSzerkesztoAlap::Nyitas(TTervixQuery* Q, const QString& Param, int Kod)
{
    Q->Close();
    Q->ParamByName(Param)->SetAsInteger(Kod);
    Q->Open();
    // The page check is attached again after each opening of the part query. Columns its SQL does
    // not have are passed over.
    if (Q == FTag)
        for (const QString& m : FLeiras.OldalEllenorzes)
            if (TField* f = FTag->FindField(m))
                f->OnValidate = [](TField* Mezo) { GetGyekData()->TagOLDALValidate(Mezo); };
}

// Opens a data set by the part's code, or by the value of a part column if AdatTagMezok names one
// for it. Without a part row the given Kod is used in both cases.
void TTagSzerkesztoAlap::AdatNyitas(size_t I, int Kod)
{
    const TAdatKeszlet& a = FLeiras.Adatok[I];
    const QString mezo = FLeiras.AdatTagMezok.value(a.Nev);
    const bool sor = FTag->Active() && (!FTag->IsEmpty() || Szerkesztes(FTag));
    const int ertek = mezo.isEmpty() || !sor ? Kod : Egesz(mezo);
    // Unposted changes in the data set are dropped before it is opened again.
    if (FAdatok[I]->Active() && Szerkesztes(FAdatok[I]))
        FAdatok[I]->Cancel();
    Nyitas(FAdatok[I], a.Parameter, ertek);
}

// Opens one data set again, for instance after the part column it depends on has changed. The name
// is compared without regard to case, and an unknown one throws.
void TTagSzerkesztoAlap::AdatUjranyitas(const QString& Nev)
{
    for (size_t i = 0; i < FAdatok.size(); ++i)
        if (FLeiras.Adatok[i].Nev.compare(Nev, Qt::CaseInsensitive) == 0) {
            AdatNyitas(i, TagKod());
            return;
        }
    throw Exception(QStringLiteral("Ismeretlen adatkészlet: ") + Nev);
}

void TTagSzerkesztoAlap::TagBetoltes(int Kod)
{
    TervixNaplo::Naploz(FLeiras.Nev + QStringLiteral(" betöltés: ") + QString::number(Kod));
    // The part comes first, because AdatNyitas may read its parameter from the part row.
    Nyitas(FTag, QStringLiteral("kod"), Kod);
    if (!FTag->IsEmpty())
        FTag->Edit();
    for (size_t i = 0; i < FAdatok.size(); ++i)
        AdatNyitas(i, Kod);
    GepMegnyitas();
    if (FKtgFrame)
        FKtgFrame->Setenabled2(Kod, !FLezart);
    // Runs last, so the callback finds the part, the data sets, the machines and the cost frame
    // ready.
    if (FLeiras.Betoltve)
        FLeiras.Betoltve(*this);
}

// Stores a new part and loads it; false means that the material choice was cancelled and nothing
// was stored. The defaults go from general to special, so each later step can override an earlier
// one: the calculation's values, the default machine, techkod, then the technology's own
// UjTagAlap.
bool TTagSzerkesztoAlap::UjTagLetrehozas(int AnyagMod)
{
    // Opening with -1 is meant to give an empty query that the new row is appended to.
    Nyitas(FTag, QStringLiteral("kod"), -1);
    GepMegnyitas();
    FTag->Append();
    if (FMunka)
        GetGyekData()->Filltag(FTag, FMunka);
    const int gep = AlapGep();
    if (gep >= 0) {
        FTag->FieldByName(QStringLiteral("gep"))->SetAsInteger(gep);
        TField* sw = FTag->FindField(QStringLiteral("sw"));
        TField* gepsw = FGep->FindField(QStringLiteral("sw"));
        // The machine's sw is taken over only if both queries have the column and the machine is
        // found in the list.
        if (sw && gepsw && FGep->Locate(QStringLiteral("kod"), gep))
            sw->SetAsBoolean(gepsw->AsBoolean());
    }
    FTag->FieldByName(QStringLiteral("techkod"))->SetAsInteger(FLeiras.TechKod);
    if (FLeiras.UjTagAlap)
        FLeiras.UjTagAlap(*this);
    if (FLeiras.AnyagValasztas && FLeiras.AnyagValasztas(*this, AnyagMod) == TValasztasEredmeny::Megsem) {
        FTag->Cancel();
        return false;
    }
    // The automatic cost lines need the part's code, so the row is posted before them; the reload
    // then brings in what they and the post have set.
    FTag->Post();
    const int kod = FTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    GetGyekData()->AddTagAutoKtg(kod);
    TagBetoltes(kod);
    if (FLeiras.UjTagKesz)
        FLeiras.UjTagKesz(*this);
    return true;
}

void TTagSzerkesztoAlap::UjTagElvetes()
{
    // Read before the cancel, since cancelling a row that was never posted can leave the query
    // without one. Only a real code is deleted.
    const int kod = TagKod();
    if (FTag->Active() && Szerkesztes(FTag))
        FTag->Cancel();
    if (kod > 0)
        GetGyekData()->tagTorles(kod);
    Bezaras();
}

// Changes not yet posted are lost here, so a caller that wants them must run Iras first. The
// machine query stays open for the next part.
void TTagSzerkesztoAlap::Bezaras()
{
    if (FKtgFrame)
        FKtgFrame->KtgFrameOff();
    for (TTervixQuery* q : FAdatok) {
        if (q->Active() && Szerkesztes(q))
            q->Cancel();
        q->Close();
    }
    if (FTag->Active() && Szerkesztes(FTag))
        FTag->Cancel();
    FTag->Close();
}

void TTagSzerkesztoAlap::GepMegnyitas(bool Ujra)
{
    // The machine list is loaded once and kept; Ujra forces a fresh load.
    if (FGep->Active() && !Ujra)
        return;
    FGep->Close();
    // The parameter is optional in the SQL. A negative GepTechKod means that the machines of the
    // editor's own TechKod are listed.
    if (TParam* p = FGep->Params().FindParam(QStringLiteral("techkod")))
        p->SetAsInteger(FLeiras.GepTechKod >= 0 ? FLeiras.GepTechKod : FLeiras.TechKod);
    FGep->Open();
}

// Picks the first machine marked alap, otherwise the first in the list, or -1 for an empty list.
// With 3, 7 (alap) and 9 (alap) the result is 7; with no mark it is 3. The bookmark puts the list
// back on its old row.
int TTagSzerkesztoAlap::AlapGep() const
{
    if (!FGep->Active() || FGep->IsEmpty())
        return -1;
    const TBookmark hely = FGep->GetBookmark();
    int elso = -1, alap = -1;
    TField* alapMezo = FGep->FindField(QStringLiteral("alap"));
    for (FGep->First(); !FGep->Eof(); FGep->Next()) {
        const int kod = FGep->FieldByName(QStringLiteral("kod"))->AsInteger();
        if (elso < 0)
            elso = kod;
        if (alap < 0 && alapMezo && alapMezo->AsBoolean())
            alap = kod;
    }
    FGep->GotoBookmark(hely);
    return alap >= 0 ? alap : elso;
}

bool TTagSzerkesztoAlap::GepIsmert() const
{
    if (!FGep->Active() || !FTag->Active() || FTag->IsEmpty())
        return false;
    TField* gep = FTag->FieldByName(QStringLiteral("gep"));
    // A machine code that is set but missing from the loaded list counts as unknown, just like
    // NULL.
    return !gep->IsNull() && !FGep->Lookup(QStringLiteral("kod"), gep->AsInteger(), QStringLiteral("kod")).isNull();
}

void TTagSzerkesztoAlap::GepErtesitesBekotes(QObject* Ablak, std::function<void()> Utana)
{
    TTervixErtesitesProc p;
    p.Object = Ablak;
    // The call keeps this and may come at any later time, so the presenter must live as long as
    // the entry for Ablak stays in the list.
    p.Call = [this, Utana = std::move(Utana)](TTervixEsemenyTipus Tipus, const QVariant&) {
        if (Tipus != seKalkgeptorzs)
            return;
        GepMegnyitas(true);
        if (Utana)
            Utana();
    };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(Ablak, p);
}

TValasztasEredmeny TTagSzerkesztoAlap::AnyagValasztas(int Mod)
{
    if (!FLeiras.AnyagValasztas)
        return TValasztasEredmeny::Megsem;
    // The choice writes into the part row, so that has to be in edit state first.
    if (!Szerkesztes(FTag))
        FTag->Edit();
    return FLeiras.AnyagValasztas(*this, Mod);
}

// Goes through the rules in their order and collects texts and refusals. A refusing rule can
// suppress later ones by name through Kihagy, and CsakHaRendben skips a rule once something was
// refused. Without dialogs nothing is shown and a question never refuses; its text is still
// returned.
TOkEredmeny TTagSzerkesztoAlap::OkEllenorzes(bool Parbeszed)
{
    TOkEredmeny e;
    QStringList kihagyott;
    for (const TOkSzabaly& sz : FLeiras.OkSzabalyok) {
        if (kihagyott.contains(sz.Nev))
            continue;
        if (sz.CsakHaRendben && !e.Rendben)
            continue;
        if (!sz.Feltetel || !sz.Feltetel(*this))
            continue;
        const QString szoveg = sz.UzenetFv ? sz.UzenetFv(*this) : sz.Uzenet;
        if (!szoveg.isEmpty())
            e.Uzenetek << szoveg;
        bool elutasit = true;
        if (sz.Fajta == TSzabalyFajta::Tiltas) {
            if (Parbeszed && !szoveg.isEmpty())
                frmTervixMsgDialog::TervixShowMessage(Tr(szoveg));
        } else {
            // Answering yes lets the question pass, so Rendben stays as it was and nothing named
            // in Kihagy is suppressed.
            elutasit = Parbeszed && !frmTervixMsgDialog::TervixQuestion(Tr(szoveg));
        }
        if (!elutasit)
            continue;
        e.Rendben = false;
        e.Elutasitok << sz.Nev;
        kihagyott << sz.Kihagy;
        if (sz.Fajta == TSzabalyFajta::Tiltas && sz.Megallit)
            break;
    }
    return e;
}

namespace {

// A one-shot, or a savepoint of Kulso.
void SajatVagyBeagyazott(std::optional<TPgTransaction>& Tr, TPgTransaction* Kulso)
{
    if (Kulso)
        Tr.emplace(*Kulso, TPgNesting::Savepoint);
    else
        Tr.emplace(GlobalPgConnection.data());
}

}  // namespace

void TTagSzerkesztoAlap::Iras() { Iras(nullptr); }

void TTagSzerkesztoAlap::Iras(TPgTransaction& Tr) { Iras(&Tr); }

// The order matters: TagMentes can still change the part row before it is posted, the data sets
// follow, and the extra steps and the cost lines come after them. The commit is last, so these
// writes belong together.
void TTagSzerkesztoAlap::Iras(TPgTransaction* Kulso)
{
    std::optional<TPgTransaction> tr;
    SajatVagyBeagyazott(tr, Kulso);
    if (FLeiras.TagMentes && Szerkesztes(FTag))
        FLeiras.TagMentes(*this);
    // Asked again, because TagMentes may have changed the state.
    if (Szerkesztes(FTag))
        FTag->Post();
    for (TTervixQuery* q : FAdatok)
        if (q->Active() && Szerkesztes(q))
            q->Post();
    if (FLeiras.MentesElott)
        FLeiras.MentesElott(*this);
    for (const auto& k : MentesKiegeszitesek)
        if (k)
            k();
    if (FKtgFrame)
        FKtgFrame->SaveKtgDS();
    tr->Commit();
}

TMentesEredmeny TTagSzerkesztoAlap::Mentes(bool Parbeszed)
{
    TMentesEredmeny e;
    // A refusal returns before anything is written, with only the check's result filled in.
    const TOkEredmeny ellenorzes = OkEllenorzes(Parbeszed);
    if (!ellenorzes.Rendben) {
        e.Ellenorzes = ellenorzes;
        return e;
    }
    e = Szamolas();
    // Set after the calculation, whose result has replaced the whole record.
    e.Ellenorzes = ellenorzes;
    return e;
}

bool TTagSzerkesztoAlap::OkMentes()
{
    const TMentesEredmeny e = Mentes();
    // Errors come before warnings in the one message shown. The return value tells whether the
    // part was saved, not whether the calculation succeeded.
    const QStringList uzenet = e.Hibak + e.Figyelmeztetesek;
    if (!uzenet.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(uzenet.join(QLatin1Char('\n')));
    return e.Mentve;
}

TMentesEredmeny TTagSzerkesztoAlap::Szamolas() { return Szamolas(nullptr); }

TMentesEredmeny TTagSzerkesztoAlap::Szamolas(TPgTransaction& Tr) { return Szamolas(&Tr); }

TMentesEredmeny TTagSzerkesztoAlap::Szamolas(TPgTransaction* Kulso)
{
    TMentesEredmeny e;
    // Both codes are read up front, before the writing and the reload touch the query.
    const int kod = TagKod();
    const int munka = FTag->FieldByName(QStringLiteral("munka"))->AsInteger();
    {
        std::optional<TPgTransaction> tr;
        SajatVagyBeagyazott(tr, Kulso);
        // Runs as a savepoint inside this transaction, so the calculation works on the values just
        // written and both are committed together.
        Iras(*tr);
        QString uzenet;
        const TKalkEredmeny k = GetGyekData()->Kalkulal(munka, uzenet);
        e.Figyelmeztetesek = k.Figyelmeztetesek;
        e.Hibak = k.Hibak;
        // The separate message is added only if neither list has it yet, as a warning after a
        // successful calculation and as an error otherwise.
        if (!uzenet.isEmpty() && !e.Figyelmeztetesek.contains(uzenet) && !e.Hibak.contains(uzenet))
            (k.Sikeres() ? e.Figyelmeztetesek : e.Hibak) << uzenet;
        e.Kalkulalva = k.Sikeres();
        // Also reached when the calculation reports errors: the part stays saved, with Mentve true
        // and Kalkulalva false.
        tr->Commit();
    }
    e.Mentve = true;
    TagBetoltes(kod);
    return e;
}

bool TTagSzerkesztoAlap::MunkaLezart(TDataSet* Munka)
{
    if (!Munka || !Munka->Active() || Munka->IsEmpty())
        return false;
    TField* lezart = Munka->FindField(QStringLiteral("lezart"));
    TField* taska = Munka->FindField(QStringLiteral("taska"));
    // A closed calculation locks only without a taska: a missing column, NULL or 0 lock, while a
    // taska of 12 does not.
    return lezart && lezart->AsBoolean() && (!taska || taska->IsNull() || taska->AsInteger() <= 0);
}

bool TTagSzerkesztoAlap::AjanlatLezart(TDataSet* Munka)
{
    if (!Munka || !Munka->Active() || Munka->IsEmpty())
        return false;
    TField* lezart = Munka->FindField(QStringLiteral("lezart"));
    TField* ajanlat = Munka->FindField(QStringLiteral("ajanlat"));
    // Here the lock needs an ajanlat of at least 1; a missing column means no lock.
    return lezart && lezart->AsBoolean() && ajanlat && ajanlat->AsInteger() >= 1;
}

bool TTagSzerkesztoAlap::Zarolando(TDataSet* Munka) const
{
    return FLeiras.AjanlatZarolas ? AjanlatLezart(Munka) : MunkaLezart(Munka);
}

// The frame takes an enabled flag, hence the negation. The stored value is used again by each
// later TagBetoltes.
void TTagSzerkesztoAlap::SetLezart(bool Value)
{
    FLezart = Value;
    if (FKtgFrame)
        FKtgFrame->Setenabled2(TagKod(), !Value);
    if (LezartValtozott)
        LezartValtozott(Value);
}

TKtgListaFrame* TTagSzerkesztoAlap::KtgFrameLetrehozas(QWidget* Hely)
{
    // Until this has run FKtgFrame is null, and loading, saving and closing leave out their cost
    // list steps.
    frameKtglistak::KtgListaFrameLetrehozas(FKtgFrame, Hely, FLeiras.KtgFilter, FLeiras.KtgTabla,
                                            FLeiras.KtgSzerszam, FTag);
    return FKtgFrame;
}

int TTagSzerkesztoAlap::UjTag()
{
    TervixNaplo::Naploz(FLeiras.Nev + QStringLiteral(": új tag."));
    // Set before the part is made, because the load inside UjTagLetrehozas already uses the lock
    // for the cost frame.
    SetLezart(Zarolando(FMunka));
    if (!UjTagLetrehozas(1)) {
        FTag->Close();
        return -1;
    }
    const int kod = TagKod();
    if (Megjelenites && !Megjelenites(*this)) {
        // The part is already stored when the window appears, so a refusal has to delete it and
        // not merely cancel the edit.
        UjTagElvetes();
        return -1;
    }
    // What is still open in the part row after the window closes is written without the OK rules
    // and without a calculation.
    if (Szerkesztes(FTag))
        Iras();
    Bezaras();
    return kod;
}

bool TTagSzerkesztoAlap::EditTag(int Kod, int Techkod)
{
    // Writes the closing log line from its destructor, so it comes on whichever way the method is
    // left.
    struct TVege {
        const QString& Szoveg;
        ~TVege()
        {
            if (!Szoveg.isEmpty())
                TervixNaplo::Naploz(Szoveg);
        }
    } vege{FLeiras.ModositasVege};
    if (Techkod != FLeiras.TechKod)
        return false;
    if (!FLeiras.ModositasKezdete.isEmpty())
        TervixNaplo::Naploz(FLeiras.ModositasKezdete);
    SetLezart(Zarolando(FMunka));
    TagBetoltes(Kod);
    // If the window is refused, Iras is skipped and Bezaras drops the changes. The method still
    // returns true, which only says that the code belongs to this editor.
    if (!Megjelenites || Megjelenites(*this)) {
        if (Szerkesztes(FTag))
            Iras();
    }
    Bezaras();
    return true;
}

TechnologiaRegisztracio::TTagSzerkeszto TTagSzerkesztoAlap::Szerkeszto(TMunkaForm& Form)
{
    SetMunka(Form.qMunka);
    TechnologiaRegisztracio::TTagSzerkeszto sz;
    TMunkaForm* f = &Form;
    // The functions keep this object and the form by pointer, so both must outlive the returned
    // record. The buttons are updated only for a part that was really created.
    sz.UjTag = [this, f]() {
        const int kod = UjTag();
        if (kod > 0)
            f->SetGombok(kod);
    };
    sz.EditTag = [this](int kod, int techkod) { EditTag(kod, techkod); };
    return sz;
}

void Regisztralas(const QString& Rutin, TPresenterGyar Gyar, TTervixListTagktg KtgProc)
{
    TechnologiaRegisztracio::SzerkesztoGyarRegisztralas(
        Rutin, [Gyar = std::move(Gyar), KtgProc = std::move(KtgProc)](
                   const TechnologiaRegisztracio::TTechRegisztracio& R, TMunkaForm& Form) {
            // Gyar is asked each time an editor is requested for a form, not at registration. The
            // pointer is used without being deleted here, so its lifetime is up to Gyar.
            TTagSzerkesztoAlap* p = Gyar(R, Form);
            TechnologiaRegisztracio::TTagSzerkeszto sz = p->Szerkeszto(Form);
            sz.KtgProc = KtgProc;
            return sz;
        });
}

void EredmenyMegjelenites(const TMentesEredmeny& Eredmeny)
{
    const QStringList uzenet = Eredmeny.Hibak + Eredmeny.Figyelmeztetesek;
    if (!uzenet.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(uzenet.join(QLatin1Char('\n')));
}

void GepSzinezes(TTagSzerkesztoAlap& P, QWidget* Gep)
{
    // A part whose machine is not in the list gets a reddish field; an empty style sheet takes the
    // colour away again.
    Gep->setStyleSheet(P.Tag()->Active() && !P.Tag()->IsEmpty() && !P.GepIsmert()
                           ? QStringLiteral("background-color: rgb(255, 128, 128)")
                           : QString());
}

void AblakosRegisztralas(const QString& Rutin, std::function<TForm*()> Keszites,
                         std::function<TTagSzerkesztoAlap*(TForm* Ablak, TDataSet* Munka)> Atadas)
{
    // Shared by all calls of the registered function, so the window is made on the first request
    // and then reused. If it has been destroyed, the QPointer is null and a new one is made.
    // Atadas runs on each request and so gets the current form's calculation.
    auto ablak = std::make_shared<QPointer<TForm>>();
    Regisztralas(Rutin, [ablak, Keszites = std::move(Keszites), Atadas = std::move(Atadas)](
                            const TechnologiaRegisztracio::TTechRegisztracio&, TMunkaForm& Form) {
        if (!*ablak) {
            *ablak = Keszites();
            Application()->OwnForm(*ablak);
        }
        return Atadas(*ablak, Form.qMunka);
    });
}

}  // namespace TagSzerkeszto
