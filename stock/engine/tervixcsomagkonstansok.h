#pragma once
// Package states (cikk_csomag.allapot) and package types
// (cikk.cikk_csomag_tipus): the codes the stock engine and the stock items
// share.

namespace TervixCikkData {

// Package states.
inline constexpr int Csomag_Allapot_Inaktiv = 0;
inline constexpr int Csomag_Allapot_Aktiv = 1;
inline constexpr int Csomag_Allapot_Kiadva = 5;
inline constexpr int Csomag_Allapot_Torolt = 10;
inline constexpr int Csomag_Allapot_Gyartaskozi = 50;
inline constexpr int Csomag_Allapot_Taskahoz_Rendelve = 60;
inline constexpr int Csomag_Allapot_Gephez_Leforgatva = 70;
inline constexpr int Csomag_Allapot_Gepre_Rakva = 72;
inline constexpr int Csomag_Allapot_Selejtezesi_Dontesre_Var = 90;
inline constexpr int Csomag_Allapot_Leselejtezett = 91;
inline constexpr int Csomag_Allapot_Ellenorzesre_Var = 92;

// Every state in the order of the state list, and the usable ones (those
// counted as stock) in their order.
inline constexpr int Csomag_Allapotok[] = {0, 1, 5, 10, 50, 60, 70, 72, 90, 91, 92};
inline constexpr int Hasznalhato_Csomag_Allapotok[] = {1, 5, 60, 70, 72, 90, 92};

constexpr bool Csomag_Allapot_Hasznalhato(int Allapot)
{
    for (int a : Hasznalhato_Csomag_Allapotok)
        if (a == Allapot)
            return true;
    return false;
}

// Package types: one anonymous quantity whose packages the engine keeps by
// itself, and identified batches.
inline constexpr int Csomag_Tipus_Nem_Sarzs = 50;
inline constexpr int Csomag_Tipus_Sarzs = 100;

}  // namespace TervixCikkData
