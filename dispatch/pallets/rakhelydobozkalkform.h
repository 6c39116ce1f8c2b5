#pragma once
// The box calculation of a work ("Doboz kalkuláció"): the products' size,
// thickness, weight and quantity, the wanted layout in a box, the pallet
// kind and the storage place's height give the list of boxes the products
// fit into; the chosen box is stored as the work's box setting.

#include "dispatch/pallets/dobozkalkulacio.h"
#include "framework/tervixformdevexunit.h"
#include "ui_rakhelydobozkalkform.h"

#include <QList>

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
class TcxStyle;

class TRakhelyDobozKalkForm : public TTervixDevExForm, public Ui::TRakhelyDobozKalkForm {
    Q_OBJECT
public:
    explicit TRakhelyDobozKalkForm(QObject* AOwner = nullptr);
    ~TRakhelyDobozKalkForm() override;

    // The work's box setting (its first row), edited while the window is open.
    TTervixQuery* Beallitas = nullptr;
    TClientDataSet* Lista = nullptr;
    TDataSource* dsLista = nullptr;
    TcxGridDBTableView* tvLista = nullptr;
    int FMunkakod = 0;

    // Opens the work's setting, or a new one from the caller's values.
    void Megnyitas(int Munka, double Szelesseg, double Magassag, int Partner, double RakhelyMagassag, double Darab,
                   double DarabSuly, double Vastagsag);
    // A new setting of the work with the defaults, in insert mode.
    void AddCalc(int Munka, double Szelesseg, double Magassag, double Vastagsag, double DarabSuly, double Darab,
                 double RakhelyMagassag);
    // "Új doboz": posts the current setting and adds one with its values.
    void UjDoboz();
    // "Törlés": deletes the current setting; closes with Cancel when none is left.
    void Torles();
    // "Importálás": copies the box settings of a chosen work of a quote or
    // a job bag into this work.
    void Importalas();
    // Moves to the setting Kod, posting the current one.
    void Valasztas(int Kod);
    // The box list from the editors.
    void Kalkulacio();
    // "Kiválaszt": the focused list row becomes the setting's box.
    void Kivalaszt();
    // "Rendben": false with the message when no box or no box price is set.
    bool Rendben();
    // The thickness menu: "Termék" with the caller's thickness, then each
    // job part of the work with its thickness in thousandths of a mm.
    void VastagsagMenu(double Termek);
    // Marks an editor whose value is not above 0; true when it is.
    bool Ellenorzes(QWidget* Editor, double Ertek);

    // The export freight (installations 1, 111 and 1111). The gross weight
    // of the products, boxes and pallets into exp_tomegbr, then the cost check.
    void BruttoTomegSzamitas();
    // The freight cost of the row; the warning shown when none is found.
    void FuvarKalkHibaJelzes();
    // The three best offers for the destination; the one picked becomes the
    // row's freight. Interactive: missing values are told.
    void LegjobbFuvarok(bool Interaktiv);
    // "Címek": one of the customer's addresses as the destination.
    void Cimek();
    // "Fuvarok...": the price list, then the offered heads again.
    void Fuvarok();
    // The price list heads offered under "Fuvar típus:".
    void FuvarTipusok();

private:
    void Valtozas(QWidget* Editor, double Ertek);
    void DobozLista();
    int FPartner = 0;
    void RaklapokBetoltese();
    void Betoltes();
    void Kiiras();
    int HasznosMagassag() const;
    void ExportBetoltes();
    void ExportKiiras();
    void ExportEngedelyezes();
    void ExportValtozas();
    QList<DobozKalkulacio::TSor> FSorok;
    bool FBetoltes = false;
    bool _expCalc = false;
    TcxStyle* FZold = nullptr;
    TcxStyle* FKozepKitty = nullptr;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnDobozok_clicked();
    void on_btnRaklapok_clicked();
    void on_tvLista_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* Oszlop,
                                    TcxStyle*& S);
    void on_btnOrszag_clicked();
    void on_cbDoboz_currentIndexChanged();
    void on_btnRendben_clicked();

    // The constructor's steps.
    void Adatkeszletek();
    void ListaEsMeretek();
    void ExportBlokk();
};

namespace RakhelyDobozKalk {

// Shows the window for the work; true when closed with "Rendben" (the
// setting is stored), else nothing is written.
bool DobozKalkulacio(int Munka, double Szelesseg, double Magassag, QObject* Owner, int Partner,
                     double RakhelyMagassag, double Darab, double DarabSuly, double Vastagsag);
// After the question deletes every box setting of the work; true when deleted.
bool DobozBeallitasokTorlese(int Munka);

}  // namespace RakhelyDobozKalk
