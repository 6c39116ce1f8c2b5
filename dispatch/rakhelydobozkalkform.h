#pragma once
// The box calculation of a work ("Doboz kalkuláció"): the products' size,
// thickness, weight and quantity, the wanted layout in a box, the pallet
// kind and the storage place's height give the list of boxes the products
// fit into; the chosen box is stored as the work's box setting.

#include "dispatch/dobozkalkulacio.h"
#include "framework/tervixformdevexunit.h"
#include "ui_rakhelydobozkalkform.h"

#include <QList>

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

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
    // The box list from the editors.
    void Kalkulacio();
    // "Kiválaszt": the focused list row becomes the setting's box.
    void Kivalaszt();
    // "Rendben": false with the message when no box or no box price is set.
    bool Rendben();

private:
    void Betoltes();
    void Kiiras();
    int HasznosMagassag() const;
    QList<DobozKalkulacio::TSor> FSorok;
    bool FBetoltes = false;
};

namespace RakhelyDobozKalk {

// Shows the window for the work; true when closed with "Rendben" (the
// setting is stored), else nothing is written.
bool DobozKalkulacio(int Munka, double Szelesseg, double Magassag, QObject* Owner, int Partner,
                     double RakhelyMagassag, double Darab, double DarabSuly, double Vastagsag);

}  // namespace RakhelyDobozKalk
