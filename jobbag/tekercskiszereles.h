#pragma once
// Packing finished rolls of a roll-label job bag into numbered collector
// boxes at the machine: a box is opened, a batch of rolls opened, closed
// with the finished quantity and moved into the box, the full box closed and
// the next one opened, with the chosen labels printed at each step. Roll
// and box numbers run from 1 per job bag and are taken under a lock of the
// job bag, so two machines packing one job bag never get the same number.

#include "framework/tervixformdevexunit.h"
#include "ui_tekercskiszereles.h"
#include "ui_kiszerelespld.h"
#include "ui_kiszerelesaktivdoboz.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TPgConnection;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxDBSpinEdit;
class TcxProgressBar;

namespace Tekercskiszereles {

struct TSzamozott {
    int Kod = 0;
    int Szam = 0;
};

// The database steps, each one transaction on the connection (the global
// one when null); inside an open transaction they nest in it.
// A new open box with the job bag's next box number.
TSzamozott DobozNyitas(int Taska, const QString& Rogzito, TPgConnection* C = nullptr);
// Db open rolls of the box with the job bag's next roll numbers.
QList<TSzamozott> TekercsNyitas(int Taska, int DobozKod, int Db, const QString& Rogzito,
                                TPgConnection* C = nullptr);
// The closed rolls of the box; -1 when the box is gone.
int DobozTekercsDb(int DobozKod, TPgConnection* C = nullptr);

// Name shown for a label template of a kind (1 roll labels, 2 box labels):
// the stored template, else "Alapértelmezett: " and the kind's default,
// else "Nincs címke megadva!"; Hasznalt gets the code used (-1 for none).
QString CimkeNev(const QVariant& Kod, int Tipus, int& Hasznalt);
// The progress text: packed / ordered (percent cut to two decimals, 0
// when nothing was ordered).
QString StatSzoveg(qint64 Pld, qint64 Rendelt);

// The window for the job bag; open boxes are offered first.
void TekercsKiszerelesMegnyitas(int Taska);
// The finished-quantity dialog; true on OK.
bool KeszMennyisegBekeres(int& Pld);
// The open-box chooser on the data set; true on OK, positioned on the row.
bool AktivDobozValasztas(TDataSet* Dobozok);

// The splice label template; -1 until the first window reads the option.
extern int ToldoCimkeKod;

}  // namespace Tekercskiszereles

class TTekercskiszerelesForm : public TTervixDevExForm, public Ui::TTekercskiszerelesForm {
    Q_OBJECT
public:
    explicit TTekercskiszerelesForm(QObject* AOwner = nullptr);
    ~TTekercskiszerelesForm() override;

    int FTaska = 0;
    int FAktivDoboz = 0;
    QList<int> Sorszamok;
    TTervixQuery *Taskaadatok, *Tekercsek;
    TClientDataSet* AktivTekercs;
    TDataSource *dsTaskaadatok, *dsAktivTekercs;
    TcxGridDBTableView* TableView1;

    // Opens the data of the job bag (inserting its settings row when
    // missing) and, with a box, its open rolls.
    void Megnyitas(int Taska, int AktivDoboz);
    void SetGombok();
    void SetDobozba();
    // The closed rolls of the active box; when the box is gone the message,
    // the active box cleared and -1.
    int GetAKtivDobozTekercs();
    void SetCimkeNevek();
    void RefreshStat();

    void btnDobozNyitoClick();
    void btnNyitoClick();
    void btnZaroClick();
    void Tekercszaras(int Pld);
    void btnDobozZaroClick();
    void DobozZaras();
    void btnTorolClick();
    void btnUjranyomtatClick();
    void btnToldasClick();
    void btnBeallitasClick();
    void btnListaClick();
    void Szamlalo(const QString& Mezo, int Lepes);
    void CimkeValasztas(const QString& Mezo, int Tipus);

    // The label codes in use (after SetCimkeNevek), by settings column.
    int CimkeKod(const QString& Mezo) const;
    int Beallitas(const QString& Mezo) const;
    bool Kell(const QString& Mezo) const;
    // Stat figures shown: closed boxes, closed rolls, packed, ordered.
    qint64 StatDobozok = 0, StatTekercsek = 0, StatPld = 0, StatRendelt = 0;

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void AktivTorles(int Kod);
    std::map<QString, int> FCimkek;
};

class TKiszerelesPldForm : public TTervixDevExForm, public Ui::TKiszerelesPldForm {
    Q_OBJECT
public:
    explicit TKiszerelesPldForm(QObject* AOwner = nullptr);
    ~TKiszerelesPldForm() override;
    int Pld = 0;
    void SetPld(int Value);
};

class TKiszerelesAktivDobozForm : public TTervixDevExForm, public Ui::TKiszerelesAktivDobozForm {
    Q_OBJECT
public:
    explicit TKiszerelesAktivDobozForm(QObject* AOwner = nullptr);
    ~TKiszerelesAktivDobozForm() override;
    TDataSource* dsDobozok;
    TcxGridDBTableView* TableView1;
    void SetDobozok(TDataSet* Dobozok);
};
