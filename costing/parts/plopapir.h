#pragma once
// The roll and plotter materials (table plopapir): one picker body with the
// roll picker "Tekercses tag" (machine filter, roll data, a sheeting
// variant) and the plotter picker "Nyomathordozó" as its configurations,
// and one master body with the roll and the plotter master. The pickers
// run on the shared picker engine: mode 0 copies each row the list moves
// to, mode 1 nothing until "Választ".

#include "costing/editor/anyagtorzs.h"
#include "costing/editor/valasztoablak.h"
#include "ui_plopapvalaszto.h"
#include "ui_plopaptorzs.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class TButton;
class TNyomdaProfil;
class TQuickRep;
class TcxLookupComboBox;

namespace PloPapir {

// The list SQL of the filters; the values go in as :gep, :csoport, :suly.
struct TSzuro {
    QVariant Gep, Csoport, Suly;
};
QString ListaSQL(const TSzuro& Szuro);
// The picker engine's description: the copy of a material into a part;
// Tekercs adds the roll columns (roll length, threading, waste, volume).
TAnyagValasztoLeiras Leiras(bool Tekercs, std::function<TSzuro()> Szuro);

// A stock article chosen by the roll picker's "Készlet" into the part:
// name, grammage, price and width, then the roll data's starting values
// and the article's code.
void KeszletCikkAtvetel(TAnyagValaszto& Valaszto, const TDataSet& Cikk, const TNyomdaProfil& Profil);

// The printed list of the plotter master, one line per material of Anyagok.
void PlotterLista(TQuickRep& Rep, TDataSet* Anyagok);

}  // namespace PloPapir

class TPloPapValasztoAlap : public TValasztoAblakAlap, public Ui::TPloPapValasztoForm {
    Q_OBJECT
public:
    TPloPapValasztoAlap(bool Tekercs, QObject* AOwner);
    ~TPloPapValasztoAlap() override;

    PloPapir::TSzuro Szuro() const;
    void ValasztClick();
    void HozottAnyagClick();
    void KeszletClick();
    // A character typed in the list: the first material whose name starts
    // with it (any case); false, and nothing moved, when none does.
    bool BetuKereses(QChar Betu);
    void OKClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // Shows the picker on the part in a mode; true on OK.
    bool Futtatas(TDataSet* Tag, int Modos);
    void Megjelenites() override;
    void Bezaras() override;
    Ui::TPloPapValasztoForm& Elemek() { return *this; }
    TDataSource* dsGep;
    bool FTekercs;
    int FModos = 0;
};

// The roll picker of the roll, plotter and sheeting editors.
class TSetNFPapForm : public TPloPapValasztoAlap {
    Q_OBJECT
public:
    explicit TSetNFPapForm(QObject* AOwner = nullptr);
    // The machine combo edits the part's GEP over the machine list.
    bool SetNFPapir(TDataSet* Tag, TDataSet* Gep, int Modos);
    // The sheeting variant: no roll data, prices per kg.
    bool SetIvesitesPapir(TDataSet* Tag, int Modos);

protected:
    void Megjelenites() override;

private:
    bool FIvesites = false;
};

// The plotter picker of the plotter and Screen editors.
class TSetPPapForm : public TPloPapValasztoAlap {
    Q_OBJECT
public:
    explicit TSetPPapForm(QObject* AOwner = nullptr);
    bool SetPlotterPapir(TDataSet* Tag, int Modos);
};

// The body of the two masters.
class TPloPapTorzsAlap : public TAnyagTorzsAlap, public Ui::TPloPapTorzsForm {
    Q_OBJECT
public:
    TPloPapTorzsAlap(bool Tekercs, QObject* AOwner);
    ~TPloPapTorzsAlap() override;

    TTervixQuery *qCsoportok, *qGepek;
    void SzuresValtozas();
    // "Nyomtatás" of the plotter master: the list's preview.
    void NyomtatasClick();

protected:
    void UjSorAlapertekek() override;
    void DoShow() override;
    Ui::TPloPapTorzsForm& Elemek() { return *this; }

private:
    bool FTekercs;
};

class TNFPapTorzsForm : public TPloPapTorzsAlap {
    Q_OBJECT
public:
    explicit TNFPapTorzsForm(QObject* AOwner = nullptr);
};

class TPPapTorzsForm : public TPloPapTorzsAlap {
    Q_OBJECT
public:
    explicit TPPapTorzsForm(QObject* AOwner = nullptr);
};

namespace SetNFPap {
// The shared roll picker, created on first use.
TSetNFPapForm* GetSetNFPapForm();
}  // namespace SetNFPap

namespace SetPPap {
TSetPPapForm* GetSetPPapForm();
}  // namespace SetPPap
