#pragma once
// Labels of the customer-variant packages (cikk_egyseg): a Code 128 of the
// package code, the code in large digits, the article's data and the
// quantity, in the article's layout (cikk.cimke_tipus_kod: -1 none, 0 small
// 100 x 60 mm, 1 large 100 x 150 mm), each layout in its own run with its
// copy count and print target from locals.ini. Also the package look-up by
// a scanned barcode and the package's information text.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TClientDataSet;
class TDataSet;
class TQRBarcode;
class TQRLabel;
class TQuickRep;
struct TTervixEgyediTalcaInfoRec;

// The label frame: one row of Cimkek per printed label, two layouts.
class Tqrp_Virel_CikkCsomagCimke : public QObject {
    Q_OBJECT
public:
    explicit Tqrp_Virel_CikkCsomagCimke(QObject* AOwner = nullptr);
    ~Tqrp_Virel_CikkCsomagCimke() override;

    // Prints the label rows in the layout: mode 0 previews, mode 1 asks
    // and prints. Raises "Érvénytelen címke típus: ..." for other layouts.
    void Nyomtatas(int aTipus, int aMod);
    // The report of a layout (0 small, 1 large; nullptr for others).
    TQuickRep* Report(int aTipus) const;

    TClientDataSet* Cimkek = nullptr;
    TQRBarcode* Vonalkod = nullptr;   // the one symbol, drawn on the layout printing

private:
    struct TElrendezes;
    TQuickRep* Felepites(int aTipus);
    TQuickRep* FKicsi = nullptr;
    TQuickRep* FNagy = nullptr;
    TQRBarcode* FKicsiKod = nullptr;
    TQRBarcode* FNagyKod = nullptr;
};

namespace VirelQRPCikkCsomagCimke {

// The layouts (kod, nev), read-only on the first row.
void CsomagCimkeTipusokFeltoltese(TClientDataSet* aTabla);
// Asks a layout (preset: aTipus), then its print target; stores the target
// or, without the custom tray, removes it; the copy count stays.
void CimkeNyomtatasiCelBeallitasa(int aTipus);
int CimkePeldanyszam(int aTipus);
void CimkePeldanyszamMentese(int aTipus, int aDb);
// The layout's print target (vVan: one is stored) and copy count.
void CimkeNyomtatoBeallitas(int aTipus, bool& vVan, TTervixEgyediTalcaInfoRec& vCel, int& vDb);
// The ini section of a layout's settings.
QString BeallitasSzekcio(int aTipus);

// Labels of the packages whose codes are in the field of the rows; true
// when at least one layout was processed.
bool CsomagCimkekNyomtatasaAdathalmazbol(TDataSet* aDS, const QString& aMezo, int aMod);
bool CsomagCimkekNyomtatasaKodokkal(const QStringList& aKodok, int aMod);
void BizonylatCsomagCimkeinekNyomtatasa(int aBizfoKod, int aMod);

// Asks a package barcode; the package's code, article and information.
bool CsomagVonalkodAlapjan(int& vKod, int& vCikkKod, QString& vInfo);
// The package of a scanned text (the steps after the dialog): false with
// the error box when none or a wrong code was found, or when the choice
// among several was not made.
bool Csomag_Vonalkod_Keresese(const QString& aVonalkod, int& vKod);
bool CsomagInfoSzoveg(int aKod, int& vCikkKod, QString& vSzoveg);

// The package history window.
void Csomag_Eletut(int aKod);

}  // namespace VirelQRPCikkCsomagCimke
