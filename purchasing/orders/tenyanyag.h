#pragma once
// Actual material use of a job bag: every stock voucher line booked to it,
// optionally broken down to its packages, with the net use per article; in
// roll-label installations a partly used reel taken back from the press.

#include "framework/tervixformdevexunit.h"
#include "ui_tenyanyag.h"

#include <QString>

class QAction;
class QMenu;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace TenyAnyag {

// What the reel return writes once its questions are answered.
struct TVisszavetel {
    int Csomag = 0;
    int Taska = 0;      // the job bag the voucher is booked on (0: none)
    int Ktghely = 0;    // the issue voucher's cost centre (0: none)
    int Terhel = 0;     // the charge of the voucher line (0: none)
    double Suly = 0;    // the reel's weight as entered
    bool GepMelle = false;   // "Javítás miatt bekészíti a gép mellé?"
};

// What the return did.
struct TVisszavetelEredmeny {
    double Elteres = 0;             // entered weight minus the booked quantity
    QString BizonylatSzam;          // empty when no voucher was needed
    bool TaskahozRendelt = false;   // the reel is assigned to a job bag: its state kept
};

// Shows the actual material use of the job bag (internal number) modally.
void Tenyanyag_Megnyitas(int aTaska_Kod);

// The sub-query of the package's most recent charge, in brackets and named
// aAlias when one is given.
QString Utolso_Terheles_SQL(const QString& aAlias, int aCsomag_Kod);

// The return in one transaction: the reel released from its open charges,
// a voucher for the difference (an extra use issues it, a lighter reel
// takes it back), the charge's issued quantity corrected by it (raised for
// an extra use, lowered for a return, not below 0) with the charge's state,
// and the reel's new state (92, or 1 beside the press; a reel assigned to a
// job bag keeps it). Raises, every table as it was, on any failure.
TVisszavetelEredmeny Tekercs_Visszavetel(const TVisszavetel& aAdat);

}  // namespace TenyAnyag

class TTenyanyagForm : public TTervixDevExForm, public Ui::TTenyanyagForm {
    Q_OBJECT
public:
    explicit TTenyanyagForm(QObject* AOwner = nullptr);
    ~TTenyanyagForm() override;

    int FTaska_Kod = 0;

    TTervixQuery* SQL;          // the voucher lines of the job bag
    TClientDataSet* Osszesito;  // one row per article with c_menny
    TDataSource *dsSQL, *dsOsszesito;
    TcxGridDBTableView *tvReszletek, *tvOsszesites;
    QMenu* pmEgyeb;
    QAction *miFrissites, *miVisszavetelezes, *miCsomagTortenet, *miMegsem;

    // Rebuilds the query, opens it and sums the use per article.
    void Betoltes();

    void btnVagolapClick();
    void btnBizonylatokClick();
    void btnTervezettClick();
    void btnFestekClick();
    void btnCsomagListaClick();
    void miCsomagTortenetClick();
    // The reel return of the current line; true when it was made.
    bool miVisszavetelezesClick();
    // The return of the package taken by the voucher head.
    bool Visszavetelezes(int aCsomag, int aBizfo);

private:
    bool Alabontas() const;
    int AktualisCikk() const;
};
