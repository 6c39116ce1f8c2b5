#pragma once
// The job and quote list "Lekérdezés": job bags or quotes with their
// calculation versions and cost breakdown, filtered by the ticked filters of
// its panel, exported to a spreadsheet, HTML or text file, and the pickers of
// a job bag or a quote version built on it.

#include "costing/engine/tagtechformkezelo.h"
#include "framework/tervixformdevexunit.h"
#include "partners/tipkeres.h"
#include "ui_leker.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QObject;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class TDataSet;
class TDataSource;
class TKXDevexStyleList;
class TElemzoGrid;
class TNyomdaProfil;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxTervixEgyeniMezoButton;

enum TLekeresMod { lmAjanlat, lmTaska, lmTaskakereso };

// The preset of the pickers.
struct TLekerParam {
    bool init = false;
    double meretx = 0, merety = 0;
    int pld = 0;
    QString terjedelem;
};

namespace Leker {

// The ticked filters of the panel and their values; what a filter reads of
// the values is in LekerSQL.
struct TLekerSzuro {
    // job-bag modes
    bool FokonyviSzla = false;
    QString FokonyviSzlaKod;
    QString EgyeniMezoTaska, EgyeniMezoAjanlat, EgyeniMezoPartner;   // made by the custom-field buttons
    bool Keszitette = false;
    int KeszitetteKod = 0;
    bool Kereskedo = false;
    int KereskedoKod = 0;
    bool Gyartas = false;
    int GyartasIndex = 0;
    bool Fontos = false, Visszamondott = false, Webshop = false, AktivTaska = false, Tervezett = false,
         Webes = false, Megfigyeltek = false, KeszletBizonylat = false;
    bool Tipus = false;
    int TipusIndex = 0;
    bool Szam = false;
    QString SzamTol, SzamIg;
    bool Alvallalkozo = false;
    int AlvallalkozoKod = 0;
    bool Cim = false;
    QString CimSzoveg;
    bool ISBN = false;
    QString ISBNSzoveg;
    // "Táska cikk:" in the job-bag modes, "Verzió cím:" in quote mode
    bool CikkVagyVerzioCim = false;
    QString CikkVagyVerzioCimSzoveg;
    bool FizMod = false;
    QString FizModSzoveg;
    bool Cikkszam = false;
    QString CikkszamSzoveg;
    bool RendSzam = false;
    QString RendSzamSzoveg;
    bool FSC = false, FSCMunka = false;
    QString FSCTipus;
    bool Allapot = false;
    int AllapotTol = 0, AllapotIg = 99;
    bool Dev = false;
    QString DevKod;
    bool Lemez = false, LemezKikezelve = false;
    bool Nyomas = false, NyomasKikezeltrol = false;
    bool Szallitas = false;
    QDate SzallitasTol, SzallitasIg;
    bool Anyagleadas = false;
    QDate AnyagleadasTol, AnyagleadasIg;
    bool Szamlazando = false;
    QString SzamlazandoSzoveg;
    // quote mode
    bool UtolsoVerzio = false;
    QDate UtolsoVerzioTol, UtolsoVerzioIg;
    bool Egysegar = false;
    double EgysegarTol = 0;
    QString EgysegarIg;   // empty: at most "from"
    bool Kalkulalta = false;
    int KalkulaltaKod = 0;
    bool BelsoMegj = false;
    QString BelsoMegjSzoveg;
    bool Megrendelonek = false;
    QString MegrendelonekSzoveg;
    // both modes
    bool IktSzam = false;
    QString IktSzamSzoveg;
    bool Ceg = false;
    int CegIndex = 0;
    bool Megrendelo = false;
    int MegrendeloKod = 0;
    bool Kontakt = false;
    int KontaktKod = -1;
    bool Kategoria = false;
    int KategoriaKod = 0;
    bool Kapcsolattarto = false, NincsKapcsolattarto = false;
    int KapcsolattartoKod = 0;
    bool Datum = false;
    QDate DatumTol, DatumIg;
    bool Peldanyszam = false;
    int PeldanyszamTol = 0;
    QString PeldanyszamIg;   // empty: exactly "from"
    bool Alak = false;
    int XTol = 0, YTol = 0;
    QString XIg, YIg, ZTol, ZIg;
    bool Terjedelem = false;
    QString TerjedelemSzoveg;
    bool Koteszet = false;
    QString KoteszetSzoveg;
    bool Cimke = false;
    int CimkeKod = 0;
    // part conditions
    bool Gep = false;
    int GepKod = 0;
    bool NyersMeret = false;
    QString NyersX, NyersY;
    bool Anyag = false;
    QString AnyagSzoveg;
    bool Gm2 = false;
    double Gm2Ertek = 0;
    bool BoritoPapir = false;
    QString BoritoPapirSzoveg;
    bool BoritoGm2 = false;
    double BoritoGm2Ertek = 0;
    bool Lakk = false;
    bool Szin = false;
    int Szin1 = 0, Szin2 = 0;
    bool Borito = false;
    int BoritoSzin1 = 0, BoritoSzin2 = 0;
    bool Muvelet = false;
    QString MuveletSzoveg;
};

// What the list's SQL depends on besides the filters.
struct TLekerKornyezet {
    TLekeresMod Mod = lmAjanlat;
    bool Anyaggal = false;   // with the materials of the parts
    bool Szinek = false;     // the merged colour and machine columns
    bool DodezAktiv = false; // the outside accounting link
    int UserKod = 0;         // the current user ("Megfigyeltek")
    bool AltalanosTech = false;  // the cover paper and cover colour filters apply
    // Tables of other subsystems that exist in the database (terhel, bizfo,
    // taskacikkek): a filter on an absent one finds nothing.
    QSet<QString> Tablak;
};

// The list's SQL with every typed value as a parameter.
TipKeres::TParameteresSQL LekerSQL(const TLekerSzuro& Szuro, const TLekerKornyezet& Kornyezet,
                                   const TNyomdaProfil& Profil);

// The values of a row that the calculated fields read.
struct TLekerSor {
    double Elokeszit = 0, Nyomas = 0, Koteszet = 0, Anyag = 0, Alvall = 0;
    double Fedezet = 0, AFedezet = 0, FedAlv = 0;
    int Pld = 0;
    int Utan = 0;
    int EgyszeruTechMod = -1;
    // the 431 family
    double Fixmuv = 0, Fixanyag = 0, Fixalv = 0, ScoMuv = 0, ScoAnyag = 0, ScoAlv = 0, Egyeb = 0, Arfolyam = 0;
};

// The calculated fields; an empty one stays empty in the list (no unit
// prices without a quantity, no per-thousand EUR figures without a quantity
// or a rate).
struct TLekerErtekek {
    double muvelet = 0, Fed = 0, BrAnyag = 0, BrAlvall = 0, Total = 0, MuvFed = 0;
    std::optional<double> EElo, ENyom, EKot, EFed, EMuv, EAlv, EBrAnyag, EBrAlvall, Eanyag, ear, EMuvFed;
    std::optional<double> brFixmuv, brFixanyag, brFixalv;
    std::optional<double> tovmuv1000eur, tovanyag1000eur, tovalv1000eur, tov1000eur;
    QString utannev, kalktipus;
};

TLekerErtekek Szamitas(const TLekerSor& Sor, const TNyomdaProfil& Profil);
// The row of the list's current record.
TLekerSor SorAdatai(TDataSet* DataSet, bool Csalad431);
// Writes the calculated fields of the current record (inside OnCalcFields).
void SzamitottMezok(TDataSet* DataSet, const TNyomdaProfil& Profil);

// The costing type's name of a technology code.
QString KalkTipusNev(int TechMod, const TNyomdaProfil& Profil);

// The export by the chosen file's extension: ".xlsx" and anything else a
// spreadsheet (an ".xls" name is written as ".xlsx"), ".html" HTML, ".csv"
// tab-separated UTF-8 text. Returns the file written.
QString ExportFajlba(TDataSet* Lista, const QString& FajlNev);

// Pickers. True when a row was picked.
bool LekerTaskaValasztas(QString& Taskaszam);
bool LekerTaskaValasztas(QString& Taskaszam, int& MunkaKod);
bool LekerTaskaValasztas(QString& Taskaszam, int& MunkaKod, const TLekerParam& Param);
bool LekerAjanlatValasztas(int& AjanlatSzam, int& Verzio);
bool LekerAjanlatValasztas(int& AjanlatSzam, int& Verzio, int& MunkaKod);
bool LekerAjanlatValasztas(int& AjanlatSzam, int& Verzio, int& MunkaKod, const TLekerParam& Param, int PartnerKod);

// Opens the quote editor on a quote and version (assigned by the quote
// editor's unit; unassigned, "Megnyitás" in quote mode does nothing) and
// the job-bag editor on a job-bag number (the job-bag subsystem's).
extern std::function<void(int AjanlatSzam, int Verzio)> AjanlatSzerkesztoMegnyitasProc;
extern std::function<bool()> AjanlatSzerkesztoLathatoProc;

}  // namespace Leker

