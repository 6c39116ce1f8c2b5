#pragma once
// The stock voucher generator: every change of stock is a voucher that
// TTervixBizonylatGenerator builds in memory (head buffer, package lines),
// checks against the database, and saves inside the caller's transaction
// object (or one of its own): movement and
// article rows locked in key order, the voucher number issued, head, lines
// and line packages written, packages created, used or returned through the
// package operator. The after-save work that changes data (re-accumulation,
// posting) is queued in the same transaction (KeszletUtomunka); prints,
// labels and high-bay lists follow the commit and never undo the voucher.

#include "base/kxsystools.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TField;
class TPgTransaction;
class TTervixCikkData;
class TTervixClientDataSet;
class TTervixMozgasData;
struct TTervixCCSIRekord;

// Raised when the user answers No to a question of the engine.
class EBizonylat_Megszakitas_Exception : public Exception {
public:
    explicit EBizonylat_Megszakitas_Exception(const QString& message);
    QString ClassName() const override { return QStringLiteral("EBizonylat_Megszakitas_Exception"); }
};

// One line of a stock voucher as a window, an import or a test hands it
// over: the article, its quantity and value, and the package it moves. An
// empty Csomag_Kod asks for a new virtual package on a receipt and for any
// package on an issue.
struct TKeszletTetel {
    int Cikk_Kod = 0;
    double Mennyiseg = 0;
    double Ertek = 0;
    bool Bontva = false;
    QString MRRaktar_Kod;
    QString HelyKod;
    QString CSK_Kod;
    QString Kulso_Azo;
    QString Csomag_Kod;
    QString Megjegyzes;
    TDateTime Lejarat_Datuma = 0;
    QString Import_Info;
    int TaskaCikk_Kod = 0;
};

class TTervixBizonylatGenerator : public QObject {
    Q_OBJECT
public:
    explicit TTervixBizonylatGenerator(QObject* AOwner = nullptr);
    ~TTervixBizonylatGenerator() override;

    // --- Starting a voucher --------------------------------------------------
    void Uj_Bizonylat_Keszitese(int aMozgasKod);
    void Torles();

    // --- Head fields (of the one head row; callers write them directly) -------
    TDataSet* FejMezok() const;
    TField* Datum_Mezo() const;
    TField* Taska_Kod_Mezo() const;
    TField* Partner_Kod_Mezo() const;
    TField* Megjegyzes_Mezo() const;
    TField* Egyeb_Megjegyzes_Mezo() const;
    TField* KtgHely_Mezo() const;
    TField* Szallito_Mezo() const;
    TField* Szamla_Mezo() const;
    TField* Leltar_Kod_Mezo() const;
    void Extra_Online_Mezok(int aMGep_Kod, int aMunkalap_Szam, int aMunkalap_Tetel_ID);
    void KoltsegHely_Legyen_Munkalap_Gepbol(int aMLGep_Kod);

    // --- Lines ------------------------------------------------------------------
    // Adds a line; returns its package code (the local code of a new virtual package).
    QString Csomag_Hozzaadasa(const TKeszletTetel& aTetel);
    // The same with the line's fields one by one; an empty vCsomagKod
    // receives the local code of a new virtual package.
    void Csomag_Hozzaadasa(int aCikk_Kod, double aMennyiseg, double aErtek, bool aBontva,
                           const QString& aMRRaktar_Kod, const QString& aHelyKod,
                           const QString& aCSK_Kod, const QString& aKulso_Azo, QString& vCsomagKod,
                           const QString& aMegjegyzes = QString(), TDateTime aLejarat_Datuma = 0,
                           const QString& aImport_Info = QString(), int aTaskaCikk_Kod = 0);
    void Csomagok_Hozzaadasa_Egyben_Nem_Pozitivnal(int aCikk_Kod, double aMennyiseg, double aEgysegAr,
                                                   const QStringList& aCsomagKodok,
                                                   const QVector<double>& aMennyisegek);
    void Cikk_Eltavolitasa(int aCikk_Kod);
    void Csomag_Eltavolitasa(const QString& aCsomag_Kod);
    int Csomagok_Szama() const;
    static bool Ez_Virtualis_Csomag(const QString& aCsomagKod);
    QString Generalj_Helyi_CsomagKodot();
    TTervixCCSIRekord GetCikkInfo(int aCikk_Kod);
    // Reads the summaries of the voucher's articles afresh, in one query
    // (aZarolas: locking their rows in key order).
    void Cikk_Infok_Ujraolvasasa(bool aZarolas = false, TTervixCikkData* vAdatok = nullptr);
    // The line buffer (tetel_id, cikk_kod, mennyiseg, ertek, csomag_kod, ...).
    TDataSet* Tetelek() const;

