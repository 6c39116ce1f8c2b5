#pragma once
// The sheet-fed part editor ("Íves tag"), technology 1 and the box parts
// (15): the presenter's configuration (machines, OK checks with the job
// attribute list of the installations that have one), the turning and
// machine rules, the cover copies check, and the window bound to it.

#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;
class TDataSet;
class TDataSource;
class TKtgListaFrame;
class TNyomdaProfil;
class TcxDBTextEdit;
namespace Ui {
class TIvesTagForm;
}

namespace IvesTag {

// The presenter of a sheet-fed editor of technology 1 or 15.
TagSzerkeszto::TTagSzerkesztoLeiras Leiras(int FormTechKod, const TNyomdaProfil& Profil);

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

// The difference of the part from its imposition template (empty: none);
// the templates' unit assigns it.
extern std::function<QString(TDataSet* Tag)> MontirvazlatEllenorzesProc;
// The plausibility check of the part, run last by the OK checks (the
// window assigns it; it never refuses).
extern std::function<void(TagSzerkeszto::TTagSzerkesztoAlap& P)> TagEllenorzesProc;

// OK or "Következő": the checks, the save through the engine, the split
// offer. True when the editor may close; the engine's warnings and errors
// are in Mentes.
bool OkGomb(TagSzerkeszto::TTagSzerkesztoAlap& P, TagSzerkeszto::TMentesEredmeny& Mentes, bool Parbeszed = true);

}  // namespace IvesTag

class TIvesTagForm : public TTervixDevExForm {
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
    // The embedded save.
    void MentesBtnClick();
    // The OK items; Kovetkezo for "Következő".
    void OkClick(bool Kovetkezo);
    void MegsemClick();
    // Shown modally for the calculation editor's flows.
    bool Megjelenites();

    TDataSource* dsTag;
    TDataSource* dsMunka;
    QWidget *grpAnyag, *grpNyomas, *grpEgyeb, *pnlKtgLista;
    QComboBox *cbGep, *cbForgatas;
    QCheckBox *chFix, *chLcs, *chDupla, *chSW, *chGepiLakk, *chFixpld;
    TcxDBTextEdit *edDb, *edOldal, *edMaxoldal, *edMeretx, *edMerety, *edMeretz, *edSzin1, *edSzin2;
    TcxDBTextEdit *edNhozalek, *edKhozalek, *edPlushoz, *edLemezcsere, *edPapirnev, *edMegj;
    QLabel *lblIv, *lblProdukcio, *lblFormaszam, *lblUzenet;
    TButton *btnPapir, *btnOK, *btnKovetkezo, *btnMegsem;
    TButton *btnSzabvany, *btnKiloves, *btnKiloves2;

private:
    void Init();
    void Frissites();
    void Jelolok();
    std::unique_ptr<Ui::TIvesTagForm> FUi;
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
