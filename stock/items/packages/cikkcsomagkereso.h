#pragma once
// "Csomag keresés azonosító alapján": stock packages found by their
// identifier or outside identifier (typed or scanned), quantity and state;
// the chosen row gives its package and article back.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QCheckBox;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;
namespace Ui {
class Tfrm_CikkCsomagKereso;
}

class Tfrm_CikkCsomagKereso : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagKereso(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagKereso() override;

    TTervixQuery* qCsomagok;
    TClientDataSet* cdsAllapotok;
    TDataSource *dsCsomagok, *dsAllapotok;
    QCheckBox *c_azonosito, *c_barhol, *c_nem_nulla, *c_aktivak, *c_allapot;
    TcxTextEdit* e_azonosito;
    TcxLookupComboBox* cb_allapot;
    TcxGrid* g_csomagok;
    TcxGridDBTableView* tv_csomagok;
    TButton *b_kereses, *b_vonalkod, *b_cikk, *b_csomag, *b_megsem;

    int FCsomag_Kod = 0;
    int FCikk_Kod = 0;
    bool FCsakCikk = false;

    // False when the identifier is asked for and empty (the error shown).
    bool KeresesClick();
    void VonalkodClick();
    // "Cikket kiválaszt" (article only) and "Csomagot kiválaszt" / double click.
    void Valasztas(bool aCsakCikk);

private:
    std::unique_ptr<Ui::Tfrm_CikkCsomagKereso> FUi;
};

namespace CikkCsomagKereso {

// True when the user chose a row.
bool CsomagKereses(int& vCsomag_Kod, int& vCikk_Kod, bool& vCsakCikk, bool aCsomagGomb, bool aAzonosito);

}  // namespace CikkCsomagKereso
