// The download of SAP's material master into kvsap_cikkek: new rows with
// their history, unchanged rows untouched, changed fields alone in the
// history, a failing material and a cancel leaving the table as it was,
// material numbers holding quotes carried as data, the notification window
// with its cancel, a failure at every statement of the storing; and the
// unit conversion.
#include "interfaces/sap/kvexsap_cikktorzs.h"
#include "interfaces/sap/kvs_keszlet.h"

#include "framework/tervixopciotabla.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/soap/soapregistry.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/gui/dialogs.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "tests/interfaces/sap/saptestserver.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/golden.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace test_kvs_keszlet {

namespace {

// Only these three values vary between the answers. They are raw bytes placed in the XML as they
// stand, so markup characters in them must already be escaped by the test that fills them.
struct TAnyag {
    QByteArray Matnr, Maktx, Brgew;
};

// Every element other than the three taken from TAnyag has a fixed value, so two answers with
// equal TAnyag values describe equal materials. Nothing is escaped here: one test relies on that
// to pass entities, another to pass an XML comment as padding.
QByteArray MaterialAnswer(const QList<TAnyag>& anyagok)
{
    QByteArray items;
    for (const TAnyag& a : anyagok)
        items += "<item><WERKS>E120</WERKS><MATNR>" + a.Matnr + "</MATNR><MTART>ROH</MTART><MEINS>KG</MEINS><MAKTX>"
                 + a.Maktx + "</MAKTX><MATKL>P01</MATKL><BRGEW>" + a.Brgew
                 + "</BRGEW><NTGEW>1.000</NTGEW><GEWEI>KG</GEWEI><VOLUM>0.000</VOLUM><BKLAS>3000</BKLAS>"
                   "<VPRSV>V</VPRSV></item>";
    return saptest::SapEnvelope("<n0:ZMM_GET_MATERIALResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\">"
                                "<ET_MAT>"
                                + items + "</ET_MAT></n0:ZMM_GET_MATERIALResponse>");
}

// Tests here mostly go the whole way: Valasz sets the server's reply, Letolt runs the download
// against it, and Tabla shows what the table holds afterwards. A few call the storing step
// directly with records they built.
class SapCikkLetoltes : public saptest::SapSuite {
protected:
    void Valasz(const QList<TAnyag>& anyagok)
    {
        // The body is built once and captured by value, so the reply outlives this method and
        // stays the same for each request until the next Valasz.
        const QByteArray body = MaterialAnswer(anyagok);
        FAnswer = [body](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(200, body, "text/xml; charset=utf-8");
        };
    }

    // Casts whole rows to text, so comparing two results covers every column, the time of storing
    // and the history included. string_agg gives null over no rows; coalesce turns that into an
    // empty string, so an empty table compares equal to QString().
    QString Tabla()
    {
        return Conn()
            ->QueryValue(QStringLiteral("select coalesce(string_agg(t::text, '|' order by matnr), '') from kvsap_cikkek t"))
            .toString();
    }

    // An empty cikkek list asks without naming materials. Leaving out jelzo passes an empty
    // callback, which is the case in which the notification window shows the progress. The moment
    // handed over is fixed, while frissitve is checked against the database server's clock.
    bool Letolt(const QStringList& cikkek, int& darab, QString& hiba, const KVS_Keszlet::TSAPLetoltesJelzo& jelzo = {})
    {
        return KVS_Keszlet::SAPCikktorzsFrissites(cikkek, darab, hiba, EncodeDate(2026, 12, 19) + EncodeTime(14, 25, 1, 0),
                                                  jelzo);
    }
};

TEST_F(SapCikkLetoltes, NewRowsThenUnchangedRowsUntouchedThenOnlyChangedFieldsInTheHistory)
{
    // Starts at -1 so that the 0 expected below can only have been written by the call.
    int darab = -1;
    QString hiba;
    // An answer without items is a success with a count of 0, not an error.
    Valasz({});
    EXPECT_TRUE(Letolt({}, darab, hiba)) << hiba.toStdString();
    EXPECT_EQ(darab, 0);
    EXPECT_EQ(Tabla(), QString());

    Valasz({{"000000000000100001", "Ofszet papír", "1.500"}, {"000000000000100002", "Karton", "2.000"}});
    // Taken from the server's clock, not the client's, so the between check below holds even if
    // the two machines' clocks differ.
    const QString kezdet = Conn()->QueryValue(QStringLiteral("select clock_timestamp()::timestamp::text")).toString();
    ASSERT_TRUE(Letolt({}, darab, hiba)) << hiba.toStdString();
    EXPECT_EQ(darab, 2);
    // Each row carries the server's time of its storing.
    const auto idok = [this] {
        return Conn()->QueryValue(QStringLiteral("select string_agg(frissitve::text, '|' order by matnr) from kvsap_cikkek"))
            .toString();
    };
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from kvsap_cikkek where frissitve between "
                                                "$1::timestamp and clock_timestamp()::timestamp"),
                                 {kezdet})
                  .toInt(),
              2);
    // Ordered by matnr, so index 0 belongs to ...100001 and index 1 to ...100002 here and in
    // ujIdok.
    const QStringList elsoIdok = idok().split(u'|');
    const QString naplo = Conn()
                              ->QueryValue(QStringLiteral("select naplo from kvsap_cikkek where matnr = $1"),
                                           {QStringLiteral("000000000000100001")})
                              .toString();
    EXPECT_TRUE(naplo.startsWith(QStringLiteral("---- "))) << naplo.toStdString();
    EXPECT_TRUE(naplo.contains(QStringLiteral(" - új tétel:\r\nMező: MATNR| Régi érték: \"[üres]\" | Új érték: "
                                              "\"000000000000100001\"")));
    // A new row gets a history line per stored field, even for a zero such as VOLUM. Each item
    // carries twelve elements; WERKS is the one that the golden test's query of the table does not
    // list either, which leaves eleven.
    EXPECT_EQ(naplo.count(QStringLiteral("Mező: ")), 11);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select brgew::text from kvsap_cikkek where matnr = $1"),
                                 {QStringLiteral("000000000000100001")})
                  .toString(),
              QStringLiteral("1.500"));

    // The same values again (decimals written otherwise): nothing changes, not even the time.
    const QString elotte = Tabla();
    // "1.5" against a stored 1.500 must count as equal, so the comparison has to go by the number
    // and not by its text.
    Valasz({{"000000000000100001", "Ofszet papír", "1.5"}, {"000000000000100002", "Karton", "2.000"}});
    ASSERT_TRUE(Letolt({}, darab, hiba)) << hiba.toStdString();
    EXPECT_EQ(Tabla(), elotte);

    // Only the first material is asked for and answered. The second is missing from the answer and
    // must keep its row and its time.
    Valasz({{"000000000000100001", "Ofszet papír 90g", "1.500"}});
    ASSERT_TRUE(Letolt({QStringLiteral("000000000000100001")}, darab, hiba)) << hiba.toStdString();
    const QString uj = Conn()
                           ->QueryValue(QStringLiteral("select naplo from kvsap_cikkek where matnr = $1"),
                                        {QStringLiteral("000000000000100001")})
                           .toString();
    // The earlier history must stay as an unchanged prefix; a new entry follows it after an empty
    // line.
    EXPECT_TRUE(uj.startsWith(naplo + QStringLiteral("\r\n\r\n---- ")));
    // Cut down to the new entry, because the old part already holds eleven field lines and would
    // spoil the count of one.
    const QString resz = uj.mid(naplo.size());
    EXPECT_TRUE(resz.contains(QStringLiteral(" - változás:\r\nMező: MAKTX| Régi érték: \"Ofszet papír\" | Új érték: "
                                             "\"Ofszet papír 90g\"")));
    EXPECT_EQ(resz.count(QStringLiteral("Mező: ")), 1);
    const QStringList ujIdok = idok().split(u'|');
    ASSERT_EQ(ujIdok.size(), 2);
    // The times are compared as text. That gives the order in time because an ISO timestamp runs
    // from the year down to the fraction of a second.
    EXPECT_GT(ujIdok[0], elsoIdok[0]);
    EXPECT_EQ(ujIdok[1], elsoIdok[1]);
    // The download's call is in the call log with its request.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from kvsap_naplo where eljaras = 'SAP CIKK LEKÉRÉS' "
                                                "and sikeres and iface_azo = 'MM004'"))
                  .toInt(),
              4);
}

