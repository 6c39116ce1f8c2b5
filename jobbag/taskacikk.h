#pragma once
// The article lines page of the job-bag editor ("Termékek"): the products
// a job bag makes or delivers (table taskacikkek), their entry, copy,
// numbering and deletion, their material requisitions and their invoice
// lines in the editor's invoice items.

#include "framework/tervixformdevexunit.h"
#include "ui_taskacikk.h"

#include <QList>

#include <functional>

class TDataSet;
class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TTaskaCikkForm : public TTervixDevExForm, public Ui::TTaskaCikkForm {
    Q_OBJECT
public:
    explicit TTaskaCikkForm(QObject* AOwner = nullptr);
    ~TTaskaCikkForm() override;

    TTervixQuery* Taskacikkek;
    TDataSource* dsTaskacikkek;
    TcxGridDBTableView* gvTaskaCikkek;

    // The page on the editor's job bag (null: detached).
    void Bind(TTaskaForm* Szerkeszto);
    void Megnyitas();
    // The page of a finished-goods job bag (true) or of a normal one: which
    // buttons and columns it shows.
    void SetVRTaskaForm(bool AVrTaska);
    // The editor's node "termekadatok" bold when the job bag has lines.
    void RefreshNode();
    int TaskaKod() const;
    // One above the job bag's highest serial, 1 without lines.
    int KovetkezoSorszam() const;

    void btnUjSorClick();
    void btnMasolasClick();
    void btnMasikTaskabolClick();
    void btnVevoCikkszamClick();
    void btnKeszletrolClick();
    void btnModositasClick();
    void btnSorszamozasClick();
    void btnTorlesClick();
    void btnTerhelesreClick();
    void btnSzamlaraClick();
    void btnSzamlaraMindClick();
    void btnImportClick();
    // "Szállítólevél": the job bag saved and checked, the delivery address
    // page's edit posted, then the delivery note of the article lines.
    void btnSzallitolevelClick();
    // "Új Rendelés": planned customer orders of the current line's
    // finished-goods item.
    void btnUjRendelesClick();
    // A new line from a stock article (Tag 10, the stock-item register) or
    // from the customer's article list (Tag 20).
    void UjSorCikkbol(int Tag);

    // A requisition row for the line's stock article (the current line when
    // Sor is null); its key, 0 for a line without one.
    int TaskaCikkterhelesre(TDataSet* Sor = nullptr);
    // The linked requisition takes the current line's quantity and the job
    // bag's deadline.
    void TerhelesAllitas();
    // The editor's current invoice line filled from the current line.
    void EgyTetelSzamlara(TDataSet* Szamla);

    // The keys of the selected lines (the current one when none is).
    QList<int> KijeloltKodok() const;

private:
    void Ujranyitas(int Kod);
    TTaskaForm* FSzerkeszto = nullptr;
    TcxGridDBColumn* FKodOszlop = nullptr;
    bool FKellKeszaru = false;   // finished-goods packages in use
    bool FKeszletGombok = false;   // the installation's stock buttons
};

namespace TaskaCikk {

// The page's home: created once, borrowed by the editor's page tree.
TTaskaCikkForm* TaskaCikkForm();
// The page when it exists, else null.
TTaskaCikkForm* TaskaCikkFormHaVan();
void TaskaCikkFormFelszabaditas();
// kg of an invoice line: quantity × g per piece, in kilograms to two
// decimals through the shared safe truncation.
double SzamlaKg(double Db, double Suly);
// The invoice line's name: the article's name, its number and an order
// number that differs from the job bag's.
QString SzamlaNev(const QString& Nev, const QString& Cikkszam, const QString& Rendszam, const QString& TaskaRendszam);
// The delivery note of a job bag's article lines (the dispatch assigns it;
// unassigned the button is hidden); true when a note was closed.
extern std::function<bool(int Szam)> VRSzallitoProc;
// The planned orders of article line Kod (the job bag's company Ceg, the
// line's quantity Db); the finished goods assign it, unassigned the button
// is hidden.
extern std::function<void(int Kod, int Ceg, double Db)> KeszaruRendelesProc;

}  // namespace TaskaCikk
