#pragma once
// The short costing sheet of the installation-1 family: customer and
// contact with telephones, the job line, notes, the cost lines by part
// under a heading with the part's paper weight, and the summary with the
// total paper weight and the offered price.

#include <QObject>
#include <QString>
#include <QStringList>

class TTervixQuery;
class TQuickRep;

class TRTolvenkKalkLapForm : public QObject {
    Q_OBJECT
public:
    explicit TRTolvenkKalkLapForm(QObject* AOwner = nullptr);

    TTervixQuery* Kalkmunka = nullptr;
    TTervixQuery* TagSQL = nullptr;
    TQuickRep* Report = nullptr;
    int FMunkakod = 0;
    // Total paper weight of the last run, kg.
    double OsszPapir = 0;
    // Parts whose heading or paper weight could not be built in the last run.
    const QStringList& Hibak() const { return FHibak; }
    // The heading of a part code of the cost lines; adds the part's paper
    // weight to the total.
    QString TagFejlec(int Tagkod);

private:
    void Beallitas();
    void Elokeszites();
    QStringList FHibak;
    QString FMunkacim, FMegrendelo, FMegrendeloTel, FUgyintezo, FUgyintezoTel, FKalkulalta, FKelt, FKiajanlott,
        FPenznem;
    bool FBoritek = false;
};

namespace RTolvenkKalkLap {

// Prints (Nyomtat) or previews the sheet of the calculation; the queries
// are closed and the cursor restored afterwards, also after an error.
void TolvenkKalkLapNyomtatas(int Munkakod, bool Nyomtat);
TRTolvenkKalkLapForm* GetTolvenkKalkLapForm();
void TolvenkKalkLapFelszabaditas();

}  // namespace RTolvenkKalkLap
