#pragma once
// The road-freight reporting (EKÁER) lists: customs tariff headings, country
// codes and vehicle nationality marks, name=value lines in the ANSI code
// page. The program's resources hold the lists the installation supplies
// (shipped empty); a list can be loaded from other text as well.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace TervixEKAERConsts {

enum TLista { rsekaervtsz, rsekaerorszag, rsekaerfelsegjel };

// The name=value lines of Szoveg (ANSI); lines starting with ";" and lines
// without "=" are skipped.
QMap<QString, QString> ListaOlvasas(const QByteArray& Szoveg);
// The list in use: loaded from the resources on first use, or set by
// ListaBeallitas.
const QMap<QString, QString>& Lista(TLista L);
void ListaBeallitas(TLista L, const QMap<QString, QString>& Ertekek);

// The digits of a tariff text in their order, "0" when none.
QString VTSZSzamjegyek(const QString& VTSZ);
// True when those digits are exactly a heading of the tariff list.
bool EKAERVTSZ(const QString& VTSZ);

}  // namespace TervixEKAERConsts
