#pragma once
// Allocation of finished-goods packages to the lines of open customer
// orders. Every booking (an allocation run or a revocation) is one
// transaction that locks the packages and the item's stock row, checks the
// packages' and the item's free quantities and the line's open need again
// under those locks, and changes the allocated totals by the booked
// difference. The allocated totals are the sums of the active log rows.

#include "framework/tervixformdevexunit.h"
#include "ui_cikkkiutalasform.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
class TcxGridDBTableView;
class TcxStyle;
class TDataSource;
class TTervixQuery;
class TPgTransaction;

namespace CikkKiutalasForm {

// One package's share of an allocation.
struct TKiutalasTetel {
    int Csomag = 0;
    double Mennyiseg = 0;
};

// An allocation of packages to one order line. Csere: the line's
// allocation on each package becomes the given quantity (the chooser's
// partial mode), else the quantities are added.
struct TKiutalas {
    int Rendeltet = 0;
    QVector<TKiutalasTetel> Tetelek;
    bool Csere = false;
};
// Books the allocation inside the caller's transaction; raises with the
// reason of a refusal before anything is written.
void Kiutalas(TPgTransaction& aTr, const TKiutalas& aMit);
// The same in a transaction of its own (inside an open one it is refused):
// a refusal leaves every table as it was.
void KiutalasKonyveles(int aRendeltet, const QVector<TKiutalasTetel>& aTetelek, bool aCsere);

// The window's two allocations: lines "package=quantity" (partial), or a
// comma-separated list of packages allocated whole. False after an error,
// which is logged and shown. Each in a transaction of its own, or inside
// the caller's (which it leaves to be rolled back after an error).
bool CsomagKiutalasReszleges(const QStringList& aSorok, int aRendeltet);
bool CsomagKiutalasEgesz(const QString& aCsomagok, int aRendeltet);
bool CsomagKiutalasReszleges(TPgTransaction& aTr, const QStringList& aSorok, int aRendeltet);
bool CsomagKiutalasEgesz(TPgTransaction& aTr, const QString& aCsomagok, int aRendeltet);

// The automatic allocation of the order line. aCsomagbontas: whole-package
// mode, where the last package is split to the rest. Messages shown;
// true when something was booked.
bool AutomatikusKiutalas(int aRendeltet, bool aFIFO, bool aCsomagbontas, QWidget* aOwner = nullptr);
// The packages the automatic allocation takes, without booking (the split
// of whole-package mode excepted, inside the caller's transaction):
// "package=quantity" lines in partial mode, package keys in whole-package
// mode.
QStringList AutomatikusKiutalasTetelei(TPgTransaction& aTr, int aRendeltet, bool aFIFO, bool aCsomagbontas,
                                      QWidget* aOwner = nullptr);

// Revokes one allocation inside the caller's transaction; raises when it
// is gone or its stock change is refused.
void Visszavonas(TPgTransaction& aTr, int aNaploKod);
// The same asked first (unless aCsendes), in a transaction of its own
// (inside an open one it is refused); errors shown; true when revoked.
bool KiutalasVisszavonas(int aNaploKod, bool aCsendes);

// Sets the order line's and its item's allocated totals to the sums of
// their active log rows (the item's stock row rebuilt under its lock).
void KiutaltUjraszamolas(int aRendeltet);

// Opens the allocation window of the item restricted to the order line;
// true when anything was allocated or revoked. Refuses an item that is
// not approved in the installations of family 1.
bool KaruCikkKiutalas(int aCikk, int aRendeltet, QWidget* aOwner = nullptr);

// The open need of an order line: ordered − (delivered + not to deliver).
double NyitottMennyiseg(int aRendeltet);

}  // namespace CikkKiutalasForm

// The allocation window: the open order lines of one item with their
// allocations; manual and automatic allocation and revocation.
class TfrmCikkKiutalas : public TTervixDevExForm, public Ui::TfrmCikkKiutalas {
    Q_OBJECT
public:
    explicit TfrmCikkKiutalas(QObject* AOwner = nullptr);
    ~TfrmCikkKiutalas() override;

    void Megnyitas(int aCikk, int aRendeltet);
    // Reloads the lines (the focused one kept) and the allocations.
    void Frissites();
    void GombokBeallitasa();
    void btnKeziKiutalasClick();
    void btnAutoKiutalasClick();
    void btnVisszavonClick();
    void cbMindenKiutalasClick();

    TTervixQuery* qLista = nullptr;
    TDataSource* dsLista = nullptr;
    TTervixQuery* qKiutalasok = nullptr;
    TDataSource* dsKiutalasok = nullptr;
    TcxGridDBTableView* tvLista = nullptr;
    TcxGridDBTableView* tvKiutalasok = nullptr;
    TcxStyle* styleSarga = nullptr;
    TcxStyle* stylePiros = nullptr;

    int fCikk = 0;
    bool Modified = false;
    QString sql;
    bool FIFO = true;
    bool AutomatikusCsomagbontas = false;

private:
    int FRendeltet = 0;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvLista_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                    TcxStyle*& style);

    // The constructor's steps.
    void ListaRacs();
    void KiutalasokRacs();
};
