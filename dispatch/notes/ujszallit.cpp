/*
 * Builds a delivery note from dispatch instructions or pallets and stores it. The functions at the
 * top turn one instruction and its job bag into head and line values; the form keeps these in
 * in-memory data sets the clerk can edit, while the silent path keeps them in a plain value. Both
 * paths make the head with DiszpoFej, then the lines with DiszpoTetel, and both end in
 * SzallitoMentes::Mentes inside one transaction, with printing and follow-up work after the
 * commit. Lines depend on the head's type and company, so the head has to exist first.
 */
#include "dispatch/notes/ujszallit.h"

#include "communication/followup/todolezaras.h"
#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/instructions/diszpotekercsek.h"
#include "dispatch/pallets/getpalettak.h"
#include "dispatch/pallets/getraklapok.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/notes/rszallitobase.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/notes/szallitomentes.h"
#include "dispatch/notes/szallitovissza.h"
#include "dispatch/instructions/tobbletpld.h"
#include "dispatch/notes/ujszallittekercs.h"
#include "customfields/forms/frmmburlapeditor.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixrovid.h"
#include "platform/core/inifile.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "partners/nevek.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/styles.h"
#include "ui/tervixtaskabtn.h"
#include "ui/guidatamodule.h"

#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace {

using TervixRovid::Ford;
using TervixRovid::CR;

using TervixRovid::Fd;
// These four use the field without a test, so they suit only fields the data set is known to have.
// Where an installation may lack a column, Van is called first, since its result can be null.
QString S(TDataSet* D, const char* Nev) { return Fd(D, Nev)->AsString(); }
int I(TDataSet* D, const char* Nev) { return Fd(D, Nev)->AsInteger(); }
double F(TDataSet* D, const char* Nev) { return Fd(D, Nev)->AsFloat(); }
bool B(TDataSet* D, const char* Nev) { return Fd(D, Nev)->AsBoolean(); }
TField* Van(TDataSet* D, const char* Nev) { return D->FindField(QString::fromLatin1(Nev)); }

// A field the data set lacks is skipped in silence, so callers can write columns that exist only
// at some installations. A null value clears the field, and a QDateTime is converted to the
// platform's date value before it is stored. The data set must already be open for writing.
void Beir(TDataSet* D, const char* Nev, const QVariant& V)
{
    if (TField* f = Van(D, Nev)) {
        if (V.isNull())
            f->Clear();
        else if (V.typeId() == QMetaType::QDateTime)
            f->SetAsDateTime(QDateTimeToDateTime(V.toDateTime()));
        else
            f->SetAsVariant(V);
    }
}

using TervixRovid::Nyit;

// memo := Trim(memo + separator + piece)
QString Hozzafuz(const QString& Memo, const QString& Elvalaszto, const QString& Darab)
{
    // Trimming the whole result means that whitespace separators need no checks: an empty memo
    // plus a line break plus "abc" gives "abc", and "abc" plus a line break plus an empty piece
    // stays "abc". Callers that pass an empty separator start the piece itself with a space.
    return (Memo + Elvalaszto + Darab).trimmed();
}

bool Csalad1() { return TNyomdaProfil::Aktualis().Csalad1(); }
bool Csalad431() { return TNyomdaProfil::Aktualis().Csalad431(); }
bool Csalad251() { return TNyomdaProfil::Aktualis().Csalad251(); }
bool Csalad427() { return TNyomdaProfil::Aktualis().Csalad427(); }
bool Csalad114() { return TNyomdaProfil::Aktualis().Csalad114(); }

// The forest-certification statement of a job bag.
QString FscSzoveg(const QString& Tipus, int Cegkod)
{
    const auto& ny = TervixCommonTools::Nyomda;
    auto csere = [&Tipus](QString s) {
        return s.replace(QStringLiteral("{{Tipus}}"), Tipus, Qt::CaseInsensitive);
    };
    // This kind of installation compares the whole type and returns its text unchanged; the other
    // branches look for PEFC anywhere in the type, and the final fallback puts the type in place
    // of {{Tipus}}.
    if (TNyomdaProfil::Aktualis().SzallitoTanusitvanyTipus())
        return Tipus == QLatin1String("PEFC") ? ny.PEFCSzoveg : ny.FSCSzoveg;
    if (Csalad431()) {
        // An ECOLABEL type gets no statement, in whatever letter case it is written; the PEFC
        // tests are case-sensitive. Family 431 with a company code other than 1 drops through to
        // the template text below.
        if (Tipus.toUpper().contains(QLatin1String("ECOLABEL")))
            return QString();
        if (Cegkod == 1) {
            // The certificate and licence lines are the installation's own texts.
            if (Tipus.contains(QLatin1String("PEFC")))
                return ny.PEFCSzoveg;
            return L("A termék FSC minősítésű alapanyagra készült. FSC ") + Tipus + L(".") + CR + ny.FSCSzoveg;
        }
    }
    return Tipus.contains(QLatin1String("PEFC")) ? csere(ny.PEFCSzoveg) : csere(ny.FSCSzoveg);
}

// A stamp order's line at installation 107: the instruction's stamp code,
// net price and VAT; on a stamp note (type 6) the order's article in the
// name, its numbers in the text and its freight added to the head's postage.
void BelyegzoTetel(TDataSet* D, SzallitoMentes::TFej& Fej, SzallitoMentes::TTetel& T, QString& Nev, QString& Memo)
{
    // A missing or null column counts as zero, so price and VAT can be read without asking whether
    // the installation has them.
    const auto pontos = [D](const char* n) {
        TField* f = Van(D, n);
        return f == nullptr || f->IsNull() ? TBcd() : f->AsBCD();
    };
    // These three values are set whatever the note's type; the article name, the numbers and the
    // freight follow only on a type 6 note with a stamp code above 0.
    T.Belyegzokod = Van(D, "belyegzokod") ? I(D, "belyegzokod") : 0;
    T.Netto = pontos("netto");
    T.Afa = pontos("afa");
    if (Fej.Tipus != 6 || T.Belyegzokod <= 0)
        return;
    auto r = Nyit(L("select cikk.cikkszam, cikk.nev, rendeles.rendszam2, rendeles.fuvarktg, rendeles.oskavi,"
                    " rendeles.oskaviszam from rendeles inner join stampcikk cikk on cikk.kod = rendeles.cikk where"
                    " rendeles.kod = :kod"),
                  {{QStringLiteral("kod"), T.Belyegzokod}});
    if (r->Eof())
        return;
    Nev = S(r.get(), "cikkszam") + L(". ") + S(r.get(), "nev");
    Memo = Hozzafuz(Memo, QString(), L(" Rendelési szám: ") + S(r.get(), "rendszam2"));
    if (B(r.get(), "oskavi"))
        Memo = Hozzafuz(Memo, QString(), L(" Oskavi szám: ") + S(r.get(), "oskaviszam"));
    // The freight is added to what the head already has, so two lines with 1500 and 800 raise an
    // empty postage to 2300. Fej is the caller's value: AddTDiszpo compares it before and after
    // and writes a change back to the form's head.
    Fej.Postaktg = Fej.Postaktg + Fd(r.get(), "fuvarktg")->AsBCD();
}

// A text field of the job bag, empty where the installation has none.
QString TaskaMezo(TTervixTaskaData* t, const char* n)
{
    TField* f = t->FindField(QString::fromLatin1(n));
    return f ? f->AsString() : QString();
}

// The unit weight from the job bag's first job.
double DiszpoEkaerSuly(TDataSet* D, TTervixTaskaData* t, int taskaKod, int Tipus)
{
    double munkaPld = 0, munkaSuly = 0;
    {
        auto m = Nyit(L("select pld, suly from munka where taska=:szam order by kod limit 1"),
                      {{QStringLiteral("szam"), taskaKod}});
        if (!m->Eof()) {
            munkaPld = F(m.get(), "pld");
            munkaSuly = F(m.get(), "suly");
        }
    }
    const double tdsuly =
        t->FindField(QStringLiteral("tdsuly")) ? t->FieldByName(QStringLiteral("tdsuly"))->AsFloat() : 0;
    double esuly = DiszpoAllapot::DiszpoEgysegsuly(munkaPld, munkaSuly, tdsuly, F(D, "ekaer_suly"));
    if (Csalad427() && Tipus == 3)
        esuly = 0;
    return esuly;
}

// The line's text from the instruction and the job bag.
QString DiszpoMemo(TDataSet* D, TTervixTaskaData* t, int kod, const QStringList& Szotar)
{
    // Labels that go through angolul depend on the dictionary of the chosen template, the others
    // do not. The order of the steps below is the order of the pieces in the text.
    const auto angolul = [&Szotar](const QString& Felirat) { return SzallitoMentes::Angolul(Felirat, Szotar); };
    QString memo;
    if (!S(D, "kontakt").isEmpty())
        memo = Hozzafuz(memo, CR, Ford("Kontakt") + L(": ") + S(D, "kontakt"));
    if (!S(D, "tel").isEmpty())
        memo = Hozzafuz(memo, L(" "), Ford("Telefon") + L(": ") + S(D, "tel"));
    memo = Hozzafuz(memo, CR, S(D, "memo"));
    if (Csalad431())
        memo = Hozzafuz(memo, CR, RaklapKeszlet::DiszpoInzertLista(kod));
    // At family 251 the remark stays out of the text; RendszamEsSorszam may make it the line's
    // name there.
    if (!Csalad251())
        memo = Hozzafuz(memo, CR, S(D, "megjegyzes"));
    const QString rendszam = TaskaMezo(t, "rendszam");
    if (!rendszam.isEmpty())
        memo = Hozzafuz(memo, CR, angolul(Ford("Rendelési szám")) + L(": ") + rendszam);
    if (!TaskaMezo(t, "wbcikkszam").isEmpty())
        memo = Hozzafuz(memo, CR, Ford("Cikkszám") + L(": ") + TaskaMezo(t, "wbcikkszam"));
    if (!TaskaMezo(t, "cikkszam").isEmpty())
        memo = Hozzafuz(memo, CR, angolul(Ford("Cikkszám")) + L(": ") + TaskaMezo(t, "cikkszam"));
    if (!TaskaMezo(t, "isbn").isEmpty())
        memo = Hozzafuz(memo, CR, angolul(Ford("ISBN/ISSN")) + L(": ") + TaskaMezo(t, "isbn"));
    // The version is written only along with a pallet mark, and a mark of blanks alone counts as
    // missing.
    if (!S(D, "raklapjel").trimmed().isEmpty())
        memo = Hozzafuz(memo, L(" "), Ford("Jelölés") + L(": ") + S(D, "verzio") + L(" ") + S(D, "raklapjel"));
    if (I(D, "tipus") == 3 && I(D, "rendkod") > 0)
        memo = Hozzafuz(memo, CR, Ford("Alvállalkozói megrendelés száma") + L(": ") + QString::number(I(D, "rendkod")));
    return memo;
}