TEST_F(SapCikkLetoltes, FailingMaterialOrCancelLeavesTheTableAsItWas)
{
    int darab = 0;
    QString hiba;
    // One stored row is the state that each failing download below is measured against.
    Valasz({{"000000000000100001", "Ofszet papír", "1.500"}});
    ASSERT_TRUE(Letolt({}, darab, hiba)) << hiba.toStdString();
    const QString elotte = Tabla();

    // "nan" and "inf" parse as numbers but are none.
    for (const char* rossz : {"abc", "nan", "inf", "-inf"}) {
        SCOPED_TRACE(rossz);
        // The bad material stands between a valid change and a valid new one. A storing that kept
        // what came before the failure, or went on after it, would show up in Tabla.
        Valasz({{"000000000000100001", "Módosult", "1.500"}, {"000000000000100003", "Rossz", rossz},
                {"000000000000100004", "Jó", "3.000"}});
        EXPECT_FALSE(Letolt({}, darab, hiba));
        // The count is that of the materials received, so it is 3 although none of them was
        // stored.
        EXPECT_EQ(darab, 3);
        EXPECT_TRUE(hiba.contains(QStringLiteral("Hiba a cikk (000000000000100003) feldolgozásakor: ")))
            << hiba.toStdString();
        EXPECT_TRUE(hiba.contains(QStringLiteral("mező értéke nem szám: \"%1\"").arg(QLatin1String(rossz))))
            << hiba.toStdString();
        // Only the failing material may be named in the error, not the good one after it.
        EXPECT_FALSE(hiba.contains(QStringLiteral("100004")));
        EXPECT_EQ(Tabla(), elotte);
    }

    Valasz({{"000000000000100001", "Módosult", "1.500"}, {"000000000000100004", "Jó", "3.000"}});
    QStringList lattam;
    // The callback gets the material number, its position counted from 1 and the total, and
    // returning false cancels. Here i < 2 lets 1/2 pass and stops at 2/2, so the first material
    // was already accepted when the cancel came and must still not be stored.
    EXPECT_FALSE(Letolt({}, darab, hiba, [&lattam](const QString& m, int i, int n) {
        lattam << QStringLiteral("%1 %2/%3").arg(m).arg(i).arg(n);
        return i < 2;
    }));
    EXPECT_EQ(lattam, (QStringList{QStringLiteral("000000000000100001 1/2"), QStringLiteral("000000000000100004 2/2")}));
    EXPECT_TRUE(hiba.contains(QStringLiteral("Felhasználói megszakítás!")));
    EXPECT_EQ(Tabla(), elotte);
}

TEST_F(SapCikkLetoltes, TypedNumbersHoldingQuotesTravelAsData)
{
    // The quote and bracket would close an SQL literal and the angle brackets and ampersand would
    // break XML, so one value tries both the request and the statements.
    const QString furcsa = QStringLiteral("X') or true; --\"<&>");
    // The same text as furcsa, written with entities because MaterialAnswer does not escape. The
    // parser turns it back into the raw characters.
    Valasz({{"X') or true; --&quot;&lt;&amp;&gt;", "Furcsa", "1"}});
    int darab = 0;
    QString hiba;
    ASSERT_TRUE(Letolt({furcsa}, darab, hiba)) << hiba.toStdString();
    pugi::xml_document d;
    const QByteArray body = Bodies().constLast();
    // The sent request is parsed and not searched as text: loading fails if the value broke the
    // markup, and text().get() returns it unescaped, ready to compare with furcsa.
    ASSERT_TRUE(d.load_buffer(body.constData(), size_t(body.size())));
    EXPECT_EQ(QString::fromUtf8(d.document_element().child("s:Body").first_child().child("IT_MATNR_TAB").child("item").text().get()),
              furcsa);
    // The aggregate equals one number only if the table holds exactly that one row, with the
    // number unchanged.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(matnr, ',') from kvsap_cikkek")).toString(), furcsa);
}

