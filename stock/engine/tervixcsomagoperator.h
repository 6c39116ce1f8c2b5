#pragma once
// The package operator: the one place where a single stock package
// (cikk_csomag) is created, split, used, returned, moved, put on machines,
// scrapped or otherwise changed. Every operation runs in its caller's
// transaction when one is open, else in its own; it locks the package row
// (select ... for update) and re-reads it under the lock before changing
// it; every save writes one snapshot row into cikk_csomag_naplo.

#include "platform/db/pginsert.h"
#include "stock/engine/tervixtekercsek.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TDataSet;
class TPgConnection;
class TTervixCikkCsomagData;
class TTervixExecSQL;

namespace TervixBizonylatGenerator {

// Operation codes of the package log (naplo_muvelet_kod).
namespace CsomagMuvelet {
inline constexpr int Letrehozas = 10;
inline constexpr int Megbontas = 20;
inline constexpr int Kivezetes_Egyesiteshez = 30;
inline constexpr int Egyesites = 35;
inline constexpr int Helykod_Valtas = 40;
inline constexpr int Modositas = 50;
inline constexpr int Terheles_Torles = 52;
inline constexpr int EgysegAr_Modositas = 60;
inline constexpr int Bizonylat = 100;
inline constexpr int Cikk_Valtas = 150;
inline constexpr int Rendeles_Alabontas = 200;
inline constexpr int Leforgatas_Geprerakas = 300;
inline constexpr int Selejtezes = 310;
}  // namespace CsomagMuvelet

// The name of an operation code of the log; empty for an unknown code.
QString Csomag_Muvelet_Nev(int aKod);

}  // namespace TervixBizonylatGenerator

class TTervixCsomagOperator : public QObject {
    Q_OBJECT
public:
    // Raises (and no operator comes into being) where the installation keeps
    // no package-level stock of its own.
    explicit TTervixCsomagOperator(QObject* AOwner = nullptr);
    ~TTervixCsomagOperator() override;

    int CsomagKod() const { return FCsomagKod; }
    // Cancels and closes the open package first.
    void SetCsomagKod(int aKod);

    // The connection the operator works on (its record's).
    TPgConnection* Kapcsolat() const;