class TLekerForm : public TTervixDevExForm, public Ui::TLekerForm {
    Q_OBJECT
public:
    explicit TLekerForm(QObject* AOwner = nullptr);
    ~TLekerForm() override;

    TLekeresMod LekeresMod = lmTaska;
    int FSzinek = 0;
    QString KivalasztottTaskaSzam;
    int KivalasztottSzam = 0, KivalasztottVerzio = 0, KivalasztottMunkaSzam = 0;
    // the contact picked for "Kontakt:" (-1: none)
    int KivalasztottKontakt = -1;

    TTervixQuery* qLista;
    TDataSource* dsLista;
    TTervixQuery* qTagok;
    TDataSource* dsTagok;
    TcxGridDBTableView *TableView1, *TagokView;
    TcxTervixEgyeniMezoButton *FEgyeniMezoGomb_Taska = nullptr, *FEgyeniMezoGomb_Ajanlat = nullptr,
                              *FEgyeniMezoGomb_Partner = nullptr;

    void InitLeker(TLekeresMod ALekeresMod);
    // Builds and opens the list.
    void SetSQL(bool AAnyaggal);
    // The ticked filters as the builder takes them.
    Leker::TLekerSzuro Szuro() const;
    // Applies a picker's preset.
    void ParamBeallitas(const TLekerParam& Param);

