/*
 * Turns a job bag into tab-separated text files for AXAPTA and posts job bags, material requests
 * and charge deletions to Vovidev8. The export runs in two stages: AxaptaFajlok reads the database
 * and builds the files in memory, then TaskaFeladas writes them to a folder. The Vovidev8 side
 * works on a small TVovidevTaska copied from the editor's record, and hands the job's number to
 * the T2OSelund staging object. Initialization registers SelundFormLetrehozas, which hangs the two
 * Vovidev8 actions on the editor form's events.
 */
#include "interfaces/nm/dmselund.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "interfaces/nm/t2oselund_feladasok.h"
#include "jobbag/taska.h"
#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "ui/guidatamodule.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

#include <memory>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace dmSelund {

namespace {

constexpr int FigyelmeztetoIkon = 48;

QString Q(const char* s) { return QString::fromUtf8(s); }

// A field as the files carry it: numbers with "." and no grouping (never
// the locale's separator), dates as yyyymmdd (empty: the zero date),
// flags as 1 or 0.
QString Ertek(TField* f)
{
    // Floating and decimal types go through QString::number, which ignores the locale; up to 15
    // significant digits are kept and trailing zeros dropped, so 12.50 becomes "12.5". A null
    // number gives an empty field, not "0".
    switch (f->DataType()) {
        case ftBoolean:
            return f->AsBoolean() ? Q("1") : Q("0");
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd:
        case ftExtended:
        case ftSingle:
            return f->IsNull() ? QString() : QString::number(f->AsFloat(), 'g', 15);
        default:
            return f->AsString();
    }
}

QString Datum(TField* f)
{
    // A null date is written as day zero of the TDateTime calendar, 1899-12-30, so the column is
    // never empty.
    if (f->IsNull())
        return Q("18991230");
    return DateTimeToQDateTime(f->AsDateTime()).date().toString(Q("yyyyMMdd"));
}

using TervixRovid::Nyit;

// The job bag with its partner and its first calculation; on duplicate
// names the job bag's column counts.
const char* const TaskaSQL =
    "select p.company as partnernev, p.tel, p.fax, p.email, p.city, p.zip, p.street, t.*, m.kod as munkakod, "
    "m.kottipus, m.oldal, m.pld, m.suly from taska t left join lateral (select * from munka where munka.taska = "
    "t.szam order by munka.kod limit 1) m on true left join partner p on p.code = t.partner where t.szam = :szam";

// The cost lines of the calculation and of its parts marked for the job bag.
const char* const KtgSQL =
    "select * from (select 0 as tage, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, tagktg.taskara, "
    "tagktg.mennyiseg, tagktg.id, tagktg.me, tagktg.total from tagktg join tag on tag.kod = tagktg.kod where "
    "tagktg.taskan = true and tag.munka = :munkakod union all select 1, -1, nev, muvelet, taskara, "
    "mennyiseg::double precision, id, me, total::double precision from munkaktg where kod = :munkakod and "
    "taskan = true) k order by tage, tagkod, id";

// Collects the lines of one file as Unicode text; the conversion to the ANSI code page happens
// once, in Bajtok. ZaroTab adds a tab after the last field: the P, K and D lines carry it, the T
// and M lines do not.
class TSorok {
public:
    void Sor(const QStringList& Mezok, bool ZaroTab)
    {
        FSzoveg += Mezok.join(QLatin1Char('\t')) + (ZaroTab ? Q("\t") : QString()) + Q("\r\n");
    }
    QByteArray Bajtok() const { return codepage::EncodeAnsi(FSzoveg); }

private:
    QString FSzoveg;
};

// A "/" in the number would be taken as a folder separator when the path is built, so "123/4"
// gives "taska123-4.txt". The replacement works on a copy, because replace changes the string in
// place.
QString FajlNev(const QString& Szam)
{
    return Q("taska") + QString(Szam).replace(QLatin1Char('/'), QLatin1Char('-')) + Q(".txt");
}

// Writes the lines that open both the job file and the article files. Szam is the number shown in
// the K line: the job's own, or the article's such as "123-2".
void PartnerEsKontakt(TSorok& s, TDataSet* t, const QString& Szam)
{
    auto f = [t](const char* n) { return Ertek(t->FieldByName(Q(n))); };
    s.Sor({Q("P"), f("partner"), f("partnernev"), f("city"), f("street"), f("zip"), f("tel"), f("fax"), f("email")},
          true);
    const int nev = t->FieldByName(Q("nev"))->AsInteger();
    // Without a contact code there is no K line. With a code whose row is missing the line is
    // still written, carrying the code and empty fields, which is why kf checks Eof first.
    if (nev > 0) {
        const auto k = Nyit(Q("select kod, nev, beosztas, tel, fax, email from nev where kod = :kod"), Q("kod"), nev);
        auto kf = [&k](const char* n) { return k->Eof() ? QString() : Ertek(k->FieldByName(Q(n))); };
        s.Sor({Q("K"), Szam, k->Eof() ? QString::number(nev) : kf("kod"), kf("nev"), kf("beosztas"), kf("tel"), kf("fax"),
               kf("email")},
              true);
    }
}

// A job part's description as the shared lookup data give it.
QString TagTipus(TDataSet* Tag)
{
    QString s;
    // Without the shared data module the description stays empty and the posting still goes on.
    if (GuiAdatmodul)
        GuiAdatmodul->TagTipusLeiras(Tag, s);
    return s;
}

}  // namespace

