/*
 * Loads a partner row by its code and works out what a single column does not give: a one-line
 * address, fallback texts, contract validity and the linked contact and user records. The linked
 * records are opened on request and kept in member pointers. MegNyitas closes them before it loads
 * a row, so the next request reads them for the new partner.
 */
#include "framework/tervixpartnerdata.h"

#include "framework/tervixuserdata.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"

#include <cmath>

TTervixPartnerData::TTervixPartnerData(QObject* AOwner)
    : TTervixRekordData(AOwner, QStringLiteral("select * from partner where code=:kod"), QStringLiteral("code"))
{
}

bool TTervixPartnerData::MegNyitas(int Akod, bool ForceRefresh)
{
    // The same partner is not queried again. The null test keeps a parameter that was never set
    // from passing for a key.
    if (!ForceRefresh && Active() && ParamByName(QStringLiteral("kod"))->AsInteger() == Akod &&
        !ParamByName(QStringLiteral("kod"))->IsNull())
        return Letezik();
    // Closed but not deleted, so the objects can be reused.
    for (TTervixQuery* q : {static_cast<TTervixQuery*>(FdsKapcsolttarto), static_cast<TTervixQuery*>(FdsBelsos),
                            FdsKontakt})
        if (q)
            q->Close();
    // Passes true because the decision to skip the reload was already made above.
    return TTervixRekordData::MegNyitas(Akod, true);
}

// Zip 1, city B and street C give "1 B, C"; the street alone gives "C" without the comma.
QString TTervixPartnerData::dacim() const
{
    QString s = (daIsz() + u' ' + daVaros()).trimmed();
    const QString street = daUtca();
    if (!street.isEmpty())
        s += (s.isEmpty() ? QString() : QStringLiteral(",")) + u' ' + street;
    return s.trimmed();
}

QString TTervixPartnerData::daSzamlaEmail() const
{
    const QString s = Str(QStringLiteral("szamlaemail"));
    return s.isEmpty() ? daEmail() : s;
}

QString TTervixPartnerData::daTobbletinfo() const
{
    const QString s = Str(QStringLiteral("tobbletinfo"));
    return s.isEmpty() ? QStringLiteral("nincs info") : s;
}

TTervixQuery* TTervixPartnerData::dsKontakt()
{
    // The sort order matters: KontaktStr and daKontaktKod take the first row as the partner's main
    // contact.
    if (!FdsKontakt)
        FdsKontakt = CreateTervixQuery(
            this, QStringLiteral("select * from nev where (partner=:partner) order by alapertelmezett desc, nev asc"));
    TervixQuery::ReopenByParam(FdsKontakt, QStringLiteral("partner"), daKod(), false);
    return FdsKontakt;
}

QString TTervixPartnerData::KontaktStr(const QString& Field)
{
    TTervixQuery* q = dsKontakt();
    if (q->IsEmpty())
        return QString();
    // Moves the cursor of the shared query, so a loop over dsKontakt loses its place if it calls
    // one of the contact getters.
    q->First();
    return q->FBN(Field)->AsString();
}

QString TTervixPartnerData::daKontaktNev()
{
    return KontaktStr(QStringLiteral("nev"));
}

QString TTervixPartnerData::daKontaktTel()
{
    return KontaktStr(QStringLiteral("tel"));
}

QString TTervixPartnerData::daKontaktEmail()
{
    return KontaktStr(QStringLiteral("email"));
}

int TTervixPartnerData::daKontaktKod()
{
    TTervixQuery* q = dsKontakt();
    if (q->IsEmpty())
        return 0;
    q->First();
    return q->FBN(QStringLiteral("kod"))->AsInteger();
}

TTervixUserData* TTervixPartnerData::dsKapcsolttarto()
{
    return SubWrapper(FdsKapcsolttarto, this, daKapcsolttarto());
}

TTervixUserData* TTervixPartnerData::dsBelsos()
{
    return SubWrapper(FdsBelsos, this, daBelsos());
}

bool TTervixPartnerData::ErvenyesaSzerzodese() const
{
    if (!VanSzerzodese())
        return false;
    TField* f = FBN(QStringLiteral("aszflejar"));
    if (f->IsNull())
        return false;
    // Whole days are compared, so the contract still counts as valid on its last day whatever the
    // time.
    return Date() <= DateOf(f->AsDateTime());
}

int TTervixPartnerData::alapertelmezettRakhelyMagassag() const
{
    try {
        // FindField is used so that a missing column gives 0, like a missing row or a null value.
        TField* f = FindField(QStringLiteral("raklapmagassag"));
        if (!f || !Letezik() || f->IsNull())
            return 0;
        // Halves go to the even neighbour (the default rounding mode).
        return int(std::nearbyint(f->AsFloat()));
    } catch (...) {
        return 0;
    }
}
