#pragma once
// The sheet-fed part editor ("Íves tag"), technology 1 and the box parts
// (15): the presenter's configuration (machines, OK checks with the job
// attribute list of the installations that have one), the turning and
// machine rules, the cover copies check, and the window bound to it.

#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ivestag.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;
class TDataSet;
class TDataSource;
class TKasirData;
class TKtgListaFrame;
class TNyomdaProfil;
class TSzitaSzinPanel;
class TTervixQuery;
class TcxDBComboBox;
class TcxDBTextEdit;
class TcxGrid;

namespace IvesTag {

// The presenter of a sheet-fed editor of technology 1 or 15.
TagSzerkeszto::TTagSzerkesztoLeiras Leiras(int FormTechKod, const TNyomdaProfil& Profil);

// What an installation shows of the optional controls, by the set-up's
// rules: the window applies it, the tests read it as a table.
struct TIvesValtozat {
    bool Pms = false;              // "PMS" (pms)
    bool Tripla = false;           // "Tripla prod." (tripla)
    bool Specifikacio = false;     // the job attribute panel
    bool Alnyomat = false;         // "Alnyomat:" szv_alnyomat ". szín"
    bool GepNevSzerint = false;    // the machine combo sorted by name
    // The "Módosító" group: its columns in order (empty: hidden) and
    // the caption of the second line.
    QStringList ModositoMezok;
    QString ModositoFelirat2;
    bool LakkKulon = false;        // separate varnish (lakkkulon)
    QString CtpFelirat;            // the CtP box (ctp); empty: hidden
    bool CsakTag = false;          // "Csak a tag" (csaktagzu)
    bool ArTipus = false;          // the price-type combo, the sheet price line hidden
    QString ArEgyseg;              // "Ft" or "EUR" of the sheet price units
    bool Szinek = false;           // "Színek"
    bool Booklet = false;          // the booklet panel and its cost procedure
    bool SzitaKtg = false;         // the screen runs' cost procedure
    bool Stanc = false;            // the die-cutting group (stanc, stanckulon)
    bool Kasir = false;            // the lamination panel (switch 11)
    bool Szamol = false;           // "Számol"
    bool MeretZ = false;           // the third size and the area line
    bool OldalEllenorzes = false;  // oldal and maxoldal validated by the engine
    bool UjTagMontirNelkul = false;  // a new part starts with montir false
    // The box form's captions (technology 15) or the sheet-fed ones.
    QString KilovesEgyseg, OldalFelirat, KilovesGomb, SzinFelirat;
    bool KotivSor = true;          // "Köt.ív:"
    QStringList Forgatas;          // the turning items
};
// VanStanc: the part table has the die-cutting columns; MeretZ: the
// installation record's MeretZ.
TIvesValtozat Valtozat(const TNyomdaProfil& Profil, int FormTechKod, bool VanStanc, bool MeretZ);

// The items of the turning combo (its index is stored in kiloves).
QStringList ForgatasElemek(const TNyomdaProfil& Profil);
// A changed turning index: kiloves, sf (index 1 or 2) and, on the
// installations that tie them, sw from the machine (GepSw).
void ForgatasValtozas(TDataSet* Tag, int Index, bool GepSw, const TNyomdaProfil& Profil);
// A changed machine: the margins follow the machine (-1) and, while
// inserting, sw follows the machine's; Ismert: the machine is in the list.
void GepValtozas(TDataSet* Tag, bool Ismert, bool GepSw, const TNyomdaProfil& Profil);

// The cover copies check of leaving the copies editor (431 family, a
// part of type 3 with fixpld): the message, empty when the copies match or
// the check does not apply.
QString BoritoPldKulonbseg(TDataSet* Tag, TDataSet* Munka, const TNyomdaProfil& Profil);

// The plausibility check of the part, run last by the OK checks; it never
// refuses. The default is AlapTagEllenorzes.
extern std::function<void(TagSzerkeszto::TTagSzerkesztoAlap& P)> TagEllenorzesProc;
// The check through the shared check window with the editor's help
// button; the window opens when the check blinks.
void AlapTagEllenorzes(TagSzerkeszto::TTagSzerkesztoAlap& P);

// The values of cszin or felulet already used in table tag, sorted;
// felulet's list starts with the four offered surfaces.
QStringList ErtekLista(const QString& Mezo);
// The name of the part's imposition template ("Nincs" without one).
QString MontirText(TDataSet* Tag);
// The template picker with the part's values; a choice is written into
// montirvazlatkod. True when one was chosen.
bool MontirvazlatValasztas(TagSzerkeszto::TTagSzerkesztoAlap& P);
// The template removal after its question; true when removed.
bool MontirvazlatTorles(TagSzerkeszto::TTagSzerkesztoAlap& P);
// The colour picker: the partner's inks; the chosen name goes into cszin.
bool SzinValasztas(TagSzerkeszto::TTagSzerkesztoAlap& P);
// "Színek": the colours of the stored part.
void Szinek(TagSzerkeszto::TTagSzerkesztoAlap& P);
void Szerszamok(TagSzerkeszto::TTagSzerkesztoAlap& P);
// The plausibility check of the part row through the shared check window,
// Sugo becoming its help button: whether a line stands and whether it
// blinks (then the OK checks open the window).
struct TEllenorzes {
    bool Van = false;
    bool Villog = false;
};
TEllenorzes Ellenorzes(TagSzerkeszto::TTagSzerkesztoAlap& P, QAbstractButton* Sugo);

// The screen runs' cost procedure registered once per program run (the
// screen unit's), called by the set-up where TIvesValtozat says.
void SzitaKtgHozzakapcsolasProc();

// OK or "Következő": the checks, the save through the engine, the split
// offer. True when the editor may close; the engine's warnings and errors
// are in Mentes.
bool OkGomb(TagSzerkeszto::TTagSzerkesztoAlap& P, TagSzerkeszto::TMentesEredmeny& Mentes, bool Parbeszed = true);

}  // namespace IvesTag

