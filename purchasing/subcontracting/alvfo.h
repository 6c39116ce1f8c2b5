#pragma once
// "Alvállalkozói feladatok": the subcontract orders of one job bag (a page
// of the job-bag editor, or a modal window) or of all job bags (the general
// list with its filters), their letters, deliveries and actions; the one
// routine that changes an order's state (with its history row), the
// deletion of an order letter, the link of an order to a connected
// installation on the print-shop network, and the clock time of a time text.

#include "framework/tervixformdevexunit.h"
#include "ui_alvfo.h"

#include <QString>

#include <functional>

class TDataSource;
class TPgTransaction;
class TFeljegyzesekForm;
class TGridSzinezes_Popup_Helper;
class TcxStyle;
class TTervixDiszpoData;
class TTervixQuery;
class TcxCustomGridRecord;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TAlvFoForm : public TTervixDevExForm, public Ui::TAlvFoForm {
    Q_OBJECT
public:
    explicit TAlvFoForm(QObject* AOwner = nullptr);
    ~TAlvFoForm() override;

    // TaskaDiszpo: the job bag's dispatch rows the dispatch steps add to.
    TTervixQuery *Alvrend, *Alvmeg, *Beszallitas, *TaskaDiszpo, *qPartnerek;
    TDataSource *dsAlvrend, *dsAlvmeg, *dsBeszallitas, *dsPartnerek;
    TTervixQuery* ProgSQL;   // the job bag's production programme
    TDataSource* dsProgSQL;
    TcxGridDBTableView *tvAlvrend, *tvLevelek, *tvBeszallitas, *tvProgram;
    // The embedded dispatch instruction lists of the order ("Diszpók", full
    // editing) and of its job bag ("Táska diszpói"); without the dispatch
    // subsystem none, and their tabs are hidden.
    TTervixDiszpoData *FDiszpolista = nullptr, *FTaskaDiszpolista = nullptr;
    // Tabs of the notes, the production programme, the job bag's dispatches
    // and the order's network messages.
    QWidget *tsFeljegyzesek, *tsProgram, *tsTaskaDiszpok, *tsUzenetek;
    TFeljegyzesekForm* FFeljegyzesekForm = nullptr;
    TGridSzinezes_Popup_Helper* FSzinHelperO = nullptr;   // row colours (general mode)
    bool FTaskas = false;
    int FTaskaszam = -1;   // the job bag of job-bag mode (internal number)
    // The host's save and check of the job bag, called before every change.
    std::function<void()> FTaskaMentesEsEllenorzes;

    // Job-bag mode: the orders of job bag Szam.
    void SetTaskahoz(int Szam);
    // General mode ("START"): the orders with the ticked filters.
    void SetSQL();
    // The visible tab of the current order.
    void SetAlTabla();
    void TaskaMentesEsEllenorzes();

    // Order buttons: a new task (-1) or plan (-2), change, close, delete,
    // history, copy to another subcontractor.
    void UjFeladat(int Mod);
    void btnModositClick();
    void btnTorlesClick();
    void btnLezarasClick();
    void btnTortenetClick();
    void btnKapottAjanlatbolClick();
    void btnUjFeladatAltalanosClick();
    void btnLevelEmailClick();
    void btnEmailClick();
    void btnUjUzenetClick();
    void btnAjanlatkeroClick();
    void btnMasolasClick();
    // A copy of an order of an earlier job bag: the one this job bag
    // repeats, or another one of its partner (MasikTaskabol).
    void Elozobol(bool MasikTaskabol);
    // Letter buttons: a new letter (or a copy of the selected one), view,
    // delete, the dispatch steps of the current letter.
    void UjLevel(bool Masolas);
    void btnMegnezClick();
    void btnLevelTorlesClick();
    void AlvSzallitas();
    void btnBeszallitasClick();
    void btnBejovoSzamlakClick();
    // The network link of the current order and letter.
    void CheckTvxConFeladas();
    // The styles of the list's cells: the row colour, a late next dispatch,
    // an order quantity of nothing.
    void CellaStilus(const TcxCustomGridRecord& Rekord, TcxGridDBColumn* Oszlop, TcxStyle*& Stilus);
    TcxStyle* FKiemeles = nullptr;

private:
    void ListaFrissites(int Kod);
    int Kod() const;
    int LevelKod() const;
    int TaskaKod() const;
    // The network messages of the current order's token; the tab is
    // disabled without one.
    void UzenetSzal();   // the current order's job bag (internal number)
    void CreateDiszpo();
};

namespace AlvFo {

// The form in job-bag mode (Taskas) or general mode.
TAlvFoForm* AlvFoFormLetrehozas(QObject* Owner, bool Taskas);
// The orders of job bag Szam in a modal window; "A táskához nincs
// alvállalkozói megrendelés!" without orders.
void AlvFo_Taskahoz(int Szam);

// History rows of the state changes (autolog type).
inline constexpr int AutologTipus = 13;

// Order states.
inline constexpr int AllapotUj = 0, AllapotTerv = 1, AllapotMegrendelve = 10, AllapotAtadva = 20,
                     AllapotBeerkezett = 30, AllapotTorolt = 90, AllapotLezart = 99;

// Sets the state and writes its autolog row, both or neither: a
// transaction of its own, or a savepoint of Tr. Nothing for an order that
// does not exist. Errors are raised.
void AlvrendAllapotBeallitas(int Kod, int Allapot);
void AlvrendAllapotBeallitas(TPgTransaction& Tr, int Kod, int Allapot);

// Deletes a letter with its shipments, items and part parameters. An error
// is shown and gives false; nothing is deleted then.
bool LevelTorles(int LevelKod);

// Network link of the order and its letter: for a subcontractor with a
// network code a 300 record of the letter, the order's token, and the 303
// record of the order when it has none yet. False when nothing was posted.
bool CheckTvxConFeladas(int RendKod, int LevelKod);

// The clock time written in a time text as a fraction of a day; 0 when it
// holds no time.
double IdoSzovegbol(const QString& Szoveg);

}  // namespace AlvFo