// The customer's whole material master in one answer through the transport:
// 12 000 materials of about 0.9 KB each are all stored; an answer above the
// link's set size is refused and changes no row.
TEST_F(SapCikkLetoltes, WholeMaterialMasterThroughTheTransportAndAnAnswerAboveTheLimit)
{
    QList<TAnyag> anyagok;
    // The numbers are 18 digits long, which needs the LL literal. The 620 blanks sit in an XML
    // comment, so they add to the size of the answer without becoming part of the MAKTX value.
    for (int i = 0; i < 12000; ++i)
        anyagok << TAnyag{QByteArray::number(100000000000000000LL + i),
                          "Anyag " + QByteArray::number(i) + " nyomópapír 130g<!--" + QByteArray(620, ' ')
                              + "-->",
                          "1.250"};
    const QByteArray body = MaterialAnswer(anyagok);
    // Makes sure the answer really is large: 10,700,000 bytes over 12,000 materials is about 892
    // bytes each. It also keeps the body above the limit of 10,000,000 set further down.
    ASSERT_GT(body.size(), 10'700'000);
    FAnswer = [body](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, body, "text/xml; charset=utf-8");
    };
    int darab = 0;
    QString hiba;
    ASSERT_TRUE(Letolt({}, darab, hiba)) << hiba.toStdString();
    EXPECT_EQ(darab, 12000);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from kvsap_cikkek")).toInt(), 12000);

    // The same answer is sent again below, and storing equal values would leave the table as it
    // is. With every name altered first, an answer that got through despite the limit would change
    // the rows and be noticed.
    Conn()->ExecSQL(QStringLiteral("update kvsap_cikkek set maktx = 'régi'"));
    const QString elotte = Tabla();
    // Lowered below the size of the body, so the answer that was accepted a moment ago is now
    // refused.
    KVS_Kozos::SAPBeallitasok().MaxValaszBajt = 10'000'000;
    EXPECT_FALSE(Letolt({}, darab, hiba));
    EXPECT_EQ(hiba, QStringLiteral("SAP WS IF hiba: A szolgáltatás válasza nagyobb a megengedett 10000000 bájtnál; a "
                                   "hívás megszakadt."));
    // darab still held 12000 from the first run, so 0 shows that a call that fails before any
    // material is read resets it.
    EXPECT_EQ(darab, 0);
    EXPECT_EQ(Tabla(), elotte);
}

// Without a caller's progress the notification window shows the call and
// then each material; its cancel button stops the download.
TEST_F(SapCikkLetoltes, NotificationWindowShowsTheProgressAndItsCancelStops)
{
    QList<TAnyag> anyagok;
    for (int i = 1; i <= 12; ++i)
        anyagok << TAnyag{QByteArray::number(100000000000100000LL + i), "Papír", "1.000"};
    // The answer is made while the client waits for it: the window then shows the call.
    const QByteArray body = MaterialAnswer(anyagok);
    // Written by the reply function during the call, so it has to be declared outside it and
    // captured by reference.
    QString hivasKozben;
    FAnswer = [body, &hivasKozben](const tvxtest::THttpsRequest&) {
        if (Tfrm_TvxNotificationMsg* f = frmTvxNotificationMsg::NotificationMsgForm())
            hivasKozben = f->cxLabel1->text();
        return tvxtest::THttpsReply::Text(200, body, "text/xml; charset=utf-8");
    };
    QStringList lattam;
    int halad = -1;
    QTimer figyelo;
    // With interval 0 the timer fires whenever the event loop gets a turn, so it looks at the
    // window each time the download lets events through.
    figyelo.setInterval(0);
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        Tfrm_TvxNotificationMsg* f = frmTvxNotificationMsg::NotificationMsgForm();
        if (!f || !f->isVisible())
            return;
        const QString szoveg = f->cxLabel1->text();
        // Many ticks see the same text; each distinct one is kept once, in the order of its
        // appearance.
        if (!lattam.contains(szoveg))
            lattam << szoveg;
        // The check of IsUserCancelled keeps later ticks from pressing the button again and from
        // overwriting halad, which must hold the progress at the moment of the cancel.
        if (szoveg.startsWith(QStringLiteral("SAP cikk frissítése: ")) && !f->IsUserCancelled) {
            halad = f->cxProgressBar1->value();
            f->btnCancel->click();
        }
    });
    figyelo.start();
    int darab = 0;
    QString hiba;
    EXPECT_FALSE(Letolt({}, darab, hiba));
    figyelo.stop();
    EXPECT_EQ(hiba, QStringLiteral("SAP WS IF hiba: Felhasználói megszakítás!"));
    EXPECT_EQ(hivasKozben, QStringLiteral("SAP Cikk interfész hívása..."));
    // Only the first material's text is in the list. The timer had no turn while the window showed
    // the call, which is why that text is caught in the reply function, and after the click no
    // second material was seen.
    EXPECT_EQ(lattam, QStringList{QStringLiteral("SAP cikk frissítése: 100000000000100001")});
    // The first of twelve materials as a whole percentage: 100 / 12 = 8.33, so 8.
    EXPECT_EQ(halad, 8);
    // The form object still exists after the download and is only hidden, so it can be asked for
    // its visibility here.
    EXPECT_FALSE(frmTvxNotificationMsg::NotificationMsgForm()->isVisible());
    EXPECT_EQ(Tabla(), QString());
    // Uncancelled, the window goes through every material.
    ASSERT_TRUE(Letolt({}, darab, hiba)) << hiba.toStdString();
    EXPECT_EQ(darab, 12);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from kvsap_cikkek")).toInt(), 12);
}

