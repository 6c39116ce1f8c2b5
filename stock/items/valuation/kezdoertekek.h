#pragma once
// Opening values of the stock valuation: the opening rows of the
// average-price articles (dodez_kezdo_halm_arak), their import from a
// TAB-separated text file with the settlement prices of the others, and the
// change of the unit value of one voucher line with the re-valuation after.

#include "platform/core/datetime.h"

#include <QString>
#include <QStringList>

#include <functional>

class TClientDataSet;
class TDataSet;

namespace KezdoErtekek {


void Bizal_Ertek_Modositas(bool Beszerzes, int BizfoKod, int BizalID, const QString& KulcsMezo, TDataSet* Lista,
                           double Ertek, int CikkKod, TDateTime Datum);

// Gives every average-price article an opening row (0, 0, not reviewed).
void Hianyzo_Kezdo_Sorok_Beszurasa();
// The list of the opening rows; CikkSzuro an article number or empty,
// RendbenSzuro 0 all, 1 reviewed, 2 not reviewed. Parameter "let" := 30,
// "csz" := the article number.
QString Kezdo_Lista_SQL(const QString& CikkSzuro, int RendbenSzuro);
// Marks every opening row reviewed.
void Mind_Rendben();

// The import buffer (cikk_kod, cikkszam, nev, dodez_ertek_tipus,
// dodez_ertek_nev, mennyiseg, ear), made empty.
void Import_Tabla_Letrehozasa(TClientDataSet* t_temp);
// A number of the file: blanks and no-break spaces removed, a comma or a
// point as decimal separator; false when it does not convert or is below 0.
bool Import_Szam(const QString& Szoveg, double& Ertek);
// Reads the file into t_temp; every error of the file as a line of Hibak
// ("3. sor) cikkszám: X > message"). True without errors.
bool Szovegfajl_Beolvasas(const QString& Fajl, TClientDataSet* t_temp, QStringList& Hibak);
// Uploads t_temp in one transaction: the opening table emptied and
// refilled with the average-price rows, the settlement prices set on the
// articles and their lines of the first year, each row checked after it is
// written. Any error rolls the whole upload back and is raised. Allapot
// hears the status texts.
void Adatbazis_Feltoltes(TClientDataSet* t_temp, const std::function<void(const QString&)>& Allapot = nullptr);

}  // namespace KezdoErtekek
