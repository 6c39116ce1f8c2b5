/*
 * Reads one row of taska through the inherited accessors and follows its key columns to related
 * records. Each related record has its own holder, created on first use and moved to the current
 * key at each call, so the row must be loaded before those methods are used. The functions in the
 * namespace stand apart from that: they prepare editable records that are still closed, sum
 * quantities in queries of their own, and turn rich text into delimited plain text.
 */
#include "framework/tervixtaskadata.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixuserdata.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/fields.h"
#include "platform/gui/rtf.h"

#include <memory>

// The SQL text starts empty, so a statement must be set before opening, by Betoltes or by the
// factories below.
TTervixTaskaData::TTervixTaskaData(QObject* AOwner) : TTervixRekordData(AOwner, QString(), QStringLiteral("szam")) {}

void TTervixTaskaData::Betoltes(int szam)
{
    // The query is closed before its statement is replaced. Unlike MegNyitas, this runs the query
    // again even for the same key.
    Close();
    SetSQLText(QStringLiteral("select * from taska where szam=:szam"));
    ParamByName(QStringLiteral("szam"))->SetAsInteger(szam);
    Open();
}

void TTervixTaskaData::SetAllapotkod(int Value)
{
    TField* f = FBN(QStringLiteral("allapot"));
    // An equal value is not written again. Null is tested apart, so that setting 0 on a null field
    // still stores 0. Neither Edit nor Post is called here; both are left to the caller.
    if (f->IsNull() || f->AsInteger() != Value)
        f->SetAsInteger(Value);
}

QString TTervixTaskaData::daAllapotNev() const
{
    return dmKonstansok::TaskaAllapotNev(daAllapotKod());
}

TDateTime TTervixTaskaData::daSzallitas() const
{
    TField* f = FBN(QStringLiteral("szallitas"));
    // Without a row or with a null date the result is the zero TDateTime, which callers must not
    // take for a real delivery date.
    return Letezik() && !f->IsNull() ? f->AsDateTime() : 0;
}

bool TTervixTaskaData::daTarolassalSzamlazva() const
{
    try {
        TField* f = FindField(QStringLiteral("tarolassalszamlazva"));
        return f && Letezik() && f->AsBoolean();
    } catch (...) {
        return false;
    }
}

QString TTervixTaskaData::daMeret() const
{
    // Values 70 and 100 give "70x100"; without a row only "x" remains.
    return Str(QStringLiteral("meretx")) + u'x' + Str(QStringLiteral("merety"));
}

// Runs a new query at each call and gives 0 when no row matches. With several rows the first one
// delivered counts, as the statement sets no order.
int TTervixTaskaData::daMunkakod()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select kod from munka where taska=:szam")));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(daSzam());
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsInteger();
}

QString TTervixTaskaData::daTaskaszamCim() const
{
    return daTaskaszam() + u' ' + daCim();
}

QString TTervixTaskaData::daTaskaszamPartnerCim()
{
    return daTaskaszam() + u' ' + daMegrendelonev() + QStringLiteral(" - ") + daCim();
}

// The suffixes follow the address in a fixed order: first the VIP label, then the one for utan
// equal to 3.
QString TTervixTaskaData::daTaskaszamPartnerCimFontos()
{
    QString s = daTaskaszamPartnerCim();
    if (Bool(QStringLiteral("VIP")))
        s += QStringLiteral(" - ") + TervixCommonTools::TaskaParam.VIPFelirat;
    if (Int(QStringLiteral("utan")) == 3)
        s += QStringLiteral(" - ") + QStringLiteral("Javítás");
    return s;
}

// The returned object belongs to this record and is reused: after the record moves to another row,
// the next call points the same object at the new key. Callers should neither delete it nor keep
// it as a snapshot.
TTervixPartnerData* TTervixTaskaData::dsMegrendelo()
{
    return SubWrapper(FdsMegrendelo, this, daPartnerKod());
}

TTervixNevData* TTervixTaskaData::dsKontakt()
{
    return SubWrapper(FdsKontakt, this, daNevKod());
}

TTervixNevData* TTervixTaskaData::dsGepinduloKontakt()
{
    return SubWrapper(FdsGepinduloKontakt, this, Int(QStringLiteral("ertNev")));
}

TTervixNevData* TTervixTaskaData::dsAnyagleKontakt()
{
    return SubWrapper(FdsAnyagleKontakt, this, Int(QStringLiteral("anyaglenev")));
}

TTervixNevData* TTervixTaskaData::dsImprimalasKontakt()
{
    return SubWrapper(FdsImprimalasKontakt, this, Int(QStringLiteral("impnev")));
}

TTervixUserData* TTervixTaskaData::dsGyekes()
{
    return SubWrapper(FdsGyekes, this, daGyekesKod());
}

// Kept apart from dsGyekes although the type is the same; with one holder, asking for one user
// would move the other's record.
TTervixUserData* TTervixTaskaData::dsKereskedo()
{
    return SubWrapper(FdsKereskedo, this, daKereskedo());
}

QString TTervixTaskaData::daMegrendelonev()
{
    return dsMegrendelo()->daCegnev();
}

int TTervixTaskaData::daEngedely()
{
    return dsMegrendelo()->daEngedely();
}

QString TTervixTaskaData::daGyekesNev()
{
    return dsGyekes()->daNev();
}