// The order number and the serial numbers where the installation names the line by them.
void RendszamEsSorszam(TDataSet* D, TTervixTaskaData* t, QString& nev, QString& memo)
{
    const QString rendszam = TaskaMezo(t, "rendszam");
    // With an order number the name is rebuilt from the job number, the order number and the
    // title; without one it keeps what DiszpoTetel gave it. The article number is appended to
    // either.
    if (TNyomdaProfil::Aktualis().SzallitoRendszam()) {
        if (!rendszam.isEmpty())
            nev = t->daTaskaszam() + L(". Rsz.:") + rendszam + L(" ") + t->daCim();
        if (!TaskaMezo(t, "cikkszam").isEmpty())
            nev += L(" KM.:") + TaskaMezo(t, "cikkszam");
        if (t->FindField(QStringLiteral("sorozat")) && t->FieldByName(QStringLiteral("sorozat"))->AsInteger() > 0)
            memo = Hozzafuz(memo, CR, L("Kiadás: ") + TaskaMezo(t, "sorozat"));
    }
    // This family's block runs last, so its title replaces a name set above, and where vr is set a
    // non-empty remark replaces the title in turn.
    if (Csalad251()) {
        nev = t->daCim();
        memo = Hozzafuz(memo, CR, (L("Gyártási szám:  ") + t->daTaskaszam()).trimmed());
        if (t->FindField(QStringLiteral("vr")) && t->FieldByName(QStringLiteral("vr"))->AsBoolean() &&
            !S(D, "megjegyzes").isEmpty())
            nev = S(D, "megjegyzes");
        if (Fd(D, "sorszamtol")->AsLargeInt() > 0) {
            // The mask pads the serial numbers to sorhossz digits in groups of three. A length of
            // 7 gives "0" and twice ",000", so "0,000,000", and 1234 comes out as the seven digits
            // 0001234 in groups; a length of 6 starts as ",000,000" and loses its leading comma; a
            // length of 0 or less ends as a plain "0".
            const int h = std::max(I(D, "sorhossz"), 0);
            QString maszk = QString(h % 3, QLatin1Char('0'));
            for (int i = 0; i < h / 3; ++i)
                maszk += QStringLiteral(",000");
            if (maszk.isEmpty())
                maszk = QStringLiteral("0");
            if (maszk.startsWith(QLatin1Char(',')))
                maszk.remove(0, 1);
            memo = Hozzafuz(memo, CR,
                            L("Sorszám: ") + TaskaMezo(t, "sorszamjel") +
                                FormatFloat(maszk, static_cast<double>(Fd(D, "sorszamtol")->AsLargeInt())) + L("-") +
                                FormatFloat(maszk, static_cast<double>(Fd(D, "sorszamig")->AsLargeInt())));
        }
    }
}

// The order and article numbers of the job bag's article line.
void TaskacikkAdatai(TDataSet* D, TTervixTaskaData* t, const QStringList& Szotar, QString& nev, QString& memo)
{
    const auto angolul = [&Szotar](const QString& Felirat) { return SzallitoMentes::Angolul(Felirat, Szotar); };
    const QString rendszam = TaskaMezo(t, "rendszam");
    auto c = Nyit(L("select rendszam, cikkszam, nev from taskacikkek where kod = :kod"),
                  {{QStringLiteral("kod"), I(D, "taskacikk")}});
    if (!c->Eof()) {
        // The job bag's own order number is already in the text from DiszpoMemo, so the article
        // line's number is added only when it differs.
        if (!S(c.get(), "rendszam").isEmpty() && S(c.get(), "rendszam") != rendszam)
            memo = Hozzafuz(memo, CR, angolul(L("Rendelési szám")) + L(": ") + S(c.get(), "rendszam"));
        if (!S(c.get(), "cikkszam").isEmpty())
            memo = Hozzafuz(memo, CR, angolul(L("Cikkszám")) + L(": ") + S(c.get(), "cikkszam"));
        // Replaces the name built so far, including what RendszamEsSorszam put into it.
        if (TNyomdaProfil::Aktualis().SzallitoTaskaszamNevben())
            nev = t->daTaskaszam() + L(". ") + S(c.get(), "nev");
    }
}

}  // namespace

namespace UjSzallit {

// Only sets the statement and its parameter; the caller opens the query afterwards. Both
// statements return a column named partner, the subcontractor in the first and the customer in the
// second, so StartSzallito and SzallitoDiszpobol can read it without knowing which one ran. In
// szallit, taskaszam holds the job bag's key szam, not the printed taskaszam of taska.
void TaskaListaBeallitas(TTervixQuery* Q, TDataSet* D, int Partner)
{
    if (I(D, "tipus") == 3 && I(D, "rendkod") > 0) {
        Naploz(L("3-as típus rendeléssel."));
        Q->SetSQLText(L("select distinct taska.taskaszam, taska.szam, taska.cim, taska.fizmod, alvrend.partner\n"
                        "from taska\n"
                        "inner join szallit on szallit.taskaszam=taska.szam and not szallit.ok and szallit.tipus=3\n"
                        "inner join alvrend on szallit.rendkod=alvrend.kod\n"
                        "and alvrend.partner=(select partner from alvrend where alvrend.kod=:rendkod)\n"
                        "order by taska.taskaszam"));
        Q->ParamByName(QStringLiteral("rendkod"))->SetAsInteger(I(D, "rendkod"));
    } else {
        Naploz(L("Minden más típus."));
        Q->SetSQLText(L("select distinct taska.taskaszam, taska.szam, taska.cim, taska.fizmod, taska.partner\n"
                        "from taska\n"
                        "inner join szallit on szallit.taskaszam=taska.szam and not szallit.ok\n"
                        "where taska.partner=:partner\n"
                        "order by taska.taskaszam"));
        Q->ParamByName(QStringLiteral("partner"))->SetAsInteger(Partner);
    }
}

// Only reads; the caller puts the result into its own data set or value. The steps build on each
// other: the closing text starts as the installation's, a template with a text of its own replaces
// it, and the partner's text is then put in front of whichever is left. AlapSablon is used when
// the partner names no valid template, and 0 means no template at all.
TFejKezdet DiszpoFej(TDataSet* D, int Partner, int AlapSablon)
{
    TFejKezdet k;
    SzallitoMentes::TFej& f = k.Fej;
    const auto& ny = TervixCommonTools::Nyomda;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(I(D, "taskaszam"));
    f.Userkod = TervixCommonTools::AktUserKod;
    f.Kelt = Date();
    f.Tipus = 1;
    f.Vege = ny.SzallitoVege;
    f.IndulasiHely = ny.Szallitoindulasi_hely;
    Naploz(L("Alapadatok."));
    if (ny.SzallitoTobbCeg)
        f.Cegkod = t->daCegKod();
    f.Taska = t->daTaskaszam();
    f.Partner = Partner;
    Naploz(L("További adatok."));
    f.Ceg = S(D, "ceg");
    f.Isz = S(D, "isz");
    f.Varos = S(D, "varos");
    f.Utca = S(D, "utca");
    f.Adoszam = S(D, "adoszam");
    f.Sajat = B(D, "sajat");
    // An EDI partner's GLN code: its own when its first delivery address has
    // none, then the instruction's when it carries one.
    if (PartCimek::EDIHasznalatban()) {
        auto c = Nyit(L("select coalesce(partc_edi_glnkod, '') gln from partcimek where partner = :p order by kod"
                        " limit 1"),
                      {{QStringLiteral("p"), f.Partner}});
        // No address at all is treated like a first address without a code. When that address does
        // have one, EdiGln stays empty here unless the instruction supplies a code.
        if (c->Eof() || S(c.get(), "gln").isEmpty()) {
            auto p = Nyit(L("select coalesce(par_edi_glnkod, '') gln from partner where code = :p"),
                          {{QStringLiteral("p"), f.Partner}});
            f.EdiGln = p->Eof() ? QString() : S(p.get(), "gln");
        }
        if (Van(D, "szall_EDI_GLNkod") && !S(D, "szall_EDI_GLNkod").isEmpty())
            f.EdiGln = S(D, "szall_EDI_GLNkod");
    }
    f.Tipus = I(D, "tipus");
    if (TNyomdaProfil::Aktualis().Csalad369() && t->FindField(QStringLiteral("fizmod")) &&
        t->FieldByName(QStringLiteral("fizmod"))->AsString().contains(L("észpénz")))
        f.Megjegyzes = L("Készpénz");
    Naploz(L("Altételek."));
    // From here the head belongs to the stamp partner, while the template and closing text below
    // still go by the Partner argument.
    if (TNyomdaProfil::Aktualis().PartnerBelyegzo() && f.Tipus == 6) {
        k.BelyegzoPartner = I(D, "belyegzopartner");
        f.Partner = k.BelyegzoPartner;
    }
    // The partner's template when it names one, else the default one.
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Partner);
    k.Sablon = AlapSablon;
    // The id is looked up again with type 5, so a deleted template or one of another kind leaves
    // the default in place.
    if (p->Letezik() && p->FieldByName(QStringLiteral("szallitosablon"))->AsInteger() > 0) {
        auto s = Nyit(L("select id from levelsablon where tipus = 5 and id = :id"),
                      {{QStringLiteral("id"), p->FieldByName(QStringLiteral("szallitosablon"))->AsInteger()}});
        if (!s->Eof())
            k.Sablon = s->Fields()[0]->AsInteger();
    }
    if (k.Sablon > 0) {
        auto s = Nyit(L("select levend, szotar from levelsablon where id = :id"), {{QStringLiteral("id"), k.Sablon}});
        if (!s->Eof()) {
            if (!S(s.get(), "levend").isEmpty())
                f.Vege = S(s.get(), "levend");
            f.Szotar = S(s.get(), "szotar");
            k.Szotar = f.Szotar.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
        }
    }
    if (p->Letezik() && !p->FieldByName(QStringLiteral("par_szallitora"))->AsString().isEmpty())
        f.Vege = (p->FieldByName(QStringLiteral("par_szallitora"))->AsString() + CR + f.Vege).trimmed();
    return k;
}

// Among templates of equal default_ the lowest id wins. A result of 0 stands for no template,
// which DiszpoFej and SzallitoLezaras both test for.
int AlapSablon()
{
    auto s = Nyit(L("select id from levelsablon where tipus = 5 order by default_ desc, id limit 1"));
    return s->Eof() ? 0 : s->Fields()[0]->AsInteger();
}

// Gives the weight per copy from the job row, or 0 where it cannot be told: family 1, no job,
// fewer than 1 copy, or no weight for the quantity. With 250 for 1000 copies and a Db of 10 the
// test sees 2.5, rounded up to 3, and 0.25 goes to the rounding function; a Db of 0 makes the test
// fail and the result 0.
double RegiEgysegsuly(int Taska, double Db)
{
    if (Csalad1())
        return 0;
    auto m = Nyit(L("select pld, suly from munka where taska=:szam"), {{QStringLiteral("szam"), Taska}});
    if (m->Eof())
        return 0;
    const double pld = F(m.get(), "pld"), suly = F(m.get(), "suly");
    if (pld >= 1 && std::ceil(suly / pld * Db) > 0)
        return TervixUtils::KerekitTizFelettEgeszre(suly / pld);
    return 0;
}

