#pragma once
// The interactive editor of one stock voucher of a movement type: articles
// picked from a filtered list, quantity and unit price entered, lines
// collected in a grid, and the closing ("Lezárás") that hands the head and
// lines to the engine's save (stock/engine/tervixbizonylatmentes.h).

#include "framework/tervixformdevexunit.h"
#include "ui_bizonylat.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TDataSet;
class TDataSource;
class TTervixClientDataSet;
class TTervixQuery;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;

class TBizonylatForm : public TTervixDevExForm, public Ui::TBizonylatForm {
    Q_OBJECT
public:
    explicit TBizonylatForm(QObject* AOwner = nullptr);
    ~TBizonylatForm() override;

    // --- Editor state ------------------------------------------------------------
    int mozgaskod = 0;
    int pkod = 0;
    bool FTomegesBevetelezes = false;
    int FalapCikk_kod = -1;
    int FRegi_Bizfo_Kod = 0;
    int FIrany = 0;
    bool FBeszerzes = false;
    bool FBelso_MozgasNem = false;
    bool FLezaras_Alatt = false;
    QString FSzures_CikkSzamTol, FSzures_CikkSzamIg;
    bool FSzures_NullaMennyisegNe = false;
    bool FSzures_CsakAzonosKtgHely = false;
    int FSzures_Ktghely_Kod = 0;
    int FSzures_Ceg = -1;

    // --- Data ----------------------------------------------------------------------
    TTervixQuery *Cikk, *Kateg, *Ktghely, *Mrraktar;
    TDataSource *dsCikk, *dsKateg, *dsKtghely, *dsMrraktar, *dsBizal;
    TTervixClientDataSet *Bizal, *Alabontas;

    // --- Controls ------------------------------------------------------------------
    TcxGridDBTableView *tvCikk, *tvTetel;

    // --- Handlers ------------------------------------------------------------------
    void FormShow();
    void MezoTorles();
    void Tetelek_Letrehozasa();
    void Cikklista_Szurese();
    void CikkCsoportExit();
    void CegChange();
    void EgyezoKtghelyClick();
    void KtghelyChange();
    void SearchChange();
    void Kereses();
    void KeresesKilepes();
    void CikkScroll();
    void MennyisegEnter();
    void EgysegarEnter();
    void Szamolo(QWidget* aHonnan);
    void OsszesenSzamitas();
    void OsszesenExit();
    void TaskaExit();
    void KtghelyExit();
    void PluszClick();
    void Tetel_Felvetele_Egyszeru();
    void Tetel_Felvetele_Csomagokkal();
    void BitBtn5Click();
    void BitBtn4Click();
    void Nev2Click();
    void SpeedButton3Click();
    void TaskaPropertiesButtonClick();
    void btn_okClick();
    void b_eldobClick();

    // --- Closing ---------------------------------------------------------------------
    void Bizonylat_Mentes_Futtatasa(QObject* Sender);
    // The head and lines to the engine's save (the generator or the simple
    // voucher routines, by installation), in one transaction.
    void Bizonylat_Mentese_Generatorral();
    bool Vonalkod_Ismetlodes_Ellenorzes();
    // The codes of the vouchers the last closing saved (the counter voucher
    // second).
    QList<int> Mentett_Bizonylatok;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    bool CloseQuery() override;

private:
    friend struct TBizonylatMentes;
    void Cikk_Sor_Masolasa();
    int Taska_Belso_Szam(bool aKotelezo);
    int Ktghely_Kod() const;
    QString Mozgas_Szoveg(const QString& aMezo) const;
    bool FCsendes_Visszautasitas = false;
    bool FFrissites = false;
};

namespace Bizonylat {

// Opens the editor modally; true when the voucher was saved. In mass
// receipt the editor opens again after each saved voucher until the user
// discards; the first result is returned.
bool Uj_Bizonylat_Rogzitese(int aMozgasKod, int aPartnerKod, bool aTomeges, int aAlapCikkKod, int aRegiBizfoKod);
// The 251 family keeps the package-split movement to its own menu.
bool Csomagbontas_Mozgas_Ellenorzes(int aMozgasKod);
// The one editor of the program run (nullptr before the first use).
TBizonylatForm* Szerkeszto();

}  // namespace Bizonylat
