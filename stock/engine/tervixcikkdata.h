#pragma once
// The record classes of the stock tables: an article, a package, a movement
// type, a voucher head, a voucher line and a voucher line package, each an
// editable query standing on one row opened by its key, with typed
// accessors (da...), guards (Csak_...) and openings (Megnyitas...). Also
// the article summary record, the shared article and package records, the
// package-type and package-state tables and small package-name helpers.

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "stock/engine/tervixcsomagkonstansok.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class TClientDataSet;
class TTervixCikkCsomagData;
class TTervixBizonylatTetelData;
class TTervixBizonylatTetelCsomagData;

// An article in brief, as the engine caches it per article. The package
// fields are filled on batch-stock installations only.
struct TTervixCCSIRekord {
    int Cikk_Kod = 0;
    QString CikkSzam;
    QString Nev;
    QString Info;
    double Mennyiseg = 0;
    QString Csomag_Nev;
    bool Auto = false;
    int Csomag_Tipus = 0;
    QVariant X, Y;
    QString Szalirany;
    double GrammSuly = 0;
    bool Ertek0EsNegativIsLehet = false;
    QString Me, Me2;
    double Valto = 0;
    QString CSK_Kod;
    double Utolso_Beszerzesi_Ar = 0;
    double Elszamolo_Ar = 0;
    int Cimke_Tipus_Kod = 0;
    bool Cimkere_Mennyiseg = false;
    int CegKod = 0;
    bool Sorszamozott = false;
    QString Sorszam_Jel;
    int Sorszam_Hossza = 0;
};

// The common body of the six record classes: the SQL of the plain opening,
// the key field and the key sequence; editable and request-sensitive, on
// the global connection.
class TTervixKeszletRekord : public TTervixQuery {
    Q_OBJECT
public:
    TTervixKeszletRekord(QObject* AOwner, const QString& SQL, const QString& KeyField,
                         const QString& KeySequence);

    // Empty result ready for an insert (the key -1).
    void Megnyitas_Ujkent();
    // Open on a row.
    bool VanSor() const;
    // Posts an edit or insert through the framework's save routine and
    // returns the key in oUjKod.
    void Mentes(bool aUj, int& oUjKod);

protected:
    // Reopens only when closed, forced, or on another key.
    bool Megnyitas_Kulccsal(int aKod, bool aForceOpen);
    // The plain opening's SQL again (after an opening by other SQL).
    void AlapSQL();
    // Values of the current row; empty values when there is none.
    QString Szoveg(const QString& Mezo) const;
    int Egesz(const QString& Mezo) const;
    qint64 Egesz64(const QString& Mezo) const;
    double Valos(const QString& Mezo) const;
    bool Logikai(const QString& Mezo) const;
    TDateTime Datum(const QString& Mezo) const;
    QVariant Ertek(const QString& Mezo) const;
    // Whether the open query has the column (optional columns).
    bool VanMezo(const QString& Mezo) const;

private:
    QString FAlapSQL;
    QString FKulcs;
};

class TTervixCikkData : public TTervixKeszletRekord {
    Q_OBJECT
public:
    explicit TTervixCikkData(QObject* AOwner = nullptr);
    ~TTervixCikkData() override;

    // With aMustExists a missing row raises "A cikk nem létezik (kód: %d)!".
    bool Megnyitas_Koddal(int aKod, bool aForceOpen = false, bool aMustExists = false);
    void Megnyitas_Koddal2(int aKod, bool aForceOpen = false);
    // False (and closed) when no article has that number.
    bool Megnyitas_Cikkszammal(const QString& aCikkszam, bool aForceOpen = false);
    // The packages of this article.
    TTervixCikkCsomagData* dsCsomag(bool aForceOpen = false);

    // Books a stock change of aIrany × aMennyiseg on the open article (the
    // caller holds its row locked inside the voucher's transaction); with
    // aArKell the price vErtek and date are booked as the last purchase.
    // vErtek returns the article's last purchase price.
    void Cikk_Mennyiseg_Modositasa(TDateTime aDatum, int aIrany, double aMennyiseg, double& vErtek,
                                   bool aArKell);

    int daKod() const;
    QString daCikkszam() const;
    QString daNev() const;
    double daRaktar() const;
    double daMinimum() const;
    double daUtolso_Beszerzesi_Ar() const;
    double daElszamolo_Ar() const;
    int daCsomag_Tipus() const;
    bool daAutomatikus_Csomagkezeles() const;
    QString daCsomagNev() const;
    bool daErtek0EsNegativIsLehet() const;
    QString daCSK_Kod() const;
    int daCimke_Tipus_Kod() const;
    bool daCimkere_Mennyiseg() const;
    int daCegKod() const;
    QString daMennyisegi_Egyseg() const;
    QString daMennyisegi_Egyseg2() const;
    double daValtoszam() const;
    QVariant daX() const;
    QVariant daY() const;
    QString daSzalirany() const;
    double daGrammSuly() const;
    bool daSorszamozott() const;
    QString daSorszam_Jel() const;
    int daSorszam_Hossza() const;

protected:
    void DoBeforeEdit() override;
    void DoAfterPost() override;

private:
    void Minimum_Keszlet_Uzenet(double aUjRaktar);

