#pragma once
// The job-bag editor ("Táska szerkesztő"): one job bag at a time with its
// job, parts, invoice lines, to-dos and packing rows, held under the job
// bag's record lock, which moves with the editor from job bag to job bag.
// The unit's routines create the one editor, open job bags in it and make
// new job bags (empty, from a quote version, as a copy).

#include "costing/engine/tagtechformkezelo.h"
#include "framework/tervixformdevexunit.h"
#include "jobbag/masolasopciok.h"
#include "jobbag/taskafolyamat.h"
#include "ui_taska.h"

#include <QColor>
#include <QDateTime>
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
class QEvent;
class QPoint;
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
class TPgTransaction;
class TTervixDiszpoData;
class TTervixQuery;
class TTvxRekordZarolo;
class TVisszaForm;
class TVQNXTVForm;
class TImageList;
class TRichEditFrame;
class TcxDBNevComboBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;
class TcxStyle;
class TButton;
class TTaskaForm;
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

class TTaskaForm : public TTervixDevExForm, public Ui::TTaskaForm {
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
    QTextEdit* TaskaFeladatok;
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
    // An installation's own settings of a job bag just loaded, after the editor's.
    std::function<void()> BetoltesUtan;

    // --- the record lock of the loaded job bag
    // The internal number the editor holds locked; 0 for none.
    int ZaroltSzam() const;
    // Takes the lock of job bag Szam (moving it from the one held); raises
    // with the holder's name when another session holds it.
    void ZarAtvetel(int Szam);
    void ZarFeloldas();
    // The last GetTaska was refused by another session's lock (it said so).
    bool FZarMegtagadva = false;
    // The partner whose record the running load has just read (0 outside a
    // load): the load's later checks of the same partner read no more.
    int FrissPartner() const { return FFrissPartner; }

    // --- creation and set-up
    void InitForm();
    void TaskaFormLetrehozas();
    void SetTaskaMod(bool aEgyszeru, int atechKod);
    // Fills the state selector from Allapot; Szurt: only the codes below 99.
    void AllapotListaSzures(bool Szurt);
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
    // An edition's close check in place of the editor's own: it runs on each
    // close query and calls FormCloseQuery at its end for the editor's own
    // checks. BezarasElottiLepes runs first when the editor closes;
    // SajatNyomtatas takes the clicks of both job-bag print buttons.
    std::function<bool()> SajatZarasEllenorzes;
    std::function<void()> BezarasElottiLepes;
    std::function<void(bool Egyedi)> SajatNyomtatas;
    bool FSajatZarasFut = false;
    // An installation's page: Tartalom (owned by the editor from now on) on
    // a page "lap_" + Nev, its node Nev under Szulo with Felirat.
    void TelepitesiLap(QWidget* Tartalom, const QString& Szulo, const QString& Nev, const QString& Felirat);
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
    // The partner panel: name, contract, payment and warning texts, keeper, stop signs.
    void FillszamlaMemo();
    // The text FillszamlaMemo put into the memo (lines separated by CR).
    QString SzamlaInfoSzoveg() const { return FSzamlaInfo; }
    void SzamlaAfterInsert(TDataSet* d);
    void CheckSzamlaOpen();
    void CegComboChange();
    // PartnerFrissites false: the partner record read just before serves.
    QString SetCimkeSzoveg(bool PartnerFrissites = true);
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
    // The actual costs of the job from operations, stock vouchers and supplier invoices.
    void SetTenyErtekek();
    // Installation pages that add their own items to the actual costs, run
    // after the editor's own figures are posted.
    std::vector<std::function<void()>> TenyErtekKezelok;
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

