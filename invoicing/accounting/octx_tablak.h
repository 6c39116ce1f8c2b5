#pragma once
// Postings to the interface tables of the accounting package (installation
// family 1): a partner, an outgoing invoice with its lines, incoming
// invoices with theirs, appended as "feladando". An invoice is posted once:
// its posting record (szamla_feladas, target OCTX) is written in the same
// transaction, and a second posting is refused with a message.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TPgTransaction;

class TOctx_Feladas : public QObject {
    Q_OBJECT
public:
    explicit TOctx_Feladas(QObject* AOwner = nullptr);

    // Current-account codes of outgoing invoices, revenue codes of their
    // lines, current-account codes of incoming invoices; for domestic, EU
    // and non-EU partners.
    QString B1_Text, E1_Text, K1_Text, B2_Text, E2_Text, K2_Text, B3_Text, E3_Text, K3_Text;
    // The nine codes from the options (szfeladas_b1 ... szfeladas_k3).
    void KodokBetoltese();

    // Appends the partner of that code; an empty company name is an error
    // (the row is written all the same), an empty address part a warning.
    // Clears both lists first; false on an error.
    bool Partner_Feladas(int PartnerKod, QStringList& Figyelmeztetesek, QStringList& Hibak);
    // Posts the outgoing invoice with its lines, in one transaction, only
    // when every line's tariff code is known. Clears Hibak first.
    bool Kimeno_Szamla_Feladas(int Kod, QStringList& Hibak);
    // The same inside the caller's transaction, nested: a refusal or an
    // error undoes this posting alone.
    bool Kimeno_Szamla_Feladas(TPgTransaction& Tr, int Kod, QStringList& Hibak);
    // Posts each incoming invoice in a transaction of its own; an error
    // stops that invoice, not the others. Clears Hibak first.
    bool Bejovo_Szamla_Feladas(const QList<int>& Kodok, QStringList& Hibak);

private:
    bool KimenoFeladas(TPgTransaction* Kulso, int Kod, QStringList& Hibak);
    // Muvelet with the posting record, nested in Kulso or in a transaction
    // of its own (Kulso null).
    bool Iras(TPgTransaction* Kulso, const QString& Irany, int Kod, const QString& Bizonylat,
              const QString& Hibaszoveg, const std::function<void()>& Muvelet, QStringList& Hibak);
};

namespace Octx_Tablak {

// The code of the partner's country type: 0 and 3 domestic, 1 EU, 2
// outside the EU; empty for any other.
QString OrszagKod(int Orszagtipus, const QString& B, const QString& E, const QString& K);
// Trimmed, "00" appended to a two-character code.
QString Kiegeszites(const QString& Kod);
// The tax number: its digits in the domestic column; with an EU column the
// trimmed text goes there instead for an EU partner or a text that starts
// with a letter.
void AdoszamSzabaly(const QString& Adoszam, int Orszagtipus, bool VanEU, QString& Belfoldi, QString& EU);
// The VAT code of an advance invoice's line.
QString ElolegAfakod(const QString& Afakod, double Afa);
QString FizmodId(int Fizmod);
// A forint invoice by its currency code (empty, "HUF" or "Ft").
bool Forintos(const QString& Dev);

}  // namespace Octx_Tablak

namespace FeladasTolvenk {

// The posting of one invoice with its partner, the codes from the options;
// errors shown as "HIBA: " and warnings as "FIGYELMEZTETÉS: " + the lines.
bool KimenoSzamlaFeladas(int Kod);
bool BejovoSzamlaFeladas(int Kod);
// The partner alone, as the partner form's "Vovidev feladás" asks.
bool PartnerFeladas(int PartnerKod, QStringList& Figyelmeztetesek, QStringList& Hibak);

}  // namespace FeladasTolvenk
