// The internal messages of a record on the test server: which messages a
// record lists (an empty type is a job bag's), who may open them, the
// tree, the recipients, the openers, the proposed new message, the printed
// lines and the reminder dialog.
#include "partners/taskauzenetek.h"

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/grid/cxtreelist.h"
#include "platform/gui/dialogs.h"
#include "tests/partners/partnersuite.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace test_taskauzenetek {

namespace {

using namespace TaskaUzenetek;
using FormPtr = std::unique_ptr<TTaskaUzenetekForm, TFormDeleter>;

class TaskaUzenetekTest : public tvxtest::PartnerSuite {
protected:
    tvxtest::TTruncateEachTest FUzenetek{Db(), {"uzenet", "ertesites", "ajanlat", "taska", "project"}};
    void SetUp() override
    {
        PartnerSuite::SetUp();
        Db().Exec(QStringLiteral(
            "insert into felhasznalo (kod, userkod, nev) values (903, 'tothc', 'Tóth Cecília');"
            "insert into partner (code, company, x_aktiv) values (1, 'Alfa Kft.', false);"
            "insert into uzenet (kod, userkod, memo, letrehozva, tipus, taskaszam, \"Elozmeny\", elintezve,"
            " \"elintezveT\", elintezte, felelos, hatarido) values"
            " (1, 902, 'Mikor kész?', '2026-12-10 08:00', '', '26/0042', 0, true, '2026-12-11 10:00', 901, 902,"
            "  '2026-12-12 12:00'),"
            " (2, 901, 'Holnap.', '2026-12-10 09:00', 'TSK', '26/0042', 1, false, null, null, null, null),"
            " (3, 902, 'Ajánlat?', '2026-12-10 10:00', 'AJ', '26/0042', 0, false, null, null, null, null),"
            " (4, -1, 'Rendszer', '2026-12-10 11:00', 'PRJ', '7', 0, false, null, null, null, null),"
            " (5, 903, 'Másoknak', '2026-12-10 12:00', 'TSK', '26/0042', 0, false, null, null, null, null);"
            "insert into ertesites (kod, uzenet, userkod, olvasva, olvasido) values"
            " (1, 1, 901, true, '2026-12-10 08:30'), (2, 1, 902, false, null), (3, 2, 902, false, null),"
            " (4, 3, 901, false, null), (5, 5, 902, false, null), (6, 1, 903, false, null)"));
    }
    static FormPtr Lista(const QString& Tipus, const QString& Tsz)
    {
        FormPtr f(CreateForm<TTaskaUzenetekForm>(nullptr));
        f->ujSQL(Tipus);
        f->SetUzenet(Tsz);
        return f;
    }
    static QStringList Sorok(TTaskaUzenetekForm& f, const char* Mezo = "kuldo")
    {
        QStringList l;
        for (f.qUzenet->First(); !f.qUzenet->Eof(); f.qUzenet->Next())
            l << f.qUzenet->FieldByName(QStringLiteral("kod"))->AsString() + QLatin1Char('|')
                     + f.qUzenet->FieldByName(QString::fromLatin1(Mezo))->AsString();
        return l;
    }
};

// An empty type is listed among the job bag's messages of its number,
// never among a quote's or project's; the type is a bound value.
TEST_F(TaskaUzenetekTest, EmptyTypeCountsAsAJobBagsMessage)
{
    const struct {
        const char* Tipus;
        const char* Tsz;
        QStringList Sorok;
    } esetek[] = {
        {"TSK", "26/0042", {"1|Nagy Béla", "2|Kiss Anna", "5|Tóth Cecília"}},
        {"AJ", "26/0042", {"3|Nagy Béla"}},
        {"PRJ", "26/0042", {}},
        {"PRJ", "7", {"4|TervixPRO"}},
        {"TSK' or '1'='1", "26/0042", {}},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(Sorok(*Lista(QString::fromUtf8(e.Tipus), QString::fromUtf8(e.Tsz))), e.Sorok) << e.Tipus << e.Tsz;
    EXPECT_EQ(Sorok(*Lista(QStringLiteral("TSK"), QStringLiteral("26/0042")), "cimzettkod"),
              (QStringList{"1|1", "2|0", "5|0"}))
        << "the logged-on user's own notification row";
}

// "Olvas" for the sender and the recipients only; the recipients of the
// current message with "Látta" and "Időpont"; the tree hangs an answer
// under its message and "Lista nézet" switches.
TEST_F(TaskaUzenetekTest, ReadingNeedsSenderOrRecipientAndTheTreeThreadsAnswers)
{
    FormPtr f = Lista(QStringLiteral("TSK"), QStringLiteral("26/0042"));
    const struct {
        int Kod;
        bool Olvas;
    } esetek[] = {{1, true}, {2, true}, {5, false}};
    for (const auto& e : esetek) {
        ASSERT_TRUE(f->qUzenet->Locate(QStringLiteral("kod"), e.Kod));
        EXPECT_EQ(f->btnOlvas->isEnabled(), e.Olvas) << e.Kod;
    }
    ASSERT_TRUE(f->qUzenet->Locate(QStringLiteral("kod"), 1));
    QStringList cimzettek;
    for (f->qCimzett->First(); !f->qCimzett->Eof(); f->qCimzett->Next())
        cimzettek << f->qCimzett->FieldByName(QStringLiteral("cimzett"))->AsString() + QLatin1Char('|')
                         + (f->qCimzett->FieldByName(QStringLiteral("olvasva"))->AsBoolean() ? QStringLiteral("igen")
                                                                                                 : QStringLiteral("nem"))
                         + QLatin1Char('|')
                         + f->qCimzett->FieldByName(QStringLiteral("olvasido"))->AsString();
    EXPECT_EQ(cimzettek, (QStringList{"Kiss Anna|igen|2026.12.10. 08:30:00", "Nagy Béla|nem|", "Tóth Cecília|nem|"}));

    TcxDBTreeList* t = f->tlUzenet;
    EXPECT_EQ(t->Count(), 2);
    EXPECT_EQ(t->FindNodeByKeyValue(2)->Parent(), t->FindNodeByKeyValue(1));
    EXPECT_EQ(t->VisibleNodes().size(), 3);
    f->NezetValtas();
    EXPECT_EQ(f->btnNezet->text(), QStringLiteral("Fa nézet"));
}

// The openers: none gives the message and no window; the modal list; the
// embedded window hides "Bezárás", and without a type it lists one row per
// recipient of the job bag's messages.
TEST_F(TaskaUzenetekTest, OpenersAndTheEmbeddedWindow)
{
    TDialogScript d;
    d.Expect(QStringLiteral("Nincs kapcsolt üzenet."), QStringLiteral("OK"), TDialogScript::Exact);
    TaskaUzenetekMegnyitas(QStringLiteral("PRJ"), QStringLiteral("99"));
    d.ExpectForm(QStringLiteral("TTaskaUzenetekForm"), [](TForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Saját üzenetek"));
        EXPECT_TRUE(qobject_cast<TTaskaUzenetekForm*>(f)->btnUjUzenet->isEnabled());
        return mrCancel;
    });
    TaskaUzenetekMegnyitas(QStringLiteral("AJ"), QStringLiteral("26/0042"));
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();

    FormPtr b(TaskaUzenetekBeagyazas(QString()));
    EXPECT_TRUE(b->btnBezaras->isHidden());
    b->SetUzenet(QStringLiteral("26/0042"));
    EXPECT_EQ(Sorok(*b, "cimzett"),
              (QStringList{"1|Kiss Anna", "1|Nagy Béla", "1|Tóth Cecília", "2|Nagy Béla", "5|Nagy Béla"}));
    b->qUzenet->First();
    EXPECT_EQ(b->qUzenet->FieldByName(QStringLiteral("kuldo"))->AsString(), QStringLiteral("Nagy Béla"));
}

// "Új üzenet" proposes the record's line and its person by type.
TEST_F(TaskaUzenetekTest, NewMessageProposalByRecordType)
{
    Db().Exec(QStringLiteral(
        "insert into ajanlat (szam, partner, cim, userkod) values (12, 1, 'Prospektus', 903);"
        "insert into project (kod, cim, partnerkod, gazdakod) values (7, 'Arculat', 1, 902)"));
    const struct {
        const char* Tipus;
        const char* Tsz;
        const char* Szoveg;
        int Cimzett;
    } esetek[] = {{"AJ", "12", "12. Alfa Kft. - Prospektus", 903},
                  {"PRJ", "7", "7. Alfa Kft. - Arculat", 902},
                  {"AJ", "13", "", -1},
                  {"ISO", "1", "", -1}};
    for (const auto& e : esetek) {
        const TJavaslat j = UjUzenetJavaslat(QString::fromLatin1(e.Tipus), QString::fromLatin1(e.Tsz));
        EXPECT_EQ(j.Szoveg, QString::fromUtf8(e.Szoveg)) << e.Tipus << e.Tsz;
        EXPECT_EQ(j.Cimzett, e.Cimzett) << e.Tipus << e.Tsz;
    }
}

// The printed message: the fields with "---" for an unsettled message,
// the job-bag line only for type "TSK", the recipients once each in the
// order read, the footer with the printer's name.
TEST_F(TaskaUzenetekTest, PrintedMessageLines)
{
    const QDateTime most(QDate(2026, 12, 16), QTime(14, 5, 0));
    EXPECT_EQ(UzenetNyomtatasSorok(2, most),
              (QStringList{"Üzenet", "Küldő: Kiss Anna", "Létrehozva: 2026.12.10. 09:00:00", "Határidő: ", "Felelős: ",
                           "Elintézve: ---", "Elintézte: ", "Kapcsolódó táskaszám: 26/0042", "Holnap.",
                           "Kapták: Nagy Béla", "Nyomtatva: 2026.12.16. 14:05:00 Kiss Anna"}));
    const QStringList elso = UzenetNyomtatasSorok(1, most);
    EXPECT_EQ(elso.mid(1, 6), (QStringList{"Küldő: Nagy Béla", "Létrehozva: 2026.12.10. 08:00:00",
                                           "Határidő: 2026.12.12. 12:00:00", "Felelős: Nagy Béla",
                                           "Elintézve: 2026.12.11. 10:00:00", "Elintézte: Kiss Anna"}));
    EXPECT_EQ(elso.at(8), QStringLiteral("Kapták: Kiss Anna, Nagy Béla, Tóth Cecília"));
    EXPECT_FALSE(UzenetNyomtatasSorok(4, most).join(QLatin1Char('\n')).contains(QStringLiteral("táskaszám")));
    EXPECT_EQ(UzenetNyomtatasSorok(4, most).at(1), QStringLiteral("Küldő: Tervix Rendszer"));
    EXPECT_TRUE(UzenetNyomtatasSorok(99, most).isEmpty());
}

// The reminder: "30p" on an empty time is the zero date plus 30 minutes,
// the steps add to the time shown, "Most" is now; the time follows the
// tick; the values go back to the row.
TEST_F(TaskaUzenetekTest, ReminderStepsFromTheZeroDateAndNow)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from ertesites where kod = 2"), true, QStringLiteral("kod")));
    q->Open();
    q->Edit();
    std::unique_ptr<TFigyelForm, TFormDeleter> f(CreateForm<TFigyelForm>(nullptr));
    f->Betoltes(q.get());
    EXPECT_FALSE(f->deAlarmIdo->isEnabled());
    f->cbAlarm->setChecked(true);
    EXPECT_TRUE(f->deAlarmIdo->isEnabled());
    f->btn30p->click();
    EXPECT_EQ(f->deAlarmIdo->dateTime(), DateTimeToQDateTime(0).addSecs(30 * 60));
    f->btn1o->click();
    f->btn1n->click();
    EXPECT_EQ(f->deAlarmIdo->dateTime(), DateTimeToQDateTime(0).addSecs(30 * 60 + 3600 + 86400));
    const QDateTime elotte = QDateTime::currentDateTime().addSecs(-1);
    f->btnMost->click();
    EXPECT_GE(f->deAlarmIdo->dateTime(), elotte.addSecs(-60));
    f->sePrioritas->setValue(4);
    f->Mentes(q.get());
    q->Post();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select alarm || '|' || prioritas || '|' || (alarmido > now() - interval '1 hour')"
                                            " from ertesites where kod = 2")),
              QStringList{"true|4|true"});
}

}  // namespace

}  // namespace test_taskauzenetek
