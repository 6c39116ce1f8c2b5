#pragma once
// What the shared job-bag and look-up routines ask of the business
// subsystems above them: the contact picker, the job-bag info window, the
// print-shop network link, the VR job-bag report, the pallet list of the
// dispatch forms, the partner debt and the invoice layout's seller data.
// Each owning subsystem assigns its procedure variable at start-up (the last
// four are members of the hook structs of hooks/); unassigned, a call does
// nothing and returns what its comment says.

#include <QString>

#include <functional>

class TTervixQuery;
class QWidget;

namespace PartnerSzolgaltatas {
bool KapcsolattartoValasztas(int PartnerKod, int& NevKod, const QString& NewName, const QString& NewPosition);
}  // namespace PartnerSzolgaltatas

namespace TaskaSzolgaltatas {
void TaskaInfoMegnyitas(const QString& Taskaszam);
}  // namespace TaskaSzolgaltatas

namespace BeszerzesSzolgaltatas {
// The network link's token digest of Text (PurchasingHooks). Unassigned: empty.
QString TvxConTokenDigest(const QString& Text);
// Sends an outbox row or a chat message to the portal's connection service;
// true on success. Unassigned: false with ErrorText "N/A".
bool TvxConKuldes(int NyomdaKod, int TvxConKod, int Muvelet, QString& ErrorText);
bool TvxConUzenetKuldes(int NyomdaKod, int TvxConKod, QString& ErrorText);

void SendTvxConUzenet(const QString& Uzenet, const QString& Token, const QString& Url);
int TvxConUzenetSzal(QWidget* Hely, const QString& Token);

// The plain link until the purchasing subsystem brings its own: the digest
// is the MD5 of the text followed by the installation's salt, the rows go
// to Url + "/connection/" + ApiVerzio + ... with a POST. Salt is a secret:
// it is never logged.
struct TTvxConAlapBeallitas {
    QString Url;        // scheme, host and port of the service
    QString ApiVerzio;
    QString Salt;
    QString CaFile;     // extra trusted CA certificates; empty: the system store
};
// From the options TVXCON_URL, TVXCON_API_VERZIO, TVXCON_TOKEN_SALT and TVXCON_CA_FILE.
TTvxConAlapBeallitas TvxConAlapBeallitasOpciokbol();
// Assigns the link's three purchasing hooks to the plain link with these settings.
void TvxConAlapSzolgaltatas(const TTvxConAlapBeallitas& Beallitas);
}  // namespace BeszerzesSzolgaltatas

namespace KeszaruSzolgaltatas {
// The VR job-bag report form, created once by its subsystem: the item
// query Osszesen, the job-bag query FTaskaSQL (text parameter tsz) and the
// modal preview of its report.
struct TRVRtaskaForm {
    TTervixQuery* Osszesen = nullptr;
    TTervixQuery* FTaskaSQL = nullptr;
    std::function<void()> ReportElonezet;
};
// FinishedGoodsHooks.RVRtaskaFormProc; unassigned: nullptr.
TRVRtaskaForm* RVRtaskaForm();
}  // namespace KeszaruSzolgaltatas

namespace DiszpoSzolgaltatas {
// Refills the pallet list of the dispatch subsystem's pallet form from the
// shared data module's pallets (DispatchHooks.RaklapListaFrissitesProc).
// Unassigned: nothing.
void RaklapListaFrissites();
}  // namespace DiszpoSzolgaltatas

namespace SzamlaSzolgaltatas {
// Recomputes and stores the partner's debt; raises on failure
// (InvoicingHooks.PartnerTartozasFrissitesProc). Unassigned: nothing.
void PartnerTartozasFrissites(int PartnerKod);
// The company active in invoicing.
extern int AktivSzamlaCeg;

// The e-invoice seller data of a company index, from the invoice layout.
struct TESzamlaEladoParameterek {
    QString Irsz, Varos, CegNev, Adoszam, EUAdoszam, Kozter, KozterJelleg, HazSzam, Epulet, LepcsoHaz, Emelet,
        Ajto;
    bool KisAdozo = false;
};
// InvoiceOutputHooks.ESzamlaEladoParameterekProc; unassigned: false (no data).
bool ESzamlaEladoParameterek(int CompanyIndex, TESzamlaEladoParameterek& Parameterek);
}  // namespace SzamlaSzolgaltatas
