#pragma once
// "Cikk csomagok egyszerű listája": the usable packages of one article
// grouped by high-bay store, each store with its total quantity.

#include <QObject>
#include <QString>

class TDataSet;
class TQuickRep;
class TTervixClientDataSet;

class Tfra_QRPEgyszeruCsomagLista : public QObject {
    Q_OBJECT
public:
    explicit Tfra_QRPEgyszeruCsomagLista(QObject* AOwner = nullptr);
    ~Tfra_QRPEgyszeruCsomagLista() override;

    TTervixClientDataSet* cdsRaktarak;   // nev, mennyiseg; by name
    TTervixClientDataSet* cdsCsomagok;   // the packages with mrraktar_nev; by outside id, then code
    TQuickRep* Report;
    QString FCim;

    // Copies the packages (a column raktar_nev stands for mrraktar_nev) and
    // sums them per store name; the data set is left on its first row.
    // "Nem sarzs anyag!" for an article without packages.
    void Init(int aCikk_Kod, TDataSet* aCsomagok);

private:
    QString FAktRaktar;
};

namespace QRPEgyszeruCsomagLista {

// The SQL of the article's usable packages with state and store names.
QString Csomag_Lista_SQL(int aCikk_Kod);
void CikkCsomagLista(int aCikk_Kod);
void CsomagListaNyomtatas(int aCikk_Kod, TDataSet* aCsomagok);

}  // namespace QRPEgyszeruCsomagLista
