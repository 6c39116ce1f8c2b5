#pragma once
// The postings of installations 325 and 485 into the transfer tables of the
// outside job-management system (partners, job bags, invoices), and the SQL
// helpers its views use to name the codes those tables carry.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TDataSet;
class TPgTransaction;

namespace dmZUPFeladas {

// Values that SQL text built by the helpers below refers to as :name
// parameters; the caller binds them to its query (Bind).
class TNMParameterek {
public:
    // A new parameter holding Value; returns its reference (":nm_1" ...).
    QString Add(const QVariant& Value);
    const QStringList& Nevek() const { return FNevek; }
    const QVariantList& Ertekek() const { return FErtekek; }
    // Sets every collected parameter on the query's params (by name).
    void Bind(TDataSet* Query) const;

private:
    QStringList FNevek;
    QVariantList FErtekek;
};

// CASE expressions over a column naming its codes; other codes give NULL.
// The column is an identifier (optionally qualified) and raises otherwise;
// the names travel as bound parameters.
QString NMFizetesiModCase(TNMParameterek& P, const QString& Oszlop);
QString NMSzamlaTipusCase(TNMParameterek& P, const QString& Oszlop);
// NULL counts as 0 ("nincs").
QString NMKiegyenlitesCase(TNMParameterek& P, const QString& Oszlop);
QString NMSzamlaStatuszCase(TNMParameterek& P, const QString& StatuszOszlop, const QString& IranyOszlop);

// The transfer tables written by the kinds asked for, in posting order.
QStringList NMFeladasiTablak(bool Partner, bool Taska, bool Szamla);
// The transfer kind of one of the program's invoices: 1 whatever its type.
int NMSzamlaTipus(int SzamlaTipus);
int NMSzamlaTipusSzamlabol(TDataSet* SzamlaFej);
// "HUF" for FT in any case, otherwise the currency as it is.
QString NMDeviza(const QString& Deviza);

// The contact id the invoice e-mail row carries: partner code × 100 000,
// refused when it does not fit the 32-bit column the outside side reads.
int NMSzamlaKontaktId(int PartnerKod);

// Posts a partner with its invoice e-mail row and the named contact Kontakt
// (none for -1) in the caller's transaction. The log is cleared and filled;
// raises on any failure.
void ZUPPartnerFeladas(TPgTransaction& Tr, int PartnerKod, int Kontakt, QString& Naplo);
// The same as a one-shot in a transaction of its own (none may be open).
void ZUPPartnerFeladas(int PartnerKod, int Kontakt, QString& Naplo);

class TZUPFeladas : public QObject {
    Q_OBJECT
public:
    explicit TZUPFeladas(QObject* AOwner = nullptr);

    // Posts one calculation row (munka.kod) with its job bag and partner in
    // the caller's transaction; raises on any failure. The log is appended to.
    void Taskafeladas(TPgTransaction& Tr, int tsz, QString& oNaplo);
    // The same as a one-shot in a transaction of its own (none may be open).
    void Taskafeladas(int tsz, QString& oNaplo);
    // Posts the job bag whose current calculation row is Munka (with the
    // job bag's fields in Taska): false and the error text on failure.
    bool NM_TaskaFeladas(TDataSet* Taska, TDataSet* Munka, QString& HibaUzenet);
    // Posts the invoice of code SzamlaKod in the caller's transaction (the
    // after-save queue's step); raises on failure, the caller rolls back. A
    // rejection-only head marks it as not to be processed.
    void Szamlafeladas(TPgTransaction& Tr, int SzamlaKod, bool aCsakSzurjaBeElutasitottnak,
                       int aHelyesbitett_Szamla_Kod);
    // The same as a one-shot in a transaction of its own (none may be open).
    void Szamlafeladas(int SzamlaKod, bool aCsakSzurjaBeElutasitottnak, int aHelyesbitett_Szamla_Kod);
    void UjszamlaClick();
    void Szamla_Feladas_Teszt() {}
};

// The single instance, made on first use.
TZUPFeladas* NMFeladasModul();

}  // namespace dmZUPFeladas
