#pragma once
// The continuous part editors, one window over the presenter: "Leporelló
// tag" of technology 12 with its lanes and the lane dialog ("Tekercses
// pálya"), and the customer variant of technology 14 with its own paper,
// its inks and six finishing options with their kinds.

#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ltekercstag.h"
#include "ui_tagal.h"

#include <memory>
#include <vector>

class QCheckBox;
class TDataSource;
class TcxGrid;

class TLTekercstagAlapForm : public TTervixDevExForm, public Ui::TLTekercstagAlapForm {
    Q_OBJECT
public:
    TLTekercstagAlapForm(TagSzerkeszto::TTagSzerkesztoLeiras Leiras, QObject* AOwner);
    ~TLTekercstagAlapForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return *FPresenter; }
    Ui::TLTekercstagAlapForm& Elemek() { return *this; }
    TDataSource *dsTag, *dsMunka, *dsGep, *dsLevezetes, *dsSorok;
    TcxGrid* grdSorok = nullptr;

    void SetMunkaDataSet(TDataSet* Munka);
    // Loads the part and applies what showing does (lock, press, "Fix").
    void TagBetoltes(int Kod);
    // The press change: the combo's colour, the finishing options shown.
    void GepValtozas();
    bool GepRendben() const { return FGepRendben; }
    // Option i (1-based) and its kind and count widgets are shown.
    bool BeigLathato(int I) const;
    // "Fix" ticked enables "Nyom.:" and "Köt.:".
    void FixSzabaly();
    bool OkClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    QCheckBox* BeigJelolo(int I) const;
    std::vector<QWidget*> BeigElemek(int I) const;

private:
    void Allapot();
    void IvFrissites();
    // "Súgó" shows while the part check finds something.
    void SugoFrissites();
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
    std::vector<bool> FBeig;
    bool FGepRendben = true;
};

class TTagAlForm;

class TLTekercstagForm : public TLTekercstagAlapForm {
    Q_OBJECT
public:
    explicit TLTekercstagForm(QObject* AOwner = nullptr);
    ~TLTekercstagForm() override;
    TTagAlForm* TagAl() const { return FTagAl; }
    void UjPalyaClick();
    void ModositClick();
    void MasolClick();
    void TorlesClick();

private:
    TTagAlForm* FTagAl;
};

class TLDBTekercstagForm : public TLTekercstagAlapForm {
    Q_OBJECT
public:
    explicit TLDBTekercstagForm(QObject* AOwner = nullptr);
};

// The lane dialog: the lane's colours, paper and width. OK closes only
// when the width fits the part's press; "Mégsem" and the close box always
// leave (the lane is cancelled).
class TTagAlForm : public TTervixDevExForm, public Ui::TTagAlForm {
    Q_OBJECT
public:
    explicit TTagAlForm(QObject* AOwner = nullptr);
    ~TTagAlForm() override;
    TDataSource* dsPalya;
    Ui::TTagAlForm& Elemek() { return *this; }
    // Shows the dialog on the lane of the part; true on OK.
    bool Szerkesztes(TDataSet* Palya, TDataSet* Tag);
    // The width check of the lane against the part's press; empty when it fits.
    QString SzelessegHiba() const;
    void OKClick();
    bool CloseQuery() override;

private:
    TDataSet* FTag = nullptr;
};

namespace LTekercstag {
// Registers the continuous editor and its customer variant (one window each).
void Regisztralas();
}  // namespace LTekercstag
