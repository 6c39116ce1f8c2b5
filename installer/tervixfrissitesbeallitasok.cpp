#include "installer/tervixfrissitesbeallitasok.h"

#include "base/kxmsapptools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/strutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace TervixFrissitesBeallitasok {

namespace {

const QString CSzakasz = QStringLiteral("frissites");

std::optional<TFrissitesBeallitasok>& Globalis()
{
    static std::optional<TFrissitesBeallitasok> value;
    return value;
}

QString Feloldas(const QString& folder, const QString& path)
{
    const QString p = Trim(path);
    if (p.isEmpty() || QDir::isAbsolutePath(p))
        return p;
    return QDir::cleanPath(QDir(folder).filePath(p));
}

}  // namespace

QString AlapBeallitasFajl()
{
    QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                  : ExtractFileDir(ParamStr(0));
    return QDir(folder).filePath(QString::fromUtf16(CBeallitasFajlNev));
}

TFrissitesBeallitasok BeallitasokBetoltese(const QString& FileName)
{
    TFrissitesBeallitasok b;
    b.Forras = QFileInfo(FileName).absoluteFilePath();
    if (!QFileInfo::exists(FileName))
        return b;
    TIniFile ini(FileName);
    const QString folder = QFileInfo(FileName).absolutePath();
    b.Szerver1 = Trim(ini.ReadString(CSzakasz, QStringLiteral("Szerver1"), QString()));
    b.Szerver2 = Trim(ini.ReadString(CSzakasz, QStringLiteral("Szerver2"), QString()));
    b.Port = ini.ReadInteger(CSzakasz, QStringLiteral("Port"), b.Port);
    b.Adatbazis = Trim(ini.ReadString(CSzakasz, QStringLiteral("Adatbazis"), b.Adatbazis));
    b.Felhasznalo = Trim(ini.ReadString(CSzakasz, QStringLiteral("Felhasznalo"), b.Felhasznalo));
    b.Tanusitvany = Feloldas(folder, ini.ReadString(CSzakasz, QStringLiteral("Tanusitvany"), QString()));
    b.Kulcs = Feloldas(folder, ini.ReadString(CSzakasz, QStringLiteral("Kulcs"), QString()));
    b.CA = Feloldas(folder, ini.ReadString(CSzakasz, QStringLiteral("CA"), QString()));
    b.AlairoKulcs = Feloldas(folder, ini.ReadString(CSzakasz, QStringLiteral("AlairoKulcs"), QString()));
    b.Nyomdakod = ini.ReadInteger(CSzakasz, QStringLiteral("Nyomdakod"), 0);
    return b;
}

void BeallitasokMentese(const TFrissitesBeallitasok& Value, const QString& FileName)
{
    TIniFile ini(FileName);
    ini.WriteString(CSzakasz, QStringLiteral("Szerver1"), Value.Szerver1);
    ini.WriteString(CSzakasz, QStringLiteral("Szerver2"), Value.Szerver2);
    ini.WriteInteger(CSzakasz, QStringLiteral("Port"), Value.Port);
    ini.WriteString(CSzakasz, QStringLiteral("Adatbazis"), Value.Adatbazis);
    ini.WriteString(CSzakasz, QStringLiteral("Felhasznalo"), Value.Felhasznalo);
    ini.WriteString(CSzakasz, QStringLiteral("Tanusitvany"), Value.Tanusitvany);
    ini.WriteString(CSzakasz, QStringLiteral("Kulcs"), Value.Kulcs);
    ini.WriteString(CSzakasz, QStringLiteral("CA"), Value.CA);
    ini.WriteString(CSzakasz, QStringLiteral("AlairoKulcs"), Value.AlairoKulcs);
    ini.WriteInteger(CSzakasz, QStringLiteral("Nyomdakod"), Value.Nyomdakod);
    ini.UpdateFile();
}

TFrissitesBeallitasok& FrissitesBeallitasok()
{
    std::optional<TFrissitesBeallitasok>& g = Globalis();
    if (!g) {
        QString file;
        if (!kxmsapptools::GetCmdLineParamValue(QStringLiteral("/beallitasok"), file, QStringLiteral("=")))
            file = AlapBeallitasFajl();
        try {
            g = BeallitasokBetoltese(file);
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("A frissítés beállításai nem olvashatók (%1): %2")
                                        .arg(file, ExceptionMessage(e)));
            g = TFrissitesBeallitasok();
        }
    }
    return *g;
}

void SetFrissitesBeallitasok(const TFrissitesBeallitasok& Value)
{
    Globalis() = Value;
}

}  // namespace TervixFrissitesBeallitasok
