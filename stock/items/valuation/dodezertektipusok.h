#pragma once
// Value types of articles at the Dodez-linked installations (settlement or
// average price), the posting-rule table, and small codes of job bags:
// the qualification check and cleaning and the composite people code.

#include <QString>
#include <QStringList>

class TClientDataSet;

namespace DodezErtekTipusok {

constexpr int DodezElszamoloAr = 10;
constexpr int DodezAtlagar = 30;

void DodezErtekTipusokTabla(TClientDataSet* DataSet);
bool DodezErtekTipusErvenyes(int Tipus);
// The short name ("ELSZ", "ÁTL"); empty for another type.
QString DodezErtekTipusRovidNev(int Tipus);
QString DodezErtekTipusNevSQL(const QString& Tabla, const QString& Elotag);
void DodezKeszletModok(QStringList& Lista);
// Creates the temporary table of the posting rules when TablaNev is empty.
void DodezKonyvelesiSzabalyTabla(QString& TablaNev);
bool Taska_Minosites_Ellenorzes(const QString& Minosites, QString& Hiba);
QString DodezMinositesKodTisztitas(const QString& Kod);
QString UTK_Kod_Szamjegyek(int Utan, int Kereskedo, int Userkod);
QString UTK_Kod(int Utan, int Kereskedo, int Userkod);

}  // namespace DodezErtekTipusok
