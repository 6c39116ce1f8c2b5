#pragma once
// The kit editor ("Kit termék"): a calculation of technology 70 made of
// component calculations linked by munkakomp; adds, copies, opens and
// unlinks components, keeps their quantities in step with the kit's and sets
// the price offered for each.

#include "costing/editor/munkaformmod.h"
#include "framework/tervixformdevexunit.h"
#include "ui_munkakit.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Munka {
struct TMunkaKtgLista;
}  // namespace Munka

class QAbstractScrollArea;
class QEvent;
class QMenu;
class QToolButton;
class QWidget;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;

namespace MunkaKit {

// The items of the "Kiajánlott ár" menu, in menu order.
enum TKiajanlottAr {
    kaEgysegar,
    kaTotal,
    kaEzres,
    kaEuroEgysegar,
    kaEuroPcs,
    kaEuroEzres,
    kaEuroTotal,
    kaArfolyam,
    kaDarab
};

// Services of other subsystems, assigned by them; unassigned, nothing
// happens (false).
// The costing header of a component list; true when confirmed.
extern std::function<bool(TDataSet* Munka, TDataSet* Osszesito)> GetKalkSzazalekProc;
// Prints the costing sheet of a calculation.
extern std::function<void(int Munkakod)> KalkulaciosLapNyomtatasProc;

// The look of a price summary row by its type: 1 bold, 2 bold on light
// green, 3 red bold, 4 bold on the inactive-caption colour, 5 green bold, 7
// bold in the name column only.
struct TSorStilus {
    bool Felkover = false;
    bool CsakNev = false;
    QColor Hatter, Szoveg;
};
TSorStilus OsszesitoSorStilus(int Tipus);

// The scrolled area of a grid view (where a double click lands).
QAbstractScrollArea* ListaTerulet(TcxGridDBTableView* View);

// The component's quantity for a kit quantity.
double KomponensCelPld(double MunDb, bool FixPld, double KitPld);
// Writes and posts the target quantity into the current component when it
// differs; true when it wrote.
bool SetKomponensPld(TDataSet* Komponens, double KitPld);

// A new component of the kit row (its quantity, sizes, margins and rate; the
// partner's own margins when it has them), linked to the kit: one
// transaction. The new calculation's code.
int UjKomponens(TDataSet* Kit);
// A copy of the component calculation linked to the kit: one transaction.
// The copy's code, -1 when the component is gone.
int KomponensMasolas(int KitKod, int KomponensKod);
// Unlinks a component (logical delete); its calculation stays.
void KomponensTorles(int MkompKod);

// The rate of the euro prices: the component's own in the packaging
// installations, else the program's euro rate; Datum gets the rate's date.
double Arfolyam(TDataSet* Komponens, const TNyomdaProfil& Profil, QDate* Datum = nullptr);
// The captions of the menu for the current component; a null caption
// leaves the item's text as it was.
QStringList KiajanlottArFeliratok(TDataSet* Komponens, double R, const QDate& Datum);
// Sets the offered price of the current component from an item and posts it.
void KiajanlottArBeallitas(TDataSet* Komponens, TKiajanlottAr Tetel, double R, const TNyomdaProfil& Profil);

}  // namespace MunkaKit

class TMunkaKitForm : public TTervixDevExForm, public Ui::TMunkaKitForm {
    Q_OBJECT
public:
    explicit TMunkaKitForm(QObject* AOwner = nullptr);
    ~TMunkaKitForm() override;

    TTervixQuery* Munka;
    TDataSource* MunkaSource;
    TTervixQuery* Komponensek;
    TDataSource* KomponensSource;
    TClientDataSet* Osszesito;
    TDataSource* OsszesitoSource;
    TMunkaFormMod MunkaFormMod = mfmAjanlat;
    TDataSet* EzLegyenATaskaDataSet = nullptr;
    double oldpld = 0;

    TcxGridDBTableView *tvKomponensek, *tvOsszesito;
    QMenu* pmKiajanlottAr;
    // Loads the kit (its cost list bound to it); false (after "A kalkuláció nem található!") when it is
    // missing.
    bool Betoltes(int Kod);
    bool Szerkesztheto() const;
    void SetKomponensPld();
    void RefreshKomp();
    void OsszesitoFeltoltes();
    void PldEnter();
    void PldExit();
    void UjKomponensClick();
    void ModositasClick();
    void TorlesClick();
    void MasolasClick();
    void SzamolClick();
    void KalklapClick();
    void KiajanlottArPopup();
    void KiajanlottArClick(MunkaKit::TKiajanlottAr Tetel);
    // Saves and closes the kit's cost list (after the window).
    void KtgListaBezaras();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Init();
    void KomponensekUjranyitasa(int Kod);
    bool VanKomponens() const;
    TcxStyle* FSorStilusok[8] = {};
    // The kit's calculation-level cost list in the slot MunkaKtg.
    std::unique_ptr<Munka::TMunkaKtgLista> FKtgLista;
};

namespace MunkaKit {

// Opens the shared kit editor on a kit modally; false when the kit is
// missing.
bool MunkaKitMegnyitas(int Kod, const QString& Caption, TMunkaFormMod Mod, TDataSet* Taska);

}  // namespace MunkaKit