    // --- Checking and saving -------------------------------------------------------
    void Eloellenorzes_Mentesre(int aTerheles_Tetel_Kod);
    // Writes the voucher inside the caller's transaction, joining it:
    // rows locked, number issued, head, lines and packages written, the
    // after-save work queued; then aMentes_Reszekent, the caller's own steps
    // that stand or fall with the voucher (booking a charge, scrapping a
    // package). A failure raises "A bizonylat mentése nem sikerült!..." and
    // the caller's transaction object rolls everything back. A caller that
    // must go on after a failed voucher hands a nested object
    // (TPgTransaction(tr, TPgNesting::Savepoint)). The state follows the
    // caller's transaction: 100 saved, 60 once committed, 0 again when
    // rolled back.
    void Bizonylat_Mentese(TPgTransaction& aTranzakcio, const std::function<void()>& aMentes_Reszekent = {});
    // Saves in a transaction of its own and commits it (an open transaction
    // is an error: its owner hands it over instead).
    void Bizonylat_Mentese();
    // Prints, labels and the high-bay lists once the voucher is committed.
    void Bizonylat_Elkeszulte_Utani_Muveletek(bool aCsendes);
    // Bizonylat_Mentese() and the steps after it.
    void Normal_Bizonylat_Teljes_Mentese(bool aCsendes);
    // Offers (csomag_kod, mennyiseg, ertek, cikk_kod) for the virtual lines of
    // a decreasing voucher, oldest packages first.
    void Ajanlj_Csomagokat_Felhasznalasra(TDataSet* aAjanlasDS);

    // --- Material-charge issue and cutting sheet --------------------------------------
    void Terheles_Es_Vagolap_Kezeles(int aTerheles_Kod, int aTerheles_Altetel_Kod);

    // --- State read by callers -----------------------------------------------------------
    int MozgasKod() const { return FMozgasKod; }
    int Irany() const { return FIrany; }
    bool Beszerzes_Tipusu() const { return FBeszerzes_Tipusu; }
    int Bizonylat_Mentes_Allapot() const { return FMentes_Allapot; }
    int Elkeszult_Bizonylat_Kod() const { return FElkeszult_Bizonylat_Kod; }
    const QString& Elkeszult_Bizonylat_Szam() const { return FElkeszult_Bizonylat_Szam; }
    const QStringList& Elkeszult_VagoLap_Naplo_Kodok() const { return FElkeszult_VagoLap_Naplo_Kodok; }
    const TKXKeyValueArray& Letrehozott_Csomag_Kodok() const { return FLetrehozott_Csomag_Kodok; }
    TDataSet* Betarolasi_Lista() const;
    TDateTime Bizonylat_Idopont() const { return FBizonylat_Idopont; }
    const QStringList& Cikk_Kodok() const { return FCikk_Kodok; }
    const QStringList& CsomagKodLista_CimkeNyomtatashoz() const { return FCsomagKodLista_CimkeNyomtatashoz; }
    const QStringList& Kitarolnivalo_Csomagok_Kodjai() const { return FKitarolnivalo_Csomagok_Kodjai; }

