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
class TPgTransaction;
class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;

class TTaskaCikkForm : public TTervixDevExForm, public Ui::TTaskaCikkForm {
    Q_OBJECT
public:
    explicit TTaskaCikkForm(QObject* AOwner = nullptr);
    ~TTaskaCikkForm() override;

    TTervixQuery* Taskacikkek;
    TDataSource* dsTaskacikkek;
    TDataSource* dsTaska;   // the editor's job bag
    TcxGridDBTableView* gvTaskaCikkek;

    // The page on the editor's job bag (null: detached).
    void Bind(TTaskaForm* Szerkeszto);
    void Megnyitas();
    // The page of a finished-goods job bag (true) or of a normal one: which
    // buttons and columns it shows.
    void SetVRTaskaForm(bool AVrTaska);
    // The deadline as it was when its editor was entered; leaving it changed
    // moves the lines' requisitions and the job bag's dispatch instructions
    // to the new date.
    void HataridoBelepes();
    void HataridoKilepes();
    // The glyph beside the deadline: the editor's own dispatch button.
    void btnDiszporaFelveszClick();
    // The editor's node "termekadatok" bold when the job bag has lines.
    void RefreshNode();
    int TaskaKod() const;
    // One above the job bag's highest serial, 1 without lines.
    int KovetkezoSorszam() const;

    void btnUjSorClick();
    // The end customer's box labels of the current line, or of the job bag
    // when it has no line.
    void btnTizvaplenClick();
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
    // The group "Készáru műveletek": a new line of a picked item, the link
    // to an item set or removed, an item made from the line, its card, its
    // orders and orders from every line. Each logs its start and end.
    void btnUjKeszaruClick();
    void btnHozzarendelClick();
    void btnTaskacikkbolClick();
    void btnKeszarucikkClick();
    void btnRendelesekClick();
    void btnRendelMindClick();
    // The group's buttons follow the current line.
    void KeszaruGombok();
    // A dispatch instruction for the current line, or one for the first
    // line copied to every further one ("Mind"), after the job bag's save
    // and check.
    void btnDiszporaClick();
    // A new line from a job part of the job bag and the weight chosen for it.
    void btnUjSorTagbolClick();
    void btnDiszpoMindClick();
    // The line's stock article: taken into stock, its vouchers, its
    // projected stock.
    void btnBeszRaktarraClick();
    void btnBizonylatokClick();
    void btnTerhelesekClick();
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
    void KeszaruAutoKapcsolas();
    TTaskaForm* FSzerkeszto = nullptr;
    TcxGridDBColumn* FKodOszlop = nullptr;
    bool FKellKeszaru = false;   // finished-goods packages in use
    QVariant FRegiSzallitas;     // the deadline when its editor was entered
    bool FKeszletGombok = false;   // the installation's stock buttons
    TcxStyle* FSarga = nullptr;    // the name of a finished-goods item's line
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

// The finished goods' services of the page's group "Készáru műveletek"; the
// finished goods assign them, unassigned the group is hidden.
struct TKeszaruProcok {
    // The item picker over the partner's items; true with the chosen item.
    std::function<bool(int& Cikk, int Partner)> CikkValasztas;
    // A new item from article line TaskaCikk (a call-off item when
    // Lehivasos, number Cikkszam or a drawn one) in the caller's transaction Tr;
    // true with its key. Errors are raised.
    std::function<bool(TPgTransaction& Tr, int& Cikk, int TaskaCikk, bool Lehivasos, const QString& Cikkszam)>
        CikkLetrehozas;
    std::function<void(int Cikk)> CikkMegnyitas;   // the item's card
    std::function<void(int Cikk)> Rendelesek;      // the customer orders holding the item
    // Customer orders from every line of job bag Szam with an item.
    std::function<void(int Szam)> RendelMind;
};
extern TKeszaruProcok KeszaruProcok;


// The automatic link of line Kod to a finished-goods item (in the
// development module, not at 1111, option "KeszaruCikk.CikkszamPrefix" 1, a
// line with an article number and no item): the item of the partner's
// newest line of that number, else the item numbered the partner's prefix,
// "-" and the number, else one made from the partner's newest line of that
// number; the line takes it. Making and linking in one transaction. The
// item, 0 when none; a failed making is shown and links nothing.
int KeszaruAutoKapcsolas(int Kod, bool Lehivasos);

}  // namespace TaskaCikk
