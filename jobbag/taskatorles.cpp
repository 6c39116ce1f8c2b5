/*
 * Deletes one job bag by its key and reports whether it went. TaskaTorles loads the row, asks
 * TorlesAkadaly for a refusal and asks the user, and only then opens the transaction in which the
 * row is locked and the same refusals are asked again. What the log item and the automatic
 * messages need is gathered before the row is deleted, because both are sent or written after that
 * point. The messages follow the commit, so a failure in them can't undo the deletion.
 */
#include "jobbag/taskatorles.h"

#include "communication/messages/ujuzenet.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/taskafolyamat.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace TaskaTorles {

namespace {

using TervixRovid::Nyit;

using TervixRovid::Tr;

// The statement must name its single parameter k, as that is the name the value is bound to.
bool VanSor(const QString& Sql, const QVariant& Ertek)
{
    return TervixQuery::SQLHasRows(Sql, {QStringLiteral("k")}, {Ertek});
}

// The platform's own Exception carries its text as a QString and is read directly; for other
// exceptions what() is taken as UTF-8.
QString Hiba(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// The checks run in a fixed order and stop at the first hit, so the user sees one reason even when
// several apply. The statement on tetel is given the job bag's number as text, while the other
// three get the integer key, so the two arguments must belong to the same job bag.
QString TorlesAkadaly(int Szam, const QString& Taskaszam)
{
    if (VanSor(QStringLiteral("select taska from bizfo where taska=:k"), Szam))
        return QStringLiteral("A táskához anyag bizonylat tartozik, nem törölhető!");
    if (VanSor(QStringLiteral("select taska from tetel where taska=:k"), Taskaszam))
        return QStringLiteral("A táskához tény művelet tartozik, nem törölhető!");
    if (VanSor(QStringLiteral("select taskaszam from szallit where taskaszam=:k"), Szam))
        return QStringLiteral("A táskához szállítási diszpo tartozik, nem törölhető!");
    if (VanSor(QStringLiteral("select terhel.taska from terhel where terhel.taska=:k"), Szam))
        return QStringLiteral("A táskához anyagigénylés tartozik, nem törölhető!");
    return QString();
}

// False covers a missing row, a refusal, a "no" to the question and a failure that was rolled
// back. Once the commit has succeeded the result is true, even if a message could not be sent.
bool TaskaTorles(int Szam)
{
    Naploz(QStringLiteral("Táska törlés kezdete. Kód: ") + QString::number(Szam));
    // The left join keeps the job bag's row when its partner is missing; an inner join would
    // report such a job bag as not found.
    std::unique_ptr<TTervixQuery> t =
        Nyit(QStringLiteral("select taska.szam, taska.taskaszam, taska.partner, taska.cim, taska.kelt, taska.userkod,"
                            " taska.nev, taska.ceg, partner.company from taska"
                            " left join partner on partner.code=taska.partner where taska.szam=:szam"),
             "szam", Szam);
    if (t->Eof()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A táska nem található!"));
        return false;
    }
    // Both helpers read the current row of t, and s is used again inside the transaction for the
    // log text, so t has to stay open on this row until then.
    auto s = [&t](const char* Nev) { return t->FBN(QString::fromLatin1(Nev))->AsString(); };
    auto i = [&t](const char* Nev) { return t->FBN(QString::fromLatin1(Nev))->AsInteger(); };
    const QString taskaszam = s("taskaszam");
    // This first check spares the user the question when the answer is already known. It holds no
    // lock, so it can't replace the check inside the transaction.
    QString akadaly = TorlesAkadaly(Szam, taskaszam);
    if (!akadaly.isEmpty()) {
        Naploz(akadaly);
        frmTervixMsgDialog::TervixShowMessage(akadaly);
        return false;
    }
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a táskát?")))
        return false;

    // Built once and used twice: written to the log now, and put into the general log item after
    // the row has been deleted.
    const QString parameterek =
        QStringLiteral("Paraméterek: \r\nTáska kód: ") + QString::number(Szam) + QStringLiteral("\r\n")
        + QStringLiteral("Táskaszám: ") + taskaszam + QStringLiteral("\r\n") + QStringLiteral("Partner kód: ")
        + QString::number(i("partner")) + QStringLiteral("\r\n") + QStringLiteral("Név: ") + s("company")
        + QStringLiteral("\r\n") + QStringLiteral("Cím: ") + s("cim") + QStringLiteral("\r\n") + QStringLiteral("Kelt: ")
        + FormatDateTime(QStringLiteral("ddddd"), t->FBN(QStringLiteral("kelt"))->AsDateTime());
    Naploz(parameterek);

    // The messages go once the job bag is gone; their texts need its row.
    QString taskaCim;
    UjUzenet::TaskaszamPartnerCim(taskaszam, taskaCim);
    // One record serves both messages; the part they share is filled here, and the event number
    // and the text are set just before each sending.
    TervixCommonTools::TAutoUzenetRekord r;
    r.GyekesKod = i("userkod");
    r.Partner = i("partner");
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    r.TaskaCim = taskaCim;
    r.Taska = Szam;
    r.NevKod = i("nev");
    r.Cegkod = i("ceg");
    QString programSzoveg;
    bool programban = false;

    TPgTransaction tr(DefaultPgConnection());
    try {
        // Rows that block a deletion lock the job bag's row when they are
        // written, so the checks under this lock see every one of them.
        if (Nyit(QStringLiteral("select szam from taska where szam=:szam for update"), "szam", Szam)->Eof())
            throw Exception(QStringLiteral("A táska nem található!"));
        // A voucher or dispatch row may have been added while the question was on the screen, so
        // the earlier answer is not reused. A refusal here ends the transaction before the message
        // box opens, so the row lock isn't held while the user reads.
        akadaly = TorlesAkadaly(Szam, taskaszam);
        if (!akadaly.isEmpty()) {
            tr.Rollback();
            Naploz(akadaly);
            frmTervixMsgDialog::TervixShowMessage(akadaly);
            return false;
        }
        const QString most = FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss"), Now());
        TaskaFolyamat::AddNaplo(Szam, Tr(QStringLiteral("Táska törlés")) + taskaszam,
                                Tr(QStringLiteral("Táska törlés")) + QStringLiteral(" - ") + taskaszam + QLatin1Char(' ')
                                    + s("cim") + QLatin1Char('\r') + Tr(QStringLiteral("Időpont")) + QStringLiteral(": ")
                                    + most + QLatin1Char('\r') + Tr(QStringLiteral("Felhasználó")) + QStringLiteral(": ")
                                    + TervixCommonTools::CurUserData.nev);

        // The active, unfinished program rows have to be read before the jobs are deleted below;
        // their list is needed for the second message after the commit.
        std::unique_ptr<TTervixQuery> program =
            Nyit(QStringLiteral("select termel.*, program.nev as gepnev from termel"
                                " inner join program on program.kod=termel.gep"
                                " where termel.x_aktiv=true and taska=:szam and ok=false order by idopont"),
                 "szam", Szam);
        // Each program row becomes one line of time and machine name. In the format mm is the
        // month and nn the minutes.
        for (program->First(); !program->Eof(); program->Next())
            programSzoveg += FormatDateTime(QStringLiteral("mm.dd hh:nn"), program->FBN(QStringLiteral("idopont"))->AsDateTime())
                             + QStringLiteral(" - ") + program->FBN(QStringLiteral("gepnev"))->AsString() + QLatin1Char('\r');
        programban = !program->IsEmpty();
        program.reset();

        // Every job of the job bag goes, with its parts and their costs.
        std::unique_ptr<TGyekData> sajatGyek;
        // The shared data module is used when there is one; otherwise a private one is created,
        // and sajatGyek frees it at the end of the try block.
        TGyekData* gyek = GyekData;
        if (!gyek) {
            sajatGyek = std::make_unique<TGyekData>();
            gyek = sajatGyek.get();
        }
        std::unique_ptr<TTervixQuery> munkak =
            Nyit(QStringLiteral("select kod from munka where taska=:szam order by kod"), "szam", Szam);
        // The keys are collected and the query is closed first, so that no open result on munka is
        // being walked while MunkaTorles deletes.
        QList<int> kodok;
        for (munkak->First(); !munkak->Eof(); munkak->Next())
            kodok << munkak->FBN(QStringLiteral("kod"))->AsInteger();
        munkak.reset();
        for (int kod : kodok)
            gyek->MunkaTorles(kod);
        // Anything but exactly one deleted row counts as a failure, and the exception takes the
        // job deletions back too.
        if (TervixQuery::ExecSQLParams(QStringLiteral("delete from taska where szam=:szam"), {QStringLiteral("szam")},
                                       {Szam})
            != 1)
            throw Exception(QStringLiteral("A táska nem található!"));
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, QStringLiteral("TASKA_TORLES"),
                                                        QString::number(Szam),
                                                        QStringLiteral("A táska törlésre került.\r\n") + parameterek,
                                                        QString(), nullptr, taskaszam);
        tr.Commit();
    } catch (const std::exception& e) {
        // The transaction may already be over when the exception comes from the commit, hence the
        // test of Active. An error of the rollback itself is kept apart and appended to the log
        // line, so it doesn't hide the first error, which is the one shown to the user.
        QString vissza;
        if (tr.Active()) {
            try {
                tr.Rollback();
            } catch (const std::exception& x) {
                vissza = Hiba(x);
            }
        }
        NaplozHiba(QStringLiteral("Táska törlési hiba: ") + Hiba(e) + (vissza.isEmpty() ? QString() : QStringLiteral(" / ") + vissza));
        frmTervixMsgDialog::TervixErrorMessage(Hiba(e));
        return false;
    }

    // The job bag is already gone here, so an error is only logged and the caller still gets true.
    // If the first message fails, the second isn't tried.
    try {
        r.Esemeny = 1102;
        r.Uzenetszoveg = QStringLiteral("Táskát töröltek: ") + taskaCim;
        GuiDatamodule::AutoUzenetSablonbolKuldes(r);
        // The second message goes out only if at least one program row was found, and it lists
        // those rows.
        if (programban) {
            r.Esemeny = 25;
            r.Uzenetszoveg = QStringLiteral("Programban lévő táskát töröltek: ") + taskaCim + QStringLiteral("\r\r") + programSzoveg;
            GuiDatamodule::AutoUzenetSablonbolKuldes(r);
        }
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Táska törlés üzenet hiba: ") + Hiba(e));
    }
    Naploz(QStringLiteral("Táska törlés vége."));
    return true;
}

}  // namespace TaskaTorles
