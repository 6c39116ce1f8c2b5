#pragma once
// The offer letter editor ("Ajánlati levél"): the letter is prepared on
// in-memory tables (head, versions and the versions' part, price, question
// and material rows) from a quote's versions and a template, and stored
// only when it is registered ("Iktatás"). The routines of namespace Level
// open the editor, send a stored letter by e-mail and keep the letter
// diary.

#include "framework/tervixformdevexunit.h"
#include "quotes/letters/levelfo_csoportositasa.h"
#include "ui_level.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class QWidget;
class TButton;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
class TcxDBNevComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TLevelForm;

namespace Level {

// A new letter for the quote (Uj, Masolando -1) or a copy of a stored
// letter (Ajanlat -1); Gyors takes the open versions at once and shows the
// preview. True when the letter was registered.
bool AjanlatiLevelMegnyitas(bool Uj, int Partner, int Ajanlat, int Masolando, bool Gyors);
// The letter answering a print-shop-network quote request; true when
// registered, LevelKod then holds the stored letter's code.
bool HalozatiAjanlatLevel(int KeroKod, int KeroKerokod, int Partner, int Ajanlat, int& LevelKod);
// Opens the e-mail composer with the stored letter; true when sent.
// TovabbiCimzettek: further address lines (may be null).
bool AjanlatiLevelEmailKuldes(int LevelKod, const QStringList* TovabbiCimzettek, TLevelForm* Form);

// The upload of a registered letter to the web-to-print portal; true when
// the portal took it. Unassigned: no upload.
extern std::function<bool(int LevelKod)> LevelPortalFeltoltesProc;

// The letter diary: time-stamped lines of the whole run, each also logged.
void NaploLepes(const QString& Szoveg);
void NaploFunkcio(const QString& Nev, bool Kezdet);
void NaploIdobelyeg(QString& Sor, const QString& Elotag = QString());
void LevelNaploMegjelenites();
const QStringList& LevelNaplo();
// Logs the error, writes it into the diary and offers the diary.
void LevelHibaJelentes(const QString& Uzenet);

// The text after the first "=" of the line named Szo (ignoring case), or
// Szo itself.
QString SzotarSzo(const QString& Szo, const QStringList& Lista);

// The kept editor (nullptr before its first use) and its release.
TLevelForm* LevelForm();
void LevelFormFelszabaditas();

// Wires the routines into the quote editor's and the letter list's
// procedure variables.
void Initialization();

// The texts of one part of a quote version on the letter.
struct TTagSzovegek {
    QString Tipus, Oldal, Szin, Papir, Egyeb;
};
// The letter's words for quantity, colours and sides.
struct TLevelSzavak {
    QString Pld = QStringLiteral("pld");
    QString Szin = QStringLiteral("szín");
    QString Oldal = QStringLiteral("oldal");
};
// The part's texts by the installation (Tag: a row of table tag):
// TipusLeiras is its type text, GepLevelre the machine's letter text,
// Koteszet the finishing text of the part's cost items, Anyagok the names
// of its material cost items.
TTagSzovegek TagSzovegek(const TNyomdaProfil& Profil, const TDataSet* Tag, const QString& TipusLeiras,
                         const TLevelSzavak& Szavak, const std::function<QString(const QString&)>& Szo,
                         const QString& GepLevelre, const QString& Koteszet, const QStringList& Anyagok);
// The title line of a version: quote number "/" version, four blanks, the
// titles; in 368 the quote title alone (the version title is the
// description, Leiras).
QString VerzioCim(const TNyomdaProfil& Profil, int Ajanlat, int Verzio, const QString& AjanlatCim,
                  const QString& VerzioCim, QString* Leiras);

}  // namespace Level

class TLevelForm : public TTervixDevExForm, public Ui::TLevelForm {
    Q_OBJECT
public:
    explicit TLevelForm(QObject* AOwner = nullptr);
    ~TLevelForm() override;

    int pkod = 0;
    int Levelkod = -1;
    QStringList SzotarSL;
    // The grouping options of the price matrix test.
    TLFCS_Opciok FCsop_Opciok;

    // In-memory tables.
    TClientDataSet* TaLevel;
    TClientDataSet* Levelfo;
    TClientDataSet* Levelal;
    TClientDataSet* Levelarak;
    TClientDataSet* TLevelkerdes;
    TClientDataSet* LevelAnyag;
    TClientDataSet* CimzettekCDS;
    TDataSource *dsLevel, *dsLevelfo, *dsLevelal, *dsLevelarak, *dsLevelkerdes, *dsLevelAnyag, *dsCimzettek;
    // Queries.
    TTervixQuery* Ajanlatok;
    TTervixQuery* Verziok;
    TTervixQuery* Sablonok;
    TTervixQuery* Szotar;
    TDataSource *dsAjanlatok, *dsVerziok;

    // Controls.
    TcxDBNevComboBox* cbNev = nullptr;
    TcxGridDBTableView *tvVerziok = nullptr, *tvLevelVerziok = nullptr, *tvVerzioCimek = nullptr,
                       *tvArak = nullptr, *tvAnyag = nullptr, *tvTagok = nullptr;

    // The letter's words (Part of the template's word list).
    Level::TLevelSzavak Szavak;

    // Recreates the six letter tables empty.
    void TablakLetrehozasa();
    void LevelIrasInit();
    void UjLevelLetrehozas(int Ajanlat);
    // The quote number of the copied letter's first version; 0 when the
    // letter is missing.
    int LevelMasolas(int LevelKod);
    void Lapot_Valaszt(QWidget* Lap);
    // Positions the quote picker and the versions on the quote.
    void AjanlatValasztas(int Szam);

    // Versions.
    void btnFelveszClick();
    void TetelekFelvetele(bool CsakUj);
    void MLTorolClick();
    // The version of that code, when it is one of the chosen quote's.
    bool VerzioKeres(int Munkakod);

    // Templates, dictionary and texts.
    QString Szo(const QString& Szo);
    QString KontaktInfo(int UserKod);
    void SetKeszitette(int UserKod);
    void SetTargy();
    QString MegszolitasSzoveg();
    void cbSablonClick();
    void NevValasztas();
    void AlairoValasztas();
    void AlapertelmezettClick();
    void BeallitasMenteseClick();
    void OsszesParameterClick();
    void KepClick();
    void KezdoVegeClick();
    void AtfutasClick();
    void MegnezClick();

    // Prices.
    void ArModValasztas(int Mod);
    void OsszesArFrissitesClick();
    void TermekdijjalClick();

    // Recipients.
    void CimzettekFeltoltes();
    void TovabbiCimzettekClick();

    // Registering.
    void IktatBtnClick();
    void LevelMentes();

    // Runs an operation of the editor: an error goes to the letter error
    // report and is raised again.
    void Muvelet(const QString& Nev, const std::function<void()>& Fv);
    // The same for a control's event: the reported error ends there.
    void Kezelo(const QString& Nev, const std::function<void()>& Fv);

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void GombokBeallitasa();
    void SablonokFeltoltese();
    void ParameterKapcsolokFrissitese();
    void ParameterKapcsolo(QCheckBox* Chk, const char* Mezo, QWidget* Szerkeszto);
    void AlairoListaFeltoltese();
    void PartnerKerdesek();
    void VerzioFelvetel();
    void ArMenuFrissites();
    bool SablonKeres(int Id);
    void ElozoSzovegekTorlese();

    // Texts of the previous added version.
    QString FElozoMeret, FElozoKoteszet, FElozoPld, FElozoTerjedelem, FElozoTagok, FElozoHozott;
    QStringList FHozottLista;
    bool FToltes = false;
};
