#pragma once
// The order-confirmation letter (tables visszafo, visszaal, vlevelar): its
// rendering with the letter builder from a head, part and price data set,
// viewing and mailing a stored confirmation, the portal's no-login upload
// link of a job bag, and the automatic-message fields of a project.
//
// Escaping: the letter builder takes HTML. Fields that hold HTML go in as
// they are: `leiras`, `htmlszoveg` and the user's stored signature
// (felhasznalo.alairas); `fej`, `vege` and `memo` come from the HTML editor
// or the opening-text dialog and go in as they are when they are HTML, as
// escaped plain text otherwise. Every other value (names, addresses, the
// salutation, part and price texts, labels taken from data) is escaped.

#include <QString>

#include <memory>

class TDataSet;
class TTervixQuery;
class TTervixLevel;

namespace TervixCommonTools {
struct TAutoUzenetRekord;
}

namespace VisszaigazoloLevel {

// Settings of the confirmation letter; the job-costing data module writes
// them from the options when it opens. Defaults as the options' defaults.
struct TVisszaigazolasBeallitas {
    bool LevelCegnevIs = false;           // "level.cegnevis"
    bool VisszaigCegadatok = false;       // "adm.visszaigcegadatok"
    bool VisszaigBrutto = true;           // "adm.visszaigbrutto"
    bool VisszaigNetto = true;            // "adm.visszaignetto"
    bool LegyenQWFeltoltesLink = false;   // "adm.LegyenQWFeltoltesLink"
    bool Valairo2Kell = false;            // "adm.valairo2kell"
    QString Valanev, Valabeoszt;          // "adm.valanev", "adm.valabeoszt"
};
extern TVisszaigazolasBeallitas Beallitas;

// Options of the portal's upload link in the option table. The two token
// words are shared with the portal; they may be stored protected
// (MailSecret's "ENC1:" form) and are never logged or shown.
extern const QString QWPortalHostOpcio;       // live host name
extern const QString QWTesztPortalHostOpcio;  // host in test mode
extern const QString QWTokenElotagOpcio;      // the five-character word
extern const QString QWTokenUtotagOpcio;      // the six-character suffix word
extern const QString QWTesztModOpcio;         // "QW_TESZT_MUKODESI_MOD"

// A stored confirmation: the head by kod, its parts and its price items by
// kod in id order, read-only and open.
struct TTaroltVisszaigazolas {
    explicit TTaroltVisszaigazolas(int aKod);
    ~TTaroltVisszaigazolas();
    std::unique_ptr<TTervixQuery> Fej, Al, Ar;
};

// Appends the whole confirmation letter to aLevel from the current head row,
// every part row and every price row.
void VisszaigazoloLevelHTML(TTervixLevel& aLevel, TDataSet* aFej, TDataSet* aAl, TDataSet* aAr);
// The letter of a stored confirmation (empty values without a head row).
QString VisszaigazoloLevelSzoveg(int aKod);
// Shows the stored confirmation read-only in the HTML viewer.
void VisszaigazoloLevelMegtekintes(int aKod);
// Opens the e-mail composer on the stored confirmation.
void VisszaigazoloLevelKuldes(int aKod, int aPartner, const QString& aNev, const QString& aEmail,
                              const QString& aTargy);

// The MD5 digest of the text's windows-1250 bytes, 32 upper-case hex digits.
QString QWMD5Hex(const QString& aSzoveg);
// The portal's no-login upload link of a job bag. Raises when the host or
// the token words are not set.
QString QWFajlFeltoltesLink(int aTaskaszam);
// For a number above 0: shows the link and puts it on the clipboard.
void QWFajlFeltoltesLinkVagolapra(int aTaskaszam);

// Fills the project fields of an automatic-message record.
void ProjektLevelAdatok(TervixCommonTools::TAutoUzenetRekord& aRekord, int aProjektKod);

}  // namespace VisszaigazoloLevel
