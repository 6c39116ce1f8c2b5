#pragma once
// The rules of one partner row: the checks before a save, the logical
// deletion and restoration, and the copy with its contacts, addresses and
// cost lines.

#include <QString>

class TDataSet;

namespace PartnerRekord {

// The values the save rules read and may change.
struct TMentes {
    bool Uj = false;   // an inserted row (else an edited one)
    QString Company, Email, Adoszam, CsoportAdoszam, Zip, City, Street, Ceg, Isz, Varos, Utca;
    int OrszagTipus = 0;
    int Ugyintezo = 0;
    bool KaruarlistaUres = false;
};

// The text of a field of a partner row; empty when the row has no such field.
QString PartnerSzoveg(TDataSet* Partner, const char* Mezo);

// The save rules; false when the save stops (the edit of a declined change
// is the caller's to cancel: Megszakitva). Questions and messages go
// through the dialog service.
bool MentesEllenorzes(TMentes& M, bool& Megszakitva);
// The rules on the current row of a partner data set before it is posted;
// raises an abort when the save stops, cancelling a declined edit first.
void BeforePost(TDataSet* Partner);

// The delete question of a partner: the kinds of records it has, in the
// order quote, job bag, outgoing invoice, incoming invoice.
QString TorlesKerdes(int Code);
// Another partner with the same tax number: domestic numbers (country type
// 0) compare their digits, the others the trimmed text; none for a number
// without digits or text.
bool VanIlyenAdoszam(int Code, const QString& Adoszam, int OrszagTipus);

// Sets the current row of the list deleted (asked first); true when done.
bool Torles(TDataSet* Lista);
// Sets a deleted row live again (checked and asked first); true when done.
bool Visszaallitas(TDataSet* Lista);

// A copy of the partner with its contacts, addresses and cost lines, in one
// transaction: the name gets "*", rogzitette the user's name. The new code;
// raises (and leaves nothing behind) when any step fails.
int Masolas(int Code, const QString& UserNev);

}  // namespace PartnerRekord
