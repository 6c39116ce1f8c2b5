#pragma once
// The invoice data layer: an invoice head opened by key or by number, its
// values through typed accessors, its items with their values computed the
// one way everywhere (exact decimals, rounded half away from zero once at a
// named point). The kinds of invoice share the head class and differ by the
// prefix of their tables: outgoing (szamfo, szamal, fizetes), proforma
// (pszamfo, pszamal, no payments), incoming (bszamfo, bfizetes).

#include "framework/tervixquery.h"
#include "platform/core/fmtbcd.h"

#include <QString>

#include <optional>
#include <vector>

class TTervixSzamlaData;

// The items of one head (prefix + szamal), with the calculated net, VAT and
// gross amount of each in the invoice currency.
class TTervixSzamlaTetel : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixSzamlaTetel(QObject* AOwner = nullptr);

    // The unit price, and the item's net, gross and VAT amount.
    double daNetto() const;
    double daNTotal() const;
    double daBrutto() const;
    double daAFATotal() const;
    // The same amounts exactly (cents).
    TBcd daNTotalBcd() const;
    TBcd daBruttoBcd() const;
    // The current item's quantity, unit price and VAT rate (0 for a null),
    // and its net and gross as its calculated fields hold them, computed
    // from its fields without a trip through the calculated ones.
    struct TErtekek {
        TBcd Db, Netto, Afa, NTotal, Brutto;
    };
    TErtekek Ertekek() const;

    // Appends an item copied from the current row of Forras (every field
    // that can be modified but the key), the quantity times ArModosito.
    void TetelMasolasTablabol(const TDataSet* Forras, int ArModosito);

    // The head that made the items; not owned.
    TTervixSzamlaData* FSzamfo = nullptr;
    // The column of the items that holds the head's key (the incoming
    // invoices' lines keep it in bszamfo, their own key in kod).
    QString FFejMezo = QStringLiteral("kod");

protected:
    void DoAfterPost() override;
    void DoBeforeOpen() override;
    void DoBeforePost() override;

private:
    void CalcFields();
    bool FMezokLetrehozva = false;
    // The fields the amounts are computed from and written to, found once an open.
    struct TErtekMezok {
        TField *Db, *Netto, *Eng, *Felar, *Afa, *NTotal, *Brutto, *AfaTotal;
    };
    const TErtekMezok& ErtekMezok() const;
    mutable std::optional<TErtekMezok> FErtekMezok;
};

// The payments of one head (prefix + fizetes): the HUF amount is derived
// from the entered currency amount before every post, and every post and
// delete settles the head.
class TTervixSzamlaFizetes : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixSzamlaFizetes(QObject* AOwner = nullptr);

    TTervixSzamlaData* FSzamfo = nullptr;

protected:
    void DoAfterDelete() override;
    void DoAfterInsert() override;
    void DoAfterPost() override;
    void DoBeforeOpen() override;
    void DoBeforePost() override;

private:
    bool FMezokLetrehozva = false;
};

// One invoice head (prefix + szamfo) with its items.
class TTervixSzamlaData : public TTervixQuery {
    Q_OBJECT
public:
    ~TTervixSzamlaData() override;

    const QString& prefix() const { return Fprefix; }

    // Opens the head of that key; the same key already open is not read
    // again. Key -1 gives an open, empty head ready for Append.
    bool Megnyitas(int aKod);
    // The head of that number within the invoicing company; key -1 when none.
    bool Megnyitas(const QString& aSzamlaszam, int aCegKod);
    // Megnyitas by key; raises when there is no such invoice.
    void Megnyitas2(int aKod);
    bool Letezik() const;

    // The items of the current head, reopened when forced, closed or of
    // another head.
    TTervixSzamlaTetel* dsTetelek(bool aForceRefresh = false);
    // The payments; none for a proforma.
    TTervixSzamlaFizetes* dsFizetesek(bool aForceRefresh = false);
    void TetelReset();

    // Brings the head's paid amounts in line with its payments.
    virtual void SzummaKiegyenlites() = 0;
    // Posts the head and checks its key (raises on a key below 1 or one
    // read back that differs from the inserted one).
    virtual void Mentes(bool aEgyeb_Korrekciok);
    // Recomputes normal, termekdij and eloleg from the items (exact cents
    // per type, times the rate, rounded once to whole HUF); posts the head
    // only when one of them changed.
    void TipusFelosztas();

