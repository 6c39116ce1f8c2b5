#pragma once
// "Csomag keresés azonosító alapján": stock packages found by their
// identifier or outside identifier (typed or scanned), quantity and state;
// the chosen row gives its package and article back.

#include "framework/tervixformdevexunit.h"
#include "ui_cikkcsomagkereso.h"

#include <memory>

class QCheckBox;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_CikkCsomagKereso : public TTervixDevExForm, public Ui::Tfrm_CikkCsomagKereso {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagKereso(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagKereso() override;

    TTervixQuery* qCsomagok;
    TClientDataSet* cdsAllapotok;
    TDataSource *dsCsomagok, *dsAllapotok;
    TcxGridDBTableView* tv_csomagok;

    int FCsomag_Kod = 0;
    int FCikk_Kod = 0;
    bool FCsakCikk = false;

    // False when the identifier is asked for and empty (the error shown).
    bool KeresesClick();
    void VonalkodClick();
    // "Cikket kiválaszt" (article only) and "Csomagot kiválaszt" / double click.
    void Valasztas(bool aCsakCikk);
};

namespace CikkCsomagKereso {

// True when the user chose a row.
bool CsomagKereses(int& vCsomag_Kod, int& vCikk_Kod, bool& vCsakCikk, bool aCsomagGomb, bool aAzonosito);

}  // namespace CikkCsomagKereso
