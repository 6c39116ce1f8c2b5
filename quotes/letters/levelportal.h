#pragma once
// The upload of a stored offer letter to the web-to-print portal: the
// portal's XML document of the letter (encoding iso-8859-2, root ajanlat)
// and the hand-over to the portal link. An upload the portal did not take
// is told to the user and kept in the direct-sending queue for a retry.

#include "platform/core/datetime.h"

#include <QString>

#include <functional>

namespace pugi {
class xml_node;
}

namespace LevelPortal {

// The portal's partner record.
struct TQWAddPartnerRekord {
    int Partner_Kod = 0;
    TDateTime Partner_Rogzitve = 0;
    QString Nev, Isz, Varos, Utca, Orszag;
    QString SzamlaCegNev, SzamlaIsz, SzamlaVaros, SzamlaUtca, SzamlaOrszag;
    QString Adoszam;
};

// Fills the record from the partner row; the country fields stay empty.
// Raises "Nem található partner az adott kóddal (%d)!" for a missing partner.
void PortalPartnerRekordFeltoltes(int PartnerKod, TQWAddPartnerRekord& Rekord);
// Appends the partner's elements (tervix_id, cegnev, szekhely, szlacim,
// adoszam) to Node.
void PartnerRekordXMLbe(const TQWAddPartnerRekord& Rekord, pugi::xml_node Node);

// The portal document of a stored letter as text; false (and no text) when
// the letter does not exist. A missing partner raises.
bool LevelPortalXML(int LevelKod, QString& XML);


// The address and object identifier of the queue row of a letter upload.
QString FeltoltesCim();
QString FeltoltesAzonosito(int LevelKod);

// Uploads a stored letter; true when the portal took it. A missing letter
// shows "A levél nem található!"; a failed upload is shown with its error
// text and queued (one qw_xmldirektkuldes row) to be sent again. The stored
// letter is not changed.
bool LevelPortalFeltoltes(int LevelKod);

}  // namespace LevelPortal
