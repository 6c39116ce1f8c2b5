#pragma once
// The printed invoice: a banded report of an outgoing invoice, correcting
// or storno invoice or proforma, one record per copy. Each copy starts on a
// new page with the title, number, issuer and buyer, dates and payment
// mode; then the items, the VAT rows (one per rate or exemption code), the
// totals of the stored head, the HUF equivalent of a foreign-currency
// invoice and the free text; the page footer says in how many copies the
// invoice was made and on which page of the copy one is.
//
// One class serves every installation: the layout of the installation
// (szamlaelrendezes) says how the issuer header is written and how many
// firms it has constants for.

#include "invoicing/output/szamlaelrendezes.h"
#include "platform/core/fmtbcd.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDataSet;
class TQuickRep;
class TQRLabel;
class TQRBand;
class TQRSubDetail;
class TQRImage;
namespace szamlaviselkedes {
class TViselkedes;
}
class TTervixKimenoSzamlaData;
class TTervixProformaSzamlaData;
class TTervixESzamlaEladoParameterObj;

class TRSzamlaAlapForm : public QObject {
    Q_OBJECT
public:
    explicit TRSzamlaAlapForm(const szamlaelrendezes::TSzamlaElrendezes& Elrendezes, QObject* AOwner = nullptr);
    ~TRSzamlaAlapForm() override;

    const szamlaelrendezes::TSzamlaElrendezes& Elrendezes() const { return FElrendezes; }
    TQuickRep* Report() const { return FReport; }

    // Opens a saved invoice (prefix empty) or proforma (prefix "p") and binds it.
    void KeszSzamlaBetoltese_Es_DataSetek_Beallitasa(const QString& TablaPrefix, int SzamlaKod);
    // Binds the caller's head and items (the editor's unsaved invoice).
    void Egyedi_Szamla_DataSetek_Beallitasa(TDataSet* SzFej, TDataSet* SzTetel);
    void DataSetekBeallitasa(TDataSet* Fej, TDataSet* Tetel);
    bool DataSet_Inicializalt_E() const;
    int Aktualis_CegKod() const;
    // The VAT key text of the current item: its exemption code on an
    // invoice issued from 2020-02-10, else the rate and " %".
    QString Afakulcs() const;
    TTervixESzamlaEladoParameterObj& EladoKonstans(int CegIndex);

    // Print parameters of the dispatcher.
    int Darab = 1, Osszes = 1;
    bool Proba = false, Masolat = false;
    QString Forras_Ablak;
    // The copies line of the footer (before " - page. oldal").
    QString SzamlaDBCaption;

    // The copy box text of a copy.
    QString SorszamSzoveg(int Peldany) const;
    // The copy being printed is a copy: the copy flag, or past the first.
    bool Masolate() const;
    // The copy-numbering trace of installations 998, 467 and 111: written to
    // the application log as "SBN napló:" after a print, preview or export
    // (Mod: "Print", "Preview", "PDF"), then emptied.
    void SorszamozasNaploLezaras(const QString& Mod);
    const QString& SorszamozasNaplo() const { return FSorszamozas_bug_naplo; }

    // One row of the VAT summary: key text, rate, net and VAT of the items.
    struct TAdoSor {
        QString Kulcs2;
        TBcd Kulcs, Alap, Afa;
    };
    std::vector<TAdoSor> AdoTabla() const;
    // The VAT summary's row caption of a rate or exemption code: a code of
    // the authority's exemption table (any letter case) prints as its name.
    QString AdomentesFelirat(const QString& Kulcs2) const;

private:
    // The layout, band by band in the order the report prints them.
    void Epites();
    void FejlecEpites(double w);
    void FejlecCimEpites(TQRBand* fejlec, double w);
    double FelekEpites(TQRBand* fejlec, bool elore);
    void DobozokEpites(TQRBand* fejlec, double w, double dy, bool elore);
    void OszlopfejekEpites(TQRBand* fejlec, double w, double dy, bool elore);
    void TetelekEpites();
    TQRSubDetail* AdoEpites();
    TQRBand* OsszesenEpites(TQRSubDetail* Ado, double w);
    void LablecEpites(TQRBand* Elozo, double w);
    void ReportBeforePrint(bool& Nyomtat);
    QString Fej(const char* Mezo) const;
    TBcd FejSzam(const char* Mezo) const;
    QString Tetel(const char* Mezo) const;
    TBcd TetelSzam(const char* Mezo) const;
    bool Huf() const;
    int Tizedes() const;
    QString Osszeg(const TBcd& Ertek, int Tizedes) const;
    QString Cim() const;
    QString KetNyelvu(const QString& Magyar, const QString& Alap, bool Kettospont, bool Egyutt) const;
    QStringList Kibocsato() const;
    QString Cimsor() const;
    int AktLap() const;
    bool Nyomkovetes() const;
    void SBN(const QString& Cim, const QStringList& Sorok);

    const szamlaelrendezes::TSzamlaElrendezes& FElrendezes;
    const szamlaviselkedes::TViselkedes& FViselkedes;
    szamlaelrendezes::TEladoKonstansok FKonstansok;
    TQuickRep* FReport = nullptr;
    QPointer<TDataSet> FSzamlaFejDS, FSzamlaTetelDS;
    std::unique_ptr<TTervixKimenoSzamlaData> FKimenoSzamla;
    std::unique_ptr<TTervixProformaSzamlaData> FProformaSzamla;
    QStringList SL;
    // The issuer lines of the run, read once before it prints.
    QStringList FKibocsatoSorok;
    int FHanyadikPeldany = 0;
    int FPeldanyKezdoLap = 1;
    std::vector<TAdoSor> FAdo;
    int FAdoSor = 0;
    std::vector<TQRImage*> FLogok;
    QString FKontir;
    QString FSorszamozas_bug_naplo;
};
