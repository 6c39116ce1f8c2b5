#pragma once
// The foam material picker ("Anyag választás"): copies the chosen foam board
// (habanyag) into the part by nine kept-field flags, derives the cut size,
// cuts by the ratio buttons, and takes a stock leftover instead.

#include "costing/editor/valasztoablak.h"

#include <functional>
#include <memory>

class QCheckBox;
class TButton;
class TTervixQuery;
class TcxComboBox;
class TcxLookupComboBox;
namespace Ui {
class TSethabAnyagForm;
}

namespace SethabAnyag {

// The kept-field flags.
enum { vNev, vX, vY, vZ, vSuruseg, vAr, vVagas, vVX, vVY };

// A stock article as the stock register hands it over.
struct TKeszletCikk {
    int Kod = 0;
    QString Nev, Me;
    double x = 0, y = 0, suly = 0, volumen = 0, elszamar = 0, ubear = 0;
    int szalirany = 0;
};
// The stock register's leftover search on the weight range (both bounds
// the part's density) with leftovers ticked; true with the chosen article.
// Assigned by the stock register; unassigned, "Maradék" is hidden.
extern std::function<bool(double Suly, TKeszletCikk& Cikk)> MaradekKeresesProc;

// The engine's description of the foam board list and its copy.
TAnyagValasztoLeiras Leiras();
// A chosen leftover into the part: the board data, the settlement price
// (per piece) or the average price, every flag set.
void MaradekIras(TAnyagValaszto& V, const TKeszletCikk& Cikk);

}  // namespace SethabAnyag

class TSethabAnyagForm : public TValasztoAblakAlap {
    Q_OBJECT
public:
    explicit TSethabAnyagForm(QObject* AOwner = nullptr);
    ~TSethabAnyagForm() override;

    TTervixQuery *qSurusegek, *qCsoportok;
    TDataSource *dsSurusegek, *dsCsoportok;
    QCheckBox *chkCsoport, *chkSuruseg, *chkKorulvagas;
    TcxLookupComboBox *cbCsoport, *cbSuruseg;
    TcxComboBox *cbNev, *cbLevelen;
    TButton *btnValaszt, *btnHozott, *btnTorzs, *btnMaradek, *btnOK, *btnMegsem;

    // Shows the picker on the part (in edit or insert state) with the mode.
    TValasztasEredmeny HabAnyagValasztas(TDataSet* Tag, Tpapirmodositvedett Mod);

    void SzuresClick();
    // A ratio button by its signed factor (1, -2, -3, 4, 6, -6, -8, 9, 12, 16).
    void AranyClick(int Faktor);
    void HozottAnyagClick();
    void TorzsClick();
    void MaradekClick();
    void OKClick();

protected:
    void Megjelenites() override;

private:
    void Init();
    void SurusegekMegnyitasa();
    void Festes();
    Tpapirmodositvedett FMod = pmSemmi;
    bool FValtozott = false;
    std::unique_ptr<Ui::TSethabAnyagForm> FUi;
};

namespace SethabAnyag {

// The shared picker (created on first use).
TValasztasEredmeny HabAnyagValasztas(TDataSet* Tag, Tpapirmodositvedett Mod);

}  // namespace SethabAnyag