// The storing with a failure at each of its statements in turn: every
// table stays as it was, the run that gets through stores the answer.
TEST_F(SapCikkLetoltes, AFailureAtEveryStatementOfTheStoringLeavesEveryTable)
{
    int darab = 0;
    QString hiba;
    Valasz({{"000000000000100001", "Ofszet papír", "1.500"}, {"000000000000100002", "Karton", "2.000"}});
    ASSERT_TRUE(Letolt({}, darab, hiba)) << hiba.toStdString();
    QList<TSoapRecord> anyagok;
    // One material for each path of the storing, measured against the two rows stored above:
    // 100001 has a changed name, 100002 is unchanged and 100003 is new.
    const char* const sorok[][3] = {{"000000000000100001", "Ofszet papír 90g", "1.500"},
                                    {"000000000000100002", "Karton", "2.000"},
                                    {"000000000000100003", "Új", "0.250"}};
    for (const auto& sor : sorok) {
        TSoapRecord m;
        m.Set(QStringLiteral("MATNR"), QString::fromUtf8(sor[0]));
        m.Set(QStringLiteral("MTART"), QStringLiteral("ROH"));
        m.Set(QStringLiteral("MEINS"), QStringLiteral("KG"));
        m.Set(QStringLiteral("MAKTX"), QString::fromUtf8(sor[1]));
        m.Set(QStringLiteral("MATKL"), QStringLiteral("P01"));
        m.Set(QStringLiteral("BRGEW"), QString::fromUtf8(sor[2]));
        m.Set(QStringLiteral("NTGEW"), QStringLiteral("1.000"));
        m.Set(QStringLiteral("GEWEI"), QStringLiteral("KG"));
        m.Set(QStringLiteral("VOLUM"), QStringLiteral("0.000"));
        m.Set(QStringLiteral("BKLAS"), QStringLiteral("3000"));
        m.Set(QStringLiteral("VPRSV"), QStringLiteral("V"));
        anyagok << m;
    }
    // The storing is called directly, without the web service, so that the failures hit its own
    // statements. The function may run many times, so hibak is made afresh in each run and an
    // empty list counts as success.
    const int utasitasok = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&anyagok] {
        QStringList hibak;
        KVS_Keszlet::SAPCikkekTarolasa(anyagok, hibak);
        return hibak.isEmpty();
    });
    // Guards the test itself: with only a few statements counted, the failures would not have
    // reached the reading, the writing and the history.
    EXPECT_GT(utasitasok, 5);
    // The run that got through must have applied the change, kept the unchanged row and added the
    // new one.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(maktx, ',' order by matnr) from kvsap_cikkek")).toString(),
              QStringLiteral("Ofszet papír 90g,Karton,Új"));
}

// Texts holding what COPY's text format escapes are stored as they came, and
// a history with its line breaks is kept whole.
TEST_F(SapCikkLetoltes, TextsHoldingTabsBackslashesAndLineBreaksAreStoredAsSent)
{
    TSoapRecord m;
    m.Set(QStringLiteral("MATNR"), QStringLiteral("000000000000100009"));
    // A backslash followed by N. COPY's text format reads this as null, so it must be escaped on
    // the way in to arrive as two characters.
    m.Set(QStringLiteral("MTART"), QStringLiteral("\\N"));
    // The tab separates columns and the line break separates rows in COPY's text format.
    // Unescaped, either would shift the fields or split the row.
    m.Set(QStringLiteral("MAKTX"), QStringLiteral("Tab\there\\N back\\slash\r\nsor"));
    m.Set(QStringLiteral("MATKL"), QStringLiteral("\\"));
    m.Set(QStringLiteral("BRGEW"), QStringLiteral("1.50"));
    QStringList hibak;
    KVS_Keszlet::SAPCikkekTarolasa({m}, hibak);
    EXPECT_EQ(hibak, QStringList());
    // concat_ws leaves out nulls, so without the coalesce a null gewei would drop out and the
    // split would give five parts in place of six. GEWEI was never set in the record, and null is
    // what a missing field must become.
    const QStringList sor = Conn()
                                ->QueryValue(QStringLiteral("select concat_ws('#~#', mtart, maktx, matkl, coalesce(gewei, "
                                                            "'NULL'), brgew, naplo) from kvsap_cikkek"))
                                .toString()
                                .split(QStringLiteral("#~#"));
    ASSERT_EQ(sor.size(), 6);
    EXPECT_EQ(sor[0], QStringLiteral("\\N"));
    EXPECT_EQ(sor[1], QStringLiteral("Tab\there\\N back\\slash\r\nsor"));
    EXPECT_EQ(sor[2], QStringLiteral("\\"));
    EXPECT_EQ(sor[3], QStringLiteral("NULL"));
    // Sent as "1.50" and read back with three decimals, as the column keeps them.
    EXPECT_EQ(sor[4], QStringLiteral("1.500"));
    EXPECT_TRUE(sor[5].contains(QStringLiteral(" - új tétel:\r\nMező: MATNR| Régi érték: \"[üres]\"")));
    // The history carries the name with its tab and line break unescaped, and the line for MATKL
    // follows directly after it.
    EXPECT_TRUE(sor[5].contains(QStringLiteral("Új érték: \"Tab\there\\N back\\slash\r\nsor\"\r\nMező: MATKL")));
}

