#pragma once
// The locations of a block drawn as its rack: one grid row per block row,
// one column per block column, each cell painted by hand from the
// locations loaded once per rebuild (painting and the floating info never
// read the database).

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <utility>

class QPainter;
class TcxStyle;
class QPalette;

// One live location of the block, as the cells show it.
struct TBlokkRakhely {
    int Kod = 0;
    QString Nev;
    int Sor = 0, Oszlop = 0;
    int Szelesseg = 0, Melyseg = 0, Magassag = 0, SzabadMagassag = 0;
    double Teherbiras = 0, SzabadTeherbiras = 0;
    bool Tiltott = false, Napiforgo = false, Bontott = false;
    int Cikktipus = 0, Forgasisebesseg = 0, Prioritas = 0, Kategoria = 0;
    QColor KategSzin;  // invalid: no category
    QString Megjegyzes;
};

namespace MRBlokkRacs {

// aSzabad of aOsszes in whole percent, truncated; 0 when it cannot be
// computed.
int Szazalek(double aSzabad, double aOsszes);
// The skin style of a location's background: blocked, else by its free
// height percent (above 90, 51-90, 11-50, 10 or less).
QString HatterStilus(int aSzabadSzazalek, bool aTiltott);
// The floating info's title and text.
std::pair<QString, QString> InfoSzoveg(const TBlokkRakhely& r);
// What every cell paints with: its fonts made from the painter's font and
// the skin styles of aStilusGazda, looked up once.
class TCellaKeszlet {
public:
    TCellaKeszlet(const QFont& aAlap, QObject* aStilusGazda);
    QColor Stilus(const QString& aNev);
    // The cell's background aHatter; with the frames of the markers and of
    // the load gauge (true) when drawn once and copied, on the terms of Jel.
    bool Hatter(QPainter& p, const QRect& aTeglalap, const QColor& aHatter);
    // A marker's text (the element type's letter, aTipus, else the
    // priority) on white in aHely; drawn once and copied while the painter
    // only moves by whole pixels, unless Kepekkel is off.
    void Jel(QPainter& p, const QRect& aHely, bool aTipus, const QString& aSzoveg);
    bool Kepekkel = true;
    // Made for this font and owner.
    bool Ervenyes(const QFont& aAlap, QObject* aStilusGazda) const;
    const QFont Alap;
    QObject* const Gazda;
    QFont Betu, Tipus, Prioritas;

private:
    QHash<QString, QPointer<TcxStyle>> FStilusok;
    QHash<QString, QImage> FJelek;
    struct TAlapKulcs {
        QRgb Szin;
        int Szel, Mag, Jelzok;
        bool operator==(const TAlapKulcs&) const = default;
    };
    friend size_t qHash(const TAlapKulcs& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.Szin, k.Szel, k.Mag, k.Jelzok);
    }
    QHash<TAlapKulcs, QImage> FAlapok;
};

// One cell: aRakhely null draws "N/A" on silver.
void CellaRajzolasa(QPainter& p, const QRect& aTeglalap, const TBlokkRakhely* aRakhely, bool aKijelolt,
                    const QPalette& aPaletta, QObject* aStilusGazda);
void CellaRajzolasa(QPainter& p, const QRect& aTeglalap, const TBlokkRakhely* aRakhely, bool aKijelolt,
                    const QPalette& aPaletta, TCellaKeszlet& aKeszlet);

}  // namespace MRBlokkRacs

class TMRBlokkRacs : public QTableWidget {
    Q_OBJECT
public:
    explicit TMRBlokkRacs(QWidget* aParent = nullptr);

    // Reloads the block's locations; without aCsakAdat also the grid's
    // rows and columns (an empty grid for a block without locations).
    void RakhelyRacsEpites(int aBlokk, bool aCsakAdat);
    int Blokk() const { return FBlokk; }
    QString BlokkNev() const { return FBlokkNev; }
    // The location of a loaded code; null when none.
    const TBlokkRakhely* Rakhely(int aKod) const;
    // The location code in a cell (0 in the row column or an empty cell).
    int CellaRakhelye(int aSor, int aOszlop) const;
    int FokuszaltRakhely() const;

    // The floating info follows the mouse while set.
    bool LebegoInfo = false;
    // How many times the floating info was shown (a new location each time).
    int InfoMutatasok() const { return FInfoDb; }

    // The focused location changed (0: none).
    std::function<void(int aRakhely)> OnRakhelyValtozas;
    // A location cell was double-clicked.
    std::function<void(int aRakhely)> OnRakhelyDuplaKattintas;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void InfoElrejtese();

    int FBlokk = 0;
    QString FBlokkNev;
    QHash<int, TBlokkRakhely> FRakhelyek;
    int FUtolsoInfo = 0;
    int FInfoDb = 0;
};
