#pragma once
// The stock-items register: the category tree with its filters, the article
// list of the chosen category and the item card. One instance a program run
// (Cikkek::CikkekForm_Peldany); shown modally it is the article picker of
// every other window.

#include "framework/tervixformdevexunit.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/register/cikkekbeallitas.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class TButton;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBTreeList;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;
namespace Ui {
class TCikkekForm;
}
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

class TCikkekForm : public TTervixDevExForm {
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
    // The card's pickers: the chosen code into the field, the row put into
    // edit first; a cancelled choice changes nothing.
    void KontirValasztasClick();
    void KtghelyValasztasClick();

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

    QLabel* Cikkinfo;
    TcxDBTreeList* tlKateg;
    TcxGrid* gridCikk;
    TcxGridDBTableView* tvCikk;
    QTabWidget* pcAdatlap;
    QWidget *tsAlapadatok, *tsBeszerzes, *tsIdegen, *tsFajlok, *tsFeljegyzesek, *tsEgyeniMezok, *tsEgyebInfo,
        *tsCsomagAdatok, *tsKep, *tsEladasiArak;
    QCheckBox *cbKeszleten, *cbAktiv, *cbCsakBelso, *cbBelsoNelkul, *cbUresIs, *cbAbc;
    QComboBox* cmbAdatTipus;
    TButton *btnUjFoKateg, *btnUjAlKateg, *btnKategModosit, *btnKategTorles;
    TButton *btnUjCikk, *btnMasolas, *btnBelso, *btnCikkTorles, *btnRakeres, *btnKereses, *btnFrissites;
    TButton *btnAzonosito, *btnCsomKereses, *btnSajat, *btnSajatLista, *btnVagolapra, *btnImport, *btnEgyebInfo;
    TButton *btnTerhelesek, *btnBizonylatok, *btnMozgasok, *btnModositasok, *btnUzenet, *btnOK, *btnMegsem;
    TButton* btnEgyebModositas;
    QWidget* grpCsomag;
    TButton *btnCsomagTipus, *btnCsomagLista, *btnBontas, *btnKiadasStorno;
    TButton *btnCsomagKereses, *btnCsomagBeallitasok;
    TButton *btnKontir, *btnKtghely;
    // "Csomag adatok" (family 251).
    QComboBox *cmbRaktarTipus, *cmbCimkeTipus;
    TButton *btnLekeres, *btnHolVanACsomag, *btnCsomagokMegtekintese, *btnMiACsomagkod, *btnCsomagInfo;
    TButton *btnHelyiNyomtato, *btnCimkeDb;
    TButton* btnNyitoErtek;   // "Ny. érték" (family 251)
    QMenu* pmCsomagBeallitasok;
    QAction *miSarzs, *miNemSarzs;
    QLabel* lblHasznalhato;
    QWidget *edUbear, *edElszamar, *edElszamard, *edMinimum, *edVtsz, *edMegjegyzes, *edMemo, *edAktiv, *edRaktar;
    QWidget *grpForrasFeladas, *grpBelsoCikk, *grpKapcsolt, *grpKulsoCikkszam, *grpSap, *grpZMeret;
    QWidget *lblUbear, *lblKgAr;

    void DoClose(TCloseAction& action) override;

protected:
    void DoShow() override;

private:
    void FormCreate();
    void Gombok();
    void CikkBeforePost(TDataSet* d);
    void CikkAfterPost(TDataSet* d);
    void CikkAfterScroll();
    void KartyaFrissites();
    void FulAllapot();
    void HasznalhatosagCimke();
    void CsomagTipusGombok();
    void Akcio(const std::function<void(const CikkekAkciok::TCikkekAkcio&)>& h, int Tag = 0);
    void MrCikkMegnyitas(bool Letrehoz);
    int AktualisCikkKod() const;
    QString AktualisCikkszam() const;
    QString AktualisElo() const;

    std::unique_ptr<Ui::TCikkekForm> FUi;
    TCikkekBeallitas FBeallitas;
    bool FMezokKesz = false;
    TcxStyle *FZold, *FKisKitty, *FSarga, *FLila, *FAqua, *FSzurke;
};

namespace Cikkek {

// The shared register, created on the first call.
TCikkekForm* CikkekForm_Peldany();
// Frees the shared register (program end; tests).
void CikkekForm_Felszabaditas();
// The article picker behind the hook Cikkek::Cikk_Valasztas: starts on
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
