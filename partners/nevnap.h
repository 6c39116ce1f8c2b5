#pragma once
// The Hungarian name-day calendar: the list of days with their first names
// (a small table of our own built in; the full list from the data file an
// installation supplies), and the dialog that finds the days of a first name.

#include "framework/tervixformdevexunit.h"
#include "ui_nevnap.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QComboBox;
class TNevnap {
public:
    // Lines of windows-1250 text separated by CR LF, each "mmdd=Name,Name".
    // Raises on a line of another form.
    void Betoltes(const QByteArray& Ansi);
    // Raises when the file cannot be read.
    void BetoltesFajlbol(const QString& FileName);
    int Count() const { return int(FSorok.size()); }
    // The names of the day as stored, empty when the day has no line.
    QString MaiNevnapok(const QDate& Datum) const;
    // The "mmdd" keys of the days whose names hold the text (case ignored),
    // comma-separated in calendar order; empty for an empty text.
    QString NevnapDatumok(const QString& Keresztnev) const;

private:
    QList<QPair<QString, QString>> FSorok;
};

namespace Nevnap {

// The full list an installation supplies: adatok/nevnap.txt beside the
// program.
QString AdatFajl();
// The shared list, made at the first call from the data file when there is
// one, else from the built-in table. Raises when neither can be read.
TNevnap& Lista();
// Frees the shared list; the next call reads it again.
void ListaFelszabaditas();
// "mmdd" as the dialog shows it: "01.03".
QString NapSzoveg(const QString& Kulcs);

}  // namespace Nevnap

class TNevnapForm : public TTervixDevExForm, public Ui::TNevnapForm {
    Q_OBJECT
public:
    explicit TNevnapForm(QObject* AOwner = nullptr);
    ~TNevnapForm() override;

    // Refills the day list from the first name.
    void KeresztnevChange();

private:
    void Init();
};

namespace Nevnap {

// The dialog for a contact's name: its words in the first-name combo, the
// second preselected when there are two or more, else the first. On OK true
// with the chosen first name and day text.
bool NevnapValasztas(const QString& Nev, QString& Keresztnev, QString& Nap);

}  // namespace Nevnap
