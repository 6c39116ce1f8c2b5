#pragma once
// The job-costing data module: read-only local copies of the cost-type,
// machine and paper-band masters (the caches), the shared queries, the
// program-wide costing and letter settings, the global technology
// controller, and the entry of a costing run (Szamol).

#include "platform/db/clientdataset.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class TDataSet;
class TField;
class TTervixQuery;
class TTervixAjanlatData;
class TKalkMotor;
class TKtgDataSet;
class TDataSource;
class TTechKontroller;
class QTimer;
namespace KoltsegLista {
class TTagSorokElore;
}
struct TKalkEredmeny;

// Settings of the "adm." options, in their stored order.
struct TAdmRecord {
    int fedmuv = 0;
    int fedanyag = 0;
    int fedalv = 0;
    QString alanev, alabeoszt, valanev, valabeoszt, alvstart, alvend, alvmemo;
    QString valaszemail, valaszemail2, valaszemail3;
    bool megrendeleslink = true;
    double arfolyam = 0;
    QDate arfolyamd;
    bool lezaras = true;
    bool alairo = true;
    bool alairo2kell = false;
    bool valairo2kell = false;
    bool alairo2html = false;
    QString alairo2;
    bool AFAcimke = true;
    bool levelenanyag = true;
    bool visszaigbrutto = true;
    bool Visszaignetto = true;
    bool heidiautofeladas = false;
    bool kalklapeselekstat = true;
    bool kalklappapirosszesites = true;
    bool kalklappapirkg = false;
    bool diszpolezarasuzenettel = false;
    int korulvagas = 2;
    bool SFduplaminimum = false;
    int Sorszam = 0;
    int PCs = 0;
    QString alapVtsz;
    bool kalklapondarabar = false;
    bool rovidszamlakisero = false;
    bool VisszaigCegadatok = false;
    bool LevelTargybaIktszam = true;
    QStringList TaskaKonyvtarak;
    bool StrukturaltKonyvtarak = true;
    int LevelenUgyintezo = 0;
    bool VIDidoMegrendeles = false;
    bool Belsosiskap = false;
    bool Kapocsiskap = false;
    bool LegyenQWFeltoltesLink = false;
};

// Partner-warning settings ("figyel." options). The first seven are modes:
// 0 off, 1 at job bags, 2 at quotes, 3 at both.
struct TFigyelParam {
    int nincsszerzodes = 0;
    int lejartszerzodes = 0;
    int lejartszamlanap = 0;
    int lejartszamlaft = 0;
    int nincsminosites = 0;
    int kintlevosegtul = 0;
    int lejarttul = 0;
    bool nincsfolyamatban = true;
    int lejartnap = 15;
    double lejartft = 100000;
    bool tulnagyszamla = true;
    bool szamlapld = false;
    bool taskavaltozik = true;
    bool taskanincsdiszpo = false;
};

// The installation's numbered technology and feature switches, supplied with
// its configuration and only read by the costing.
class TTechnologiaKapcsolok {
public:
    static constexpr int Darab = 64;
    bool operator[](int Szam) const { return Szam >= 0 && Szam < Darab && FKapcsolo[Szam]; }
    void Set(int Szam, bool Value)
    {
        if (Szam >= 0 && Szam < Darab)
            FKapcsolo[Szam] = Value;
    }
    void Clear()
    {
        for (bool& k : FKapcsolo)
            k = false;
    }

private:
    bool FKapcsolo[Darab] = {};
};

namespace GyekDataModule {

extern TAdmRecord AdmParam;
extern TFigyelParam FigyelParam;
extern QString DefaMunkaFt;
extern bool LevelNettoIs;
extern bool LevelBruttoIs;
extern bool NettoTotalLatszik;
// Binding base of the engine: 0 net sheets, 1 net plus binding spoilage,
// other gross sheets.
extern qint16 BruttoKoteszet;
extern bool BruttoNyomas;
extern int MegrendeltAllapot;
extern int UjAjanlatAllapot;
extern bool LevelCegnevIs;
extern QString RootDir2;
extern TTechnologiaKapcsolok TechnologiaKapcsolok;
// Created by InitGyekdata, nullptr before.
extern TTechKontroller* TechKontroller;
extern bool GyekValtozas;
extern int GyekNyomtatoIndex;
// The query of KtgData_.
extern TTervixQuery* GyekKtgQuery;
// The shared lists of roll product types (tertip_kod, tertip_nev,
// tertip_ikon, ...) and welding types (heg_kod, heg_nev, heg_ikon), opened
// on first use.
TTervixQuery* TermekTipusLista();
TTervixQuery* HegesztesLista();

}  // namespace GyekDataModule