    QVariant FEredetiMennyiseg;
    TTervixCikkCsomagData* FCsomagDS = nullptr;
};

class TTervixCikkCsomagData : public TTervixKeszletRekord {
    Q_OBJECT
public:
    explicit TTervixCikkCsomagData(QObject* AOwner = nullptr);

    bool Megnyitas_Koddal(int aKod, bool aForceOpen = false);
    // Raises <name> + " nem létezik (kód: %d)!".
    void Megnyitas_Koddal2(int aKod, bool aForceOpen = false);
    // By the printed id, upper-cased.
    bool Megnyitas_Azonositoval(const QString& aSzovegesKod, bool aForceOpen = false);
    // Every package of an article.
    bool Megnyitas_Cikkhez(int aCikk_Kod);
    // An empty set with the table's columns, for inserts.
    void Megnyitas_Beszurashoz();

    // Guards: each raises with its message, else does nothing.
    void Csak_Letezzen() const;
    void Csak_Aktiv_Lehet() const;
    void Csak_Ennyi_Lehet(double aDB) const;
    void Csak_Bonthato_Lehet() const;
    void Csak_Automata_Raktarban_Lehet() const;
    void Csak_Kezi_Raktarban_Lehet(bool aPuffernel_Is_Jelezzen = false, int aDummy = 0) const;

    int daKod() const;
    int daCikk_Kod() const;
    int daAllapot() const;
    bool daAktiv() const;
    double daMennyiseg() const;
    double daEredeti_Mennyiseg() const;
    double daEgysegAr() const;
    double daSzamitott_Foglalas() const;
    QString daAzonosito() const;
    QString daKulso_Azo() const;
    bool daKulso_Azo_Archivalando() const;
    QString daCSK_Kod() const;
    bool daMegbontott() const;
    int daMGEP_Kod() const;
    int daMGEP_Melyik_Ag() const;
    TDateTime daModositva() const;
    int daMRRaktar_Kod() const;
    QString daMRRaktar_Nev() const;
    QString daHelyKod() const;
    double daRaklap_Suly() const;
    double daRaklap_X() const;
    double daRaklap_Y() const;
    double daRaklap_Z() const;
    int daRendal_PKOD() const;
    QString daSelejtezes_Indok() const;
    QString daSelejt_Megkotes() const;
    QString daSzallitoSzam() const;
    qint64 daSorsz_Tol() const;
    qint64 daSorsz_Ig() const;
    bool daBlokkolt() const;
    // From the package's article: "csomag" and 0 without one.
    QString daCsomag_Nev() const;
    int daCsomag_Tipus() const;
    // The state's display name; with Bovebben the job bag (60, 70, 72) and
    // the machine (70, 72) after it.
    QString daAllapotNev(bool Bovebben = false) const;

private:
    // "A(z) <package name>" of the package's article.
    QString NevNevelovel() const;

    // The article of the last opening by article (its packages may be none).
    int FCikkhez = 0;
};

class TTervixMozgasData : public TTervixKeszletRekord {
    Q_OBJECT
public:
    explicit TTervixMozgasData(QObject* AOwner = nullptr);

    bool Megnyitas_Koddal(int aKod, bool aForceOpen = false);
    // Raises "A mozgás nem létezik (kód: %d)!".
    void Megnyitas_Koddal2(int aKod, bool aForceOpen = false);

    int daIrany() const;
    bool daBeszerzes() const;
    QString daJel() const;
    int daSorszam() const;
    bool daTaskat_Ker() const;
    bool daPartnert_Ker() const;

    // Issues the next voucher number (jel + sorszam as "0000") and steps
    // the serial; the caller holds the row locked in its transaction.
    QString Kovetkezo_Sorszam();
};

class TTervixBizonylatFejData : public TTervixKeszletRekord {
    Q_OBJECT
public:
    explicit TTervixBizonylatFejData(QObject* AOwner = nullptr);

    bool Megnyitas(int aKod, bool aForceOpen = false);
    // The lines of the open head.
    TTervixBizonylatTetelData* dsTetel(bool aForceOpen = false);

    int daKod() const;
    QString daBizonylatSzam() const;
    TDateTime daDatum() const;

protected:
    void DoAfterOpen() override;
    void DoAfterClose() override;
    void DoAfterPost() override;

private:
    TTervixBizonylatTetelData* FTetelDS = nullptr;
};