// Every refusal comes before T is reset, so a false return leaves both T and Fej as the caller had
// them. On success Fej may change too: Atveteli can be switched on and stamp freight added to the
// postage. The caller stores the line and carries head changes to wherever it keeps the head.
bool DiszpoTetel(TDataSet* D, SzallitoMentes::TFej& Fej, const QStringList& Szotar, SzallitoMentes::TTetel& T,
                 const TTetelOpciok& O)
{
    const int taskaKod = I(D, "taskaszam");
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(taskaKod, true);
    if (!t->Letezik() || t->daSzam() == 0) {
        TervixShowMessage(L("Ismeretlen táska!"));
        return false;
    }
    if (S(D, "ki") == Ford("BE"))
        TervixShowMessage(L("Vigyázat, beszállítás!"));
    if (Fej.Tipus < 3) {
        // These are warnings only, and the line still goes on the note. States 0 to 2 report a
        // missing permission, -1 lets the job bag's own daEngedely decide, and 3 or more says
        // nothing.
        const int engedely = TodoLezaras::TaskaTodoAllapot(taskaKod, 9);
        if (engedely >= 0 && engedely < 3)
            TervixShowMessage(L("A szállítási engedély hiányzik!"));
        else if (engedely == -1 && t->daEngedely() > 0)
            TervixShowMessage(L("A megrendelő szállítása engedélyköteles!"));
    }
    // A note belongs to one company: where the installation has several, a job bag of another
    // company than the head's is refused.
    if (TervixCommonTools::Nyomda.SzallitoTobbCeg && t->daCegKod() != Fej.Cegkod) {
        TervixShowMessage(L("Figyelem! Másik cég táskája!"));
        return false;
    }
    const int kod = I(D, "kod");
    // An empty MarSzerepel means no duplicate check; the silent paths pass none, as they start
    // from an empty note or look for the line themselves.
    if (O.MarSzerepel && O.MarSzerepel(kod)) {
        TervixShowMessage(L("A diszpó már szerepel a szállítón!"));
        return false;
    }
    const double pld = F(D, "pld"), okdb = F(D, "okdb");
    // The quantity starts as what is still undelivered. A Palettak callback replaces both it and
    // the pallet count with the figures of the picked pallets, and its false abandons the line.
    double q = pld - okdb;
    int p = 0;
    const bool palettabol = static_cast<bool>(O.Palettak);
    if (palettabol) {
        if (!O.Palettak(kod, q, p))
            return false;
    } else {
        // One pallet holds koteg * alap * raklapsor copies. With 50 * 8 * 5 = 2000 and 4100 copies
        // left, the quotient 2.05 rounds up to 3 pallets. A negative remainder counts as 0, and a
        // missing pallet layout, n below 1, gives 0 without dividing.
        const double n = F(D, "koteg") * F(D, "alap") * F(D, "raklapsor");
        p = n < 1 ? 0 : static_cast<int>(std::ceil(std::max(pld - okdb, 0.0) / n));
    }
    T = SzallitoMentes::TTetel();
    // An over-delivered instruction is not refused: 100 ordered and 120 delivered makes a line of
    // -20, with 0 pallets when they are computed here.
    if (pld - okdb < 0)
        TervixShowMessage(L("Figyelem, negatív mennyiség! Visszaszállítás?"));
    T.Db = TBcd::FromDouble(q);
    // Only this copy loses its fraction: the conversion cuts 12.7 to 12.
    T.Kertdb = static_cast<qint64>(q);
    T.Raklapdb = p;
    QString nev = t->daTaskaszamCim();
    T.Kruda = Csalad431() && B(D, "pelmos_kruda");
    if (TNyomdaProfil::Aktualis().TetelGrafikaszam())
        if (TField* f = t->FindField(QStringLiteral("tas_grafikaszam")); f && !f->AsString().isEmpty())
            nev = f->AsString() + QLatin1Char('/') + nev;
    T.Me = S(D, "me");
    T.Diszpo = kod;
    T.Hatarido = Fd(D, "datum")->IsNull() ? TDateTime(0) : Fd(D, "datum")->AsDateTime();
    T.Forgatas = I(D, "forgatas");
    T.Koteg = I(D, "koteg");
    T.Raklapkod = I(D, "raklapkod");
    T.Taska = t->daTaskaszam();
    T.Taskakod = taskaKod;
    // Lines picked from pallets carry this mark, by which on_T_Szallital_AfterScroll locks their
    // quantity.
    T.Raklapos = palettabol;
    const double esuly = DiszpoEkaerSuly(D, t, taskaKod, Fej.Tipus);
    T.EkaerSuly = esuly;
    T.EkaerErtek = F(D, "ekaer_ertek");
    T.Vtsz = S(D, "vtsz");
    T.Ekaeres = B(D, "ekaeres");
    T.RegiEsuly = RegiEgysegsuly(taskaKod, q);
    if (TNyomdaProfil::Aktualis().SzallitoEgysegar())
        T.Ear = TBcd::FromDouble(t->FieldByName(QStringLiteral("ear"))->AsFloat());
    T.Taskacikk = I(D, "taskacikk");

    // The order matters: a later step may replace the name an earlier one made, and the text grows
    // in this sequence, with the certification statement last, set off by two line breaks.
    QString memo = DiszpoMemo(D, t, kod, Szotar);
    RendszamEsSorszam(D, t, nev, memo);
    if (Csalad114())
        memo = Hozzafuz(memo, QString(), L(" Ügyintéző: ") + t->daGyekesNev());
    if (I(D, "taskacikk") > 0)
        TaskacikkAdatai(D, t, Szotar, nev, memo);
    if (TNyomdaProfil::Aktualis().PartnerBelyegzo())
        BelyegzoTetel(D, Fej, T, nev, memo);
    if (t->FindField(QStringLiteral("fsc")) && t->FieldByName(QStringLiteral("fsc"))->AsBoolean())
        memo = Hozzafuz(memo, CR + CR, FscSzoveg(TaskaMezo(t, "fsctipus"), Fej.Cegkod));
    T.Memo = memo;
    if (Csalad431())
        nev += L(" #") + S(D, "sor");
    // Cut after every part is added, so the name never exceeds 150 characters.
    T.Nev = nev.left(150);
    // One such instruction switches it on and nothing here switches it off, so the head keeps it
    // whatever lines follow.
    if (B(D, "atveteli"))
        Fej.Atveteli = true;
    return true;
}

}  // namespace UjSzallit

// The form becomes the owner, so these sources live as long as it does and need no deleting.
TDataSource* TUjSzallitForm::Forras(TDataSet* d, const char* Nev)
{
    auto* s = new TDataSource(this);
    s->setObjectName(QString::fromLatin1(Nev));
    s->SetDataSet(d);
    return s;
}

TUjSzallitForm::TUjSzallitForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // The data sets come first because RacsokBeallitasa ties the widgets to them; it needs both,
    // so it can run only after setupUi.
    AdatkeszletekLetrehozasa();

    setupUi(this);
    RacsokBeallitasa();
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnMindet, &QPushButton::clicked, this, [this] { btnMindetClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
    connect(btnCimek, &QPushButton::clicked, this, [this] { btnCimekClick(); });
    connect(btnTorzsbe, &QPushButton::clicked, this, [this] { btnTorzsbeClick(); });
    connect(btnTekercsek, &QPushButton::clicked, this, [this] { btnTekercsekClick(); });
    btnTekercsek->setVisible(TNyomdaProfil::Aktualis().SzallitoTekercsek());
    connect(btnSzamlazasiGln, &QPushButton::clicked, this, [this] { btnSzamlazasiGlnClick(); });
    connect(btnFuvarozo, &QPushButton::clicked, this, [this] { btnFuvarozoClick(); });
    btnFuvarozo->setVisible(false);
    cbTaska->OnClick = [this](QObject*) { TaskaValasztas(); };
    // Closing drops the job-bag lists and, unless a closing succeeded, the head.
    OnClose = std::bind_front(&TUjSzallitForm::FormClose, this);
    ListakEsMenuk();
    // The job bag's article lines offered as text of the line.
    pmTetelSzoveg = new QMenu(this);
    edTetelMemo->Memo()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edTetelMemo->Memo(), &QWidget::customContextMenuRequested, this,
            &TUjSzallitForm::on_edTetelMemo_customContextMenuRequested);
    // Both callbacks answer 0 when there is no current row; this one reads the list of job bags,
    // the other the current line of the note.
    TervixTaskaBtn1->onGetTaskaszam = [this] { return SQL->Active() && !SQL->IsEmpty() ? I(SQL, "szam") : 0; };
    TervixTaskaBtn2->onGetTaskaszam = std::bind_front(&TUjSzallitForm::on_TervixTaskaBtn2_GetTaskaszam, this);
    MezokLathatosaga();
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnLezaras, &QPushButton::clicked, this, [this] { SzallitoLezaras(false); });
    connect(btnPdf, &QPushButton::clicked, this, [this] { SzallitoLezaras(true); });
    connect(btnMegnez, &QPushButton::clicked, this,
            [this] { RSzallito::SzallitoReportNyomtatas(T_Szallital, Szallito, true, false, 0); });
    connect(btnFrissites, &QPushButton::clicked, this, &TUjSzallitForm::on_btnFrissites_clicked);
    // The plain pallet counts give way to the count by kind in RaklapokBekerese where pallets are
    // kept on record; family 431 shows them either way.
    const bool raklapMezok = !TervixCommonTools::Nyomda.Raklapnyilvantartas || Csalad431();
    for (QWidget* w : {static_cast<QWidget*>(lblRaklap), static_cast<QWidget*>(edRaklap),
                       static_cast<QWidget*>(lblRaklap2), static_cast<QWidget*>(edRaklap2),
                       static_cast<QWidget*>(lblVisszaraklap), static_cast<QWidget*>(edVisszaraklap)})
        w->setVisible(raklapMezok);
    // The templates of delivery notes; the default one first.
    FSablon = UjSzallit::AlapSablon();
    cbSablon->SetEditValue(FSablon);
}

