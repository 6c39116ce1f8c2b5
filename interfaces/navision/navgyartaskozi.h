#pragma once
// The material used in production, without its form: the package code a
// scanner reads (item number, ";" and the batch), its checks against the
// local item master, the item number of a broken sheet, and the label of a
// recorded row with the stock NAV has left.

#include <QString>

namespace NavGyartaskozi {

struct TVonalkod {
    QString Cikkszam;
    QString Adagszam;
};
// Before the first ";" the item, after it (trimmed) the batch.
TVonalkod Bontas(const QString& Vonalkod);

struct TCikkTalalat {
    QString Hiba;        // empty when the code is usable
    bool KeszletHiba = false;   // the stock field is marked too
    QString No, No2, Description, BaseUnitofMeasure;
    double UnitCost = 0;
};
// The checks of a scanned code against navcikk (item found regardless of
// case, its batch tracking "ADAG" against the batch in the code); the
// shortest item number of navcikk is the least length of a code.
TCikkTalalat Kiertekeles(const QString& Vonalkod);

// The broken sheet's item: the item number up to its first "-", "-" and the letter.
QString TorttablaCikkszam(const QString& Cikkszam, QChar Betu);

// The label of a navgyartaskozi row with the stock NAV has left of its
// item and batch at its location; false when the row, the stock or the
// printer is missing.
bool CimkeNyomtatas(int Kod, bool Elonezet);

}  // namespace NavGyartaskozi
