#pragma once
// The roll-fed part editor ("Tekercses tag"), technology 10: the
// presenter's configuration (the active roll-fed presses, the OK checks),
// the delivery mode of the part's press and what it imposes, the roll
// width the part needs, the lanes dialog and the window bound to it.

#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"
#include "ui_setpalyak.h"
#include "ui_tekercsestag.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class TDataSet;
class TDataSource;
class TKtgListaFrame;
class TNyomdaProfil;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxDBTextEdit;

namespace TekercsesTag {

// The lane counts offered by "Pálya:" and their texts.
const std::vector<std::pair<double, QString>>& PalyaErtekek();

// The presenter of the roll-fed editor.
TagSzerkeszto::TTagSzerkesztoLeiras Leiras(const TNyomdaProfil& Profil);

// The copies of the part's paper variants that do not add up to the
// part's quantity (the sum when it is non-zero and differs, else 0).
int MutacioPldElteres(TagSzerkeszto::TTagSzerkesztoAlap& P);

// A delivery mode's row, read from the levezetes table.
struct TLevezetes {
    bool Van = false;
    int Kod = 0;
    int Ivenx = 0, Iveny = 0;
    bool Dupla = false;
    double Kifutox = 0, Kifutoy = 0;
    QString Szalirany;
    double Margo = 0, Ful = 0, Frezeles = 0;
    int Montirvazlatkod = 0;
};
TLevezetes LevezetesSor(TDataSet* Levezetes);

// The roll width a part needs: from the delivery mode when it has labels
// across the web, else the engine's width of the part (EngineSzelesseg);
// 0 when it exceeds the press's widest roll.
struct TSzelessegAdat {
    double Meretx = 0, Merety = 0;
    int Maxoldal = 0;
    bool Elesvagas = false, Ful = false, Frezeles = false;
};
int TPapirX(const TLevezetes& L, const TSzelessegAdat& Tag, int EngineSzelesseg, double Maxy);
TSzelessegAdat SzelessegAdat(TDataSet* Tag);

// What a delivery mode imposes on the part: with labels (ivenx x iveny
// >= 1) the pages per sheet and the double imposition follow it and the
// imposition fields are locked (true); else they are free (false).
// Irhato: the row may be written (not only browsed).
bool LevezetesKiloves(TDataSet* Tag, const TLevezetes& L, bool Irhato);

}  // namespace TekercsesTag

// "Pálya beállítások": the colours and widths of lanes 1 to 4.
class TSetPalyakForm : public TTervixDevExForm, public Ui::TSetPalyakForm {
    Q_OBJECT
public:
    explicit TSetPalyakForm(TDataSource* Tag, QObject* AOwner = nullptr);
    ~TSetPalyakForm() override;

    QWidget* sor[4];
    TcxDBTextEdit* edPapirx[4];
    // Shows the rows of the part's lanes; the widths of lanes 2 to 4 are
    // read-only unless "Egyedi szélességek" is ticked.
    void Beallitas();

private:
    TDataSource* FTag;
};

class TTekercsesTagForm : public TTervixDevExForm, public Ui::TTekercsesTagForm {
    Q_OBJECT
public:
    explicit TTekercsesTagForm(QObject* AOwner = nullptr);
    ~TTekercsesTagForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap* Presenter() const { return FPresenter.get(); }
    TTervixQuery* Levezetes() const { return FLevezetes; }
    TSetPalyakForm* Palyak() const { return FPalyak; }

    void SetMunkaDataSet(TDataSet* Munka);
    void TagBetoltes(int Kod);
    // The figures and states of the loaded part.
    void Frissites();
    // The delivery modes of the part's press; the part takes the first when
    // its own is not among them (Setlev).
    void Setlev();
    // "Pálya:" left with a value: stored, "Pályák" shown and opened for
    // more than one lane.
    void PalyaValtozas(int Index);
    void PalyakClick();
    // OK or "Következő": the checks, the save, the split offer.
    void OkClick(bool Kovetkezo);
    // The machine master changed: presses and delivery modes reopened.
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    // Shown modally for the calculation editor's flows; true for OK.
    bool Megjelenites();

    TDataSource *dsTag, *dsGep, *dsLevezetes;

private:
    void Jelolok();
    void Szamitottak();
    void GepAllapot();
    void LevezetesAlkalmazas(bool Kerdez);
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
    TTervixQuery* FLevezetes = nullptr;
    TTervixQuery* FPrepressLista = nullptr;
    TSetPalyakForm* FPalyak = nullptr;
    bool FBetoltes = false;
    int FTPapirx = 0;
};

namespace TekercsesTagForm {

// The shared editor, made on first use.
TTekercsesTagForm* GetTekercsesTagForm();
void TekercsesTagFormFelszabaditas();
// Registers the editor under its routine's name.
void Regisztralas();

}  // namespace TekercsesTagForm
