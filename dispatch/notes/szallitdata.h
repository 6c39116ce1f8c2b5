#pragma once
// The program-wide data module of delivery notes: the dispatch types, the
// pallet kinds offered on notes, the printed number of a note drawn inside
// the saving transaction, the weight of a line and the EUR pallet movements
// of a customer. The autolog types and states the dispatch writes are here
// for the other subsystems that read them.

#include <QObject>
#include <QString>

class TClientDataSet;
class TDataSource;
class TPgTransaction;

// Autolog types written by the dispatch, with their states.
namespace SzallitAutolog {
enum : int {
    Diszpo = 7,              // szallit.kod
    DiszpoSzallithato = 9,   // szallit.kod: 1 ready to ship, 0 cleared
    PalettaAllapot = 10,     // palettak.kod: the new allapot, -1 withdrawn
    AlvrendAllapot = 13,     // alvrend.kod: the new order state
    Szallitolevel = 14,      // szallito.szam
    PalettaStatusz = 24,     // palettak.kod: the new statusz
    TekercsAllapot = 25      // tekercsek.tek_kod: the new reel state
};
// States of type 7.
enum : int { DiszpoUj = 0, DiszpoTeljesitve = 10, DiszpoLezarva = 20, DiszpoUjranyitva = 30 };
// States of type 14.
enum : int { SzallitoLetrehozva = 0, SzallitoVisszaerkezett = 40, SzallitoVisszavonva = 30 };
}  // namespace SzallitAutolog

// EUR pallet movement kinds.
enum : int { RaklapMozgasAtadva = 1, RaklapMozgasVisszavetel = 2 };

class TSzallitData : public QObject {
    Q_OBJECT
public:
    explicit TSzallitData(QObject* AOwner = nullptr);
    ~TSzallitData() override;

    // The six dispatch types: kod, nev ("Megnevezés").
    TClientDataSet* Szalltipus = nullptr;
    TDataSource* SzalltipusSource = nullptr;
    // The pallet kinds offered on delivery notes: kod, nev, oda, vissza, cikk.
    TClientDataSet* mdRaklapok = nullptr;

    // One more than the company's last printed number, 1 for its first
    // note. Drawn inside Tr under the company's counter row, which stays
    // locked until Tr ends, so two notes never get the same number.
    static int KovetkezoSzallitoszam(TPgTransaction& Tr, int Ceg);
    // The printed number of note Szam: per company where the installation
    // numbers notes per company, else Szam itself.
    static int SzallitoszamKiosztas(TPgTransaction& Tr, int Szam, int Ceg);
    // That number drawn and written into note Szam by one statement; the
    // number.
    static int SzallitoszamBeirasa(TPgTransaction& Tr, int Szam, int Ceg);

    // Quantity x unit weight (grams) in kilograms: from 10 kg on rounded up
    // to a whole number, below to one decimal.
    static double TetelSulyKg(double EgysegSulyG, double Mennyiseg);
    // That weight with one decimal when it has a fraction, else grouped by
    // thousands.
    static QString TetelSulyKgSzoveg(double EgysegSulyG, double Mennyiseg);

    // Refills mdRaklapok from the pallet kinds in kod order, leaving out
    // those kept for costing only; oda and vissza stay empty.
    void RaklapTipusokBetoltese();

    // One EUR pallet movement of Partner (Db > 0 handed over, < 0 taken
    // back) for document Bizonylat, and the partner's balance changed by
    // it, inside Tr; nothing for 0. Errors are raised.
    static void RaklapMozgasRogzites(TPgTransaction& Tr, int Partner, int Db, int Mozgas, int Bizonylat);
    // Adds Valtozas to the partner's EUR pallet balance, creating it at
    // the first movement.
    static void RaklapEgyenlegModositas(TPgTransaction& Tr, int Partner, int Valtozas);
};

// The program's instance; DispatchInit::Initialization creates it.
extern TSzallitData* SzallitData;
