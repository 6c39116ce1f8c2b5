#pragma once
// The costing engine of one run: it opens a job, its cost rows, its parts
// and each part's cost rows, runs the costing routine of each part's
// technology, prices the job's own cost rows, and writes the sums back into
// the job row, all in one transaction. A row is written only when a value
// changed, so a rerun over unchanged data writes nothing.
//
// Band prices, spoilage surcharges, part cost-row prices, the binding
// surcharge and the part size by technology are in kalkmotorsav.cpp and
// kalkmotortagktg.cpp; the run, the job sums and the quantity sums in
// kalkmotor.cpp.

#include "platform/core/exceptions.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class TDataSet;
class TField;
class TClientDataSet;
class TTervixQuery;
class TTechKontroller;

// An error of a costing run that names what is wrong (a part and its field,
// a missing machine); the run rolls back and reports it.
class EKalkHiba : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EKalkHiba"); }
};

// The outcome of a costing run.
struct TKalkEredmeny {
    enum TAllapot { kaRendben, kaFigyelmeztetes, kaHiba };
    TAllapot Allapot = kaRendben;
    QStringList Figyelmeztetesek;
    QStringList Hibak;
    bool Sikeres() const { return Allapot != kaHiba; }
};

class TKalkMotor {
public:
    TKalkMotor();
    virtual ~TKalkMotor();
    TKalkMotor(const TKalkMotor&) = delete;
    TKalkMotor& operator=(const TKalkMotor&) = delete;

    // ---- properties
    TTechKontroller* techkontroller() const { return FTechKontroller; }
    void SetTechkontroller(TTechKontroller* Value);
    bool NyomasAlap() const { return FNyomasAlap; }
    void SetNyomasAlap(bool Value) { FNyomasAlap = Value; }
    qint16 KoteszetAlap() const { return FKoteszetAlap; }
    void SetKoteszetAlap(qint16 Value) { FKoteszetAlap = Value; }
    const QString& Utolso_Hozzalek_Szoveges_Lista() const { return FUtolso_Hozzalek_Szoveges_Lista; }
    const TKalkEredmeny& Eredmeny() const { return FEredmeny; }

    // ---- the run
    // Costs the job; true when it was costed and committed. uzenet gets the
    // message for the user (empty when all went well); sulyszorzo is not
    // applied.
    bool Kalkulacio(int munkakod, QString& uzenet, double sulyszorzo);
    void Nullazzunk();
    void AddKomponensKtg();
    void AddWebShowKtg(double aKtg, bool aAlv);
    // Copies of the current part: (1 with FixPld, else the job's pld) x Db.
    int Tagpld();
    void MunkaAnyagOsszeg();
    void TagSorszamozas();
    void TagLancKalkulacio();

    // ---- job cost rows and quantity sums
    void SumTagMennyisegek();
    void SetMunkaKtgAr();
    bool KtgSavFixOsszegek(TDataSet* aKtg, double aMennyiseg);
    // Prices the current row of a cost-row dataset (a part's or the job's)
    // for the quantity q: price units, band or size price, minimum, exchange
    // rate, whole-number rounding, write-back when changed, weight, and the
    // row's share of the sums by operation group, fixed and separate costs.
    // aTagSor: a part's row, whose separately priced total adds to
    // KulonKtg only.
    void KtgSorArazas(TDataSet* aKtg, double q, bool aTagSor);

    // ---- band prices and spoilage surcharges
    void GetKtgHozzalek(double& ABeigiv, double& Ahozzalek, TDataSet* AKtgList, double sav, double& ATeljesIv,
                        bool tagos);
    double KtgSavosAr(double aMennyiseg);
    double KtgMeretAr(const QString& aMeret);
    double AlakArany(int aAlak);

    // ---- part cost rows and binding surcharge
    void SetTagKtgAr();
    double KoteszetiIv();
    double KoteszetiSzorzo(double x);
    void SetTagKHozzalek(double ATagBeigTeljesIv, double ATagBeigpld, double ATagHozzalek);
    // SetTagKHozzalek with the part's make-ready spoilage started from 0 (a
    // fixed surcharge keeps it), so a rerun does not add the surcharge again.
    void TagKotesziHozzalek(double ATagBeigTeljesIv, double ATagBeigpld, double ATagHozzalek);

    // ---- pre-calculation: one part (or only the job frame) costed over
    // datasets of the caller, the job's sums written into its job row.
    // Always false, as callers expect; the errors of every call so far are
    // in Eredmeny().
    bool TagEloKalkulacio(TDataSet* AMunka, TDataSet* AMunkaKtg, TDataSet* ATag, TDataSet* ATagktg);
    bool MunkaEloKalkulacio(TDataSet* AMunka, TDataSet* AMunkaKtg, TDataSet* ATag, TDataSet* ATagktg);

    // ---- technology helpers
    // Rate of the printing-mode surcharge of the current part.
    double NYM();
    // Adds the part's roll material and laminate to its "PAnyag" (the part
    // in edit state), the laminate weight to Suly and "PAnyag" to Mpapir.
    void SetFlexosAnyagAr();
    void SetCimkeSuly(int ADB, double AOsszanyagsuly);

    // ---- technology routines: the current Tag, Munka and TagKtg
    void IvesTagKalkulacio();
    void LeporelloTagKalkulacio();
    void FestekesLeporelloTagKalkulacio();
    void DbzTagKalkulacio();
    // Envelope part (technology 100): press, finishing machines of its
    // bortag row, paper and plates.
    void BoritekTagKalkulacio();
    // The job's hard-cover cost table (after the parts).
    void SetKtabla();
    // Screen rows of a sheet-fed part (after SzitaSorBeigazitas).
    void SzitaSorKoltseg();
    // The booklet pass of the part: bhossz - nhossz, 0 without a row.
    double BookletSzamitas();
    void BookletKoltseg();

