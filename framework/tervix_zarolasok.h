#pragma once
// Application-level record locks over tables tvxdb_kapcsolatok (one row per
// registered client session) and tvxdb_zarolasok (one row per locked entity
// name and code, unique). A lock whose holder session no longer lives on the
// server is removed by the next client that wants the item. The unit also
// holds the single writer of the general database log.

#include "platform/core/datetime.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QIODevice;
class TPgConnection;
class TTervixQuery;

struct TTervix_KapcsolatAzonositas_Rekord {
    QString DB_Kapcsolat_ID;    // server process id of the own session
    QString Egyedi_KapcsAzo;    // unique identity of the own session
};

struct TTervix_Kapcs_Parameterek {
    QString Alkalmazas_Nev, Alkalmazas_Utvonal, Alkalmazas_Verzio;
    QString KomputerNev, HostNev, WindowsUserNev, IPCim;
};

class TTervix_Zarolas_Objektum : public QObject {
    Q_OBJECT
public:
    explicit TTervix_Zarolas_Objektum(QObject* aOwner = nullptr);
    ~TTervix_Zarolas_Objektum() override;

    void Alapertelmezett_Alkalmazas_Infok_Generalasa(TTervix_Kapcs_Parameterek& oParameterek);
    void Extra_Egyedi_Azonosito_Generalasa();
    const QString& Extra_Egyedi_Azonosito() const { return FExtra_Egyedi_Azonosito; }
    void SetExtra_Egyedi_Azonosito(const QString& v) { FExtra_Egyedi_Azonosito = v; }

    void Kapcsolat_Inicializalas(const TTervix_Kapcs_Parameterek& aParameterek);
    void Kapcsolat_Felhasznalo_Beallitas(int aFelhKod, const QString& aFelhNev);
    void Kapcsolat_Zarasa(bool aMarLevalt);

    bool Zar_Letrehozasa(const QString& aEntitasNev, const QString& aEntitasKod, bool aCsakVizsgalat);
    bool Zar_Elengedese(const QString& aEntitasNev, const QString& aEntitasKod);
    void Minden_Zar_Torlese(const QString& aEntitasNev);

    bool A_Kapcsolat_Aktiv() const;
    bool A_Kapcsolat_Alkalmas_Zarolasra() const;
    QString Kapcsolat_Azonosito_Mezo_Nev() const;
    TTervix_KapcsolatAzonositas_Rekord Kapcsolat_Rekord() const { return FKapcsAzoRek; }
    TPgConnection* Kapcsolat() const;
    static QString Egyedi_KapcsolatInfo_SQL(const QString& aIDMezo);
    static QString KapcsolatInfo_Tabla_Nev() { return QStringLiteral("pg_stat_activity"); }
    static QString KapcsolatInfo_Mezo_AppNev() { return QStringLiteral("application_name"); }

private:
    void RequireRegistration() const;
    void StaleCleanup();
    void DeleteSessionRows(const QString& aEgyediID);
    // True when the item is free after looking at the current lock row of
    // q; otherwise Info holds the holder's text (may stay empty).
    bool ExamineLock(TTervixQuery* q, QString& Info);
    TTervixQuery* NewQuery(const QString& SQL, bool Editable);

    QString FPIDMezo;
    TDateTime FLastTime = 0;
    bool FVannakNyilvantartoTablak = false;
    TTervix_KapcsolatAzonositas_Rekord FKapcsAzoRek;
    QString FExtra_Egyedi_Azonosito;
    QPointer<TPgConnection> FRegisteredOn;
    // Ends the registration when its connection is destroyed.
    QMetaObject::Connection FRegisteredWatch;
};

// Created on first call, freed at the end of the process.
TTervix_Zarolas_Objektum* GlobalZarolasObjektum();

namespace Tervix_Zarolasok {
QString HostNev();
// IPv4 addresses the host name resolves to, in resolver order.
bool IPCimek(QStringList& aList);
QString IPCimekSzoveg();   // comma-separated, "N/A" when none

// Writes one entry of the general database log and removes at most 25
// entries older than 60 months (never the one just written). Never raises.
void AltalanosNaploElemLetrehozasa(int aUserKod, const QString& aKategoria, const QString& aAzonosito,
                                   const QString& aNaplo, const QString& aEgyebAzo = QString(),
                                   QIODevice* aAdat = nullptr, const QString& aEgyebInfo = QString());
}  // namespace Tervix_Zarolasok

// Holds the lock of one entity for its lifetime. Creation raises when the
// item is locked by somebody else; without a connection fit for locking it
// holds nothing.
class TTvxRekordZarolo {
public:
    TTvxRekordZarolo(const QString& aEntitasNev, const QString& aEntitasKod);
    virtual ~TTvxRekordZarolo();
    TTvxRekordZarolo(const TTvxRekordZarolo&) = delete;
    TTvxRekordZarolo& operator=(const TTvxRekordZarolo&) = delete;
    const QString& EntitasNev() const { return FEntitasNev; }
    const QString& EntitasKod() const { return FEntitasKod; }

private:
    QString FEntitasNev, FEntitasKod;
};
