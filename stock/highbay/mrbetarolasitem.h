#pragma once
// The putaway entry's arithmetic (footprint, net and gross height and
// weight of a loaded pallet) and its save: one putaway plan per package,
// stored at once into a manual store, in one transaction with the
// package's location.

#include "framework/tervixformunit.h"
#include "ui_mrbetarolasitem.h"

#include <QList>
#include <QString>

class TPgTransaction;

namespace MRBetarolasItem {

// The pallet base chosen for the entry (Van false: none).
struct TRaklap {
    bool Van = false;
    int Szelesseg = 0;
    int Hosszusag = 0;
    int Magassag = 0;
    double TomegG = 0;
    double TeherbirasKg = 0;
};

// What the footprint and the gross figures are computed from.
struct TRaklapAdatok {
    int Tipus = 0;                 // element type
    bool RaklapbolSzamol = false;  // the pallet option
    int BecsultSzelesseg = 0;      // the caller's estimates (0: compute)
    int BecsultMagassag = 0;
    int BecsultTomeg = 0;
    int Oszlopok = 1;  // stacks on the pallet
    TRaklap Raklap;
    double CikkX = 0, CikkY = 0;  // raw material's article size
    double NettoMagassag = 0, NettoTomeg = 0;
    int AlapMagassag = 150;  // the default pallet height and weight
    double AlapTomeg = 15;
};

struct TMeret {
    int X = 0;
    int Y = 0;
};

TMeret RaklapMeretSzamitas(const TRaklapAdatok& a);
int BruttoMagassag(const TRaklapAdatok& a);
double BruttoTomeg(const TRaklapAdatok& a);
// The base carries the net weight.
bool RaklapTeherbirasEleg(const TRaklap& aRaklap, double aNettoTomeg);

// A putaway plan as the entry saves it.
struct TBetarolasiSor {
    int Tipus = 0;
    int CsomagKod = 0;
    int Elem = 0;  // mrcikk.kod
    int Raktar = 0;
    QString CsomagSzam;
    QString CikkSzam;
    int Raklap = 0;
    int Oszlopok = 1;
    int MeretX = 0, MeretY = 0, Magassag = 0;
    double Tomeg = 0;
    QString KeziRakhely;  // manual store: the location chosen (empty: its first)
};

// Saves the plan and moves the package's location by the store's type
// inside the caller's transaction, which a failure leaves to be rolled
// back. A package that has an open putaway plan already keeps it: its key
// is returned and nothing is written.
int SaveData(TPgTransaction& aTr, const TBetarolasiSor& aSor);
// The same in a transaction of its own (inside an open one it is refused);
// raises on a failure, writing nothing.
int SaveData(const TBetarolasiSor& aSor);

// The putaway entry of one package: opens its dialog (or, aCsendes, checks
// and saves it unseen). A package already on the putaway list gives its
// plan in aKulcs and true without a dialog. Raises on a wrong element type.
bool mrCsomagBetarolasiListahozAd(int aTipus, int aCsomagKod, int& aKulcs, QObject* aOwner = nullptr,
                                  int aRaktar = 0, bool aCsendes = false, int aBecsultMagassag = 0,
                                  int aBecsultSzelesseg = 0, int aBecsultTomeg = 0);
// The putaway entry of several packages: packages already listed are left
// as they are; a manual store with a location found by name (or with a
// single location) stores them without a dialog. True when the last
// package handled is listed; a save failing unseen raises its message.
bool mrCsomagBetarolasiListahozAd(int aTipus, const QList<int>& aCsomagKodok, QObject* aOwner, int aRaktar,
                                  bool aNincsDialog, const QString& aRakhelyNev);

// The open putaway plan of the package whose element has type aTipus; true
// (with its key) when there is one.
bool BetarolasiListanVan(int aTipus, int aCsomagKod, int& aKulcs);

}  // namespace MRBetarolasItem

class TcxCustomEdit;

// "Csomag betárolás": the package, its element and pallet, the target store
// (and a manual store's location); OK saves the putaway plan.
class TfrmMRBetarolas_Item : public TTervixBaseForm, public Ui::TfrmMRBetarolas_Item {
    Q_OBJECT
public:
    explicit TfrmMRBetarolas_Item(QObject* AOwner = nullptr);
    ~TfrmMRBetarolas_Item() override;

    int Raktar_Kod = 0;
    int BecsultMagassag = 0;
    int BecsultSzelesseg = 0;
    int BecsultBRTomegKg = 0;
    int SelectedKey = 0;
    QString Hibaszoveg;

    // Loads the package (aKulcs 0: a new plan); false when its element is
    // missing and was not made.
    bool Init(int aTipus, int aCsomagKod, int aKulcs);
    // Every required value is given; otherwise says which are missing.
    bool AdatokEllenorzese();
    // Saves the plan as the dialog shows it; on failure SelectedKey is 0,
    // Hibaszoveg the message, and the failure is raised again.
    bool SaveData();

    // The target store; a manual store's first location is chosen.
    void SetRaktar(int aRaktar);
    int Raktar() const;
    // Chooses a location of the manual store by name.
    void SetRakhely(const QString& aNev);
    QString Rakhely() const;

    // The computed figures, from the controls.
    void RaklapMeretSzamitas();
    void CsomagKalkulacio();
    void Brutto_Szamitasa();

    void btnOkClick();
    void btnMegsemClick();
    void btnCikkAdatokClick();

private:
    MRBetarolasItem::TRaklapAdatok Adatok() const;
    void RaklapValtozott();
    void OszlopSzinezes();

    int FTipus = 0;
    int FCsomagKod = 0;
    int FKulcs = 0;
    int FElem = 0;
    int FRaklap = 0;
    double FCikkX = 0, FCikkY = 0;
    double FNettoMagassag = 0, FNettoTomeg = 0;
    QList<int> FRaktarak, FRaktarTipusok, FRaklapok;
    QList<MRBetarolasItem::TRaklap> FRaklapAdatok;
    bool FToltes = false;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_cbRaklap_Validate(QObject*, QVariant&, QString& aHiba, bool& aHibas);
    void on_cbRaktar_EditValueChanged(QObject*);
    void on_seOszlopok_EditValueChanged(QObject*);

    // The steps of the longer functions.
    void RaklapokBetoltese();
    void RaktarakBetoltese();
    void CsomagAdatai(int aTipus, int aCsomagKod, TTervixQuery* e, double cikkMagassag, int& oszlopok,
                      QString& cikkszam, QString& csomagszam);
};
