#pragma once
// Posting export of one customer family: TAB-separated text files of stock
// vouchers and the articles, partners and job bags they refer to, written
// into the posting folder for the customer's business system. Files are
// windows-1250 text with CR LF line ends and point decimals, whatever the
// program's number settings.

#include <QString>
#include <QStringList>

class TTervixKimenoSzamlaData;

namespace HurolFeladas {

// The posting folder (option "feladasdir"), read once per program run.
QString FeladasKonyvtar();
// Forgets the folder read, so that the next call reads the option again.
void FeladasKonyvtarUjraolvasas();
// Warns when the folder is missing or cannot be written into.
void FeladasKonyvtarEllenorzes();
// The recipient of posting error mails; no built-in address.
QString FeladasHibaEmailCim();

void Bizonylat_Feladas_Fajlba(int BizfoKod);
void Cikk_Feladas_Fajlba(int CikkKod);
bool Partner_Feladas_Fajlba(int PartnerKod);
bool Taska_Feladas_Fajlba(const QString& Taskaszam);

// The currency of the invoice head file: the invoice's own in upper case;
// a forint invoice (rate 1) "HUF" for a foreign partner, "FT" for a
// domestic one.
QString Szamla_Feladas_Devizakod(const TTervixKimenoSzamlaData* Szamla);
// Writes the head and line files of an outgoing invoice with the partner
// and job bags they refer to; raises when the invoice cannot be opened or a
// file cannot be written.
void Szamla_Feladas_Fajlba(int SzamlaKod);
// The invoice posting of the installation family: a failure is logged,
// mailed to the error recipient and shown, never raised; false after one.
bool Szamla_Feladas(int SzamlaKod);

// The file of a key and extension in the posting folder.
QString FeladasFajlNev(const QString& Kulcs, const QString& Kiterjesztes);
// Writes the lines windows-1250 encoded, each ended by CR LF.
void FeladasFajlIras(const QString& FajlNev, const QStringList& Sorok);

}  // namespace HurolFeladas
