/*
 * Builds a fixed table of menu actions for the high-bay lists and hands them out as plain
 * pointers. Akciok creates them on first use and keeps them in a static list, so later calls
 * return the same objects, and Kozzetetel publishes from that list. The lambdas delay the opening
 * of a list window until its action is triggered.
 */
#include "stock/highbay/magasraktarakciok.h"

#include "framework/alkalmazasakciok.h"
#include "framework/tervixcommontools.h"
#include "stock/highbay/magasraktarkeszlet.h"
#include "stock/highbay/magasraktarlistak.h"
#include "stock/highbay/mrraktarblokklista.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include "platform/core/utf8.h"

namespace MagasRaktarAkciok {

namespace {

constexpr int Tag = 80;
constexpr int Kep = 89;

}  // namespace

QList<QAction*> Akciok()
{
    static QList<QPointer<QAction>> akciok;
    // A QPointer turns null when its action is destroyed, so one lost action makes the whole list
    // be built again and callers get no dangling pointer.
    if (akciok.isEmpty() || akciok.contains(nullptr)) {
        akciok.clear();
        const struct {
            const char* Nev;
            const char* Felirat;
            const char* Tipp;
            std::function<void()> Vegrehajtas;
        } leirasok[] = {
            {"actMRBetarolasiLista", "Betárolási lista", "Betárolásra jelölt csomagok",
             [] { MagasRaktarListak::mrBetarolasiLista(nullptr); }},
            {"actMRKitarolasiLista", "Kitárolási lista", "Kitárolásra jelölt csomagok",
             [] { MagasRaktarListak::mrKitarolasiLista(nullptr); }},
            {"actMRRaktaronKivuliCsomagok", "Automata raktáron kívüli csomagok", "Raktárban nem szereplő csomagok",
             [] { MagasRaktarKeszlet::mrRaktaronKivuliCsomagLista(nullptr); }},
            {"actMRFeltoltendoCikkek", "Feltöltendő cikkek", "Minimum készlet alatti csomagok",
             [] { MagasRaktarKeszlet::mrFeltoltendoCikkekLista(nullptr); }},
            {"actMRKeszlet", "Készlet", "Aktuális raktárkészlet",
             [] { MagasRaktarKeszlet::mrRaktarKeszletLista(nullptr); }},
            {"actMRBlokkok", "Raktári blokkok", "Automata raktári blokkok karbantartása",
             [] { mrRaktarBlokk_ListaForm::MagasRaktarBlokkListaMutatasa(0, nullptr); }},
        };
        // The application object has to exist by the first call, since
        // QCoreApplication::instance() is null before that.
        for (const auto& l : leirasok)
            akciok << AlkalmazasAkciok::AkcioLetrehozasa(
                {L(l.Nev), L(l.Felirat), L("Automata Raktár"), L(l.Tipp), Kep, Tag, l.Vegrehajtas}, false,
                QCoreApplication::instance());
    }
    QList<QAction*> l;
    for (const QPointer<QAction>& a : akciok)
        l << a.data();
    return l;
}

void Kozzetetel()
{
    // Returning before Akciok() is reached means this function does not create the actions on
    // other installations.
    if (!TervixCommonTools::IsAlabontasosNyomda())
        return;
    for (QAction* a : Akciok())
        AlkalmazasAkciok::Kozzetetel(a, L("hldr_") + a->objectName());
}

}  // namespace MagasRaktarAkciok
