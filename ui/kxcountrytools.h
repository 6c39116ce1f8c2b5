#pragma once
// The built-in, read-only country table (ISO 3166-1 codes and Hungarian
// names) and the look-ups between codes and names.

#include <QString>

class TClientDataSet;
class TDataSet;

namespace kxcountrytools {

// The shared table: KOD2, KOD3, ORSZAGKOD, NEV, ordered by NEV (built on first use).
TClientDataSet* CountryTable();

// Appends and posts one row to the shared table while it is built.
void AddCountry(const QString& Name, const QString& NumericCode, const QString& Alpha3, const QString& Alpha2);
// The target gets a copy of the whole table, ordered by the given fields, read-only.
void CopyCountryTable(TClientDataSet* Target, const QString& IndexFieldNames);

bool LocateKod3(TDataSet* DataSet, const QString& Value);
bool LocateKod2(TDataSet* DataSet, const QString& Value);
bool LocateNev(TDataSet* DataSet, const QString& Value);

void GetCountryName(const QString& Alpha2, QString& Name);
void GetCountryNameByKod3(const QString& Alpha3, QString& Name);
void GetKod2ByKod3(const QString& Alpha3, QString& Alpha2);
void GetKod2ByName(const QString& Name, QString& Alpha2);
// Raises "Az ország (kódja: \"%s\") nem található!" for an unknown code.
void CheckKod3(const QString& Alpha3);

}  // namespace kxcountrytools
