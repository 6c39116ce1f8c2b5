#pragma once
// "Partner színek": the ink colours of one partner and those shared by all
// (partszin), their kinds and values, linked article, coverage and price;
// the colour picker of the part editors; and the program's table of
// Pantone codes with their screen colours.

#include "framework/tervixformdevexunit.h"
#include "ui_partszin.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxDBRadioGroup;
class TcxGrid;
class TcxGridDBTableView;

namespace Partszin {

// The colour value when a code is not found.
inline constexpr int NincsSzin = 0x1FFFFFFF;

// One row of the Pantone table.
struct TPantoneSor {
    QString code;
    int r = 0, g = 0, b = 0;
    int color = 0;   // r + g * 256 + b * 65536
    QString web;     // "#rrggbb"
};

// The table, made from a text of CRLF-separated lines of code, r, g and b
// separated by TABs: a line without a TAB is skipped, a number that is not
// an integer reads as 0, a duplicate code is skipped.
class TPantoneTabla {
public:
    void Betoltes(const QString& Szoveg);
    int Count() const { return int(FSorok.size()); }
    // The code without regard to case; nullptr when there is none.
    const TPantoneSor* Keres(const QString& Kod) const;
    // The code, else its first word, else the code + " C".
    const TPantoneSor* Szinkereses(const QString& Kod) const;

private:
    QList<TPantoneSor> FSorok;
    QHash<QString, int> FKod;
};

// The program's table, loaded from its resource on first use.
const TPantoneTabla& PantoneTabla();
// The colour value of the code; false and NincsSzin when it is not found.
bool PantoneSzin(const QString& Kod, int& Szin);


// The colour master for the partner, positioned on the colour id when it
// is > 0; true and the current colour's name on "OK".
bool PartszinValasztas(QString& Szin, int Partner, int Id);

}  // namespace Partszin

class TPartszinForm : public TTervixDevExForm, public Ui::TPartszinForm {
    Q_OBJECT
public:
    explicit TPartszinForm(QObject* AOwner = nullptr);
    ~TPartszinForm() override;

    int FPartner = -1;
    TTervixQuery* qSzin;
    TDataSource* dsSzin;
    TcxGridDBTableView* tvSzin;

    // Opens the list of the partner (and the shared colours unless
    // "Közös is " is unticked).
    void Megnyitas(int Partner);
    void UjClick(bool Kozos);
    void TorlesClick();
    void TipusValtasClick();
    void CikkClick();
    void CikkTorlesClick();
    void KeresesClick();
    void TaskakClick();
    void Mozgas();
    // The swatch of the entered Pantone code.
    void PantoneMinta();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void Ujranyitas(int Id);
};
