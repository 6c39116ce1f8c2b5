#pragma once
// The internal messages tied to one record (a job bag "TSK", a quote "AJ",
// a project "PRJ"): the list with its recipients ("Saját üzenetek"), modal
// or embedded in a host window; the printed message; the reminder dialog
// on one recipient row ("Figyelmeztetés").

#include "framework/tervixformdevexunit.h"
#include "ui_taskauzenetek.h"
#include "ui_figyel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QDateTimeEdit;
class QSpinBox;
class QStackedWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBTreeList;
class TcxGrid;
class TcxGridDBTableView;

namespace TaskaUzenetek {

// The list query of a type code (the type and tsz bound).
QString ujSQL();
// The stored query of a window embedded without a type: one row per
// recipient of the job-bag messages of the number.
QString BeagyazottSQL();
// The proposal of "Új üzenet": text and recipient by the record type.
struct TJavaslat {
    QString Szoveg;
    int Cimzett = -1;
};
TJavaslat UjUzenetJavaslat(const QString& Adattipus, const QString& Tsz);
// The printed message's lines (title, fields, text, recipients, footer).
QStringList UzenetNyomtatasSorok(int Uzenet, const QDateTime& Nyomtatva);
// Prints one message on the default printer.
void UzenetNyomtatas(int Uzenet);

}  // namespace TaskaUzenetek

class TTaskaUzenetekForm : public TTervixDevExForm, public Ui::TTaskaUzenetekForm {
    Q_OBJECT
public:
    explicit TTaskaUzenetekForm(QObject* AOwner = nullptr);
    ~TTaskaUzenetekForm() override;

    QString FAdattipus;
    QString FTsz;
    bool FTarolt = false;   // embedded without a type: the stored query

    TTervixQuery *qUzenet, *qCimzett;
    TDataSource *dsUzenet, *dsCimzett;
    TcxGridDBTableView *tvUzenet, *tvCimzett;

    // Prepares the query for the type code.
    void ujSQL(const QString& aAdattipus);
    void SetUzenet(const QString& aTsz);
    void Megnyitas();
    void SorValtozas();
    void NezetValtas();
    void OlvasClick();
    void FrissitesClick();
    void UjUzenetClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool FListaNezet = false;
};

// The reminder of one recipient row (ertesites) being edited.
class TFigyelForm : public TTervixDevExForm, public Ui::TFigyelForm {
    Q_OBJECT
public:
    explicit TFigyelForm(QObject* AOwner = nullptr);
    ~TFigyelForm() override;

    // The row's values into the controls and back (the caller posts).
    void Betoltes(TDataSet* Ertesites);
    void Mentes(TDataSet* Ertesites);
    // "30p", "1ó", "1n": added to the reminder time (an empty one counts as
    // the zero date); "Most": now.
    void Noveles(qint64 Masodperc);
    void Most();

private:
    QDateTime FIdo;   // invalid: empty
};

namespace TaskaUzenetek {

// The messages of one record, modal; "Nincs kapcsolt üzenet." when none.
void TaskaUzenetekMegnyitas(const QString& aAdattipus, const QString& aTsz);
// The window for a host, without "Bezárás"; the host calls SetUzenet.
TTaskaUzenetekForm* TaskaUzenetekBeagyazas(const QString& aAdattipus);

}  // namespace TaskaUzenetek