    int daKod() const;
    QString daSzamlaszam() const;
    int daCegkod() const;
    int daPartner() const;
    QString daNev() const;
    int daTipus() const;
    TDateTime daKelt() const;
    TDateTime daTeljesites() const;
    TDateTime daFizetes() const;
    int daFizmod() const;
    QString daFizmodnev() const;
    QString daDev() const;
    double daArfolyam() const;
    // The head's money, exact: the sums and differences of stored amounts.
    TBcd daNetto() const;
    TBcd daAFA() const;
    TBcd daBrutto() const;
    TBcd daFizetett() const;
    TBcd daTartozas() const;
    TBcd daDNetto() const;
    TBcd daDAFA() const;
    TBcd daDevBrutto() const;
    TBcd daDevTartozas() const;
    // The status text of the head's calculated field jel.
    virtual QString daStatusz() const = 0;

    // The exact rate of the head (1 without a row).
    TBcd daArfolyamBcd() const;

protected:
    // The subclass names its table prefix before the head is set up.
    TTervixSzamlaData(const QString& aPrefix, QObject* AOwner);

    void DoBeforeClose() override;
    void DoBeforeOpen() override;

    double Float(const char* aMezo) const;
    TBcd Bcd(const char* aMezo) const;

private:
    void CalcFields();

    QString Fprefix;
    TTervixSzamlaTetel* FdsTetelek = nullptr;
    TTervixSzamlaFizetes* FdsFizetesek = nullptr;
    bool FMezokLetrehozva = false;
};

// An outgoing invoice: szamfo with its items in szamal.
class TTervixKimenoSzamlaData : public TTervixSzamlaData {
    Q_OBJECT
public:
    explicit TTervixKimenoSzamlaData(QObject* AOwner = nullptr);

    // This invoice cancels another.
    bool daStorno() const;
    // Neither cancelling nor cancelled.
    bool daAktiv() const;
    // "Sztornózott" when cancelled, else "Sztornó" for a cancelling invoice.
    QString daStatusz() const override;

    void SzummaKiegyenlites() override;
    // The base, then with aEgyeb_Korrekciok the partner's debt.
    void Mentes(bool aEgyeb_Korrekciok) override;
};

// A proforma: pszamfo with its items in pszamal, no payments.
class TTervixProformaSzamlaData : public TTervixSzamlaData {
    Q_OBJECT
public:
    explicit TTervixProformaSzamlaData(QObject* AOwner = nullptr);

    // The proforma has been invoiced.
    bool daSzamlazott() const;
    // "Törölt" when deleted, else "Számlázva" when invoiced.
    QString daStatusz() const override;
    void SzummaKiegyenlites() override {}
};

// An incoming (supplier) invoice: bszamfo with its lines in bszamal and its
// payments in bfizetes, and its payment-approval state.
class TTervixBejovoSzamlaData : public TTervixSzamlaData {
    Q_OBJECT
public:
    explicit TTervixBejovoSzamlaData(QObject* AOwner = nullptr);

    int daAllapot() const;
    int daFelelos() const;
    QString daSzam() const;
    // The name of the payment-approval state.
    QString daStatusz() const override;
    void SzummaKiegyenlites() override;
    // Sets the state (posting the head when it was browsed) and writes its
    // audit row; true when it changed.
    bool AllapotValtozas(int UjAllapot);
    void AllapotValtozasLoggolas();
};

