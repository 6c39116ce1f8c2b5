#pragma once
// A read-only timeline with resource rows: events as boxes from start to
// finish in the row of their resource (events whose resource is not among
// the rows appear in every row), a time grid of 60-minute minor units under
// a major scale of days, weeks or months, a page of resource rows at a
// time, and one selected event.

#include "base/kxgraphicstools.h"
#include "platform/core/datetime.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QString>
#include <QVariant>

struct TIdovonalEroforras {
    QVariant ID;
    QString Nev;
};

struct TIdovonalEsemeny {
    int ID = 0;
    QVariant ResourceID;
    TDateTime Start = 0;
    TDateTime Finish = 0;
    QString Caption;
    TColor LabelColor = 0xFFFFFF;
};

enum TIdovonalSkala { isNap, isHet, isHonap };

class TIdovonal : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TIdovonal(QWidget* parent = nullptr);

    void SetEroforrasok(const QList<TIdovonalEroforras>& Value);
    const QList<TIdovonalEroforras>& Eroforrasok() const { return FEroforrasok; }
    // Replaces the events; the selection stays when its event is still there.
    void SetEsemenyek(const QList<TIdovonalEsemeny>& Value);
    const QList<TIdovonalEsemeny>& Esemenyek() const { return FEsemenyek; }

    TIdovonalSkala MajorSkala() const { return FSkala; }
    void SetMajorSkala(TIdovonalSkala Value);
    // Pixels of one 60-minute unit.
    int MinorSzelesseg() const { return FMinor; }
    void SetMinorSzelesseg(int Value);
    int EroforrasokLaponkent() const { return FLaponkent; }
    void SetEroforrasokLaponkent(int Value);

    // The time at the left edge of the time grid; GoToDate sets it. Without
    // events and before the first GoToDate the grid shows no date.
    TDateTime KezdoIdo() const;
    void GoToDate(TDateTime Ido);
    // The first resource row shown.
    int ElsoSor() const;

    // The events with a box inside the visible part of the grid.
    QList<int> LathatoEsemenyek() const;
    int KijeloltEsemeny() const { return FKijelolt; }
    void SetKijeloltEsemeny(int ID);
    // Scrolls (time and resource page) so that the event's box is shown.
    void EsemenyLathatova(int ID);
    // The event's first box in viewport coordinates (empty: not shown).
    QRect EsemenyRect(int ID) const;
    int EsemenyAt(const QPoint& P) const;

    static constexpr int FejlecMagassag = 40;
    static constexpr int NevSzelesseg = 170;

Q_SIGNALS:
    void EsemenyKattintas(int ID);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct TDoboz {
        int Esemeny;
        int Sor;
        QRect R;
    };
    void Szamol();
    void Gorgetok();
    // Moves the left edge of the time grid (GoToDate without showing a date).
    void Mozgatas(TDateTime Ido);
    int SorMagassag() const;
    int IdoX(TDateTime Ido) const;
    QList<TDoboz> Dobozok() const;
    QList<TIdovonalEroforras> FEroforrasok;
    QList<TIdovonalEsemeny> FEsemenyek;
    // Where each event's box lies: row, lane and lanes of that row.
    struct THely {
        int Esemeny;
        int Sor;
        int Sav;
        int Savok;
    };
    QList<THely> FHelyek;
    TIdovonalSkala FSkala = isNap;
    int FMinor = 20;
    int FLaponkent = 10;
    int FKijelolt = 0;
    // The scroll range starts at this day; the horizontal bar is in minutes.
    TDateTime FAlap = 0;
    // The grid shows a date (an event or GoToDate): until then its major
    // scale has no captions.
    bool FDatumos = false;
};
