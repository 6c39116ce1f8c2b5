#pragma once
// The pallet state station: a scanned pallet label sets the pallet to the
// station's state and tells what the pallet is and where it goes.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace PalettaAllomas {

// The destination texts of the station (its options), with their defaults.
struct TCelok {
    QString Nyomda24 = QString::fromUtf8("MAI SAJÁT");
    QString Nyomda48 = QString::fromUtf8("KÖVETKEZŐ SAJÁT");
    QString Nyomda = QString::fromUtf8("KÉSŐBBI SAJÁT");
    QString Partner24 = QString::fromUtf8("MAI VEVŐ");
    QString Partner48 = QString::fromUtf8("KÖVETKEZŐ VEVŐ");
    QString Partner = QString::fromUtf8("KÉSŐBBI VEVŐ");
    QString Keszaru = QString::fromUtf8("KÉSZÁRU");
};

enum class TEredmeny { Ismeretlen, Inaktiv, Beallitva };

struct TBeolvasas {
    TEredmeny Eredmeny = TEredmeny::Ismeretlen;
    QStringList Sorok;        // the lines of the information box
    QString Cel;              // where the pallet goes
    bool Keszaru = false;     // the row's article is a finished-goods article
    int Paletta = -1;
};

// The pallet key of a barcode: -1 when it is not a number.
int Vonalkod(const QString& Szoveg);
// Reads the pallet of the barcode afresh and, when it is active (locked
// too), sets it to Allapot; its lines and destination at Most.
TBeolvasas Beolvasas(const QString& Szoveg, int Allapot, const TCelok& Celok,
                     const QDateTime& Most = QDateTime::currentDateTime());

}  // namespace PalettaAllomas
