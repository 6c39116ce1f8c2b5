#pragma once
// Settings of the update connection: where the update database is, who
// connects to it, the certificates of the connection and the key that
// published builds are signed with. They come from the settings file
// "tervixtelepito.ini" beside the program (section [frissites]), or from
// the file named by the command-line parameter "/beallitasok=PATH".
//
// Relative file names in the settings are taken from the settings file's
// folder. Nothing of the settings is built into the program.

#include <QString>

struct TFrissitesBeallitasok {
    // "host" or "host:port"; the secondary one may be empty.
    QString Szerver1;
    QString Szerver2;
    int Port = 5432;
    QString Adatbazis = QStringLiteral("tervixpro");
    QString Felhasznalo = QStringLiteral("su_tervixpro_updater");
    QString Tanusitvany;   // client certificate (PEM)
    QString Kulcs;         // client private key (PEM), readable by its owner only
    QString CA;            // CA certificate the server's certificate is verified against
    QString AlairoKulcs;   // Ed25519 public key (PEM) of the build signatures
    int Nyomdakod = 0;     // the installation's customer code
    // Where the values were read from; empty when set by code.
    QString Forras;
};

namespace TervixFrissitesBeallitasok {

// The settings file's default name.
inline constexpr char16_t CBeallitasFajlNev[] = u"tervixtelepito.ini";

// The program-wide settings, read on first use from the file named by
// "/beallitasok=" or from the file beside the program. A missing file gives
// the defaults (no server: every connection attempt fails with a log line).
TFrissitesBeallitasok& FrissitesBeallitasok();
// Replaces the program-wide settings.
void SetFrissitesBeallitasok(const TFrissitesBeallitasok& Value);
// Reads a settings file; relative paths are resolved against its folder.
// Raises EInOutError when the file exists but cannot be read.
TFrissitesBeallitasok BeallitasokBetoltese(const QString& FileName);
// Writes the settings into a file (section [frissites]).
void BeallitasokMentese(const TFrissitesBeallitasok& Value, const QString& FileName);
// The settings file used when none is named on the command line.
QString AlapBeallitasFajl();

}  // namespace TervixFrissitesBeallitasok
