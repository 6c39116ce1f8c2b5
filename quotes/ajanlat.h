#pragma once
// The quote editor ("Ajánlat szerkesztő"): one quote with its versions, the
// parts of the current version, the costing summary and the offered price;
// one instance per process, shown modally under the quote's record lock.
// The unit's routines open a quote and create new ones.

#include "costing/engine/tagtechformkezelo.h"
#include "framework/tervixformdevexunit.h"
#include "quotes/ajanlatar.h"
#include "ui_ajanlat.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TPgTransaction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TTvxRekordZarolo;
class TcxDBTextEdit;
class TcxDBComboBox;
class TcxTervixDBDevizaCombo;
class TcxDBMemo;
class TVQNXTVForm;
class TcxGrid;
class TcxGridDBTableView;

class TAjanlatForm : public TTervixDevExForm, public Ui::TAjanlatForm {
    Q_OBJECT
public:
    explicit TAjanlatForm(QObject* AOwner = nullptr);
    ~TAjanlatForm() override;

    TTervixQuery* Ajanlat;
    TDataSource* AjanlatSource;
    TTervixQuery* Ajanlatmunka;
    TDataSource* AjanlatmunkaSource;
    TTervixQuery* AjanlatTag;
    TDataSource* AjanlatTagSource;
    TTervixQuery* Jelzo;
    TClientDataSet* Osszesito;
    TDataSource* OsszesitoSource;
    QTimer* Timer1;

    TcxGridDBTableView *tvVerziok, *tvTagok, *tvOsszesito;
    // The letters of the quote: offer letter, quick letter, network offer and
    // its thread, template letter (251 family).
    // Lead time and picture of the version, the costing wizard (999), the
    // quote's requests for quotation.
    // The version's kiosszes (998, 133).
    // The parts as a tree (installations 488, 489, 10488) instead of grdTagok.
    TVQNXTVForm* VQNXTVForm = nullptr;
    QMenu* pmKiajanlottAr;
    // "Más deviza" of the price menu: one entry per currency (broker edition).
    QMenu* pmMasDeviza;
    // The embedded part editor's place (simple mode).
    // The category button (AjanlatKategoriaValasztas).
    // The list-price group: product price group, its list price, the
    // delete button and "Törzsadatok".

    // Editor state (see the unit's routines).
    bool EgyszeruMod = false;
    int EgyszerutechKod = -1;
    TTagTechFormKezelok TagTechFormKezelok;
    bool TagModositasvan = false;
    int FAllapot = 0;
    // The job bag to open once the editor has closed: its job-bag number.
    bool TaskaNyitas = false;
    QString TaskaNyitasSzam;
    // A version was handed over / approved while the window was open.
    bool Atadva = false;
    bool Jovahagyva = false;

    // Opens the quote's rows and sets the window up as when it is shown,
    // without showing it; false when there is no such quote.
    bool Betoltes(int Szam, int Verzio, bool TaskaGomb);
    void SetAjanlatMod(bool Egyszeru, int Techkod);
    // The part-editor handler of the simple-mode technology; nullptr outside
    // simple mode or for a technology without an embedded editor.
    TTagTechFormKezelo* AktivTechFormKezelo();
    // Puts the active handler's layout panel into the part-editor place.
    void TagFormBeallitasa();
    // The embedded part editor has saved its part.
    void TagFormElmentveEvent(QObject* Sender);
    // Locks the window while the embedded editor is being modified: the
    // version buttons, the version list and the price box.
    void SetLezart(bool Lezart);
    // Modify turns into "Mentés", the part editor's save, and back.
    void SetModositasGomb(bool Mentes);
    // The rolls of the simple-mode part for its quantity, as its part editor
    // counts them (k_tek_db), when the mode's technology prints on rolls;
    // else 0. The per-roll prices divide by it.
    double EgyszeruTekercsDb();
    void TermekTorlesClick();
    void TorzsadatokClick();
    void KategoriaClick();
    int AktVerzioKod() const;

