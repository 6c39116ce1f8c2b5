/*
 * Turns a stored letter template and a job bag into an HTML body or a plain subject, and opens the
 * dialogs that edit, send or choose templates. One data module, reached through SablonLevelData,
 * holds the queries and placeholder lists. Its SabKateg decides which job-bag query and which list
 * a rendering uses, so it has to be set first. RenderTaskaSzoveg loads the template and the job
 * bag, asks MezoErtek for the value of each placeholder it finds, and replaces them together. The
 * sending dialogs set the same SabKateg and leave their category in it.
 */
#include "communication/letters/dmsablonlevel.h"

#include "communication/followup/todolezaras.h"
#include "communication/letters/sablonlevelkuldes.h"
#include "communication/letters/sablonleveltorzs.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <memory>
#include "hooks/kalkszerkesztohooks.h"

using TervixFormDevExUnit::TervixShowMessage;

namespace dmSablonLevel {

}  // namespace dmSablonLevel

namespace {

// The QPointer turns null by itself when the application object deletes the module, so no dangling
// pointer is handed out.
QPointer<TSablonLevelData> g_data;

// A column the data set lacks reads as empty text instead of failing.
QString Mezo(TDataSet* d, const QString& Nev)
{
    const TField* f = d->FindField(Nev);
    return f ? f->AsString() : QString();
}

// A missing column and a null value both come back as the zero date, so the caller can't tell them
// apart.
TDateTime DatumMezo(TDataSet* d, const QString& Nev)
{
    const TField* f = d->FindField(Nev);
    return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
}

// The template's date format with the Hungarian format letters replaced.
QString DatumFormatum(const QString& Formatum)
{
    // For example, éééé.hh.nn becomes yyyy.mm.dd. Every h turns into m, so the time part can't be
    // in the format yet; MezoErtek adds it after this step.
    QString f = Formatum;
    f.replace(QStringLiteral("é"), QStringLiteral("y"), Qt::CaseInsensitive);
    f.replace(QChar(u'h'), QChar(u'm'), Qt::CaseInsensitive);
    f.replace(QChar(u'n'), QChar(u'd'), Qt::CaseInsensitive);
    return f;
}

// Lists the types of the job bag's to-dos whose allapot is below 3 and lets the hook narrow them.
// No such to-do, no hook set, or a false answer from the hook all give empty text, so the
// placeholder simply vanishes from the letter.
QString ProblemaTabla(int Taska)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select tipus from taskatodo where taska=:taska and allapot<3 order by tipus, kod")));
    q->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    q->Open();
    QStringList tetelek;
    for (; !q->Eof(); q->Next())
        tetelek << TodoLezaras::TodoTipusNev(q->FBN(QStringLiteral("tipus"))->AsInteger());
    if (tetelek.isEmpty() || !KalkSzerkesztoHooks.CheckListValasztasProc)
        return QString();
    // All lines start selected, and the selection holds positions, not codes. With three lines the
    // hook gets 0, 1 and 2; if 0 and 2 are left, the table has the first and the third line.
    QList<int> kijelolt;
    for (int i = 0; i < tetelek.size(); ++i)
        kijelolt << i;
    if (!KalkSzerkesztoHooks.CheckListValasztasProc(tetelek, kijelolt))
        return QString();
    QString s = QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>");
    for (int i = 0; i < tetelek.size(); ++i)
        if (kijelolt.contains(i))
            s += QStringLiteral("<TR><TD>") + tetelek[i].toHtmlEscaped() + QStringLiteral("</TD></TR>");
    return s + QStringLiteral("</TABLE>");
}

// Exact from the fields' decimals; rounded where the whole numbers are taken.
qint64 BruttoAr(TDataSet* t, int Taska)
{
    using TervixUtils::BiztonsagosTruncHanyados;
    // A missing or null factor counts as zero, so its product drops out of the sum.
    auto f = [t](const char* n) {
        const TField* m = t->FindField(QString::fromLatin1(n));
        return m && !m->IsNull() ? m->AsBCD() : TBcd();
    };
    const TBcd szaz(100);
    TBcd netto = f("szamlazni") * f("ear");
    // tdsuly takes precedence as the multiplier of td; when it is zero, null or missing, suly is
    // used.
    netto = netto + (f("tdsuly") > TBcd() ? f("td") * f("tdsuly") : f("td") * f("suly"));
    // afa is a percentage: szamlazni 1000, ear 2.5, no td and afa 27 give 127 * 2500 / 100 = 3175.
    qint64 p = BiztonsagosTruncHanyados((f("afa") + szaz) * netto, szaz);
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select netto, db, afa from szamla where taska=:taska order by kod")));
    q->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    q->Open();
    // Each szamla row is brought to a whole number on its own before it is added, so the total can
    // differ slightly from converting the sum once. A row with netto 100, db 3 and afa 27 adds 300
    // * 127 / 100 = 381, which makes 3556 with the amount above.
    for (; !q->Eof(); q->Next())
        p += BiztonsagosTruncHanyados(q->FBN(QStringLiteral("netto"))->AsBCD() * q->FBN(QStringLiteral("db"))->AsBCD() *
                                          (q->FBN(QStringLiteral("afa"))->AsBCD() + szaz),
                                      szaz);
    return p;
}

}  // namespace

