#pragma once
// The participants of a project: the fixed ones stored in prj_resztvevo and
// the people the project's partner, quotes and job bags bring in, each
// person once with every role that brings it in.

#include <QList>
#include <QString>
#include <QStringList>

class TClientDataSet;

namespace ProjektResztvevok {

enum { rtFelhasznalo = 0, rtKontakt = 1 };

struct TResztvevo {
    bool Listarol = false;   // fixed: a prj_resztvevo row
    int tipuskod = rtFelhasznalo;
    int kod = -1;            // the prj_resztvevo key, -1 for a derived one
    int resztvevokod = 0;
    QString Nev, beosztas, email;
    int partnerkod = -1;
    QString partnernev, megjegyzes, rizsa;
    QStringList Szerepek;    // translated roles in the order found
};

// The list in the order: fixed, derived users, derived contacts.
QList<TResztvevo> Lista(int ProjektKod);
// Fills the in-memory table (fields Listarol, tipuskod, kod, resztvevokod,
// Nev, beosztas, email, partnerkod, partnernev, megjegyzes, rizsa), made
// when it has no fields yet.
void Tablaba(const QList<TResztvevo>& Lista, TClientDataSet* Tabla);

// Stores a fixed participant. Raises with "A felhasználó már szerepel a
// listán!" / "A kontakt már szerepel a listán!" when already fixed.
int Rogzites(int ProjektKod, int Tipus, int ResztvevoKod, const QString& Megjegyzes);
// Already a fixed participant of the project.
bool Fix(int ProjektKod, int Tipus, int ResztvevoKod);
void MegjegyzesModositas(int Kod, const QString& Megjegyzes);
void Torles(int Kod);

}  // namespace ProjektResztvevok
