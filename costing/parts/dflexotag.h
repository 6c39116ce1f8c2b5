#pragma once
// The digital flexo part editor ("Digitális tekercses tag"), technology 42:
// labels printed on a digital roll press. The presenter's configuration
// (the active presses, the press-width question, the new part's roll
// defaults, the carrier picker), what the editor adds to the presenter (the
// press's extras, the roll data of the part as calculated fields), the cost
// lines of a digital roll part and the window bound to the presenter.

#include "costing/parts/tagszerkesztoalap.h"
#include "costing/parts/tekfelgep.h"
#include "framework/tervixformdevexunit.h"
#include "ui_dflexotag.h"

#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class TButton;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBComboBox;
class TcxDBLookupComboBox;
class TcxDBTextEdit;
class TdmTekFelGep;

namespace DFlexoTag {

constexpr int TechKod = 42;

TagSzerkeszto::TTagSzerkesztoLeiras DFlexoLeiras();

// The press limits of the part (Gep positioned on the part's press,
// nullptr: none): the first failing rule's message, whole millimetres.
bool Bezarhato(TDataSet* Tag, TDataSet* Gep, QString& Uzenet);

// The cost lines of a digital roll part; other technologies are left alone.
void DigitTekercsTagKtgLista(TDataSet* Tag, TDataSet* Munka, TDataSet* Ktg);

// What the editor adds to a presenter of DFlexoLeiras: the roll data
// fields k_tek_pld, k_tek_m, k_tek_mm and k_tek_db of the part row, the
// display texts of its flags and, with technology switch 32, the press's
// extras loaded with the part, offered by its press and saved with it.
class TDFlexoTagAdatok {
public:
    explicit TDFlexoTagAdatok(TagSzerkeszto::TTagSzerkesztoAlap& P);
    ~TDFlexoTagAdatok();
    TDFlexoTagAdatok(const TDFlexoTagAdatok&) = delete;
    TDFlexoTagAdatok& operator=(const TDFlexoTagAdatok&) = delete;

    TagSzerkeszto::TTagSzerkesztoAlap& P() { return FP; }
    bool VanExtrak() const { return FVanExtrak; }
    TekFelGepTag::TGepExtrak& Extrak() { return FExtrak; }
    TTervixQuery* GepExtrak() const { return FGepExtrak.get(); }
    // The extras of the part's press enabled; nothing without a press.
    void SetGepExtrak();
    // The part's press in the machine list; false when unknown.
    bool GepKereses();

private:
    TagSzerkeszto::TTagSzerkesztoAlap& FP;
    bool FVanExtrak;
    TekFelGepTag::TGepExtrak FExtrak;
    std::unique_ptr<TTervixQuery> FGepExtrak;
};

// Registers the editor with its window under "DFlexoRegisztralas" and the
// cost lines of technology 42 with the costing run.
void Regisztralas();

}  // namespace DFlexoTag

class TDFlexoTagForm : public TTervixDevExForm, public Ui::TDFlexoTagForm {
    Q_OBJECT
public:
    explicit TDFlexoTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
    ~TDFlexoTagForm() override;

    DFlexoTag::TDFlexoTagAdatok& Adatok() { return FAdatok; }
    Ui::TDFlexoTagForm& Elemek() { return *this; }

    TDataSource *dsTag, *dsGep, *dsFotojel, *dsDudak, *BLTagSource;
    TClientDataSet* Fotojelek;
    TTervixQuery* BLTag;
    TdmTekFelGep* FTekFelGep = nullptr;

    // The part is loaded: the extras, the roll-finishing machine, the
    // booklet row, the rewinding state and the lock.
    void Frissites();
    // The extras' ticks and which of them the press offers.
    void ExtrakFrissites();
    // The roll data of the part in their display formats.
    void TekercsAdatok();
    // The rewinding passes on the button; returns their count.
    int AttekerUjraszamol();
    // The winding modes' colours: the warning style when they disagree.
    void TekmodSzinezes();
    // "OK": the press question, the save, then close with OK.
    bool OkClick();
    // The cancel path's press question; false keeps the editor open.
    bool BezarasEngedve();
    void SzabvanyMeretClick();
    void HordozoClick();
    void LaminaloClick();
    void KilovesClick();
    void PartnerTekNyomClick();
    void TekmodMasolasClick();
    void BookletTorlesClick();
    void BookletModositasClick();

    bool CloseQuery() override;

private:
    void BookletFrissites();

    TagSzerkeszto::TTagSzerkesztoAlap& FP;
    DFlexoTag::TDFlexoTagAdatok FAdatok;
    bool FToltes = false;
};
