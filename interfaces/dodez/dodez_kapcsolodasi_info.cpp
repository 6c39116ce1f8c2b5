/*
 * Moves the settings of the Dodez link between the option table and the fields of
 * TDodez_Kapcsolodasi_Info, and supplies the texts and key parts of the four movement kinds.
 * LoadFromDB and SaveToDB have to agree on every option name they share; both build the names that
 * belong to a kind from KulcsSzo and KulcsBetu. The two passwords are unprotected on loading and
 * protected again on saving. The list of movement kinds is normalised on loading, and
 * MozgasFeladando then searches that text.
 */
#include "interfaces/dodez/dodez_kapcsolodasi_info.h"

#include "framework/mailsecret.h"
#include "framework/tervixopciotabla.h"

#include <QRegularExpression>
#include <QStringList>

namespace DodezMozgasok {

QString KulcsSzo(TDodez_Mozgasok m)
{
    // Indexed by the enum value, so the order must follow TDodez_Mozgasok; "Noveles" is the word
    // of tlm_Megtakaritas. The words are part of stored option names, so changing one would make
    // LoadFromDB miss values saved earlier.
    static const char* const w[] = {"Bevet", "Visszavet", "Noveles", "Fogyas"};
    return QString::fromLatin1(w[m]);
}

QString KulcsBetu(TDodez_Mozgasok m)
{
    // Same indexing as in KulcsSzo. tlm_Fogyas, for example, gives the key
    // "KV.Dodez.Keszlet_F_IktatoKonyv", while its other two keys use the full word "Fogyas".
    static const char* const w[] = {"B", "V", "N", "F"};
    return QString::fromLatin1(w[m]);
}

QString Nev(TDodez_Mozgasok m)
{
    switch (m) {
    case tlm_Bevet:
        return QStringLiteral("Bevételezés");
    case tlm_Visszavet:
        return QStringLiteral("Visszavételezés");
    case tlm_Megtakaritas:
        return QStringLiteral("Táska megtakarítás");
    default:
        return QStringLiteral("Táska felhasználás");
    }
}

QString Irany(TDodez_Mozgasok m)
{
    return m == tlm_Bevet || m == tlm_Megtakaritas ? QStringLiteral("növelés") : QStringLiteral("csökkentés");
}

}  // namespace DodezMozgasok

QString TDodez_Kapcsolodasi_Info::TeljesOpcioNev(const QString& aNev)
{
    return QStringLiteral("KV.Dodez.") + aNev;
}

QString TDodez_Kapcsolodasi_Info::TesztVEles_Ertek(const QString&, const QString& aEles)
{
    return aEles;
}

QString TDodez_Kapcsolodasi_Info::KeszletMozgasokNormalizalas(const QString& Text)
{
    QString s = Text.trimmed();
    // Turning line breaks into commas first lets one split handle a list typed one per line,
    // separated by commas, or both.
    s.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral(","));
    QStringList kept;
    for (const QString& piece : s.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = piece.trimmed().toInt(&ok);
        // Empty pieces, words, zero and negative numbers drop out: "5, x,0" followed by "12" on a
        // new line becomes "5,12". Digits stay as typed and duplicates are kept.
        if (ok && v > 0)
            kept << piece.trimmed();
    }
    return kept.join(QLatin1Char(','));
}