    // --- joba: costing actions, confirmation letters, sheet and command buttons
    // (taska_kalkulacio.cpp, taska_levelek.cpp, taska_gombok.cpp)
    // The embedded part editors of the simple mode, by technology.
    TTagTechFormKezelok TagTechFormKezelok;
    // The part editor of the simple mode's technology; nullptr outside it.
    TTagTechFormKezelo* AktivTechFormKezelo();
    // The change button as the part editor's save (true) or as the change.
    void SetModositasGomb(bool Mentes);
    void btnKalkModositasClick();
    void Rekalktaska();
    // "Nettó kg:" (tdsuly, else the job's suly) and "g/pld:" (grams per copy).
    void SulyMezokBeallitasa();
    static double GrammPerPeldany(double NettoKg, double Pld);
    void TagFormElmentveEvent(QObject* Sender);
    void btnTaskaMunkacsereClick();
    void BitBtn44Click();
    void BitBtn12Click();
    // The confirmation list of pageVissza.
    TcxGrid* cxGridVissza = nullptr;
    TcxGridDBTableView* gvVissza = nullptr;
    // "Új levél" (Tag 0) and "Másik táskából" (Tag 1).
    void BitBtn7Click(int Tag);
    void BitBtn35Click();
    void BitBtn55Click();
    void cxButton37Click();
    void cxButton35Click();
    void cxButton27Click();
    // Small command buttons (taska_kisgombok.cpp).
    void BitBtn5Click();
    void ProblemaBtnClick();
    void BitBtn79Click();
    void cxButton3Click();
    void cxButton16Click();
    void cxButton18Click();
    void cxButton23Click();
    void cxButton10Click();
    void cxButton1Click();
    void cxButton5Click();
    void cxButton38Click();
    void cxButton39Click();
    void btnAnyagleMesszeClick();
    // The far material date: the last moment of Ma's year, from November on
    // of the year 90 days ahead.
    static QDateTime AnyagleMessze(const QDate& Ma);
    void Button2Click();
    void SablonListaBetoltes();
    void KisGombokParancsai();
    // Connects button Nev to Tennivalo; with Feltetel the button is enabled
    // while it holds (checked again when the job bag changes).
    void GombKapcsolas(const char* Nev, std::function<void()> Tennivalo, std::function<bool()> Feltetel = {});
    // Tennivalo run only while a job bag is loaded.
    std::function<void()> BetoltveFuttat(std::function<void()> Tennivalo);
    // Connects the buttons of this block (once) and sets them after a load.
    void KoltsegGombokBeallitasa();
    void KoltsegGombokParancsai();
    // TodoBetoltve: the to-dos were just read into Todo, the states come from there.
    void KoltsegGombokBetoltes(bool TodoBetoltve = false);
    // --- end of joba

    // --- jobb: the dispatch page's further actions, the part grid, the
    // installation actions, the closing postings and the editor's leftovers
    // (taska_diszpomuveletek.cpp, taska_tagok.cpp, taska_telepites.cpp, taska_kiegeszites.cpp)
    // the dispatch page: list import, web dispatch, update (dates with the
    // button of tag 1), production pallets
    // Connects this block's buttons, grid and fields (once, at creation).
    void KiegeszitoBeallitasok();
    void DiszpoMuveletekBeallitasa();
    void TelepitesiGombokBeallitasa();
    void Button1Click();
    void btnQWDiszpoClick();
    void DiszpoAktualizalasClick(bool Datum);
    void btnPalettakClick();
    // the job-part grid (a tree on the 488 family)
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* gvTagok = nullptr;
    TcxGridDBColumn *gcOldal = nullptr, *gcForma = nullptr, *gcAnyag = nullptr;
    QTreeWidget* tvTagok = nullptr;
    void TagokLetrehozas();
    void TaskaTagAfterOpen(TDataSet* d);
    // The plate (Forma) or paper (Anyag) state pop-up of the current part.
    void TagAllapotPopup(bool Lemez);
    void AfterTagPLSet(int TagKod);
    void cxGrid1DblClick();
    // The plate or paper state colour of a part grid cell; invalid for none.
    static QColor TagAllapotSzin(bool Lemez, int Allapot);
    void AlvrendAfterOpen(TDataSet* d);
    void KategoriaExit(bool Fa);
    void ImprimalokExit();
    void cbMintaOkChange();
    // The to-do state buttons and their menus.
    void SetTodoAllitobtn(TButton* Gomb, int Tipus);
    void TodoAllapotMenuClick(int Tag);
    void UpdateTodoNodes();
    void FajlokNodeFrissites();
    // The custom fields of the loaded job bag on their page.
    void EgyeniMezokMutatasa();
    // Installation actions.
    void VRBtnClick();
    void VQNXMunkaszamBtnClick();
    void men_brv_plant_upClick();
    void men_brv_spec_mezok_modClick(bool Modosithato);
    void btnGS1MindClick();
    void SetProofEllenorzes();
    void btnProofBeolvasClick();
    void btnProofNemKellClick();
    void b_qelt_igeny_valasztasClick();
    void b_cikkszam_valasztoClick();
    void b_Heidi_TortenetClick();
    void cxButton4Click();
    void cxButton6Click(bool Egyedi);
    // The cost-centre field of the 238 family (when the table has its column).
    TcxDBTextEdit* FVJB_Koltseghely_Combo = nullptr;
    void KoltseghelyBeallitas();
    // Steps of the load, the close query and the close of this block.
    void ElotaskaKezeles();
    void BetoltesKiegeszites();
    bool ZarasSzamlaAranyEllenorzes();
    bool ZarasBiztonsagiEllenorzes();
    bool ZarasZUPEllenorzes();
    void ZarasAzonositoEllenorzes();
    // A part edit still open is saved; false when it stays open.
    bool ZarasTagModositas();
    void ZarasElottiLepesek();
    void EgyediFeladasok();
    void ZaroFeladasok();
    QString FHandle;
    QWidget* WyskFrame = nullptr;
    QWidget* EgyeniMezokFrame = nullptr;
    QWidget* FajlokFrame = nullptr;
    // Set by an installation extension; the requisitions page calls it with
    // the charge row it marked deleted.
    std::function<void(int TerhelKod)> FOnTaskaTerhelesTorlesFeladasa;
    // --- end of the jobb block