TTervixQuery* TTervixTaskaData::dsMunka()
{
    if (!FdsMunka)
        FdsMunka = CreateTervixQuery(this, QStringLiteral("select * from munka where taska=:szam"));
    // The rows stay open while szam is unchanged, so changes made elsewhere to munka show up only
    // after ResetMunka.
    TervixQuery::ReopenByParam(FdsMunka, QStringLiteral("szam"), daSzam(), false);
    return FdsMunka;
}

void TTervixTaskaData::ResetMunka()
{
    // Only closes the query; the object stays, and dsMunka opens the same one again.
    if (FdsMunka)
        FdsMunka->Close();
}

namespace TervixTaskaData {

namespace {

TTervixTaskaData* Editable(QObject* AOwner, const QString& SQL)
{
    auto* t = new TTervixTaskaData(AOwner);
    t->SetSQLText(SQL);
    // Switched to editable here; the record is returned closed, and the caller opens it once the
    // parameters are set.
    t->SetReadOnly(false);
    return t;
}

}  // namespace

TTervixTaskaData* UresTaskaData(QObject* AOwner)
{
    // The condition is false for each row, so opening yields the columns of taska with no rows,
    // ready for an append.
    return Editable(AOwner, QStringLiteral("select * from taska where 1=0"));
}

TTervixTaskaData* TaskaDataTaskaszamra(QObject* AOwner, const QString& Taskaszam)
{
    TTervixTaskaData* t = Editable(AOwner, QStringLiteral("select * from taska where taskaszam=:szam"));
    // Here the parameter szam carries the text number taskaszam, while in TaskaDataSzamra it
    // carries the integer key.
    t->ParamByName(QStringLiteral("szam"))->SetAsString(Taskaszam);
    return t;
}

TTervixTaskaData* TaskaDataSzamra(QObject* AOwner, int szam)
{
    TTervixTaskaData* t = Editable(AOwner, QStringLiteral("select * from taska where szam=:szam"));
    t->ParamByName(QStringLiteral("szam"))->SetAsInteger(szam);
    return t;
}

// Lines of 500 and 300 pieces with 50 and 0 in visszadb give Leszallitva 800 and Atveve 50; the
// second is not subtracted from the first. Deleted notes and those of tipus 3 or above are left
// out.
void LeszallitottMennyiseg(const QString& Taskaszam, double& Leszallitva, double& Atveve)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select coalesce(sum(szallital.db), 0) as leszallitva,"
                                " coalesce(sum(szallital.visszadb), 0) as atveve"
                                " from szallital join szallito on szallito.szam = szallital.szam"
                                " where szallital.taska = :taska and szallito.tipus < 3 and not szallito.torolt")));
    q->ParamByName(QStringLiteral("taska"))->SetAsString(Taskaszam);
    q->Open();
    // Summed exactly on the server; floats only at the caller's edge.
    Leszallitva = q->FBN(QStringLiteral("leszallitva"))->AsBCD().ToDouble();
    Atveve = q->FBN(QStringLiteral("atveve"))->AsBCD().ToDouble();
}

TBcd SzamlazandoErtek(TDataSet* Taska)
{
    const auto f = [Taska](const char* n) { return Taska->FieldByName(QLatin1String(n))->AsBCD(); };
    // A price of 2.5, a quantity of 1000 and a rate of 1 give 2500.
    return f("ear") * f("szamlazni") * f("szamlaarfolyam");
}

double SzamlazottMennyiseg(const QString& Taskaszam)
{
    // Each line counts in its job bag's invoicing unit: 5 with a unit of 1000 adds 5000. The left
    // join and the inner coalesce keep lines whose bag or unit is missing, with a unit of 1.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select coalesce(sum(szamal.db * coalesce(taska.tas_szamlaegyseg, 1)), 0) as szamlazva"
                                " from szamal join szamfo on szamfo.kod = szamal.kod"
                                " left join taska on taska.taskaszam = szamal.taska"
                                " where szamal.taska = :taska and szamal.tipus = 0"
                                " and not (szamfo.storno or szamfo.stornozott)")));
    q->ParamByName(QStringLiteral("taska"))->SetAsString(Taskaszam);
    q->Open();
    return q->FBN(QStringLiteral("szamlazva"))->AsBCD().ToDouble();
}

QString PlainLinesText(const QStringList& Lines, bool SpaceSeparated)
{
    const QChar sep = SpaceSeparated ? QChar(u' ') : QChar(u'\r');
    // A single empty line is written as a quoted empty text, to differ from a list without lines,
    // which joins to nothing.
    if (Lines.size() == 1 && Lines.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList out;
    for (QString l : Lines) {
        // Joined by blanks, the lines a b, c"d and e become "a b" "c""d" e. Inner quotes are
        // doubled before the outer ones are added, otherwise those would be doubled too.
        if (l.contains(sep) || l.contains(u'"')) {
            l.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            l = u'"' + l + u'"';
        }
        out << l;
    }
    return out.join(sep);
}

void RTFToPlainText(const QString& RTF, bool SpaceSeparated, QString& Text)
{
    // Text that is not RTF is taken as it stands, line by line.
    Text = PlainLinesText(rtf::PlainLines(RTF), SpaceSeparated);
}

void RTFFieldToPlainText(TField* Field, bool SpaceSeparated, QString& Text)
{
    // Cleared first, so a missing or empty field does not leave the caller's earlier text behind.
    Text.clear();
    if (!Field || Field->IsNull() || Field->AsString().isEmpty())
        return;
    RTFToPlainText(Field->AsString(), SpaceSeparated, Text);
}

}  // namespace TervixTaskaData
