#pragma once
// The invoice data layer: an invoice head opened by key or by number, its
// values through typed accessors, its items with their values computed the
// one way everywhere (rule R: to cents, 0.01 away from zero, halves to
// even). The kinds of invoice share the head class and differ by the
// prefix of their tables; the outgoing invoice (szamfo, szamal) is here.

#include "framework/tervixquery.h"
#include "platform/core/fmtbcd.h"

#include <QString>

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

    // The head that made the items; not owned.
    TTervixSzamlaData* FSzamfo = nullptr;

protected:
    void DoBeforeOpen() override;
    void DoBeforePost() override;

private:
    void CalcFields();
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
    void TetelReset();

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
};

namespace TervixSzamlaData {

// Rule R to cents.
double KerekitesFillerre(double X);

// The net and gross of one item: quantity × unit price × (100 − discount +
// surcharge) / 100, gross from the unrounded net, both times the rate when
// in HUF, each rounded to cents by rule R. Its VAT is gross − net.
void TetelErtekKeplet(double aDb, double aNetto, double aEng, double aFelar, double aAfa, double aArfolyam, bool aHuf,
                      double& oNetto, double& oBrutto);
// The same for the current row of the items with the head's rate.
void TetelErtekSzamitas(const TTervixSzamlaData* aFej, const TDataSet* aTetel, bool aHuf, double& oNetto,
                        double& oBrutto);

// The program-wide payment-mode query positioned on that code; read again
// only for another code or when forced.
TTervixQuery* FizmodAdatok(int aKod, bool aFrissit = false);

}  // namespace TervixSzamlaData
