#pragma once
// The customer's job attribute list (lsspecs) in the sheet-fed part editor:
// the attribute rows of the job bag and the part's serial numbers for its
// panel, the checks of a part against the attributes, the page-count
// check, the proof decision and the production and soft-proof files of a
// job found in the configured folders.

#include <QObject>
#include <QString>
#include <QStringList>

class TDataSet;
class TTervixQuery;

// The folders of the settings file (section Tervix).
struct TVJBBeallitas {
    QString SoftProofPath;
    QString ProdFilePath;
    QString WSTDir;
    // Read from tervix4.ini in the program's folder.
    static TVJBBeallitas Olvasas();
};

// What a part's paper and PMS setting find among the job attributes.
struct TSpecEgyezes {
    bool PapirMegvan = false;
    bool PmsKell = false;
};

class TVJBData : public QObject {
    Q_OBJECT
public:
    explicit TVJBData(const TVJBBeallitas& Beallitas, QObject* AOwner = nullptr);

    const TVJBBeallitas& Beallitas() const { return FBeallitas; }
    TTervixQuery* SpecSQL;
    TTervixQuery* Sorszamok;

    // The panel's hooks of the hosting editor: the attributes of the job
    // bag and the serial numbers of the part opened, the serial editor
    // enabled without automatic numbering; posted and closed.
    bool IvesTagFormShow(int Taska, int Tag, bool Sorszamozas);
    bool IvesTagFormClose();
    bool SorszamSzerkesztheto() const { return FSorszamSzerkesztheto; }
    // "Törlés": the current serial row, errors swallowed.
    void SorszamTorles();

    // The attribute rows of the job bag against the part.
    TSpecEgyezes SpecEllenorzes(int Taska, const QString& Papirnev);

    // The page count of the calculation against the attributes; the
    // messages shown, in order.
    QStringList CheckTagOldalszam(int Taska, int Munka);
    // The proof decision on the job-bag row (left in edit state).
    void GetProofkell(TDataSet* Taska);
    // Attaches the job's production and soft-proof files and returns the
    // last name tried.
    QString GetSoftproofFilename(TDataSet* Taska);

    // The three names tried for a job, each without a trailing "."; a name
    // part that would leave its folder (a separator, "." or "..") makes
    // that name empty.
    static QStringList FajlNevek(const QString& Familycode, const QString& Code, const QString& Nyelv,
                                 const QString& Version);
    // The existing file Mappa/Nev, each part of Nev matched regardless of
    // case; empty when there is none.
    static QString FajlKereses(const QString& Mappa, const QString& Nev);

private:
    TVJBBeallitas FBeallitas;
    bool FSorszamSzerkesztheto = true;
};

namespace dmVJB {

// The shared instance, created on first use with the settings file.
TVJBData* GetVJBData();
void VJBDataFelszabaditas();

}  // namespace dmVJB