class TTervixBizonylatTetelData : public TTervixKeszletRekord {
    Q_OBJECT
public:
    explicit TTervixBizonylatTetelData(QObject* AOwner = nullptr);

    // By line id.
    bool Megnyitas(int aKod, bool aForceOpen = false);
    bool Megnyitas_Bizonylathoz(int aBizonylat_Kod);
    TTervixBizonylatTetelCsomagData* dsTetelCsomag(bool aForceOpen = false);
    // The line's article; raises when it does not exist.
    TTervixCikkData* dsCikk(bool aForceOpen = false);

    int daKod() const;
    int daBizonylat_Kod() const;
    int daCikk_Kod() const;
    double daMennyiseg() const;

protected:
    void DoAfterOpen() override;
    void DoAfterClose() override;
    void DoAfterPost() override;

private:
    TTervixBizonylatTetelCsomagData* FTetelCsomagDS = nullptr;
    TTervixCikkData* FCikkDS = nullptr;
};

class TTervixBizonylatTetelCsomagData : public TTervixKeszletRekord {
    Q_OBJECT
public:
    explicit TTervixBizonylatTetelCsomagData(QObject* AOwner = nullptr);

    bool Megnyitas(int aKod, bool aForceOpen = false);
    bool Megnyitas_Bizonylat_Tetelhez(int aBizonylat_Tetel_Kod);

    int daKod() const;
    int daBizonylat_Tetel_Kod() const;
    int daCsomag_Kod() const;
    double daMennyiseg() const;
    double daErtek() const;
};

namespace TervixCikkData {

using ::TTervixCCSIRekord;

// The shared package record (created on first use; callers must not free
// it), switched to the request sensitivity asked, opened by Megnyitas_Koddal2.
TTervixCikkCsomagData* CikkCsomag_Megnyitas_Koddal(int aKod, bool aForceOpen, bool aRequestSensitive);
// The shared article record, opened without the existence check.
TTervixCikkData* Cikk_Megnyitas_Koddal(int aKod, bool aForceOpen);
// The summary of an article; empty when it does not exist (raises "A cikk
// nem létezik (kód: %d)!" with aMustExists).
void CCSI_Rekord_Kitoltese(int aKod, bool aMustExists, bool aForceOpen, TTervixCCSIRekord& aRekord);
// The summaries of several articles in one query, in key order; raises "A
// cikk nem létezik (kód: %d)!" for the first code that has no article.
// aZarolas: the rows are locked by the same query, in key order. With
// vAdatok the rows stay open in that data set (its text replaced).
void CCSI_Rekordok_Kitoltese(const QList<int>& aKodok, std::vector<TTervixCCSIRekord>& vRekordok,
                             bool aZarolas = false, TTervixCikkData* vAdatok = nullptr);

// Stores: automatic (high-bay) or manual.
bool Automata_MRRaktar(int aKod);
void Raktar_Csak_Kezi_Lehet(int aKod);
void Raktar_Csak_Automata_Lehet(int aKod);

// External ids marked archived ("ARCH...") or duplicated ("DUP...").
bool Kulso_Azo_Archivalt(const QString& aAzo);
bool Kulso_Azo_Duplikalt(const QString& aAzo);

// Package names: trimmed, "csomag" when empty; "a(z) " in front.
QString Csomag_Nev_Alapertelmezes(const QString& aNev);
QString Csomag_Nev_Nevelovel(const QString& aNev, bool aNagyBetuvel);
QString Cikk_Csomag_Neve(int aCikk_Kod);

bool Automatikus_Csomagkezeles_Tipus(int aTipus);
// The list names of the package types and of the package states (empty
// for an unknown code).
QString Csomag_Tipus_Lista_Nev(int aTipus);
QString Csomag_Allapot_Lista_Nev(int aAllapot);
// (Re)creates an in-memory data set of the package types (kod, nev),
// read-only, on its first row.
void Csomag_Tipusok_Feltoltese(TClientDataSet* aDataSet);
// The name of a temporary table (kod, nev) of the package states on the
// global connection, created on first use or when gone.
QString Csomag_Allapotok_Temp_Tabla();
// The same rows (kod, nev) as a derived table for a from clause: no
// temporary table, no catalog look-up.
QString Csomag_Allapotok_Tabla_SQL();

// The accumulated average price after a stock change booked at a price
// (installation 237): the old stock at the old average and the change at
// aAr, over the new stock; unchanged when the new stock is not above zero
// or the result would be negative.
double Halmozott_Korrekcio(double aHalmozott, double aUjRaktar, double aValtozas, double aAr);


// Frees the shared records and forgets the state table (end of program,
// tests).
void Megosztott_Rekordok_Felszabaditasa();

}  // namespace TervixCikkData
