#pragma once
// The job-bag editor ("Táska szerkesztő"): one job bag at a time with its
// job, parts, invoice lines, to-dos and packing rows, held under the job
// bag's record lock, which moves with the editor from job bag to job bag.
// The unit's routines create the one editor, open job bags in it and make
// new job bags (empty, from a quote version, as a copy).

#include "framework/tervixformdevexunit.h"
#include "jobbag/taskafolyamat.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixDiszpoData;
class TTervixQuery;
class TTvxRekordZarolo;
class TVisszaForm;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;
class TcxStyle;
class TButton;
class TTaskaForm;
namespace Ui {
class TTaskaForm;
}

// The loader of one borrowed page of the page tree: the page item and the
// load and close events of the satellite window shown in it.
class TLapBetolto : public QObject {
    Q_OBJECT
public:
    explicit TLapBetolto(QObject* AOwner = nullptr) : QObject(AOwner) {}
    QWidget* LayoutLap = nullptr;
    std::function<void(TLapBetolto* Sender)> Lapbetoltes;
    std::function<void(TLapBetolto* Sender)> Lapbezaras;
    // Hands a borrowed layout back to its window.
    void Formbezaras();
};

// One node of the page tree (the columns of its row).
struct TTaskaNode {
    int tckod = 0;
    QString tcNev, tcLapnev, tcCaption;
    int tcSzin = -1;
    bool tcBold = false;
    int Kep = -1;
    TLapBetolto* tcLb = nullptr;
    QTreeWidgetItem* Item = nullptr;
};

class TTaskaForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTaskaForm(QObject* AOwner = nullptr);
    ~TTaskaForm() override;

    // --- datasets
    TTervixQuery* Taska;
    TDataSource* TaskaSource;
    TTervixQuery* Munka;
    TDataSource* MunkaSource;
    TTervixQuery* TaskaTag;
    TDataSource* TagSource;
    TTervixQuery* TaskainfoSQL;
    TTervixQuery* Szamla;
    TDataSource* SzamlaSource;
    TTervixQuery* Todo;
    TTervixQuery* TaskaVissza;
    TDataSource* VisszaSource;
    TTervixQuery* EsemenySQL;
    TTervixQuery* TaskaImprimalok;
    TTervixQuery* Taskakiszereles;
    TClientDataSet* Allapot;
    TClientDataSet* MemTaska;
    TTervixDiszpoData* FTaskaDiszpo;
    TDataSource* DiszpoSource;

    // --- controls (of the form's design)
    TcxDBTextEdit *TASKASZAM, *CIM, *UNY;
    QComboBox *UtanCombo, *AllapotCombo;
    TButton *Elozo, *Kovetkezo, *btnKilepes, *Lezarasbtn, *btnLezaras3, *btnKalkModositas, *btnTaskaMasolas;
    QTreeWidget* TaskaMenu;
    QStackedWidget* pageFo;
    QTextEdit* TaskaFeladatok;
    QLabel *lcTaskaFeladatok, *LezartaDatum, *LezartaNev;
    QCheckBox* cbTorolt;
    // The named items of the surface, by name (layout items, pages).
    QWidget* Item(const QString& Nev) const;

    // --- state
    QString FElozo_TaskaCim;
    int FCRMDb = 0;
    bool FVanAlv = false;
    bool FMegnyitottak = false;
    bool TagModositasvan = false;
    int FEredetiAllapot = 0;
    bool AjanlatNyitas = false;
    int AjanlatNyitasSzam = 0;
    int AjanlatNyitasVerzio = -1;
    bool EgyszeruMod = false;
    int EgyszerutechKod = -1;
    std::function<void(QObject* Sender)> OnTaskaLezaras;
    std::function<void()> FOn_Selund_Taska_Vovidev_Feladas;

    // --- the record lock of the loaded job bag
    // The internal number the editor holds locked; 0 for none.
    int ZaroltSzam() const;
    // Takes the lock of job bag Szam (moving it from the one held); raises
    // with the holder's name when another session holds it.
    void ZarAtvetel(int Szam);
    void ZarFeloldas();
    // The last GetTaska was refused by another session's lock (it said so).
    bool FZarMegtagadva = false;

    // --- creation and set-up
    void InitForm();
    void TaskaFormLetrehozas();
    void SetTaskaMod(bool aEgyszeru, int atechKod);
    void SetTaskaTipus();
    void SetLezart(bool aLezart);
    void cbToroltClick();

    // --- loading
    bool GetTaska(const QString& Taskaszam);
    void TablakBezarasa();
    void MemTaskaBetoltes();
    void SetLapokEsDatasettek();
    void UtanComboChange();
    void SetUnyGomb();
    TTervixDiszpoData* TaskaDiszpo();

    // --- moving between job bags and closing
    void ElozoClick();
    void KovetkezoClick();
    void Ugrastaskara(const QString& Taskaszam);
    void btnLezaras3Click();
    void LezarasbtnClick();
    void SetTaskaLezaras();
    void btnKilepesClick();
    bool FormCloseQuery();
    // True when the editor may close (the close action was not "none").
    bool FormClose();
    // The close query and the close steps as the modal end runs them.
    bool Bezaras();

    // --- saving
    void TaskaMentesEsEllenorzes();
    QString GetPrinectLink();
    // One line of the warnings panel.
    void TaskaFeladatSorPublic(const QString& Szoveg, const QColor& Szin, bool Felkover);

    // --- page tree
    void CreateTaskaNodes();
    void CreateTaskaListaNode(const QString& aSzulo, const QString& aNev, TLapBetolto* aLb, int aColor, bool aBold,
                              int aStateIndex, const QString& aLap, const QString& aCaption);
    void SetTaskaListaNode(const QString& aNev, const QString& aCaption, int aEnabled, int aColor, int aBold,
                           int aStateIndex);
    void UpdateTaskaNodes(bool mind, const QString& NodeNev);
    void TaskaMenuSelectionChanged();
    bool ValasztNode(const QString& aNev);
    const TTaskaNode* Node(const QString& aNev) const;
    // Runs over every loader: 0 load, 1 close, 2 hand the layouts back.
    void LapBetoltokBejarasa(int Muvelet);

    // --- jobwire: command buttons, actions and the dispatch page (taska_parancsok.cpp)
    // The value of a deadline field as it was when the field was entered.
    QVariant todoDatumValtozas;
    TcxGrid* cxGridDiszpo = nullptr;
    TcxGridDBTableView* gvDiszpo = nullptr;
    TcxGridDBColumn *gcDiszpoPld = nullptr, *gcDatum = nullptr, *gcDiszpoMegjegyzes = nullptr;
    TcxStyle *FStyleSzallithato = nullptr, *FStyleKesz = nullptr, *FStyleFix = nullptr;
    // Connects the buttons, the date fields and the dispatch grid (once).
    void ParancsokBeallitasa();
    // After a job bag is loaded: the cancel caption and the dispatch locking.
    void ParancsokBetoltes();
    TButton* Gomb(const QString& Nev) const;
    void btnTaskatorlesClick();
    void btnFolyamatClick();
    void btnFolyamat2Click();
    void btnVisszamondvaClick();
    void SetbtnVisszamondva();
    void DatummezoEnter(QObject* Sender);
    void DatummezoExit(QObject* Sender);
    void cxDBDateEdit7Exit();
    void SetSzallitasGombok();
    void CheckDiszpoOpen();
    // The keys of the selected data rows of the dispatch grid.
    QList<int> KijeloltDiszpoKodok() const;
    // Reopens the dispatch list on the same line.
    void DiszpoFrissites();
    void btnujdiszpoClick();
    void BitBtn22Click();
    void btnDiszpoTorlesClick();
    void btnSzallithatoClick();
    void btnSzallitoClick();
    void btnTekercsekClick();
    void BitBtn39Click();
    void BitBtn52Click();
    void BitBtn8Click();
    void DiszpoMasolasEgy(bool Masolas);
    // Moves every delivery date of the job bag by the button's tag in days.
    void DiszpoDatumEltolas(int Nap);
    void btnTaskaNyomtatas2Click(bool Egyedi);
    void btnPrinectLinkClick();
    void btnHeidiClick();
    void btnCRM1Click();
    // Buttons enabled only while their window is assigned.
    std::vector<std::pair<QPointer<QWidget>, std::function<bool()>>> FGombFeltetelek;
    // --- end of jobwire

    // --- partner panel, calculated fields and field handlers
    // (taska_partner.cpp, taska_szamitott.cpp, taska_koltseg.cpp, taska_vissza.cpp)
    QLineEdit *tePartnernev, *eKapcs, *Cimkenev, *teSzigcikknev;
    QTextEdit* memoSzamlainfo2;
    QLabel *StopSign, *StopSign2;
    QWidget* lcSorszamos;
    QComboBox* CegCombo;
    // The partner panel: name, contract, payment and warning texts, keeper, stop signs.
    void FillszamlaMemo();
    // The text FillszamlaMemo put into the memo (lines separated by CR).
    QString SzamlaInfoSzoveg() const { return FSzamlaInfo; }
    void SzamlaAfterInsert(TDataSet* d);
    void CheckSzamlaOpen();
    void CegComboChange();
    QString SetCimkeSzoveg();
    void CimkenevPropertiesButtonClick();
    void SetLCSorszam();
    // The commission of Jutalek percent on the invoiced amount, truncated.
    static qint64 JutalekFt(double Szamlazott, double Jutalek);
    void TaskaTagCalcFields(TDataSet* d);
    void GyekesComboEnter();
    void GyekesComboExit();
    void TerhelesUjranyitas();
    void SetProblemaBtn();
    std::function<void()> OnTerhelesUjranyitas;
    std::function<void()> On_TaskaCeg_Valtas;
    // The invoicing window's memo of the partner panel's text, when it exists.
    static std::function<void(const QString& Szoveg)> SzamlaInfoMemoProc;
    // The actual costs of the job from operations, stock vouchers and supplier invoices.
    void SetTenyErtekek();
    // The consequences of a product category; Sender: the category control, or none for kateg.
    void SetTermekKateg(TcxDBTextEdit* Sender = nullptr);
    void TaskaCalcFields(TDataSet* d);
    // Partner and contact change, and the switch to the job bag's quote.
    void btnPartnerValtasClick();
    void btnKalkvaltasClick();
    // The letter editor while a confirmation is being written.
    TVisszaForm* VisszaForm = nullptr;
    // A stored confirmation letter into the letter editor as a new letter.
    void CopyVisszalevel(int Kod);
    void Megnez();
    // The production, machine and material type of the job for the ZUP posting.
    void btnZUPfeltoltesClick();
    // --- end of the partner panel block

