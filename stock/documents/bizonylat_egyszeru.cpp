// Closing the voucher of the editor on installations without batch-level
// stock: head and lines through the simple voucher routines, in one
// transaction; internal movements book the pair of every internal article
// as an extra line of the same voucher.

#include "stock/documents/bizonylat.h"

#include "stock/engine/tervixkeszletrutinok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QDate>

#include <memory>

using TervixCommonTools::Kerekit4Tizedes;

namespace {

QString S(const char* Text) { return QString::fromUtf8(Text); }

// Looks up one value with one named parameter. v starts as an invalid QVariant, so if the call
// leaves it untouched, toInt(), toBool() and toString() give 0, false and an empty text.
QVariant Ertek(const QString& aSQL, const QString& aParam, const QVariant& aErtek)
{
    QVariant v;
    TervixQuery::GetSQLValue(aSQL, {aParam}, {aErtek}, QString(), v);
    return v;
}

}  // namespace

// The checks come first and throw straight to the caller; head and lines are written only inside
// the try block, where an Exception is rolled back and thrown again with a longer message.
void TBizonylatForm::Bizonylat_Mentese_Egyszeru()
{
    if (Bizal->IsEmpty())
        throw Exception(S("Nincs tétel!"));
    if (TervixCommonTools::IsAtlagarasKeszlet()) {
        // The closing day itself is still accepted: a voucher dated one day earlier is refused,
        // one dated on that day passes. An invalid date means no limit.
        const QDate lezaras = TervixCommonTools::KeszletLezarasDatum();
        if (lezaras.isValid() && de_datum->Date() < lezaras)
            throw Exception(S("Lezárt időszak, ") + lezaras.toString(QStringLiteral("yyyy.MM.dd"))
                            + S("-nál korábbra nem rögzíthet bizonylatot!"));
    }
    if (gb_taska->isEnabled())
        Taska_Belso_Szam(true);

    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from mozgas where kod = :kod")));
    m->ParamByName(QStringLiteral("kod"))->SetAsInteger(mozgaskod);
    m->Open();
    const bool belsoMozgas = m->FieldByName(QStringLiteral("belso"))->AsBoolean();
    const bool belsoCsoport = TervixCommonTools::IsNyomda325Csoport();
    // Each line whose article differs from the movement in the belso flag raises its own question,
    // so two such lines ask twice. A refusal throws before the transaction starts.
    if (belsoCsoport)
        for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
            const bool belso = Ertek(QStringLiteral("select belso from cikk where kod = :kod"), QStringLiteral("kod"),
                                     Bizal->FieldByName(QStringLiteral("CIKK"))->AsInteger())
                                   .toBool();
            if (belso != belsoMozgas
                && !frmTervixMsgDialog::TervixQuestion(S("A mozgás és a cikk típusa eltér (külső <> belső)! Folytatja a lezárást?")))
                throw Exception(S("Felhasználói megszakítás!"));
        }

    TervixKeszletRutinok::TBizfo_Record fej;
    TervixKeszletRutinok::Bizfo_Record_Alapertek(fej);
    fej.Mozgas = mozgaskod;
    // The flags of the mozgas row decide what reaches the head: a pkod left in the editor is
    // replaced by 0 when the movement takes no partner.
    fej.partner = m->FieldByName(QStringLiteral("partner"))->AsBoolean() ? pkod : 0;
    if (m->FieldByName(QStringLiteral("taska"))->AsBoolean())
        fej.taska = Taska_Belso_Szam(true);
    if (m->FieldByName(QStringLiteral("ktghely"))->AsBoolean()) {
        if (Ktghely_Kod() == 0)
            throw Exception(S("A költséghely megadása kötelező, de nincs kitöltve!"));
        fej.ktghely = Ktghely_Kod();
    }
    fej.datum = QDateToDateTime(de_datum->Date());
    fej.megj = e_megjegyzes->Text();
    fej.szallito = e_szallito->Text();
    fej.szamla = e_szamla->Text();

    try {
        TervixQuery::StartTransaction();
        TTervixQuery* ujFej = TervixKeszletRutinok::Uj_Bizonylat_Fej(fej, -1);
        const int bizfo = ujFej->FieldByName(QStringLiteral("kod"))->AsInteger();
        // One record serves the whole loop: defaults, movement and head key are set once, and each
        // pass overwrites article, quantity and price.
        TervixKeszletRutinok::TBizal_Record sor;
        TervixKeszletRutinok::Bizal_Record_Alapertek(sor);
        sor.Mozgas = mozgaskod;
        sor.Bizfo = bizfo;
        for (Bizal->First(); !Bizal->Eof(); Bizal->Next()) {
            sor.Cikk = Bizal->FieldByName(QStringLiteral("CIKK"))->AsInteger();
            sor.Mennyiseg = Kerekit4Tizedes(Bizal->FieldByName(QStringLiteral("MENNYISEG"))->AsFloat());
            sor.Ar = Bizal->FieldByName(QStringLiteral("ERTEK"))->AsFloat();
            // A false result has to become an exception, because the catch below is what undoes
            // the head and the lines already added.
            if (!TervixKeszletRutinok::Uj_Bizonylat_Tetel(sor))
                throw Exception(S("Nem található cikk rekord!"));
            if (belsoCsoport && belsoMozgas) {
                const QString parSzam = Ertek(QStringLiteral("select belsocikkszam from cikk where kod = :kod"),
                                              QStringLiteral("kod"), sor.Cikk)
                                            .toString();
                // The pair is a copy of the line, so it keeps the price, movement and head key;
                // only the article and the sign change. A line of 5 adds a second one of -5 for
                // the article whose cikkszam equals the first article's belsocikkszam.
                TervixKeszletRutinok::TBizal_Record par = sor;
                par.Cikk = Ertek(QStringLiteral("select kod from cikk where cikkszam = :cikkszam"),
                                 QStringLiteral("cikkszam"), parSzam)
                               .toInt();
                par.Mennyiseg = -sor.Mennyiseg;
                if (!TervixKeszletRutinok::Uj_Bizonylat_Tetel(par))
                    throw Exception(S("Nem található cikk rekord!"));
            }
        }
        TervixKeszletRutinok::Bizonylat_Lezaras(bizfo, mozgaskod, false);
        if (TervixQuery::InTransaction()) {
            QString szoveg;
            TervixQuery::TryRollbackTransaction(szoveg);
        }
        Mentett_Bizonylatok << bizfo;
        if (TNyomdaProfil::Aktualis().Csalad1())
            frmTervixMsgDialog::TervixShowMessage(
                S("A bizonylat száma: ")
                + Ertek(QStringLiteral("select szam from bizfo where kod = :kod"), QStringLiteral("kod"), bizfo).toString());
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
    } catch (const Exception& e) {
        // The queries of the stock routines are closed on this path too, after the rollback.
        QString szoveg;
        TervixQuery::TryRollbackTransaction(szoveg);
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
        throw Exception(S("Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: ") + e.Message());
    }
    // Reached only after a successful save: a failure throws past it, so the editor keeps its
    // lines for another try.
    Bizal->Close();
}
