#pragma once
// The VQNX product's article numbers in the customer engine: the product
// prefix split into its parts, a category's new or existing serial checked
// against the engine and reserved in the database, and the customer order
// of a job bag sent.

#include "platform/core/exceptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;

// A refused article number (a serial that does not fit, an unknown
// category).
class EVQNXCikkszamHiba : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EVQNXCikkszamHiba"); }
};

namespace VQNXCikkszamFeladas {

// The product prefix P: with 11 or more characters the first, the second
// and the rest; else nothing, the first and the rest.
struct TElotag {
    QString EloElo, Elo, Termek;
};
TElotag ElotagFelbontas(const QString& P);

// Jel + "-" + the serial in four digits ("AB-0007"); a serial of five
// digits does not fit and raises.
QString CikkszamSzoveg(const QString& Jel, int Sorszam);

// A semi-finished article to document: its number (the document id), code,
// name, store, cost centre and subcontractor with its price.
struct TFelkesz {
    int Felkeszkod = 0;
    QString Cikkszam, Nev;
    int Raktar = 0, Ktghely = 0, Ugyf = 0;
    double Alvar = 0;
};

class TCikkszamFeladas {
public:
    // Test mode: every article counts as known and nothing is sent or stored.
    bool Teszt = false;
    // The log lines, also written to the program's log.
    QStringList Naplo;
    // The name of the last article the engine knew.
    QString UtolsoNev;
    // Told every log line (the dialog's memo).
    std::function<void(const QString& Sor)> OnNaplo;

    // A log line: kept, told and written to the program's log.
    void Log(const QString& Sor);

    // True when the engine knows the article.
    bool CheckCikkszam(const QString& Cikkszam);
    // "Új": from the category's last serial (1 when 0) the first number the
    // engine does not know goes into job bag Taska and becomes the
    // category's serial, in one transaction that holds the category row;
    // after 20 known ones the serial reached is stored and "" returned.
    QString UjCikkszam(int Kategoria, int Taska);
    // "Meglévő": the number of serial Sorszam into job bag Taska when the
    // engine knows it; else "" and Hiba names it.
    QString MeglevoCikkszam(int Kategoria, int Sorszam, int Taska, QString& Hiba);
    // "3. Megrendelés feladása": job bag Taska's order of the product
    // KCikkszam (one of the lines' article numbers) for Pld copies; false
    // and Hiba on a refusal or a failed send.
    bool MegrendelesFeladas(int Taska, const QString& KCikkszam, const QStringList& Cikkszamok, double Pld,
                            QString& Hiba);

    // Creates the article of the current record of Cikk (an article record
    // of the link) in the engine and checks that it is there. A code over
    // 20 characters is refused before anything is sent; a cut article
    // (Vagott) first takes the classification, ledger numbers, store, unit,
    // statistics code and weight of its base article Alapcikkszam. False
    // and Hiba when it was not created.
    bool FelkeszCikkLetrehozas(TDataSet* Cikk, bool Vagott, const QString& Alapcikkszam, QString& Hiba);

    // "2. Dokuk feladása" of one article: the header and the component
    // lines of Sorok (the article-number lines) whose semi-finished number
    // is the article's, then the approval; a failed step deletes the
    // document in the engine. False on any failure.
    bool DokuFeladas(const TFelkesz& F, TDataSet* Sorok);
};

}  // namespace VQNXCikkszamFeladas
