#pragma once
// "Tizvaplen címke": an end customer's box labels, the stock number, title,
// box quantity and batch (job-bag number) checked in a dialog and printed
// as a sheet of 8 large or 12 small labels with two Code 128 symbols.

#include "framework/tervixformdevexunit.h"
#include "ui_tizvacimke.h"

#include <QString>

class TQRBarcode;
class TQRLabel;
class TQuickRep;

class TTizvaCimkeForm : public TTervixDevExForm, public Ui::TTizvaCimkeForm {
    Q_OBJECT
public:
    explicit TTizvaCimkeForm(QObject* AOwner = nullptr);
    ~TTizvaCimkeForm() override;

    // "OK": the large labels; "Címke2": the small ones.
    void BitBtn1Click();
    void cxButton1Click();
    void BitBtn2Click();
    // The layout filled from the dialog's values, 8 or 12 labels to go.
    void Kitoltes(bool aKicsi);

    TQuickRep* Report = nullptr;
    TQuickRep* Kiscimke = nullptr;
    // The filled items of a layout.
    struct TElemek {
        TQRLabel *RaktariSzam, *Cim, *Doboz, *Taskaszam;
        TQRBarcode *KeszletKod, *MennyisegKod;
    };
    TElemek FNagy{}, FKicsi{};

private:
    TQuickRep* Felepites(bool aKicsi, TElemek& vElemek);
    int FSzamlalo = 0;
};

namespace TizvaCimke {

// The stock/batch symbol: the stock number padded with blanks to 15, "PN"
// and the trimmed job-bag number, the whole trimmed.
QString KeszletKod(const QString& aRaktariSzam, const QString& aTaskaszam);
// The quantity symbol: the trimmed quantity padded with "0" to 8, ",000".
QString MennyisegKod(const QString& aDoboz);
// The dialog, modal.
void TizvaCimkeNyomtatas(const QString& aTaskaszam, const QString& aCim, const QString& aRaktariSzam,
                         const QString& aDoboz);

}  // namespace TizvaCimke
