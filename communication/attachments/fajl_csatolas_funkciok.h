#pragma once
// Where the files attached to a record are kept: per record mark (PAR, TSK,
// STN ...) a root folder, whether each record gets a folder of its own and
// the sub-folders made inside it. The settings table is built once a run
// from option FAJLOK.CSATOLAS, the file-type list and the ROOTDIR options.
//
// Folders are real local folders. A Windows path of an older setting or
// row (D:\Csatolt\..., \\server\share\...) is mapped onto a local folder
// by option FAJLOK.UTVONALAK: one "windows prefix=local folder" a line, the
// longest matching prefix wins, compared without regard to case.

#include "framework/tervixcds.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TTVDS_Naplozo : public TTervixClientDataSet {
    Q_OBJECT
public:
    explicit TTVDS_Naplozo(QObject* AOwner = nullptr);
    ~TTVDS_Naplozo() override;
};

namespace fajl_csatolas_funkciok {

// A new empty settings data set (JEL, NEV, ROOT, KELLALKONYVTAR,
// STRUKTURALT, AlKONYVTARAK), open, read-only unless Editable.
TTVDS_Naplozo* CsatolasBeallitasDataSet(QObject* AOwner, bool Editable);
// The central settings table, built on first use, on its first row.
TTVDS_Naplozo* CsatolasBeallitasok();
// Frees the central table (program end); the next use builds it again.
void CsatolasBeallitasokFelszabaditasa();

// Prepares the folder of record (Jel, Kod); true when it exists or was
// made. A mark the table does not hold raises "Az adott fájlcsatolási jel
// ("%s") nem létezik!"; folders that cannot be made gather in Hiba.
bool CsatolasMappakElokeszitese(const QString& Jel, const QVariant& Kod, QString& Mappa, QString& Hiba,
                                QString& Alkonyvtarak);
// Makes the folder with its parents; on failure adds its line to Hiba.
bool MappaLetrehozasHibaval(const QString& Mappa, QString& Hiba);

// The local form of a path: Windows paths through FAJLOK.UTVONALAK, with
// forward slashes; any other path unchanged.
QString HelyiUtvonal(const QString& Path);


}  // namespace fajl_csatolas_funkciok
