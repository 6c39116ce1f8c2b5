#pragma once
// The info family of part editors, one window over the presenter:
// "Hab tag" (foam), "Info tag" (info and carton) and "Doboz tag" (box),
// each a thin class that picks its configuration and items.

#include "costing/parts/egyszerutagok.h"
#include "framework/tervixformdevexunit.h"

#include <functional>
#include <memory>

class QCheckBox;
class TDataSource;
class TLayoutControl;
namespace Ui {
class TInfoTagAlapForm;
}

namespace EgyszeruTagok {
// Binds a check box to a boolean column of the source's row; Szerkesztes
// puts the row into edit before the tick is written.
void JeloloKotes(QObject* Owner, QCheckBox* Jelolo, TDataSource* Forras, const QString& Mezo,
                 std::function<void(TDataSet* D)> Szerkesztes);
// A data source of the form named Nev on D.
TDataSource* Forras(QObject* Owner, TDataSet* D, const QString& Nev);
}  // namespace EgyszeruTagok

class TInfoTagAlapForm : public TTervixDevExForm {
    Q_OBJECT
public:
    TInfoTagAlapForm(TagSzerkeszto::TTagSzerkesztoLeiras Leiras, QObject* AOwner);
    ~TInfoTagAlapForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return *FPresenter; }
    TDataSource *dsTag, *dsMunka, *dsGep;
    TLayoutControl* LayoutControll;
    QCheckBox *cbFixzu, *cbStancolas;
    QWidget *edKhozalek, *edPlushoz, *grpDoboz;
    TButton *btnVagas2, *btnVagas4;
    Ui::TInfoTagAlapForm& Elemek() { return *FUi; }

    void SetMunkaDataSet(TDataSet* Munka);
    void TagBetoltes(int Kod);
    // The OK checks; true when the editor may close with OK.
    bool OkClick();
    // The "Fix" rule: ticked enables "Kötészeti:", unticked the plus waste.
    void FixSzabaly();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
    std::unique_ptr<Ui::TInfoTagAlapForm> FUi;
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
};

namespace InfoTag {
// Registers the foam, info and carton editors with their new-part buttons
// (one window each for the program run).
void Regisztralas();
}  // namespace InfoTag
