#pragma once
// The high-bay data module: the location search of the automatic stores
// and the putaway proposal of a package of the putaway list.

#include "stock/highbay/magasraktardatamodule.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class TTervixQuery;

// What a loaded pallet needs of a location.
struct TRakhelyIgeny {
    int CikkTipus = MagasRaktarDatamodule::etIsmeretlen;
    QString Cikkszam;
    int PalettaX = 0;
    int PalettaY = 0;
    int Magassag = 0;
    double Teher = 0;
    int RakodasiMod = MagasRaktarDatamodule::rmIsmeretlen;
    MagasRaktarDatamodule::TSebessegTipus Sebesseg = 0;
    int Kategoria = 0;
    bool Bontott = false;
    bool NapiForgo = false;
    int RaktarKod = 0;  // 0: every automatic store
};

// A search statement: its text with named parameters and their values.
struct TRakhelyKeresesSQL {
    QString SQL;
    QStringList Nevek;
    QVariantList Ertekek;
};

class TMagasRaktarData : public QObject {
    Q_OBJECT
public:
    explicit TMagasRaktarData(QObject* AOwner = nullptr);
    // The pallet height (mm) and weight (kg) a new pallet is given.
    static int defRaklapMagassagMM();
    static double defRaklapTomeg_Kg();

    // The fitting locations, best first (only the best with
    // aCsakEgyRekordot). Raises on a wrong argument or an unregistered
    // article; a failing search is logged and gives none. A manual store
    // gives its first location, making "01" when it has none.
    QList<int> getMRRakhelyLista(const TRakhelyIgeny& aIgeny, bool aCsakEgyRekordot);
    // The best location; 0 when none.
    int getMRRakhely(const TRakhelyIgeny& aIgeny);

    // The search of the automatic stores for the element aElem, its
    // candidates in the order they are offered; values bound, never written
    // into the text. aOszlopok replaces the select list ("h.kod").
    static TRakhelyKeresesSQL RakhelyKeresesSQL(const TRakhelyIgeny& aIgeny, int aElem,
                                                const QString& aOszlopok = QString());
    // The select list of the candidate list: the location's properties and
    // its three fit scores.
    static QString JeloltOszlopok();
    // The search opened, aUtotag appended to its text (" limit 1").
    static std::unique_ptr<TTervixQuery> RakhelyKeresesNyitasa(const TRakhelyKeresesSQL& aKereses,
                                                               const QString& aUtotag = QString());
};

namespace MagasRaktarDatamodule {

// The proposed location of a package of the putaway list in aRaktar; 0 with
// the reason in aUzenet when there is none. Never raises.
int mrCsomagBetarolasRakhely(const QString& aCsomagszam, QString& aUzenet, int aRaktar);
// The raw-material package with this number carries a reservation.
bool mrCsomagTerhelt(const QString& aCsomagszam);
// The first location of a manual store.
bool mrKeziRaktarRakhelye(int aRaktar, int& aRakhely, QString& aRakhelyNev);

// The open putaway plan of a package number as the proposal reads it.
struct TBetarolasiTerv {
    int Kod = 0;
    int Raktar = 0;
    QString RaktarNev;
    TRakhelyIgeny Igeny;
};
// Raises "… nem szerepel a betárolandó csomagok között!" when there is none.
TBetarolasiTerv BetarolasiTervCsomagszamra(const QString& aCsomagszam);

}  // namespace MagasRaktarDatamodule