// Creates the in-memory tables behind the window: the head, the lines, the pallets chosen for
// them, and the pallet kinds with the numbers handed over and taken back. Their content reaches
// the database only after SzallitoErtek has copied it into a value for Mentes. mdPalettak ties a
// pallet to its line through diszpokod, which equals the line's kod.
void TUjSzallitForm::AdatkeszletekLetrehozasa()
{
    Szallito = UjSzallit::SzallitoFej(this);
    T_Szallital = new TClientDataSet(this);
    T_Szallital->setObjectName(QStringLiteral("T_Szallital"));
    MezoTabla::Mezok(T_Szallital, SzallitoMentes::TetelMezok());
    T_Szallital->CreateDataSet();
    mdPalettak = new TClientDataSet(this);
    mdPalettak->setObjectName(QStringLiteral("mdPalettak"));
    mdPalettak->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    mdPalettak->FieldDefs().Add(QStringLiteral("raklapkod"), ftInteger);
    mdPalettak->FieldDefs().Add(QStringLiteral("diszpokod"), ftInteger);
    mdPalettak->FieldDefs().Add(QStringLiteral("raklaponDB"), ftFloat);
    mdPalettak->CreateDataSet();
    Raklapok = new TClientDataSet(this);
    Raklapok->setObjectName(QStringLiteral("Raklapok"));
    Raklapok->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    Raklapok->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    Raklapok->FieldDefs().Add(QStringLiteral("oda"), ftInteger);
    Raklapok->FieldDefs().Add(QStringLiteral("vissza"), ftInteger);
    Raklapok->FieldDefs().Add(QStringLiteral("cikk"), ftInteger);
    Raklapok->CreateDataSet();

    SQL = CreateTervixQuery(this, QStringLiteral("select taskaszam, szam, cim, fizmod, partner from taska where false"));
    SQL->setObjectName(QStringLiteral("SQL"));
    Diszpo2 = CreateTervixQuery(this, QString());
    Diszpo2->setObjectName(QStringLiteral("Diszpo2"));
    dsSzallito = Forras(Szallito, "dsSzallito");
    dsTetel = Forras(T_Szallital, "dsTetel");
    dsDiszpo2 = Forras(Diszpo2, "dsDiszpo2");
    dsSQL = Forras(SQL, "dsSQL");
}

void TUjSzallitForm::RacsokBeallitasa()
{
    // The shared delivery data may be absent; the type list then stays without a source.
    if (SzallitData != nullptr) {
        cbTipus->SetListSource(SzallitData->SzalltipusSource);
        cbTipus->SetKeyFieldNames(QStringLiteral("kod"));
        cbTipus->SetListColumns({{QStringLiteral("nev"), QString()}});
        cbTipus->SetShowHeader(false);
    }
    cbTaska->SetListSource(dsSQL);
    cbTaska->SetKeyFieldNames(QStringLiteral("taskaszam"));
    cbTaska->SetListColumns({{QStringLiteral("taskaszam"), QString()}, {QStringLiteral("cim"), QString()}});
    const TGridColumns diszpoOszlopok = {
        {QStringLiteral("ki"), L("Irány")},          {QStringLiteral("datum"), L("Dátum"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
        {QStringLiteral("ido"), L("Idő")},           {QStringLiteral("pld"), L("Példány"), {}, 0, true, false, QStringLiteral("# ### ###")},
        {QStringLiteral("okdb"), L("Leszállítva"), {}, 0, true, false, L(",0.####")},
        {QStringLiteral("szallitani"), L("Szállítandó"), {}, 0, true, false, L(",0.####")},
        {QStringLiteral("ceg"), L("Cég")},           {QStringLiteral("varos"), L("Város")},
        {QStringLiteral("honnan"), L("Honnan")},     {QStringLiteral("tipusnev"), L("Típus")},
        {QStringLiteral("megjegyzes"), L("Megjegyzés")}, {QStringLiteral("raklapozott"), L("Raklapon")},
        {QStringLiteral("fuvarnev"), L("Fuvar")},
    };
    tvDiszpo = CreateGridView(gridDiszpo, QStringLiteral("tvDiszpo"), dsDiszpo2, diszpoOszlopok, {.ReadOnly = true});
    const TGridColumns tetelOszlopok = {
        {QStringLiteral("NEV"), L("Megnevezés")},
        {QStringLiteral("DB"), L("Mennyiség"), {}, 0, true, false, QStringLiteral("# ### ##0")},
        {QStringLiteral("osszsuly"), L("g/db"), {}, 0, true, true, QStringLiteral("# ### ##0.0 kg")},
    };
    tvTetelek = CreateGridView(gridTetelek, QStringLiteral("tvTetelek"), dsTetel, tetelOszlopok,
                               {.Appending = false, .Inserting = false});
    tvTetelek->OptionsView().SetFooter(true);
    // A quantity that truncates to 0 shows in the skin's warning colour.
    styleKozepKitty = new TcxStyle(this);
    {
        // The skin may be missing or lack a valid colour for this style, and then a fixed pale red
        // is used.
        TStyle* st = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L("styleKozepKitty")) : nullptr;
        styleKozepKitty->Color = st && st->Color.isValid() ? st->Color : QColor(255, 202, 205);
    }
    tvTetelek->OnGetContentStyle = std::bind_front(&TUjSzallitForm::on_tvTetelek_GetContentStyle, this);
    // "Mennyiség:" only for a line not made from pallets.
    T_Szallital->AfterScroll.AddListener(std::bind_front(&TUjSzallitForm::on_T_Szallital_AfterScroll, this));
    tvTetelek->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("osszsuly"), skSum,
                                                                    QStringLiteral("# ### ##0.0 kg"));
    tvTetelek->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("DB"), skSum,
                                                                    QStringLiteral("# ### ##0"));
}

void TUjSzallitForm::ListakEsMenuk()
{
    // The templates and the issuers of the combos.
    Sablonok = CreateTervixQuery(this, L("select id, nev, levend, szotar from levelsablon where tipus = 5 order by"
                                         " nev, id"));
    Sablonok->Open();
    cbSablon->SetListSource(Forras(Sablonok, "dsSablonok"));
    cbSablon->SetKeyFieldNames(QStringLiteral("id"));
    cbSablon->SetListColumns({{QStringLiteral("nev"), QString()}});
    cbSablon->SetShowHeader(false);
    // Picking a template goes through SablonValasztas, so the dictionary and the closing text
    // change along with the id.
    cbSablon->OnClick = [this](QObject*) { SablonValasztas(cbSablon->EditValue().toInt()); };
    Felhasznalok = CreateTervixQuery(this, L("select kod, nev from felhasznalo order by nev, kod"));
    Felhasznalok->Open();
    cbUserkod->SetListSource(Forras(Felhasznalok, "dsFelhasznalok"));
    cbUserkod->SetKeyFieldNames(QStringLiteral("kod"));
    cbUserkod->SetListColumns({{QStringLiteral("nev"), QString()}});
    cbUserkod->SetShowHeader(false);
    if (SzallitData != nullptr) {
        cbRaklapkod->SetListSource(Forras(SzallitData->mdRaklapok, "dsRaklapTipusok"));
        cbRaklapkod->SetKeyFieldNames(QStringLiteral("kod"));
        cbRaklapkod->SetListColumns({{QStringLiteral("nev"), QString()}});
        cbRaklapkod->SetShowHeader(false);
    }
    edMe->SetItems({L("pld"), L("ív"), L("garn."), L("tömb"), L("csomag"), L("db"), L("doboz")});
    // The date menu of "Kelt:"; "Mégsem" does nothing.
    pmKelt = new QMenu(this);
    for (const auto& [felirat, nap] : {std::pair{"Tegnap", -1}, {"Ma", 0}, {"Holnap", 1}, {"Holnapután", 2}}) {
        const int n = nap;
        connect(pmKelt->addAction(L(felirat)), &QAction::triggered, this, [this, n] { KeltBeallitas(n); });
    }
    pmKelt->addAction(L("Mégsem"));
    connect(btnKelt, &QPushButton::clicked, this, [this] { pmKelt->popup(btnKelt->mapToGlobal(btnKelt->rect().bottomLeft())); });
}

void TUjSzallitForm::MezokLathatosaga()
{
    const bool edi = PartCimek::EDIHasznalatban();
    for (QWidget* w : std::initializer_list<QWidget*>{lblEdiGln, edEdiGln, btnSzamlazasiGln})
        w->setVisible(edi);
    for (QWidget* w : std::initializer_list<QWidget*>{lblFizmod, edFizmod})
        w->setVisible(TNyomdaProfil::Aktualis().SzallitoFizmod());
    for (QWidget* w : std::initializer_list<QWidget*>{lblEar, edEar})
        w->setVisible(TNyomdaProfil::Aktualis().SzallitoEgysegar());
    for (QWidget* w : std::initializer_list<QWidget*>{lblRaklapkod, cbRaklapkod})
        w->setVisible(TervixCommonTools::Nyomda.Raklapnyilvantartas);
    chKruda->setVisible(Csalad431());
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edFizmod, memoDiszpoMegjegyzes, memoDiszpoBelso})
        e->SetReadOnly(true);
}

void TUjSzallitForm::on_tvTetelek_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* C,
                                                  TcxStyle*& St)
{
    // The fraction is cut off before comparing, so 0.4 and -0.9 are coloured and 1 is not; other
    // cells leave St as it came.
    if (C && R.IsData() && C->DataBinding.FieldName.compare(L("DB"), Qt::CaseInsensitive) == 0 &&
        std::trunc(tvTetelek->DataController()->Values(R.RecordIndex(), L("DB")).toDouble()) == 0)
        St = styleKozepKitty;
}

void TUjSzallitForm::on_T_Szallital_AfterScroll(TDataSet*)
{
    // Two locks apply: FPalettakbol holds for a whole note made from pallets, raklapos for the
    // current line alone. With no line the editor stays enabled unless the first lock is on.
    edDB->setEnabled(!FPalettakbol && !(!T_Szallital->IsEmpty() && B(T_Szallital, "raklapos")));
}

void TUjSzallitForm::FormClose(QObject*, TCloseAction&)
{
    SQL->Close();
    Diszpo2->Close();
    // SzallitoLezaras has posted the head before it sets mrOk, and btnMegsemClick has already
    // cancelled it; this covers a window closed in some other way.
    if (ModalResult() != mrOk && Szallito->State() != dsBrowse)
        Szallito->Cancel();
}

void TUjSzallitForm::on_edTetelMemo_customContextMenuRequested(const QPoint& Hely)
{
    if (T_Szallital->IsEmpty())
        return;
    // A line stores the printed job number, while FillPopup queries by the job bag's key, so the
    // number is converted here. The menu is rebuilt for the current line each time it opens.
    FillPopup(TervixCommonTools::TaskaszambolSzam(S(T_Szallital, "taska")));
    pmTetelSzoveg->popup(edTetelMemo->Memo()->mapToGlobal(Hely));
}

int TUjSzallitForm::on_TervixTaskaBtn2_GetTaskaszam()
{
    return !T_Szallital->IsEmpty() && I(T_Szallital, "taskakod") > 0 ? I(T_Szallital, "taskakod") : 0;
}

void TUjSzallitForm::on_btnFrissites_clicked()
{
    // The choice is read before the list closes and set again afterwards, so that a refresh does
    // not lose it.
    const QVariant taska = cbTaska->EditValue();
    SQL->Close();
    SQL->Open();
    SQL->Locate(QStringLiteral("taskaszam"), taska);
    cbTaska->SetEditValue(taska);
}

