#pragma once
// The cost dataset of a job (TGyekData::TKtg): its row, the rules every
// cost list follows when it appends a row, and the lists of other
// subsystems that the run calls.

#include "framework/kxcdstools.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TDataSet;
class TPgConnection;
class TPgReadAhead;
class TTervixQuery;

// The cost dataset; Tag holds the job's copy count after a run.
class TKtgDataSet : public TKXClientDataSet {
public:
    explicit TKtgDataSet(QObject* AOwner = nullptr);
    int Tag = 0;
};

namespace KoltsegLista {

// Group codes of rows that belong to no part.
constexpr int TagEgyebMuvelet = 2147483644;
constexpr int TagAnyag = 2147483645;
constexpr int TagAlvallalkozo = 2147483646;

// When an appended row stays.
enum TKiiras { kiPozitiv, kiNemNulla, kiMindig };

// One row; an empty Ar or Total leaves AR or TOTAL null (a row of an empty
// total is kept only by kiMindig).
struct TSor {
    int Tag = 0;
    int Muvelet = 0;
    double Mennyiseg = 0;
    QString Nev{};
    std::optional<double> Ar = 0.0;
    QString Me{};
    std::optional<double> Total{};
    double PerDb = 1;
    std::optional<double> Ora{};
    std::optional<QString> Leir{};
    std::optional<QString> Leiras{};
    std::optional<QString> Taskara{};
    std::optional<QString> Dev{};
    bool KulonAr = false;   // priced separately
};

// Rows of a job's parts read in one statement a table while its cost list
// is made, handed to a part's query instead of its own read while the
// connection has sent nothing that may write since.
class TTagSorokElore {
public:
    TTagSorokElore(TPgConnection* Conn, QSet<int> Tagok);
    ~TTagSorokElore();
    // Reads sql ($1: the job) whose rows belong to their part by Kulcs.
    void Olvas(const QString& Nev, const QString& Sql, int Munkakod, const QString& Kulcs);
    // Opens Query (its parameter Param set to Tag) on the part's rows read
    // as Nev; false, Query untouched, when they cannot stand for its read.
    bool Nyit(const QString& Nev, TTervixQuery* Query, const QString& Param, int Tag) const;

private:
    TPgConnection* FConn;
    QSet<int> FTagok;
    quint64 FIrasok;
    QHash<QString, std::shared_ptr<TPgReadAhead>> FSorok;
};

// Appends the row and posts or cancels it.
void Hozzafuz(TDataSet* Tktg, const TSor& Sor, TKiiras Kiiras);
// The program's translation of a caption.
QString Tr(const char* Szoveg);
// a / b, 0 when b is 0: a part without a cut count has no quantity.
double Oszt(double a, double b);
// Rounded to the nearest whole number, halves to the even neighbour.
double Kerekit(double x);
// The paper name of a sheet row: "name grammage g (x x y) grain", or the
// discount form when Engedmennyel and the part has a discount.
QString PapirNev(TDataSet* dsTag, const QString& Suly, bool Engedmennyel, bool Szalirannyal = true);

// The lists of plotter parts (technology 22, 25) and board parts (23, 24)
// for the part the run stands on.
void ListPlotterTagKtg(TDataSet* dsTag, TDataSet* Tktg);
void ListTablaTagKtg(TDataSet* dsTag, TDataSet* Tktg);

// Cost lists of the parts of other subsystems (roll, continuous-form and
// flexo parts), registered by technology code; unregistered, a part of the
// code lists only its stored cost rows.
using TTagKtgLista = std::function<void(TDataSet* dsTag, TDataSet* dsMunka, TDataSet* Tktg)>;
void RegisterTagKtgLista(int Techkod, TTagKtgLista Lista);
void ClearTagKtgListak();
const TTagKtgLista* TagKtgLista(int Techkod);


}  // namespace KoltsegLista