    void Lezaras();
    // Opens the package under a row lock in edit mode for free editing by the
    // caller, who saves it with Csomag_Modositas. Without an open transaction
    // the lock lasts only while the row is read.
    void Megnyitas_Szerkesztesre(TDataSet*& vDS);
    void Csomag_Modositas();
    void Csomag_Mentes(TTervixCikkCsomagData* aCsomagDS, bool aUj, int aNaploTipus, int aBizonylat_Tetel_ID,
                       int& oCsomagKod);
    void Csomag_Letrehozas(const QString& aCsomagAzo, int aNaploTipus, bool aBizDummy, int aBizonylat_Tetel_ID,
                           int aCikk_Kod, double aEredeti_Mennyiseg, const QVariant& aEgysegAr, bool aBontva,
                           const QVariant& aLetrehozas_Datuma, const QString& aCSK_Kod,
                           const QVariant& aRendal_PKOD, const QString& aSzallitoSzam, int aSzulo_Csomag_Kod,
                           const QString& aKulso_Azo, int& oUjKod, const QString& aMegj = QString(),
                           TDateTime aLejarat_Datuma = 0, const QString& aImport_Info = QString());
    // One new package of Csomagok_Letrehozasa.
    struct TUjCsomag {
        QString Azonosito;
        int Bizonylat_Tetel_ID = 0;
        int Cikk_Kod = 0;
        double Mennyiseg = 0;
        QVariant EgysegAr;
        bool Bontva = false;
        QString CSK_Kod, Kulso_Azo, Megj, Import_Info;
        TDateTime Lejarat_Datuma = 0;
    };
    // New active packages, each as Csomag_Letrehozas makes it, with their
    // log rows of aNaploTipus: the codes in one statement, the packages and
    // the log rows in one more (two when the rows need more than one
    // insert). The new codes in order; aKodok, when it holds one code of the
    // sequence for each package, gives them.
    // aKisero: rows of another table written with them, in the same statement
    // when it can be one (so none may read the new packages from their
    // table); oKiseroIrt is how many of them were written.
    struct TKiseroSorok {
        QString Tabla;
        std::vector<TPgRowValues> Sorok;
    };
    QList<int> Csomagok_Letrehozasa(const std::vector<TUjCsomag>& aCsomagok, int aNaploTipus,
                                    const QVariant& aLetrehozas_Datuma, const QList<int>& aKodok = {},
                                    const TKiseroSorok* aKisero = nullptr, int* oKiseroIrt = nullptr);
    // Opens, ahead of Csomagok_Letrehozasa, the new record its packages are
    // made from, with the defaults of a new row; the next call takes it.
    void Uj_Csomagok_Rekordja_Elore();
    void Csomag_Megbontas(const QList<double>& aUjMennyisegek, QList<int>& oUjKodok);
    void Csomag_Felhasznalas(double aFelhasznalt_Mennyiseg, bool aBizDummy, int aBizonylat_Tetel_ID,
                             bool aFoglalast_Is_Vegye_Figyelembe, bool aGyartaskozi_Kivezetes,
                             bool& oZerusra_Csokkent, bool aNe_Legyen_Allapot_VisszaAllitas_Zerusnal = false,
                             bool aKulso_Azonosito_Archivalasa_Zerusnal = false);
    void Csomag_Visszavetelezes(double aNovekmeny, bool aBizDummy, int aBizonylat_Tetel_ID, bool aBontas,
                                bool aKonszignacio_Vagy_Attarolas = false,
                                double aKonszignacios_Vagy_Attarolasi_Ertek = 0);
    void Csomag_Mozgatas(int aUj_RaktarKod, const QString& aUj_HelyKod, bool aNeEngedjeAutomatikusRaktarba,
                         bool aCsakAHelyKodotIrjaVissza = false);
    void Csomag_Mozgatas_Selejt_Raktarba(int aUj_RaktarKod, const QString& aUj_HelyKod,
                                         const TTekercs_Reklamacios_Adatok& aReklamacios_Adatok);
    void Csomag_Allapot_Allitas(int aUjAllapot);
    void Csomag_Bontas_Allitas(bool aBontott);
    void Csomag_CSK_Kod_Allitas(const QString& aUj_CSK_Kod);
    void Csomag_Leforgatas_Erre_A_Gepre(int aMGep_Kod, bool aAtforgatas_Mashonnan);
    void Csomag_Felrakasa_A_Gepre(int aMGEP_Melyik_Ag);
    void Csomag_Visszaforgatas();
    void Csomag_Torlese_A_Geprol();
    void Csomag_Selejtezes(bool aCsakHaNullaMennyiseg, const QString& aSelejtezes_Indoka, int aElozo_Taska_Kod,
                           int aMGep_Kod, int aDolgozo_Kod, int aSelejtezes_Munkalap_Szam);
    void Csomag_Teljes_Selejt(double aUtolso_Mennyiseg);
    void Csomag_Dontesre_Var_Torlese(const QString& aMegkotes);
    bool Legyen_Ellenorzesre_Var_Ha_Megfelelo();
    void Csomag_Cikk_Modositasa_Konszignaciohoz_Vagy_Attarolashoz(int aUjCikk_Kod);
    bool Csomag_EgysegAr_Modositas(double aUjAr);
    void A_Foglalas_Mezo_Ujraszamitasa(bool aTorleshez);

    // Loads FCsomagKod under a row lock; the caller must hold a transaction
    // for the lock to outlast the call. The voucher save uses it directly.
    void Csomag_Betoltes(bool aInaktivIsLehet);
    // Writes the log row of package aKod (nothing for aNaploTipus 0).
    void Csomag_Naplozasa(int aKod, int aNaploTipus, int aBizonylat_Tetel_ID);