QString AxaptaMappa() { return GlobalOpcioTabla()->ReadText(Q("AXAPTAfeladas"), QString()); }

QList<TAxaptaFajl> AxaptaFajlok(int Szam)
{
    // Both joins are left joins, so a job bag without partner or calculation still yields its row;
    // an empty result means the job bag itself does not exist.
    const auto t = Nyit(Q(TaskaSQL), Q("szam"), Szam);
    if (t->Eof())
        throw Exception(Q("Ismeretlen táska!"));
    auto f = [&t](const char* n) { return Ertek(t->FieldByName(Q(n))); };
    auto d = [&t](const char* n) { return Datum(t->FieldByName(Q(n))); };
    const QString szam = t->FieldByName(Q("taskaszam"))->AsString();
    QList<TAxaptaFajl> fajlok;

    TSorok s;
    PartnerEsKontakt(s, t.get(), szam);
    // The job bag's own extent and weight take precedence; the calculation's page count and weight
    // stand in when the extent is empty or the weight is not above zero.
    const QString terjedelem = f("terjedelem").isEmpty() ? f("oldal") : f("terjedelem");
    const QString tdsuly = t->FieldByName(Q("tdsuly"))->AsFloat() > 0 ? f("tdsuly") : f("suly");
    // Fields are identified by position alone. This line and the articles' T line below both have
    // 33 fields, with empty strings or "0" holding the unused places, so a field added or removed
    // here must change there too.
    s.Sor({Q("T"), szam, f("partner"), f("cim"), d("anyagle"), d("nyomasd"), d("szallitas"), d("reszdatum"),
           f("szallit"), f("elo"), f("kottipus"), f("csomagolas"), Q("0"), terjedelem, f("pld"), f("meretx"),
           f("meretx"), f("cikkszam"), f("rendszam"), f("sorszamjel"), f("sorszamtol"), f("sorszamig"), f("ear"),
           f("szamlazni"), f("nev"), f("suly"), f("fsc"), QString(), f("fsctipus"), f("termekdij"), f("td"), tdsuly,
           f("vtsz")},
          false);
    TTervixDiszpoData diszpo;
    diszpo.ListaMegnyitas(Szam);
    for (diszpo.First(); !diszpo.Eof(); diszpo.Next()) {
        auto df = [&diszpo](const char* n) { return Ertek(diszpo.FieldByName(Q(n))); };
        s.Sor({Q("D"), szam, Datum(diszpo.FieldByName(Q("datum"))), df("ido"), df("pld"), df("ceg"), df("varos"),
               df("utca"), df("isz"), df("kontakt"), df("tel"), df("sajat")},
              true);
    }
    const auto k = Nyit(Q(KtgSQL), Q("munkakod"), t->FieldByName(Q("munkakod"))->AsInteger());
    for (; !k->Eof(); k->Next()) {
        // Cost lines of operation 7 are left out of the file.
        if (k->FieldByName(Q("muvelet"))->AsInteger() == 7)
            continue;
        auto kf = [&k](const char* n) { return Ertek(k->FieldByName(Q(n))); };
        s.Sor({Q("M"), szam, kf("nev"), kf("mennyiseg"), kf("me"), kf("total")}, false);
    }
    fajlok.append({FajlNev(szam), s.Bajtok()});

    const auto c = Nyit(Q("select * from taskacikkek where taska = :szam order by kod"), Q("szam"), Szam);
    int hely = 0;
    QStringList cikkek;
    for (; !c->Eof(); c->Next()) {
        ++hely;
        auto cf = [&c](const char* n) { return Ertek(c->FieldByName(Q(n))); };
        const int sorszam = c->FieldByName(Q("sorszam"))->AsInteger();
        // An article without a sequence number of at least 1 takes its position in the list, and
        // numbered articles count in that position too. For job 1234 with numbers 0, 5, 0 the
        // results are 1234-1, 1234-5 and 1234-3; with 2, 0 both would be 1234-2, which the next
        // check refuses.
        const QString cikk = szam + QLatin1Char('-') + QString::number(sorszam < 1 ? hely : sorszam);
        // Two articles of one number would write one file over the other.
        if (cikkek.contains(cikk))
            throw Exception(Q("A táska két cikke ugyanazt a számot kapná (%1): adjon a cikkeknek sorszámot!").arg(cikk));
        cikkek << cikk;
        TSorok a;
        PartnerEsKontakt(a, t.get(), cikk);
        // The article supplies name, quantity, price, weights and tariff number, while dates,
        // partner and binding come from the job bag. The quantity fills two places: those of the
        // job's "pld" and "szamlazni".
        a.Sor({Q("T"), cikk, f("partner"), cf("nev"), d("anyagle"), d("nyomasd"), d("szallitas"), d("reszdatum"),
               f("szallit"), f("elo"), f("kottipus"), f("csomagolas"), Q("0"), QString(), cf("db"), QString(), QString(),
               cf("cikkszam"), f("rendszam"), QString(), QString(), QString(), cf("ar"), cf("db"), f("nev"), cf("suly"),
               f("fsc"), QString(), Q("0"), cf("termekdij"), cf("td"), cf("suly"), cf("vtsz")},
              false);
        fajlok.append({FajlNev(cikk), a.Bajtok()});
    }
    return fajlok;
}

