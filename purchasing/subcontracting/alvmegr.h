#pragma once
// Subcontract orders: the copy of an order, and one version of its order
// letter in the making. The letter is filled as a new letter from its order
// or as a copy of an earlier letter, kept in memory with its shipments,
// other billable items and part parameters, and saved as a new numbered
// version: a saved letter is never changed again.

#include "framework/tervixformdevexunit.h"
#include "ui_alvmegr.h"

#include <QObject>
#include <QString>

class TAlvMuveletMezo;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

// One letter being made (the editor's data).
class TAlvMegrLevel : public QObject {
    Q_OBJECT
public:
    explicit TAlvMegrLevel(QObject* AOwner = nullptr);
    ~TAlvMegrLevel() override;

    TClientDataSet* Alvmeg;        // the letter, one row (the columns of alvmegr)
    TClientDataSet* tAlvAl;        // shipments
    TClientDataSet* TAlvAr;        // other billable items
    TClientDataSet* Alvparamtag;   // part parameters

    int RendKod() const { return FRendKod; }

    // A new letter of the order for the subcontractor, its contact and the
    // job bag (internal number).
    void UjLevel(int RendKod, int Partner, int Nev, int Taska);
    // A letter as a copy of letter Forras: Partner above 0 (when it differs)
    // and Nev 0 or more take another subcontractor and contact; Datum sets
    // both dates to today; from Verzio 2 on the subject is "módosítás".
    // False when the source letter does not exist.
    bool Masolat(int Forras, int RendKod, int Partner, bool Datum, int Taska, int Verzio, int Nev);

    // Saves the letter with its rows as a new letter and updates its order
    // (version + 1, dates and description), all or nothing; the code of the
    // new letter. Errors are raised and leave the letter in memory.
    int Mentes();
    // Another subcontractor on the letter being edited: its name, address
    // and phone.
    void PartnerValtas(int Partner);

private:
    void Uritas();
    void PartnerAdatok(int Partner);
    void NevAdatok(int Nev);
    int FRendKod = 0;
};

// "Alvállalkozói megrendelés": the editor of one letter version; its result
// 0 cancelled, 1 saved only ("Csak mentés"), 2 saved and the letter made
// ("Létrehoz").
class TAlvMegrForm : public TTervixDevExForm, public Ui::TAlvMegrForm {
    Q_OBJECT
public:
    explicit TAlvMegrForm(QObject* AOwner = nullptr);
    ~TAlvMegrForm() override;

    TAlvMegrLevel* Level;
    TTervixQuery* Nev;   // the subcontractor's contacts
    TDataSource *dsAlvmeg, *dsAlval, *dsAlvar, *dsAlvparamtag, *dsNev;
    TcxGridDBTableView *tvSzallitas, *tvEgyeb, *tvParameterek;
    TAlvMuveletMezo* Muvelet;   // the operation field's lists
    int FEredmeny = 0;

    // The contacts of the letter's partner and the job bag's files.
    void Megjelenites();
    // "Létrehoz" (Letrehoz) and "Csak mentés".
    void BitBtn1Click(bool Letrehoz);
    void btnMegnezClick();
    void btnPartnerClick();
    void btnUjHelyClick(bool Modosit);
    void btnParameterekClick();
    // "Kezdő/vége szöveg": the opening and closing texts, back as they were
    // when cancelled.
    void btnKezdoVegeClick();
    // "Utasítások": the job bag's instruction memos appended to the
    // description as HTML.
    void btnUtasitasokClick();
    void RefreshFajlokLista();
    void SaveFajlokLista();
};

namespace AlvMegr {

// A new letter of the order, or a copy of letter Forras, in the editor;
// its result. Above 0 the order has taken the letter's version.
int UjAlvMegrendeles(int RendKod, int Partner, int Nev, int Taska);
int AlvMegrendelesMasolas(int Forras, int RendKod, int Partner, bool Datum, int Taska, int Verzio, int Nev);
// The code of the letter the editor saved last (0 before any).
int UtolsoMentettLevel();

// The mail subject of a letter: rendkod + ". megrendelés ( T:" + job bag +
// ". " + title + ") " + subject.
QString LevelTargy(TDataSet* Level, int Taska);

// A copy of order Forras with Partner, Nev (-1: the source's) and job bag
// Taska (empty: the source's): state 0, version 0, no network token. Shows
// "A rendelés nem található!" and gives false when there is no source.
bool AlvrendMasolas(int Forras, int Partner, int Nev, const QString& Taska, int& UjKod);

// The closing text with every "<TASKASZAM>" (in any case) replaced by the
// job-bag number.
QString VegeSzoveg(const QString& Sablon, const QString& Taskaszam);

// The order and letter dates as the letter stores them ("yyyy.mm.dd.").
QString DatumSzoveg(const QVariant& Datum);

}  // namespace AlvMegr
