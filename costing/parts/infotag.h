#pragma once
// The info family of part editors, one window over the presenter:
// "Hab tag" (foam), "Info tag" (info and carton) and "Doboz tag" (box),
// each a thin class that picks its configuration and items.

#include "costing/parts/egyszerutagok.h"
#include "framework/tervixformdevexunit.h"
#include "ui_infotag.h"

#include <functional>
#include <memory>

class QCheckBox;
class TDataSource;
class TLayoutControl;
class TSzitaSzinPanel;
struct TTagTechFormKezelo;

namespace EgyszeruTagok {
// Binds a check box to a boolean column of the source's row; Szerkesztes
// puts the row into edit before the tick is written.
void JeloloKotes(QObject* Owner, QCheckBox* Jelolo, TDataSource* Forras, const QString& Mezo,
                 std::function<void(TDataSet* D)> Szerkesztes);
// A data source of a window on D, named for its Designer bindings.
TDataSource* Forras(QObject* Owner, TDataSet* D, const QString& Nev);
// Puts a browsing row into edit.
void Szerkesztesbe(TDataSet* D);
}  // namespace EgyszeruTagok

class TInfoTagAlapForm : public TTervixDevExForm, public Ui::TInfoTagAlapForm {
    Q_OBJECT
public:
    TInfoTagAlapForm(TagSzerkeszto::TTagSzerkesztoLeiras Leiras, QObject* AOwner);
    ~TInfoTagAlapForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return *FPresenter; }
    TDataSource *dsTag, *dsMunka, *dsGep;
    TLayoutControl* LayoutControll;
    // Called after an embedded save.
    std::function<void(QObject* Sender)> TagElmentveEvent;
    Ui::TInfoTagAlapForm& Elemek() { return *this; }

    void SetMunkaDataSet(TDataSet* Munka);
    void TagBetoltes(int Kod);
    // The OK checks; true when the editor may close with OK.
    bool OkClick();
    // The embedded save: the part costed, its size into the calculation,
    // the editor locked, then TagElmentveEvent.
    TagSzerkeszto::TMentesEredmeny MentesBtnClick();
    // "Cím:" (and, embedded, "Mennyiség:" instead of the part's quantity).
    void SetBeagyazott(bool CimLathato, bool Mennyiseg);
    // The "Fix" rule: ticked enables "Kötészeti:", unticked the plus waste.
    void FixSzabaly();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
};

class THabTagForm : public TInfoTagAlapForm {
    Q_OBJECT
public:
    explicit THabTagForm(QObject* AOwner = nullptr);
};

class TInfoTagForm : public TInfoTagAlapForm {
    Q_OBJECT
public:
    explicit TInfoTagForm(QObject* AOwner = nullptr);

protected:
    TInfoTagForm(int TechKod, QObject* AOwner);
};

class TkartonTagForm : public TInfoTagForm {
    Q_OBJECT
public:
    explicit TkartonTagForm(QObject* AOwner = nullptr);
};

class TDobozTagForm : public TInfoTagAlapForm {
    Q_OBJECT
public:
    explicit TDobozTagForm(QObject* AOwner = nullptr);
    // "Színek": the part's screen colour rows with their sizes.
    TSzitaSzinPanel* pnlSzinek;
};

namespace InfoTag {
// Registers the foam, info and carton editors with their new-part buttons
// (one window each for the program run).
void Regisztralas();
// Embeds a new info editor into a host: the record filled, OK and Cancel
// hidden, "Cím:" shown unless CimRejtve, "Mennyiség:" for the quantity.
void InfoTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                       std::function<void(QObject* Sender)> Mentve);
}  // namespace InfoTag

namespace DobozTag {
// Embeds a new box editor into a host, as the info editor.
void DobozTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                        std::function<void(QObject* Sender)> Mentve);
}  // namespace DobozTag
