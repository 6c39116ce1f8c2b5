#pragma once

// The Tolvenk job-bag data form: the parts of a job with their cost lines
// and the job's own lines, the code lists the quote editor shares, and the
// page ("Paraméterek") the job-bag editor embeds.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkadatlap.h"

#include <QString>
#include <QStringList>

class TClientDataSet;
class TPgTransaction;
class TDataSet;
class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBTableView;

namespace TolvenkAdatlap {

// The imposition kinds (kod, nev): 0 "S-W", 1 "Bef.", 2 "Buk.".
TClientDataSet* Kilovesnevek();

// Whether a part is marked "!" in the part grid: anything but a plain part
// of the job's size and copies with every setting at its default.
struct TJelTag {
    bool Fixpld = false;
    double Db = 0, MeretX = 0, MeretY = 0;
    bool Montir = true, Masol = true, Nobeig = true;
    int Csomagolas = 0;
    double Plushoz = 0, Plushoz2 = 0;
    int Mutacio = 0, Mutacio2 = 0, Mutacio3 = 0, Lemezcsere = 0;
};
bool TagJel(const TJelTag& T, double MunkaPld, double MunkaX, double MunkaY);

// The defaults of a new part of job Munka (its size when the job has no
// third dimension).
void UjTagAlapertekek(TDataSet* Tag, TDataSet* Munka);
// The defaults of a new cost line of part or job Kod.
void UjSorAlapertekek(TDataSet* Sor, int Kod);

// Which cost lines a statement works on.
enum class TSorok { Tag, Munka };

// A cost line of cost type Ktg appended to part or job Kod; for a part, a
// cost type with a colour (0 or more) gives the part its colour. The new id.
int KtgFelvetel(TSorok Sorok, int Kod, int Ktg);
// F9 of a line: its copy as the last line; Ctrl+F9 (Athelyez): the copy
// replaces it. The new id.
int SorMasolas(TSorok Sorok, int Id, bool Athelyez);

// F9 of a part: the part (all but its key) with its cost lines, die links
// and ink rows, in one transaction. The new part's kod.
int TagMasolas(int Tag);
// F8 of a part: its cost lines and the part, after the production schedule
// check of a job bag's part, in one transaction; errors pass on.
void TagTorles(int Tag);
// The split after posting a part: a new part of Maradek pages with the
// part's cost lines, this part's pages reduced by them (and its work-and-turn
// cleared when the rest fills whole sheets), in one transaction. The new kod.
int TagBontas(int Tag, int Maradek);
// The split in the part editor: a part of Oldal pages copied from part Tag
// (already reduced by them) with its cost lines, taking the work-and-turn
// and imposition the part had before, in a savepoint of the caller's
// transaction. The new kod.
int ReszformaMasolat(TPgTransaction& Tr, int Tag, int Oldal, bool Sf, int Kiloves);
// The question of the split.
QString BontasKerdes(int Maradek);
// After a part of Tag was posted: the split of its rest pages offered
// (the double-production rule with dupla), made on Igen (a failure shown)
// and the parts re-read on the part. True when the split was made.
bool BontasFelajanlas(TDataSet* Tag);

// Registers the page with the job-bag editor and the edition's hook that
// reloads it.
void Regisztralas();

}  // namespace TolvenkAdatlap

// The data form itself: never a window, its layout the editor's page.
class TTolvenkData : public TTervixDevExForm, public Ui::TTolvenkData {
    Q_OBJECT
public:
    using TSorok = TolvenkAdatlap::TSorok;
    explicit TTolvenkData(QObject* AOwner = nullptr);
    ~TTolvenkData() override;

    TTervixQuery *Taskatag, *Tagktg, *MunkaKtg, *KtgTagos, *KtgMunka, *Gep, *Tagtipus, *Hanyadik, *CheckMV;
    TDataSource *dsTaskatag, *dsTagktg, *dsMunkaKtg, *dsKtgTagos, *dsKtgMunka, *dsMunka;
    TcxGridDBTableView *tvTagok, *tvTagktg, *tvMunkaKtg, *tvKtgTagos, *tvKtgMunka;

    // The editor it serves (nullptr: loaded by job only).
    TTaskaForm* Szerkeszto = nullptr;

    // Loads the page for the editor's job bag.
    void TolvenkParambetoltes();
    // Reopens the parts and lines of job MunkaKod.
    void Megnyitas(int MunkaKod);
    // F12: the edition's run on the job, the current part kept.
    void Ujrakalkulalas();
    // Before the editor closes: edits finished, the parts and lines closed.
    void Bezaras();
    // The part checks of the current part; the indicator shows when it has
    // any. The warnings.
    QStringList Ellenorzes();
    // The check window on the current part's warnings (F2, the indicator).
    void EllenorzesMutatas();

    // The keys of the part grid, the line grids and the cost-type lists.
    void TagBillentyu(int Key, Qt::KeyboardModifiers Shift);
    void SorBillentyu(TSorok Sorok, int Key, Qt::KeyboardModifiers Shift);
    void KtgFelvesz(TSorok Sorok);

    // "Megnyitás": the part editor on the current part; OK posts it.
    void TagMegnyitas();

    // The cut sheet of the current part from its raw sheet and cut count.
    void VagottIvSzamitas();

private:
    // The constructor's steps.
    void Adatkeszletek();
    void Racsok();
    void Billentyuk();
    // The handlers of the data sets and grids, on_<control>_<event>.
    void on_Taskatag_NewRecord(TDataSet* d);
    void on_Taskatag_AfterScroll(TDataSet*);
    bool on_gridTagok_KeyDown(int k, Qt::KeyboardModifiers s);
    bool on_gridKtg_KeyDown(TSorok sorok, int k);
    int MunkaKod() const;
    void Hiba(const std::exception& E);
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    int FMunkaKod = -1;
};