protected:
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;
    void DoShow() override;

private:
    void TaskaBeforePost(TDataSet* d);
    void TaskaFeladatSor(const QString& Szoveg, const QColor& Szin, bool Felkover);
    void TodoAllapotKijelzes(const QString& NodeNev, int Tipus, TButton* Gomb);
    void NodeFestes(TTaskaNode& n);
    bool Ugras(const QString& Cel, const QString& Kezdet, const QString& Vege);

    std::unique_ptr<Ui::TTaskaForm> FUi;
    std::unique_ptr<TTvxRekordZarolo> FZarolo;
    int FZaroltSzam = 0;
    std::map<QString, TTaskaNode> FNodes;
    QStringList FNodeSorrend;
    int FNodeTag = 0;
    bool FZarasFut = false;
    // partner panel block
    void PartnerPanelLetrehozas();
    void PartnerPanelBetoltes();
    QString FSzamlaInfo;
    int FGyekesEmlek = 0;
};

// Job bags deleted in the editor, and the to-do types touched since the load.
extern bool TaskaToroltJelzo;
extern unsigned ErintettTodoTipusok;

namespace Taska {

// The one editor; nullptr until TaskaSzerkesztoLetrehozas made it.
TTaskaForm* TaskaForm();
void TaskaSzerkesztoLetrehozas();
// Frees the editor (the end of the program and the tests).
void TaskaSzerkesztoFelszabaditas();

bool TaskaSzerkesztoMegnyitas(const QString& Taskaszam);
bool TaskaSzerkesztoMegnyitas2();
bool UjUresTaska(int Partner, int Kontakt, int Kateg, const QString& Cikkszam, const QString& Taskaszam,
                 int EgyszeruTechkod, bool EgyszeruMod, const QString& Rendszam, int Projekt, const QString& Cim,
                 bool Megnyitas, int& Szam);
bool TaskaAjanlatbol(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int MunkaKod, bool Megnyitas);
// Callback gets the new job bag's record; Elore: "name=value" lines that
// preset the copy options.
bool TaskaMasolas(int RegiSzam, int& UjSzam, bool NyitasEsSzamolas,
                  const std::function<void(TDataSet* UjTaska)>& Visszahivas = {}, int Partner = 0,
                  const QStringList& Elore = {});
void TaskaRekordMasolas(TDataSet* UjTaska, int RegiSzam, QStringList& Naplo, bool VerzioMasolas);
bool TaskaNyomtatasNaplozas(int Szam, const QString& Taskaszam, QString& HibaSzoveg);
// Refills the warnings panel of the editor (Form, else the one editor).
void TaskaFeladatBeallitas(TTaskaForm* Form = nullptr);

// The sheet archiving of the job-bag sheets (their own subsystem); unassigned
// nothing is archived.
extern std::function<bool(int Szam, const QString& Taskaszam, QString& HibaSzoveg)> TaskaKepArchivalasProc;
// The recalculation of the copy's job in the calculation editor; unassigned
// it is skipped.
extern std::function<bool(int MunkaKod, const QString& Caption, TDataSet* Taska)> MunkaModositasProc;
// The dispatch rows of a copy (the dispatch page's routine); unassigned none
// are copied.
extern std::function<void(int UjSzam, int RegiSzam, bool AlvIs, bool Raklapozas)> DiszpoMasolasProc;
// The chooser of related job bags; returns the chosen number or empty.
extern std::function<QString(const QString& Taskaszam)> KapcsolodoTaskaValasztasProc;
// Satellite pages of the tree by node name: their load and close events.
extern std::map<QString, std::function<void(TTaskaForm* Form, QWidget* Lap, bool Betoltes)>> LapBetoltoProcok;

// --- jobwire: the windows the command buttons open, of their own subsystems;
// a button whose window is unassigned is disabled.
// The forwarding dialog of the flow start: caption and date preset; false
// when cancelled.
extern std::function<bool(const QString& Felirat, TDateTime Datum, TaskaFolyamat::TFolyamatLepes& Lepes)>
    TovabbKuldDialogusProc;
// The process-flow search run on the job-bag number.
extern std::function<void(const QString& Taskaszam)> FolyamatKeresesProc;
// A new CRM entry for the partner (data type 2); true when one was made.
extern std::function<bool(int Partner, int Adattipus, const QString& Cim, const QString& Taskaszam)> UjCRMEsemenyProc;
extern std::function<void(int Adattipus, const QString& Taskaszam)> CRMListaProc;
// Windows on the job bag by its internal number or its job-bag number.
extern std::function<void(const QString& Taskaszam)> HibalapokProc;       // nonconformity sheets
extern std::function<void(int Szam)> IvsorrendProc;                       // sheet order, modal
extern std::function<void(int Szam)> LemezreKuldesProc;                  // plate copies
extern std::function<void(const QString& Taskaszam)> ProofOraProc;        // proof items
extern std::function<void(const QString& Taskaszam)> HeidelbergTaskaFeladasProc;
extern std::function<void(const QString& Taskaszam)> HeidiFeladasNaploProc;  // the press workflow submissions
// The individual print of the job-bag sheet (target, tray, copies).
extern std::function<void(const QString& Taskaszam)> EgyediTaskaNyomtatasProc;
// The dispatch insert of a dispatch line for the job bag.
extern std::function<void(int DiszpoKod, int Szam)> DiszpoInzertProc;
// Picks a job bag of the partner; its internal number or 0.
extern std::function<int(int Partner)> PartnerTaskaValasztasProc;
// --- end of jobwire

}  // namespace Taska