void TUjSzallitForm::TaskaValasztas()
{
    // FTaska has to be set before Diszpo2Nyitas, which filters by it, and SetSzallMemotext reads
    // the row this Locate stopped on. A value not in the list changes nothing.
    if (!SQL->Locate(QStringLiteral("taskaszam"), cbTaska->EditValue()))
        return;
    FTaska = I(SQL, "szam");
    lblTaskaCim->setText(S(SQL, "cim"));
    Diszpo2Nyitas();
    SetSzallMemotext();
}

// The dictionary applies to lines added from now on; lines already on the note keep their labels.
// SzallitoLezaras also uses FSablon to store the dictionary with the note. A template without a
// closing text leaves the head's as it is.
void TUjSzallitForm::SablonValasztas(int Sablon)
{
    if (!Sablonok->Locate(QStringLiteral("id"), Sablon))
        return;
    FSablon = Sablon;
    SzotarSL = S(Sablonok, "szotar").split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    if (!S(Sablonok, "levend").isEmpty()) {
        if (Szallito->State() == dsBrowse)
            Szallito->Edit();
        Beir(Szallito, "vege", S(Sablonok, "levend"));
    }
}

void TUjSzallitForm::KeltBeallitas(int Nap)
{
    // Edit is called only from the browse state: a head just appended by StartSzallito is already
    // writable. The same test guards the other places that write to the head.
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    Beir(Szallito, "kelt", DateTimeToQDateTime(Date() + Nap));
}

void TUjSzallitForm::FillAtvettenevek()
{
    Naploz(L("Átvett nevek betöltése."));
    // Goes by the partner in the head, so a caller that changes the partner has to write it there
    // first.
    edAtvette->SetItems(UjSzallit::AtvevoNevek(I(Szallito, "partner")));
    Naploz(L(" - kész."));
}

void TUjSzallitForm::SetSzallMemotext()
{
    Naploz(L("Szállítási memo összeállítás RichText-ből."));
    memoSzallitasi->clear();
    // The memo is cleared before these checks, so it stays blank without a current job bag or once
    // the shared GUI module is gone. A partner that does not exist is passed on as a null field.
    if (SQL->Active() && !SQL->IsEmpty() && !GuiAdatmodul.isNull()) {
        TTervixTaskaData* t = TervixCommonTools::GetTaskaData(I(SQL, "szam"), true);
        TTervixPartnerData* p = TervixCommonTools::GetPartnerData(t->daPartnerKod(), true);
        GuiAdatmodul->RTFMezokRichEditbe(t->FindField(QStringLiteral("szallmemo")),
                                         p->Letezik() ? p->FindField(QStringLiteral("szallmemo")) : nullptr,
                                         memoSzallitasi);
    }
    Naploz(L(" - kész."));
}

void TUjSzallitForm::FillPopup(int Taska)
{
    // The previous job bag's entries go first, so the menu does not mix articles of two job bags.
    pmTetelSzoveg->clear();
    QAction* mind = pmTetelSzoveg->addAction(L("Mind"));
    // A caption looks like "Borító: 500 pld" and is also the text added to the line.
    QStringList feliratok;
    for (auto q = Nyit(L("select nev, pld from taskacikkek where taska = :szam order by kod"),
                       {{QStringLiteral("szam"), Taska}});
         !q->Eof(); q->Next())
        feliratok << S(q.get(), "nev") + L(": ") + S(q.get(), "pld") + L(" pld");
    // Acts on whichever line is current at the click and posts it straight away. The actions below
    // hold copies of the lambda and the captions, because the locals are gone by the time a menu
    // item is chosen.
    const auto hozzafuz = [this](const QStringList& Mit) {
        if (T_Szallital->State() == dsBrowse)
            T_Szallital->Edit();
        QString memo = S(T_Szallital, "memo");
        for (const QString& f : Mit)
            memo = Hozzafuz(memo, CR, f);
        Beir(T_Szallital, "memo", memo);
        T_Szallital->Post();
    };
    connect(mind, &QAction::triggered, this, [hozzafuz, feliratok] { hozzafuz(feliratok); });
    for (const QString& f : feliratok)
        connect(pmTetelSzoveg->addAction(f), &QAction::triggered, this, [hozzafuz, f] { hozzafuz({f}); });
}

void TUjSzallitForm::btnSzamlazasiGlnClick()
{
    const int partner = I(Szallito, "partner");
    // The invoicing code is taken over only for a partner none of whose addresses has a code; one
    // such address is enough to refuse and ask for an address instead.
    if (!Nyit(L("select 1 from partcimek where partner = :p and coalesce(partc_edi_glnkod, '') <> '' limit 1"),
              {{QStringLiteral("p"), partner}})
             ->Eof()) {
        TervixShowMessage(L("Ha van a címek között GLN kód, akkor nem lehet a választott szállítási cim után átírni a"
                            " GLN-t a számlázásira!\r\nVálasszon a címek közül!"));
        return;
    }
    auto p = Nyit(L("select coalesce(par_edi_szamlaglnkod, '') gln from partner where code = :p"),
                  {{QStringLiteral("p"), partner}});
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    Beir(Szallito, "szallf_EDI_GLNkod", p->Eof() ? QString() : S(p.get(), "gln"));
    FillAtvettenevek();
}

void TUjSzallitForm::btnFuvarozoClick()
{
    int kod = 0, nevkod = 0;
    if (!Partner::PartnerKapcsolattartoValasztas(kod, nevkod, false) || kod <= 0)
        return;
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    auto p = Nyit(L("select company, (select nev from nev where kod = :n) as kontakt from partner where code = :p"),
                  {{QStringLiteral("p"), kod}, {QStringLiteral("n"), nevkod}});
    if (p->Eof())
        return;
    Beir(Szallito, "szallito", S(p.get(), "company"));
    if (Van(Szallito, "fuvarozonev"))
        Beir(Szallito, "fuvarozonev", S(p.get(), "kontakt"));
}

TUjSzallitForm::~TUjSzallitForm()
{
    BeforeDestruction();
}

void TUjSzallitForm::Diszpo2Nyitas()
{
    Diszpo2->Close();
    // The stamp note of installation 107: the instructions of the stamp
    // partner, none of them on pallets.
    const bool belyegzo = FBelyegzoPartner > 0;
    // The remaining quantity is cut off at 0 for display, so an over-delivered instruction shows 0
    // here although DiszpoTetel computes a negative one. The type name comes from a six-element
    // array: PostgreSQL counts from 1, so tipus 2 picks :t2, and a value outside 1 to 6 gives
    // null. Instructions with ok set are left out.
    Diszpo2->SetSQLText(
        L("select s.*, (select nev from tervixszotar where kod = s.autokod limit 1) as fuvarnev, ") +
        (belyegzo ? QStringLiteral("0")
                  : QStringLiteral("(select coalesce(sum(%1), 0)::integer from palettak p where p.diszpokod = s.kod and %2)")
                        .arg(QLatin1String(DiszpoAllapot::RaklaponSQL), QLatin1String(DiszpoAllapot::RaklapozottFeltetel))) +  // sql-from-code: the fixed pallet expressions
        L(" as raklapozott, greatest(coalesce(s.pld, 0) - s.okdb, 0) as szallitani, cast((array[:t1, :t2, :t3, :t4,"
          " :t5, :t6])[s.tipus] as varchar(30)) as tipusnev from szallit s where s.taskaszam = :szam and not s.ok and"
          " s.adattipus = 0") +
        (belyegzo ? L(" and s.belyegzopartner = :bp") : QString()) + L(" order by s.datum, s.kod"));
    for (int i = 1; i <= 6; ++i)
        Diszpo2->ParamByName(QStringLiteral("t%1").arg(i))->SetAsString(TervixDiszpoData::DiszpoTipusNev(i));
    Diszpo2->ParamByName(QStringLiteral("szam"))->SetAsInteger(FTaska);
    // The parameter exists only when the stamp condition was added to the statement.
    if (belyegzo)
        Diszpo2->ParamByName(QStringLiteral("bp"))->SetAsInteger(FBelyegzoPartner);
    Diszpo2->Open();
}

// Begins a new note in the window: the instruction gives the job bag, the job bag the selection
// list and the partner, and these the head. It adds no line; the caller does that with AddTDiszpo
// afterwards. An unknown instruction or job bag ends it with a message before the old head and
// lines are touched.
void TUjSzallitForm::StartSzallito(int Diszpo, bool Csendes)
{
    Naploz(L("Szállító indítás funkció kezdete."));
    _Csendes = Csendes;
    mdPalettak->EmptyDataSet();
    Naploz(L("Szállító tétel betöltése. Kód: ") + QString::number(Diszpo));
    auto d = Nyit(L("select * from szallit where kod = :kod"), {{QStringLiteral("kod"), Diszpo}});
    if (d->Eof()) {
        TervixShowMessage(L("A diszpo nem található!"));
        return;
    }
    FTaska = I(d.get(), "taskaszam");
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaska, true);
    Naploz(L("Táska kód: ") + QString::number(FTaska));
    SQL->Close();
    UjSzallit::TaskaListaBeallitas(SQL, d.get(), t->daPartnerKod());
    Naploz(L("Az SQL megnyitása."));
    SQL->Open();
    if (!t->Letezik() || t->daSzam() == 0) {
        TervixShowMessage(L("Ismeretlen táska!"));
        return;
    }
    Naploz(L("Új rekord beszúrása."));
    // A head left in insert or edit state by an earlier start is dropped before the table is
    // emptied.
    if (Szallito->State() != dsBrowse)
        Szallito->Cancel();
    Szallito->EmptyDataSet();
    Szallito->Append();
    // Every row of the list carries the same partner, so the first one serves; an empty list falls
    // back to the job bag's customer. For a type 3 instruction with an order this makes the
    // subcontractor the partner.
    const UjSzallit::TFejKezdet k =
        UjSzallit::DiszpoFej(d.get(), SQL->Eof() ? t->daPartnerKod() : I(SQL, "partner"), FSablon);
    SzallitoMentes::FejAdatba(k.Fej, Szallito);
    FPartner = k.Fej.Partner;
    // Diszpo2Nyitas reads this to choose between the stamp partner's instructions and the ordinary
    // ones, so it is set before that call.
    FBelyegzoPartner = k.BelyegzoPartner;
    T_Szallital->EmptyDataSet();
    FillAtvettenevek();
    Naploz(L("Táskaszám alapján való keresés."));
    SQL->Locate(QStringLiteral("szam"), FTaska);
    cbTaska->SetEditValue(t->daTaskaszam());
    lblTaskaCim->setText(t->daCim());
    Diszpo2Nyitas();
    SetSzallMemotext();
    Naploz(L("Partner és sablonok."));
    // The partner's own template may have replaced the default passed in, so the window takes over
    // the id and dictionary actually used.
    FSablon = k.Sablon;
    cbSablon->SetEditValue(k.Sablon);
    SzotarSL = k.Szotar;
    Naploz(L("Szállító indítás funkció vége."));
}