TSablonLevelData::TSablonLevelData(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("dmSablonLevel"));
    // The computed columns come first: of two columns of one name the first
    // is the field ("taskaszam" is the "T:" text, "cim" the job bag's).
    auto taskaSQL = [](const QString& Oszlopok, const QStringList& Joinok) {
        // Both categories share this frame and add only their own columns and joins. Because of
        // the inner joins a job bag without a munka, partner, user or state row yields nothing,
        // which RenderTaskaSzoveg reports as not found; the left join keeps one that has no
        // contact.
        QStringList l = {
            QStringLiteral("select 'T:' || taska.taskaszam as taskaszam, partner.company as partnernev, partner.tel,"
                           " kontakt.nev as kontaktnev, kontakt.email as kontaktemail, partner.email as partneremail,"
                           " gyekes.nev as gyekes, allapot.nev as allapotnev, ") + Oszlopok +
                QStringLiteral(", taska.*, munka.*"),
            QStringLiteral("from taska"),
            QStringLiteral("inner join munka on munka.taska = taska.szam"),
            QStringLiteral("inner join partner on partner.code = taska.partner"),
            QStringLiteral("inner join usertabla gyekes on gyekes.kod = taska.userkod"),
            QStringLiteral("inner join allapot on allapot.kod = taska.allapot"),
            QStringLiteral("left join nev kontakt on kontakt.kod = taska.nev")};
        // The extra joins must stand before the where clause. If there are several munka rows, the
        // one with the lowest kod comes first, and rendering reads only that row.
        l << Joinok << QStringLiteral("where taska.szam = :kod") << QStringLiteral("order by munka.kod");
        return l;
    };
    QStringList taska = taskaSQL(
        QStringLiteral("termekdij.nev as termekdijnev, taskatobblet.mennyiseg as tobbletdb,"
                       " munka.ajanlat || '/' || munka.verzio as kalkszam"),
        {QStringLiteral("left join termekdij on termekdij.kod = taska.termekdij"),
         QStringLiteral("left join taskatobblet on taskatobblet.taska = taska.szam")});
    QStringList ctp = taskaSQL(QStringLiteral("anyagle.nev as anyagle_nev, imprimalas.nev as imprimalasnev"),
                               {QStringLiteral("left join nev anyagle on anyagle.kod = taska.anyaglenev"),
                                QStringLiteral("left join nev imprimalas on imprimalas.kod = taska.impnev")});
    // The conversion works on the list of lines, so it comes before they are joined into one
    // statement.
    TervixUserData::ConvertLegacySQL(taska);
    TervixUserData::ConvertLegacySQL(ctp);
    TaskaSQL = CreateTervixQuery(this, taska.join(u'\n'));
    CTPSQL = CreateTervixQuery(this, ctp.join(u'\n'));
    // ido is the time of datum as text, which DiszpoTablaHTML prints under the date.
    DiszpoSQL = CreateTervixQuery(
        this, QStringLiteral("select kod, datum, to_char(datum, 'HH24:MI') as ido, ceg, isz, varos, utca, pld, me, tipus"
                             " from szallit"
                             " where taskaszam = :szam and tipus < 3 order by datum, kod"));
    Kategoriak = CreateTervixQuery(
        this, QStringLiteral("select * from tervixszotar where szuro = 'sablonlevel' and kategoria = :kateg order by nev"),
        true, QStringLiteral("kod"), QStringLiteral("tervixszotar_kod_seq"));
    // A new row gets the same szuro and kategoria that the query filters on; without them it would
    // be missing at the next opening. SabKateg is read at the moment of the insert.
    Kategoriak->AfterInsert = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("szuro"))->SetAsString(QStringLiteral("sablonlevel"));
        d->FieldByName(QStringLiteral("kategoria"))->SetAsInteger(SabKateg);
    };
    TaskaMezok = new TSablonSzovegAlapObjektum(this);
    CTPMezok = new TSablonSzovegAlapObjektum(this);
    SablonSzovegTipusok::TaskaLevelMezok(TaskaMezok);
    SablonSzovegTipusok::CTPLevelMezok(CTPMezok);
}