namespace TervixSzamlaData {

// The one money rounding of invoices: the exact decimal value to Tizedes
// places, halves away from zero (1234.495 to whole units is 1234, 1234.5 is
// 1235, -0.5 is -1). The server's round(numeric, n) rounds the same way.
TBcd Kerekites(const TBcd& X, int Tizedes);
// To cents and to whole units.
TBcd KerekitesFillerre(const TBcd& X);
TBcd KerekitesEgeszre(const TBcd& X);
// A double taken as the decimal it shows, to cents.
double KerekitesFillerre(double X);

// The net and gross of one item, exactly: quantity × unit price × (100 −
// discount + surcharge) / 100, gross from the unrounded net, both times the
// rate when in HUF, each rounded to cents. Its VAT is gross − net.
void TetelErtekKeplet(const TBcd& aDb, const TBcd& aNetto, const TBcd& aEng, const TBcd& aFelar, const TBcd& aAfa,
                      const TBcd& aArfolyam, bool aHuf, TBcd& oNetto, TBcd& oBrutto);
// The same on doubles, each taken as the decimal it shows.
void TetelErtekKeplet(double aDb, double aNetto, double aEng, double aFelar, double aAfa, double aArfolyam, bool aHuf,
                      double& oNetto, double& oBrutto);
// The same for the current row of the items with the head's rate.
void TetelErtekSzamitas(const TTervixSzamlaData* aFej, const TDataSet* aTetel, bool aHuf, TBcd& oNetto,
                        TBcd& oBrutto);
void TetelErtekSzamitas(const TTervixSzamlaData* aFej, const TDataSet* aTetel, bool aHuf, double& oNetto,
                        double& oBrutto);

// Totals over all items in the invoice currency (szamitott: each item
// computed, else its calculated fields); with huf both totals times the
// rate, rounded once to whole HUF. Leaves the items on their first row.
void TetelOsszegek(TTervixSzamlaData* aFej, TDataSet* aTetelek, bool szamitott, bool huf, TBcd& oAfa, TBcd& oNetto);

// One row of the VAT summary: a rate, and for the zero rate the exemption code.
struct TAfaSor {
    TBcd Afa;
    QString Adomentes;
    TBcd Netto, Ertek, Brutto;
};
// An item's amounts added to the summary row of its rate and exemption code
// (a new row last when there is none).
void AfaSorba(std::vector<TAfaSor>& Sorok, const TBcd& Kulcs, const QString& Mentes, const TBcd& Netto,
              const TBcd& Afa, const TBcd& Brutto);
// The VAT summary of the items, rows in the order their rate (zero-rate
// rows: their exemption code) first occurs; nyers: net × quantity without
// discount or rounding; szamitott: each item computed. Kulcsonkent groups by
// the rate alone. The totals are the sums of the rows.
std::vector<TAfaSor> AfaOsszesites(TTervixSzamlaData* aFej, TDataSet* aTetelek, bool nyers, bool szamitott,
                                   bool Kulcsonkent, TBcd& oNetto, TBcd& oAfa, TBcd& oBrutto);
// The same into the caller's summary dataset (fields AFA, ertek and, when
// present, Adomentes, netto, brutto): its rows are replaced.
void AfaOsszesites(TTervixSzamlaData* aFej, TDataSet* aTetelek, TDataSet* aOsszesito, bool nyers, bool szamitott,
                   TBcd& oNetto, TBcd& oAfa, TBcd& oBrutto);

// The used part of the advance invoice of that number, in HUF and in the
// advance's own terms: the deduction lines of every outgoing invoice, net
// of their discounts, in the advance's currency at the advance's rate (in
// another currency at their own invoice's rate), rounded once to whole HUF;
// written into its felhasznalteloleg. With a company, only that company's
// invoices (numbers are unique per company).
void ElolegFelhasznalasFrissites(const QString& szamlaszam, int cegkod = 0);

// The balance of a head: HUF gross (netto + afa), HUF still owed (gross −
// fizetett) and the display texts of storno and stornozott joined by a blank.
struct TSzamlaEgyenleg {
    TBcd Brutto, Tartozik;
    QString Szoveg;
};
TSzamlaEgyenleg SzamlaEgyenleg(const TTervixSzamlaData* Fej);

// Recomputes partner.tartozas from the partner's active outgoing invoices
// (gross − paid, rounded once to whole HUF) and sends the credit-limit
// events (4 above the limit, 5 back within it); true when the stored debt
// changed.
bool PartnerTartozasFrissites(int partner);

// The program-wide payment-mode query positioned on that code; read again
// only for another code or when forced.
TTervixQuery* FizmodAdatok(int aKod, bool aFrissit = false);

}  // namespace TervixSzamlaData
