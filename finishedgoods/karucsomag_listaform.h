#pragma once
// The finished-goods package list: its query with the filters as bound
// parameters, the voucher history of a package with its ancestors and
// descendants, and the operations it starts on the selected packages. The
// stock operations over a set of selected packages live here too: merging
// them into one new package, and requalifying them (or part of one) as raw
// material of the stock engine. Each books its finished-goods voucher,
// releases the packages' allocations and, for the requalification, saves
// the raw-material voucher, all in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_karucsomag_listaform.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QWidget;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TPgTransaction;
class TTervixBizonylatGenerator;

namespace karucsomag_listaform {

// The filter panel; empty members do not filter.
struct TSzuro {
    QString Taskaszam{};
    int Partner = 0;
    QString PartnerPO{};
    QString Cikkszam{};
    QString CikkNev{};
    // 1 active packages, 0 inactive, -1 both
    int Aktiv = 1;
    // the shown package number ends with it (case-insensitive)
    QString Csomagszam{};
    bool SzuloIs = true;
    int Rakhely = 0;
    int Statusz = -1;
};

// The list's query with the filter's conditions, opened on aQuery.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro);
// A text to find inside a column, its LIKE wildcards taken literally.
QString LikeMinta(const QString& aSzoveg, bool aElejen, bool aVegen);
// The history rows of the package: its ancestors' (forras 0), its own (1)
// and its descendants' (2, depth first), each as chosen; the rows carry
// runsum, the running quantity per item.
std::unique_ptr<TTervixQuery> CsomagTortenet(int aCsomag, bool aSzulo, bool aSajat, bool aGyermek);
// Locks (status 10) or releases (status 1) the packages.
void CsomagZarolas(const QVector<int>& aCsomagok, bool aZarol);
// Opens the list modally, filtered to the item's number and / or the
// location; true when something changed.
bool KaruCsomag_Lista_Megnyitas(QObject* aOwner, int aCikk, int aRakhely);

// The merge of packages of one item into a new package where the first
// lies, their allocations ended: the booking inside the caller's
// transaction (raises with nothing written), and the name the list calls,
// which asks first and books in a transaction of its own.
struct TOsszevonas {
    QVector<int> Csomagok;
    QString Po;               // the new package's customer PO number
    bool Taskaszam = true;    // the new package keeps the first one's job bag
};
struct TOsszevont {
    int Csomag = 0;
    QString Csomagszam, RaktarNev, Kodok;
};
TOsszevont Osszevonas(TPgTransaction& aTr, const TOsszevonas& aMit);
bool Keszaru_Csomag_Osszevonas(const QVector<int>& aCsomagok);
// The requalification of packages into raw material: the finished-goods
// packages out (their allocations ended) and the raw-material voucher of
// aGen in, inside the caller's transaction; the voucher's after-save steps
// are the caller's, after its commit. The checked context comes with the
// value. Returns each package's number with the raw-material package's
// local code; vAlapanyagSzakasz tells that a failure came from the
// raw-material voucher.
struct TAtminosites {
    QVector<int> Csomagok;
    double Mennyiseg = 0;    // of the one package given; several go whole
    int Mozgas = 0;          // the raw-material movement
    int KaruCikk = 0, Alapanyag = 0;
    QString KaruCikkszam, AlapCikkszam, RaktarKod, HelyKod;
};
QVector<std::pair<QString, QString>> Atminosites(TPgTransaction& aTr, const TAtminosites& aMit,
                                                 TTervixBizonylatGenerator& aGen, bool& vAlapanyagSzakasz);
bool Keszaru_Csomag_AlapanyaggaMinosites(const QVector<int>& aCsomagok);
// Switches one allocation off and takes its quantity off the order line's
// and the item's allocated quantity, in the running transaction.
void KiutalasFelszabaditas(int aNaploKod);

}  // namespace karucsomag_listaform

class TfrmKaruCsomag_Lista : public TTervixDevExForm, public Ui::TfrmKaruCsomag_Lista {
    Q_OBJECT
public:
    explicit TfrmKaruCsomag_Lista(QObject* AOwner = nullptr);
    ~TfrmKaruCsomag_Lista() override;

    void Init();
    int SelectedKey() const;
    // The keys of the selected rows (the current one when none is selected).
    QVector<int> Kijeloltek() const;
    karucsomag_listaform::TSzuro Szuro() const;
    void btnStartClick();
    void btnFeltetelekTorleseClick();
    void GombokBeallitasa();
    void TortenetFrissites();
    void CheckKitarolasiLista();

    void btnBeszallitasClick();
    void btnMozgatasClick();
    void btnCsomagbontasClick();
    void btnSelejtezesClick();
    void btnAtarazasClick();
    void btnOsszevonasClick();
    void btnAlapanyaggaClick();
    void Zarolas(bool aZarol);
    void btnAutoRaktarbaKuldesClick();
    void btnAutoRaktarbolKitarolClick();
    // The pallet-label menu of the current package: details, preview,
    // print, and the pallet's note changed (right 2433).
    void RaklapReszletek();
    void RaklapCimke(bool aNyomtat);
    void RaklapMegjegyzes();
    // The current package's pallet; 0 after "Nincs raklapcimke beállítva".
    int Paletta();
    // Selection mode: the limits and the open-stocktaking check, then OK.
    void btnOKClick();

    TTervixQuery* qData = nullptr;
    TDataSource* dsData = nullptr;
    TcxGridDBTableView* tvData = nullptr;
    std::unique_ptr<TTervixQuery> qTortenet;
    TDataSource* dsTortenet = nullptr;
    TcxGridDBTableView* tvTortenet = nullptr;
    bool RefreshNeeded = false;
    int _MaxSelCount = 0;
    bool _CsakEgypartnerCsomagjaibol = false;
    QVector<int> _KitarolasiListan;
    std::function<void()> _OnRefresh;
    QAction* actRaklapReszletek = nullptr;
    QAction* actRaklapMegnez = nullptr;
    QAction* actRaklapNyomtat = nullptr;
    QAction* actRaklapMegjegyzes = nullptr;

private:
    void Betoltes(int aKod = 0);
    // The selection is of active packages outside a high-bay store; false
    // after the message.
    bool AktivEsNemAutomata(const QVector<int>& aCsomagok);

    // The row colours: active, inactive or locked, waiting for retrieval.
    TcxStyle* FKisKitty = nullptr;
    TcxStyle* FZold = nullptr;
    TcxStyle* FSarga = nullptr;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvData_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& R, TcxGridDBColumn* c,
                                   TcxStyle*& S);
    void on_btnAzonosito_clicked();
    void on_qData_AfterScroll(TDataSet*);
    void on_qData_AfterOpen(TDataSet*);

    // The constructor's steps.
    void RacsLetrehozasa();
    void SzurokEsJogok();
    void MenukEsSzinek();
    void GombokBekotese();
};

