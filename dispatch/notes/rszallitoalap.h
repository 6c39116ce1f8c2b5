#pragma once
// The standard delivery-note layout: by default two copies side by side on
// a landscape A4 sheet, each with its copy name, optionally followed by
// acceptance-receipt copies; bilingual captions (Hungarian and English, or
// the partner's language from the note's dictionary), quantity totals per
// unit, pallets and weights, the identifier QR code and the signature boxes.
// Three customer layouts keep its behaviour and only add to the supplier box.

#include "dispatch/notes/rszallitobase.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <functional>

class TQRBand;
class TQRBarcode;
class TQRLabel;
class TQRPrintable;
class TQRShape;
class TQRSubDetail;

namespace RSzallito {

// The issuer printed in the supplier box: name, two address lines, phone.
struct TKiallito {
    QString Nev, Cim1, Cim2, Tel;
};
// The issuer of a note of company Cegkod: the installation record's
// firm; at 5005 the company's own from the company list (cegadat); at 300,
// 431/5060, 438, 325 and 129 the configuration rows
// "Szallito.Kiallito.<installation>.<company>.<Nev|Cim1|Cim2|Tel>" ("*" for
// any other company; 431 also stands for 5060) replace the texts they name.
TKiallito Kiallito(int Cegkod);

}  // namespace RSzallito

class TRSzallitoAlapForm : public TRSzallitoBaseForm {
    Q_OBJECT
public:
    // Szarmaztatott: a customer layout built on this one (no delivery
    // country, self-sizing address texts); JobbMargo and OszlopKoz in mm.
    explicit TRSzallitoAlapForm(QObject* AOwner = nullptr, bool Szarmaztatott = false, double JobbMargo = 6,
                                double OszlopKoz = 5, bool aRuketta = false);
    ~TRSzallitoAlapForm() override;

    TQuickRep* SzallitoReport() override { return Report; }
    TTervixQuery* SzallitoSQL() override { return SQL; }
    TTervixQuery* SzallitoSQLAl() override { return SQLAl; }
    void SzallitoBeallitasa() override;

    // The caption of a Hungarian and an English word through the dictionary.
    QString Felirat(const char* Magyar, const char* Angol, bool Ketnyelvu, bool Kettospont) const;
    // The dictionary's value of a word (case ignored); empty when absent.
    QString Szotar(const QString& Szo) const;
    // The packages column of the current line of Al.
    QString Csomagok() const;
    // The quantity totals text of Al ("Mennyiségek összesen: ..."), empty
    // without lines.
    QString MennyisegOsszesites();
    // The line weight in kg of the current line of Al.
    double SorSuly() const;

    TQuickRep* Report = nullptr;
    TTervixQuery* SQL = nullptr;
    TTervixQuery* SQLAl = nullptr;
    TTervixQuery* dsRaklapok = nullptr;
    double nsuly = 0;
    double raklapoksuly = 0;
    QStringList SL;
    bool FEzAzAtveteli = false;
    QList<QPair<QString, double>> FMenny_Ossz_KVA;
    // The layout of 415, 374, 10374: no line barcodes, totals, pallet list or
    // receipts, its own packages column and title.
    bool KelmDrax = false;
    // The layout of 384: one A4 column, fixed captions in both languages, no
    // receipts, QR code, pallet list, totals or country lines, EUR pallets of
    // 20 kg and the issuer's name by the note's company.
    bool Ruketta = false;

protected:
    TQRBand* Fejlec = nullptr;       // the head of a copy
    TQRLabel* labelSzallitoCim = nullptr;
    TQRShape* FCimKeret = nullptr;   // the receipt's title frame, off the title's letters
    TQRLabel* lSzallito = nullptr;
    TQRLabel* lMegrendelo = nullptr;
    TQRLabel* lSzallitasiCim = nullptr;
    QList<TQRPrintable*> Kiallito;   // the issuer block a receipt hides
    QList<TQRPrintable*> MegrendeloDoboz;
    QList<TQRPrintable*> Felek[2];   // the page footer's halves without the continuation and the QR
    TQRLabel* Folytatas[2] = {nullptr, nullptr};
    TQRBarcode* QR[2] = {nullptr, nullptr};

private:
    void Tervezes(bool Szarmaztatott, double JobbMargo, double OszlopKoz);
    // The layout's parts, top to bottom.
    void FejlecTervezes(bool Szarmaztatott, double w, int oszlopok);
    void TetelekTervezes(double w);
    void ZarasTervezes(double w);
    void LablecTervezes(double w, double oszlop, int oszlopok, double OszlopKoz);
    // A caption in both languages, as its value function.
    std::function<QString()> FeliratFv(const char* H, const char* E, bool Kp = true);
    void FuttatasKezdete();
    void Igenyles(bool& Tobb);
    QString Mezo(TDataSet* d, const char* Nev) const;
    bool Atvetelis() const;
    bool FSzarmaztatott = false;
    QMap<QString, QString> FPartner;
    QString FFelhasznalo;
    QString FKiallitoNev;
    RSzallito::TKiallito FKiallito;
    TQRSubDetail* FSorok = nullptr;
    TTervixQuery* FTaska = nullptr;
    QString FOsszesites;
    // Run state.
    int FPld = 1;
    int FOldal = 1;
    int FOszlop = 0;
    bool FUjOszlop = false;
    bool FKesz[2] = {false, false};
    bool FRiportKesz = false;
    bool FAtveteliMod = false;
};

