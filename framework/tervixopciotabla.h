#pragma once
// The option store the program instantiates, once, behind GlobalOpcioTabla.
//
// Callers read through the loaded rows (a snapshot of tervixparams taken
// when the store opened, plus this process's own writes); ReadOptionAsLive
// reads one option from the database for callers that must see other
// workstations' writes at once. Writers on different workstations overwrite
// each other: the last post wins.

#include "framework/tervixalapopciotabla.h"

class TTervixOpcioTabla : public TTervixElevateTableBasedOpcioTabla {
    Q_OBJECT
public:
    explicit TTervixOpcioTabla(QObject* aOwner = nullptr) : TTervixElevateTableBasedOpcioTabla(aOwner) {}
};

// Created on first call; freed at the end of the process.
TTervixOpcioTabla* GlobalOpcioTabla();
// Frees the global store (the next call creates a new one, reading the table
// again).
void FreeGlobalOpcioTabla();

namespace TervixOpcioTabla {
// When NewValue differs from Variable: stores it, writes it to the global
// store and returns true; otherwise writes nothing.
bool UpdateIntOption(int& Variable, int NewValue, const QString& Key);
bool UpdateBoolOption(bool& Variable, bool NewValue, const QString& Key);
}  // namespace TervixOpcioTabla