class TIvesTagForm : public TTervixDevExForm, public Ui::TIvesTagForm {
    Q_OBJECT
public:
    explicit TIvesTagForm(QObject* AOwner = nullptr);
    ~TIvesTagForm() override;

    int FormTechKod = 1;
    std::function<void(QObject* Sender)> TagElmentveEvent;

    // Once per instance, after FormTechKod is set.
    void InitTagform();
    TagSzerkeszto::TTagSzerkesztoAlap* Presenter() const { return FPresenter.get(); }
    TTervixQuery* Ivestag() const;
    TKtgListaFrame* KtgListaFrame = nullptr;

    void TagBetoltes(int Kod);
    void SetLezart(bool Lezart);
    // The installation's variant the set-up applied.
    const IvesTag::TIvesValtozat& Valtozat() const { return FValtozat; }
    // "Számol": posts, costs and reloads; the engine's texts are shown.
    void SzamolClick();
    // The machine master changed: the list is reopened.
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    // The embedded save.
    void MentesBtnClick();
    // The OK items; Kovetkezo for "Következő".
    void OkClick(bool Kovetkezo);
    void MegsemClick();
    // Shown modally for the calculation editor's flows.
    bool Megjelenites();

    TDataSource* dsTag;
    TDataSource* dsMunka;
    QLabel *lblBookletGep;
    TButton *btnBookletModositas, *btnBookletTorles, *btnSpecFajlok, *btnSorszamTorles;
    TcxGrid *grdSpec, *grdSorszam;
    // The panels: screen colours (always), lamination (switch 11), booklet.
    TSzitaSzinPanel* FSzitaData = nullptr;
    TKasirData* FKasirData = nullptr;
    TTervixQuery* qBooklet = nullptr;

private:
    void Init();
    void Frissites();
    void Jelolok();
    void ValtozatBeallitas();
    void PanelekLetrehozasa();
    void PanelekMegnyitasa();
    void PanelekBezarasa();
    void SugoFrissites();
    void MontirFrissites();
    void Szamitottak();
    IvesTag::TIvesValtozat FValtozat;
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
    bool FBetoltes = false;
};

namespace IvesTagForm {

// The two registered instances (technology 1 and 15), made on first use.
TIvesTagForm* GetIvesTagForm(int FormTechKod);
void IvesTagFormFelszabaditas();
// Registers the sheet-fed editor under its routine's names.
void IvesTagRegisztralas();

}  // namespace IvesTagForm