    // The handlers.
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void VerzioValtozas();
    void UjVerzioClick();
    void VerzioTorlesClick();
    void ModositasClick();
    void MasolClick(bool Export);
    void AtadClick();
    void JovahagyClick();
    void AtadMindClick();
    void JovahagyMindClick();
    void LezarasClick();
    void TortenetClick();
    void SzamolClick();
    // F12 and the embedded editor's save: costed without the dialog.
    void Ujraszamolas();
    void Timer1Timer();
    void KalklapClick();
    void KiajanlottArPopup();
    void KiajanlottArClick(AjanlatAr::TArTetel Tetel);
    void MegrendeloClick();
    void PartnerekClick();
    void TeljesKalkClick();
    void OsszesitoFrissites();
    void KiajanlottArEngedelyezes();
    // Copies the version into this quote (Cel -1) or into the quote Cel;
    // the new version's code.
    int Masolas(TPgTransaction& Tr, int Munkakod, int Cel);
    void KalkIdokClick();
    void UjEsemenyClick();
    void EsemenyekClick();
    void UjUzenetClick();
    void UzenetekClick();
    void StatisztikaClick();
    void EgyeniMezokClick();
    void LevelekClick();
    void LevelClick(bool Gyors);
    void AtfutasClick();
    void KepClick();
    void KalkVarazsloClick();
    void AjanlatkeresekClick();
    void AjanlatKeresekGombBeallitasa();
    void AjanlatkozloClick();
    // The network items follow the quote's token.
    void HalozatiGombokBeallitas();
    void ListaClick();
    void JelzoClick();
    // The category name beside the combo, or "Válasszon kategóriát!" in red.
    void SetkategText();
    // "Események" shown when the quote has CRM entries.
    void EsemenyekGombBeallitas();
    // The status combo's items from Jelzo, the current status selected.
    void AllapotListaFeltoltes();
    // Moves to the next (Elore) or previous version after posting it.
    void VerzioLeptetes(bool Elore);
    // "Táska": a job bag from the version; the editor then closes and the
    // job bag opens.
    void TaskaClick();
    // "Táskák": the job bags of the quote; "Váltás" closes the editor and
    // opens the chosen one.
    void TaskakClick();
    // The units already used on jobs, for the unit combo.
    void KimeListaFeltoltes();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Init();
    void PartnerNevBeallitas();
    void SzamolasUtan();
    bool VanVerzio() const;
    bool Lezart() const;
    // The simple-mode part of the current version into the embedded editor.
    void EgyszeruTagBetoltes();
    // The code of the current version's simple-mode part, -1 when none.
    int EgyszeruTagKod();
    void TermekListaFeltoltes();
    void KategoriaListaFeltoltes();
    void BeallitasMegjelenitesre();
    QPointer<QWidget> FAktivLayout;
    // Each embedded layout panel with the window it came from, given back
    // when this window goes.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> FBeagyazottak;
    bool FMentesGomb = false;
    std::vector<std::pair<QWidget*, bool>> FZarolt;
    bool FFelkover = false;
    bool FMegjelenitve = false;
};

namespace Ajanlat {

// The number of the quote open in the editor, -1 when none.
int NyitottAjanlatSzam();
// The one editor, created on first use.
TAjanlatForm* GetAjanlatForm();
// Frees the editor (the program's end, tests).
void AjanlatFormFelszabaditas();
// Opens the quote; "Egyszerre csak egy ajánlatot szerkeszthet!" and false
// while the editor is shown. Szam gets the quote shown last.
bool AjanlatSzerkesztoMegnyitas(int& Szam, int Verzio, bool TaskaGomb);
bool AjanlatFormMegnyitas(int& Szam, int Verzio, bool TaskaGomb);
// An empty quote without versions; true when created.
bool UjAjanlatLetrehozas(int Partner, int Nev, int& Szam, int Kateg, const QString& Cim, int KovVerzio, bool Egyszeru,
                         int Techkod);
// A quote with its base version 0, in one transaction; opened afterwards
// when asked. True when created.
bool UjAjanlatAlapVerzioval(int Partner, int Nev, int Kateg, int& Szam, bool Megnyitas, const QString& Cim,
                            bool Egyszeru, int Techkod);
// A part editor costed the calculation Munka: when the editor shows that
// version, its row is read again (unless being edited) and the costing
// summary refilled; any other calculation leaves the editor alone.
void KalkOsszesitoFrissites(TDataSet* Munka);
// Set while a version is being exported into another quote.
bool ExportFolyamatban();
// The simple-mode part of a new version (the job-part helpers assign it).
extern std::function<void(int Munkakod, int Techkod, int Partner)> UjTagLetrehozasProc;

}  // namespace Ajanlat
