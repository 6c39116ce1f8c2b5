#pragma once
// Writing OLE2 compound files for the tests of their readers (Outlook items,
// BIFF workbooks): a version-3 file of 512-byte sectors, 64-byte mini
// sectors under 4096 bytes, each storage's entries a chain of right
// siblings in name order (a valid, all-black tree).

#include <QByteArray>
#include <QList>
#include <QString>

namespace tvxtest {

struct TFolyam {
    QString Nev;
    QByteArray Adat;
    int Szulo = 0;     // directory index of the parent storage
    bool Tarolo = false;
};

// A little-endian 32-bit value at p.
void U32(QByteArray& b, qint64 p, quint32 v);

// The fixed fields of a version-3 compound file header (512-byte sectors).
void Fejlec(QByteArray& fajl);

// The whole file of these entries (streams and storages; index 0 is the root).
QByteArray OleFajl(const QList<TFolyam>& Bejegyzesek);

}  // namespace tvxtest
