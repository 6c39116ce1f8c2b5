#pragma once
// The presenter of a part editor, which every part editor configures: the
// part's data sets (the part row, the machine list, further rows of the
// part), the OK checks as a table of rule and exact message, the save
// through the costing engine in one transaction, the cost-list frame, the
// machine and material pickers, the lock of a closed calculation and the
// registration in the calculation editor. The windows only bind their
// controls to it; the tests drive it without a window.

#include "costing/editor/anyagvalaszto.h"
#include "costing/parts/technologiaregisztracio.h"
#include "platform/gui/forms.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class TPgTransaction;
class QWidget;
class TDataSet;
class TForm;
class TKtgListaFrame;
class TMunkaForm;
class TTervixQuery;

namespace TagSzerkeszto {

class TTagSzerkesztoAlap;


// Tiltas: the message is shown and the save refused; Kerdes: the question
// is asked and "Nem" refuses.
enum class TSzabalyFajta { Tiltas, Kerdes };

// One OK check: when Feltetel holds for the editor, Uzenet (or the text
// UzenetFv builds) is shown or asked; a refusal without a text shows
// nothing (the check has spoken for itself).
struct TOkSzabaly {
    QString Nev;
    TSzabalyFajta Fajta = TSzabalyFajta::Tiltas;
    std::function<bool(TTagSzerkesztoAlap& P)> Feltetel;
    QString Uzenet;
    std::function<QString(TTagSzerkesztoAlap& P)> UzenetFv;
    // Tiltas: a fired rule ends the walk (no later rule runs).
    bool Megallit = true;
    // Asked or shown only while no earlier rule refused.
    bool CsakHaRendben = false;
    // A refusal of this rule skips the rules with these names.
    QStringList Kihagy;
};

// A refusing rule and a question, for the rule tables.
TOkSzabaly Tiltas(const QString& Nev, std::function<bool(TTagSzerkesztoAlap& P)> Feltetel, const QString& Uzenet);
TOkSzabaly Kerdes(const QString& Nev, std::function<bool(TTagSzerkesztoAlap& P)> Feltetel, const QString& Uzenet);

// The outcome of the OK checks: whether the part may be saved, the texts
// shown or asked in order, and the names of the rules that refused.
struct TOkEredmeny {
    bool Rendben = true;
    QStringList Uzenetek;
    QStringList Elutasitok;
};

// A further data set of the part: SQL with one parameter (Parameter) bound
// to the part code on every load.
struct TAdatKeszlet {
    QString Nev;
    QString SQL;
    QString Parameter = QStringLiteral("kod");
    bool Szerkesztheto = false;
    QString Kulcs = QStringLiteral("kod");
};

// What one editor is.
struct TTagSzerkesztoLeiras {
    QString Nev;                // the editor class, for the log
    QString Felirat;            // the window caption
    int TechKod = 0;            // the technology of its parts
    QString TagSQL = QStringLiteral("select * from tag where kod=:kod");
    // The machine list; a :techkod parameter gets GepTechKod.
    QString GepSQL = QStringLiteral("select * from gep where techkod=:techkod and aktiv=true order by kod");
    int GepTechKod = -1;        // -1: TechKod
    std::vector<TAdatKeszlet> Adatok;
    // Further data sets whose parameter is bound to a column of the part row
    // instead of its code (set name -> column: the lists of the part's machine).
    QHash<QString, QString> AdatTagMezok;
    std::vector<TOkSzabaly> OkSzabalyok;
    // Part columns the engine's page-count check validates on every change.
    QStringList OldalEllenorzes;
    // The cost-list frame: filter, table, tools.
    QString KtgFilter = QStringLiteral("tag");
    QString KtgTabla = QStringLiteral("TagKtg");
    bool KtgSzerszam = true;
    // The material picker of the editor, in the given mode (the caller's
    // meaning); fills the part row in edit or insert state.
    std::function<TValasztasEredmeny(TTagSzerkesztoAlap& P, int Mod)> AnyagValasztas;
    // Completes a new part after the calculation's values and the machine.
    std::function<void(TTagSzerkesztoAlap& P)> UjTagAlap;
    // Final derivations on the part row, run by every save inside its
    // transaction just before the part is posted.
    std::function<void(TTagSzerkesztoAlap& P)> TagMentes;
    // Posts further rows of the part inside the save's transaction, after
    // the part and before the costing.
    std::function<void(TTagSzerkesztoAlap& P)> MentesElott;
    // Runs after every load.
    std::function<void(TTagSzerkesztoAlap& P)> Betoltve;
    // Runs once a new part is posted and loaded in edit state.
    std::function<void(TTagSzerkesztoAlap& P)> UjTagKesz;
    // The editor locks on a closed quote's calculation only (ajanlat >= 1),
    // not on every closed calculation outside a job bag.
    bool AjanlatZarolas = false;
    // Logged at the start of an edit of the editor's own parts and at the
    // end of every edit call (empty: nothing).
    QString ModositasKezdete, ModositasVege;
};

// The outcome of a save: saved (committed), costed, the engine's warnings
// and errors (never shown by the costing itself), and the OK checks.
struct TMentesEredmeny {
    bool Mentve = false;
    bool Kalkulalva = false;
    TOkEredmeny Ellenorzes;
    QStringList Figyelmeztetesek;
    QStringList Hibak;
};

class TTagSzerkesztoAlap {
public:
    explicit TTagSzerkesztoAlap(TTagSzerkesztoLeiras Leiras, QObject* Owner = nullptr);
    ~TTagSzerkesztoAlap();
    TTagSzerkesztoAlap(const TTagSzerkesztoAlap&) = delete;
    TTagSzerkesztoAlap& operator=(const TTagSzerkesztoAlap&) = delete;