    // --- notes, ledger, commission, page images and small fields (taska_lapelemek.cpp)
    // The general-ledger accounts of the outside accounting link (364).
    TTervixQuery* FKVDodez_SzlaQuery = nullptr;
    TDataSource* FKVDodez_SzlaDSO = nullptr;
    // The users' commissions of the partner on the closing date.
    TTervixQuery* JutalekUser = nullptr;
    TDataSource* JutalekSource = nullptr;
    TcxGrid* cxGridJutalek = nullptr;
    // The costing edition's part tree (488 family), hosted in lcTagok.
    TVQNXTVForm* VQNXTVForm = nullptr;
    // The state pictures of the page tree's nodes, by the node's image index.
    TImageList* TaskaMenuKepek = nullptr;
    // The rich-text note frames of the form.
    QList<TRichEditFrame*> RichEditFrames() const;
    void LapElemekLetrehozas();
    void LapElemekBetoltes();
    // Reopens the commission list on the job bag's partner and closing date.
    void JutalekUserUjranyitas();
    void JutalekUserCalcFields(TDataSet* d);
    void cbImprimalasClick();
    void cbWebreClick();
    void Setwebestaska(bool Webes);
    // Leaving a job field: the job's pending change is posted.
    void DBEdit4Exit();
    // --- end of the notes block

protected:
    void customEvent(QEvent* e) override;
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;
    void DoShow() override;
    // Esc closes as "Bezárás" does; the close saves a change, so on a changed
    // editor it asks first.
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A job bag or job field changed and not yet posted.
    bool VanFuggoModositas() const;
    void TaskaBeforePost(TDataSet* d);
    void TaskaFeladatSor(const QString& Szoveg, const QColor& Szin, bool Felkover);
    void TodoAllapotKijelzes(const QString& NodeNev, int Tipus, TButton* Gomb);
    void NodeFestes(TTaskaNode& n);
    bool Ugras(const QString& Cel, const QString& Kezdet, const QString& Vege);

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
    bool FBetoltes = false;
    int FFrissPartner = 0;
    // Item's finds by name: a search of the whole window for every control a
    // load sets took much of the load's time.
    mutable std::map<QString, QPointer<QWidget>> FElemek;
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
bool TaskaAjanlatbol(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int MunkaKod, bool Megnyitas,
                     const QString& Taskaszam = QString());
// Callback gets the new job bag's record; Elore: "name=value" lines that
// preset the copy options.
bool TaskaMasolas(int RegiSzam, int& UjSzam, bool NyitasEsSzamolas,
                  const std::function<void(TDataSet* UjTaska)>& Visszahivas = {}, int Partner = 0,
                  const QStringList& Elore = {});

// The options as the new-job-bag dialog holds them (number, type, boxes);
// the answers stay false.
TMasolasOpciok MasolasOpciokAblakbol();
// The copy's questions about the old job bag for these options, asked
// before anything is written; their answers go into O.
void MasolasKerdesek(int RegiSzam, TMasolasOpciok& O);
// The window part of a copy, before anything is written: the checks and
// questions about the old job bag, its problems, the new-job-bag dialog
// with its copy options (its number field hidden and kept when
// RejtettTaskaszam is given) and the copy's questions. False when the user
// stops or the job bag does not exist.
bool TaskaMasolasElokeszites(int RegiSzam, TMasolasOpciok& O, const QStringList& Elore = {},
                             const QString& RejtettTaskaszam = QString());
// The copy without a window, inside the caller's transaction Tr: a new job
// bag under O.Taskaszam with the old one's record as O says. Its internal
// number; 0 when the number has been taken meanwhile (*Foglalt set) or
// the empty job bag could not be made. Notes the user should see after the
// commit go to Uzenetek.
int TaskaMasolasAblakNelkul(TPgTransaction& Tr, int RegiSzam, const TMasolasOpciok& O, int Partner, QStringList& Naplo,
                            QStringList& Uzenetek, bool* Foglalt = nullptr);
// The old job bag's record into UjTaska as the new-job-bag dialog holds
// its options, the copy's questions asked on the way; inside the caller's
// transaction Tr.
void TaskaRekordMasolas(TPgTransaction& Tr, TDataSet* UjTaska, int RegiSzam, QStringList& Naplo, bool VerzioMasolas);
// The same without a window: the options and answers of O (its number goes
// into the record), notes for the user into Uzenetek.
void TaskaRekordMasolas(TPgTransaction& Tr, TDataSet* UjTaska, int RegiSzam, QStringList& Naplo, bool VerzioMasolas,
                        const TMasolasOpciok& O, QStringList& Uzenetek);
bool TaskaNyomtatasNaplozas(int Szam, const QString& Taskaszam, QString& HibaSzoveg);
// Refills the warnings panel of the editor (Form, else the one editor).
void TaskaFeladatBeallitas(TTaskaForm* Form = nullptr);

// The chooser of related job bags; returns the chosen number or empty.
extern std::function<QString(const QString& Taskaszam)> KapcsolodoTaskaValasztasProc;
// Satellite pages of the tree by node name: their load and close events.
extern std::map<QString, std::function<void(TTaskaForm* Form, QWidget* Lap, bool Betoltes)>> LapBetoltoProcok;
// A page of the tree showing a list window: the window made in the page at
// its first load, bound to the loaded job bag at every load.
void AblakLap(const QString& Nev, std::function<QWidget*()> Letrehozas,
              std::function<void(TTaskaForm* Form, QWidget* Ablak)> Kotes);

// --- jobwire: the windows the command buttons open, of their own subsystems;
// a button whose window is unassigned is disabled.
// The forwarding dialog of the flow start: caption and date preset; false
// when cancelled.
extern std::function<bool(const QString& Felirat, TDateTime Datum, TaskaFolyamat::TFolyamatLepes& Lepes)>
    TovabbKuldDialogusProc;
// The process-flow search run on the job-bag number.
extern std::function<void(const QString& Taskaszam)> FolyamatKeresesProc;
extern std::function<void(int Szam)> IvsorrendProc;                       // sheet order, modal
extern std::function<void(int Szam)> LemezreKuldesProc;                  // plate copies
extern std::function<void(const QString& Taskaszam)> ProofOraProc;        // proof items
// --- end of jobwire

// --- joba: windows of other subsystems behind the costing, letter and command buttons
// The work replacement from a quote version or another job bag; true when
// the job bag's job was replaced.
extern std::function<bool(TDataSet* Taska, int Szam, int MunkaKod, bool VanDiszpo)> TaskaMunkaCsereProc;
// --- end of joba

// The production pallets of the job bag (by its internal number).
extern std::function<void(int Szam)> TaskaGyartaskoziPalettaiProc;
// The plate (Lemez) or paper state pop-up of a job part at a screen point:
// true when a state was set at once; a menu that returns before the choice
// calls the editor back itself (AfterTagPLSet).
extern std::function<bool(bool Lemez, int TagKod, int Allapot, const QPoint& Hely)> TagPLAllapotPopupProc;
// Installation actions: the new job-bag number dialog (false: cancelled),
// the work number of the customer's REST link (false with Hiba; Nev empty
// when unknown), the partner address picker, the GS1 label series, the
// QELT requisition and the article pickers (true with the chosen value),
// the Heidelberg history and the customer's label.
extern std::function<bool(QString& Taskaszam)> UjTaskaSzamBekeresProc;
// The installations' extensions of the editor and the web-order frame:
// each gets the editor once, at the end of its set-up.
extern std::map<QString, std::function<void(TTaskaForm* Form)>> TaskaFormKiegeszitok;
// The qualification code check of the 251 family: three digits.
bool Taska_Minosites_Ellenorzes(const QString& Minosites, QString& Hiba);
// --- end of the jobb block

}  // namespace Taska
