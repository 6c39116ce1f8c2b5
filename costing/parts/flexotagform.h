#pragma once
// The roll label part editor "Flexo tag": flexo labels (40), digital roll
// (42), offset roll (43), film production (45) and converting (46), one
// presenter configuration and one window for all five; the technology an
// instance serves decides its items, its new-part defaults and the final
// derivations of its saves.

#include "costing/engine/gyekdata_tekercs.h"
#include "costing/parts/flexogeometria.h"
#include "costing/parts/meretkeplet.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "costing/parts/tekfelgep.h"
#include "framework/tervixformdevexunit.h"
#include "ui_flexotagform.h"

#include <QMap>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TFlexoKasirPanel;
class TFlexoSzinPanel;
class TLayoutControl;
class QResizeEvent;
class QTabWidget;
class TField;
class TNyomdaProfil;
class TTervixQuery;
class TdmTekFelGep;

namespace FlexoTag {

// New-part defaults, each ending with the partner's roll packing defaults.
void FlexoUjTagAlap(TDataSet* Tag, int Partner);
void OfszetTekercsUjTagAlap(TDataSet* Tag, int Partner);
void FoliaUjTagAlap(TDataSet* Tag, int Partner);
void KonfekcioUjTagAlap(TDataSet* Tag, int Partner);

// The roll finishing frame of a technology: 62 converting ("flxextra",
// "Tekercses feldolgozás", its quantity item), 63 packing ("flxextrakonf",
// "Konfekcionálás", its copies per cycle).
TdmTekFelGep* TekFelGepKeretLetrehozas(int Techkod, QWidget* Hely);


}  // namespace FlexoTag

namespace FlexoTagSzerkeszto {

// The items of the editor shown for a technology, by item name, with the
// captions that change with it.
struct TKontrollok {
    QMap<QString, bool> Lathato;
    QString CimkekozFelirat;
    QString VerzioPldFelirat;
    QString TekMennyisegFelirat;
    bool VerzioPldRendelt = false;  // the copies edit shows the part's rendelt
};
// FlexoProgram: the flexo edition of the program.
TKontrollok KontrollBeallitas(int FormTechKod, const TNyomdaProfil& P, bool FlexoProgram);

// The items the editor shows from its creation on, by installation and
// switches: the roll finishing frame (switch 33) of the converting machines
// (62) or, in the flexo edition and the packaging print shop, of packing
// (63); the product-type items (switch 38 or the packaging print shop),
// whose delivery kind 1 then reads "Konfekcionálva"; the mirror print and
// the mother roll (switch 38).
struct TLetrehozasElemek {
    QMap<QString, bool> Lathato;
    int TekFelTechKod = 0;  // 0: no finishing frame
    QStringList KiszerelesTipusok;
};
TLetrehozasElemek LetrehozasBeallitas(const TNyomdaProfil& P, bool FlexoProgram);

// The items of the delivery kind tag_kiszertipus (0 rolls, 1 pieces, 2
// sheets): the core and its winding only for rolls, the quantity per unit
// unless pieces, the caption of the quantity only for sheets, welding only
// for pieces.
struct TKiszerelesElemek {
    QMap<QString, bool> Lathato;
    bool TekmennyisegFelirat = false;
};
TKiszerelesElemek KiszerelesBeallitas(int Kiszertipus);

// The version title an empty calculation title takes from the ordered
// quantity at installation 995: "12 000 pld".
QString VerzioCimMennyisegbol(double Rendelt);

// The final derivations of a save: technology 42 takes its lanes from
// maxoldal and its pieces from the calculation's copies (fixed), the
// others have maxoldal = lanes x labels per repeat x 2.
void TagMentes(TDataSet* Tag, double MunkaPld, int FormTechKod);

// The attention colours of the editor: lanes and labels per repeat red
// unless positive, the roll width red below the minimum, the delivery
// lanes red when the part's lane count is not a multiple of them; the gap
// in the flexo edition pink unless 0, elsewhere red below 0 and pink below 1.
enum class TSzin { Normal, Piros, Rozsaszin };
struct TFigyelmeztetesek {
    bool Palya = false, Prody = false, Vagottx = false, Tekmennypalya = false;
    TSzin Gap = TSzin::Normal;
};
TFigyelmeztetesek Figyelmeztetesek(double Palya, double Prody, double Vagottx, int Tekercsszel, int PalyaSzam,
                                   int Tekmennypalya, double Gap, bool FlexoProgram);

// How the ink and laminate tables stand: side by side, or with switch 38
// stacked when the layout is taller than 749 px and on tabs otherwise.
enum class TTablazatElrendezes { EgymasMellett, EgymasAlatt, Fulek };
TTablazatElrendezes TablazatElrendezes(bool Kapcsolo38, int LayoutMagassag);

// The machine-width check of the part on its machine row (Gep positioned
// on it, nullptr: unknown machine); the first failing rule's message.
bool Bezarhato(TDataSet* Tag, TDataSet* Gep, int FormTechKod, QString& Uzenet);

// The presenter of one editor instance with the press's extras and the
// cylinders of the chosen machine.
class TFlexoTagPresenter {
public:
    explicit TFlexoTagPresenter(int FormTechKod, QObject* Owner = nullptr);
    ~TFlexoTagPresenter();

