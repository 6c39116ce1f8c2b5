#pragma once
// The stock-items register: the category tree with its filters, the article
// list of the chosen category and the item card. One instance a program run
// (Cikkek::CikkekForm_Peldany); shown modally it is the article picker of
// every other window.

#include "framework/tervixformdevexunit.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/register/cikkekbeallitas.h"
#include "ui_cikkek.h"

#include <QString>

#include <functional>
#include <memory>
#include "hooks/stockitemshooks.h"

class QAction;
class QCheckBox;
class QMenu;
class QComboBox;
class QLabel;
class QTabWidget;
class QWidget;
class TButton;
class TClientDataSet;
class TDataSet;
class TFajlokForm;
class TFeljegyzesekForm;
class TKepFrame;
class Tfrm_EgyeniMezok;
class TDataSource;
class TTervixQuery;
class TcxDBTreeList;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;
namespace CikkekAkciok {
struct TCikkekAkcio;
}

// The style of an article row or cell ("" for none), by the row's flags.
struct TCikkSorAllapot {
    bool Fsc = false, Vedett = false, Maradek = false, Belso = false, Aktiv = true;
    double Keszlet = 0, Minimum = 0;
};
enum class TCikkOszlop { Egyeb, Cikkszam, Keszlet };
QString CikkSorStilus(const TCikkSorAllapot& s, TCikkOszlop Oszlop, bool Csoport325);
// The price text of a supplier number: the unit price per unit, and the
// price per second unit in brackets when the units or the factor differ.
QString IdegenCikkArSzoveg(double aEgysegar, const QString& aDev, const QString& aMe, const QString& aMe2,
                           double aValto);

class TCikkekForm : public TTervixDevExForm, public Ui::TCikkekForm {
    Q_OBJECT
public:
    explicit TCikkekForm(QObject* AOwner = nullptr);
    ~TCikkekForm() override;

    // Opens the category query on its first row.
    void Init();
    // Rebuilds the article list's text from the filters and, unless a
    // reload is going on, reopens it on the current article.
    void SetSQL(bool aElsoNyitasMezoLetrehozashoz = false);
    // Loads the article list of the current category and sets the buttons.
    void SetBox();
    // Positions the register on an article number.
    void Cikkreallas(const QString& aCikkszam, bool aSzuroket_Kikapcsolhat);
    // Reopens the category tree on a category.
    void RefreshCikkCsoportok(int aKategKod);
    void SetUgorjACikkKodra(int aKod) { FUgorjACikkKodra = aKod; }
    // "Rákeres"; without a sender the number of FUgorjACikkSzamra.
    void RakeresClick(bool aKuldovel = true);
    // "OK" and "Mégsem" of the picker.
    void OKClick();
    void MegsemClick();
    // "Keresés": the article search with stock on the picker's record.
    void KeresesClick();
    // Reloads the list keeping the current article.
    void Frissites();
    // "Frissítés": while the card is edited asks to drop the edit instead.
    void FrissitesGomb();

    // The text of the article list query as the filters make it.
    QString CikkListaSQL() const;
    // The info line of a search record ("" for an empty record).
    static QString CikkinfoSzoveg(const TCikkkeresesRekord& r);
    const TCikkekBeallitas& Beallitas() const { return FBeallitas; }

    // Picker state.
    TCikkkeresesRekord FCikkKeresesRekord;
    int FUgorjACikkKodra = 0;
    QString FUgorjACikkSzamra;
    bool CsakBelso = false;
    QString ACikkszam;
    int FKivalasztottCikkKod = 0;
    QString FKivalasztottCikkSzam;

    // Window state.
    bool CikkTorzsJog = false;
    int FAdatTipus = 0;
    bool Ujratoltes = false;
    bool cikklistabetoltes = false;
    bool FFulek_Frissithetoek = false;
    bool FA_Cikk_Eppen_Beszuras_Alatt_Van = false;
    int FAlapertelmezettAutomataRaktar = 0;
    int FAktualis_Cikk_Csomag_Tipus = 0;

    TTervixQuery* Cikkcsoportok;
    TDataSource* dsCikkcsoportok;
    TTervixQuery* Cikkek;
    TDataSource* dsCikkek;
    TTervixQuery* qMrCikk;
    TDataSource* dsMrCikk;
    TTervixQuery* qIdegen;       // supplier article numbers, open only on their tab
    TDataSource* dsIdegen;
    TTervixQuery* qVevoi;        // customer article numbers and prices
    TDataSource* dsVevoi;
    TTervixQuery* qVonalkod;     // barcodes
    TDataSource* dsVonalkod;
    TTervixQuery* qMrKateg;      // automatic-warehouse categories
    TTervixQuery* qMrRaktar;     // automatic warehouses with their kind
    TTervixQuery* qKtghely;      // cost centres of "M. költséghely:"
    TClientDataSet *cdsForgas, *cdsRakodas, *cdsErtekTipus, *cdsCsomagTipus;

