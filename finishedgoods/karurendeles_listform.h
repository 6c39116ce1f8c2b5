#pragma once
// The finished-goods customer order list ("Készáru megrendelések"): the
// heads with their value in HUF and the lines of the current head, the
// server filters as bound parameters (a date-only upper bound takes the
// whole day), quick filters on the loaded rows, and the order operations:
// new order or offer, copy, edit, deletion (state "Törölt"), release and
// approval, the lists of the order and its confirmation letters.

#include "framework/tervixformdevexunit.h"
#include "ui_karurendeles_listform.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace KaruRendeles_ListForm {

// The period columns of the period combo, in its order.
enum class TIdoszak { Kelt, Szallitas, Jovahagyva, Rogzitve, Modositva, Torolve };

// The server filters; empty members do not filter.
struct TSzuro {
    TIdoszak Idoszak = TIdoszak::Kelt;
    QDate Tol{}, Ig{};
    int Partner = 0;
    QString Megrendelesszam{}, PartnerPO{}, Cikkszam{}, Taskaszam{};
    // -1 grey (no condition), 1 lines with an FSC item, 0 lines without.
    int FSC = -1;
    // Only the orders holding this item (0: all).
    int Cikk = 0;
};

// The head statement with the filters' conditions and its parameters.
QString KeresesSQL(const TSzuro& aSzuro, std::vector<std::pair<QString, QVariant>>& vParamok);
// The heads of the filter, opened on the query.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro);

// Marks the order "Törölt" with the reason; raises the refusals (state 30
// and above, an active allocation of any sign). Head and lines in one
// transaction under the head's lock.
void Torles(int aKod, const QString& aOk);

// The internal message to the partner's account manager about the order:
// its text, and the account manager (0: none).
QString LevelSzoveg(int aKod, int& vBelsos);

// The list as an order chooser; true with the chosen order.
bool KaruRendelesValasztas(int& vKod, QWidget* aOwner);
// The orders holding the item, with all buttons.
void KaruRendeles_List_Cikk(int aCikk, QWidget* aOwner);

}  // namespace KaruRendeles_ListForm

class TfrmKaruRendeles_Lista : public TTervixDevExForm, public Ui::TfrmKaruRendeles_Lista {
    Q_OBJECT
public:
    explicit TfrmKaruRendeles_Lista(QObject* AOwner = nullptr);
    ~TfrmKaruRendeles_Lista() override;

    using TAfterModifyKaruRendelesEvent = std::function<void()>;
    void Init(TAfterModifyKaruRendelesEvent amEvent);
    int SelectedKey() const;
    KaruRendeles_ListForm::TSzuro Szuro() const;
    // Chooser mode: only "Rendben" and "Mégsem" close it.
    void ValasztoMod();

    void btnStartClick();
    void btnFeltetelekTorleseClick();
    // A quick filter by its number (0 "Ajánlat" ... 5 "Lejárt szállítás!"), -1 none.
    void GyorsSzures(int aSzuro);
    void btnUjClick();
    void btnUjAjanlatClick();
    void btnMasolClick();
    void btnUtalvanyozClick();
    void btnTorolClick();
    void btnEngedelyezClick();
    void btnJovahagyasClick();
    void btnVisszaigazolasClick();
    void btnLevelClick();
    void RefreshButtons();
    void RefreshInfo();
    void DoAfterModify();

    TTervixQuery* qData = nullptr;
    TTervixQuery* qTetelek = nullptr;
    TDataSource* dsData = nullptr;
    TDataSource* dsTetelek = nullptr;
    TcxGridDBTableView* tvData = nullptr;
    TcxGridDBTableView* tvTetelek = nullptr;
    // The extra condition of the item's orders.
    int FCikk = 0;

private:
    void Ujranyitas(int aKod);
    TAfterModifyKaruRendelesEvent _afterModifyEvent;
    int FGyorsSzuro = -1;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnSzallitolevelek_clicked();
    void on_qData_AfterScroll(TDataSet*);
    void on_qData_FilterRecord(TDataSet* d, bool& Accept);

    // The constructor's steps.
    void FejRacs();
    void IdoszakMenu();
    void TetelekRacs();
    void SzuroMezokEsJogok();
    void GombokBekotese();
};
