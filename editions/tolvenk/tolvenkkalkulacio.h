#pragma once

// The Tolvenk edition's costing of a whole job: the allowances, plates, print
// prices and times of its parts, the prices of every cost line, the part and
// job totals and the quote's information sentences, written in one
// transaction.

#include <QString>

#include <functional>

namespace TolvenkKalk {

// Where the run's messages go; the program's message box by default.
using TUzenetFogado = std::function<void(const QString& Szoveg)>;

struct TFutasStat {
    int Irasok = 0;  // rows written (update, insert, delete statements)
};

// Runs the costing of job Kod. Every message of the run goes to Uzenet in
// order. Either the whole job is rewritten or, on a missing machine or any
// error, nothing is: an error passes to the caller after the rollback.
void TolvenkKalkulacio(int Kod, const TUzenetFogado& Uzenet = nullptr, TFutasStat* Stat = nullptr);

}  // namespace TolvenkKalk