    int FormTechKod() const { return FFormTechKod; }
    TagSzerkeszto::TTagSzerkesztoAlap& P() { return *FP; }
    TekFelGepTag::TGepExtrak& Extrak() { return FExtrak; }
    TTervixQuery* Hengerek() const { return FHengerek; }

    // The part's machine row in the machine list; false when unknown.
    bool GepKereses();
    bool Bezarhato(QString& Uzenet);
    // The part's machine changed: its lane gap into the part, its extras
    // and cylinders shown.
    void GepValtozott();
    // The extras and cylinders of the part's machine (SetGepExtrak).
    void SetGepExtrak();
    // The calculation's copies: the bound calculation row, else the stored one.
    double MunkaPld() const;
    // The derived values of the part on its machine (strips, gap, labels
    // per round, lanes that fit, minimum roll width, pieces) and what they
    // are computed from.
    FlexoGeometria::TFlexoTagAdatok Adatok();
    FlexoGeometria::TFlexoSzarmaztatott Szarmaztatott();
    // The roll data of the delivery for the part's pieces, with the
    // laminate layers' thickness.
    GyekDataModule::TTekercsMennyisegek TekercsAdatok();
    double TarsitottMikron = 0;

    // The check grid: the part's row "kalk" and a row per tool of the part.
    TClientDataSet* Ellenor() const { return FEllenor.get(); }
    // Empties the grid and appends the part's row.
    void EllenorFeltoltes();
    // The part's row follows the part (all five values when any differs).
    void CheckEllenor();
    // The tool rows rebuilt from the part's tools.
    void SzerszamokEllenorre();
    // The cliché set of a code, nullopt when there is no such set.
    std::optional<FlexoGeometria::TKliseset> Kliseset(int Kod);
    // The cliché row of the grid from the part's set (flexo labels only);
    // a set that differs from the part is reported. KliseSzoveg: what the
    // cliché edit shows.
    void SetKliseEdit();
    QString KliseSzoveg() const { return FKliseSzoveg; }
    // The cliché edit's buttons: 0 "Új garnitúra", 1 "Kiválaszt", 2 "Info",
    // 3 "Törlés"; all but "Info" only while the editor is not locked.
    enum TKliseGomb { kgUj, kgKivalaszt, kgInfo, kgTorles };
    void KliseGomb(int Gomb);

    // The roll finishing machine of the part (switch 33), or nullptr.
    TdmTekFelGep* TekFelGep() const { return FTekFelGep; }
    void SetTekFelGep(TdmTekFelGep* Keret) { FTekFelGep = Keret; }
    // The calculation's product type (mun_termektipus), nullopt when none
    // is found or the editor has no product types.
    std::optional<MeretKeplet::TTermekTipus> TermekTipus() const;
    // The editor shows product types (decided when its window is made).
    bool TermekTipusok = false;
    // "Futás irányban" (Futasban) and "Futásra merőleges:": the part's size
    // from the product's unrolled size.
    void IranyGomb(bool Futasban);
    // The partner's roll printing defaults into the part.
    void PartnerBeallitas();
    // The copy buttons: lanes into maxoldal (42) or palya, labels per round
    // into prody, the minimum roll width into vagottx.
    void PalyaszamMasolas();
    void FutasprodMasolas();
    void TekercsszelMasolas();
    // The part's press is hybrid at an installation printing flexo and
    // offset colours on one press.
    bool HibridGep();
    // The cylinder search: the chosen cylinder's labels round and
    // circumference into prody and henger; true on OK.
    bool HengerKereses();
    // "Szerszám": the tool picker by the part's size, the cylinder list on
    // the tool's teeth, the tool taken onto the part; true when a tool was
    // picked (AlakValtozott: its shape went into the part).
    bool SzerszamValasztas(bool* AlakValtozott = nullptr);
    // The calculation's partner.
    int Partner() const;

private:
    int FFormTechKod;
    std::unique_ptr<QObject> FSajatOwner;
    TekFelGepTag::TGepExtrak FExtrak;
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FP;
    TTervixQuery* FHengerek = nullptr;
    std::unique_ptr<TClientDataSet> FEllenor;
    TTervixQuery* FSzerszamok = nullptr;
    TTervixQuery* FKliseset = nullptr;
    QString FKliseSzoveg;
    TdmTekFelGep* FTekFelGep = nullptr;
};

// The description of the editor of a technology.
TagSzerkeszto::TTagSzerkesztoLeiras FlexoLeiras(int FormTechKod);

// Registers the flexo (40) and offset roll (43) editors and the page
// builders of the embedded editors (40, 42, 43, 45, 46).
void Regisztralas();

}  // namespace FlexoTagSzerkeszto

