/*
 * Builds QActions from plain descriptions and keeps a process-wide list of published copies.
 * Publishing reads an action back into a description, makes a visible copy under a new name and
 * wires its trigger to the original, replacing an earlier copy of that name. The list holds
 * guarded pointers and purges dead ones on each access, so a copy may also be deleted from
 * elsewhere.
 */
#include "framework/alkalmazasakciok.h"

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QVariant>


namespace AlkalmazasAkciok {

namespace {

const char* const KategoriaTulajdonsag = "kategoria";
const char* const KepTulajdonsag = "kep";

// The list's owner, freed with the application; its children are the
// published actions.
QObject* Tulajdonos()
{
    static QPointer<QObject> t;
    // The guarded pointer turns null when the application object frees the owner, so a later
    // QCoreApplication gets a fresh one.
    if (!t) {
        t = new QObject(QCoreApplication::instance());
        t->setObjectName(QStringLiteral("AlkalmazasAkciok"));
    }
    return t.data();
}

QList<QPointer<QAction>>& Kozzetettek()
{
    static QList<QPointer<QAction>> l;
    l.removeAll(nullptr);
    return l;
}

}  // namespace

QAction* AkcioLetrehozasa(const TAkcioLeiras& L, bool Lathato, QObject* Owner)
{
    auto* a = new QAction(L.Felirat, Owner);
    a->setObjectName(L.Nev);
    a->setToolTip(L.Tipp);
    a->setStatusTip(L.Tipp);
    a->setProperty(KategoriaTulajdonsag, L.Kategoria);
    a->setProperty(KepTulajdonsag, L.Kep);
    a->setData(L.Tag);
    a->setVisible(Lathato);
    if (L.Vegrehajtas)
        QObject::connect(a, &QAction::triggered, a, [f = L.Vegrehajtas] { f(); });
    return a;
}

TAkcioLeiras Leiras(const QAction* A)
{
    TAkcioLeiras l;
    l.Nev = A->objectName();
    l.Felirat = A->text();
    l.Kategoria = A->property(KategoriaTulajdonsag).toString();
    l.Tipp = A->toolTip();
    // A missing property would read as 0, which is a valid image index; hence the explicit -1.
    l.Kep = A->property(KepTulajdonsag).isValid() ? A->property(KepTulajdonsag).toInt() : -1;
    l.Tag = A->data().toInt();
    return l;
}

QAction* Kozzetetel(const QAction* Akcio, const QString& Nev)
{
    if (QAction* regi = Keres(Nev)) {
        Kozzetettek().removeAll(regi);
        delete regi;
    }
    TAkcioLeiras l = Leiras(Akcio);
    l.Nev = Nev;
    QAction* uj = AkcioLetrehozasa(l, true, Tulajdonos());
    // The same handler: the copy triggers the original.
    QPointer<QAction> eredeti(const_cast<QAction*>(Akcio));
    QObject::connect(uj, &QAction::triggered, uj, [eredeti] {
        // The original may be gone by the time the copy is triggered; then nothing happens.
        if (eredeti)
            eredeti->trigger();
    });
    Kozzetettek() << uj;
    return uj;
}

QList<QAction*> Lista()
{
    QList<QAction*> l;
    for (const QPointer<QAction>& a : Kozzetettek())
        l << a.data();
    return l;
}

QAction* Keres(const QString& Nev)
{
    for (const QPointer<QAction>& a : Kozzetettek())
        if (a->objectName() == Nev)
            return a.data();
    return nullptr;
}

void Torles()
{
    // The pointers are copied out first, because clearing the list would lose the actions still to
    // be deleted.
    const QList<QAction*> l = Lista();
    Kozzetettek().clear();
    qDeleteAll(l);
}

}  // namespace AlkalmazasAkciok