TSablonLevelData::~TSablonLevelData() = default;

QString TSablonLevelData::RenderTaskaLevel(int taska, int levelkod, const QString& kontakt)
{
    return RenderTaskaSzoveg(taska, levelkod, QStringLiteral("memo"), kontakt);
}

QString TSablonLevelData::RenderTaskaTargy(int taska, int levelkod)
{
    return RenderTaskaSzoveg(taska, levelkod, QStringLiteral("targy"), QString());
}

// Html says whether plain values are escaped. The signature and the two tables bypass the escaping
// because they are markup already and their tags would show up as text. A SpecKod without a case
// gives empty text.
QString TSablonLevelData::MezoErtek(const TSablonSzovegTetel& Tetel, TDataSet* Taska, int kod,
                                    const QString& Formatum, const QString& kontakt, bool Html)
{
    auto szoveg = [Html](const QString& s) { return Html ? s.toHtmlEscaped() : s; };
    switch (Tetel.SpecKod) {
    case skSzoveg:
        // A contact name given by the caller wins over the one stored with the job bag; an empty
        // one leaves the stored name.
        if (Tetel.Mezonev == QStringLiteral("kontaktnev") && !kontakt.isEmpty())
            return szoveg(kontakt);
        return szoveg(Mezo(Taska, Tetel.Mezonev));
    case skDatum:
        return szoveg(FormatDateTime(Formatum, DatumMezo(Taska, Tetel.Mezonev)));
    case skDatumIdo:
        // The time is appended after DatumFormatum has run, so hh still means hours here.
        return szoveg(FormatDateTime(Formatum + QStringLiteral(" hh:mm"), DatumMezo(Taska, Tetel.Mezonev)));
    case skMaiDatum:
        return szoveg(FormatDateTime(Formatum, Date()));
    case skFelhasznalo:
        return szoveg(TervixCommonTools::CurUserData.nev);
    case skMeret:
        // MERETX 210 and MERETY 297 read as 210x297 mm.
        return szoveg(Mezo(Taska, QStringLiteral("MERETX")) + u'x' + Mezo(Taska, QStringLiteral("MERETY")) +
                      QStringLiteral(" mm"));
    case skDiszpoLista: {
        // DiszpoSQL is shared, so it is reopened for this job bag and closed only when the table
        // text is complete.
        TervixQuery::ReopenByParam(DiszpoSQL, QStringLiteral("szam"), kod, true);
        const QString s = dmSablonLevel::DiszpoTablaHTML(DiszpoSQL, false, QStringLiteral("Dátum"),
                                                         QStringLiteral("Cím"), QStringLiteral("Mennyiség"));
        DiszpoSQL->Close();
        return s;
    }
    case skProblemak:
        return ProblemaTabla(kod);
    case skAlairas: {
        QVariant v;
        TervixQuery::LookupFieldValue(QStringLiteral("felhasznalo"), QStringLiteral("kod"),
                                      TervixCommonTools::AktUserKod, QStringLiteral("alairas"), v);
        return v.toString();
    }
    case skBruttoAr:
        return szoveg(TervixUtils::SzamFormazas(2, double(BruttoAr(Taska, kod))));
    default:
        return QString();
    }
}