    void MegnyitasClick();
    void KivalasztClick();
    void ExportClick();
    void SzurokClick();
    void TorlesClick();
    void BeallitasokClick();
    void KontaktClick();
    void KontaktPipaValtozas();
    // Reopens the part list on the current row's version.
    void TagokFrissitese();

    // The controls of the filter panel, by their object names in leker.ui.
    template <class T>
    T* Elem(const char* Nev) const
    {
        return findChild<T*>(QLatin1String(Nev));
    }

private:
    void Init();
    void MezokLetrehozasa();
    void ComboFeltoltes(QComboBox* Combo, const QString& SQL, const QVariant& Alap);
    Leker::TLekerKornyezet Kornyezet(bool AAnyaggal) const;
    std::unique_ptr<TNyomdaProfil> FProfil;
    std::unique_ptr<TKXDevexStyleList> FStilusok;
    bool FDodezAktiv = false;
    int FTagokKod = -1;
};

// Shared steps of the hosts that add job parts: the quote editor, the job
// bag and the network quote requests.
namespace Leker {

// A new part of the technology in version Munkakod, with the default
// machine, the automatic part costs (and with TermekAutoKtg the
// product-level ones) and the technology's defaults, all in one
// transaction; the code of the new part. Errors pass to the caller and
// leave nothing written.
int UjTagLetrehozas(int Munkakod, int Techkod, int Partnerkod, bool TermekAutoKtg);

// Appends one record to Kezelok and lets the part editor of the technology
// fill it, bound to the host's version query; Taskaban hides the editor's
// version title and costing items (the envelope editor never gets it).
// For a technology without an embedded editor the record stays empty.
void TagTechFormKezeloHozzaadas(int Techkod, TTagTechFormKezelok& Kezelok, TDataSet* MunkaQuery, bool Taskaban,
                                std::function<void(QObject* Sender)> TagElmentve, QObject* Host);

// The material picker of the part's technology on the part row (in edit
// state); true when a material was chosen or the technology has none.
bool TagAnyagValasztas(TDataSet* Tag);

}  // namespace Leker