// A change of a material whose stored value and history hold what COPY's
// text format escapes: the stored history is kept byte for byte, and the
// change's line names the old value as it was.
TEST_F(SapCikkLetoltes, AChangeAfterAHistoryHoldingTabsBackslashesAndLineBreaksKeepsItWhole)
{
    // Begins with two blanks and a line break, four characters in all, to show what becomes of
    // white space at the head of a history when a change is appended.
    const QString regiNaplo = QStringLiteral("  \r\n---- 2026.01.02. 03:04:05 - kézi:\r\nTab\tés\\N \\ per\nsor");
    const QString regiMaktx = QStringLiteral("Régi\tnév \\N\r\nmásik sor");
    // Written with bound parameters, so the special characters reach the row without passing
    // through the storing under test. The columns not named stay null.
    Conn()->ExecSQL(QStringLiteral("insert into kvsap_cikkek (matnr, maktx, naplo) values ('000000000000100011', $1, $2)"),
                    {regiMaktx, regiNaplo});
    // Only the key and the name are set. The remaining fields are missing here and null in the
    // row, which must not count as a change; the count of one field line at the end checks that.
    TSoapRecord m;
    m.Set(QStringLiteral("MATNR"), QStringLiteral("000000000000100011"));
    m.Set(QStringLiteral("MAKTX"), QStringLiteral("Új\\név\t2"));
    QStringList hibak;
    KVS_Keszlet::SAPCikkekTarolasa({m}, hibak);
    EXPECT_EQ(hibak, QStringList());
    const QStringList sor =
        Conn()->QueryValue(QStringLiteral("select concat_ws('#~#', maktx, naplo) from kvsap_cikkek")).toString().split(
            QStringLiteral("#~#"));
    ASSERT_EQ(sor.size(), 2);
    EXPECT_EQ(sor[0], QStringLiteral("Új\\név\t2"));
    // mid(4) drops the two blanks and the line break at the head: these are expected to go when
    // the change is appended, while everything after them stays as it was.
    const QString eleje = regiNaplo.mid(4) + QStringLiteral("\r\n\r\n---- ");
    EXPECT_TRUE(sor[1].startsWith(eleje)) << sor[1].toStdString();
    // What follows the entry's dashes starts with a time that differs from run to run, so only the
    // end of the entry is compared.
    const QString resz = sor[1].mid(eleje.size());
    EXPECT_TRUE(resz.endsWith(QStringLiteral(" - változás:\r\nMező: MAKTX| Régi érték: \"Régi\tnév \\N\r\nmásik sor\" | "
                                             "Új érték: \"Új\\név\t2\"")))
        << sor[1].toStdString();
    EXPECT_EQ(resz.count(QStringLiteral("Mező: ")), 1);
}

// A new material that another workstation stores meanwhile: the download
// waits for it, then stores its own values and history over it.
TEST_F(SapCikkLetoltes, ANewMaterialStoredMeanwhileByAnotherWorkstationTakesTheDownloadedValues)
{
    // A connection of its own is needed: the row must belong to another open transaction, which
    // the download's own connection cannot provide.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->StartTransaction();
    // Inserted but not committed. The download cannot see this row, yet PostgreSQL makes an insert
    // of the same key wait until the transaction ends.
    masik->ExecSQL(QStringLiteral("insert into kvsap_cikkek (matnr, maktx, naplo) values ('000000000000100002', "
                                  "'Másik gépről', 'másik')"));
    QList<TSoapRecord> anyagok;
    // The first number is free and the second is held by the open transaction, so one storing
    // meets both cases.
    for (const char* matnr : {"000000000000100001", "000000000000100002"}) {
        TSoapRecord m;
        m.Set(QStringLiteral("MATNR"), QString::fromLatin1(matnr));
        m.Set(QStringLiteral("MAKTX"), L("Letöltött"));
        anyagok << m;
    }
    QStringList hibak;
    // An exception that leaves a std::thread ends the whole program, so its text is carried out
    // and checked after the join.
    std::string kivetel;
    std::thread t([&] {
        try {
            KVS_Keszlet::SAPCikkekTarolasa(anyagok, hibak);
        } catch (const std::exception& e) {
            kivetel = e.what();
        }
    });
    // Gives the download time to look at the table and run into the lock before the commit. If the
    // commit came first, it would find an existing row and write a change entry, not the new-item
    // entry expected below.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    masik->Commit();
    // hibak and kivetel are written by the thread, so they may be read only after this.
    t.join();
    EXPECT_EQ(kivetel, "");
    EXPECT_EQ(hibak, QStringList());
    // The pattern is anchored at the start of the history, so true means that the other
    // workstation's 'másik' is gone and the entry is that of a new item.
    const QStringList sorok = Db().QueryRows(QStringLiteral("select matnr || ' ' || maktx || ' ' || (naplo like "
                                                            "'---- % - új tétel:%')::text from kvsap_cikkek order by matnr"));
    EXPECT_EQ(sorok, (QStringList{L("000000000000100001 Letöltött true"),
                                  L("000000000000100002 Letöltött true")}));
}

