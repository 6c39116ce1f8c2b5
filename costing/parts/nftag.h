#pragma once
// The wide roll part editor (technology 24, "Tekercses tag"): the part
// printed on a material unwound from a roll and cut to length. Its
// presenter configuration (OK checks, the new part's values, the roll
// picker, the printing and ink categories written before the costing),
// the cut length and pieces per cut from the engine's plotter computation,
// the question asked on closing a part not cut at the cheapest length,
// and the window bound to the presenter.

#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"
#include "ui_nftag.h"

#include <memory>

class QGroupBox;
class QLabel;
class TButton;
class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;

namespace NFTag {

constexpr int TechKod = 24;

TagSzerkeszto::TTagSzerkesztoLeiras NFLeiras();

// maxoldal := the pieces per cut, vagotty := the cheapest cut length, from
// the engine's plotter computation on the part's calculation and machines.
void SetIvmeret(TagSzerkeszto::TTagSzerkesztoAlap& P);

// nyomasiv := norma of the part's printing category (Nyomas), festekar :=
// ar of its ink category (Festek); a missing category leaves the column.
void KategoriaErtekek(TDataSet* Tag, bool Nyomas, bool Festek);

// The question asked when the editor closes: empty when the part is priced
// by the sheet or cut at the cheapest length.
QString BezarasKerdes(TagSzerkeszto::TTagSzerkesztoAlap& P);

// Registers the editor with its window under "dmDigit.NFRegisztralas".
void Regisztralas();

}  // namespace NFTag

class TNFTagForm : public TTervixDevExForm, public Ui::TNFTagForm {
    Q_OBJECT
public:
    explicit TNFTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
    ~TNFTagForm() override;

    TDataSource *dsTag, *dsGep, *dsGepnorma, *dsFestekkateg;
    TTervixQuery *qGepnorma, *qFestekkateg;

    // The part is loaded: the machine's categories, the derived labels and
    // the lock of a closed calculation.
    void Frissites();
    // Saves through the presenter and closes with OK unless the closing
    // question is answered "Nem".
    void OKClick();
    void MegsemClick();
    void NevClick();
    void UjraszamolClick();
    // A printing category chosen in its combo.
    void GepnormaValasztas();

private:
    // The closing question; false when the editor stays open.
    bool BezarasEngedve();

    TagSzerkeszto::TTagSzerkesztoAlap& FP;
};
