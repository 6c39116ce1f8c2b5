#pragma once
// Stock value accumulation: the accumulator that walks an article's voucher
// lines in the accumulation order carrying the running quantity and average
// price (and the value restore of installations without average prices),
// its program-wide instance and runners, the accumulation order and line
// list SQL shared with the stock engine, the closed-period checks and the
// article-code range parser.
//
// An accumulation runs in one transaction (the caller's when one is open)
// under the row lock of the article, so that two workstations accumulating
// one article never interleave their writes. A run over several articles
// works on batches of them: one lock statement, one read of their lines
// and one write of the changed figures per batch, each batch in a
// transaction (a savepoint in the caller's) of its own.

#include "platform/core/datetime.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class TParams;
class TPgConnection;
class TTervixExecSQL;
class TTervixQuery;
struct TKXRange;

enum THalmVisszaHivasRekordTipus { thvhrt_Uzenet, thvhrt_Hibauzenet, thvhrt_Kezdet, thvhrt_Szazalek, thvhrt_Veg };

struct THalmVisszaHivasRekord {
    THalmVisszaHivasRekordTipus Tipus = thvhrt_Uzenet;
    int EljarasKod = 0;   // 0 a run over several articles, 1 one article
    QString Uzenet;
    QString Hibauzenet;
    double Szazalek = 0;
    TDateTime Futashossz = 0;
};

// One row of the line list.
struct TBizalSor {
    int ID = 0;
    int Kod = 0;
    QString Szam;
    TDateTime Datum = 0;
    int Mozgas_Kod = 0;
    bool Beszerzes = false;
    int Bfo_Tipus = 0;
    int Keszletmod = 0;
    double Ertek = 0;
    double Mennyiseg = 0;
    double HErtek = 0;
    double HMennyiseg = 0;
    double HNegaMennyiseg = 0;   // 0 when null
};

using TOnHalmozasModositasnal =
    std::function<void(QObject* Sender, int BizalSorID, double EredetiErtek, double UjErtek)>;

class TTervixCikkErtekHalmozo : public QObject {
    Q_OBJECT
public:
    explicit TTervixCikkErtekHalmozo(QObject* Owner = nullptr);
    ~TTervixCikkErtekHalmozo() override;

    // The connection of the accumulator's statements; none: the program's.
    void SetKapcsolat(TPgConnection* Kapcsolat);

    void SetCikkID(const QString& Value);
    void SetCikkSzam(const QString& Value);
    const QString& CikkID() const { return FCikkID; }
    const QString& CikkSzam() const { return FCikkSzam; }
    TDateTime Datum() const { return FDatum; }
    void SetDatum(TDateTime Value) { FDatum = Value; }
    int Naplo_Mod() const { return FNaplo_Mod; }
    void SetNaplo_Mod(int Value) { FNaplo_Mod = Value; }
    bool UseDebugTable() const { return FUseDebugTable; }
    void SetUseDebugTable(bool Value);
    bool UseDebugOrder() const { return FUseDebugOrder; }
    void SetUseDebugOrder(bool Value);
    std::function<void(QObject* Sender)> VisszaHivasRutin;
    TOnHalmozasModositasnal OnHalmozasModositasnal;

    // Average-price accumulation of the current article from Datum. The
    // starting values apply only in debug-table mode.
    void Halmoz(bool HasznaljaEzeketIndulonak = false, double KhMennyiseg = 0, double KhErtek = 0);
    double CikkHalmozottErtek() const { return FCikkHalmozottErtek; }
    void Cikkek_Halmozasa(const QStringList& aCikkKodok, TDateTime aDatum, bool aFolytatasHibaEseten);
    void Bizonylat_Halmozasa(int BizFoKod, bool aFolytatasHibaEseten);
    void Minden_Cikk_Halmozasa(TDateTime aDatum, bool aFolytatasHibaEseten, int ECikkKodtol = 0);
    void Cikk_Kodok_Lekerese(QStringList& SL, int ECikkKodtol);
    // Articles per batch of a run over several articles (at least 1).
    int CsoportMeret() const { return FCsoportMeret; }
    void SetCsoportMeret(int Value) { FCsoportMeret = Value < 1 ? 1 : Value; }
    // Value restore: purchase prices carried onto the following lines.
    void Ertekek_Helyreallitasa(bool aCsakAKovBeszerzesig, double& Utolso_Ertek, TDateTime& Utolso_Beszerzes);
    void Halmozott_Ertekek_Listaja_Lekeres(QStringList& SQL, TParams& Params);
    THalmVisszaHivasRekord VisszaHivasRekord() const { return FVisszaHivasRekord; }
    void CloseQueries();
    void PrepareQueries();
    void FIFO_Ujrahalmozas() {}

