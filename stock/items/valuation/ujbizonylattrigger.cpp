/*
 * Goes through the lines of one stored voucher and hands an automatic message to the sender for
 * those that an event row matches. The form is just the owner of the header and line queries, both
 * opened with the same voucher code. The header supplies the movement and partner, the lines
 * supply the article data, and both end up in one text. Failures end in the log, and the mouse
 * cursor is put back afterwards.
 */
#include "stock/items/valuation/ujbizonylattrigger.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "platform/core/exceptions.h"
#include "ui/guidatamodule.h"

#include <memory>

TAutoUjBizonylatForm::TAutoUjBizonylatForm(QObject* AOwner) : QObject(AOwner)
{
    QStringList fej{QStringLiteral("select partner.company as partnernev, taska.taskaszam , taska.cim, u.nev as "
                                   "usernev, mozgas.nev as mozgasnev,"),
                    QStringLiteral("mozgas.BESZERZES, bizfo.* from bizfo"),
                    QStringLiteral("inner join usertabla u on u.kod=bizfo.usermezo"),
                    QStringLiteral("inner join mozgas on mozgas.kod=bizfo.mozgas"),
                    QStringLiteral("left join partner on partner.code = bizfo.partner"),
                    QStringLiteral("left join taska on taska.szam=bizfo.taska"), QStringLiteral("where bizfo.kod=:kod")};
    // The header text is built as a list because this conversion works on the lines in place; it
    // has to run before they are joined into the query.
    TervixUserData::ConvertLegacySQL(fej);
    Bizfo = CreateTervixQuery(this, fej.join(QLatin1Char('\n')));
    Bizal = CreateTervixQuery(this, QStringLiteral("select bizal.*, cikk.*, tipus.nev as tipusnev from bizal\n"
                                                   "inner join cikk on cikk.kod=bizal.cikk\n"
                                                   "left join tervixszotar tipus on tipus.kod=cikk.tipus\n"
                                                   "where bizal.kod=:kod"));
}

namespace UjBizonylatTrigger {

namespace {

QString Szoveg(TTervixQuery* q, const QString& Mezo) { return q->FBN(Mezo)->AsString(); }

// Trims blanks, CR and LF from both ends; other characters such as tabs stay. "\r A b \n" becomes
// "A b", and a text of nothing but these characters becomes empty because a stops at b.
QString Vagas(const QString& s)
{
    int a = 0, b = int(s.size());
    auto ures = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    while (a < b && ures(s[a]))
        ++a;
    while (b > a && ures(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

}  // namespace

void Uj_Bizonylat_Trigger_Futtatas(int BizfoKod)
{
    TervixNaplo::Naploz(QStringLiteral("Új bizonylat trigger futtatás kezdete."));
    // Read before the try block, so that the old cursor is known whichever way the block ends.
    const int regi = TervixCommonTools::ScreenCursorLekeres();
    try {
        // Created inside the try block so that a failure while the queries are set up is logged
        // too. The form owns both queries and frees them on leaving the block.
        auto f = std::make_unique<TAutoUjBizonylatForm>();
        TervixCommonTools::ScreenCursorBeallitas(-11);
        f->Bizal->Close();
        f->Bizal->ParamByName(QStringLiteral("kod"))->SetAsInteger(BizfoKod);
        f->Bizal->Open();
        f->Bizfo->Close();
        f->Bizfo->ParamByName(QStringLiteral("kod"))->SetAsInteger(BizfoKod);
        f->Bizfo->Open();
        // A voucher code without a header row sends nothing.
        if (!f->Bizfo->IsEmpty()) {
            const int mozgas = f->Bizfo->FBN(QStringLiteral("MOZGAS"))->AsInteger();
            const int partner = f->Bizfo->FBN(QStringLiteral("partner"))->AsInteger();
            const QString CR = QStringLiteral("\r");
            // An exception on one line ends the loop; messages of earlier lines have been handed
            // over by then.
            for (f->Bizal->First(); !f->Bizal->Eof(); f->Bizal->Next()) {
                TTervixQuery* b = f->Bizal;
                const QString cikkszam = Szoveg(b, QStringLiteral("cikkszam"));
                // The article number and the movement are bound, never spliced.
                if (!TervixQuery::SQLHasRows(
                        QStringLiteral(" select * from esemenyek  where esemeny=32  and ( feltetelvan= False"
                                       " or feltetel=:mozgas)  and (:cikkszam BETWEEN cikktol and cikkig)"),
                        {QStringLiteral("mozgas"), QStringLiteral("cikkszam")}, {mozgas, cikkszam}))
                    continue;
                // Reached when at least one event row matches. The test asks just whether rows
                // exist, so a line gives one message even if several ranges contain its article
                // number.
                const QString me = Szoveg(b, QStringLiteral("me"));
                // Without a positive partner code the name stays empty, and Vagas later removes
                // the line break left at the end of the text.
                const QString partnerNev =
                    partner > 0 ? TervixCommonTools::GetPartnerData(partner)->daCegnev() : QString();
                const QString uzenet =
                    Szoveg(f->Bizfo, QStringLiteral("mozgasNev")) + CR + CR + cikkszam + QLatin1Char('-')
                    + Szoveg(b, QStringLiteral("Nev")) + CR + QStringLiteral("Méret: ") + Szoveg(b, QStringLiteral("X"))
                    + QLatin1Char('x') + Szoveg(b, QStringLiteral("y")) + CR + QStringLiteral("Súly: ")
                    + Szoveg(b, QStringLiteral("suly")) + CR + QStringLiteral("Szálirány: ")
                    + Szoveg(b, QStringLiteral("szalirany")) + CR + QStringLiteral("Mennyiség: ")
                    + Szoveg(b, QStringLiteral("MENNYISEG")) + QLatin1Char(' ') + me + CR
                    + QStringLiteral("Új készlet: ") + Szoveg(b, QStringLiteral("RAKTAR")) + QLatin1Char(' ') + me
                    + CR + CR + QStringLiteral("Bizonylat: ") + Szoveg(f->Bizfo, QStringLiteral("szam")) + CR
                    + Szoveg(f->Bizfo, QStringLiteral("MEGJEGYZES")) + CR + partnerNev;
                TervixCommonTools::TAutoUzenetRekord r;
                // The same value, 32, stands as a literal in the query above; the two must be
                // changed together.
                r.Esemeny = UjBizonylatEsemeny;
                r.GyekesKod = 0;
                r.Partner = 0;
                // The movement goes out with the message as its condition, matching the value used
                // to select the event row.
                r.Feltetel = mozgas;
                r.Relacio = QStringLiteral("=");
                r.Uzenetszoveg = Vagas(uzenet);
                r.TaskaCim = cikkszam;
                r.Taska = 0;
                r.NevKod = 0;
                r.Cegkod = TervixCommonTools::AktCegKod;
                GuiDatamodule::AutoUzenetSablonbolKuldes(r);
            }
        }
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QString::fromLocal8Bit(e.what()));
    }
    // Stands after the handlers, so the cursor is restored after a logged failure as well.
    TervixCommonTools::ScreenCursorBeallitas(regi);
    TervixNaplo::Naploz(QStringLiteral("Új bizonylat trigger futtatás vége."));
}

}  // namespace UjBizonylatTrigger
