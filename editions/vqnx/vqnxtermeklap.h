#pragma once
// "Terméklap": a calculation's article-number lines as a priced list with
// a subtotal per semi-finished article, the operation and material sums,
// the total with its price per copy and a summary of the materials.

#include "framework/tervixformdevexunit.h"
#include "ui_vqnxtermeklap.h"

#include <QString>
#include <QVariant>

#include <vector>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGridDBTableView;
class TcxStyle;

namespace VQNXTermeklap {

// One row of the sheet; an empty QVariant leaves its cell empty. Tipus is
// the row's kind: "sor", "anyagsor", "ujtag", "ar", "total", a line's own
// kind or empty.
struct TSor {
    QString Cikkszam, Nev;
    QVariant Mennyiseg;
    QString Me;
    QVariant Norma, Ora, Ar, Total;
    QString Tipus;
    bool Link = false;
    QString KZW, Megjegyzes;
};

// The rows of the article-number lines Forras for Pld copies.
std::vector<TSor> Sorok(TDataSet* Forras, int Pld);
// "Összesen (1 234 567 pld)".
QString OsszesenSzoveg(int Pld);

// Prepares the lines of the calculation row for the title and shows the
// sheet modally.
void VQNXTermeklapMegnyitas(TDataSet* Munka, const QString& Cim);
// The quote editor's product sheet: the finished product "X"
// "0000-0000" named after the quote, then the sheet.
void AjanlatTermeklap(TDataSet* Munka, const QString& Cim);

}  // namespace VQNXTermeklap

class TVQNXTermeklapForm : public TTervixDevExForm, public Ui::TVQNXTermeklapForm {
    Q_OBJECT
public:
    explicit TVQNXTermeklapForm(QObject* AOwner = nullptr);
    ~TVQNXTermeklapForm() override;

    TClientDataSet* Sorok;
    TDataSource* SorokSource;
    TcxGridDBTableView* TableView1;
    TcxStyle *styleFelkeszCikkszam, *styleLink, *styleKisKitty, *styleBoldFont, *styleSargaBold, *styleSzurke,
        *styleSzurkeBold;

    // Fills the grid from the article-number lines Forras for Pld copies.
    void VQNXTermeklapKitoltes(TDataSet* Forras, int Pld);
    // The style of a cell of row Tipus (linked or not) in the column of
    // FieldName; nullptr: the grid's own.
    TcxStyle* Stilus(const QString& Tipus, bool Link, const QString& FieldName) const;
};
