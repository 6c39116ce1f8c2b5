#pragma once
// The settings of the Dodez link, kept as options "KV.Dodez.<name>": the
// server's base address and service paths, the system-database and
// company-database logins (the passwords stored protected, "ENC1:"), the
// partner of the Dodez item numbers, the unit-name substitutions, the
// system's movement kinds whose vouchers are posted and the Dodez codes of
// each kind of posted movement.

#include <QString>

#include <array>

enum TDodez_Mozgasok { tlm_Bevet = 0, tlm_Visszavet = 1, tlm_Megtakaritas = 2, tlm_Fogyas = 3 };
inline constexpr int DodezMozgasDarab = 4;

struct TDodez_Mozgas_Adat {
    QString Mozgas_Kod, Raktar_Kod, IktatoKonyv_Kod;
};

namespace DodezMozgasok {
QString KulcsSzo(TDodez_Mozgasok m);    // Bevet, Visszavet, Noveles, Fogyas
QString KulcsBetu(TDodez_Mozgasok m);   // B, V, N, F
QString Nev(TDodez_Mozgasok m);         // "Bevételezés" ...
QString Irany(TDodez_Mozgasok m);       // "növelés" / "csökkentés"
}  // namespace DodezMozgasok

class TDodez_Kapcsolodasi_Info {
public:
    QString AlapURL;
    QString ConDBAlias, ConDBUserName, ConDBPwd;
    QString DbAlias, DbUserName, DbPwd;
    int KVDodezPartnerKod = 0;
    QString AlapURI, KozosURI, KeszletURI, CikkURI, UgyfelURI;
    QString MeAtvaltas;
    QString KeszletMozgasok;
    std::array<TDodez_Mozgas_Adat, DodezMozgasDarab> Mozgasok;
    // Extra trusted CA certificates (PEM) of the server's own CA; empty: the
    // system store (option "CAFajl").
    QString CAFajl;
    // The largest answer taken, in MiB (option "MaxValaszMB"; read only, the
    // options window does not show it).
    int MaxValaszMB = 256;

    static QString TeljesOpcioNev(const QString& aNev);
    static QString TesztVEles_Ertek(const QString& aTeszt, const QString& aEles);
    void LoadFromDB();
    void SaveToDB() const;

    // The movement-kind list normalised: pieces split at "," and line
    // breaks, trimmed, kept when an integer above 0, joined with ",".
    static QString KeszletMozgasokNormalizalas(const QString& Text);
    // Whether the system movement kind's vouchers are posted.
    bool MozgasFeladando(int MozgasKod) const;
};