    // The debug table: every list row of a debug-mode accumulation with its
    // recomputed values, in place of the writes to bizal and cikk.
    void CreateDebugTable();
    void DropDebugTable();
    void EmptyDebugTable();
    QString LastDebugTableName() const { return FDebugTableName; }
    // The self-test: the article re-accumulated day by day in debug mode
    // and compared with the stored values; raises on the first difference.
    // BazisDatum is not used.
    void Halmozo_Rutin_Tesztelese_Egy_Cikkre(TDateTime BazisDatum);
    void Halmozo_Rutin_Tesztelese_Ezen_Cikkekre(const QStringList& Cikk_Kodok, TDateTime BazisDatum);
    void Halmozo_Rutin_Tesztelese_Minden_Cikkre(TDateTime BazisDatum);
    // The negative-stock check: the days of a period on which the current
    // article's running stock is below zero, into a temporary result table
    // (KOD, CIKK, NAP, MENNYISEG computed, MENNYISEG2 stored); with
    // aNaploTempTablaNev every line of the period also goes into a log
    // table of that name.
    void Negativba_Meno_Keszlet_Inicializalas(int aDummy, QString& oTempTable);
    void Negativba_Meno_Keszlet(int aDummy, TDateTime aDatumTol, TDateTime aDatumIg,
                                const QString& aNaploTempTablaNev);
    void Negativba_Meno_Keszlet_Lezaras();

private:
    void Elokeszites();
    void SQLBeallitas();
    void Nyomkovetes(const QString& Text);
    void VisszaHivas(THalmVisszaHivasRekordTipus Tipus, int EljarasKod, const QString& Uzenet,
                     const QString& Hibauzenet = QString(), double Szazalek = 0, TDateTime Futashossz = 0);
    void CikkMegnyitas(bool KodSzerint, const QString& Ertek);
    // Debug mode keeps every row's fields too (DebugSorok).
    void ListaBeolvasas(TDateTime Tol, std::vector<TBizalSor>& Sorok,
                        std::vector<QVariantList>* DebugSorok = nullptr);
    // The rows of an open line list; Cikkek gets each row's article.
    static void SorokOlvasasa(TTervixQuery* Q, std::vector<TBizalSor>& Sorok, std::vector<int>* Cikkek,
                              std::vector<QVariantList>* DebugSorok);
    // Articles From..To-1 of a run, one at a time (debug mode, and a batch
    // whose statements failed).
    void Cikkek_Egyenkent(const QStringList& aCikkKodok, int From, int To, TDateTime aDatum,
                          bool aFolytatasHibaEseten);
    // Articles From..To-1 of a run (no code twice) as one batch; false when
    // its statements failed and nothing of it was written.
    bool Cikkek_Csoportban(const QStringList& aCikkKodok, int From, int To, TDateTime aDatum,
                           bool aFolytatasHibaEseten);
    QString CsoportListaSQL() const;
    void DebugSorIras(const QVariantList& Sor, double HErtek, double HMennyiseg, double Ertek);
    TPgConnection* Kapcsolat() const;
    bool UtolsoDatum(TDateTime D, TDateTime& Eredmeny);
    void NegativJeloles(const TBizalSor& Sor, double P);
    void Halmoz_Tranzakcioban(bool HasznaljaEzeketIndulonak, double KhMennyiseg, double KhErtek);
    TTervixQuery* UjQuery(const QString& SQL);
    TTervixExecSQL* UjSQL(const QString& SQL);