    const TTagSzerkesztoLeiras& Leiras() const { return FLeiras; }
    TTagSzerkesztoLeiras& Leiras() { return FLeiras; }

    // ---- data sets
    TTervixQuery* Tag() const;
    TTervixQuery* Gep() const;
    // A further data set by its name; raises for an unknown name.
    TTervixQuery* Adat(const QString& Nev) const;
    // Reopens a further data set on the part's current values (after a
    // change of the column it follows).
    void AdatUjranyitas(const QString& Nev);
    // The calculation row the editor works for (the calculation editor's).
    TDataSet* Munka() const { return FMunka; }
    void SetMunka(TDataSet* Munka) { FMunka = Munka; }
    int TagKod() const;
    // An integer (double, text) column of the part row; 0 (empty) for null.
    int Egesz(const QString& Mezo) const;
    double Szam(const QString& Mezo) const;
    QString Szoveg(const QString& Mezo) const;

    // ---- load, new part, close
    // Reopens the part by code in edit state, the further sets by its code
    // and the machine list when closed.
    void TagBetoltes(int Kod);
    // Appends a part filled from the calculation with the default machine
    // and the editor's technology, runs UjTagAlap and the material picker in
    // Mod; a cancelled picker cancels the row (false). Otherwise the part is
    // posted with its automatic costs and loaded (true).
    bool UjTagLetrehozas(int AnyagMod);
    // Deletes the loaded part with its rows ("Mégsem" of a new part).
    void UjTagElvetes();
    // Cancels pending edits and closes the sets.
    void Bezaras();

    // ---- machine
    void GepMegnyitas(bool Ujra = false);
    // The machine whose alap is set, else the first; -1 for an empty list.
    int AlapGep() const;
    // The part's machine is in the list.
    bool GepIsmert() const;
    // A change of the machine master reopens the machine list, then Utana
    // runs; the subscription ends with Ablak.
    void GepErtesitesBekotes(QObject* Ablak, std::function<void()> Utana = {});

    // ---- material
    TValasztasEredmeny AnyagValasztas(int Mod);

    // ---- OK checks
    // The table's rules in order; texts go through the dialog service
    // (questions answered there) when Parbeszed is set, else questions
    // count as "Igen".
    TOkEredmeny OkEllenorzes(bool Parbeszed = true);

    // ---- save
    // The OK checks, then in one transaction: the part and its further sets
    // are posted, MentesElott runs, the cost lines of the frame are saved
    // and the calculation is costed by the engine. A failing costing undoes
    // only what the costing wrote: the part is kept, Kalkulalva is false and
    // the errors say why; any other failure undoes the whole save and
    // raises. The part is reloaded in edit state afterwards.
    TMentesEredmeny Mentes(bool Parbeszed = true);
    // Mentes with the dialogs, and the costing's errors and warnings shown
    // in one message; true when saved (the window may close with OK).
    bool OkMentes();
    // The same without the OK checks ("Számol" of the editors): posts,
    // costs and reloads; Ellenorzes stays empty. In a transaction of its
    // own, or in a savepoint of the caller's.
    TMentesEredmeny Szamolas();
    TMentesEredmeny Szamolas(TPgTransaction& Tr);
    // The same without the checks and the costing: posts in one
    // transaction (the embedded save and the editors' own buttons), or in a
    // savepoint of the caller's.
    void Iras();
    void Iras(TPgTransaction& Tr);

    // ---- lock
    // A calculation is closed for editing when lezart is set and it
    // belongs to no job bag.
    static bool MunkaLezart(TDataSet* Munka);
    // lezart set on a calculation of a quote (ajanlat >= 1).
    static bool AjanlatLezart(TDataSet* Munka);
    // The lock rule of the editor's description.
    bool Zarolando(TDataSet* Munka) const;
    bool Lezart() const { return FLezart; }
    void SetLezart(bool Value);
    std::function<void(bool Lezart)> LezartValtozott;

