#pragma once
// Tool order letters and scrapping letters: a new order letter for a tool
// or a copy of a registered one, registered in stancrendeles with the
// rendered letter stored under type "stancrendeles" and handed to the
// e-mail composer; the list of a tool's letters; the scrapping list with
// its state buttons and the letter that asks the customer.

#include "framework/tervixformdevexunit.h"
#include "ui_ujstancrendeles.h"
#include "ui_stancrendeles.h"
#include "ui_stancselejtezes.h"
#include "ui_stancselejtemail.h"

#include <QString>
#include <QStringList>

#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixLevel;
class TTervixLevelSzotar;
class TTervixQuery;
class TcxCheckListBox;
class TcxComboBox;
class TcxGrid;
class TcxGridDBTableView;

namespace StancRendeles {

inline const char* const LevelTipus = "stancrendeles";

bool StancRendelesLevelKeszites(int StancKod, QObject* Hivo);
bool StancRendelesMasolas(int LevelKod, QObject* Hivo);
void StancRendelesekMegjelenitese(int StancKod, const QString& KategNev, QObject* Hivo);
void StancSelejtezesMegjelenites(const QString& KategNev);

// The body and subject of a registered letter (Rendeles: its stancrendeles
// row): the stored letter rows, or for letters of the older form the
// generated body.
void LevelTorzs(TDataSet* Rendeles, QString& Html, QString& Targy);
// The older form's body (empty on any error).
QString RegiLevelTorzs(TDataSet* Rendeles);
// "Megnéz" (Elkuld false) and "Elküld".
void LevelMegnezes(TDataSet* Rendeles, bool Elkuld);
// The scrapping list's SQL.
QString SelejtezesSQL();
// "Nincs adat!" for no date or 1900.01.01, else "yyyy.mm.dd".
QString UtolsoFelhasznalasSzoveg(const QVariant& Datum);

}  // namespace StancRendeles

class TUjStancRendelesForm : public TTervixDevExForm, public Ui::TUjStancRendelesForm {
    Q_OBJECT
public:
    explicit TUjStancRendelesForm(QObject* AOwner = nullptr);
    ~TUjStancRendelesForm() override;

    TClientDataSet* Level;
    TClientDataSet* Parameterek;
    TTervixQuery *Sablonok, *Nev, *Stanc;
    TTervixLevelSzotar* szotaral;
    TDataSource *dsLevel, *dsParameterek, *dsNev;
    TcxGridDBTableView* tvParameterek;
    std::unique_ptr<TTervixLevel> FTervixLevel;
    int FStancKod = -1;

    bool CreateLevel(int StancKod);
    bool Levelmasolas(int LevelKod);
    void ParameterFeltoltes();
    void FajlListaFeltoltes();
    // "OK": the letter's code, 0 when the user declined.
    int OkClick();
    void LevelEpites(int Kod);
    void NevValtozas();
    void HataridoNoveles(int Nap);

private:
    bool StancNyitas(int StancKod);
    bool SablonBeallitas(int SablonKod, bool Valasztas);
    void TargyLista();
};

class TStancRendelesForm : public TTervixDevExForm, public Ui::TStancRendelesForm {
    Q_OBJECT
public:
    explicit TStancRendelesForm(QObject* AOwner = nullptr);
    ~TStancRendelesForm() override;
    TTervixQuery* Rendelesek;
    TDataSource* dsRendelesek;
    TcxGridDBTableView* tvRendelesek;
    int FStancKod = 0;
    void Megnyitas(int StancKod);
    void UjClick();
    void MasolasClick();
    void TorlesClick();

protected:
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;

private:
    bool FElsoMegjelenes = true;
};

class TStancSelejtezesForm : public TTervixDevExForm, public Ui::TStancSelejtezesForm {
    Q_OBJECT
public:
    explicit TStancSelejtezesForm(QObject* AOwner = nullptr);
    ~TStancSelejtezesForm() override;
    TTervixQuery* Lista;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    QString FKategNev;
    int AktKod() const;
    void Frissites();
    void AllapotClick(const QString& Allapot);
    // "E-mail küldése".
    void EmailClick();
    // The letter of the ticked items (tool code, text) to the customer.
    QString SelejtLevel(const QString& Cegnev, const QList<QPair<int, QString>>& Tetelek);
};

class TStancSelejtEmailForm : public TTervixDevExForm, public Ui::TStancSelejtEmailForm {
    Q_OBJECT
public:
    explicit TStancSelejtEmailForm(QObject* AOwner = nullptr);
    ~TStancSelejtEmailForm() override;
};