    // ---- warnings and errors of the run
    // The part's machine ("gep") located in the machine cache; raises
    // EKalkHiba "... gép nem található" naming the part when it is missing.
    TClientDataSet* TagGep();
    // A warning goes into the result and the log; the run goes on.
    void Figyelmeztetes(const QString& Text);
    // Writes Value into the field of the data set when it differs from the
    // stored value, putting the data set into edit state first; raises
    // EKalkHiba naming the part and the field for inf or NaN.
    void MezoIras(TDataSet* DataSet, const QString& FieldName, double Value);
    void MezoIras(TDataSet* DataSet, const QString& FieldName, const QVariant& Value);
    // Posts a data set left in edit or insert state.
    static void Kiiras(TDataSet* DataSet);

    // ---- state of the run (read and written by the technology routines)
    bool FNyomasAlap = true;
    qint16 FKoteszetAlap = 0;
    double KTablaHozzalek = 0, KTablaBeigIv = 0;
    double elozup = 0, eloform = 0, muvzup = 0, muvform = 0;
    int ZUPMod = 1;
    int FKtgkateg = 0;

    // The datasets every routine works on: the engine's own queries during
    // Kalkulacio.
    TDataSet* Munka = nullptr;
    TDataSet* Tag = nullptr;
    TDataSet* TagKtg = nullptr;
    TDataSet* MunkaKtg = nullptr;

    double MElokeszit = 0, MNyomas = 0, MKoteszet = 0, MAlvall = 0, MAnyag = 0;
    double Mpapir = 0;
    double FixMuv = 0, FixAnyag = 0, Fixalv = 0, Fixkot = 0;
    double Mutacioar = 0;
    double Ftarsitotttomeg = 0;
    double WebShopMuv = 0, WebShopAnyag = 0, WebShopAlv = 0, WebShopBeigiv = 0;
    int FASdb = 0;
    static constexpr int MennyisegekSzama = 38;
    double Mennyisegek[MennyisegekSzama] = {};
    double MunkaBeigPld = 0, MunkaBeigTeljesIv = 0, MunkaHozzalek = 0;
    static constexpr int OldalSzama = 1002;
    int Oldal[OldalSzama] = {};
    double Osszm2 = 0;
    double KulonKtg = 0;
    double FNyomasmod = 0;
    double anyagzup = 0, anyagform = 0;
    double Suly = 0, Suly2 = 0;
    double Vastagsag = 0;
    QStringList HozzalekLista;

    // The current part as error texts name it.
    QString TagNev() const;

private:
    void Futtatas(int munkakod);
    void TagValidalas();
    // Checks the current part; false when no routine costs it.
    bool TagRekordValidalas();
    void MeretValtoValidalas() const;
    void TagKalkulacio();
    // The cost rows of every part of the job in one statement, handed to
    // the parts in turn while nothing but the run's own posts has written.
    struct TTagKtgElore;
    void TagKtgElolvasas(int munkakod);
    bool TagKtgElorebol(int tagkod);
    void MunkaIras();
    void EloKeret(TDataSet* AMunka, TDataSet* AMunkaKtg, TDataSet* ATag, TDataSet* ATagktg,
                  const std::function<void()>& Lepesek);
    void EloMunkaIras();
    void EloVege(bool Hiba);

    TTechKontroller* FTechKontroller = nullptr;
    QString FUtolso_Hozzalek_Szoveges_Lista;
    TKalkEredmeny FEredmeny;
    std::unique_ptr<TTervixQuery> FMunka, FTag, FTagKtg, FMunkaKtg, FMunkaAnyag, FAlakok, FKomponensek;
    std::unique_ptr<TTagKtgElore> FTagKtgElore;
};

namespace KalkMotor {

// The surcharge logs of the latest 25 runs, oldest first.
QStringList& HozzalekNaplo();
constexpr int HozzalekNaploMeret = 25;

// Band helpers. A band query selects the value as "ertek" and the threshold
// as "sav", with the parameters "kod", "sav" and "savos".
double SavosErtek(TTervixQuery* aQuery, int aKod, const QString& aErtekMezo, bool aClose, double aSav);
double SavosAranyosErtek(TTervixQuery* aQuery, int aKod, const QString& aErtekMezo, double aSav);
double LocalSavosErtek(TClientDataSet* aTabla, int aKod, const QString& aKulcsMezo, const QString& aSavMezo,
                       const QString& aErtekMezo, const QString& aExtraFeltetel, double aSav);
double LocalSavosAranyosErtek(TClientDataSet* aTabla, int aKod, const QString& aKulcsMezo,
                              const QString& aSavMezo, const QString& aErtekMezo, const QString& aExtraFeltetel,
                              double aSav);
double LocalSavonkentHalmozottErtek(TClientDataSet* aTabla, int aKod, const QString& aKulcsMezo,
                                    const QString& aSavMezo, const QString& aErtekMezo,
                                    const QString& aExtraFeltetel, double aSav);
double TagPapirKoltseg(TDataSet* aTag, int aArTipus, int aIvszam);
// Product price per copy of the job (banded product prices).
double TermekEgysegAr(TDataSet* aMunka);

// Part size in the orientation of the roll formulas.
double TagMeretXTechSzerint(TDataSet* aTag);
double TagMeretYTechSzerint(TDataSet* aTag);

// Steps of the run defined with the units they use (hard-cover board,
// boxes and pallets).
void SetKtablaProc(TKalkMotor* Motor);
void MunkaDobozokProc(TKalkMotor* Motor, int MunkaKod, double Pld);

}  // namespace KalkMotor
