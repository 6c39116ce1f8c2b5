#pragma once
// Addresses of the maker's cloud services and their OAuth 2.0 access token
// (client-credentials grant from the auth service).
//
// The host names, the client id and secret and an extra trusted CA are
// settings: the file "tervixcloud.ini" beside the program (section
// [cloud]; another file may be named by the environment variable
// TERVIX_CLOUD_INI), each key overridden by an environment variable
// TERVIX_CLOUD_<KEY>. Nothing of them is built into the program, and the
// secret never reaches the log.

#include <QString>

struct THttpSettings;

// The client credentials of the auth service, one program-wide instance.
struct TACClientData {
    int ClientID = 0;
    QString ClientSecret;
    QString ClientPublicKey;   // kept with the credentials; the token request does not use it
};

// Settings of the cloud connections.
struct TCloudSettings {
    QString AuthHost;          // key AuthHost: "host" or "host:port" of the auth service
    int ClientID = 493;        // key ClientID
    QString ClientSecret;      // key ClientSecret: 32 lower-case hexadecimal digits
    QString FileServiceHost;   // key FileServiceHost: "host[:port][/path]" of the file service
    QString DriveHost;         // key DriveHost: host of the public file links
    QString CAFile;            // key CAFile: extra trusted CA certificates (PEM); relative to the file
    QString Source;            // the settings file read; empty when none
};

namespace TervixCloudTools {

// The environment variable of the hidden staging switch and its "on" value.
inline constexpr char CStagingVariable[] = "TVXPRSTGNG";
inline constexpr char CStagingValue[] = "5E0B2A9D-6C41-4F87-B392-A81E7D60C4F5";

// Reads the staging switch of the user's environment: on when TVXPRSTGNG
// equals the value above exactly.
bool StagingCheck();
// The program-wide staging flag, set by Initialization().
bool IsStaging();

// The program-wide settings (read by Initialization(); tests may set them).
TCloudSettings& CloudSettings();
// Reads the settings file and the environment.
TCloudSettings LoadCloudSettings();
// Connection settings of every cloud client: certificates verified, the
// extra CA of the settings trusted besides the system's.
void ApplyCloudHttpSettings(THttpSettings& settings);

// "https://" + ("staging." when staging) + hostAndPath.
QString CloudApiURL(const QString& hostAndPath);
// CloudApiURL of the auth host + "/auth/" + path.
QString AuthServiceURL(const QString& path);
// The "error_description" member of a JSON object text; empty for a blank
// text, "N/A" for anything else without it.
QString ErrorDescriptionOf(const QString& response);

// True when a token is available (token then holds it). A new token is
// requested when there is none, the credentials differ from the stored ones
// or force is set; a failed request is logged and leaves the previous token.
bool GetSAClientToken(int clientId, const QString& clientSecret, QString& token, bool force);
// GetSAClientToken with the stored credentials; empty when none is available.
void GetClientToken(bool force, QString& token);
void SetClientCredentials(int clientId, const QString& clientSecret, const QString& publicKey);
const TACClientData& ClientData();

// Start-up: staging check, credentials cleared, the staging warning logged
// when on, the settings read and the client id and secret stored.
void Initialization();
// Program end: credentials and token cleared.
void Finalization();

}  // namespace TervixCloudTools