    TTervixQuery* FCikkQ = nullptr;
    QString FCikkID, FCikkSzam;
    double FCikkHalmozottErtek = 0;
    TTervixQuery* FUtolsoTetelDatumQ = nullptr;
    TTervixQuery* FLetezik_Beszerzes_ElotteQ = nullptr;
    TTervixExecSQL* FBizUpdateQ1 = nullptr;
    TTervixExecSQL* FBizUpdateQ2 = nullptr;
    TTervixExecSQL* FBizErtekUpdateQ1 = nullptr;
    TTervixQuery* FListaQ = nullptr;
    TTervixExecSQL* FNegaQuery = nullptr;
    TTervixQuery* FCikkZarQ = nullptr;        // the article row under lock
    TTervixExecSQL* FCikkUpdateQ = nullptr;   // cikk.halmozott
    TTervixQuery* FCsoportListaQ = nullptr;   // the lines of a batch of articles
    QString FCsoportListaSQL;
    int FCsoportMeret = 5000;   // articles a batch reads and writes at once
    TDateTime FDatum = 0;
    bool FUseDebugTable = false, FUseDebugOrder = false;
    THalmVisszaHivasRekord FVisszaHivasRekord;
    int FNaplo_Mod = 0;
    TPgConnection* FKapcsolat = nullptr;
    QString FDebugTableName;
    TTervixExecSQL* FTmpInsertQ = nullptr;
    QStringList FDebugMezok;   // the list's fields, in order
    std::unique_ptr<TTervixQuery> FNegKeszEll_PreSum, FNegKeszEll_QLista;
    QString FNegKeszEll_Eredmeny;   // the result table
};

namespace Halmozo {

// The program-wide accumulator, created on first use.
TTervixCikkErtekHalmozo* GetCikkErtekHalmozo();
// Frees the program-wide accumulator (at the end of the program).
void CikkErtekHalmozoFelszabaditas();

void Bizonylat_Halmozas_Futtatas(int BizFoKod);
void Cikk_Halmozas_Futtatas(int CikkKod, TDateTime Datum);
void Cikk_Ertek_Helyreallitas_Futtatas(int CikkKod, bool CsakAKovBeszerzesig, const TOnHalmozasModositasnal& Handler,
                                       TDateTime Datum);

QString Halmozasi_Sorrend_Order_By(bool Forditott, bool Minositett);
QString Halmozasi_Tetel_Lista_SQL(const QString& Elotag, const QString& Kapcsolas, const QString& Feltetel);
QString ReszstornoOszlopokSQL();
QString ReszstornoOszlopok();
QString ReszstornoOszlopokNullal();
// Relacio: 0 "<", 1 "=", 2 ">".
QString UtolsoBizonylatDatumSQL(int Relacio);

bool LezartIdoszakEllenorzes(TDateTime Datum);
bool VirelLezartIdoszakEllenorzes(bool Uzenettel, bool Kivetellel, TDateTime Datum);
TDateTime VirelLezarasAlapDatum();
TDateTime VirelLezarasOpcioDatum();
void VirelHalmozasZarEllenorzes();
TDateTime UjrahalmozasKezdoDatum();

void CikkTartomanyFeldolgozas(const QString& Szoveg, TKXRange& Tartomany, QString& Hiba);

// The server's hash functions with a 64-bit seed, bit for bit:
// hashfloat8extended, hashint8extended (timestamp_hash_extended of the
// microseconds since 2000-01-01) and hashtextextended under a deterministic
// collation.
qint64 Float8Hash(double Ertek, qint64 Mag);
qint64 Int8Hash(qint64 Ertek, qint64 Mag);
qint64 TextHash(QByteArrayView Utf8, qint64 Mag);
// A timestamp as the server writes it in DateStyle ISO, in the microseconds
// since 2000-01-01 it stores; false for a text of another form.
bool TimestampMikro(QByteArrayView Szoveg, qint64& Mikro);

}  // namespace Halmozo
