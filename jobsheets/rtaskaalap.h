#pragma once
// The base job-bag sheet: the layout every installation gets unless the
// variant choice picks another. One report with its bands built in code and
// the queries that feed it: the head, prepress, material requirements,
// pressroom and booklet lines, dies, binding, subcontracting, articles,
// related job bags and the closing block.

#include "jobsheets/tervixtaskabaseform.h"
#include "platform/report/qrelemek.h"

#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>

class TQRBand;
class TQRLabel;
class TQRImage;
class TQRPrintable;
class TQRRichText;
class TQRSubDetail;
class TTervixQuery;

class TRTaskaAlapForm : public TTervixTaskaBaseForm {
    Q_OBJECT
public:
    explicit TRTaskaAlapForm(QObject* AOwner = nullptr);
    ~TRTaskaAlapForm() override;

    TQuickRep* Report() override;
    TDataSet* TaskaSQL() override;
    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;
    void UnPrepare() override;

    // The report's bands by name (nullptr when there is none).
    TQRBand* Band(const QString& Nev) const;

    // Shared routines of the band handlers.
    QString getTagSQLNev(TDataSet* DataSet) const;
    QString TipusMasodikSor(bool Mennyiseggel) const;
    QString GetTobbPalyaSzin() const;
    QString GetFotojel() const;
    QString GetFlexoExtrak(int TagKod) const;
    void SetKiemeltMuvelet(TQRPrintable* Control) const;
    QString Setvedett(const QString& Szoveg) const;
    double px() const;
    double px2() const;
    bool PEFCVagyEcolabel() const;
    double AlapIvszam() const;
    QString HengerNevKereses();
    // The part's name by its key, read from the parts loaded by Prepare
    // (the parts query is not moved).
    QString TagNevKodbol(int TagKod) const;
    void RiportAdathalmazokBezarasa();
    void AdathalmazSorNaplozas(TDataSet* DataSet, const QStringList& Mezok);

    // The log lines collected during a rendering, logged at its end.
    QStringList NaploSorok;

    TQuickRep* FReport;
    TTervixQuery *FTaskaSQL, *TagSQL, *ktgsql, *StancSQL, *IrkaSQL, *ktablasql, *KasirSQL, *TagPapirSQL,
        *Taskacikkek, *BLSQL, *SzinekSQL, *SzitaSQL, *levezetes, *AltaskaSQL, *AnyagSQL, *Flxszinek,
        *Taskawambrel, *flxkasiranyag, *Dudak;

    // The SQL of the material totals (the cut count guarded).
    static QString AnyagSQLSzoveg();

private:
    void FormCreate();
    void FReportBeforePrint();
    void FReportAfterPrint();
    void FejlecInit();
    void ElokeszitesInit();
    void AnyagInit();
    void GepteremInit();
    void ZaroInit();
    void TelepitesBeallitas();

    TQRBand* UjBand(int Tipus, const QString& Nev, double Magassag, TQRBand* Szulo = nullptr);
    TQRSubDetail* UjSub(const QString& Nev, TDataSet* DataSet, TQRSubDetail* Master, double Magassag);
    // Named labels at coordinates: 8 pt, 1.9 times the size high, at least 15 pixels.
    static constexpr QrElemek::TKoordinatan Cimke{.Pont = 8, .Szorzo = 1.9, .Legalabb = 15};
    static constexpr QrElemek::TKoordinatan Adat{.Pont = 8, .Szorzo = 1.9, .Legalabb = 15};
    TQRLabel* SzekcioCim(TQRBand* b, const QString& Nev, double x, double y, double w, const QString& Szoveg);
    void KtgSor(TQRSubDetail* s, const QString& Prefix, bool NyomasMennyiseg);
    QString KtgMennyiseg(bool NyomasSzabaly) const;
    QString KtgTaskara() const;
    void Illesztes(TQRLabel* l, const QString& Szoveg, int Min);
    bool Tech(int Kod) const;
    int TechKod() const;
    double Pld() const;

    QHash<QString, TQRBand*> FBandok;
    std::map<int, QString> FTagNevek;
    // Recorded text properties of the labels the handlers shrink to fit.
    std::map<TQRLabel*, std::pair<double, QRectF>> FSzovegTulajdonsagok;   // font size, bounds
    TTervixQuery* FHengerQuery = nullptr;
    TQRImage* KodImage = nullptr;
    TQRLabel *cimkeTervezett = nullptr, *qCeg = nullptr, *QRSysData2 = nullptr;
    QList<TQRLabel*> FHelyorzok;   // "<:stp_idobelyeg:>", "<:stp_archiv:>": disabled place holders
    TQRRichText *QRRichText1 = nullptr, *qrNyomMemo = nullptr, *qrKotmemo = nullptr, *qrAlvMemo = nullptr,
                *qrAlvMemo2 = nullptr, *qrszallmemo = nullptr, *taskamemoRT = nullptr;
    bool FArchiv = false;
    bool FFolyt = false;
};