class TFlexoTagForm : public TTervixDevExForm, public Ui::TFlexoTagForm {
    Q_OBJECT
public:
    explicit TFlexoTagForm(QObject* AOwner = nullptr) : TFlexoTagForm(40, AOwner) {}
    TFlexoTagForm(int FormTechKod, QObject* AOwner);
    ~TFlexoTagForm() override;

    FlexoTagSzerkeszto::TFlexoTagPresenter& Szerkeszto() { return *FSz; }
    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return FSz->P(); }
    Ui::TFlexoTagForm& Elemek() { return *this; }
    TDataSource *dsTag, *dsMunka, *dsGep, *dsHengerek;
    TLayoutControl* LayoutControll;
    // The ink rows and the laminate layers of the part.
    TFlexoSzinPanel* SzinPanel = nullptr;
    TFlexoKasirPanel* KasirPanel = nullptr;
    // The part's die shape: name and picture.
    TTervixQuery* AlakSQL;

    void SetMunkaDataSet(TDataSet* Munka);
    void TagBetoltes(int Kod);
    // Shows the items of the technology (after FormTechKod is set).
    void KontrollBeallitas();
    // "OK": the machine-width question, then close with OK.
    bool OkClick();
    // "Számol": saves and costs the calculation.
    TagSzerkeszto::TMentesEredmeny SzamolClick();
    // Shows the derived values of the part.
    void Szarmaztatottak();
    // The part's rewinding passes on "Áttekercselés"; returns their count.
    int AttekerUjraszamol();
    // An item of the form by name (lcBtnOk, lcBtnMegsem: the buttons).
    void SetElemLathato(const QString& Elem, bool Lathato);
    // "Mentés" of an embedded page: the machine-width question, the part
    // saved, the page locked, a flexo part's pieces into the calculation's
    // copies, then the host told.
    bool MentesClick();
    void SetTagElmentveEvent(std::function<void(QObject* Sender)> Event) { FTagElmentve = std::move(Event); }
    // The cylinder button beside "Henger:", "Szerszám", the shape button and
    // the laminate's "Módosít".
    void HengerKeresoClick();
    void SzerszamClick();
    void AlakClick();
    void LaminaloClick();
    // The summed thickness of the laminate layers (µm).
    double TarsitottMikron() const;
    // "&Kalklap": "Számol", then the costing sheet of the calculation.
    TagSzerkeszto::TMentesEredmeny KalklapClick();
    // The calculation's items of an embedded page (Rejt: the hide flag).
    void LapKalkElemek(bool Rejt);
    // Continuous printing (tag_szonyeg) locks the imposition buttons, the
    // labels per repeat and the cylinder search (not for film production).
    void SetSzonyeg();
    // The items of the part's delivery kind.
    void KiszerelesValtozott();
    // Parameter captions and direction buttons of the product type.
    void SetTermekTipusParam();
    // Leaving the ordered quantity: at 995 an empty version title.
    void RendeltElhagyva();
    // The roll preview of the part, while the frame shows it.
    void CheckKepGeneralas();
    const QImage& Kirakas() const { return FKirakas; }
    void SetTarsitottMikron(double Mikron);
    // Film production's page: the finished width item shows the part's.
    void FoliaKeszMeret();
    // The ink and laminate tables laid out for the layout's height; a
    // hidden table has no tab.
    void TablazatokElrendezese();
    FlexoTagSzerkeszto::TTablazatElrendezes TablazatokAllasa() const { return FTablazatMod; }

protected:
    void DoShow() override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The cost list's tools reopened and their change told.
    void SzerszamokFrissitese();
    // The plain or the hybrid colour fields for the part's press.
    void HibridSzinek();
    void AlakMegnyitas();
    void Frissites(TField* Mezo);
    void BetoltesUtan();
    std::unique_ptr<FlexoTagSzerkeszto::TFlexoTagPresenter> FSz;
    std::function<void(QObject* Sender)> FTagElmentve;
    TTekercs_Nyomtatas_Elonezet_Generator FKepGenerator;
    QImage FKirakas;
    QLabel* FKirakasKep = nullptr;
    QWidget* FKirakasLap = nullptr;
    bool FTermekTipusok = false;
    QTabWidget* FTablazatFulek = nullptr;
    FlexoTagSzerkeszto::TTablazatElrendezes FTablazatMod = FlexoTagSzerkeszto::TTablazatElrendezes::EgymasMellett;
};
