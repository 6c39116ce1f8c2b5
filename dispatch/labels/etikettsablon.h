#pragma once
// Reel, reel-box and pallet labels printed one at a time from a label
// template, without a dialog: the template's script, or a one-label sheet
// whose cells print the values of the label's data row. The template is read
// for every label, so edits made elsewhere are seen at once.

#include <QList>
#include <QString>

class QObject;
class TDataSet;

namespace EtikettReport {

// The values of a data-field code on a reel label and on a reel-box label,
// from the data row, with the template's date format (format letters) and
// the cell's fixed text.
QString TekercsCimkeAdat(TDataSet* Sor, int Kod, const QString& DatumFormatum, const QString& FixSzoveg);
QString TekercsDobozCimkeAdat(TDataSet* Sor, int Kod, const QString& DatumFormatum, const QString& FixSzoveg);
// The value of a code on a pallet label: a pallet of a dispatch with its
// job bag and job-bag article (either may be nullptr or empty), or a
// finished-goods package (Keszaru).
QString RaklapCimkeAdat(TDataSet* Sor, TDataSet* Taska, TDataSet* Cikk, int Kod, const QString& DatumFormatum,
                        const QString& FixSzoveg, bool Keszaru);

// The data rows of the three kinds, opened (empty when there is none). A
// finished-goods article of order unit 0 counts no bundles.
TDataSet* TekercsAdatsor(QObject* Owner, int Tekercs);
TDataSet* TekercsDobozAdatsor(QObject* Owner, int Doboz);
TDataSet* RaklapAdatsor(QObject* Owner, int Kod, bool Keszaru);

// One reel / reel-box label from template Sablon, printed or previewed;
// "Nincs címke sablon!" for a template code of 0 or below.
void TekercsCimkeNyomtatas(int Tekercs, int Sablon, bool Nyomtatas);
void TekercsDobozCimkeNyomtatas(int Doboz, int Sablon, bool Nyomtatas);
// The pallet label of a dispatch's pallet or of a finished-goods package,
// with the template its row names: into the PDF file when one is named,
// else printed or previewed. The routine the pallet screens call.
void RaklapCimkeNyomtatas(int Kod, bool Nyomtatas, const QString& PdfFajl, bool Keszaru);
// The labels of dispatch pallets into one PDF file, their pages in the
// given order.
void RaklapCimkekPDF(const QList<int>& Kodok, const QString& PdfFajl);

}  // namespace EtikettReport
