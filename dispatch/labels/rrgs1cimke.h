#pragma once
// The GS1 texts of a package label: the GTIN-14 of the package EAN, the
// batch of the job-bag number, the element string (01)(10)(21)(250)(30) with
// "^" marking FNC1 after a variable-length field, its readable line and the
// data of its symbol, and the (91) package-number symbol's.

#include <QObject>
#include <QString>

class TDataSet;
class TQuickRep;

namespace RRGS1Cimke {

// 13 digits whose last is the EAN-13 check digit of the first 12.
bool EAN13Ervenyes(const QString& Ean);
// The EAN-13 check digit of 12 digits.
int EAN13Ellenorzo(const QString& Elso12);
// The GTIN-14 of a valid EAN-13: "0" and its 13 digits; empty otherwise.
QString GTIN14(const QString& CsomagEan);
// The job-bag number zero-padded to 7 digits (more when longer); empty when
// it is not a whole number of digits.
QString Tetel(const QString& Taskaszam);
// The element string of a package with its separators: (01) GTIN, (10)
// batch, with serials ^(21) first ^(250) last, for a short package ^(30)
// count (0: none).
QString GS1Elemek(const QString& Gtin, const QString& Tetel, const QString& Tol, const QString& Ig, int Db);
// For display: the same without "^", and (21)/(250) whenever given.
QString GS1Szoveg(const QString& CsomagEan, const QString& Taskaszam, const QString& Tol, int Db, const QString& Ig);
// The readable line: no "^", one blank around every bracketed identifier,
// ends trimmed.
QString GS1OlvashatoSor(const QString& Elemek);
// The symbol's data: the string without "(" and ")", "^" kept for FNC1.
QString GS1VonalkodAdat(const QString& Elemek);

}  // namespace RRGS1Cimke


// The GS1 label layout ("GS1 Cimkék"): A4 without margins, two labels of
// 105 mm side by side, four rows. Each label: a blank band of 16.9 mm, then
// the package EAN-13 (left out for a short package), the stacked GS1 DataBar
// Expanded symbol with its readable line, the job's title, article number,
// GTIN, batch, count, serials and package number, and the (91) symbol.
class TfrmTervixCsomagCimke : public QObject {
    Q_OBJECT
public:
    explicit TfrmTervixCsomagCimke(QObject* AOwner = nullptr);
    ~TfrmTervixCsomagCimke() override;
    // Binds the label rows (the columns of selund_cimke and munkacim,
    // cikkszam, sorszamhossz); a row of another page than the one before
    // starts a new page.
    void Init(TDataSet* Sorok, bool Fejsav);
    TQuickRep* Report = nullptr;

private:
    TDataSet* FSorok = nullptr;
    int FLap = 0;
};

namespace RRGS1Cimke {
// Shows the rows as GS1 labels in the preview, or prints them.
void GS1CimkekNyomtatasa(TDataSet* Sorok, bool Fejsav, bool Elonezet);
}  // namespace RRGS1Cimke
