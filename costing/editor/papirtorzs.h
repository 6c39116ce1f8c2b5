#pragma once
// The sheet paper master ("Papírok"): paper kinds (tvxpapfo) and their items
// (tvxpapir), a new kind with all its size × grammage items at once, the
// deletion of a kind or of its items and the re-pricing of a kind's items
// over a grammage range, each in one transaction; its dialogs: the item
// ("Anyag"), the new kind ("Új papír"), the kind change ("Módosítás") and
// the re-pricing ("Átárazás").

#include "framework/tervixformdevexunit.h"
#include "ui_papirtorzs.h"
#include "ui_ujpapir.h"
#include "ui_ujpapfo.h"
#include "ui_papfomod.h"
#include "ui_ujar.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TQuickRep;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

namespace PapirTorzs {

// The price of a sheet: suly × kgar / 1000 × (x / M) × (y / M) rounded up
// by the decimals (0: an exact whole value also goes up by one).
double IvAr(double Suly, double KgAr, double X, double Y, double M, int Tizedes);
// The item dialog's own recalculations (sizes in mm; halves to even): the
// kg price of a sheet price (null when not positive) and the sheet price of
// a kg price (null when not positive).
std::optional<double> KgArIvArbol(double IvAr, double X, double Y, double Suly);
std::optional<double> IvArKgArbol(double KgAr, double X, double Y, double Suly);

struct TMeretSor {
    double X = 0, Y = 0;
};
struct TSulySor {
    int Suly = 0;
    double Volumen = 0;
};
struct TUjFajta {
    int Csoport = 0;
    QString Nev, Megjegyzes;
    double KgAr = 0, Volumen = 0, Nyomasmod = 0, Hozmod = 0;
    int Tizedes = 2;
};
// A new kind with an item for every size and, inside it, every grammage;
// the kind's code. One transaction.
int UjFajta(const TUjFajta& Fajta, const QList<TMeretSor>& Meretek, const QList<TSulySor>& Sulyok);

// The re-pricing of a kind: its new kg price and today's date, and the new
// prices of its items whose grammage lies in [Tol, Ig]. The limits are
// whole numbers as typed; a text that is none raises EConvertError before
// anything changes. One transaction; the number of items re-priced.
int Atarazas(int Kod, double UjKgAr, int Tizedes, const QString& Tol, const QString& Ig);

// The question before a kind is deleted.
QString FajtaTorlesKerdes(bool VanTetel);
// Deletes the kind's items, then the kind (Tetelekkel false: the items
// only), in one transaction; an error raises and nothing is deleted.
void FajtaTorles(int Kod, bool FajtaIs = true);
// The message of a failed delete.
QString TorlesHibaSzoveg(const QString& Hiba);

// The printed list "Kalkulációs anyagok - íves papírok": per kind its
// name, kg price, date and note, under it its items (the item data set
// follows the kind); the time of printing at the end.
void PapirLista(TQuickRep& Rep, TDataSet* Fajtak, TDataSet* Tetelek);

// Opens the master modally (from the pickers and menus).
void PapirTorzsMegnyitas();

}  // namespace PapirTorzs

class TPapirForm : public TTervixDevExForm, public Ui::TPapirForm {
    Q_OBJECT
public:
    explicit TPapirForm(QObject* AOwner = nullptr);
    ~TPapirForm() override;

    TTervixQuery *qPapFo, *qPapir;
    TDataSource *dsPapFo, *dsPapir;
    TTervixQuery* qCsoport;
    TcxGridDBTableView *tvFajta, *tvTetel;

    // Opening: both lists, the group selector on its first row.
    void Megnyitas();
    void CsoportSzures();
    void UjAnyagClick();
    void FajtaModositasClick();
    void FajtaTorlesClick();
    void TetelekTorleseClick();
    void AtarazasClick();
    void UjTetelClick();
    void TetelModositasClick();
    void MasolasClick();
    void TetelTorlesClick();
    void JDEImportClick();
    void NyomtatasClick();

private:
    void Init();
    void TetelekNyitasa();
};

// The item dialog, on an item in insert or edit state.
class TUjPapirForm : public TTervixDevExForm, public Ui::TUjPapirForm {
    Q_OBJECT
public:
    explicit TUjPapirForm(QObject* AOwner = nullptr);
    ~TUjPapirForm() override;
    TDataSource* dsPapir;
    // "Prepress kategória:": the live categories by name; its button opens
    // the category master and reloads the list.
    void SetPapir(TDataSet* Papir);
    // Leaving the sheet price / the kg price.
    void IvarKilepes();
    void KgarKilepes();
    void PrepressClick();

private:
    TTervixQuery* FPrepressLista;
};

// The new-kind dialog: kind fields, the size and grammage lists.
class TUjPapFoForm : public TTervixDevExForm, public Ui::TUjPapFoForm {
    Q_OBJECT
public:
    explicit TUjPapFoForm(QObject* AOwner = nullptr);
    ~TUjPapFoForm() override;
    QList<PapirTorzs::TMeretSor> Meretek;
    QList<PapirTorzs::TSulySor> Sulyok;
    void MeretHozzaadas(double X, double Y);
    void SulyHozzaadas(int Suly, double Volumen);
    PapirTorzs::TUjFajta Fajta() const;
    void Lista();
};

class TPapFoModForm : public TTervixDevExForm, public Ui::TPapFoModForm {
    Q_OBJECT
public:
    explicit TPapFoModForm(QObject* AOwner = nullptr);
    ~TPapFoModForm() override;
    TDataSource* dsPapFo;
};

class TUjArForm : public TTervixDevExForm, public Ui::TUjArForm {
    Q_OBJECT
public:
    explicit TUjArForm(QObject* AOwner = nullptr);
    ~TUjArForm() override;
};
