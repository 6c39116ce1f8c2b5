#pragma once
// The finished-goods delivery-note list: the notes with their lines, the
// filters bound as parameters, and the work after a delivery: the return
// of the signed note to finance, the goods taken back into stock (a voucher
// of type 9, the packages reactivated, the note marked, its pallets) in one
// transaction, the logical delete with its pallets turned back, the note
// text, the print and the CMR.

#include "framework/tervixformdevexunit.h"
#include "ui_karuszallitolevel_listaform.h"

#include <QDate>
#include <QString>

#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TPgTransaction;
class TTervixQuery;
class TcxGridDBTableView;

namespace KaruSzallitoLevel_ListaForm {

// The filter panel; Qt::PartiallyChecked (grey) and empty members do not
// filter.
struct TSzuro {
    Qt::CheckState Szamlazott = Qt::PartiallyChecked;
    Qt::CheckState Torolt = Qt::PartiallyChecked;
    Qt::CheckState Visszavett = Qt::PartiallyChecked;
    Qt::CheckState Visszavetelezett = Qt::PartiallyChecked;
    Qt::CheckState FSC = Qt::PartiallyChecked;
    QDate Tol, Ig;
    int Partner = 0;
    QString Szallitolevelszam;
    QString Megrendelesszam;
    QString Cikkszam;
    int CikkKod = 0;
    QString Taskaszam;
};

// The list's query with the filters' conditions, reopened.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro);
// The lines of a note on aQuery, reopened; true when they share one unit.
bool Tetelek(TTervixQuery* aQuery, int aSzallFej);

// Takes the goods of the note back into stock in one transaction under the
// note's row lock: a voucher of type 9 (aOk as its remark), per line a
// voucher line into the default store and location at the line's price in
// HUF, the package reactivated there with the line's quantity added, the
// note marked re-received; the pallets of aRaklapok booked with kind "KÁKI"
// in the same transaction (kod, nev, oda, vissza, cikk; none when null).
// Raises the refusals and any error with nothing written; the key of the
// voucher head.
int Visszavetelezes(TPgTransaction& aTr, int aSzallFej, const QString& aOk, TDataSet* aRaklapok);
// The same in a transaction of its own; inside an open one it is refused.
int Visszavetelezes(int aSzallFej, const QString& aOk, TDataSet* aRaklapok);
// Marks the note deleted; the pallets it booked with kind "KÁKI" are
// booked back with swapped counts at installation 1, in the same
// transaction. Raises the refusals.
void Torles(int aSzallFej);
// The refusals of the re-receipt, before any question (raised).
void VisszavetelezesEllenorzes(int aSzallFej);
void TorlesEllenorzes(int aSzallFej);

// The pallet count dialog over a fresh copy of the pallet kinds (kod, nev,
// oda, vissza, cikk); null when cancelled.
std::unique_ptr<TClientDataSet> RaklapokBekerese();

// The list of one article's notes, modal (right 1810).
void KaruCikk_Szallitolevelei(int aKaruCikk, QObject* aOwner);

}  // namespace KaruSzallitoLevel_ListaForm

class TfrmKaruSzallitoLevel_Lista : public TTervixDevExForm, public Ui::TfrmKaruSzallitoLevel_Lista {
    Q_OBJECT
public:
    explicit TfrmKaruSzallitoLevel_Lista(QObject* AOwner = nullptr);
    ~TfrmKaruSzallitoLevel_Lista() override;

    // The buttons by rights and installation; the "#Cég" column by TobbCeg.
    void Init();
    // The key of the focused note; 0 when none.
    int SelectedKey() const;

    KaruSzallitoLevel_ListaForm::TSzuro Szuro() const;
    void btnSzuresClick();
    void btnFeltetelekTorleseClick();
    void btnVisszaerkeztetesClick();
    void btnVisszaruClick();
    void btnTorolClick();
    void btnModositClick();
    void btnNyomtatasClick();
    void btnModositasokClick();
    void btnKapcsolodoBizonylatokClick();
    void btnCMRClick();
    void GombokBeallitasa();

    TTervixQuery* qData = nullptr;
    TDataSource* dsData = nullptr;
    TcxGridDBTableView* tvData = nullptr;
    TTervixQuery* qTetelek = nullptr;
    TDataSource* dsTetelek = nullptr;
    TcxGridDBTableView* tvTetelek = nullptr;
    // The article the list is restricted to; 0 for none.
    int filterCikkKod = 0;
    bool _AzonosTetelMee = false;

private:
    void Frissites();
    void TetelekBetoltese();
    // The pallet dialog and its "KÁKI" booking at installation 1 after a
    // return to finance; false when the dialog was cancelled.
    bool RaklapFoglalas(int aSzallFej);

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvData_FocusedRecordChanged(TcxGridDBTableView*, int, int);
    void on_btnSzuroBeallitasok_clicked();
    void on_qData_AfterOpen(TDataSet*);

    // The constructor's steps.
    void Racsok();
    void Szinezes();
    void SzurokKezdoErteke();
};
