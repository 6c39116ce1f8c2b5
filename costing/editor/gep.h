#pragma once
// "Gépek": the sheet-offset machines (gep, techkod 1) with their limits,
// norms and prices, the printing price table by sheet band and colours
// (gepar), the waste table (hozgep) and the tab-separated price import that
// replaces a machine's price table, archiving the old rows as XML in the
// general log. Closing the master tells the open forms that it changed.

#include "framework/tervixformdevexunit.h"
#include "ui_gep.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QLabel;
class QTabWidget;
class QWidget;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
class TcxDBRadioGroup;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

namespace Gep {

// One column of the price table: its field and its grid caption.
struct TArOszlop {
    QString Mezo;
    QString Felirat;
};

// The price-table columns shown for the installation and a machine of
// Werk printing units (ivtol first, then ar1 ... ar10, ar, stancar).
QList<TArOszlop> ArTablaOszlopok(const TNyomdaProfil& Profil, int Werk);
// The colour columns of the waste table shown (szin1 ... szin10).
QStringList HozTablaSzinOszlopok(const TNyomdaProfil& Profil, int Werk);
// The columns the price file must have, in the order they are checked:
// ivtol, stancar, ar, ar1 ... ar10, each when the price table shows it.
QList<TArOszlop> ImportOszlopok(const TNyomdaProfil& Profil, int Werk);
// The file's name of a column: the field in upper case.
QString ImportNev(const TArOszlop& Oszlop);
// "\r\n" + NAME + " = " + caption, for each column.
QString ImportSugo(const QList<TArOszlop>& Oszlopok);
// A cell of the price file as a number: blanks dropped, a comma taken as
// the decimal point; a text that is no number raises.
double ImportSzam(const QString& Szoveg);

// Reads the tab-separated price file (windows-1250, first row the column
// names) into one row per data line, a value per column (Null for an
// empty cell). Raises the import's messages: a missing column, no data
// row, an empty ivtol, a bad number.
QList<QVariantList> ArFajlBeolvasas(const QString& FileName, const QList<TArOszlop>& Oszlopok);
// Replaces the machine's price table by the rows in one transaction: the
// old rows are written as XML into the general log and deleted, the new
// ones inserted. Any failure rolls everything back and raises.
void ArakCsereje(int GepKod, const QList<TArOszlop>& Oszlopok, const QList<QVariantList>& Sorok);

// True when some part uses the machine.
bool GepHasznalatban(int GepKod);
// Copies the machine with its price and waste tables (and, with plate
// prices by band, its plate prices) in one transaction; the copy is named
// after the source with " (*)" and is never the default. Returns its code.
int GepMasolas(int GepKod, const TNyomdaProfil& Profil);
// Makes the machine the only default sheet-offset machine.
void AlapertelmezettGep(int GepKod);

}  // namespace Gep

class TGepForm : public TTervixDevExForm, public Ui::TGepForm {
    Q_OBJECT
public:
    explicit TGepForm(QObject* AOwner = nullptr);
    ~TGepForm() override;

    TTervixQuery *qGep, *qGepar, *qHozgep;
    TDataSource *dsGep, *dsGepar, *dsHozgep;

    TcxGridDBTableView *tvGep, *tvAr, *tvHoz;

    void UjGepClick();
    void MasolasClick();
    void TorlesClick();
    void AlapertelmezettClick();
    void LemezArakClick();
    void ExportClick(TTervixQuery* Query);
    void ArImportClick();
    // The columns of both tables shown for the current machine's werk.
    void OszlopLathatosag();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void Beallitas();
    void GepValtas();
    void GepFrissites(int Kod);
};

// Shows the machine master modally.
void GepTorzsMegnyitas();
