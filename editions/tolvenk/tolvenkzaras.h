#pragma once

// The problems the Tolvenk job-bag editor lists before it closes: the data
// of a job bag as the checks read it, and the list ("Hibalista:").

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace TolvenkZaras {

struct TSor {
    QString Nev;
    QString Figyel;  // the warning text of the line's cost type
};
struct TVazlat {
    QString Nev;
    int Oldal = 0;
    bool Sw = false;
    int Kiloves = 0;
    double XTol = 0, XIg = 0, YTol = 0, YIg = 0, VagottX = 0, VagottY = 0;
    bool Dupla = false;
};
struct TTag {
    int Kod = 0, Oldal = 0;
    QString Papirnev, Tipusnev, GepNev, Szalirany;
    int Maxoldal = 0;
    bool Sw = false;
    int Kiloves = 0;
    double MeretX = 0, MeretY = 0, VagottX = 0, VagottY = 0;
    bool Dupla = false;
    std::optional<TVazlat> Vazlat;  // its imposition sketch, when it has one that exists
    QList<TSor> Sorok;
};
struct TTaska {
    int Allapot = 0, Kateg = 0;
    bool Terv = false, VanAnyagle = false;
    int Tobblet = 0;  // the surplus handover type; 5: not filled in
    QString Cim;
    double Afa = 0;
    QString Rendszam;
    bool Poszam = false;                   // the partner needs an order number
    std::optional<QList<int>> Anyagigeny;  // the parts of the material charges; none: no charges
    std::optional<double> DiszpoPld;       // copies of the dispatch rows of type 1 and 2, when there are rows
    double Pld = 0;
    QString PldText;  // the job's copies as displayed
    int Hanyadik = 0; // the partner's job bags
    QList<TSor> MunkaSorok;
    QList<TTag> Tagok;
};

struct TEredmeny {
    bool KategoriaHiany = false;  // "A kategória kitöltése kötelező!": closing refused
    QStringList Hibak;
    bool FizetesiFigyelmeztetes = false;  // a partner of fewer than four job bags
};
TEredmeny ZarasEllenorzes(const TTaska& T);

// The question of a non-empty list.
QString ZarasKerdes(const QStringList& Hibak);

}  // namespace TolvenkZaras
