#pragma once
// The finished-goods voucher list: the lines of the stock vouchers grouped
// by voucher, its filters as bound parameters over the list's query, the
// period presets, and the correction of a received package's quantity as a
// voucher of type 10 in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_karubizonylat_listaform.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace KaruBizonylat_ListaForm {

// The filter panel; empty members do not filter.
struct TSzuro {
    QDate Tol, Ig;
    int Partner = 0;
    QList<int> MozgasTipusok;
    QString Szallito;
    QString Bizonylatszam;
    QString Cikkszam;   // one number (contained) or a comma list (equal)
    QString Csomagszam;
};

// The list's query with the filters' conditions, opened; without
// aOnkoltseg the item's cost price is not read.
std::unique_ptr<TTervixQuery> Kereses(const TSzuro& aSzuro, bool aOnkoltseg = true);
// The same conditions on a query that exists (the list's own), reopened.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro, bool aOnkoltseg);
// The article numbers of a comma list: double-quoted items, blanks also
// separate, upper-cased.
QStringList CikkszamLista(const QString& aSzoveg);

// Corrects the received quantity of the line's package to aUjMennyiseg
// (at most its current quantity): a type-10 voucher of the difference,
// the package and the item's stock changed by it, all in one transaction.
// Raises the refusals; false after a failed booking (logged and shown).
bool BevetJavitas(int aBizTetKod, double aUjMennyiseg, const QString& aMegjegyzes);

// Opens the list modally; a delivery-note number goes into the "Szállító:"
// filter and is searched at once.
void KaruBizonylat_Lista_Megnyitas(QObject* aOwner, const QString& aSzallitoSzam);

// Steps before the correction's question: the line's type, its package's
// allocations and quantity (raised); false when the line or its package has
// no key. vMennyiseg: the package's quantity.
bool BevetJavitasMennyiseg(int aBizTetKod, double& vMennyiseg);
// The article multi-picker: the comma list in, the chosen list out; false
// when cancelled (the article list's picker).
bool KaruCikkMultiSelectProc(QString& vCikkszamok);

}  // namespace KaruBizonylat_ListaForm

class TfrmKaruBizonylat_Lista : public TTervixDevExForm, public Ui::TfrmKaruBizonylat_Lista {
    Q_OBJECT
public:
    explicit TfrmKaruBizonylat_Lista(QObject* AOwner = nullptr);
    ~TfrmKaruBizonylat_Lista() override;

    // Rights and installation decide the cost-price column and the buttons.
    void Init();
    // The key of the focused line; 0 when the list is closed or empty.
    int SelectedKey() const;
    // The head of the focused line; 0 without one.
    int SelectedFej() const;

    KaruBizonylat_ListaForm::TSzuro Szuro() const;
    void btnStartClick();
    void btnFeltetelekTorleseClick();
    // A period preset (the first six of the value dialog's) from the day Ma.
    void IdoszakClick(int aIdoszak);
    void btnBeillesztesClick();
    void btnCikklistaClick();
    void btnNyomtatClick();
    void btnSzallitolevelClick();
    void btnTaskaClick();
    void btnModositClick();
    void btnBevetJavitasClick();
    void GombokBeallitasa();

    TTervixQuery* qData = nullptr;
    TDataSource* dsData = nullptr;
    TcxGridDBTableView* tvData = nullptr;
    // The day the period presets count from (the client's date unless set).
    std::function<QDate()> Ma;

private:
    void Betoltes(int aFejKod = 0);
    bool FOnkoltseg = true;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnSzuroBeallitasok_clicked();

    // The constructor's steps.
    void AdatRacs();
    void MozgasTipusok();
    void PartnerekEsIdoszakok();
};
