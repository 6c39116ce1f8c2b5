#pragma once
// The sender of the online invoice reports to the tax authority's interface:
// it takes the attempts left "bekuldendo" in nav_trans, reports them and
// moves the same rows on ("bekuldve", "befogadva" with the transaction id,
// the processed statuses with nav_statusz and uzenet), each step with its
// nav_trans_hist row.
//
// Exactly once: each row is claimed with FOR UPDATE SKIP LOCKED and held by a
// session lock of its own while it is being reported; the request id and the
// request (secrets masked) are committed as a "bekuldve" step before the
// POST. A row found "bekuldve" without a transaction id (a time-out, a
// crash) is first looked for at the service (the transactions over the
// window of its sending, matched by their original invoice data) and sent
// again, with the recorded request id, only when the service has none.

#include "invoicing/navsender/navgateway.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TPgConnection;

struct TNavKuldoBeallitas {
    TNavGatewaySettings Gateway;   // BaseUrl: the test or production host's service path
    TNavSoftware Software;
    bool Teszt = false;            // the rows of test submissions (teszt_feladas)
    int KeresesiAblakPerc = 10;    // the list's window before and after a sending
    // The plain text of a stored key; by default NavKulcsFeloldas.
    std::function<QString(const QString& Tarolt)> KulcsFeloldas;
    // The developer mailbox of the error reports; empty: none is queued.
    QString FejlesztoiPostafiok;
    QString TelepitesNev;          // the installation's name in their subject
};

// The error report of a failed submission or check: its subject and body.
// The body holds the invoice key, the unique code, the errors and the step
// log (never a request, a key or a token), scrambled inside its block
// markers, after the line "NKL-RECID: " + the client log row's key and code.
struct TNavHibaLevel {
    QString Targy, Torzs;
};
TNavHibaLevel NavHibaLevel(int NyomdaKod, const QString& NyomdaNev, const QString& NaploRekord, int SzamlaKod,
                           const QString& EgyediKod, const QString& Hibak, const QString& Naplo);

// A stored key's plain text: "ENC1:" values are decrypted with the
// provisioned key file (as the mail passwords are); a plain value is read as
// it is, with a warning in the program log once per process. Raises when a
// protected value cannot be read; the message holds no part of the value.
QString NavKulcsFeloldas(const QString& Tarolt);

// The sender's settings from the [nav] section of an ini file: Teszt (the
// test host and the test rows), TesztURL and EllesURL (the service paths of
// the test and the production host), CaFile, IdokorlatMs, ListaAblakPerc,
// the software block (SoftwareId, SoftwareName, SoftwareMainVersion,
// SoftwareDevName, SoftwareDevContact, SoftwareDevCountryCode,
// SoftwareDevTaxNumber), FejlesztoiPostafiok (the developer mailbox) and
// TelepitesNev.
struct TNavKuldoIni {
    TNavKuldoBeallitas Kuldo;
};
TNavKuldoIni NavKuldoIniOlvasas(const QString& IniFajl);

struct TNavKuldoSor {
    int Kod = 0, CegKod = 0, UserKod = 0, SzamfoKod = 0;
    QString Statusz, TransactionId, Muvelet, SupplierAdoszam, KuldottXml;
    int NyomdaKod = 0;
    QString Uzenet;   // the row's message when it was claimed
};

class TNavKuldo {
public:
    TNavKuldo(TPgConnection* Connection, const TNavKuldoBeallitas& Beallitas);

    // The invoice document of a row; by default the stored kuldottxml.
    std::function<QByteArray(const TNavKuldoSor& Sor)> Dokumentum;
    // Called at the named points of a report ("valasz": the service's answer
    // is in, not yet recorded); what it raises ends the pass there.
    std::function<void(const QString& Pont, const TNavKuldoSor& Sor)> OnLepes;

    // One pass over the open rows; answers the number of rows handled.
    int EgyKor();

    // The id of the session lock a row is reported under.
    static constexpr int KZarOsztaly = 2185;

private:
    void Feldolgoz(const TNavKuldoSor& Sor);
    void Bekuld(const TNavKuldoSor& Sor, TNavGateway& Gw, const QString& RequestId, bool Ujrakuldes = false);
    void Visszakeres(const TNavKuldoSor& Sor, TNavGateway& Gw);
    void Allapot(const TNavKuldoSor& Sor, TNavGateway& Gw);
    TNavTechUser Kulcsok(const TNavKuldoSor& Sor);
    void Lepes(int Kod, const QString& Statusz, const QString& Indok, const QByteArray& Kuldott,
               const QByteArray& Valasz);
    void Uzenet(int Kod, const QString& NavStatusz, const QString& Uzenet);
    void Naplo(const TNavKuldoSor& Sor, const QString& Egyedi, const QStringList& Lepesek, const QString& Hibak,
               bool Sikeres);

    TPgConnection* FConn;
    TNavKuldoBeallitas FBeallitas;
};