    // The embedded frames of the card.
    TFajlokForm* CikkFajlokform = nullptr;
    TFeljegyzesekForm* CikkFeljegyzesekform = nullptr;
    Tfrm_EgyeniMezok* FEgyeniMezoForm = nullptr;
    TKepFrame* KepFrame = nullptr;

    TcxGridDBTableView* tvCikk;
    // The card's pickers, the internal movements and the linked articles.
    // The supplier numbers' "Módosítás" and the merchant, Dodez and SAP numbers.
    QAction *miPapyrusInfo, *miPapyrusKapcsolatok;
    // The internal movements read at creation (-1: none) and the merchant's partner.
    int FBelsoNovelMozgas = -1, FBelsoCsokkentMozgas = -1;
    int FPapyrusPartnerKod = 0;
    void IdegenModositasClick();
    void PapyrusCikkszamClick();
    void PapyrusInfoClick();
    void PapyrusKapcsolatokClick();
    void DodezCikkszamClick();
    void SapCikkszamClick();
    void BelsoMozgas(int MozgasKod);
    // "Mennyiségi egységek módosítása": both quantity groups enabled when
    // the units of the current article may be corrected.
    void MennyisegiEgysegekClick();
    QMenu* pmBeallitasok;   // "Beállítások": the reel settings
    QMenu* pmKateg;         // the category tree's pop-up menu
    QAction* miFocsoportElszamolasiMod;
    // The usability label's menu.
    QMenu* pmHasznalhato;
    QAction *miEngedelyezes, *miLetiltas;
    // "Csomag adatok" (family 251).
    QAction *miSarzs, *miNemSarzs;

    void DoClose(TCloseAction& action) override;

    // The usability label's menu about to open: false (not shown) with
    // right -425 or outside family 251; sets which item is enabled.
    bool HasznalhatosagMenuElokeszites();
    // "Cég:" chose the company of the index.
    void CegValasztas(int aIndex);
    // "Fájl behúzás regisztráció.": the card takes dropped files for the
    // attachment frame, replacing an earlier registration.
    void FajlBehuzasRegisztracio();

protected:
    void DoShow() override;

private:
    void FormCreate();
    void Gombok();
    void CikkBeforePost(TDataSet* d);
    void CikkAfterPost(TDataSet* d);
    void CikkAfterScroll();
    void KartyaFrissites();
    void EgyebFulekFrissitese();
    void KartyaLetrehozas();
    void KartyaGombok();
    void ListaForrasok();
    bool FulLathato(QWidget* aFul) const;
    void SorFrissites();
    void MennyisegiCsoportok();
    // Rereads the supplier numbers on the partner's row (0: the last row).
    void IdegenUjraolvasas(int Partner);
    void IdegenGombok();
    void FulAllapot();
    void HasznalhatosagCimke();
    void CsomagTipusGombok();
    void Akcio(const std::function<void(const CikkekAkciok::TCikkekAkcio&)>& h, int Tag = 0);
    void MrCikkMegnyitas(bool Letrehoz);
    int AktualisCikkKod() const;
    QString AktualisCikkszam() const;
    QString AktualisElo() const;

    TCikkekBeallitas FBeallitas;
    bool FMezokKesz = false;
    TcxStyle *FZold, *FKisKitty, *FSarga, *FLila, *FAqua, *FSzurke;
    int FEgyeniMezoKod = 0;   // the article the custom-field frame shows
};

namespace Cikkek {

// The shared register, created on the first call.
TCikkekForm* CikkekForm_Peldany();
// Frees the shared register (program end; tests).
void CikkekForm_Felszabaditas();
// Whether the shared register is shown; does not create it.
bool CikkekForm_Lathato();
// The article picker behind the hook StockItemsHooks.Cikk_Valasztas: starts on
// aCikk_Kod (-1 or 0: none); true when an article was chosen.
bool Cikk_Valasztas_Nyilvantartasbol(int& aCikk_Kod, bool aCsakBelso);
// The number picker: true with the number of the chosen article.
bool Cikk_Valasztas_Cikkszammal(QString& aCikkszam);
// Fills the search record from a paper's fields (papirx, papiry, papirsuly,
// vagas, biv, papirnev, szi).
void Papir_Adatok_Cikkbol(TDataSet* aDS, TCikkkeresesRekord& vRekord);
// The number of the first article (in number order) whose lower-cased name
// contains the text; "" when none does.
QString CikkszamNevreszletbol(const QString& aNevreszlet);
// Shows the register as a window positioned on the article (or the last one).
bool CikkekForm_Megjelenites(int& aCikk_Kod);

}  // namespace Cikkek