// Three downloads parsed from their envelopes: new materials, then changed,
// unchanged, new, repeated and too long ones (the statement fails, the
// download undone), then a cancel. The log's lines (without their heads) and
// every row with its history (without its times) are the ones pinned here.
TEST_F(SapCikkLetoltes, LogLinesAndHistoryOfDownloadsStayAsPinned)
{
    // The head of a log line: a date, a time with milliseconds and "> ", for example "26.12.19
    // 14:25:01.000> ". It changes with each run and is cut off before the comparison.
    const QRegularExpression fej(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d> "));
    const QRegularExpression ido(QStringLiteral("---- \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d:\\d\\d"));
    // Runs one storing and returns its whole visible effect as lines: first the log, then "= "
    // with the errors, then the rows of the table. The table is not cleared between calls, so each
    // download starts from what the earlier ones left.
    auto letoltes = [&](const QByteArray& tetelek, const KVS_Keszlet::TSAPLetoltesJelzo& jelzo = {}) {
        const QByteArray body = saptest::SapEnvelope(
            "<n0:ZMM_GET_MATERIALResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\"><ET_MAT>" + tetelek
            + "</ET_MAT></n0:ZMM_GET_MATERIALResponse>");
        TSoapAnswer a;
        // The answer is put together by hand in the shape that ReadResponse takes. Body points
        // into Doc, so the document must live as long as the body is read.
        a.Doc = std::make_unique<pugi::xml_document>();
        EXPECT_TRUE(a.Doc->load_buffer(body.constData(), size_t(body.size())));
        a.Body = soapxml::Child(a.Doc->document_element(), "Body");
        const QList<TSoapRecord> anyagok =
            soapregistry::ReadResponse(sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_GET_MATERIAL"), a)
                .List(QStringLiteral("ET_MAT"));
        // The log file open before the capture, which then holds the download's lines alone.
        TervixNaplo::Naploz(QStringLiteral("Letöltés"));
        TervixNaplo::NaploPufferbeIs(false, true);
        TervixNaplo::NaploPufferbeIs(true, true);
        QStringList hibak;
        // A failing statement arrives as an exception and not in hibak. It is added to the list as
        // text so that the golden file pins it and the later downloads still run.
        try {
            KVS_Keszlet::SAPCikkekTarolasa(anyagok, hibak, jelzo);
        } catch (const std::exception& e) {
            hibak << QStringLiteral("kivétel: ") + ExceptionMessage(e);
        }
        QStringList sorok;
        for (const QString& s : TervixNaplo::NaploMemoriaLista())
            sorok << QString(s).remove(fej);
        // Written even without errors, so a bare "= " marks a download that succeeded.
        sorok << QStringLiteral("= ") + hibak.join(QStringLiteral(" / "));
        // The column frissitve is left out because it differs in every run, and the times inside
        // the histories become T for the same reason. Splitting at the line breaks puts each
        // history line on a line of its own, which keeps differences readable.
        sorok << Conn()
                     ->QueryValue(QStringLiteral("select coalesce(string_agg(concat_ws(';', matnr, mtart, maktx, matkl,"
                                                 " gewei, bklas, vprsv, meins, brgew, ntgew, volum, naplo), '|' order"
                                                 " by matnr), '') from kvsap_cikkek"))
                     .toString()
                     .replace(ido, QStringLiteral("---- T"))
                     .split(QStringLiteral("\r\n"));
        return sorok;
    };
    // matkl is a whole element, not a value: passing "" leaves the element out, whereas an empty
    // maktx still sends an empty one.
    auto anyag = [](const char* matnr, const char* maktx, const char* brgew, const char* matkl = "<MATKL>P01</MATKL>") {
        return QByteArray("<item><WERKS>E120</WERKS><MATNR>") + matnr + "</MATNR><MTART>ROH</MTART><MEINS>KG</MEINS>"
               + "<MAKTX>" + maktx + "</MAKTX>" + matkl + "<BRGEW>" + brgew + "</BRGEW><NTGEW>1.000</NTGEW>"
               + "<GEWEI>KG</GEWEI><VOLUM>0.000</VOLUM><BKLAS>3000</BKLAS><VPRSV>V</VPRSV></item>";
    };
    // "+2.10" has a sign and a trailing zero. Later downloads send "2.1" for B2, which must count
    // as the same number.
    const QStringList elso = letoltes(anyag("A1", "Ofszet papír", "1.500") + anyag("B2", "Karton", "+2.10"));
    // A1 comes twice, the second time with a negative zero, and C3 comes with an empty name and
    // weight and no MATKL. D4's name of 46 characters makes the statement fail, so A1 and B2 stay
    // as the first download left them.
    const QStringList masodik =
        letoltes(anyag("A1", "Ofszet papír 90g", "1.500") + anyag("B2", "Karton", "2.1") + anyag("C3", "", "", "")
                 + anyag("A1", "Ofszet papír 80g", "-0.000") + anyag("D4", "Túl hosszú megnevezés, negyven betűnél is több", "1"));
    // The callback stops at the second material, after the change of A1 was already accepted.
    const QStringList harmadik = letoltes(anyag("A1", "Ofszet papír 90g", "1.500") + anyag("C3", "Új", "1"),
                                          [](const QString&, int i, int) { return i < 2; });
    // A number that is none, in a stored material and in a new one.
    const QStringList otodik = letoltes(anyag("A1", "Ofszet papír 90g", "abc") + anyag("E5", "Új", "nan")
                                        + anyag("B2", "Karton", "2.1"));
    // The second download again without D4. Now it goes through and pins what the repeated A1 and
    // the empty C3 turn into.
    const QStringList negyedik =
        letoltes(anyag("A1", "Ofszet papír 90g", "1.500") + anyag("B2", "Karton", "2.1") + anyag("C3", "", "", "")
                 + anyag("A1", "Ofszet papír 80g", "-0.000"));
    // Lines with "#" separate the downloads in the order in which they ran.
    const QString kapott = (elso + QStringList{QStringLiteral("#")} + masodik + QStringList{QStringLiteral("#")}
                            + harmadik + QStringList{QStringLiteral("#")} + otodik + QStringList{QStringLiteral("#")}
                            + negyedik)
                               .join(u'\n');
    tvxtest::ExpectGolden(QStringLiteral("tests/interfaces/sap/golden/cikkletoltes_naplo.txt"), kapott.toUtf8());
}

TEST(SapMertekegyseg, ConversionByListAndPreferredUnit)
{
    // One pair per line, the unit on the left and SAP's on the right, with blanks allowed around
    // the sign. A unit may have several lines, as "ív" has here.
    const QString lista = QStringLiteral("ív=IV\r\nkg = KG\r\nív=BOG\r\ndb=ST");
    struct TCase {
        const char *Egyseg, *Preferalt, *Vart;
    };
    // With no preference the first line wins, so "ív" gives IV. "ÍV " with "bog" gives BOG, since
    // case and outer blanks do not matter. "ív" with KG stays "ív", because KG is in the list but
    // not for that unit, and "m2" has no line and is returned as it came.
    for (const TCase c : {TCase{"ív", "", "IV"}, TCase{"ÍV ", "bog", "BOG"}, TCase{"ív", "KG", "ív"},
                          TCase{"m2", "", "m2"}, TCase{" kg", "", "KG"}}) {
        QString e;
        KVS_Keszlet::MertekegysegValtas(lista, QString::fromUtf8(c.Egyseg), QString::fromUtf8(c.Preferalt), e);
        EXPECT_EQ(e, QString::fromUtf8(c.Vart)) << c.Egyseg << "/" << c.Preferalt;
    }
}

// Linking a SAP material to an article writes a row into idegencikk. The tests start from the same
// four articles, three materials and two existing links.
class SapCikkOsszekotes : public saptest::SapSuite {
protected:
    void SetUp() override
    {
        // Comes first because the statements below already use the connection of the base suite.
        saptest::SapSuite::SetUp();
        Conn()->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (802, 'SAP') on conflict do nothing"));
        // Codes 70 to 79 are emptied and only 70 to 73 filled, so 79 is an article that does not
        // exist. M-KET is linked to both 71 and 73 for the refusal of a material with several
        // articles. Article 72 has its own SAP unit BOG, which the list set below does not give.
        Conn()->ExecSQL(QStringLiteral(
            "delete from idegencikk; delete from kvsap_cikkek; delete from cikk where kod between 70 and 79; "
            "insert into cikk (kod, cikkszam, me, cikk_kvsap_sap_me) values (70, 'T-70', 'ív', null), "
            "(71, 'T-71', 'ív', null), (72, 'T-72', 'kg', 'BOG'), (73, 'T-73', 'db', null); "
            "insert into kvsap_cikkek (MATNR, MAKTX, MEINS) values ('M-IV', 'Íves anyag', 'IV'), "
            "('M-KG', 'Kilós anyag', 'KG'), ('M-KET', 'Kétszer', 'IV'); "
            "insert into idegencikk (cikk, partner, cikkszam) values (71, 802, 'M-KET'), (73, 802, 'M-KET')"));
        // The links are looked up and written under this partner, so the number must match the one
        // in the rows above.
        GlobalOpcioTabla()->WriteInt(QStringLiteral("KORAVEX.KESZLET.SAP.PARTNER"), 802);
        GlobalOpcioTabla()->WriteText(QStringLiteral("KORAVEX.KESZLET.SAP.MEVALTO"), QStringLiteral("ív=IV\r\nkg=KG"));
    }
    // Without the coalesce, a link with no name would make the whole concatenation null, and
    // string_agg would silently skip that row.
    QString Sorok()
    {
        return Conn()
            ->QueryValue(QStringLiteral("select string_agg(cikk || ':' || cikkszam || ':' || coalesce(megnevezes, ''), "
                                        "',' order by cikk, cikkszam) from idegencikk"))
            .toString();
    }
};

TEST_F(SapCikkOsszekotes, RefusalsLeaveNothingWrittenAndAPassingLinkTakesTheName)
{
    struct TCase {
        int Cikk;
        const char* Szam;
        const char* Uzenet;   // empty: linked
    };
    // The order matters, since the cases share the table. The one with an empty message links 70
    // to M-IV, and the two after it depend on that link: 70 then has a number already, and M-IV
    // belongs to another article when 72 asks for it.
    const TCase cases[] = {
        {0, "M-IV", "Érvénytelen cikk!"},
        {79, "M-IV", "Érvénytelen cikk!"},
        {70, "M-KET", "Az adott SAP cikkszám (M-KET) több cikkhez is hozzá van rendelve!"},
        {70, "M-NINCS", "Az adott SAP cikkszám (M-NINCS) nem található!"},
        {70, "M-KG", "A Tervix cikkhez (T-70) tartozó, átváltott mértékegység nem egyezik az SAP rendszerben levővel: "
                     "\r\nTervix: \"ív\" => \"ÍV\" <> SAP: \"KG\""},
        {70, "M-IV", ""},
        {70, "M-IV", "A cikknek már van SAP cikkszáma!"},
        {72, "M-IV", "Az adott SAP cikkszám (M-IV) egy másik cikkhez már hozzá van rendelve!"},
    };
    for (const TCase& c : cases) {
        const QString elotte = Sorok();
        TDialogScript s;
        if (*c.Uzenet)
            s.Expect(QString::fromUtf8(c.Uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        // An empty message means a first character of zero, so !*c.Uzenet is true exactly for the
        // case that must succeed.
        EXPECT_EQ(KVexSAP_Cikktorzs::SAPCikkOsszekotes(c.Cikk, QString::fromLatin1(c.Szam)), !*c.Uzenet) << c.Uzenet;
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        if (*c.Uzenet) {
            EXPECT_EQ(Sorok(), elotte) << c.Uzenet;
        }
    }
    // Out of all the cases only one row was added, and it took its name from the material's MAKTX.
    EXPECT_EQ(Sorok(), QStringLiteral("70:M-IV:Íves anyag,71:M-KET:,73:M-KET:"));

    // The article's own SAP unit that the list does not give: asked, and "Nem" links nothing.
    Conn()->ExecSQL(QStringLiteral("delete from idegencikk where cikk = 70"));
    TDialogScript s;
    // The numbers behind the text: article 72 is kept in "kg" with its own unit BOG, the list
    // turns kg into KG, and the material's unit is IV. This is a question and not a refusal, since
    // the article names its unit itself.
    s.Expect(QStringLiteral("A Tervix cikkhez (T-72) tartozó, átváltott mértékegység nem egyezik az SAP rendszerben "
                            "megjelölt váltóval: \r\nTervix: \"kg\" => \"BOG\" => \"KG\" - SAP alap ME: \"IV\"\r\n\r\n"
                            "Ez nem feltétlenül hiba - lehet, hogy az SAP rendszerben más menny. egységet szükséges "
                            "használni.\r\nFolytatja a cikk összekötést?"),
             QStringLiteral("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(KVexSAP_Cikktorzs::SAPCikkOsszekotes(72, QStringLiteral("M-IV")));
    // The same question again, matched here by its last sentence only. The answer "Igen" lets the
    // link be written despite the differing units.
    s.Expect(QStringLiteral("Folytatja a cikk összekötést?"), QStringLiteral("Igen"));
    EXPECT_TRUE(KVexSAP_Cikktorzs::SAPCikkOsszekotes(72, QStringLiteral("M-IV")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(), QStringLiteral("71:M-KET:,72:M-IV:Íves anyag,73:M-KET:"));
}

TEST_F(SapCikkOsszekotes, MaterialMasterWindowPicksOnlyUnlinkedMaterialsThroughTheArticleHook)
{
    Conn()->ExecSQL(QStringLiteral("insert into kvsap_cikkek (MATNR, MAKTX, MEINS) values ('000000000000100005', "
                                   "'Öt', 'IV'), ('000000000000100006', 'Hat', 'IV')"));
    // Makes 100006 the linked one of the two materials, while 100005 stays free.
    Conn()->ExecSQL(QStringLiteral("insert into idegencikk (cikk, partner, cikkszam) values (72, 802, '000000000000100006')"));
    // Installs the hooks; the window is then opened through the hook below, as other parts of the
    // program would do it.
    KVexSAP_Cikktorzs::Initialization();
    TDialogScript s;
    // A linked material is refused; the window stays and then an unlinked one is taken.
    s.ExpectForm(QStringLiteral("Tfrm_KVexSAP_Cikktorzs"), [&s](TForm* form) {
        auto* f = static_cast<Tfrm_KVexSAP_Cikktorzs*>(form);
        // The short number must find the 18-digit one stored with leading zeros.
        f->edCikkszamtol->SetText(QStringLiteral("100005"));
        f->cbCikkszamig->setChecked(true);
        f->edCikkszamig->SetText(QStringLiteral("100006"));
        f->SzuresClick();
        EXPECT_EQ(f->q_lista->RecordCount(), 2);
        f->q_lista->Last();
        EXPECT_EQ(f->q_lista->FieldByName(QStringLiteral("tervix_cikkszamok"))->AsString(), QStringLiteral("T-72"));
        // Announced before the click, because the message appears inside OkClick.
        s.Expect(QStringLiteral("Csak olyan SAP cikk választható, ami még nincs Tervix cikkhez rendelve!"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        f->OkClick();
        // mrNone means that the window stays open after the refusal, so the next choice is made in
        // the same window.
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->q_lista->First();
        f->OkClick();
        return f->ModalResult();
    });
    QString szam;
    ASSERT_TRUE(InterfacesHooks.SAPCikkszamHozzarendelesProc);
    // Article 70 is kept in "ív", which the list turns into IV, the unit of the chosen material.
    // The link is therefore written without a question.
    EXPECT_TRUE(InterfacesHooks.SAPCikkszamHozzarendelesProc(70, szam));
    EXPECT_EQ(szam, QStringLiteral("000000000000100005"));
    EXPECT_TRUE(Sorok().contains(QStringLiteral("70:000000000000100005:Öt")));

    // View only: "Bezárás" closes and nothing is chosen.
    s.ExpectForm(QStringLiteral("Tfrm_KVexSAP_Cikktorzs"), [](TForm* form) {
        auto* f = static_cast<Tfrm_KVexSAP_Cikktorzs*>(form);
        EXPECT_EQ(f->btnOk->text(), QStringLiteral("Bezárás"));
        // isVisibleTo asks whether the button would show together with its form, so the answer
        // does not depend on the form being on the screen.
        EXPECT_FALSE(f->btnMegsem->isVisibleTo(f));
        // The number passed in narrows the list to that one material.
        EXPECT_EQ(f->q_lista->RecordCount(), 1);
        f->OkClick();
        return f->ModalResult();
    });
    QString nezett = QStringLiteral("100005");
    // In view mode the call returns false even though the button was pressed, so callers do not
    // take it for a choice.
    EXPECT_FALSE(KVexSAP_Cikktorzs::SAPCikkValasztas(true, nezett, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The hooks are global to the program; left in place, they would still be called in the tests
    // that follow.
    InterfacesHooks.SAPCikkszamHozzarendelesProc = nullptr;
    InterfacesHooks.BizonylatFeladvaTiltasProc = nullptr;
}

TEST_F(SapCikkOsszekotes, PostedVouchersAreGuardedThroughTheHookOnlyWhileTheLinkIsOn)
{
    KVexSAP_Cikktorzs::Initialization();
    // Voucher 5 is posted and 6 has a failed posting. Voucher 7, asked about below, has no row at
    // all.
    Conn()->ExecSQL(QStringLiteral("insert into kvsapkeszlet_feladas (bizfo_kod, allapot) values (5, 'feladva'), "
                                   "(6, 'hibas')"));
    TDialogScript s;
    // Only one message is announced although the hook is called four times: the calls that return
    // false must stay silent.
    s.Expect(QStringLiteral("Az adott bizonylat már feladásra került, ezért nem módosítható!"), QStringLiteral("OK"));
    // True means that the change of the voucher is blocked.
    EXPECT_TRUE(InterfacesHooks.BizonylatFeladvaTiltasProc(5));
    EXPECT_FALSE(InterfacesHooks.BizonylatFeladvaTiltasProc(6));
    EXPECT_FALSE(InterfacesHooks.BizonylatFeladvaTiltasProc(7));
    {
        // Inside this block another installation is in force, one where the link is off, so even
        // the posted voucher 5 is let through. The scope ends with the block.
        tvxtest::TInstallationScope masik(7);
        EXPECT_FALSE(InterfacesHooks.BizonylatFeladvaTiltasProc(5));
    }
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    InterfacesHooks.BizonylatFeladvaTiltasProc = nullptr;
}

}  // namespace

}  // namespace test_kvs_keszlet
