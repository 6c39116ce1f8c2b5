#pragma once
// Letter templates for job bags: rendering a template (body and subject)
// for a job bag, the template groups of the current category, the dispatch
// list as an HTML table, and the openers of the template master and the
// template-letter sending dialog.
//
// Values of the job bag are plain texts and are HTML-escaped in the body;
// the template itself, the signature and the tables built here are HTML.
// The subject is plain text: its values go in unescaped.

#include "communication/letters/sablonszovegtipusok.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TTervixQuery;

class TSablonLevelData : public QObject {
    Q_OBJECT
public:
    explicit TSablonLevelData(QObject* AOwner = nullptr);
    ~TSablonLevelData() override;

    int SabKateg = 1;
    TTervixQuery* TaskaSQL;      // category 1; parameter kod = taska.szam
    TTervixQuery* CTPSQL;        // category 2; parameter kod = taska.szam
    TTervixQuery* DiszpoSQL;     // parameter szam = taska.szam
    TTervixQuery* Kategoriak;    // editable; parameter kateg
    TSablonSzovegAlapObjektum* TaskaMezok;
    TSablonSzovegAlapObjektum* CTPMezok;

    // The template's body for the job bag as an HTML page; empty (after a
    // message) when the template or the job bag is missing.
    QString RenderTaskaLevel(int taska, int levelkod, const QString& kontakt);
    // The template's subject for the job bag (plain text).
    QString RenderTaskaTargy(int taska, int levelkod);
    QString RenderTaskaSzoveg(int kod, int levelkod, const QString& mezo, const QString& kontakt);

    // Whether the current group row of Kategoriak may be deleted.
    bool KategTorolhetoe();
    // Reopens Kategoriak on SabKateg.
    void KategoriakMegnyitas(bool Force);

private:
    QString MezoErtek(const TSablonSzovegTetel& Tetel, TDataSet* Taska, int kod, const QString& Formatum,
                      const QString& kontakt, bool Html);
};

namespace dmSablonLevel {

// The program-wide data module, created on first use.
TSablonLevelData* SablonLevelData();

// The field list and the job-bag query of SabKateg (1 or 2), else nullptr.
TSablonSzovegAlapObjektum* AktSablonMezok();
TTervixQuery* AktTaskaSQL();

// The template master for the current category, with a test job bag.
void SablonLevelTorzsMegnyitas(int Kategoria, int TesztTaska);
// Sends a template letter about a job bag (template -1: none chosen yet).
void SablonLevelKuldes(int Kategoria, int Taska, int SablonKod, const QString& EmailCim);
// The same dialog as a chooser: true on OK with the chosen template's code,
// the recipient line and the template's name; otherwise the three stay.
bool SablonLevelValasztas(int Kategoria, int Taska, int& SablonKod, QString& EmailCim, QString& SablonNev);

// The dispatch rows of Query (tipus above 2 skipped unless MindenTipus) as
// an HTML table with the three headings; empty when Query has no row.
// Columns read: datum, ido, ceg, isz, varos, utca, pld, me, tipus (a
// missing ido or me reads as empty). Plain values are HTML-escaped.
QString DiszpoTablaHTML(TDataSet* Query, bool MindenTipus, const QString& DatumFejlec, const QString& CimFejlec,
                        const QString& MennyisegFejlec);


}  // namespace dmSablonLevel