// mezo is both the sablonlevel column to read and the choice of mode: targy gives plain text, any
// other column is treated as an HTML body. The job-bag query is still open on return.
QString TSablonLevelData::RenderTaskaSzoveg(int kod, int levelkod, const QString& mezo, const QString& kontakt)
{
    std::unique_ptr<TTervixQuery> sablon(
        CreateTervixQuery(nullptr, QStringLiteral("select * from sablonlevel where kod=:kod")));
    sablon->ParamByName(QStringLiteral("kod"))->SetAsInteger(levelkod);
    sablon->Open();
    if (sablon->Eof()) {
        TervixShowMessage(QStringLiteral("A sablon nem található!"));
        return QString();
    }
    const QString formatum = DatumFormatum(sablon->FBN(QStringLiteral("datumformatum"))->AsString());
    TTervixQuery* taska = dmSablonLevel::AktTaskaSQL();
    TSablonSzovegAlapObjektum* mezok = dmSablonLevel::AktSablonMezok();
    // AktTaskaSQL and AktSablonMezok return null for the same categories, so testing taska covers
    // mezok too. An unknown category gets the same message as a missing job bag.
    if (!taska || !TervixQuery::ReopenByParam(taska, QStringLiteral("kod"), kod, true)) {
        TervixShowMessage(QStringLiteral("A táska/partner nem található!"));
        return QString();
    }
    const bool targy = mezo.compare(QStringLiteral("targy"), Qt::CaseInsensitive) == 0;
    const QString eredeti = sablon->FBN(mezo)->AsString();
    QString s = eredeti;
    // The conversion runs before the values go in, so that only the template's own text passes
    // through it and not the escaped values or finished tables.
    if (!targy) {
        // A body that is a block of its own stays as it is; plain text
        // becomes a paragraph.
        QString html = s;
        if (!s.trimmed().startsWith(QStringLiteral("<DIV"), Qt::CaseInsensitive))
            TervixUtils::SzovegHTMLbe(s, false, QString(), html);
        s = TervixUtils::HTMLTorzsTisztitas(html);
    }
    // Values only of the placeholders the text holds, in list order; then one
    // pass, so a value is never read as a placeholder.
    QList<std::pair<QString, QString>> cserek;
    // Skipping unused placeholders matters because a value may cost a query or, for the problem
    // table, a call to the selection hook.
    for (const auto& t : mezok->Lista()) {
        const QString h = t->Helyorzo();
        if (s.contains(h))
            cserek.append({h, MezoErtek(*t, taska, kod, formatum, kontakt, !targy)});
    }
    s = StringReplaceMulti(s, cserek, rfReplaceAll | rfIgnoreCase);
    if (!targy)
        return TervixCommonTools::HTMLFejlec(QString()) + QStringLiteral("<BODY><Center><IMG SRC=\"") +
               TervixCommonTools::GetCegFejlec(0) + QStringLiteral("\"></Center><BR><BR>") + s +
               QStringLiteral("</BODY>");
    const auto& nyomda = TervixCommonTools::Nyomda;
    // The test looks at eredeti because in s the placeholder has already been replaced. If the
    // subject lacks it, the value of the list's first field is appended in parentheses.
    if (nyomda.LegyenRobotEmail && !nyomda.RobotEmail.isEmpty() && mezok->Count() > 0 &&
        !eredeti.contains(QStringLiteral("{{Táskaszám}}")))
        s += QStringLiteral(" (") + Mezo(taska, mezok->Item(0)->Mezonev) + u')';
    return s;
}

bool TSablonLevelData::KategTorolhetoe()
{
    // With no current group there is nothing a template could refer to; otherwise one template
    // whose csoport is this group's kod is enough to forbid the deletion.
    if (!Kategoriak->Active() || Kategoriak->Eof())
        return true;
    return !TervixQuery::SQLHasRows(QStringLiteral("select 1 from sablonlevel where csoport = :k"), {QStringLiteral("k")},
                                    {Kategoriak->FBN(QStringLiteral("kod"))->AsInteger()});
}

void TSablonLevelData::KategoriakMegnyitas(bool Force)
{
    TervixQuery::ReopenByParam(Kategoriak, QStringLiteral("kateg"), SabKateg, Force);
}

