#pragma once
// Order letters of cliché sets ("Klisé rendelés"): a new letter for a set or
// a copy of a registered one, registered in kliserendeles with the rendered
// letter stored under type "kliserendeles", the set moved to state 10 and
// the letter handed to the e-mail composer; and the actions of the
// register's order tab.

#include "framework/tervixformdevexunit.h"
#include "ui_ujkliserendeles.h"

#include <QString>

#include <memory>

class QWidget;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixLevel;
class TTervixLevelSzotar;
class TTervixQuery;
class TcxCheckListBox;
class TcxGrid;
class TcxGridDBTableView;

namespace UjKliseRendeles {

// The record type of the attachments, notes and e-mails of a set, and the
// letter type of the stored letters.
inline const char* const KSET = "KSET";
inline const char* const LevelTipus = "kliserendeles";

// The first letter upper case, the rest lower case.
QString Nagybetus(const QString& s);

bool Kliserendeles_Uj_Level(int SetKod, QWidget* Hivo);
bool Kliserendeles_Masolas(int LevelKod, QWidget* Hivo);
// "Törlés" of the current active letter after the question.
bool RendelesTorles(TDataSet* Rendelesek);
// "Megnéz" (Elkuld false) and "Elküld" of the current letter.
void LevelMegnezes(TDataSet* Rendelesek, bool Elkuld);
void KimenoEmailek(int LevelKod);

}  // namespace UjKliseRendeles

class TUjKliseRendelesForm : public TTervixDevExForm, public Ui::TUjKliseRendelesForm {
    Q_OBJECT
public:
    explicit TUjKliseRendelesForm(QObject* AOwner = nullptr);
    ~TUjKliseRendelesForm() override;

    TClientDataSet* Level;        // the letter record
    TClientDataSet* Parameterek;  // cimke, adat
    TTervixQuery* Sablonok;       // templates of kind 8
    TTervixQuery* Nev;            // contacts of the addressee
    TTervixQuery* SetAdat;        // the set with its names and counts
    TTervixLevelSzotar* szotaral;
    TDataSource *dsLevel, *dsParameterek, *dsNev;
    TcxGridDBTableView* tvParameterek;
    std::unique_ptr<TTervixLevel> FTervixLevel;
    int FSetKod = -1;

    // A new letter for the set; false when it was not prepared (no dialog).
    bool CreateLevel(int SetKod);
    // A new letter from a registered one; false when it was not prepared.
    bool Levelmasolas(int LevelKod);
    // The parameter rows from the set (SetAdat open on it).
    void ParameterFeltoltes();
    void FajlListaFeltoltes();
    // "OK": after the question registers the letter, stores it, moves the
    // set to state 10 and opens the composer; the letter's code, 0 when the
    // user declined.
    int OkClick();
    // The letter's HTML built into FTervixLevel, stored under Kod.
    void LevelEpites(int Kod);
    void NevValtozas();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool SablonValasztas(int SablonKod, bool Kerdezve);
    bool SetNyitas(int SetKod);
    void TargyLista(const QStringList& Szavak);
};