bool TaskaFeladas(int Szam, const QString& Mappa)
{
    QList<TAxaptaFajl> fajlok;
    try {
        // All files are built before the first one is opened, so a duplicate article number or a
        // failed query leaves the folder untouched.
        fajlok = AxaptaFajlok(Szam);
    } catch (const Exception& e) {
        // The unknown job bag is recognised by its message text, so this must stay identical to
        // the text thrown in AxaptaFajlok. Other exceptions pass on to the caller.
        if (e.Message() != Q("Ismeretlen táska!"))
            throw;
        TervixShowMessage(e.Message());
        return false;
    }
    try {
        const QDir dir(Mappa);
        for (const TAxaptaFajl& f : fajlok) {
            // QSaveFile writes to a temporary file and puts it in place on commit, so a reader of
            // the folder does not meet a half-written file and a failed write keeps the earlier
            // one. A short write counts as a failure as well.
            QSaveFile ki(dir.filePath(f.Nev));
            if (!ki.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || ki.write(f.Tartalom) != f.Tartalom.size() || !ki.commit())
                throw EInOutError(Q("A(z) %1 fájl nem írható: %2").arg(dir.filePath(f.Nev), ki.errorString()));
        }
        TervixShowMessage(Q("A feladás sikerült!"));
    } catch (const std::exception&) {
        TervixErrorMessage(Q("A táska feladása nem sikerült!"));
        throw;
    }
    return true;
}

bool VovidevKerdesKell(const TVovidevTaska& Taska)
{
    bool szam = false;
    const qint64 n = Taska.Taskaszam.trimmed().toLongLong(&szam);
    // A number that is not purely digits counts as current: "1510081" brings the question, while
    // "1510082" and "1510081/2" do not, unless the state is 99.
    const bool aktualis = !szam || n >= 1510082;
    return !aktualis || Taska.Allapot == 99;
}

