#pragma once
// The Dodez data connections (common lists, items, stock, customers), each
// over its own service and sharing the session of the base connection and
// the company-database login, and the facade that loads the settings into
// them and opens and closes them together. The item connection's traffic
// is logged into the log folder (passwords masked); the others log nothing.

#include "interfaces/dodez/dodez_alapkapcsolat.h"
#include "interfaces/dodez/dodez_kapcsolodasi_info.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class TClientDataSet;

class TDodez_AdatKapcsolat {
public:
    virtual ~TDodez_AdatKapcsolat();
    QString AlapURL, ConDbUserName, SessionID, ConDbPwd, ConDbAlias;
    QString CAFajl;

    void Kapcsolodas();
    // Never raises.
    void Lekapcsolas();
    bool Kapcsolodott() const { return bool(FIface); }

protected:
    explicit TDodez_AdatKapcsolat(const TSoapInterfaceReg& Iface, bool Naplozo);
    // A call with SessionID and Conn set before the other parameters.
    TSoapRecord Hivas(const QString& Operation, const TSoapRecord& Params);
    // A list read by field and value: its rows.
    QList<TSoapRecord> Lista(const QString& Operation, const QString& Mezo, const QString& Ertek);

private:
    const TSoapInterfaceReg& FIfaceReg;
    bool FNaplozo;
    std::unique_ptr<TDodezProxy> FIface;
    std::unique_ptr<DodezProxyk::TConn> FConn;
};

class TDodez_KozosKapcsolat : public TDodez_AdatKapcsolat {
public:
    TDodez_KozosKapcsolat();
    void Aktualis_Idoszak_ID(QString& oFKISZ_ID);
    QString FKISZ_ID_From_ErvDatum(const QDate& ErvDatum);
    bool UTK_Minosites_Lekerese(const QString& MinositesKod, QString& Megnevezes);
    void UTK_Minosites_Keresese(const QVariant& aKeres, bool aLike, const QVariant& aCsoport_ID, bool aNevszerint,
                                TClientDataSet* aCDS);
    void Szamlaszam_Keresese(const QString& aFKISZ_ID, const QVariant& aKeres, bool aLike, int aMiSzerint,
                             TClientDataSet* aCDS);
    void Mertekegyseg_Keresese(int aID, TClientDataSet* aCDS);
};

class TDodez_CikkKapcsolat : public TDodez_AdatKapcsolat {
public:
    TDodez_CikkKapcsolat();
    void CikkCsoportok_Lekerese(TClientDataSet* aCDS);
    void Cikk_Keresese(const QVariant& aCikk_Kod, bool aLike, const QVariant& aCsoport_ID, TClientDataSet* aCDS);
    void Cikk_MertekEgysegek(int aCikkKod, TClientDataSet* aCDS);
};

class TDodez_KeszletKapcsolat : public TDodez_AdatKapcsolat {
public:
    TDodez_KeszletKapcsolat();
    void Mozgasok_Lekerese(TClientDataSet* aCDS);
    void Raktarak_Lekerese(const QVariant& aTipusKod, TClientDataSet* aCDS);
    void Raktar_ID_Kodbol(const QString& aKod, QString& oID);
    void KeszletBizonylat_Feladasa(const QList<DodezProxyk::TKeszletBizonylatRemotable>& aFej, QStringList& vKodok,
                                   QStringList& vHibak);
    // Declared by the contract and called by nothing: leaves the head
    // data set read-only at its first row.
    void KeszletBizonylatok_Letoltese(const QString& aRaktar_Kod, const QString& aMozgasnem, TClientDataSet* aFejCDS,
                                      TClientDataSet* aTetelCDS);
};

class TDodez_UgyfelKapcsolat : public TDodez_AdatKapcsolat {
public:
    TDodez_UgyfelKapcsolat();
    // aMezo one of KOD, UPPER(MEGNEVEZES), ADOSZAM (anything else raises);
    // aErtek escaped for the Dodez search syntax, "%" added unless exact.
    void Partner_Filter(const QString& aMezo, const QString& aErtek, bool aPontosEgyezes, TClientDataSet* aResultDS);
    void Ugyfel_ID_Dodez_Kodbol(const QString& aDodez_Ugyfel_Kod, QString& oDodez_Ugyfel_ID);
};

class TDodez_Kapcsolat {
public:
    TDodez_Kapcsolat();
    ~TDodez_Kapcsolat();
    TDodez_Kapcsolat(const TDodez_Kapcsolat&) = delete;
    TDodez_Kapcsolat& operator=(const TDodez_Kapcsolat&) = delete;

    void Kapcsolat_Infok_Betoltese();
    void Kapcsolat_Nyitasa();
    void Kapcsolat_Zarasa();
    bool Kapcsolodott() const { return FKapcsolodott; }

    TDodez_AlapKapcsolat* AlapKapcs() const { return FAlap.get(); }
    TDodez_KozosKapcsolat* KozosKapcs() const { return FKozos.get(); }
    TDodez_KeszletKapcsolat* KeszletKapcs() const { return FKeszlet.get(); }
    TDodez_CikkKapcsolat* CikkKapcs() const { return FCikk.get(); }
    TDodez_UgyfelKapcsolat* UgyfelKapcs() const { return FUgyfel.get(); }
    TDodez_Kapcsolodasi_Info* Kapcsolat_Info() const { return FKapcsInfo.get(); }
    void SetCsakUgyfelInterfesztNyisson(bool Value) { FCsakUgyfelInterfesztNyisson = Value; }

private:
    bool FKapcsolodott = false;
    std::unique_ptr<TDodez_AlapKapcsolat> FAlap;
    std::unique_ptr<TDodez_KozosKapcsolat> FKozos;
    std::unique_ptr<TDodez_KeszletKapcsolat> FKeszlet;
    std::unique_ptr<TDodez_CikkKapcsolat> FCikk;
    std::unique_ptr<TDodez_UgyfelKapcsolat> FUgyfel;
    std::unique_ptr<TDodez_Kapcsolodasi_Info> FKapcsInfo;
    bool FCsakUgyfelInterfesztNyisson = false;
};

namespace Dodez_Kapcsolat {
// Upper case; every character outside A-Z and 0-9 becomes "V".
QString DodezKodNormalizalas(const QString& Kod);
}  // namespace Dodez_Kapcsolat
