#pragma once
// A job bag's customer box labels ("Címkék"): numbered box labels in the
// layout of the customer's label type, each printed label recorded in
// taskacimke (normal, overproduction, reprint, test); weight, bag and
// bundle labels beside them; the reprint reason dialog.

#include "framework/tervixformdevexunit.h"
#include "ui_cimkek.h"
#include "ui_cimkeok.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class TDataSource;
class TRCimkekForm;
class TTervixQuery;
class TcxGridDBTableView;

// "Újranyomás": the serial range and the reason of a reprint.
class TCimkeOkForm : public TTervixDevExForm, public Ui::TCimkeOkForm {
    Q_OBJECT
public:
    explicit TCimkeOkForm(QObject* AOwner = nullptr);
    ~TCimkeOkForm() override;
    // "Az ok megadása kötelező!" without a reason; closes with OK otherwise.
    void btnOkClick();
};

class TCimkekForm : public TTervixDevExForm, public Ui::TCimkekForm {
    Q_OBJECT
public:
    explicit TCimkekForm(QObject* AOwner = nullptr);
    ~TCimkekForm() override;

    // Opens the job bag's labels and row for user Felhasznalo.
    void Megnyitas(int Taska, const QString& Felhasznalo);
    // "Frissítés": both queries reopened, the next serial and the status.
    void Frissites();

    // A new label recorded (and printed with Nyomtat); its serial.
    int UjCimkek(bool Nyomtat, bool Teszt);
    // Db new labels in one transaction, unprinted; their serials.
    QList<int> UjCimkeSorozat(int Db);
    // The current label in its partner's layout.
    void PrintCimke();
    // Every label whose serial lies in Tol..Ig and whose type is "RP"
    // exactly when Ujra is set, newest first.
    void printsokcimke(int Tol, int Ig, bool Ujra);
    int Nextszam() const;
    int NextTaskasorszam() const;
    int KeszCimkek() const;
    // The job's boxes: pld / dobozban rounded up, 0 below one a box.
    int Dobozok() const;

    void btnEgyUjClick();
    void btnTesztClick();
    void btnTobbUjClick();
    void btnOsszesClick();
    void btnUjranyomtatasClick();
    void btnTobbUjranyomtatasClick();
    void btnSulyClick();
    void btnZacskoClick();

    TTervixQuery* qCimkek = nullptr;
    TTervixQuery* qTaska = nullptr;
    TcxGridDBTableView* tvCimkek = nullptr;
    int Cimketipus = 0;

private:
    // Copies every "N" row (or the current row with Egy) of Tol..Ig as an
    // "RP" row with the reason and prints it.
    void Ujranyomtatas(bool Egy);
    bool MeretFigyelmeztetes();
    int FTaska = 0;
    bool FVomba = false;
    QString FFelhasznalo;
    TDataSource* FCimkekSource = nullptr;
    std::unique_ptr<TRCimkekForm> FLayouts;
};

namespace Cimkek {

// The dialog of the job bag for the user, shown modally and freed.
void CimkekMegnyitas(int Taska, const QString& Felhasznalo);
// A new label row of the job bag in one transaction under its row lock:
// "T" with serial and box 0; else the next box number, the partner's own
// serial (taken and advanced in one statement) or the next of the job bag,
// "OP" once the "N" rows reach the job's boxes. Raises for a missing job bag.
struct TUjCimke {
    int Kod = 0;
    int Szam = 0;
    QString Tipus;
};
TUjCimke CimkeRogzites(int Taska, bool Teszt, const QString& Felhasznalo);
// Db new label rows in one transaction, numbered one after the other as Db
// calls of CimkeRogzites number them, written by one statement.
QList<TUjCimke> CimkekRogzitese(int Taska, int Db, bool Teszt, const QString& Felhasznalo);
// Copies bundle labels of the text and its barcode on the default printer.
void KotegCimkeNyomtatas(const QString& Szoveg, int Peldany);

// The values the layouts print.
// "05  Jan 2021": the day, a blank, the month between blanks, the year.
QString AngolDatum(const QDate& Datum);
// Prefix and the serial led by zeros to 7 digits (its first 7 when longer).
QString SorszamVonalkod(const QString& Elotag, int Szam);
// The part of the item number before its first full stop, its last five
// characters when it has six or more; empty without a full stop.
QString RovidCikkszam(const QString& Kod);
// The item number led by zeros to 10 characters (its first 10 when longer).
QString HosszuCikkszam(const QString& Kod);
// pld / dobozban rounded up; 0 when dobozban is below 1.
int DobozSzam(double Pld, int Dobozban);
// The customer order and the position of "order-position": without "-"
// the order is empty and the whole text is the position.
QPair<QString, QString> RendelesPozicio(const QString& CustPo);
// The DataMatrix text "!M<code>;!C<charge>;!I<version>;!Q<qty>;".
QString DataMatrixSzoveg(const QString& Kod, const QString& Charge, const QString& Verzio, int Db);
// "9D", the year in two digits and the week of the year in two digits.
QString AdatKod(const QDate& Datum);

}  // namespace Cimkek