    // Further rows the window keeps (a lamination panel's), posted by
    // Iras inside its transaction after MentesElott.
    std::vector<std::function<void()>> MentesKiegeszitesek;

    // ---- cost-list frame
    // Creates the frame in Hely with the editor's filter, table and tools.
    TKtgListaFrame* KtgFrameLetrehozas(QWidget* Hely);
    TKtgListaFrame* KtgFrame() const { return FKtgFrame; }

    // ---- the modal flows of the calculation editor
    // Shows the editor's window modally; true for OK. Unset: OK.
    std::function<bool(TTagSzerkesztoAlap& P)> Megjelenites;
    // The new-part button: UjTagLetrehozas(1), show, keep or delete; the
    // code of the new part, -1 when nothing was kept.
    int UjTag();
    // Edits a part of the editor's technology; false for another one.
    bool EditTag(int Kod, int Techkod);
    // What the registration hands to the calculation editor.
    TechnologiaRegisztracio::TTagSzerkeszto Szerkeszto(TMunkaForm& Form);

private:
    // Kulso: the caller's transaction, or none for a one-shot.
    TMentesEredmeny Szamolas(TPgTransaction* Kulso);
    void Iras(TPgTransaction* Kulso);
    void Nyitas(TTervixQuery* Q, const QString& Param, int Kod);
    void AdatNyitas(size_t I, int Kod);

    TTagSzerkesztoLeiras FLeiras;
    QObject* FOwner;
    std::unique_ptr<QObject> FSajatOwner;
    TTervixQuery* FTag = nullptr;
    TTervixQuery* FGep = nullptr;
    std::vector<TTervixQuery*> FAdatok;
    TDataSet* FMunka = nullptr;
    TKtgListaFrame* FKtgFrame = nullptr;
    bool FLezart = false;
};

// Registers an editor under its routine's name: the factory makes the
// presenter (once) for the calculation editor, whose calculation row it
// uses, and hands over its new-part and edit operations and its cost
// procedure (none when KtgProc is empty).
using TPresenterGyar =
    std::function<TTagSzerkesztoAlap*(const TechnologiaRegisztracio::TTechRegisztracio& R, TMunkaForm& Form)>;
void Regisztralas(const QString& Rutin, TPresenterGyar Gyar, TTervixListTagktg KtgProc = {});

// The costing's errors and warnings of a save, shown once through the
// dialog service; nothing when there are none.
void EredmenyMegjelenites(const TMentesEredmeny& Eredmeny);
// The machine combo: light red (colour value 8421631) while the part's
// machine is not among the editor's active machines, else the window colour.
void GepSzinezes(TTagSzerkesztoAlap& P, QWidget* Gep);
// Registers an editor window under its routine's name: Keszites makes it
// once for the program run (the application owns it); Atadas, at every
// hand-over, binds it to the calculation editor's calculation row and
// returns its presenter.
void AblakosRegisztralas(const QString& Rutin, std::function<TForm*()> Keszites,
                         std::function<TTagSzerkesztoAlap*(TForm* Ablak, TDataSet* Munka)> Atadas);
// The same for a window class with SetMunkaDataSet and Presenter; Elotte
// runs before each hand-over.
template <class TAblak>
void AblakosRegisztralas(const QString& Rutin, std::function<void()> Elotte = {})
{
    AblakosRegisztralas(
        Rutin, [] { return static_cast<TForm*>(new TAblak()); },
        [Elotte = std::move(Elotte)](TForm* Ablak, TDataSet* Munka) {
            if (Elotte)
                Elotte();
            auto* a = static_cast<TAblak*>(Ablak);
            a->SetMunkaDataSet(Munka);
            return &a->Presenter();
        });
}

// Registers an editor with its window, one of each for the program run:
// the window is refreshed and shown modally for the calculation editor.
template <class TAblak>
void LeirasosRegisztralas(const QString& Rutin, std::function<TTagSzerkesztoLeiras()> Leiras,
                           TTervixListTagktg KtgProc = {})
{
    Regisztralas(
        Rutin,
        [Leiras = std::move(Leiras)](const TechnologiaRegisztracio::TTechRegisztracio&, TMunkaForm&) {
            static TTagSzerkesztoAlap* p = nullptr;
            static TAblak* ablak = nullptr;
            if (!p) {
                p = new TTagSzerkesztoAlap(Leiras());
                ablak = new TAblak(*p);
                p->Megjelenites = [](TTagSzerkesztoAlap&) {
                    ablak->Frissites();
                    return ablak->ShowModal() == mrOk;
                };
            }
            return p;
        },
        std::move(KtgProc));
}

}  // namespace TagSzerkeszto
