#pragma once
// The icon picker ("Képek kiválasztása") over the image library: choose a
// picture, add, replace or delete pictures.

#include "framework/tervixformdevexunit.h"
#include "ui_frmikonkepszerk.h"

#include <QString>

#include <memory>

class QLabel;
class QListWidget;

class Tfrm_Ikonkepszerk : public TTervixDevExForm, public Ui::Tfrm_Ikonkepszerk {
    Q_OBJECT
public:
    explicit Tfrm_Ikonkepszerk(QObject* AOwner = nullptr);
    ~Tfrm_Ikonkepszerk() override;

    // The code to select at show; the chosen code after OK.
    int Elovalasztas = -1;
    int Eredmeny = -1;

    // Fills the list from the library and selects the preselected code (the
    // first item when it is not found).
    void ListaToltes();
    void lv_imgsSelectItem();
    // "Hozzáadás" (Csere false) and "Csere" (Csere true).
    void btnKepBetoltesClick(bool Csere);
    void btnTorlesClick();
    void btnOKClick();

protected:
    void DoShow() override;

private:
    void Atszamozas();
};

namespace frmIkonkepszerk {

// The picture of a file by its extension (.jpg, .jpeg, .bmp), fitted to
// 32 x 32; raises "Érvénytelen kép kiterjesztés !" or "Kép betöltési hiba !".
QImage KepBetoltes(const QString& FajlNev);
// The picker with Kod preselected; true and the chosen code in Kod on OK.
bool IkonkepValasztas(int& Kod);

}  // namespace frmIkonkepszerk
