#pragma once
// The delivery-note print: the base of every layout (its datasets, copies
// and the tag binding, tag 1 the head, tag 2 a line) and the routines that
// pick the installation's layout, bind it to a note and print or preview it.
// One layout instance per class serves the whole program run.

#include <QObject>
#include <QString>
#include <QStringList>

class TDataSet;
class TQuickRep;
class TTervixQuery;

class TRSzallitoBaseForm : public QObject {
    Q_OBJECT
public:
    explicit TRSzallitoBaseForm(QObject* AOwner = nullptr);
    ~TRSzallitoBaseForm() override;

    int Kell = 0;
    TDataSet* Fo = nullptr;
    TDataSet* Al = nullptr;
    bool Proba = false;
    int DefaPld = 0;
    int AtveteliPld = 3;
    int BMargo = 0;
    QStringList peldanynevek;
    bool Elonezet = false;

    virtual TQuickRep* SzallitoReport() { return nullptr; }
    virtual TTervixQuery* SzallitoSQL() { return nullptr; }
    virtual TTervixQuery* SzallitoSQLAl() { return nullptr; }
    virtual void SzallitoBeallitasa() {}

    // Points every tag-1 text at Fo and every tag-2 text at Al.
    void Kotes();
    // The run prints from the layout's own queries (reopened for the
    // number), not from a caller's datasets (a test print, a finished-goods
    // note).
    bool SajatAdat();
    // The copy name of copy Pld (1-based); empty past the list.
    QString PeldanyNev(int Pld) const;

protected:
    // The copy names (one a line, trailing empty lines dropped) and the
    // number of copies (AlapPld when unset) from the options.
    void PeldanyBeallitasok(int AlapPld);
};

namespace RSzallito {

enum TSzallitoElrendezes {
    seAlap, seFendrok, seQuendra, seMolvTrax, seRuketta, seHurol, seTolvenk, seMorvak, seKelmDraxQVR
};

// The layout of an installation code.
TSzallitoElrendezes ElrendezesKodbol(int Nyomda);
// The class name of a layout.
QString ElrendezesNev(TSzallitoElrendezes E);

// The layout instance of the installation, made on first use.
TRSzallitoBaseForm* SzallitoFormLetrehozasa();
// Binds the layout to the datasets for one run; not a test print: the
// layout's own queries are closed and get the number.
void SzallitoElokeszites(TDataSet* Al, TDataSet* Fo, bool Proba, int Szam);
// Prepares and prints (Nyomtat) or previews the note on the delivery-note
// print target.
void SzallitoReportNyomtatas(TDataSet* Al, TDataSet* Fo, bool Proba, bool Nyomtat, int Szam);
// The stored note Szam from the layout's own queries.
void SzallitoNyomtatas(int Szam, bool Nyomtat);
// The stored note Szam into the PDF file Fajl; false when it was not written.
bool SzallitoPdfbe(int Szam, const QString& Fajl);
// The identifier of the QR codes: installation, kind, number and check sum.
QString Azonosito(int Fajta, int Szam);

// Drops the layout instances (tests switch installations).
void Felszabaditas();

}  // namespace RSzallito