QString TUjSzallitForm::Angolul(const QString& Felirat) const
{
    return SzallitoMentes::Angolul(Felirat, SzotarSL);
}

void TUjSzallitForm::RegiEgysegsulyBeallitas(int Taska)
{
    // Only a positive weight is written, so a result of 0 leaves the earlier value in the line.
    // The line has to be in edit or insert state already.
    const double e = UjSzallit::RegiEgysegsuly(Taska, F(T_Szallital, "DB"));
    if (e > 0)
        Beir(T_Szallital, "regi_esuly", e);
}

// Adds one instruction as a line. DiszpoTetel works on a copy of the head, and only a changed
// Atveteli or postage is written back afterwards. No result is reported: a refused instruction
// leaves the row count of the lines as it was, which UjSzallitoPalettakbol relies on.
void TUjSzallitForm::AddTDiszpo(TDataSet* D, bool Palettabol)
{
    Naploz(L("TDiszpo hozzáadás kezdete."));
    SzallitoMentes::TFej fej = SzallitoMentes::FejAdatbol(Szallito);
    const bool atveteli = fej.Atveteli;
    const TBcd postaktg = fej.Postaktg;
    UjSzallit::TTetelOpciok o;
    // The line's kod is the code of its instruction, so one instruction can stand on the note only
    // once. The search moves the current line and leaves it on the match.
    o.MarSzerepel = [this](int Kod) {
        for (T_Szallital->First(); !T_Szallital->Eof(); T_Szallital->Next())
            if (I(T_Szallital, "kod") == Kod)
                return true;
        return false;
    };
    if (Palettabol)
        o.Palettak = [this](int Kod, double& Db, int& Raklap) {
            int pldDb = 0, raklapDb = 0;
            // The window gets mdPalettak, the table from which SzallitoErtek later takes the
            // pallets. A total of 0 refuses the line instead of adding an empty one.
            if (!GetPalettak::PalettakValasztasa(Kod, pldDb, raklapDb, mdPalettak))
                return false;
            Db = pldDb;
            Raklap = raklapDb;
            if (Db == 0) {
                TervixShowMessage(L("Nincs palettázott mennyiség!"));
                return false;
            }
            return true;
        };
    SzallitoMentes::TTetel t;
    if (!UjSzallit::DiszpoTetel(D, fej, SzotarSL, t, o))
        return;
    T_Szallital->Append();
    Beir(T_Szallital, "ok", false);
    SzallitoMentes::TetelAdatba(t, T_Szallital);
    // The total weight is a field of its own, which the grid's footer sums, so code that changes
    // DB has to work it out again.
    Beir(T_Szallital, "osszsuly", TSzallitData::TetelSulyKg(t.EkaerSuly, t.Db.ToDouble()));
    T_Szallital->Post();
    edDB->setEnabled(!Palettabol);
    if (fej.Atveteli != atveteli || fej.Postaktg != postaktg) {
        if (Szallito->State() == dsBrowse)
            Szallito->Edit();
        Beir(Szallito, "atveteli", fej.Atveteli);
        // Where the column is a decimal type the amount is stored without a detour through
        // floating point.
        if (TField* f = Van(Szallito, "postaktg")) {
            if (f->DataType() == ftFMTBcd || f->DataType() == ftBCD)
                f->SetAsBCD(fej.Postaktg);
            else
                f->SetAsFloat(fej.Postaktg.ToDouble());
        }
    }
    const int kod = t.Diszpo;
    if (_Csendes || !TervixCommonTools::Nyomda.TobbletKezeles || TobbletPld::TobbletEllenorzes(t.Taskakod, I(D, "tipus"))) {
        // Only a line taken from the window's own list makes that list reread. Reopening loses the
        // current row, so it is found again by the code saved before, and btnFelveszClick steps on
        // from there.
        if (D == Diszpo2) {
            Diszpo2->Close();
            Diszpo2->Open();
            Diszpo2->Locate(QStringLiteral("kod"), kod);
        }
    }
    Naploz(L("TDiszpo hozzáadás vége."));
}

void TUjSzallitForm::btnFelveszClick()
{
    if (!Diszpo2->Active() || Diszpo2->IsEmpty())
        return;
    AddTDiszpo(Diszpo2, false);
    Diszpo2->Next();
}

void TUjSzallitForm::btnMindetClick()
{
    if (!Diszpo2->Active())
        return;
    // The codes are collected first because AddTDiszpo may close and reopen Diszpo2, which would
    // upset a loop over it. Only rows marked KI are taken, and instructions already on the note
    // are skipped here without the message DiszpoTetel would show.
    QList<int> kodok;
    for (Diszpo2->First(); !Diszpo2->Eof(); Diszpo2->Next())
        if (S(Diszpo2, "ki") == Ford("KI"))
            kodok << I(Diszpo2, "kod");
    for (int k : kodok) {
        if (T_Szallital->Locate(QStringLiteral("kod"), k))
            continue;
        if (Diszpo2->Locate(QStringLiteral("kod"), k))
            AddTDiszpo(Diszpo2, false);
    }
}

void TUjSzallitForm::btnPartnerClick()
{
    // kod goes in as the present partner and comes back as the chosen one; cancelling, or a code
    // that is not found, leaves the head as it was.
    int kod = I(Szallito, "partner");
    if (!Partner::PartnerValasztoMegnyitas(kod, this) || kod <= 0)
        return;
    auto p = Nyit(L("select company, zip, city, street, adoszam, par_edi_szamlaglnkod from partner where code = :kod"),
                  {{QStringLiteral("kod"), kod}});
    if (p->Eof())
        return;
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    Beir(Szallito, "partner", kod);
    Beir(Szallito, "CEG", S(p.get(), "company"));
    Beir(Szallito, "ISZ", S(p.get(), "zip"));
    Beir(Szallito, "VAROS", S(p.get(), "city"));
    Beir(Szallito, "UTCA", S(p.get(), "street"));
    Beir(Szallito, "adoszam", S(p.get(), "adoszam"));
    if (PartCimek::EDIHasznalatban() && Van(Szallito, "szallf_EDI_GLNkod"))
        Beir(Szallito, "szallf_EDI_GLNkod", S(p.get(), "par_edi_szamlaglnkod"));
    FillAtvettenevek();
}

void TUjSzallitForm::btnTekercsekClick()
{
    if (T_Szallital->IsEmpty())
        return;
    if (T_Szallital->State() != dsBrowse)
        T_Szallital->Post();
    UjSzallitTekercs::TekercsekKivalasztasa(I(T_Szallital, "taskakod"), I(T_Szallital, "kertdb"), TTekercsek);
}

void TUjSzallitForm::btnCimekClick()
{
    // The address window is handed the head itself, so the record is put into edit state before.
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    PartCimek::PartnerCimekMegnyitas(I(Szallito, "partner"), Szallito, QString());
}

void TUjSzallitForm::btnTorzsbeClick()
{
    int kontakt = 0;
    if (I(Szallito, "partner") > 0)
        Nevek::KapcsolattartoValasztas(I(Szallito, "partner"), kontakt, S(Szallito, "atvette"), QString());
    FillAtvettenevek();
}

void TUjSzallitForm::btnTorlesClick()
{
    if (!T_Szallital->IsEmpty())
        T_Szallital->Delete();
}

void TUjSzallitForm::btnMegsemClick()
{
    if (Szallito->State() != dsBrowse)
        Szallito->Cancel();
    SetModalResult(mrCancel);
}

// Checks, asks, stores and then prints. A failed check or a declined confirmation returns false
// and leaves the window open for correction, whereas an empty note or a declined zero-pallet
// question also sets mrCancel and so ends the window. Posting Szallito merely settles the
// in-memory record; the database is written by Mentes.
bool TUjSzallitForm::SzallitoLezaras(bool Pdf)
{
    // A line still being edited is posted first, so that its last changes take part in the checks
    // and in the stored note.
    if (T_Szallital->State() != dsBrowse)
        T_Szallital->Post();
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    if (T_Szallital->IsEmpty()) {
        SetModalResult(mrCancel);
        return false;
    }
    // Every question and check first: nothing is written before they pass.
    if (!KotelezoAdatok() || !RaklapokBekerese())
        return false;
    if (TNyomdaProfil::Aktualis().SzallitoNullaRaklapKerdes() && I(Szallito, "raklap") == 0 && !TervixQuestion(L("Valóban 0 raklapot rögzít?"))) {
        SetModalResult(mrCancel);
        return false;
    }
    if (!_Csendes && UjSzallit::LezarasRakerdez() && !TervixQuestion(L("Valóban lezárja a szállítót?")))
        return false;
    // The dictionary is read afresh from the chosen template and kept with the head. This has to
    // happen before SzallitoErtek, which copies the head.
    if (Van(Szallito, "szotar") && FSablon > 0) {
        auto s = Nyit(L("select szotar from levelsablon where id = :id"), {{QStringLiteral("id"), FSablon}});
        if (!s->Eof())
            Beir(Szallito, "szotar", S(s.get(), "szotar"));
    }
    // sz is a copy, so a head field written after this point would not reach the stored note;
    // AllapotKerdesek adds its job bags to sz directly.
    SzallitoMentes::TSzallito sz = SzallitoErtek();
    AllapotKerdesek(sz);
    IndulasiHelyMegjegyzese();
    if (Szallito->State() != dsBrowse)
        Szallito->Post();

    SzallitoMentes::TMentett m;
    {
        TervixCommonTools::ScreenCursorBeallitas(-11);
        // The guard restores the cursor even when storing throws; in that case neither the commit
        // nor mrOk is reached.
        auto kurzor = qScopeGuard([] { TervixCommonTools::ScreenCursorBeallitas(0); });
        TPgTransaction tr(GlobalPgConnection.data());
        m = SzallitoMentes::Mentes(tr, sz);
        tr.Commit();
    }
    // After the commit: the print, the attachment folder.
    Nyomtatas(m, Pdf);
    MinosegiUrlapok(sz.Fej.Tipus, sz.Fej.Partner, m.Szam);
    if (!sz.Fej.Sajat && !_Csendes && TervixQuestion(L("Vissza is érkezteti a szállítólevelet?")))
        Szallitovissza::SzallitoVisszavetel(m.Szam, true);
    // UjSzallitoPalettakbol reads the number from here after the window has closed.
    _lastSzam = m.Szam;
    SetModalResult(mrOk);
    return true;
}