bool TDodez_Kapcsolodasi_Info::MozgasFeladando(int MozgasKod) const
{
    // Pieces are compared as whole numbers, so kind 1 is not found in "12". An empty list matches
    // nothing, and then no voucher is posted.
    for (const QString& piece : KeszletMozgasok.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (piece.toInt() == MozgasKod)
            return true;
    return false;
}

void TDodez_Kapcsolodasi_Info::LoadFromDB()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    const auto T = [o](const char* n, const QString& def) { return o->ReadText(TeljesOpcioNev(QString::fromLatin1(n)), def); };
    AlapURL = T("AlapURL", QString());
    // The key is spelled "CondDBAlias" here and in SaveToDB; changing only one of them would lose
    // the saved alias.
    ConDBAlias = T("CondDBAlias", QString());
    ConDBUserName = T("ConDBUserName", QStringLiteral("TERVIX"));
    ConDBPwd = MailSecret::UnprotectSecret(T("ConDBPwd", QString()), TeljesOpcioNev(QStringLiteral("ConDBPwd")));
    DbAlias = T("DBAlias", QStringLiteral("qelt_koravex_Dodez3s"));
    DbUserName = T("DBUserName", QStringLiteral("TERVIX"));
    DbPwd = MailSecret::UnprotectSecret(T("DBPwd", QString()), TeljesOpcioNev(QStringLiteral("DBPwd")));
    KVDodezPartnerKod = o->ReadInt(TeljesOpcioNev(QStringLiteral("PartnerKod")), 0);
    AlapURI = T("AlapURI", QStringLiteral("/L3sInterfaceSOAPServer/soap/IL3sInterfaceSOAPServer"));
    KozosURI = T("KozosURI", QStringLiteral("/L3sInterfaceSOAPServer_Kozos/soap/IL3sInterfaceSOAPServer_Kozos"));
    KeszletURI = T("KeszletURI", QStringLiteral("/L3sInterfaceSOAPServer_Keszlet/soap/IL3sInterfaceSOAPServer_Keszlet"));
    CikkURI = T("CikkURI", QStringLiteral("/L3sInterfaceSOAPServer_Cikk/soap/IL3sInterfaceSOAPServer_Cikk"));
    UgyfelURI = T("UgyfelURI", QStringLiteral("/L3sInterfaceSOAPServer_Kozos/soap/IL3sInterfaceSOAPServer_Ugyfel"));
    MeAtvaltas = T("ME.Atvaltas", QStringLiteral("ív=IV"));
    KeszletMozgasok = KeszletMozgasokNormalizalas(T("KeszletMozgasok", QString()));
    CAFajl = T("CAFajl", QString());
    // The field's own value serves as the default, so a new object without this option keeps 256.
    MaxValaszMB = o->ReadInt(TeljesOpcioNev(QStringLiteral("MaxValaszMB")), MaxValaszMB);
    for (int i = 0; i < DodezMozgasDarab; ++i) {
        const auto m = TDodez_Mozgasok(i);
        const QString w = DodezMozgasok::KulcsSzo(m);
        Mozgasok[size_t(i)].Mozgas_Kod = o->ReadText(TeljesOpcioNev(QStringLiteral("Keszlet_") + w + QStringLiteral("_Mozgas")), QString());
        Mozgasok[size_t(i)].Raktar_Kod =
            o->ReadText(TeljesOpcioNev(QStringLiteral("Keszlet_") + w + QStringLiteral("_Raktar_Kod")), QString());
        Mozgasok[size_t(i)].IktatoKonyv_Kod = o->ReadText(
            TeljesOpcioNev(QStringLiteral("Keszlet_") + DodezMozgasok::KulcsBetu(m) + QStringLiteral("_IktatoKonyv")),
            QString());
    }
}

void TDodez_Kapcsolodasi_Info::SaveToDB() const
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    const auto W = [o](const char* n, const QString& v) { o->WriteText(TeljesOpcioNev(QString::fromLatin1(n)), v); };
    W("AlapURL", AlapURL);
    W("CondDBAlias", ConDBAlias);
    W("ConDBUserName", ConDBUserName);
    W("ConDBPwd", MailSecret::ProtectSecret(ConDBPwd));
    W("DBAlias", DbAlias);
    W("DBUserName", DbUserName);
    W("DBPwd", MailSecret::ProtectSecret(DbPwd));
    o->WriteInt(TeljesOpcioNev(QStringLiteral("PartnerKod")), KVDodezPartnerKod);
    W("AlapURI", AlapURI);
    W("KozosURI", KozosURI);
    W("KeszletURI", KeszletURI);
    W("CikkURI", CikkURI);
    W("UgyfelURI", UgyfelURI);
    W("ME.Atvaltas", MeAtvaltas);
    // Written as the field holds it; the normalising happens when LoadFromDB reads it back.
    W("KeszletMozgasok", KeszletMozgasok);
    W("CAFajl", CAFajl);
    for (int i = 0; i < DodezMozgasDarab; ++i) {
        const auto m = TDodez_Mozgasok(i);
        const QString w = DodezMozgasok::KulcsSzo(m);
        o->WriteText(TeljesOpcioNev(QStringLiteral("Keszlet_") + w + QStringLiteral("_Mozgas")), Mozgasok[size_t(i)].Mozgas_Kod);
        o->WriteText(TeljesOpcioNev(QStringLiteral("Keszlet_") + w + QStringLiteral("_Raktar_Kod")),
                     Mozgasok[size_t(i)].Raktar_Kod);
        o->WriteText(TeljesOpcioNev(QStringLiteral("Keszlet_") + DodezMozgasok::KulcsBetu(m) + QStringLiteral("_IktatoKonyv")),
                     Mozgasok[size_t(i)].IktatoKonyv_Kod);
    }
}