void VovidevFeladas(const TVovidevTaska& Taska, const std::function<void()>& Elotte)
{
    if (VovidevKerdesKell(Taska)
        && !TervixQuestion(Q("Feladja a táskát az Vovidev8 rendszerbe?"), -1, nullptr, false, FigyelmeztetoIkon))
        return;
    t2oselund_feladasok::TT2OSelundFeladasokObj* x = t2oselund_feladasok::T2OSelundFeladasok();
    const t2oselund_feladasok::TGYEKTagTipusProc tagTipus = TagTipus;
    // Leaves the loop after a complete posting or when the user declines a repeat. A repeat starts
    // from the top, so the save and the production posting run again even if just the material
    // requests had failed. The caller is not told which way it ended.
    for (;;) {
        try {
            const bool altaska = Taska.Utan == 4;
            const QString fo = altaska ? Taska.Utannyomas : QString();
            // Inside the try, so a failed save is reported and can be repeated like a failed
            // posting, and nothing is posted after it.
            if (Elotte)
                Elotte();
            if (!altaska)
                x->T2EXP_Gyartas_Feladas(Taska.Szam);
            x->T2EXP_Anyagigenyek_Feladasa(Taska.Szam, altaska, fo, tagTipus, true);
            return;
        } catch (const Exception& e) {
            TervixErrorMessage(Q("A táska és/vagy az anyagigények feladása nem sikerült!\r") + e.Message());
            if (!TervixQuestion(Q("Megpróbálja még egyszer?")))
                return;
        }
    }
}

// Asks nothing and offers no repeat: an exception goes to the caller, and the success message is
// then not shown.
void TerhelesTorlesFeladas(int TerhelKod, const TVovidevTaska& Taska)
{
    const bool altaska = Taska.Utan == 4;
    t2oselund_feladasok::T2OSelundFeladasok()->T2EXP_Anyagigeny_Feladas(
        TerhelKod, altaska, altaska ? Taska.Utannyomas : QString(), TagTipus, true);
    TervixShowMessage(Q("Sikeres törlési igény feladás!"));
}

namespace {

// The editor's job bag as the postings read it; false without one.
bool EditorTaska(TTaskaForm* Form, TVovidevTaska& v)
{
    TDataSet* t = Form->Taska;
    if (!t->Active() || t->IsEmpty())
        return false;
    v.Szam = t->FieldByName(Q("szam"))->AsInteger();
    v.Taskaszam = t->FieldByName(Q("taskaszam"))->AsString();
    v.Allapot = t->FieldByName(Q("allapot"))->AsInteger();
    v.Utan = t->FieldByName(Q("utan"))->AsInteger();
    v.Utannyomas = t->FieldByName(Q("utannyomas"))->AsString();
    return true;
}

}  // namespace

void SelundFormLetrehozas(TTaskaForm* Form)
{
    Form->FOnTaskaTerhelesTorlesFeladasa = [Form](int TerhelKod) {
        TVovidevTaska v;
        if (EditorTaska(Form, v))
            TerhelesTorlesFeladas(TerhelKod, v);
    };
    Form->FOn_Selund_Taska_Vovidev_Feladas = [Form] {
        TVovidevTaska v;
        if (!EditorTaska(Form, v))
            return;
        VovidevFeladas(v, [Form] {
            // Pending edits of the job bag and its calculation are saved, the editor stays in edit.
            for (TDataSet* d : {static_cast<TDataSet*>(Form->Taska), static_cast<TDataSet*>(Form->Munka)}) {
                if (!d->Active() || d->IsEmpty())
                    continue;
                // Post ends the edit state, so Edit is called right after it to let the user carry
                // on. A dataset that is merely being browsed is left alone.
                if (d->State() == dsEdit || d->State() == dsInsert) {
                    d->Post();
                    d->Edit();
                }
            }
        });
    };
}

void Initialization()
{
    Taska::TaskaFormKiegeszitok[Q("372")] = [](TTaskaForm* Form) { SelundFormLetrehozas(Form); };
}

}  // namespace dmSelund