// The fields the installation makes mandatory and an EDI partner's GLN code.
bool TUjSzallitForm::KotelezoAdatok()
{
    const auto& ny = TervixCommonTools::Nyomda;
    // A note marked sajat needs its carrier, any other the name of the receiver; silent closing
    // demands neither.
    if (!_Csendes && ny.SzallitoNemUres) {
        if (B(Szallito, "sajat") && S(Szallito, "szallito").isEmpty()) {
            TervixShowMessage(L("A szállító kitöltése kötelező!"));
            return false;
        }
        if (!B(Szallito, "sajat") && S(Szallito, "atvette").isEmpty()) {
            TervixShowMessage(L("Az átvevő kitöltése kötelező!"));
            return false;
        }
    }
    // An EDI partner's note needs the GLN code of its delivery address.
    if (!_Csendes && PartCimek::EDIHasznalatban() && Van(Szallito, "szallf_EDI_GLNkod") &&
        S(Szallito, "szallf_EDI_GLNkod").trimmed().isEmpty()) {
        // The missing code stops the closing only when the partner has one in its own record; a
        // partner without a code passes.
        auto g = Nyit(L("select coalesce(par_edi_glnkod, '') gln from partner where code = :kod"),
                      {{QStringLiteral("kod"), I(Szallito, "partner")}});
        if (!g->Eof() && !S(g.get(), "gln").trimmed().isEmpty()) {
            TervixShowMessage(L("EDI parner. GLN kód kitöltése kötelező! Válasszon címet!"));
            return false;
        }
    }
    return true;
}

// The pallets of the note: the installation's kinds, with the numbers
// handed over on the lines, asked of the clerk.
bool TUjSzallitForm::RaklapokBekerese()
{
    const auto& ny = TervixCommonTools::Nyomda;
    // Emptied on each attempt, so closing again after a cancelled pallet window does not count the
    // lines twice.
    Raklapok->EmptyDataSet();
    if (ny.Raklapnyilvantartas && SzallitData != nullptr) {
        TDataSet* m = SzallitData->mdRaklapok;
        for (m->First(); !m->Eof(); m->Next()) {
            Raklapok->Append();
            for (const char* n : {"kod", "nev", "cikk"})
                Beir(Raklapok, n, Fd(m, n)->AsVariant());
            Beir(Raklapok, "oda", 0);
            Beir(Raklapok, "vissza", 0);
            Raklapok->Post();
        }
        if (!_Csendes) {
            // Pallets are summed by kind: lines with 3 and 2 pallets of the same kind preset 5 as
            // handed over. A line whose kind is not in the list adds nothing. In silent mode the
            // counts stay 0 and nothing is asked.
            for (T_Szallital->First(); !T_Szallital->Eof(); T_Szallital->Next())
                if (Raklapok->Locate(QStringLiteral("kod"), I(T_Szallital, "raklapkod"))) {
                    Raklapok->Edit();
                    Beir(Raklapok, "oda", I(Raklapok, "oda") + I(T_Szallital, "raklapdb"));
                    Raklapok->Post();
                }
            if (!GetRaklapok::RaklapokBekerese(Raklapok))
                return false;
        }
    }
    return true;
}

// The job bags whose last open customer delivery this note completes, asked
// about before anything is written (not at installation 389).
void TUjSzallitForm::AllapotKerdesek(SzallitoMentes::TSzallito& sz)
{
    // Silent closing and the installations that skip the question accept every candidate; the
    // order of the conditions keeps the question from appearing for them. A declined job bag is
    // merely left out of sz, and the closing goes on.
    for (int taska : SzallitoMentes::AllapotJeloltek(sz))
        if (_Csendes || TNyomdaProfil::Aktualis().SzallitoAllapotKerdesNelkul() ||
            TervixQuestion(Ford("Valóban átállítja a táska állapotát?") + CR + Ford("Cím:") + L(" ") +
                           TervixCommonTools::GetTaskaData(taska)->daTaskaszamCim()))
            sz.AllapotTaskak << taska;
}

// The place of departure is remembered for the next note.
void TUjSzallitForm::IndulasiHelyMegjegyzese()
{
    const auto& ny = TervixCommonTools::Nyomda;
    // A changed place is kept in memory, from where DiszpoFej takes it for the next note of this
    // run, and in the local ini file. An unchanged one writes nothing.
    if (Van(Szallito, "indulasi_hely") && S(Szallito, "indulasi_hely") != ny.Szallitoindulasi_hely) {
        TervixCommonTools::Nyomda.Szallitoindulasi_hely = S(Szallito, "indulasi_hely");
        TTervixLocalAppStore* store = TervixLocalAppStore::GlobalLocalAppStore();
        store->LocalIni()->WriteString(QStringLiteral("Tervix"), QStringLiteral("Szallitoindulasi_hely"),
                                       TervixCommonTools::Nyomda.Szallitoindulasi_hely);
    }
}

// The stored note's print (into a PDF file the clerk names) and its queued
// work.
void TUjSzallitForm::Nyomtatas(SzallitoMentes::TMentett& m, bool Pdf)
{
    if (Pdf) {
        // Cancelling the file dialog does not undo anything: the note is already committed, and
        // its follow-up work runs with an empty file name and false.
        TSaveDialog s;
        s.Title = Ford("Szállító mentése");
        s.FileName = QStringLiteral("szallito%1.pdf").arg(m.Szam);
        const bool fajl = s.Execute();
        m.Utomuveletek(fajl ? s.FileName : QString(), fajl);
    } else {
        m.Utomuveletek(QString());
    }
}

// The partner's quality-certificate form for every job bag on the note,
// opened for editing (a form not saved is removed again).
void TUjSzallitForm::MinosegiUrlapok(int tipus, int partner, int szam)
{
    // Applies to types below 3, and only for a partner flagged for certificates with a form
    // assigned. The job bags are read back from the stored lines by the note's number, so this has
    // to run after the commit.
    if (tipus < 3 && !_Csendes) {
        auto p = Nyit(L("select par_minbizkod from partner where code = :p and par_minbizkell and par_minbizkod > 0"),
                      {{QStringLiteral("p"), partner}});
        if (!p->Eof())
            for (auto t = Nyit(L("select distinct taska.szam from szallital inner join taska on"
                                 " taska.taskaszam = szallital.taska where szallital.szam = :szam and taska.szam > 0"
                                 " order by taska.szam"),
                               {{QStringLiteral("szam"), szam}});
                 !t->Eof(); t->Next()) {
                // The note is stored: a form that cannot open is told, not
                // taken for a failed closing.
                try {
                    UjUrlapEntitashoz(I(p.get(), "par_minbizkod"), I(t.get(), "szam"), false);
                } catch (const Exception& e) {
                    // A failure ends only this job bag's form; the loop goes on with the next.
                    frmTervixMsgDialog::TervixErrorMessage(e.Message());
                }
            }
    }
}

// Copies the in-memory tables into one value, the same shape the silent path builds directly, so
// Mentes serves both. The pallet kinds are empty until RaklapokBekerese has run, and AllapotTaskak
// is left for AllapotKerdesek to fill.
SzallitoMentes::TSzallito TUjSzallitForm::SzallitoErtek()
{
    if (T_Szallital->State() != dsBrowse)
        T_Szallital->Post();
    SzallitoMentes::TSzallito sz;
    sz.Fej = SzallitoMentes::FejAdatbol(Szallito);
    sz.Tetelek = SzallitoMentes::TetelekAdatbol(T_Szallital);
    {
        TField* kod = Fd(mdPalettak, "kod");
        TField* raklap = Fd(mdPalettak, "raklapkod");
        TField* diszpo = Fd(mdPalettak, "diszpokod");
        TField* db = Fd(mdPalettak, "raklaponDB");
        for (mdPalettak->First(); !mdPalettak->Eof(); mdPalettak->Next())
            sz.Palettak.push_back(
                {kod->AsInteger(), raklap->AsInteger(), diszpo->AsInteger(), TBcd::FromDouble(db->AsFloat())});
    }
    for (Raklapok->First(); !Raklapok->Eof(); Raklapok->Next())
        sz.Raklapok.push_back({I(Raklapok, "kod"), S(Raklapok, "nev"), I(Raklapok, "cikk"), I(Raklapok, "oda"),
                               I(Raklapok, "vissza")});
    sz.Szotar = SzotarSL;
    return sz;
}