namespace dmSablonLevel {

TSablonLevelData* SablonLevelData()
{
    // The application object becomes the owner, so callers must not delete the module.
    if (!g_data)
        g_data = new TSablonLevelData(QCoreApplication::instance());
    return g_data;
}

TSablonSzovegAlapObjektum* AktSablonMezok()
{
    TSablonLevelData* d = SablonLevelData();
    return d->SabKateg == 1 ? d->TaskaMezok : d->SabKateg == 2 ? d->CTPMezok : nullptr;
}

TTervixQuery* AktTaskaSQL()
{
    TSablonLevelData* d = SablonLevelData();
    return d->SabKateg == 1 ? d->TaskaSQL : d->SabKateg == 2 ? d->CTPSQL : nullptr;
}

QString DiszpoTablaHTML(TDataSet* Query, bool MindenTipus, const QString& DatumFejlec, const QString& CimFejlec,
                        const QString& MennyisegFejlec)
{
    // The query must be open. Reading starts at its first row wherever it stood, and it is left at
    // its end.
    Query->First();
    if (Query->Eof())
        return QString();
    auto e = [Query](const char* n) { return Mezo(Query, QString::fromLatin1(n)).toHtmlEscaped(); };
    QString s = QStringLiteral("<TABLE class=\"sor\" BORDER=0 CELLSPACING=0 CELLPADDING=2><TR class=\"cim\"><TD>") +
                DatumFejlec + QStringLiteral("</TD><TD>") + CimFejlec + QStringLiteral("</TD><TD>") +
                MennyisegFejlec + QStringLiteral("</TD></TR>");
    for (; !Query->Eof(); Query->Next()) {
        const TField* tipus = Query->FindField(QStringLiteral("tipus"));
        // A query without a tipus column has all its rows listed. If every row is skipped, the
        // table still has its heading row.
        if (!MindenTipus && tipus && tipus->AsInteger() > 2)
            continue;
        const TField* datum = Query->FindField(QStringLiteral("datum"));
        QString d;
        // datum may also arrive as text from another query; only real date types are formatted,
        // anything else is taken as it is.
        if (datum && !datum->IsNull())
            d = IsDateTimeType(datum->DataType()) ? DateToStr(datum->AsDateTime()) : datum->AsString();
        const TField* pld = Query->FindField(QStringLiteral("pld"));
        s += QStringLiteral("<TR><TD class=\"adat\">") + d.toHtmlEscaped() + QStringLiteral("<BR>") + e("ido") +
             QStringLiteral("</TD><TD class=\"adat\">") + e("ceg") + QStringLiteral("<BR>") + e("isz") + u' ' +
             e("varos") + QStringLiteral(",<BR>") + e("utca") + QStringLiteral("</TD><TD ALIGN=RIGHT class=\"adat\">") +
             TervixUtils::EzresTagoltEgesz(pld ? pld->AsFloat() : 0) + u' ' + e("me") + QStringLiteral("</TD></TR>");
    }
    return s + QStringLiteral("</TABLE>");
}

void SablonLevelTorzsMegnyitas(int /*Kategoria*/, int TesztTaska)
{
    TSablonLevelData* d = SablonLevelData();
    auto f = std::make_unique<TSablonLevelTorzsForm>();
    f->TesztTaskaSzam = TesztTaska;
    d->KategoriakMegnyitas(false);
    f->ShowModal();
    // The form is destroyed before Kategoriak closes, so it no longer exists when the group rows
    // go away.
    f.reset();
    d->Kategoriak->Close();
}

namespace {

std::unique_ptr<TSablonLevelKuldesForm> KuldesForm(int Kategoria, int Taska, int SablonKod, const QString& EmailCim,
                                                   bool OkGomb)
{
    // The category is set before the form is built, so the form's code already finds the matching
    // query and field list. It stays set after the form closes.
    SablonLevelData()->SabKateg = Kategoria;
    auto f = std::make_unique<TSablonLevelKuldesForm>();
    f->btnOK->setVisible(OkGomb);
    f->lcOk->setVisible(OkGomb);
    f->emailcim = EmailCim;
    // The tag carries the template code into the form, and SablonLevelValasztas reads the chosen
    // code back from it.
    f->SetTag(SablonKod);
    f->kod = Taska;
    return f;
}

}  // namespace

void SablonLevelKuldes(int Kategoria, int Taska, int SablonKod, const QString& EmailCim)
{
    TervixNaplo::Naploz(QStringLiteral("Sablon levél küldés kezdete."));
    auto f = KuldesForm(Kategoria, Taska, SablonKod, EmailCim, false);
    f->ShowModal();
    // The explicit reset makes the closing log entry come after the form's destruction.
    f.reset();
    TervixNaplo::Naploz(QStringLiteral("Sablon levél küldés vége."));
}

bool SablonLevelValasztas(int Kategoria, int Taska, int& SablonKod, QString& EmailCim, QString& SablonNev)
{
    auto f = KuldesForm(Kategoria, Taska, SablonKod, EmailCim, true);
    if (f->ShowModal() != mrOk)
        return false;
    // The results are read while the form still exists, and only after OK, so a cancelled choice
    // leaves the caller's values untouched.
    SablonKod = f->Tag();
    EmailCim = f->cbEmail->currentText();
    SablonNev = f->cxTextEdit1->text();
    return true;
}

}  // namespace dmSablonLevel
