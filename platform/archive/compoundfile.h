#pragma once
// Reading an OLE2 compound file (the container of Outlook items and BIFF
// workbooks): its header, FAT, mini FAT, directory and the streams of its
// root storage.
//
// The file is checked before anything large is allocated: sector sizes of
// 512 or 4096 bytes with 64-byte mini sectors; no table counting more
// sectors than the file holds; chains that neither loop nor leave the file,
// and that together read the file at most twice over (once, and once more
// for the mini stream); directory entries with names of at most 32
// characters and known kinds. A fault raises Exception with its reason
// ("hibás fejléc", "hibás szektorlánc", "csonka fájl", ...).

#include <QByteArray>
#include <QMap>
#include <QString>

namespace compoundfile {

// The streams directly under the root storage, by name.
QMap<QString, QByteArray> RootStreams(const QByteArray& File);

// Checks the header, the tables and the directory (and reads the mini
// stream) without reading the other streams.
void Check(const QByteArray& File);

}  // namespace compoundfile