    // Archives the external id of the package open for editing; the caller
    // saves it. False when it needs no archiving.
    bool Kulso_Azo_Archivalasa(QString& aNaplo);

    TTervixCikkCsomagData* CsomagDS() const { return FCsomagDS; }

private:
    void Naplo_Insert_Elokeszitese();
    void Naplo_Parameterek(TTervixExecSQL* aQ, int aNaploTipus) const;
    static void Uj_Rekord_Nyitasa(TTervixCikkCsomagData* aDS);
    void Csomag_Elfogyott_Allapotra(TTervixCikkCsomagData* aDS, bool aGyartaskozi);
    void Uj_Csomag_Mezok_Inicializalasa(TTervixCikkCsomagData* aDS, int aCikk_Kod, const QString& aImport_Info,
                                        TDateTime aLejarat_Datuma, const QString& aMegj, int aSzulo_Csomag_Kod,
                                        bool aSzabadKezdoAllapot, const QString& aSzallitoSzam,
                                        const QString& aKulso_Azo, const QString& aCSK_Kod,
                                        const QVariant& aLetrehozas_Datuma, int aBizonylat_Tetel_ID, bool aBontva,
                                        const QVariant& aEgysegAr, const QString& aHelyKod, int aAllapot,
                                        const QString& aAzonosito, double aMennyiseg);
    void Csomag_Mozgatas_Vegrehajtasa(int aUj_RaktarKod, const QString& aUj_HelyKod, bool aGuard,
                                      bool aRaktarIs, bool aSelejtMozgatas,
                                      const TTekercs_Reklamacios_Adatok* aReklamacios_Adatok);
    // Locks the package row of FCsomagKod on the record's connection.
    void Csomag_Zarolasa();

    int FCsomagKod = 0;
    int FCikk_Csomag_Mezoszam_Utoljara = 0;
    TTervixCikkCsomagData* FCsomagDS = nullptr;   // owned (child)
    TTervixCikkCsomagData* FUjCsomagDS = nullptr; // owned (child), opened by Uj_Csomagok_Rekordja_Elore
    TTervixExecSQL* FNaploInsertQ = nullptr;      // owned (child)
    QStringList FNaploParamNevek;
    QStringList FNaploOszlopok, FNaploErtekek;   // of the log insert: its columns and their values
};

namespace TervixBizonylatGenerator {

// The shared operator, created on first use and kept for the program's life;
// with aLezaras its open package is closed first. Callers never free it.
TTervixCsomagOperator* Kozos_Csomag_Operator(bool aLezaras);
// Frees the shared operator and the identifier queries (end of the program,
// tests).
void Kozos_Csomag_Operator_Felszabaditas();

// A new unique identifier of the type from the database (packages: type 1).
void Egyedi_Azonosito_Kerese(int aTipus, QString& aAzonosito);
// aDarab identifiers of one type in one query (the list is cleared first).
void Egyedi_Azonositok_Kerese_Elore(int aDarab, int aTipus, QStringList& aLista);
// The temporary table of the operation codes and their names.
void Csomag_Muvelet_Tabla(QString& aTablaNev);
// Archives the external ids of the given packages that are used up.
void Kulso_Azonositok_Archivalasa(const QStringList& aKodok, int& aArchivalt, int& aKihagyott, QString& aJelentes);
// Automatic messages about a reel returned without a job bag and about a
// duplicated reel identifier; sent after the open transaction commits.
void Visszavet_Taska_Nelkul_Auto_Uzenet(int aCsomag_Kod, double aMennyiseg);
void Tekercs_Azonosito_Duplikacio_Auto_Uzenet(int aCsomag_Kod, const QString& aInfo);

// The support address the archiving anomaly mail goes to (option
// "KESZLET.TEKERCS.ARCHIVALAS_HIBA_EMAIL").
QString Archivalasi_Anomalia_Cimzett();

}  // namespace TervixBizonylatGenerator
