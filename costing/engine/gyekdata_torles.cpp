// Deleting a quote, a job or a part with everything that hangs on it, and
// the notice when a scheduled part is deleted.
#include "gyekdatamodule.h"

#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <QDateTime>

#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

// Binds Kod to the single parameter :kod, so each statement passed in must name its key that way,
// whatever the column is called.
void Torol(const QString& Sql, int Kod)
{
    TervixQuery::ExecSQLParams(Sql, {QStringLiteral("kod")}, {Kod});
}

// Reads the first column of the whole result into a list, and the query is gone when it returns.
// The delete routines can therefore remove rows while they walk the list; an empty list means no
// row matched.
QList<int> Kodok(const QString& Sql, int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    QList<int> k;
    for (q->First(); !q->Eof(); q->Next())
        k << q->Fields()[0]->AsInteger();
    return k;
}

}  // namespace

// JoinOrStart lets the part be deleted alone in its own transaction or as one step of MunkaTorles,
// whose transaction it then joins.
void TGyekData::tagTorles(int tagkod)
{
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    // Every row keyed to the part goes with it (foreign keys with cascade);
    // its pictures have no foreign key.
    Torol(QStringLiteral("delete from tag where kod=:kod"), tagkod);
    // The type condition matters: tvxkep_adat is a bare number, and without 'TAG' a picture of
    // another kind holding the same number would go too.
    Torol(QStringLiteral("delete from tervixkep where tvxkep_tipus='TAG' and tvxkep_adat=:kod"), tagkod);
    tr.Commit();
}

// Walks the parts through tagTorles before the job row goes. Deleting the job first would lose the
// list of its parts, and with it the only way to find their pictures.
void TGyekData::MunkaTorles(int kod)
{
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    for (int tag : Kodok(QStringLiteral("select kod from tag where munka=:kod order by kod"), kod))
        tagTorles(tag);
    // The job's cost rows go with it (foreign key with cascade).
    Torol(QStringLiteral("delete from munka where kod=:kod"), kod);
    tr.Commit();
}

// Deletes from the inside out: parts and pictures, then jobs, then the quote. A failure is logged,
// rolled back and thrown again with a prefix, so a normal return means either that the quote is
// gone or that aKod was not above 0.
void TGyekData::AjanlatTorles(int aKod)
{
    if (aKod <= 0)
        return;
    Naploz(QStringLiteral("Ajánlat törlése kezdete."));
    // The descriptive data is read while the row still exists, because the log item written after
    // the delete repeats it.
    std::unique_ptr<TTervixQuery> a(CreateTervixQuery(nullptr, QStringLiteral("select * from ajanlat where szam=:kod")));
    a->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    a->Open();
    const int partner = a->FieldByName(QStringLiteral("partner"))->AsInteger();
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(partner);
    // A partner that cannot be found leaves only the name empty; the deletion goes on.
    const QString parameterek =
        QStringLiteral("Paraméterek: \r\nAjánlat kód: ") + QString::number(aKod) + QStringLiteral("\r\n")
        + QStringLiteral("Partner kód: ") + QString::number(partner) + QStringLiteral(";") + QStringLiteral("\r\n")
        + QStringLiteral("Név: ") + (p ? p->FieldByName(QStringLiteral("company"))->AsString() : QString())
        + QStringLiteral("\r\n") + QStringLiteral("Cím: ") + a->FieldByName(QStringLiteral("cim"))->AsString()
        + QStringLiteral("\r\n") + QStringLiteral("Kelt: ")
        + FormatDateTime(QStringLiteral("ddddd"), a->FieldByName(QStringLiteral("kelt"))->AsDateTime());
    a->Close();
    Naploz(parameterek);

    // The jobs, the quote row and its log item go in one transaction.
    Naploz(QStringLiteral("Tr. indítása."));
    TPgTransaction tr(DefaultPgConnection());
    try {
        const QList<int> munkak = Kodok(QStringLiteral("select kod from munka where ajanlat=:kod order by kod"), aKod);
        Naploz(QStringLiteral("Megnyitás."));
        for (int m : munkak) {
            Naploz(QStringLiteral(" - munka törlése."));
            MunkaTorles(m);
        }
        Naploz(QStringLiteral("Lezárás."));
        Naploz(QStringLiteral("Törlés."));
        Torol(QStringLiteral("delete from ajanlat where szam=:kod"), aKod);
        Naploz(QStringLiteral("Naplózás."));
        // Written before the commit, so a rollback takes the log item back together with the
        // deletions it reports.
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, QStringLiteral("AJANLAT_TORLES"),
                                                        QString::number(aKod),
                                                        QStringLiteral("Az ajánlat törlésre került.\r\n") + parameterek);
        Naploz(QStringLiteral("Tr. lezárás."));
        tr.Commit();
        Naploz(QStringLiteral(" - kész."));
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        QString eredmeny = QStringLiteral("OK");
        // The rollback has its own handler: if it fails too, its message is only logged, and the
        // caller still receives the error that started it.
        try {
            tr.Rollback();
        } catch (const Exception& r) {
            eredmeny = r.Message();
        }
        Naploz(QStringLiteral("Tr. vissza: ") + eredmeny);
        throw Exception(QStringLiteral("Ajánlat törlési hiba: ") + e.Message());
    }
}

// Runs while the job row is still current in DataSet, since its kod selects the munkaktg rows to
// remove.
void TGyekData::MunkaBeforeDelete(TDataSet* DataSet)
{
    Torol(QStringLiteral("delete from munkaktg where kod=:kod"), DataSet->FieldByName(QStringLiteral("kod"))->AsInteger());
}

// Sends the notice only if the part has an active termel row. It reads everything from the current
// rows of ataska and ATag, so it has to run before the part is deleted.
void TGyekData::CheckTagProgram(TDataSet* ataska, TDataSet* ATag)
{
    const int tag = ATag->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (Kodok(QStringLiteral("select kod from termel where tag=:kod and x_aktiv"), tag).isEmpty())
        return;
    TTervixTaskaData* t =
        TervixCommonTools::GetTaskaDataTaskaszammal(ataska->FieldByName(QStringLiteral("taskaszam"))->AsString(), true);
    // Without job-bag data the title stays empty, and the type below stays empty without
    // GuiAdatmodul; the message is sent all the same.
    const QString taskaCim = t ? t->daTaskaszamPartnerCimFontos() : QString();
    QString tipus;
    if (GuiAdatmodul)
        GuiAdatmodul->TagTipusLeiras(ATag, tipus);
    auto s = [&](const char* Mezo) { return ATag->FieldByName(L(Mezo))->AsString(); };
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 1138;
    r.GyekesKod = ataska->FieldByName(QStringLiteral("userkod"))->AsInteger();
    r.Partner = ataska->FieldByName(QStringLiteral("partner"))->AsInteger();
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    // With oldal 16, szin1 4 and szin2 1 the second line ends in "16 oldal 4+1".
    r.Uzenetszoveg = QStringLiteral("Programozott tagot töröltek: ") + taskaCim + QLatin1Char('\r')
                     + QStringLiteral("Tag: ") + tipus + QLatin1Char(' ') + s("oldal") + QStringLiteral(" oldal ")
                     + s("szin1") + QLatin1Char('+') + s("szin2");
    r.TaskaCim = taskaCim;
    r.Taska = ataska->FieldByName(QStringLiteral("szam"))->AsInteger();
    r.NevKod = ataska->FieldByName(QStringLiteral("nev"))->AsInteger();
    r.Cegkod = ataska->FieldByName(QStringLiteral("ceg"))->AsInteger();
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
}