// The one-column layout of installation 231, each copy on its own page with
// the whole head, Hungarian captions and the signature boxes on every page;
// Morvak (114, 10114): four copies by default, never asked, the letterhead
// picture as issuer, " pld" after the number, no tax number and the
// identifier QR code in the page footer.
class TRSzallitoQuendraForm : public TRSzallitoBaseForm {
    Q_OBJECT
public:
    TRSzallitoQuendraForm(QObject* AOwner, bool Morvak);
    ~TRSzallitoQuendraForm() override;

    TQuickRep* SzallitoReport() override { return Report; }
    TTervixQuery* SzallitoSQL() override { return SQL; }
    TTervixQuery* SzallitoSQLAl() override { return SQLAl; }
    void SzallitoBeallitasa() override;

    TQuickRep* Report = nullptr;
    TTervixQuery* SQL = nullptr;
    TTervixQuery* SQLAl = nullptr;

private:
    bool FMorvak = false;
    int FPld = 1;
    QMap<QString, QString> FPartner;
    QString FFelhasznalo;
    QList<TQRPrintable*> Megrendelo;
    TQRSubDetail* FSorok = nullptr;
    TQRBarcode* FQR = nullptr;

    // The constructor's steps and the report's handlers.
    QString QuendraMezo(TDataSet* d, const char* n);
    void FejEpites(double w);
    void SorokEpites(double w);
    void LablecEpites(double w);
    void on_Report_BeforePrint(TQuickRep*, bool&);
    void on_Report_NeedData(QObject*, bool& Tobb);
    void on_Report_AfterPrint(TQuickRep*);
};

// The narrow A5 layout of installations 1, 111 and 1111: a page header on
// every page with the copy name by the page counter, receipts whose copy
// names start again, the pallet list, the package count, the consignor line
// and the identifier QR code.
class TRSzallitoTolvenkForm : public TRSzallitoBaseForm {
    Q_OBJECT
public:
    explicit TRSzallitoTolvenkForm(QObject* AOwner);
    ~TRSzallitoTolvenkForm() override;

    TQuickRep* SzallitoReport() override { return Report; }
    TTervixQuery* SzallitoSQL() override { return SQL; }
    TTervixQuery* SzallitoSQLAl() override { return SQLAl; }
    void SzallitoBeallitasa() override;

    TQuickRep* Report = nullptr;
    TTervixQuery* SQL = nullptr;
    TTervixQuery* SQLAl = nullptr;
    TTervixQuery* dsRaklapok = nullptr;

private:
    void FejlecTervezes(double w, double h, double wNev, double wDb);
    void TetelekTervezes(double w, double wNev, double wDb);
    void LablecTervezes(double w, double h);
    void on_PageFooterBand1_BeforePrint();
    void on_PageFooterBand1_AfterPrint();
    void on_Report_BeforePrint();
    void on_Report_StartPage();
    void on_Report_NeedData(bool& Tobb);
    void on_Report_AfterPrint();
    // The receipt copies start.
    void AtveteliKezdete();
    QString Mezo(TDataSet* d, const char* Nev) const;
    bool Igaz(TDataSet* d, const char* Nev) const;
    QString FCim;
    QString FMegrendeloFelirat;
    QString FSzallitasiFelirat;
    QMap<QString, QString> FPartner;
    QString FFelhasznalo;
    QList<TQRPrintable*> Megrendelo;
    QList<TQRPrintable*> Kiallito;   // hidden on receipts
    QList<TQRPrintable*> Dobozok;    // the footer's boxes, shown when the copy has finished
    TQRLabel* FCimke = nullptr;
    TQRShape* FCimKeret = nullptr;   // the receipt's title frame, off the title's letters
    TQRSubDetail* FSorok = nullptr;
    TQRBarcode* FQR = nullptr;
    int FElsoOldal = 1;   // the report page on which the copy started
    int FNevSzamlalo = 1;
    qint64 FCsomag = 0;
    bool FKesz = false;
    bool FAtveteli = false;
    bool FAtveteliMod = false;
    bool FLapAtveteli = false;   // the page belongs to a receipt
    bool FElsoPld = true;
    bool FUjPld = true;     // the next page starts a copy
};

namespace RSzallito {

// A new instance of a layout (the customer layouts not built here get the
// standard one).
TRSzallitoBaseForm* UjElrendezes(TSzallitoElrendezes E, QObject* Owner);

}  // namespace RSzallito
