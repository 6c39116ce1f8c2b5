#pragma once
// E-invoices through the portal: the readiness check of a saved outgoing
// invoice, its upload record, the upload with its step log, the sending of
// one invoice (PDF, own XML, recipient, partner on the portal, upload,
// signed PDF stored), the paper invoice's stored image, and the refresh of
// the customers' downloads.
//
// States of szamfo.allapot: 0 base, 10 waiting, 20 uploaded, 30 downloaded,
// 40 sent by hand, 1000 paper. The signed PDF, the download address and
// state 20 are written in one transaction. An upload is marked in
// szamfopdf.feltoltes_kezdete before the request leaves and the mark is
// cleared when the outcome is known; an invoice whose last upload has no
// known outcome is sent again only after the download list has been read
// for it or the caller confirms.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class QObject;
struct TQWKiSzamlaAPEHFeltoltesRekord;

namespace qw_eszamla {

inline constexpr int AllapotAlap = 0;
inline constexpr int AllapotVarakozo = 10;
inline constexpr int AllapotFeltoltott = 20;
inline constexpr int AllapotLetoltve = 30;
inline constexpr int AllapotKezzelKuldve = 40;
inline constexpr int AllapotNyomtatott = 1000;

// The installation's e-invoicing switch (option "ESzamla.Bekapcsolva").
bool ESzamlazasBekapcsolva();
// The state a new invoice starts in: 10 for an e-invoice, 1000 for paper,
// 0 with the switch off.
int ESzamlaKezdoAllapot(bool ESzamla);
// The switch on and the head an e-invoice (Flag: the caller's own condition).
bool IsESzamla(bool Flag, TDataSet* Fej);
bool IsESzamlaKod(int Kod);

// --- The upload record and the lookups ---------------------------------------

// Strict: raises unless the head is an e-invoice in state 10; not strict:
// the head's eszamla flag.
bool ESzamlaFeltolthetoEllenorzes(TDataSet* Fej, bool Szigoru);
// The head and its items of an invoice; the caller owns both. Raises
// "A számla (kód: %d) nem található!" and "A számlának nincsenek tételei!".
void SzamlaFejEsTetelekMegnyitasa(int Kod, QObject* Owner, TDataSet*& Fej, TDataSet*& Tetelek);
void AlcegKodEllenorzes(int CegIndex);

// The callback asks for an address (false: the user cancelled).
using TCimzettProc = std::function<bool(int Partner, QString& Email)>;
// The partner's invoice e-mail address; a missing one is asked through
// Cimzett and, on yes, stored on the partner.
QString SzamlaEmailCim(int Partner, const TCimzettProc& Cimzett, bool Kotelezo);

// Attachments are file paths or addresses on the maker's file service.
TQWKiSzamlaAPEHFeltoltesRekord SzamlaFeltoltesRekordKitoltese(TDataSet* Fej, const QString& Orszag,
                                                               const QString& Email, const QStringList& Mellekletek,
                                                               const QByteArray& XML, const QByteArray& PDF);

// The result of one upload call.
struct TFeltoltesEredmeny {
    bool Ok = false;
    // The portal may have taken the invoice: the request left and no
    // answer said yes or no.
    bool Ismeretlen = false;
    QString Naplo, Hiba, URL;
    QByteArray AlairtPDF;
};
TFeltoltesEredmeny ESzamlaFeltoltese(int Nyomda, TDataSet* Fej, const QString& Orszag, const QStringList& Mellekletek,
                                     const QByteArray& XML, const QByteArray& PDF, const QString& Email);

// --- Sending one invoice -------------------------------------------------------

struct TESzamla_Bekuldesi_Eredmenyek {
    bool Sikeres_Volt = false;
    QString HibaUzenet;
    QString HibaNaplo_Fajl;
    // The last attempt's outcome is unknown (this one or an earlier one).
    bool Ismeretlen = false;
};

// Sends one e-invoice (a head in state 0 is moved to 10 first). With
// Uzenetek the outcome is shown. UjraMegerositve: the user confirmed a new
// sending of an invoice whose last upload has no known outcome.
TESzamla_Bekuldesi_Eredmenyek ESzamlaBekuldes(int Kod, bool Uzenetek, bool UjraMegerositve = false);
// The upload after saving: only with the switch on and the head in state 10.
void ESzamlaBekuldesMentesUtan(int Kod, bool Uzenetek);
// The paper invoice's image stored once (not for an e-invoice).
void NormalSzamlaPDFTarolas(int Kod);
// The recipient question of the upload ("E-számla címzett").
bool ESzamlaCimzettBekerese(int Partner, QString& Email);

// The repeated sending of the given invoices, in order: asks once when one
// of them is not waiting, and for each whose last upload has no known
// outcome whether to send it again; every row's outcome goes to Naplo (an
// error as "### HIBA TÖRTÉNT: " + text). True when an error line was
// written; the error box has then been shown.
bool IsmeteltFeladas(const QList<int>& Kodok, QStringList& Naplo);

// --- The customers' downloads -------------------------------------------------

using TAllapotJelzo = std::function<bool(const QString& Statusz)>;  // true: stop
// Reads the portal's list of downloaded invoices, records who downloaded
// each, moves the head to 30 and confirms the item; returns the error text
// (empty on success). Naplo receives the run's lines.
QString ESzamlaAllapotokFrissitese(const TAllapotJelzo& Jelzo, QStringList& Naplo);
// The same in the modal progress window "E-számla állapotok frissítése".
QString ESzamlaAllapotokFrissiteseAblakban();

}  // namespace qw_eszamla
