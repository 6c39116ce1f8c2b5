/*
 * Turns one event record into outgoing rows, on one of two routes chosen by AutoUzenetKuldes. The
 * database route works out the type, task number, subject and HTML text and passes them to
 * F_AutoUzenet in a single call. The client route reads the matching rules itself: mail, SMS and
 * comment rows are written while the rules are read, but internal users are first gathered in a
 * temporary table, so that one message with one notification per user can follow the loop. Both
 * routes check the operator first, and sign the message text before any template is filled from
 * it. The event-type list in KonstansData is shared with other code and is created on first use.
 */
#include "communication/events/autouzenet.h"

#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <memory>

using TervixNaplo::Naploz;

namespace AutoUzenet {

namespace {

using TervixRovid::CR;

QString CsereMinden(const QString& Text, const QString& Minta, const QString& Ertek)
{
    return kxtextfiles::ReplaceTextCount(Text, Minta, Ertek, -1);
}

// The message text both routes send: trimmed, then who sent it.
QString UzenetSzoveg(const TAutoUzenetRekord& r)
{
    // The sender's line becomes part of the text itself, so each route calls this once and stores
    // the result in the record. A second call on the same record would add the name again. The
    // text "Kész " from user X becomes "Kész", an empty line and "Felhasználó: X", with the label
    // translated.
    return r.Uzenetszoveg.trimmed() + CR + CR + TervixCommonTools::CrossTrans(QStringLiteral("Felhasználó")) +
           QStringLiteral(": ") + TervixCommonTools::CurUserData.nev;
}

// The e-mail body from the event type's message template, or the message
// text when the type has none.
QString SablonTorzs(const QString& UzenetSablon, const TAutoUzenetRekord& r)
{
    if (UzenetSablon.isEmpty())
        return r.Uzenetszoveg;
    // The title goes in before the message, so a "<csere>" typed into the message text stays as it
    // is. With the template "<csere>: <uzenet>", the title "A1" and the text "ok" the body is "A1:
    // ok".
    return CsereMinden(CsereMinden(UzenetSablon, QStringLiteral("<csere>"), r.TaskaCim), QStringLiteral("<uzenet>"),
                       r.Uzenetszoveg);
}

// The event type's name and robot flag from the constants' event-type list.
struct TTipusLista {
    QString Nev;
    bool Robot = false;
};

// Seeks the type in the shared list, which moves that list's current row. An unknown type gives an
// empty name and no robot flag rather than an error, so a default subject then starts with " - ".
TTipusLista EsemenytipusListabol(int Esemeny)
{
    using dmKonstansok::KonstansData;
    // The constants may not have been loaded yet when the first event is sent, so they are created
    // here on demand.
    if (!KonstansData)
        KonstansData = new TKonstansData();
    TTipusLista t;
    TDataSet* lista = KonstansData->esemenytipus;
    if (lista && lista->Locate(QStringLiteral("kod"), Esemeny))
        t = {lista->FieldByName(QStringLiteral("nev"))->AsString(),
             lista->FieldByName(QStringLiteral("robot"))->AsBoolean()};
    return t;
}

}  // namespace

QString Relacio(const QString& Text)
{
    static const QStringList rendben = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"),  QStringLiteral(">=")};
    // Spaces around the operator are ignored: " <= " is accepted as "<=", and a text of spaces
    // alone counts as "=".
    const QString r = Text.trimmed();
    if (r.isEmpty())
        return QStringLiteral("=");
    // The rule query of the client route handles ">=" in the ELSE branch of its CASE. Without this
    // check an unknown operator would silently be taken as ">=".
    if (!rendben.contains(r))
        throw Exception(QStringLiteral("Érvénytelen reláció: ") + Text);
    return r;
}

// "06 30 123 4567" is reduced to 06301234567 and then becomes 36301234567; "+36 30 123 4567" ends
// as the same number. A text without digits gives an empty result, which the callers take as
// having no recipient.
QString SMSSzamFormazas(const QString& Szam)
{
    QString d;
    // Compares with the plain digits 0 to 9, so the plus sign, spaces, dashes and digits of other
    // scripts are dropped.
    for (QChar c : Szam)
        if (c >= u'0' && c <= u'9')
            d += c;
    // The length is tested before the prefix is changed, which is harmless as two digits replace
    // two. 0036301234567 has 13 digits and is refused.
    if (d.size() > 12)
        return QString();
    if (d.startsWith(QStringLiteral("06")))
        d.replace(0, 2, QStringLiteral("36"));
    return d;
}

void AutoUzenetKuldes(TAutoUzenetRekord Record, const QString& Html, bool IsHtml, const QString& Subject)
{
    // The record is a copy owned by this function, so it can be moved on, and the route may
    // rewrite its text and type without the caller seeing it.
    if (TervixCommonTools::IsNyomda(331))
        AutoUzenetKliensOldal(std::move(Record), Html, IsHtml, Subject);
    else
        AutoUzenetAdatbazisban(std::move(Record), Html, IsHtml, Subject);
}

// Prepares the values on the client and leaves the choice of recipients to F_AutoUzenet. It opens
// no transaction of its own, since all the writing is done by one statement.
void AutoUzenetAdatbazisban(TAutoUzenetRekord Record, const QString& Html, bool IsHtml, const QString& Subject)
{
    // An unknown operator raises here, before any query has run.
    const QString relacio = Relacio(Record.Relacio);
    // Has to come before the template is filled below, as SablonTorzs takes its text from the
    // record.
    Record.Uzenetszoveg = UzenetSzoveg(Record);
    // The default must be set before the task number is worked out, because that step depends on
    // the type. With Taska 42 and an empty type, the type becomes "TSK" and the number is read
    // from the task's data; with another type given, the number is simply "42".
    if (Record.UzenetTipus.isEmpty() && Record.Taska > 0)
        Record.UzenetTipus = QStringLiteral("TSK");
    QString taskaszam;
    if (Record.Taska >= 1) {
        if (Record.UzenetTipus == QStringLiteral("TSK"))
            taskaszam = TervixCommonTools::GetTaskaData(Record.Taska)->daTaskaszam();
        else
            taskaszam = QString::number(Record.Taska);
    }
    Naploz(QStringLiteral("Eseménytípus nyitás."));
    const TTipusLista tipus = EsemenytipusListabol(Record.Esemeny);
    // The caller's subject wins. Otherwise a type named "Szállítás" with the title "A1" gives
    // "Szállítás - A1".
    const QString targy = !Subject.isEmpty() ? Subject : tipus.Nev + QStringLiteral(" - ") + Record.TaskaCim;
    // With the HTML flag and no HTML text the template body goes out as HTML,
    // as on the client route: the function only sees the HTML text.
    QString html = IsHtml ? Html : QString();
    if (IsHtml && Html.isEmpty()) {
        QVariant sablon;
        TervixQuery::GetSQLValue(QStringLiteral("select uzenet from esemenytipus where kod = :kod"),
                                 {QStringLiteral("kod")}, {Record.Esemeny}, QString(), sablon);
        // A missing or null template becomes an empty text, for which SablonTorzs returns the
        // signed message text.
        html = SablonTorzs(VarIsClear(sablon) ? QString() : sablon.toString(), Record);
    }
    // Names and values are paired by position, so the two lists must keep the same order. A new
    // parameter has to be added in three places: the SQL text, the names and the values.
    TervixQuery::ExecSQLParams(
        QStringLiteral("Select F_AutoUzenet(:AEsemenykod, :APartner, :ATaskakod, :AFeltetel, :ATaskacim, :AGyekes,"
                       " :AUzenet, :ATipus,:ATaskaszam, :ANevkod, :AHTML_level, :ARobotIs, :ATargy, :ARelacio) "),
        {QStringLiteral("AEsemenykod"), QStringLiteral("APartner"), QStringLiteral("ATaskakod"),
         QStringLiteral("AFeltetel"), QStringLiteral("ATaskacim"), QStringLiteral("AGyekes"), QStringLiteral("AUzenet"),
         QStringLiteral("ATipus"), QStringLiteral("ATaskaszam"), QStringLiteral("ANevkod"),
         QStringLiteral("AHTML_level"), QStringLiteral("ARobotIs"), QStringLiteral("ATargy"),
         QStringLiteral("ARelacio")},
        {Record.Esemeny, Record.Partner, Record.Taska, Record.Feltetel, Record.TaskaCim, Record.GyekesKod,
         Record.Uzenetszoveg, Record.UzenetTipus, taskaszam, Record.NevKod, html, tipus.Robot,
         targy, relacio});
}

// Resolves the rules here and writes the rows within one transaction. The steps depend on each
// other: collect users in the temporary table, add their deputies, create the message, then its
// notifications.
void AutoUzenetKliensOldal(TAutoUzenetRekord Record, const QString& Html, bool IsHtml, const QString& Subject)
{
    Naploz(QStringLiteral("Auto esemény küldés kezdete."));
    // Checked outside the try block, so a refused operator leaves before the transaction is opened
    // and before the operator reaches the query.
    const QString relacio = Relacio(Record.Relacio);
    QString tabla;
    try {
        // Joins a transaction that is already open or starts one, so an event can be sent as part
        // of a larger save. If an exception leaves the block, the Commit at its end is not
        // reached.
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
        {
            Naploz(QStringLiteral("Ideiglenes tábla létrehozása."));
            TervixQuery::UniqueTempTableNamePrefixed(QStringLiteral("AUT_ES_"), tabla);
            // The name is used quoted in the SQL here and bare in the call to CreateIndexes.
            // PostgreSQL folds unquoted names to lower case but keeps quoted ones as written, so a
            // lower-case name means the same table both ways.
            tabla = tabla.toLower();
            const QString qt = u'"' + tabla + u'"';
            // Duplicates are allowed in this table: a user may be reached by several rules, with
            // different priorities. They are merged when the notifications are written.
            TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + qt +
                                     QStringLiteral(" (userkod integer, prioritas integer)"));
            auto cimzettBe = [&](const QVariant& user, int prio) {
                TervixQuery::ExecSQLParams(QStringLiteral("insert into ") + qt +
                                               QStringLiteral(" (userkod, prioritas) values (:u, :p)"),
                                           {QStringLiteral("u"), QStringLiteral("p")}, {user, prio});
            };

            Naploz(QStringLiteral("Előkészítés."));
            // The templates, the SMS text and the stored message below all read the record, so the
            // signature must be in it before they are built.
            Record.Uzenetszoveg = UzenetSzoveg(Record);
            std::unique_ptr<TTervixQuery> tipusQ(CreateTervixQuery(
                nullptr, QStringLiteral("select sms, uzenet, nev, nemelintezendo from esemenytipus where kod = :kod")));
            tipusQ->ParamByName(QStringLiteral("kod"))->SetAsInteger(Record.Esemeny);
            Naploz(QStringLiteral("Eseménytípus nyitás."));
            tipusQ->Open();
            // An event type without a row does not stop the run: its templates are empty, so the
            // message text is used, and the message counts as one still to be dealt with.
            const bool vanTipus = !tipusQ->Eof();
            const QString smsSablon = vanTipus ? tipusQ->FieldByName(QStringLiteral("sms"))->AsString() : QString();
            const QString uzenetSablon = vanTipus ? tipusQ->FieldByName(QStringLiteral("uzenet"))->AsString() : QString();
            const bool nemElintezendo = vanTipus && tipusQ->FieldByName(QStringLiteral("nemelintezendo"))->AsBoolean();
            const TTipusLista lista = EsemenytipusListabol(Record.Esemeny);
            // Type 4 rules use this subject in every case, type 6 rules only when the caller gave
            // no subject.
            const QString alapTargy = lista.Nev + QStringLiteral(" - ") + Record.TaskaCim;

            Naploz(QStringLiteral("Gyűjtő megnyitása."));
            // A 0 in the rule's partner or task matches any, so general and specific rules apply
            // side by side. The rule's value stands on the left of the operator: with "<" and an
            // event value of 5, a rule holding 3 matches and one holding 7 does not. A rule
            // without a condition skips that test. The article range is compared as text against
            // TaskaCim, both ends included, and a missing bound counts as empty text.
            std::unique_ptr<TTervixQuery> szabalyok(CreateTervixQuery(
                nullptr,
                QStringLiteral(
                    "SELECT DISTINCT esemenycimzett.* FROM esemenycimzett JOIN esemenyek ON esemenyek.kod = esemenycimzett.kod"
                    " WHERE esemenyek.esemeny = :esemeny AND (esemenyek.partner = 0 OR esemenyek.partner = :partner)"
                    " AND (esemenyek.taska = 0 OR esemenyek.taska = :taskakod)"
                    " AND (NOT esemenyek.feltetelvan OR CASE :relacio WHEN '=' THEN esemenyek.feltetel = :feltetel"
                    " WHEN '<>' THEN esemenyek.feltetel <> :feltetel WHEN '<' THEN esemenyek.feltetel < :feltetel"
                    " WHEN '<=' THEN esemenyek.feltetel <= :feltetel WHEN '>' THEN esemenyek.feltetel > :feltetel"
                    " ELSE esemenyek.feltetel >= :feltetel END)"
                    " AND (NOT esemenyek.cikk OR CAST(:taska AS text) BETWEEN coalesce(esemenyek.cikktol, '')"
                    " AND coalesce(esemenyek.cikkig, ''))")));
            szabalyok->ParamByName(QStringLiteral("esemeny"))->SetAsInteger(Record.Esemeny);
            szabalyok->ParamByName(QStringLiteral("partner"))->SetAsInteger(Record.Partner);
            szabalyok->ParamByName(QStringLiteral("taskakod"))->SetAsInteger(Record.Taska);
            szabalyok->ParamByName(QStringLiteral("relacio"))->SetAsString(relacio);
            szabalyok->ParamByName(QStringLiteral("feltetel"))->SetAsInteger(Record.Feltetel);
            szabalyok->ParamByName(QStringLiteral("taska"))->SetAsString(Record.TaskaCim);
            szabalyok->Open();

            // Rules of types 0, 1 and 9 lead to a person fixed by the event, not by the rule, so
            // each of these types is carried out once a run. The priority used is that of the
            // first such rule read.
            bool volt0 = false, volt1 = false, volt9 = false, partnerOlvasva = false;
            QString partnerEmail, partnerSms;
            // Reads the partner's address and number once a run; Elso is logged before the reading.
            auto partnerAdat = [&](const QString& Elso = QString()) {
                if (partnerOlvasva)
                    return;
                if (!Elso.isEmpty())
                    Naploz(Elso);
                // The partner is read only when a rule needs it, so an event whose rules never ask
                // for the partner's address costs no lookup. The two texts are filled together, as
                // mail and SMS rules share this one reading.
                const TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Record.Partner);
                partnerEmail = p->daEmail();
                partnerSms = p->FBN(QStringLiteral("sms"))->AsString();
                partnerOlvasva = true;
                Naploz(QStringLiteral("Email cím: ") + partnerEmail + CR + QStringLiteral("SMS: ") + partnerSms);
            };
            // A ready body from the caller takes the place of the template, whether or not the
            // mail is HTML. The text does not depend on the recipient, so it is built once for the
            // whole run.
            const QString levelTorzs = !Html.isEmpty() ? Html : SablonTorzs(uzenetSablon, Record);
            int vanRobotis = -1;   // whether mailtosend has the column, asked on the run's first e-mail row
            auto emailSor = [&](const QString& cim, const QString& targy) {
                Naploz(QStringLiteral("Tárgy: ") + targy);
                // -1 stands for not yet asked; afterwards the value is 0 or 1 and the question is
                // not put again. The column is checked because an insert naming a missing column
                // would fail and take the whole event with it.
                if (vanRobotis < 0)
                    vanRobotis = TervixQuery::FieldExists(QStringLiteral("mailtosend"), QStringLiteral("robotis"));
                QStringList nevek{QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("u"), QStringLiteral("h"),
                                  QStringLiteral("ht")};
                // The body goes into just one of the two columns, uzenet for plain text or
                // html_tartalom for HTML, and the other is null.
                QVariantList ertekek{cim, targy, IsHtml ? QVariant() : QVariant(levelTorzs), IsHtml,
                                     IsHtml ? QVariant(levelTorzs) : QVariant()};
                // The extra name and value must go with the longer column list in the SQL below;
                // all three depend on the same flag.
                if (vanRobotis) {
                    nevek << QStringLiteral("r");
                    ertekek << lista.Robot;
                }
                TervixQuery::ExecSQLParams(
                    QStringLiteral("insert into mailtosend (cimzett, targy, uzenet, ez_html_formatumu, html_tartalom") +
                        (vanRobotis ? QStringLiteral(", robotis) values (:c, :t, :u, :h, :ht, :r)")
                                    : QStringLiteral(") values (:c, :t, :u, :h, :ht)")),
                    nevek, ertekek);
            };
            // With a template, only the title is put in and the message text is not sent. Without
            // one, the signed message text is used.
            auto smsSzoveg = [&](const QString& sablon) {
                return sablon.isEmpty() ? Record.Uzenetszoveg
                                        : CsereMinden(sablon, QStringLiteral("<csere>"), Record.TaskaCim);
            };
            // At most 160 characters are stored; a longer text is cut without a mark. The number
            // is expected to have gone through SMSSzamFormazas.
            auto smsSor = [&](const QString& szam, const QString& szoveg) {
                TervixQuery::ExecSQLParams(QStringLiteral("insert into smstosend (cimzett, uzenet) values (:c, :u)"),
                                           {QStringLiteral("c"), QStringLiteral("u")},
                                           {szam, szoveg.left(160).left(200)});
            };

            while (!szabalyok->Eof()) {
                const int tipus = szabalyok->FieldByName(QStringLiteral("tipus"))->AsInteger();
                const int cimzettkod = szabalyok->FieldByName(QStringLiteral("cimzettkod"))->AsInteger();
                const QString email = szabalyok->FieldByName(QStringLiteral("email"))->AsString();
                const bool partnerEmailKell = szabalyok->FieldByName(QStringLiteral("partneremail"))->AsBoolean();
                const int prio = szabalyok->FieldByName(QStringLiteral("prioritas"))->AsInteger();
                Naploz(QStringLiteral("Típus: %1").arg(tipus) + CR + QStringLiteral("Címzett kód: %1").arg(cimzettkod) +
                       CR + QStringLiteral("Email címzett: ") + email + CR + QStringLiteral("Partner email: ") +
                       kxsystools::BoolToYesNo(partnerEmailKell) + CR + QStringLiteral("Prioritás: %1").arg(prio));
                // The type numbers are those that CimzettFelvetel stores and EsemenyCimzettNev
                // puts into words, so a new type needs a branch in all three.
                switch (tipus) {
                case 0:
                    if (!volt0) {
                        volt0 = true;
                        Naploz(QStringLiteral("Még nem volt kapcsolattartó. Beszúrás."));
                        // The user is taken from the partner's row by the insert itself. A partner
                        // without an ugyintezo adds no row, and the null filter keeps empty users
                        // out of the table.
                        TervixQuery::ExecSQLParams(QStringLiteral("insert into ") + qt +
                                                       QStringLiteral(" (userkod, prioritas) select ugyintezo, :p from"
                                                                      " partner where code = :k and ugyintezo is not null"),
                                                   {QStringLiteral("p"), QStringLiteral("k")}, {prio, Record.Partner});
                    }
                    break;
                case 1:
                    if (!volt1) {
                        volt1 = true;
                        Naploz(QStringLiteral("Még nem volt GYEK-es. Hozzáadás."));
                        cimzettBe(Record.GyekesKod, prio);
                    }
                    break;
                case 2:
                    Naploz(QStringLiteral("Csoport tag beszúrása."));
                    // Adds the members the group has at this moment, each with the rule's
                    // priority. An empty group adds nothing.
                    TervixQuery::ExecSQLParams(QStringLiteral("insert into ") + qt +
                                                   QStringLiteral(" (userkod, prioritas) select userkod, :p from csopuser"
                                                                  " where csoport = :c"),
                                               {QStringLiteral("p"), QStringLiteral("c")}, {prio, cimzettkod});
                    break;
                case 3:
                    Naploz(QStringLiteral("Címzett hozzáadása."));
                    cimzettBe(cimzettkod, prio);
                    break;
                case 4: {
                    QString cim = email;
                    // The partner flag goes before the address stored in the rule, even when both
                    // are set.
                    if (partnerEmailKell) {
                        Naploz(QStringLiteral("Még nem volt partner email."));
                        partnerAdat(QStringLiteral("Új partner email."));
                        cim = partnerEmail;
                        Naploz(QStringLiteral("Az email címzettje: ") + cim);
                    }
                    // With no address there is no mail row, and the loop goes on to the next rule
                    // without an error.
                    if (!cim.isEmpty()) {
                        Naploz(QStringLiteral("Van már címzett."));
                        Naploz(QStringLiteral("Új email beszúrása."));
                        emailSor(cim, alapTargy);
                    }
                    break;
                }
                case 5: {
                    // In a type 5 rule the email column holds a phone number.
                    QString szam = email;
                    if (partnerEmailKell) {
                        Naploz(QStringLiteral("Van már partner email."));
                        partnerAdat(QStringLiteral("Nincs még SMS."));
                        szam = partnerSms;
                        Naploz(QStringLiteral("Az email címzettje: ") + szam);
                    }
                    Naploz(QStringLiteral("Üzenet csere."));
                    const QString szoveg = smsSzoveg(smsSablon);
                    Naploz(QStringLiteral("Csonkolás."));
                    Naploz(QStringLiteral("SMS számformázás."));
                    // The stored number is free text, so it is brought to digits only here. A
                    // number of more than 12 digits comes back empty and no SMS row is written.
                    szam = SMSSzamFormazas(szam);
                    if (!szam.isEmpty()) {
                        Naploz(QStringLiteral("SMS beszúrása."));
                        smsSor(szam, szoveg);
                    }
                    break;
                }
                case 6: {
                    Naploz(QStringLiteral("Címzett keresése."));
                    QString cim;
                    // The person named in the event comes first; the partner's own address is used
                    // only if there is no such person or that person has no address.
                    if (Record.NevKod > 0) {
                        cim = TervixCommonTools::GetNevData(Record.NevKod)->daEmail();
                        Naploz(QStringLiteral("Új címzett: ") + cim);
                    }
                    if (cim.isEmpty()) {
                        Naploz(QStringLiteral("Még nem volt címzett."));
                        partnerAdat();
                        cim = partnerEmail;
                    }
                    if (!cim.isEmpty()) {
                        Naploz(QStringLiteral("Már van címzett."));
                        Naploz(QStringLiteral("Email beszúrása."));
                        emailSor(cim, Subject.isEmpty() ? alapTargy : Subject);
                    }
                    break;
                }
                case 7: {
                    Naploz(QStringLiteral("Címzett keresése."));
                    QString szam;
                    if (Record.NevKod > 0) {
                        const TTervixNevData* n = TervixCommonTools::GetNevData(Record.NevKod);
                        // The mobile number is preferred and the other phone number stands in when
                        // it is empty. If both are empty, the partner's SMS number is tried next.
                        szam = n->daMobil().isEmpty() ? n->daTel() : n->daMobil();
                        Naploz(QStringLiteral("Új címzett: ") + szam);
                    }
                    if (szam.isEmpty()) {
                        Naploz(QStringLiteral("Még nem volt címzett."));
                        partnerAdat();
                        szam = partnerSms;
                    }
                    Naploz(QStringLiteral("SMS számformázás."));
                    szam = SMSSzamFormazas(szam);
                    if (!szam.isEmpty()) {
                        Naploz(QStringLiteral("Üzenet sablon csere."));
                        const QString szoveg = smsSzoveg(smsSablon);
                        Naploz(QStringLiteral("SMS hozzáadása."));
                        smsSor(szam, szoveg);
                    }
                    break;
                }
                case 8:
                    // The comment hangs on a task, so an event without one leaves nothing here.
                    if (Record.Taska >= 1) {
                        Naploz(QStringLiteral("Van táska."));
                        Naploz(QStringLiteral("Tárgy: ") + lista.Nev);
                        Naploz(QStringLiteral("Üzenet csere."));
                        const QString szoveg = smsSzoveg(uzenetSablon);
                        Naploz(QStringLiteral("QW komment beszúrása."));
                        TervixQuery::ExecSQLParams(
                            QStringLiteral("insert into qw_komment (hivatkozas_tipus, hivatkozas_tipus_nev,"
                                           " hivatkozas_tervix_id, felhasznalo_tervix_id, felhasznalo_nev, szoveg, web,"
                                           " feltoltve, idopont) values (3, 'taska', :t, -1, 'TervixPro Rendszer', :s,"
                                           " false, false, now())"),
                            {QStringLiteral("t"), QStringLiteral("s")}, {Record.Taska, szoveg});
                    }
                    break;
                case 9:
                    if (!volt9) {
                        volt9 = true;
                        Naploz(QStringLiteral("Még nem volt Belsős. Beszúrás."));
                        // Works like type 0, but takes the user from the partner's belsos column.
                        TervixQuery::ExecSQLParams(QStringLiteral("insert into ") + qt +
                                                       QStringLiteral(" (userkod, prioritas) select belsos, :p from"
                                                                      " partner where code = :k and belsos is not null"),
                                                   {QStringLiteral("p"), QStringLiteral("k")}, {prio, Record.Partner});
                    }
                    break;
                // A type without a branch adds no recipient and does not stop the remaining rules.
                default:
                    break;
                }
                Naploz(QStringLiteral(" - ok."));
                szabalyok->Next();
                Naploz(QStringLiteral("Következő tétel keresése..."));
            }

            Naploz(QStringLiteral("Van felhasználó?"));
            // Message, deputies and notifications are needed only if a rule reached an internal
            // user. Otherwise the rows already written for mail, SMS or comments stand alone.
            if (TervixQuery::SQLHasRows(QStringLiteral("select userkod from ") + qt)) {
                // Deputies are added beside the users they stand in for, with the same priority,
                // if their period includes today. For user 5 with priority 2 and deputy 8, the
                // table holds both (5, 2) and (8, 2). The statement reads the table as it was
                // before it began, so a deputy's own deputy is not added.
                TervixQuery::ExecSQLText(
                    QStringLiteral("insert into ") + qt +
                    QStringLiteral(" (userkod, prioritas) select distinct h.helyetteskod, t.prioritas from helyettes h"
                                   " join ") + qt +
                    QStringLiteral(" t on t.userkod = h.userkod where h.x_aktiv and h.datumtol <= current_date"
                                   " and current_date <= h.datumig"));
                Naploz(QStringLiteral("Igen. Üzenet létrehozása."));
                QVariant kod;
                // The key is drawn in advance because both the message and its notifications must
                // carry it.
                TervixQuery::GetSQLValue(QStringLiteral("select nextval('uzenet_kod_seq')"), QString(), kod);
                QVariant taskaszam, uzenetTipus;
                // A number given in the record is stored with the record's own type. Otherwise the
                // number comes from the task and the type is "TSK". Without a task both columns
                // stay null.
                if (Record.Taska > 0) {
                    if (!Record.UzenetTaskaSzam.isEmpty()) {
                        taskaszam = Record.UzenetTaskaSzam;
                        uzenetTipus = Record.UzenetTipus;
                    } else {
                        taskaszam = TervixCommonTools::GetTaskaData(Record.Taska)->daTaskaszam();
                        uzenetTipus = QStringLiteral("TSK");
                    }
                }
                // A type flagged nemelintezendo gives a message that is stored as done from the
                // start.
                TervixQuery::ExecSQLParams(
                    QStringLiteral("insert into uzenet (kod, letrehozva, memo, userkod, taskaszam, tipus, elintezve)"
                                   " values (:kod, now(), :memo, -1, :tsz, :tipus, :el)"),
                    {QStringLiteral("kod"), QStringLiteral("memo"), QStringLiteral("tsz"), QStringLiteral("tipus"),
                     QStringLiteral("el")},
                    {kod, Record.Uzenetszoveg.trimmed(), taskaszam, uzenetTipus, nemElintezendo});
                Naploz(QStringLiteral(" - ok."));
                // Called after the last insert into the table and just before the rows are
                // grouped.
                TervixQuery::CreateIndexes(tabla, {QStringLiteral("userkod"), QStringLiteral("prioritas")});
                Naploz(QStringLiteral("Értesítés beszúrása."));
                // One notification per user, with the highest priority found: rows (5, 1) and (5,
                // 3) give a single row with 3.
                TervixQuery::ExecSQLParams(QStringLiteral("insert into ertesites (uzenet, userkod, prioritas) select :kod,"
                                                          " userkod, max(prioritas) from ") + qt +
                                               QStringLiteral(" where userkod is not null group by userkod"),
                                           {QStringLiteral("kod")}, {kod});
            }
            // In PostgreSQL a temporary table outlives the transaction and lasts until the session
            // ends, so it is dropped here. On an error the creation is undone with the
            // transaction.
            TervixQuery::ExecSQLText(QStringLiteral("drop table ") + qt);
        }
        tr.Commit();
    } catch (const std::exception& e) {
        // The error is logged and passed on, so the caller learns that the event was not sent. The
        // transaction object has already been destroyed when this handler runs.
        Naploz(QStringLiteral("Auto. esemény mentési hiba. A hibaüzenet:") + CR + ExceptionMessage(e));
        throw;
    }
    Naploz(QStringLiteral("Auto esemény küldés vége."));
}

}  // namespace AutoUzenet
