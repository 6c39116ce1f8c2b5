#pragma once
// Package labels: the package id in large type and as a Code 128, the
// article's data and, by the article, the quantity; three label types
// ("Alap (nagy)", "Kisméretű", "Tekercs"), each a layout with its own page
// size, orientation, copies per package and print target. Also the label
// types' size settings (per user) and copy counts (per installation), kept
// in a process-wide cache.

#include <QList>
#include <QObject>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>

class TClientDataSet;
class TDataSet;
class TQRBarcode;
class TQRLabel;
class TQuickRep;

namespace QRPCikkCsomagCimke {

// The settings of one label type.
struct TCimkeBeallitas {
    bool Allo = true;
    int Szelesseg = 0;   // mm
    int Magassag = 0;    // mm
    int Darabszam = 1;   // labels per package
    bool Betoltve = false;
    QString Dummy;
};

// The label type, 0 for anything outside 0 to 2.
int NormalTipus(int aTipus);
// The ini section of a type: "KESZLET.CIKK_CSOMAG.CIMKE", with "." and the
// type for types 1 and 2; the copy count is its option with ".DB".
QString BeallitasSzekcio(int aTipus);
// The types (code, name) in code order.
QList<QPair<int, QString>> CimkeTipusok();
// Redefines the data set as kod, nev (50) with the three types, read-only
// on its first row.
void CsomagCimkeTipusokFeltoltese(TClientDataSet* aTabla);
// The article's label type, normalised; 0 where packages carry no type.
int CsomagCimkeTipus(int aCikk_Kod);

// The cached settings of a type, loaded on first request.
TCimkeBeallitas CimkeBeallitasOlvasas(int aTipus);
// Replaces the cached record, marked loaded.
void CimkeBeallitasBeallitas(int aTipus, const TCimkeBeallitas& aBeallitas);
// Writes the size to the per-user file and the copy count to the options.
void CimkeBeallitasMentes(const TCimkeBeallitas& aBeallitas, int aTipus);
// Forgets every cached record (a new program run).
void CimkeBeallitasokTorlese();

// The labels of packages of mixed types, one run per type in the order the
// types first occur; a code that is not a whole number raises before
// anything prints.
void MixeltCimkeNyomtatas(const QStringList& aKodok, bool aNyomtatas);
void CsomagCimkeNyomtatasKoddal(int aCsomag_Kod, bool aNyomtatas);
// The distinct values of the field over the data set's rows.
void CsomagCimkekNyomtatasaAdathalmazbol(TDataSet* aDS, const QString& aMezo, bool aNyomtatas);
// The listed packages with one type; a missing package is logged and skipped.
void CsomagCimkekNyomtatasaListabol(int aTipus, TDataSet* aLista, const QString& aKodMezo, bool aNyomtatas);
void CsomagCimkeNyomtatasIndexAlapjan(int aTipus, int aCsomag_Kod, bool aNyomtatas);
// The preview of one package with the given settings, the cache untouched.
void CsomagCimkeMegtekintesBeallitassal(int aTipus, int aCsomag_Kod, const TCimkeBeallitas& aBeallitas);

}  // namespace QRPCikkCsomagCimke

// The label frame: the data set c (one row per printed label) and the three
// layouts Report0, Report1 and Report2.
class Tqrp_CikkCsomagCimke : public QObject {
    Q_OBJECT
public:
    explicit Tqrp_CikkCsomagCimke(QObject* AOwner = nullptr);
    ~Tqrp_CikkCsomagCimke() override;

    // The layout named "Report" and the type (nullptr when none).
    TQuickRep* Layout(const QString& aNev) const;
    // Appends the labels of one package (Darabszam copies); false when the
    // package does not exist.
    bool CsomagFelvetele(int aCsomag_Kod, int aTipus, int aDarabszam);
    // Fits the items of a layout, placed for its default size, to the page
    // it has now: positions and fonts scaled, never above their size.
    void Illesztes(int aTipus);

    TClientDataSet* c = nullptr;
    int Tag = 0;

private:
    struct TElemek;
    TQuickRep* Felepites(int aTipus);
    // The layout's parts from the top.
    void FelsoResz(TElemek& e);
    void SorokResze(TElemek& e);
    // The handlers of the layouts, on_<control>_<event>.
    void on_Report_BeforePrint();
    void on_DetailBand1_BeforePrint(const TElemek& e);
    QList<TQuickRep*> FLayoutok;
    QList<QSizeF> FTervMeret;   // the print area each layout was placed for
    QList<TQRBarcode*> FVonalkodok;
    int FId = 0;
};
