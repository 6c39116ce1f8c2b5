#pragma once
// "Táska számlázási infók": the invoicing page of the job-bag editor, on the
// editor's own data sets: the price and quantity to invoice, the product fee
// and its amount, the waiting items (table szamla) and the packaging lines
// liable to the product fee (taskacsk) with the state of their declarations.

#include "framework/tervixformdevexunit.h"
#include "ui_cskossze.h"
#include "ui_taskaszamla.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class TDataSet;
class TDataSource;
class TTaskaForm;
class TTaskaTobbletForm;
class TTervixQuery;
class TcxGridDBTableView;
struct TcxGridTableDataCellViewInfo;

namespace Taskaszamla {

// The product-fee amount: the declared weight, else the work's weight less
// the part free of the fee, times the fee per kg.
double TermekdijOsszeg(double Tdsuly, double Suly, double Suly2, double Td);

// One item of the unit-price menu and what it sets on the job bag.
struct TEgysegarMenupont {
    QString Felirat;
    bool Beallit = true;     // false: information only
    bool Teljes = true;      // false: only the invoicing unit is set (no EUR rate)
    double Ear = 0, Arfolyam = 1, Szamlazni = 0, Egyseg = 1;
    QString Dev;
};
// The six items from the work's unit price and total, its copies and the
// EUR rate with its date.
std::vector<TEgysegarMenupont> EgysegarMenu(double Ear, double Total, double Pld, double Eur, const QDate& EurDatum);

// The surplus copies to invoice by the job bag's acceptance rule (0: all of
// them, 2: no more than the surplus list holds, other: none) and their
// unit price: the whole unit price times the percentage.
double TobbletDb(int Tipus, double Tobbletdb, double ListaDb);
double TobbletAr(double Ear, double Szazalek);

// A packaging line and its declaration as the state text reads them.
struct TCSKSor {
    bool NyilatkozatKell = false;
    int Nyilatkozat = 0;           // 0: none linked
    int Partner = 0, TaskaPartner = 0;
    bool Idoszakos = false;
    QDate Tol, Ig, Szallitas;
    QString Jelleg, NyJelleg, Anyag, NyAnyagok, Penzugy, NyPenzugy;
};
// "Nem kell nyilatkozat", "Rendben" or the problems one per line; Rendben
// is true when no problem was found.
QString NyilatkozatAllapot(const TCSKSor& Sor, bool& Rendben);

// The merge of packaging lines: the grams summed per code and grouped by
// the codes' associated codes (Tars: code -> associated code, a code without
// one is its own group), heaviest first.
struct TCSKCsoport {
    QString Kod;
    double Gramm = 0;
};
// (A single code stays itself, whatever its associated code.)
std::vector<TCSKCsoport> CSKOsszevonasCsoportok(const std::vector<std::pair<QString, double>>& Sorok,
                                                const std::map<QString, QString>& Tars);
// The merge dialog over the groups: the chosen code and true on OK.
bool CSKOsszevonasValasztas(const std::vector<TCSKCsoport>& Jeloltek, QString& Kod);

}  // namespace Taskaszamla

// "Összevonás": the candidate codes with their grams and the material type
// to take, the heaviest preset.
class TCSKOsszeForm : public TTervixDevExForm, public Ui::TCSKOsszeForm {
    Q_OBJECT
public:
    explicit TCSKOsszeForm(QObject* AOwner = nullptr);
    ~TCSKOsszeForm() override;
    void Jeloltek(const std::vector<Taskaszamla::TCSKCsoport>& Csoportok);
};

class TTaskaszamlaForm : public TTervixDevExForm, public Ui::TTaskaszamlaForm {
    Q_OBJECT
public:
    explicit TTaskaszamlaForm(QObject* AOwner = nullptr);
    ~TTaskaszamlaForm() override;

    TTervixQuery* TaskaCSK = nullptr;
    // The job bag's calculation with the costing's calculated fields.
    TTervixQuery* Kalk = nullptr;
    TDataSource *dsTaska = nullptr, *dsSzamla = nullptr, *dsCSK = nullptr;
    // The tariff numbers with their VAT rates, the list of the VTSZ field.
    TTervixQuery* VtszLista = nullptr;
    TDataSource* dsVtsz = nullptr;
    // The product categories, the list of the category field.
    TTervixQuery* Kategoriak = nullptr;
    TDataSource* dsKategoriak = nullptr;
    TcxGridDBTableView *tvSzamla = nullptr, *tvCSK = nullptr;

