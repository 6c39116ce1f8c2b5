#pragma once
// Installations 238 and 240: job bags imported from the customer's order
// system. The order changes it sends (quantity, due date) accepted into the
// job bag, the template mark of a part number, the material charges made
// from the parts, and the job file of the binding line (WST).

#include "framework/tervixformdevexunit.h"
#include "ui_vjbtaska.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class TDataSet;
class TDataSource;
class TPgTransaction;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBTableView;

namespace VJBTaska {

// The change rows of a job: its lot (the job bag's rendszam), solution id
// and line number; "NEW" and empty states left out, the newest first.
extern const char* const ValtozasSQL;

// One change row as the acceptance reads it.
struct TValtozas {
    int Id = 0;
    QString Allapot;           // orderstatus
    bool Feldolgozva = false;  // tervixprocessed "Y"
    bool MennyisegValtozott = false;
    double Mennyiseg = 0;
    bool DatumValtozott = false;
    QDateTime Datum;
};

// What the rows ask for, the newest first: the newest SENT quantity and
// due-date change, the unprocessed SENT rows to mark as skipped, and the
// newest CNCL row.
struct TTeendok {
    int MennyisegId = 0;  // 0: none
    bool MennyisegFeldolgozva = false;
    double Mennyiseg = 0;
    int DatumId = 0;
    bool DatumFeldolgozva = false;
    QDateTime Datum;
    QList<int> Atugrando;
    bool VanStorno = false;
    bool StornoFeldolgozva = false;
    bool VanTeendo() const { return (MennyisegId && !MennyisegFeldolgozva) || (DatumId && !DatumFeldolgozva); }
};
TTeendok Teendok(const QList<TValtozas>& Sorok);

// The change rows of the job bag of internal number Szam, the newest first.
QList<TValtozas> Valtozasok(int Szam);

// Marks change row Id as processed (Visszaallitas: unprocessed again) with
// the job number and a log line; false when the row already is so.
// In a transaction of its own; inside an open one it is refused.
bool ValtozasFeldolgozasJeloles(int Id, const QString& Taskaszam, const QString& Szoveg, bool Visszaallitas);
// The same inside the caller's transaction.
bool ValtozasFeldolgozasJeloles(TPgTransaction& Tr, int Id, const QString& Taskaszam, const QString& Szoveg,
                                bool Visszaallitas);

// "Mennyiségi/dátum változás elfogadása" on the editor's job bag and
// calculation records: the new due date and copies posted and the rows
// marked, all in one transaction. Returns the summary shown (empty when
// nothing was done).
QString ValtozasElfogadas(TDataSet* Taska, TDataSet* Munka);

// The manual marks of a row ("Sikeres módosítás!"); nothing when the row's
// state would not change.
void KezziJeloles(int Id, const QString& Taskaszam, bool Visszaallitas);

// "Módosítás": switches the template mark of the editor's job bag; another
// template of the part number loses its mark in the same transaction.
void SablonModositas(TDataSet* Taska);

// A charge of the job bag is issued (state other than 0 and 90).
bool VaneKiadott(int Szam);

// The sheets a part's charge asks for: gross sheets over the cuts, rounded
// up; a part without cuts counts its sheets uncut.
int TerhelesIvek(double Biv, int Vagas);

// "Új igénylés": the job bag's charges (after the user's yes, marked deleted
// when none is issued) replaced by one per part of calculation MunkaKod, in
// one transaction. False when nothing was written. Either way to-do type 4
// is among the editor's touched types.
bool UjTerheles(int Szam, int MunkaKod, const QDateTime& Szallitas);

// "Törlés": every charge of the job bag marked deleted after the user's yes,
// unless one is issued.
bool TerhelesTorles(int Szam);

// The WST job file of the job bag (UTF-8 XML) and its writing into Mappa
// (tervix4.ini [Tervix] "WSTDir" when empty); returns the file's name.
QByteArray WSTTartalom(int Szam);
QString WSTFeladas(int Szam, const QString& Mappa = QString());

}  // namespace VJBTaska

// The editor's page of the customer's product data and order changes.
class TVJBTaskaForm : public TTervixDevExForm, public Ui::TVJBTaskaForm {
    Q_OBJECT
public:
    explicit TVJBTaskaForm(QObject* AOwner = nullptr);
    ~TVJBTaskaForm() override;

    TDataSource* DataSource1;
    TTervixQuery* q_valtozas;
    TDataSource* dsValtozas;
    TcxGridDBTableView* tvValtozas;
    // The editor's job bag and calculation, and the editor itself when
    // hosted (the print buttons and the charges go through it).
    void SetTaskaAdatok(TDataSet* Taska, TDataSet* Munka, TTaskaForm* Form = nullptr);
    // The job bag loaded: the identifying edits of an imported one read-only,
    // the template label, the change rows (their page shown when any).
    void Betoltes();
    void SetSablonkent();
    void ValtozasokMegnyitasa();

    void btnElfogadasClick();
    void btnSablonClick();
    void btnWSTClick();
    void btnCodeCimClick();
    // The editor's job-bag print with the sheet's simplified bands, the
    // bands restored however the print ends.
    void btnEgyszerusitettClick();
    // The job bag's box labels; bundle labels of "code version", logged.
    void btnCimkeClick();
    void btnKotegcimkeClick();
    // The job bag saved and checked, then its pallet identifier sheets.
    void btnRaklapClick();

private:
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    TDataSet* FMunka = nullptr;
    TTaskaForm* FTaskaForm = nullptr;

private:
    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnSpecifikacio_clicked();
    void on_btnStatus_clicked();
    void Kezzel(bool Vissza);
    void Munkara(void (*Megnyitas)(const QString&));
};

namespace VJBTaska {

// Builds the page into the job-bag editor (installations 238, 240).
TVJBTaskaForm* VJBTaskaFormLetrehozas(TTaskaForm* Form);
// Registers the editor extension and the hooks of the part and proof checks.
void Initialization();

}  // namespace VJBTaska
