#pragma once
// The application-wide action list: actions that the subsystems publish for
// the main menu, each with its name, caption, category, hint, image index,
// tag and handler (its triggered signal). The list owns them.

#include <QList>
#include <QString>

#include <functional>

class QAction;

namespace AlkalmazasAkciok {

// What an action is made of.
struct TAkcioLeiras {
    QString Nev;
    QString Felirat;
    QString Kategoria;
    QString Tipp;
    int Kep = -1;
    int Tag = 0;
    std::function<void()> Vegrehajtas;
};

// A new action of the description; hidden unless Lathato. Its owner is Owner
// (or nobody when null).
QAction* AkcioLetrehozasa(const TAkcioLeiras& Leiras, bool Lathato, QObject* Owner);
// The action's description as it stands (the handler is not read back).
TAkcioLeiras Leiras(const QAction* Akcio);

// Publishes a copy of the action into the list under the name Nev, visible;
// one already published under that name is replaced.
QAction* Kozzetetel(const QAction* Akcio, const QString& Nev);
// The published actions in order of publication.
QList<QAction*> Lista();
// The published action of that name; nullptr when none.
QAction* Keres(const QString& Nev);
// Removes and frees every published action (the end of the program, tests).
void Torles();

}  // namespace AlkalmazasAkciok