class TGyekData : public QObject {
    Q_OBJECT
public:
    explicit TGyekData(QObject* AOwner = nullptr);
    ~TGyekData() override;

    // ---- shared queries
    TTervixQuery* TagTip = nullptr;
    TTervixQuery* Dudak = nullptr;
    TTervixQuery* Lejartsql = nullptr;
    TTervixQuery* CheckKintLejart = nullptr;
    TTervixQuery* parKtg = nullptr;
    TTervixQuery* CheckTerhel = nullptr;
    TTervixQuery* GetFASPld = nullptr;
    TTervixQuery* Alak = nullptr;
    TTervixQuery* VQNXBeepulo = nullptr;
    TClientDataSet* VerzioMasolastagkod = nullptr;
    // Reopens Lejartsql every 50 minutes while enabled (off at start).
    QTimer* LejartSQLTimer = nullptr;

    // ---- the local caches: whole master tables, read-only, each with its
    // current index named "kod"
    TClientDataSet* localKtg = nullptr;          // ktg, "kod", primary
    TClientDataSet* localKtgAr = nullptr;        // ktgarsav, "kod;dbtol"
    TClientDataSet* localKtgHozzalek = nullptr;  // hozzalek, "kod;dbig"
    TClientDataSet* lookupKtg = nullptr;         // copy of localKtg, own cursor
    TClientDataSet* localGep = nullptr;          // gep, "kod", primary
    TClientDataSet* localGepAr = nullptr;        // gepar, "gep;ivtol"
    TClientDataSet* localGepHozzalek = nullptr;  // hozgep, "gep;dbig"
    TClientDataSet* localPapirsavIv = nullptr;   // papirsav, "ivtol", primary
    TClientDataSet* localPapirsavM2 = nullptr;   // copy of localPapirsavIv, "m2tol"

    // The engine of the costing run in progress, nullptr between runs.
    TKalkMotor* Kalkmotor = nullptr;

    // ---- frame
    void InitGyekdata();
    void LoadToLocalCDS(const QString& Tablanev, TClientDataSet* aCDS, const QString& IndexName,
                        const QString& IndexFields, TIndexOptions IndexOptions);
    void LoadToLocalCDS(TDataSet* aDS, TClientDataSet* aCDS, const QString& IndexName,
                        const QString& IndexFields, TIndexOptions IndexOptions);
    void RefreshLocalKtg();
    void RefreshLocalGep();
    void RefreshLocalPapirsav();
    void LejartSQLTimerTimer(QObject* Sender);
    void SetUjAjanlatKod();
    // Refuses an odd or negative page count: shows "Az oldalszám mindig
    // páros!" and aborts the edit silently.
    void TagOLDALValidate(TField* Sender);
    void Valtozas(TField* Sender);
    QString Sablonbol(int aKod, int TKod, int tid, int& Ujkod, int AVkod);

    // ---- costing run
    // Costs the job with key kod in one transaction and shows the outcome
    // message; the result carries the status, the warnings and the errors.
    TKalkEredmeny Szamol(int kod);
    // The same run without the message: uzenet gets it for the caller.
    TKalkEredmeny Kalkulal(int kod, QString& uzenet);
    void Szamol2() {}

    // ---- part quantities
    int GetTagMennyiseg(TDataSet* d, TDataSet* m);
    double GetTagIv(TDataSet* d, TDataSet* m);
    int GetTagProdszam(TDataSet* d);
    double GetTagFlexoProdszam(TDataSet* d);
    int getTagLeporelloIv(TDataSet* d, TDataSet* m);
    int GetTagLemezszam(TDataSet* d);
    int GetTagIvesFordulat(TDataSet* d, TDataSet* m);
    int GetTagTekLemezszam(TDataSet* d);
    int GetTagTPapirx(TDataSet* d);
    int GetTekercsSzam(TDataSet* ATag, int aMennyiseg);
    double KtgTablaMennyiseg(TDataSet* ktgtabla);
    double GetPapirMagassag(double aSuly, double aVolumen, int aIvszam);
    // localKtg (localGep) positioned on the code; a missing code leaves the
    // cursor where it was.
    TClientDataSet* KtgData(int kod);
    bool KtgDataLetezik(int kod);
    TTervixQuery* KtgData_(int kod);
    TClientDataSet* GepData(int kod);
    bool GepDataLetezik(int kod);
    QString GetGepNev(int AGepkod);