    // --- Options ---------------------------------------------------------------------
    // Every option is per voucher: Uj_Bizonylat_Keszitese resets them all.
    int Rendeles_Kod = 0;
    bool Konszignacio_Vagy_Attarolas = false;
    bool Gyartaskozi_Kivezetes = false;
    bool Cimke_Nyomtatas_Tiltott = false;
    bool Raktar_Es_Helykod_Megadas = false;
    int Szulo_Csomag_Kod = 0;
    bool Magasraktari_Leltarozas = false;
    bool Extra_Parametereket_Ne_Ellenorizze = false;
    bool Tekercs_Modban_Mindenkeppen_Torolje_A_Terhelesrol = false;
    bool Ne_Legyen_Ki_Be_Tarolas = false;
    bool Dzum_Cikk_Import_Muvelet = false;
    bool Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = false;
    int Munkalap_Szam = 0;
    int Munkalap_Tetel_ID = 0;
    int MGEP_Kod = 0;
    bool Storno_Bizonylat_Generalasa = false;

private:
    struct TBelso;
    struct TMentesiSor;

    void Opciok_Alaphelyzetbe();
    void Mentesi_Eredmenyek_Torlese();
    void Fej_Puffer_Letrehozasa();
    void Tetel_Puffer_Letrehozasa();
    void Betarolasi_Lista_Letrehozasa();
    // Pre-save check steps.
    void Kulso_Azo_Ismetlodes_Ellenorzese(const QString& aKulso_Azo, bool aVirtualis);
    // Save steps.
    void Zarolasok();
    void Uj_Csomagok_Elokeszitese();
    void Bizonylat_Adatok_Mentese();
    void Virtualis_Csomagok_Atvaltasa();
    void Csomaglista_Mentese();
    void Uj_Csomag_Letrehozasa_Tetelhez(TMentesiSor& aSor, int aBizalId);
    // The new packages of a receipt that makes nothing else, for the lines
    // of its save list in order.
    void Uj_Csomagok_Letrehozasa_Tetelekhez(const std::vector<int>& aBizalIdk);
    bool Kulso_Azo_Egyezes_Kezelese(const QString& aAzo, QString& vKulso_Azo, int aCikk_Kod);
    void Beszerzesi_Bizonylat_Naplozasa();
    void Import_Foglalasok_Torlese();
    bool Import_Kivezetes_Korrekciok();
    void Csomag_Kodok_Archivalasa();
    void Csomag_Betarolasok();
    void Sikertelen_Mentes_Visszaallitasa();
    // Cutting sheet.
    void Uj_Vagolap_Rogzitese(int aTerheles_Kod);
    void Vagolap_Altetelek_Rogzitese(int aVagolap_Kod);

    int FElkeszult_Bizonylat_Kod = 0;
    QString FElkeszult_Bizonylat_Szam;
    TDateTime FBizonylat_Idopont = 0;
    int FMentes_Allapot = 0;
    QStringList FDuplikalt_Csomag_Naplok;
    QStringList FArchivalt_Csomag_Naplok;
    QStringList FElkeszult_VagoLap_Naplo_Kodok;
    int FMozgasKod = 0;
    int FAktHelyiCsomagKod = 0;
    QStringList FMagasRaktar_Tipusu_RaktarKodok;
    bool FBeszerzes_Tipusu = false;
    int FIrany = 0;
    int FVagolap_Naplo_Kod = 0;
    int FTerheles_Taska_Kod = 0;
    QStringList FCikk_Kodok;
    QStringList FKitarolnivalo_Csomagok_Kodjai;
    QStringList FCsomagKodLista_CimkeNyomtatashoz;
    bool FNe_Legyen_AllapotVisszaAllitas_Zerusnal = false;
    bool FArchivald_A_Kulso_Kodot = false;
    TKXKeyValueArray FLetrehozott_Csomag_Kodok;
    std::unique_ptr<TBelso> F;
};

// Routines of the higher subsystems that the save reaches, assigned by them
// at start-up; unassigned, each does nothing. (Labels and the high-bay lists
// go through TervixBizonylatGenerator::MagasRaktar() of tervixcsomagkodok.h.)
namespace TervixBizonylatGenerator {

// The stock voucher print (preview when Nyomtatas is false).
extern std::function<void(int BizfoKod, bool Nyomtatas)> Keszlet_Bizonylat_Nyomtatas_Proc;
// After-save work kinds queued by the save.
inline constexpr const char* UtomunkaHalmozas = "HALMOZAS";
inline constexpr const char* UtomunkaFeladas = "FELADAS";

}  // namespace TervixBizonylatGenerator
