#pragma once
// The job-bag record (table taska): typed accessors, composed display texts,
// lazily opened related records, the factories of editable job-bag records,
// the delivered and invoiced quantity sums, and the RTF-to-plain-text
// routines of notes kept as rich text.

#include "framework/tervixrekorddata.h"

#include <functional>

class TBcd;
class TDataSet;
class TField;
class TTervixNevData;
class TTervixPartnerData;
class TTervixUserData;

class TTervixTaskaData : public TTervixRekordData {
    Q_OBJECT
public:
    explicit TTervixTaskaData(QObject* AOwner = nullptr);

    void Betoltes(int szam);
    void SetAllapotkod(int Value);

    int daSzam() const { return Int(QStringLiteral("szam")); }
    QString daTaskaszam() const { return Str(QStringLiteral("Taskaszam")); }
    QString daCim() const { return Str(QStringLiteral("cim")); }
    int daAllapotKod() const { return Int(QStringLiteral("allapot")); }
    QString daAllapotNev() const;
    TDateTime daSzallitas() const;
    int daPartnerKod() const { return Int(QStringLiteral("partner")); }
    int daNevKod() const { return Int(QStringLiteral("nev")); }
    int daGyekesKod() const { return Int(QStringLiteral("userkod")); }
    int daKereskedo() const { return Int(QStringLiteral("kereskedo")); }
    int daCegKod() const { return Int(QStringLiteral("ceg")); }
    int daCsomagCimkeKod() const { return Int(QStringLiteral("cimke")); }
    QString daCikkszam() const { return Str(QStringLiteral("cikkszam")); }
    bool daProblema() const { return Bool(QStringLiteral("problema")); }
    bool daTerv() const { return Bool(QStringLiteral("terv")); }
    bool daGepindulas() const { return Bool(QStringLiteral("ertesites")); }
    bool daNyomdaSzallit() const { return Bool(QStringLiteral("szallit")); }
    bool daTarolassalSzamlazva() const;
    QString daMeret() const;
    int daMunkakod();

    QString daTaskaszamCim() const;
    QString daTaskaszamPartnerCim();
    QString daTaskaszamPartnerCimFontos();

    TTervixPartnerData* dsMegrendelo();
    TTervixNevData* dsKontakt();
    TTervixNevData* dsGepinduloKontakt();
    TTervixNevData* dsAnyagleKontakt();
    TTervixNevData* dsImprimalasKontakt();
    TTervixUserData* dsGyekes();
    TTervixUserData* dsKereskedo();
    QString daMegrendelonev();
    int daEngedely();
    QString daGyekesNev();
    TTervixQuery* dsMunka();
    void ResetMunka();

private:
    TTervixPartnerData* FdsMegrendelo = nullptr;
    TTervixNevData* FdsKontakt = nullptr;
    TTervixNevData* FdsImprimalasKontakt = nullptr;
    TTervixNevData* FdsGepinduloKontakt = nullptr;
    TTervixNevData* FdsAnyagleKontakt = nullptr;
    TTervixUserData* FdsGyekes = nullptr;
    TTervixUserData* FdsKereskedo = nullptr;
    TTervixQuery* FdsMunka = nullptr;
};

namespace TervixTaskaData {

TTervixTaskaData* UresTaskaData(QObject* AOwner);
TTervixTaskaData* TaskaDataTaskaszamra(QObject* AOwner, const QString& Taskaszam);
TTervixTaskaData* TaskaDataSzamra(QObject* AOwner, int szam);

// Sums in numeric on the server; a job bag without lines gives 0.
void LeszallitottMennyiseg(const QString& Taskaszam, double& Leszallitva, double& Atveve);
double SzamlazottMennyiseg(const QString& Taskaszam);
// The job bag's value to invoice, exact: its unit price times the quantity
// to invoice times the invoice's rate (a row of taska; an empty field is 0).
TBcd SzamlazandoErtek(TDataSet* Taska);

void RTFFieldToPlainText(TField* Field, bool SpaceSeparated, QString& Text);
void RTFToPlainText(const QString& RTF, bool SpaceSeparated, QString& Text);
// The lines joined by a blank or a carriage return as a strictly delimited
// list.
QString PlainLinesText(const QStringList& Lines, bool SpaceSeparated);

}  // namespace TervixTaskaData