namespace UjSzallit {

QStringList AtvevoNevek(int Partner)
{
    QStringList nevek;
    for (auto q = Nyit(L("select nev from nev where partner = :p and coalesce(nev, '') <> ''"),
                       {{QStringLiteral("p"), Partner}});
         !q->Eof(); q->Next())
        nevek << S(q.get(), "nev");
    // The query sets no order; this one follows the system's locale, so accented names need not
    // come last as they would by character code. Equal names are all kept.
    std::sort(nevek.begin(), nevek.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return nevek;
}

bool LezarasRakerdez()
{
    TTervixLocalAppStore* store = TervixLocalAppStore::GlobalLocalAppStore();
    // The place of the file has to be chosen before LocalIni is read. The setting counts as off
    // when the file lacks it, so closing asks nothing by default.
    store->SetIniFilePlace(tsifp_LocalApplication);
    return store->LocalIni()->ReadBool(QStringLiteral("userparams"), QStringLiteral("SzallitoLezarasRakerdez"), false);
}

// The first entry whose name matches wins, letter case ignored. With "Mennyiség=Quantity" both
// "Mennyiség" and "mennyiség" give "Quantity". A name without an entry comes back unchanged, while
// an entry with nothing after the sign gives an empty text.
QString SzotarErtek(const QString& Nev, const QStringList& Szotar)
{
    for (const QString& s : Szotar) {
        const int i = s.indexOf(QLatin1Char('='));
        if (i >= 0 && s.left(i).compare(Nev, Qt::CaseInsensitive) == 0)
            return s.mid(i + 1);
    }
    return Nev;
}

TClientDataSet* SzallitoFej(QObject* Owner)
{
    auto* d = new TClientDataSet(Owner);
    d->setObjectName(QStringLiteral("Szallito"));
    // No field is required: the table's defaults fill what the editor
    // leaves empty.
    MezoTabla::Mezok(d, SzallitoMentes::FejMezok());
    d->CreateDataSet();
    return d;
}

int SzallitoFejIras(TPgTransaction& Tr, TDataSet* Fej)
{
    return SzallitoMentes::FejIras(Tr, SzallitoMentes::FejAdatbol(Fej));
}

int SzallitoSzamozas(TPgTransaction& Tr, int Szam, int Cegkod)
{
    return TSzallitData::SzallitoszamBeirasa(Tr, Szam, Cegkod);
}

void SzallitoTetelIras(TPgTransaction& Tr, TDataSet* Tetel, int Szam, const QString& Memo, int Diszpo)
{
    SzallitoMentes::TTetel t = SzallitoMentes::TetelAdatbol(Tetel);
    // The arguments take precedence over the text and instruction code held in the data set.
    t.Memo = Memo;
    t.Diszpo = Diszpo;
    SzallitoMentes::TetelIras(Tr, Szam, t);
}

// The windowless counterpart of StartSzallito: it makes the head and the dictionary but no lines.
// Sz is overwritten only on success, and the default template is the starting point since no combo
// holds a choice.
bool SzallitoDiszpobol(int Diszpo, SzallitoMentes::TSzallito& Sz)
{
    auto d = Nyit(L("select * from szallit where kod = :kod"), {{QStringLiteral("kod"), Diszpo}});
    if (d->Eof()) {
        TervixShowMessage(L("A diszpo nem található!"));
        return false;
    }
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(I(d.get(), "taskaszam"), true);
    int partner = t->daPartnerKod();
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        TaskaListaBeallitas(q.get(), d.get(), partner);
        q->Open();
        if (!q->Eof())
            partner = I(q.get(), "partner");
    }
    if (!t->Letezik() || t->daSzam() == 0) {
        TervixShowMessage(L("Ismeretlen táska!"));
        return false;
    }
    const TFejKezdet k = DiszpoFej(d.get(), partner, AlapSablon());
    Sz = SzallitoMentes::TSzallito();
    Sz.Fej = k.Fej;
    Sz.Szotar = k.Szotar;
    return true;
}

// Stores Sz without the window. Every job bag candidate is accepted without asking, but the
// zero-pallet question still appears where the installation has it. Szam is set only on success;
// an error in storing goes up as an exception, which the callers here catch and log.
bool CsendesLezaras(SzallitoMentes::TSzallito& Sz, int& Szam)
{
    if (Sz.Tetelek.empty())
        return false;
    if (TNyomdaProfil::Aktualis().SzallitoNullaRaklapKerdes() && Sz.Fej.Raklap == 0 && !TervixQuestion(L("Valóban 0 raklapot rögzít?")))
        return false;
    Sz.AllapotTaskak = SzallitoMentes::AllapotJeloltek(Sz);
    SzallitoMentes::TMentett m;
    {
        TPgTransaction tr(GlobalPgConnection.data());
        m = SzallitoMentes::Mentes(tr, Sz);
        tr.Commit();
    }
    m.Utomuveletek(QString());
    Szam = m.Szam;
    return true;
}

bool UjSzallitoDiszpobol(int Diszpo, bool Csendes)
{
    Naploz(L("Új szállító diszpóból funkció kezdete."));
    bool r = false;
    if (Csendes) {
        // Built as the editor builds it, closed without questions; the
        // closing's own result: a failed receipt or booking is a failure.
        try {
            SzallitoMentes::TSzallito sz;
            if (SzallitoDiszpobol(Diszpo, sz)) {
                Naploz(L("Diszpó tétel újranyitása."));
                // Read again with stricter conditions than for the head: an instruction already
                // closed yields no line, and CsendesLezaras then refuses the empty note, so the
                // result is false.
                auto d = Nyit(L("select * from szallit where kod = :kod and not ok and adattipus = 0"),
                              {{QStringLiteral("kod"), Diszpo}});
                SzallitoMentes::TTetel t;
                if (!d->Eof() && DiszpoTetel(d.get(), sz.Fej, sz.Szotar, t))
                    sz.Tetelek.push_back(t);
                Naploz(L("Lezárás vagy dialógus mutatása."));
                int szam = 0;
                r = CsendesLezaras(sz, szam);
            }
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(L("Új szállító diszpóból: ") + ExceptionMessage(e));
            r = false;
        }
    } else {
        std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
        f->StartSzallito(Diszpo, false);
        Naploz(L("Diszpó tétel újranyitása."));
        // StartSzallito returns nothing; in a new window, the list being open shows that it got as
        // far as Diszpo2Nyitas.
        if (f->Diszpo2->Active()) {
            Naploz(L("Keresés. Kód: ") + QString::number(Diszpo));
            if (f->Diszpo2->Locate(QStringLiteral("kod"), Diszpo))
                f->AddTDiszpo(f->Diszpo2, false);
        }
        f->lblIndulasiHely->setVisible(f->Szallito->FindField(QStringLiteral("indulasi_hely")) != nullptr);
        Naploz(L("Lezárás vagy dialógus mutatása."));
        r = f->ShowModal() == mrOk;
    }
    Naploz(L("Új szállító diszpóból funkció vége."));
    return r;
}

namespace {

// The dispatch rows of all the pallets' instructions, read once; the
// pallets are left on their first row.
std::unique_ptr<TTervixQuery> PalettakDiszpoi(TDataSet* Palettak)
{
    QVector<int> kodok;
    for (Palettak->First(); !Palettak->Eof(); Palettak->Next())
        if (!kodok.contains(I(Palettak, "diszpokod")))
            kodok << I(Palettak, "diszpokod");
    // One query fetches all the instructions, so the loops afterwards only locate in its result.
    auto d = Nyit(L("select * from szallit where kod = any(cast(:l as integer[]))"),
                  {{QStringLiteral("l"), keszarudatamodule::IntTomb(kodok)}});
    Palettak->First();
    return d;
}

}  // namespace

// Turns pallets into lines, one for each instruction, taking the head from the first pallet's
// instruction. Pallets of 500 and 500 for one instruction and 300 for another give a line of 1000
// on 2 pallets and one of 300 on 1. A pallet whose instruction is missing or refused is left out
// of both Tetelek and Palettak, so the two agree.
bool SzallitoPalettakbol(TDataSet* Palettak, SzallitoMentes::TSzallito& Sz)
{
    if (Palettak == nullptr || Palettak->IsEmpty())
        return false;
    Palettak->First();
    if (!SzallitoDiszpobol(I(Palettak, "diszpokod"), Sz))
        return false;
    auto d = PalettakDiszpoi(Palettak);
    for (Palettak->First(); !Palettak->Eof(); Palettak->Next()) {
        const int diszpo = I(Palettak, "diszpokod");
        const TBcd db = TBcd::FromDouble(F(Palettak, "raklapondb"));
        auto sor = std::find_if(Sz.Tetelek.begin(), Sz.Tetelek.end(),
                                [diszpo](const SzallitoMentes::TTetel& t) { return t.Diszpo == diszpo; });
        if (sor != Sz.Tetelek.end()) {
            sor->Raklapdb += 1;
            sor->Db = sor->Db + db;
        } else {
            if (!d->Locate(QStringLiteral("kod"), diszpo))
                continue;
            SzallitoMentes::TTetel t;
            if (!DiszpoTetel(d.get(), Sz.Fej, Sz.Szotar, t))
                continue;
            // DiszpoTetel filled in the whole remaining quantity and a computed pallet count; the
            // real figures of this pallet replace them, and later pallets add to these. Kertdb
            // keeps the remainder of the instruction.
            t.Raklapos = false;
            t.Db = db;
            t.Raklapdb = 1;
            Sz.Tetelek.push_back(t);
        }
        Sz.Palettak.push_back({I(Palettak, "kod"), I(Palettak, "raklapkod"), diszpo, db});
    }
    return true;
}

// Both ways aim at one line for each instruction; the silent one catches and logs errors, while
// the window lets them through. Szam is written only when the note was stored.
bool UjSzallitoPalettakbol(TDataSet* Palettak, int& Szam, bool Csendes)
{
    if (Palettak == nullptr || Palettak->IsEmpty())
        return false;
    if (Csendes) {
        try {
            SzallitoMentes::TSzallito sz;
            int szam = 0;
            if (!SzallitoPalettakbol(Palettak, sz) || !CsendesLezaras(sz, szam))
                return false;
            Szam = szam;
            return true;
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(L("Új szállító palettákból: ") + ExceptionMessage(e));
            return false;
        }
    }
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    Palettak->First();
    f->StartSzallito(I(Palettak, "diszpokod"), false);
    f->mdPalettak->EmptyDataSet();
    TDataSet* t = f->T_Szallital;
    auto d = PalettakDiszpoi(Palettak);
    for (Palettak->First(); !Palettak->Eof(); Palettak->Next()) {
        const int diszpo = I(Palettak, "diszpokod");
        const double db = F(Palettak, "raklapondb");
        if (t->Locate(QStringLiteral("kod"), diszpo)) {
            t->Edit();
            Beir(t, "raklapdb", I(t, "raklapdb") + 1);
            Beir(t, "DB", F(t, "DB") + db);
            // Comes after DB is raised, because the weight is computed from the field's new value.
            Beir(t, "osszsuly", TSzallitData::TetelSulyKg(F(t, "ekaer_suly"), F(t, "DB")));
        } else {
            if (!d->Locate(QStringLiteral("kod"), diszpo))
                continue;
            // AddTDiszpo tells nothing about a refusal, so the row count before and after decides
            // whether there is a line to correct. A refused pallet is not added to mdPalettak
            // either.
            const int elotte = t->RecordCount();
            f->AddTDiszpo(d.get(), false);
            if (t->RecordCount() == elotte)
                continue;
            t->Locate(QStringLiteral("kod"), diszpo);
            t->Edit();
            // The line was added with the instruction's remaining quantity; it now gets this
            // pallet's own figures.
            Beir(t, "raklapos", false);
            Beir(t, "DB", db);
            Beir(t, "raklapdb", 1);
            Beir(t, "osszsuly", TSzallitData::TetelSulyKg(F(t, "ekaer_suly"), db));
        }
        t->Post();
        f->mdPalettak->Append();
        Beir(f->mdPalettak, "kod", I(Palettak, "kod"));
        Beir(f->mdPalettak, "raklapkod", Fd(Palettak, "raklapkod")->AsVariant());
        Beir(f->mdPalettak, "diszpokod", diszpo);
        Beir(f->mdPalettak, "raklaponDB", db);
        f->mdPalettak->Post();
    }
    // The lines now mirror the pallets, so editing the quantity and adding further instructions
    // are switched off. The flag is needed besides the disabled editor, since
    // on_T_Szallital_AfterScroll sets the editor's state again on moves between lines.
    f->FPalettakbol = true;
    f->edDB->setEnabled(false);
    f->btnFelvesz->setEnabled(false);
    f->btnMindet->setEnabled(false);
    const bool r = f->ShowModal() == mrOk;
    if (r)
        Szam = f->_lastSzam;
    return r;
}

bool UjKeszaruBeszalitasPalettabol(int Paletta)
{
    Naploz(QStringLiteral("UjKeszaruBeszalitasPalettabol(%1) > ").arg(Paletta));
    // The quantity is made of full layers, extra packs and loose copies: alap 8, sor 5, csomag 2,
    // koteg 50 and darab 10 give (8 * 5 + 2) * 50 + 10 = 2110. UjSzallitoPalettakbol reads it
    // under the name raklapondb.
    auto p = Nyit(L("select *, (alap*sor+csomag)* koteg + darab as raklapondb from palettak where kod=:kod"),
                  {{QStringLiteral("kod"), Paletta}});
    int szam = 0;
    // A pallet that does not exist gives an empty query, which UjSzallitoPalettakbol answers with
    // false, and that is logged as Failed.
    const bool r = UjSzallitoPalettakbol(p.get(), szam, true);
    if (r)
        Naploz(QStringLiteral("  Szállítószám: %1").arg(szam));
    Naploz(QStringLiteral("UjKeszaruBeszalitasPalettabol < %1").arg(r ? QStringLiteral("Done") : QStringLiteral("Failed")));
    return r;
}

}  // namespace UjSzallit
