#pragma once
// The sheeting ("Ívesítés") and air-cushion ("Légpárnás fólia gyártás")
// part editors: Designer windows over the presenter.

#include "costing/parts/egyszerutagok.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ivesitestag.h"
#include "ui_pufitag.h"

#include <functional>
#include <memory>

class TDataSource;
class TLayoutControl;
struct TTagTechFormKezelo;
class TTervixQuery;

class TIvesitestagTagForm : public TTervixDevExForm, public Ui::TIvesitestagTagForm {
    Q_OBJECT
public:
    explicit TIvesitestagTagForm(QObject* AOwner = nullptr);
    ~TIvesitestagTagForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return *FPresenter; }
    // The editing area a host re-parents; called after an embedded save.
    TLayoutControl* LayoutControll;
    std::function<void(QObject* Sender)> TagElmentveEvent;
    // The embedded save: the part costed, the calculation's size and
    // quantity from it, the editor locked, then TagElmentveEvent.
    TagSzerkeszto::TMentesEredmeny MentesBtnClick();
    void SetCimLathato(bool Lathato);
    TDataSource *dsTag, *dsMunka, *dsGep;
    Ui::TIvesitestagTagForm& Elemek() { return *this; }

    void SetMunkaDataSet(TDataSet* Munka);
    void TagBetoltes(int Kod);
    // "Számol!": the part saved with its geometry and costed, then back in edit.
    TagSzerkeszto::TMentesEredmeny SzamolClick();
    // The calculated fields and the trim colour from the part row.
    void SzamitottFrissites();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
};

class TPufiTagForm : public TTervixDevExForm, public Ui::TPufiTagForm {
    Q_OBJECT
public:
    explicit TPufiTagForm(QObject* AOwner = nullptr);
    ~TPufiTagForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return *FPresenter; }
    // The editing area a host re-parents; called after an embedded save.
    TLayoutControl* LayoutControll;
    std::function<void(QObject* Sender)> TagElmentveEvent;
    // The embedded save: the part costed, the calculation's size and
    // quantity from it, the editor locked, then TagElmentveEvent.
    TagSzerkeszto::TMentesEredmeny MentesBtnClick();
    void SetCimLathato(bool Lathato);
    TDataSource *dsTag, *dsMunka, *dsGep, *dsReceptek;
    TTervixQuery* qReceptek;
    Ui::TPufiTagForm& Elemek() { return *this; }

    void SetMunkaDataSet(TDataSet* Munka);
    void TagBetoltes(int Kod);
    // "Receptúrák": the recipes window, then the recipe list reopened.
    void ReceptekClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
};

namespace Ivesitestag {
// Embeds a new sheeting editor into a host: OK and Cancel hidden, "Cím:"
// unless CimRejtve.
void IvesitesTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                           std::function<void(QObject* Sender)> Mentve);
}  // namespace Ivesitestag

namespace PufiTag {
void PufiTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                       std::function<void(QObject* Sender)> Mentve);
}  // namespace PufiTag
