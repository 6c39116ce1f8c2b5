#pragma once
// The breakdown of a material charge into reserved packages ("Terhelés
// alábontás"): packages added from the picker or by barcode, removed, or
// (reels) assigned to a machine and taken back; and the assignment of one
// package to a charge without a window.

#include "framework/tervixformdevexunit.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixterhelesek.h"
#include "ui_terhelesalabontas.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxCurrencyEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxMemo;
struct TAlabontasSor {
    int Kod = 0;
    int Csomag_Kod = 0;
    double Mennyiseg = 0;
    QString Azo;
};

// What the window read of the charge; the save refuses when the charge no
// longer holds these.
struct TAlabontasTerhelesAllapot {
    QVariant DB, DBOK, Foglalas;
};

class Tfrm_TerhelesAlabontas : public TTervixDevExForm, public Ui::Tfrm_TerhelesAlabontas {
    Q_OBJECT
public:
    static constexpr int ModHozzaadas = 0, ModTorles = 1, ModGep = 2;

    explicit Tfrm_TerhelesAlabontas(QObject* AOwner = nullptr);
    ~Tfrm_TerhelesAlabontas() override;

    void Beallitas(int aTerhel_Kod, int aMod);
    void Gep_Lista_Frissites();
    void Alabontas_Frissites();
    void Szamok_Frissitese();
    void btnValasztasClick();
    void btnVonalkodClick();
    void btnTorlesClick();
    // True when saved (the window closes with OK).
    bool btnMentesClick();
    void Leforgatas(bool aMind);
    void btnVisszaforgatClick();

    int FTerhel_Kod = 0;
    int FMod = ModHozzaadas;
    TTervixCCSIRekord FCikk_Info;
    QList<int> FToroltek;
    bool FKiadasAzonnal = false;
    TAlabontasTerhelesAllapot FTerheles;
    double FMaradek = 0;

    TTervixQuery *qTerhel, *qGep;
    TClientDataSet* c_fogl;
    TDataSource *ds_fogl, *dsGep;
    TcxGridDBTableView* tvFogl;

private:
    void Hiba(const QString& aSzoveg);
    void Sor_Hozzaadasa(int aCsomag_Kod, double aMennyiseg);
    double Eddigi_Foglalas() const;

};

namespace TerhelesAlabontas {

bool TerhelesAlabontas_Megnyitas(int aTerhel_Kod, int aMod, bool& oKiadasAzonnal);

// The save of the window in one transaction: the charge locked and checked
// against what the window read, new rows (mode 0) inserted after the free
// quantity of their packages is checked under the packages' locks, deleted
// rows (mode 1) marked deleted, the reservations recounted. Raises with the
// window's prefix on any failure; nothing is left changed then.
void Terhel_Csomagok_Mentese(int aTerhel_Kod, int aMod, const TAlabontasTerhelesAllapot& aTerheles,
                             const QList<TAlabontasSor>& aSorok, const QList<int>& aToroltek);

bool Gyujtocsomag_Terheles(int aTerhel_Kod, int aCsomag_Kod, QString& oHibaUzenet, bool aCsakTeszt, int aMGep_Ag,
                           int aMGep_Kod, int aCelAllapot);

}  // namespace TerhelesAlabontas
