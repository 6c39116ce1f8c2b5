#pragma once
// Projected stock of one article: its open purchase-order lines (incoming),
// its open charges (outgoing) and the closing stock of every day from the
// current stock on; and the coverage check of the charge editor, which
// walks the same movements with one query kept for the program run.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_jovo.h"

#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class TDataSet;
class TDataSource;
class TField;
class TTervixClientDataSet;
class TTervixQuery;
class TTervixTaskaBtn;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;

class TJovoForm : public TTervixDevExForm, public Ui::TJovoForm {
    Q_OBJECT
public:
    explicit TJovoForm(QObject* AOwner = nullptr);
    ~TJovoForm() override;

    int FCikk_Kod = 0;
    int FEzATaskaNyitott = 0;

    TTervixQuery* ACikk;       // the article: nev, minimum, cikkszam, kod, raktar
    TTervixQuery* SQLRendel;   // its open purchase-order lines by delivery date
    TTervixQuery* SQLTerhel;   // its open charges by date, with their job bags
    TTervixClientDataSet* Jovo;   // the timeline: datum, rendel, terhel, halmozott
    TDataSource *dsCikk, *dsRendel, *dsTerhel, *dsJovo;

    TcxGridDBTableView *tvJovo, *tvRendel, *tvTerhel;

    // Opens the purchase lines; family 1 adds the transport of each line.
    void SQLRendelMegnyitas();
    void SQLTerhelMegnyitas();
    void FillJovoMemData();
    // The style of a "Záró" value against the article's minimum (nullptr: default).
    TcxStyle* ZaroStilus(double Ertek) const;

    void BitBtn1Click();
    void BitBtn3Click();
    void btnModositasClick();

private:
    void SQLTerhelCalcFields(TDataSet* d);
    void SQLRendelCalcFields(TDataSet* d);
    void Szabad_Keszlet_Kiiras();
    TcxStyle *FZold, *FSarga, *FPiros;
};

namespace Jovo {

// Shows the projected stock of the article modally; aTaska is the job bag
// the window is opened from (new order lines get it). Nothing for 0 or less.
void Cikk_Jovo_Megmutatas(int aCikk_Kod, int aTaska);
// Whether the projected stock plus aExtra never falls below zero.
bool Keszlet_Fedezet_Ellenorzes(int aCikk_Kod, double aExtra);
// The coverage query of the program run (created on the first call).
TTervixQuery* Keszlet_Fedezet_Lekerdezes();
// A timeline date as shown: "Aktuális" for the row of the current stock,
// else "yy.MM.dd" and the short weekday name.
QString DatumSzoveg(TDateTime Datum);


}  // namespace Jovo
