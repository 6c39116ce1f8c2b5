#pragma once
// The film-casting part editor (technology 51, "Öntés tag"): a carrier roll
// coated with PE on a casting machine. Its presenter configuration (the
// new part's values, the laminate material picker), the PE material copied
// into the part, the cost lines of a casting part, and the window bound to
// the presenter.

#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"

#include <memory>

class QComboBox;
class QGroupBox;
class TButton;
class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
namespace Ui {
class TOntesTagForm;
}

namespace OntesTag {

constexpr int TechKod = 51;

TagSzerkeszto::TTagSzerkesztoLeiras OntesLeiras();

// The values a new film-casting part starts with (also for host windows).
void OntesUjTagAlap(TDataSet* Tag);

// peAr, pefelfutes, pebeallas, peatallas from the PE material's row.
void PEValasztas(TDataSet* Tag, TDataSet* PEAnyag);

// The cost lines of a film-casting part; other technologies are left alone.
void ListOntesTagktg(TDataSet* Tag, TDataSet* Tktg);

// Registers the editor with its window and cost procedure under
// "Ontestag.OntesRegisztralas".
void Regisztralas();

}  // namespace OntesTag

class TOntesTagForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TOntesTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
    ~TOntesTagForm() override;

    TDataSource *dsTag, *dsGep, *dsPE;
    TTervixQuery* PEAnyagok;
    QGroupBox *grpGyartas, *grpAnyag, *grpPE;
    TcxDBLookupComboBox *cbGep, *cbPE;
    QComboBox* cbPlushozEgyseg;
    TButton *btnNev, *btnOK, *btnMegsem;

    // The part is loaded: the waste unit, the machine colour, the PE list
    // and the lock of a closed calculation.
    void Frissites();
    // The machine combo's colour: light red for a machine no longer among
    // the active casting machines.
    void SetGepComboColor();
    void PEClick();
    void PlushozEgysegValtozas();
    void OKClick();
    // A change of the machine master reopens the machines and PE materials.
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);

private:
    TagSzerkeszto::TTagSzerkesztoAlap& FP;
    std::unique_ptr<Ui::TOntesTagForm> FUi;
};
