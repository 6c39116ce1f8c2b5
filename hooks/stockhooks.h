#pragma once

// The services of the stock engine (subsystem 15) that the lower subsystems call.
// StockInit::Initialization() assigns them; an unassigned hook does nothing.

#include <QString>

#include <functional>

struct TStockHooks {
    // A one-line material-use stock voucher for the job bag and article (the
    // stock subsystem, with its protected-article question); true when one was
    // made. Unassigned no voucher is made.
    std::function<bool(int Taska, int Cikk, int Mennyiseg)> KeszletKiadasProc;
    // The parts of the valued stock-voucher-line query for the articles the
    // select CikkSQL gives: a WITH part, a column list (cikk_nev, mozgas_nev,
    // mozgas_keszletmod, bizal_mennyiseg, the valuation price ear_bizonylat,
    // ...) and a FROM part. Unassigned the callers value by the voucher lines.
    std::function<void(const QString& CikkSQL, QString& With, QString& Mezok, QString& From)> BizalErtekSQLProc;
    // The receipt of a line's stock article (job bag, partner, article, whole
    // quantity, unit price): the voucher's number, empty when nothing was
    // booked; the stock assigns it, unassigned "Besz. raktárra" is hidden.
    std::function<QString(int Taska, int Partner, int Cikk, int Mennyiseg, double Ar)> KeszletreVetelProc;
};

extern TStockHooks StockHooks;
