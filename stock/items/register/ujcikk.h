#pragma once
// New, copied and internal articles of the stock-items register: the
// numbering in a category, the new-article dialog "Új cikk" and its checks,
// and the save that numbers and stores the article and advances the
// category's counter under the category's row lock.

#include "framework/tervixformdevexunit.h"
#include "ui_ujcikk.h"

#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxComboBox;
class TcxDBComboBox;
class TcxDBLookupComboBox;
class TcxDBTextEdit;
class TcxLookupComboBox;

class TUjCikkForm : public TTervixDevExForm, public Ui::TUjCikkForm {
    Q_OBJECT
public:
    // Cikk: the new row, in insert state; the dialog edits it in place.
    explicit TUjCikkForm(TDataSet* Cikk, QObject* AOwner = nullptr);
    ~TUjCikkForm() override;

    TDataSource *dsCikk, *dsRaktarak;
    TTervixQuery* qRaktarak;

    // The default automatic warehouse chosen (0: none).
    int AlapertelmezettRaktar() const;
    // The checks of "OK"; closes with OK when they pass.
    void btnOKClick();
    void btnMeretClick();
    void btnVtszTorlesClick();

private:
    TDataSet* FCikk;
};

namespace UjCikk {

enum TUjCikkMod { ModUj = 0, ModMasolas = 1, ModBelso = 2 };

// The first free article number of a category: the prefix followed by the
// serial as four digits, from Sorszam upward. Gives the serial used and the
// number.
int KovetkezoSzabadCikkszam(const QString& Elo, int Sorszam, QString& Cikkszam);

// "Új cikk", "Másolás" and "Belső": makes an article in the category (a
// level-3 kateg row), as a copy of Forras for the copy and internal modes,
// of data kind AdatTipus. The new article's kod; 0 when refused or
// cancelled. Errors of the save cancel the new row and are raised again.
int UjCikkLetrehozas(TUjCikkMod Mod, int KategKod, int Forras, int AdatTipus, QWidget* Owner);

// The save of a new article row (in insert state) of a level-3 category:
// in one transaction the category row is locked, the first free number
// from its counter is set into the row, the row and (with lot-level stock)
// its automatic-warehouse row with the default warehouse are saved and the
// counter becomes the serial used plus one. KategKod's counter is used;
// the new article's kod.
int UjCikkMentes(TDataSet* Cikk, int KategKod, int AlapRaktar);

}  // namespace UjCikk