    // Binds the page to a job-bag editor (null: unbinds).
    void Kotes(TTaskaForm* Form);
    TTaskaForm* TaskaForm() const { return FForm; }
    void InitSzamla();
    void SetTDFt();
    void SzamlaInfo(const QString& Szoveg);

    // The unit-price menu's item (index in EgysegarMenu) taken.
    void EgysegarValasztas(int Index);
    void EgysegarbaClick();
    // "Számlára" of the quoted amounts: a waiting line for each positive one.
    void KiSzamlaraClick();
    // The VAT rate of the job bag's tariff number, while it is edited.
    void VtszValtozas();
    // Leaving the category field with a changed value: the editor's category change.
    void KategoriaValtozas();
    void UjTetelClick();
    void MasolClick();
    void ModositClick();
    void TorlesClick();
    void TermekdijSzamlaraClick();
    void KulonArasClick();
    void CSKUjClick();
    void CSKTorlesClick();
    void KalkTomegClick();
    // The packaging lines replaced by the calculation's parts.
    void CSKFeltoltesClick();
    // The current packaging line's product-fee declaration chosen.
    void NyilatkozatKapcsolasClick();
    // A new proforma of the job bag in the invoice editor, under the job
    // bag's company (the active company restored afterwards).
    void UjProformaClick();
    // "Összevon" over the selected packaging lines.
    void OsszevonClick();
    // Saves the job bag and previews its invoice accompanying sheet.
    void SzamlaInfolapClick();
    // The surplus copies' line through the job bag's surplus-copy list.
    void TobbletClick();
    // The waiting lines of another job bag of the partner copied over.
    void MasikTaskabolClick();
    // The record-change history of the current waiting line.
    void ModositasokClick();
    // The costing sheet: at the family of 1 of the attached quote's
    // calculation, elsewhere of the job bag's after its costing header.
    void KalklapClick();
    // "Számla feladás" (114 family) or "Feltöltés" (family of 1).
    void SzamlaFeladasClick();
    // The test run of the posting and the file it wrote.
    void FeladasTesztClick();

private:
    // The handlers of the controls, on_<control>_<event>.
    void on_cbTermekdij_activated();
    void on_tvSzamla_CellDblClick(TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                  Qt::KeyboardModifiers, bool& Kezelve);
    void on_btnTdNyilatkozatok_clicked();
    void on_tvCSK_SelectionChanged(TcxGridDBTableView*);
    void on_btnKintlevoseg_clicked();
    void on_btnReszszamlak_clicked();
    void on_btnKapcsolodo_clicked();
    void on_btnStatisztika_clicked();
    void on_btnProofok_clicked();
    void on_qApp_focusChanged(QWidget* Regi, QWidget* Uj);
    void on_btnEgysegar_menuAboutToShow();
    void on_btnSzamlak_clicked();
    void on_btnProformak_clicked();
    // The job bag's number, empty without a job bag.
    QString AktTaskaszam() const;
    void CSKCalcFields(TDataSet* d);
    void SzamlaMegnyitas();
    // The line editor on the appended or edited waiting line: on OK the
    // line gets its category's fee rate, is posted and goes into its
    // history; on Cancel the change is dropped.
    bool SorSzerkesztes();
    // The current waiting line's values into the record-change history.
    void SorNaplo();
    TTaskaForm* FForm = nullptr;
    int FSzam = -1;
    QVariant FKateg;  // the category when last left
    QPointer<TTaskaTobbletForm> FTobblet;

    // The constructor's steps.
    void AdatkeszletekLetrehozasa();
    void MezokBeallitasa();
    void ListakEsRacsok();
    void GombokBekotese();
    void FeladasEsKiemeles();
};

namespace Taskaszamla {
// The page of the editor's "Számla" node, made on first use.
TTaskaszamlaForm* Lap();
TTaskaszamlaForm* HaVan();
// Assigns the job bag's invoicing hooks to the page.
void Regisztracio();
}  // namespace Taskaszamla
