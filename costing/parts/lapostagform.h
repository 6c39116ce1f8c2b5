#pragma once
// The window of the sheet-like part editors (board, plotter, digital,
// Screen, screen): the part's material and printing data bound to the
// presenter's part row, the machine combo, the spoilage ("Fix") block,
// the lists, the imposition view and standard sizes, the plausibility
// help, the lamination panel, the cost-list frame, and OK saving through
// the presenter (its OK checks, the save and the costing). Which items an
// editor shows in an installation is one table (LaposSzerkeszto::RejtettElemek);
// each editor is a thin subclass that names its caption.

#include "framework/tervixformdevexunit.h"
#include "ui_lapostagform.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TButton;
class TDataSource;
class TKasirData;
class TNyomdaProfil;
class TSzitaSzinPanel;
class TTervixQuery;
class TcxLookupComboBox;

namespace TagSzerkeszto {
class TTagSzerkesztoAlap;
}

namespace LaposSzerkeszto {

// The object names of the items (edits with their labels, ticks, buttons)
// the editor of a technology leaves out in an installation.
QStringList RejtettElemek(int TechKod, const TNyomdaProfil& Profil);
// The remarks offered by the board editor.
QStringList TablaMegjegyzesek();
// Print sheets in the display format "# ### ###".
QString IvSzoveg(double Iv);

}  // namespace LaposSzerkeszto

class TLaposTagForm : public TTervixDevExForm, public Ui::TLaposTagForm {
    Q_OBJECT
public:
    // Rejtett: further object names of items the editor leaves out.
    TLaposTagForm(TagSzerkeszto::TTagSzerkesztoAlap& Presenter, const QString& Felirat, const QStringList& Rejtett,
                  QObject* AOwner = nullptr);
    ~TLaposTagForm() override;

    TDataSource *dsTag, *dsGep, *dsTagtip, *dsGepnorma, *dsFestekkateg;
    TTervixQuery *qTagtip, *qGepnorma, *qFestekkateg;
    // The lamination panel (switch 11, board and plotter), else none.
    TKasirData* Kasir = nullptr;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return FP; }
    // The item by object name is shown in the window.
    bool Latszik(const QString& Nev) const;

    // The part is loaded (the show routine): the machine name and colour,
    // the lists, the "Fix" rule, the help, the candidates, the lock of a
    // closed calculation.
    virtual void Frissites();
    // Saves through the presenter; the window closes with OK when saved and
    // shows the costing's warnings or errors either way.
    void OKClick();
    // The "Fix" rule: ticked enables the two spoilage edits and disables the
    // extra spoilage with its unit; unticked the reverse.
    void FixSzabaly();
    // The machine chosen in the combo: sw copied, the colour, the lists of
    // its categories.
    void GepValasztas();
    // The plausibility check of the part: true when it reports something
    // ("Súgó" is shown while it does).
    bool Ellenorzes();
    // The plotter's candidates recomputed and shown; clicking one writes it.
    void JeloltekFrissitese();
    void JeloltClick(int Melyik);
    // "Újraszámol": products per sheet and cut length from the engine.
    void UjraszamolClick();
    // "Kilövés:": the imposition view of the part.
    void KilovesClick();
    // "Szabványos méretek": the size from the standard sizes.
    void SzabvanyClick();
    // "Lakk" ticked or unticked.
    void LakkClick(bool Be);
    // The part's print sheets ("# ### ###") and products per sheet.
    void SzamitottFrissites();

protected:
    void DoClose(TCloseAction& Action) override;
    Ui::TLaposTagForm& Elemek() { return *this; }

private:
    void Lista(QComboBox* Combo, const QString& Mezo, const QList<std::pair<QString, QVariant>>& Elemek);
    void ListakKovetese();
    void KategoriakNyitasa();
    TagSzerkeszto::TTagSzerkesztoAlap& FP;
    QList<std::pair<QComboBox*, QString>> FListak;
    bool FFrissit = false;
    bool FSugo = false;   // the editor has the plausibility help
};

class TTablaTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TTablaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TPTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TPTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TDigitTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TDigitTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TScreenTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TScreenTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TSzitaTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TSzitaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);

    // The screen rows of the part through the ink dialog (kind "szita"),
    // each action written in one transaction.
    TSzitaSzinPanel* pnlSzita;
    void Frissites() override;
    // The part against its imposition template: a difference asks
    // "Bezárja az ablakot?"; false keeps the window open.
    bool CloseQuery() override;

private:
    TagSzerkeszto::TTagSzerkesztoAlap& FSzP;
};