    // ---- automatic costs
    // The active automatic cost types of jobs (parts) copied into the cost
    // rows of job (part) kod, in cost-type order, in one transaction; none
    // on the 488 family for jobs.
    void AddMunkaAutoKtg(int kod);
    void AddTagAutoKtg(int kod);
    // The same into aTablaNev ("munkaktg" or "tagktg"; any other name
    // raises) with the job-level (aTermekest) or part-level cost types.
    void AddTagMunkaAutoKtg(int kod, bool aTermekest, const QString& aTablaNev);
    // Appends the cost type Ktgdataset stands on to KtgLista for owner kod
    // (a make-ready row first when it has a make-ready amount) and shows
    // its warning; AddKtgToKalk2 does it for a code of localKtg, an unknown
    // code adds nothing.
    void AddKtgToKalk(TDataSet* Ktgdataset, TDataSet* KtgLista, int kod);
    void AddKtgToKalk2(int Ktgkod, TDataSet* KtgLista, int kod);
    // The rows of AddKtgToKalk without the message: returns the warning
    // text to show (empty for none).
    QString AddKtgToKalkSorok(TDataSet* Ktgdataset, TDataSet* KtgLista, int kod);

    // ---- part defaults and cost-row refresh
    // A new part row takes the job's key and finished size.
    void Filltag(TDataSet* dsTag, TDataSet* dsMunka);
    // False when tekmod and tekmod2 are of the two winding groups
    // "A1A2A5A6" and "A3A4A7A8".
    bool CheckTekmodok(TDataSet* ATag);
    // False, with "kod. nev: allapot" lines added to s, when a die of the
    // parts of job bag szam is not "Aktív".
    bool MindenSzerszamAktiv(int szam, QString& s);
    // The job's and its parts' cost rows take the current values of their
    // cost types (the quantity per price unit too with APerdbIs), in one
    // transaction; make-ready rows and rows of unknown types are left.
    void MuveletFrissites(int aKod, bool APerdbIs);
    void CheckTerheltAnyag(TDataSet* ATag, bool MennyisegCheck);
    void DataModuleDestroy();

    // ---- texts for lists and letters
    // Per job (munka) the colours (szininfo) or the machines (gepinfo) of
    // its parts joined by "; "; with aKeresessel only the inner sheets
    // (aBelivre) or all the other parts.
    QString Tag_Szinek_Osszevonva_AlapQuery(bool aKeresessel, bool aBelivre);
    QString Tag_Gepek_Osszevonva_AlapQuery(bool aKeresessel, bool aBelivre);
    // The packing text of a roll part (HTML piece), empty when nothing
    // applies; every caption goes through Fordito.
    QString TekercsesInfokLevelre(TDataSet* Levtag, int aMennyiseg, int ATermektipuskod, int AHegeszteskod,
                                  const std::function<QString(const QString&)>& Fordito);

    // ---- deleting
    // A part with its cost rows, dies, built-in items, conditions and
    // pictures (its technology rows go by cascade); a job with its parts
    // and cost rows; a quote with its jobs, logged. Each is one transaction
    // (joined when one is open); a quote's failure raises "Ajánlat törlési
    // hiba: " with the cause and leaves everything.
    void tagTorles(int tagkod);
    void MunkaTorles(int kod);
    void AjanlatTorles(int aKod);
    // Before-delete event of a job list: the job's cost rows go first.
    void MunkaBeforeDelete(TDataSet* DataSet);
    // Event 1138 when the part (ATag) of the job bag (ataska) is on the
    // production schedule.
    void CheckTagProgram(TDataSet* ataska, TDataSet* ATag);

    // ---- cost dataset of a job (gyekdata_koltseglista*.cpp)
    TKtgDataSet* TKtg = nullptr;
    TDataSource* TKtgSource = nullptr;
    // Fills TKtg with the cost lines of the job dsMunka stands on; writes
    // nothing. The result holds the failures of the controller's cost
    // procedures (the run goes on past them), empty when none failed.
    QStringList PrepareTKtg(TDataSet* dsMunka);
    void ListIvesDigittagKtg(TDataSet* dsTag);
    void SelundIves(TDataSet* dsTag);
    void ListIvesito(TDataSet* dsTag);
    void ListPufi(TDataSet* dsTag, double AArfolyam);
    void ListTolvenkIves(TDataSet* dsTag);
    void ListTolvenkFedezet(TDataSet* dsMunka);
    void ListFestekek(int ATagkod, double AArfolyam);
    void ListHabAnyag(TDataSet* dsTag);
    void ListKartonAnyag(TDataSet* dsTag);
    void ListInfoAnyag(TDataSet* dsTag);
    void ListkasirTagktg(TDataSet* dsTag, TDataSet* Tktg);
    void ListKitKomponensek(int AMunkakod);
    void ListBrokerAnyag(int AMunkakod, TDataSet* Tktg);
    void ListKTablaKtg(int kod, TDataSet* Tktg);
    void ListBoritek(TDataSet* dsTag);

