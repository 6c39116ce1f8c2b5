#pragma once
// Post-calculation of a job bag: the costs of its quote, of the job bag and
// of production (worksheets, stock issues, subcontracting, freight) side by
// side per operation class, the invoiced value and the margin, written as an
// HTML document.

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

class TDataSet;

// One cost row: a source (0 quote, 1 job bag, 2 actual), an operation class
// and a name at one unit price.
struct TUtokalkSor {
    QString nev;
    int muvelet = 0;
    double mennyiseg = 0;
    double ear = 0;
    double total = 0;
    double ido = 0;
    int kalk = 0;
};

// The hidden form of the post-calculation, made once per run of the program.
class TUtokalkForm : public QObject {
    Q_OBJECT
public:
    explicit TUtokalkForm(QObject* AOwner = nullptr);

    QString tsz;
    QString Dir;
    bool Ex = false;
    TDateTime FGyartasi_Idoszak_Kezdete = 0;
    TDateTime FGyartasi_Idoszak_Vege = 0;

    // Fills the cost rows for the job-bag number and writes the document;
    // the file name.
    QString Utokalkulacio(const QString& Taskaszam);
    QString CreateHtml();
    // Adds to the row of the same class, name, source and unit price, or
    // appends one.
    void UtokalkSorHozzaadas(const QString& Nev, int Muvelet, int Kalk, double Ido, double Ertek, double Ear,
                             double Mennyiseg);

    // The cost rows in the order of class, name, source and unit price.
    std::vector<TUtokalkSor> Sorok() const;
    // Statements sent to the server and row look-ups of the last run.
    int Lekerdezesek = 0;
    int Keresesek = 0;

private:
    struct TKulcs {
        int muvelet;
        QString nev;
        int kalk;
        double ear;
        bool operator==(const TKulcs& o) const
        {
            return muvelet == o.muvelet && kalk == o.kalk && ear == o.ear && nev == o.nev;
        }
    };
    friend size_t qHash(const TKulcs& k, size_t seed);

    void KtgSorok(TDataSet* Munka, int Kalk);
    // The invoiced value is summed exactly; the costs are the costing's
    // floating figures, and the margins take them exactly from the value.
    void OsszesitesHtml(QString& h, const TBcd& SzamlazottErtek, double TaskaVegosszeg, double TenyVegosszeg);
    TBcd KiszamlazottErtek();

    std::vector<TUtokalkSor> FSorok;
    QHash<TKulcs, int> FIndex;
    std::array<double, 20> FTeny {};
    int FSzam = 0;
};

namespace Utokalk {

// Runs the post-calculation of the job-bag number into Mappa (the temporary
// folder when empty) and, unless CsakExport, opens the document; its name.
QString UtokalkulacioMegnyitas(const QString& Taskaszam, const QString& Mappa, bool CsakExport);
// The form of the program (made on first use).
TUtokalkForm* UtokalkForm();

}  // namespace Utokalk
