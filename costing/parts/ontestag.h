#pragma once
// The film-casting part editor (technology 51, "Öntés tag"): a carrier roll
// coated with PE on a casting machine. Its presenter configuration (the
// new part's values, the laminate material picker), the PE material copied
// into the part, the cost lines of a casting part, and the window bound to
// the presenter.

#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ontestag.h"

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class TButton;
class TDataSource;
class TLayoutControl;
class TTervixQuery;
class TcxDBLookupComboBox;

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
// "Ontestag.OntesRegisztralas", and the editor of the embedded pages.
void Regisztralas();

}  // namespace OntesTag

// The modal editor works on the registration's presenter; an embedded
// page (made by the embedding's common steps) has a presenter of its own.
class TOntesTagForm : public TTervixDevExForm, public TagBeagyazas::TBeagyazhato, public Ui::TOntesTagForm {
    Q_OBJECT
public:
    explicit TOntesTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
    // An embedded page.
    TOntesTagForm();
    ~TOntesTagForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return FP; }
    TDataSource *dsTag, *dsGep, *dsPE, *dsMunka;
    TLayoutControl* LayoutControll;
    std::function<void(QObject* Sender)> TagElmentveEvent;
    TTervixQuery* PEAnyagok;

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

    // The page: loads the part with the cost list enabled unless the
    // calculation is closed; "Mentés" posts the part and the calculation's
    // size and copies in one transaction, locks the page and tells the host.
    void TagBetoltes(int Kod);
    void MentesBtnClick();

    // TBeagyazhato
    TForm* Form() override { return this; }
    void SetFormTechKod(int) override {}
    void InitTagform() override {}
    void SetElemLathato(TagBeagyazas::TElem Elem, bool Lathato) override;
    void SetTagElmentveEvent(std::function<void(QObject* Sender)> Event) override { TagElmentveEvent = std::move(Event); }
    void SetMunkaDataSet(TDataSet* Munka) override;
    void CreateKtgLista(int Techkod) override;
    void KezeloKitoltes(TTagTechFormKezelo& Kezelo) override;

private:
    void Letrehozas();

    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FSajatP;
    TagSzerkeszto::TTagSzerkesztoAlap& FP;
};
