#pragma once
// "Beállítások": the package settings of the stock: the return stores of
// split and unsplit articles, the pallet size limit of the cutting sheets,
// the printer of each package label type and the forbidden package ids.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcikkcsomagbeallitasok.h"

#include <QString>

#include <memory>

struct TTervixEgyediTalcaInfoRec;
class QAction;
class TDataSource;
class TTervixClientDataSet;
class TTervixQuery;
class TcxCurrencyEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

class Tfrm_CikkCsomagBeallitasok : public TTervixDevExForm, public Ui::Tfrm_CikkCsomagBeallitasok {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagBeallitasok(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagBeallitasok() override;

    TTervixQuery* qRaktarak;
    TDataSource *dsRaktarak, *dsCimkek;
    TTervixClientDataSet* cdsCimkek;
    TcxGridDBTableView* tv_cimkek;
    QAction *miKomissioAlap, *miKomissioEgyedi;

    // Reads the options and fills the label grid.
    void Betoltes();
    // Refills the label grid keeping the selected type.
    void CimkekFrissitese();
    void NyomtatoClick();
    // "Beállít": the size window of the selected label type.
    void BeallitClick();
    void TiltottAzonositokClick();
    // "Komissiózás vonalkódok": the default sheet, or one of the typed entries.
    void KomissioVonalkodok(bool aEgyedi);
    void MentesClick();
    void MegsemClick();
};

namespace frmCikkCsomagBeallitasok {

// The window, modal.
void CikkCsomagBeallitasokMegnyitasa();

// The print target of a package label type: "Keszlet.Cikk_Csomag.Cimke",
// with "." and the type for types 1 and 2.
QString CsomagCimkeNyomtatasiCel(int aTipus);
// A stored print target of the per-user settings; false (and the record
// cleared to no printer, tray -1, duplex 0) when none is stored.
bool NyomtatoBeallitasBetoltese(const QString& aKulcs, TTervixEgyediTalcaInfoRec& vCel);
void EgyediTalcaInfoMentes(const QString& aKulcs, const TTervixEgyediTalcaInfoRec& aCel);
bool EgyediTalcaInfoTorles(const QString& aKulcs);
// The printer name, with " (tálca kód: " code ")" for a tray of its own.
QString EgyediTalcaInfoSzoveg(const TTervixEgyediTalcaInfoRec& aCel);
// The forbidden ids as stored: lines sorted regardless of case, upper-cased.
QString TiltottAzonositokSzovege(const QString& aSzoveg);

}  // namespace frmCikkCsomagBeallitasok