    // ---- new job bag
    // Inserts the bare job-bag row; false (with its message) when the number
    // exists, also when another workstation takes it first (letter case
    // ignored). With SzamFoglalt given, a taken number sets it and the
    // message is left to the caller.
    bool UresTaskaLetrehozasa(const QString& taskaszam, int pkod, int kategkod, bool* SzamFoglalt = nullptr);
    // The defaults of a new job bag from its partner and the installation,
    // its folders and its to-do list; TD is left unposted.
    void AfterUjtaska(TDataSet* TD, bool aDatumis);
    // Shows the partner's warnings gathered for a job bag (fTaskas) or a
    // quote; returns the partner's permission level.
    // PartnerFrissites false: the caller has just read the partner's record.
    int CheckFigyelmeztetes(bool fTaskas, int pkod, int taskaszam, bool PartnerFrissites = true);
    // Makes the job bag's folders; returns its folder (empty without a root).
    QString CreateDirectories(const QString& s);
    // Called by AfterUjtaska after its own defaults when assigned.
    std::function<void(TDataSet* TD)> SajatTaskaAfterInsert;

    // ---- quote versions and part copies
    TTervixQuery* CopyMunka = nullptr;
    TTervixQuery* CopyMunkaTagLista = nullptr;
    TTervixQuery* CopyTag = nullptr;
    TTervixQuery* CopyMunkaKomponens = nullptr;
    // A job with its cost rows, child tables and parts in one transaction;
    // the new job's code, -1 when the source is missing.
    int VerzioMasolas(int Mit, int aKod, int TKod, int VKod, bool AFixPldWarning);
    // A part with its cost rows and technology rows in one transaction; the
    // new part's code, -1 when the source is missing.
    int TagMasolas(int tagkod, int munkakod, bool tagreset, int AUjParent, int AUJMaster);
    // The one quote wrapper, opened on quote kod.
    TTervixAjanlatData* AjanlatData(int kod, bool ForceRefresh);

    // ---- job parameters and job-level helpers
    void SetMunkaParams(TDataSet* dsMunka, int pkod, int kategkod, bool TaskaLesz, const QString& aCim);
    void setkategDataZUP(TDataSet* dsMunka, int Kateg);
    double GetMunkaArfolyam(int mkod);
    int GetPartnerCodeFormMunka(TDataSet* dsMunka);
    void SetPartnerTekNyom(TDataSet* dsTag, int pkod);
    // The roll defaults of a partner row (tekmod, fotojel, dudakod,
    // dudakulso, par_tekpld) into the part in edit state: empty texts and
    // no core leave the part's; an outer diameter wins over copies per roll.
    static void PartnerTekNyomIras(TDataSet* dsTag, const TDataSet* Partner);
    void SetTagFlexoPld(int ATagkod, int aRegiPld, int aUjPld);

private:
    TClientDataSet* NewCache(const QString& Name);
    void KoltsegListaLetrehozas();
    // Queries of the cost lists, created on first use.
    TTervixQuery* FSzitaTag = nullptr;
    // The job's rows read ahead while PrepareTKtg runs.
    const KoltsegLista::TTagSorokElore* FTagSorokElore = nullptr;
    TTervixQuery* FMunkaAnyag = nullptr;
    TTervixQuery* Fktablasql = nullptr;
    TTervixQuery* FBortagSQL = nullptr;
    TTervixQuery* FPufiKomponensek = nullptr;

    void MasoloQueryk();
    void TagFaMasolas(int Mit, int UjMunka);
    void Uzenet(const QString& Text);
    TTervixAjanlatData* FAjanlatData = nullptr;
    // While a copy runs, its messages wait here until it has committed.
    QStringList* FHalasztottUzenetek = nullptr;
};

// The one instance, created at start-up (nullptr before).
extern TGyekData* GyekData;
// Creates GyekData and runs InitGyekdata when it is not there yet.
TGyekData* GetGyekData();
