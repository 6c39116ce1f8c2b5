#pragma once
// The customer-order page of a VR job bag: its items taken from the stock
// packages of an article, their prices, the order value, the items passed
// to dispatch and the order confirmation; and the price dialog of an
// article with its quantity tiers and the customer's own price.

#include "finishedgoods/dmvirelgyek.h"
#include "framework/tervixformdevexunit.h"
#include "ui_virel_vevoiform.h"
#include "ui_vrtermekarform.h"

#include <QPointer>
#include <QStringList>

class TDataSet;
class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBTableView;

class TVirel_vevoiForm : public TTervixDevExForm, public Ui::TVirel_vevoiForm {
    Q_OBJECT
public:
    // ATaska: the job-bag record the page shows; AData: its VR items.
    TVirel_vevoiForm(TDataSet* ATaska, TVirelData* AData, QObject* AOwner = nullptr);
    ~TVirel_vevoiForm() override;

    TDataSet* Taska() const;
    int Szam() const;
    // The order value: `ear` the items' quantity × price, `szamlazni` 1.
    void SetVRT();
    void btnUjTermekClick();
    void btnArClick();
    void btnTetelTorlesClick();
    void btnDiszporaClick();
    // Tag 0: the printed confirmation, 1: sent as HTML by e-mail.
    void btnVisszaigazolasClick(int Tag);
    void btnFrissitesClick();
    // The editor's own button of that name pressed.
    void SzerkesztoGomb(const QString& Nev);

    QPointer<TVirelData> Data;
    QPointer<TTaskaForm> Szerkeszto;
    TDataSource* dsTaska;
    TTervixQuery* SumVR;
    TTervixQuery* qKateg;
    TTervixQuery* qFelhasznalo;
    TDataSource *dsKateg, *dsFelhasznalo;
    TcxGridDBTableView* tvTermekek;

private:
    int FArFigyelo = 0;
};

class TVRtermekarForm : public TTervixDevExForm, public Ui::TVRtermekarForm {
    Q_OBJECT
public:
    TVRtermekarForm(int APartner, int ACikk, double AAr, QObject* AOwner = nullptr);
    ~TVRtermekarForm() override;

    // The tiers opened and the customer's own price read.
    void Megjelenes();
    // The tiers posted and closed, a positive own price stored.
    void Lezaras();
    void btnTorlesClick();
    void btnValasztListaClick();
    void btnValasztEgyediClick();
    double Ar() const;

    int Partner, Cikk;
    TTervixQuery* qArak;
    TDataSource* dsArak;
    TcxGridDBTableView* tvArak;
};

namespace VirelVevoi {

// The price dialog for the customer's article; true and the price on OK.
bool VR_Termek_Ar(int Partner, int Cikk, double& Ar);
// The packages held by active items of job bags that are not cancelled.
QStringList LekotottCsomagok();
// New items of job bag Szam from the packages of article Cikk, each
// package locked and checked free again in one transaction; a package
// taken meanwhile refuses them all. The number of items made.
int CsomagokKotese(int Szam, int Cikk, const QStringList& Csomagok);
// The page installed into the job-bag editor on its node "vrtaska".
void Virel_Vevoi_Lap(TTaskaForm* Form, TVirelData* Data);

}  // namespace VirelVevoi
