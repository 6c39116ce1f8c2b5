/*
 * Writes the text files that hand a job bag, its partner, its user and its invoice lines to an
 * outside system, and prints job sheets. Rows are read from the database, Sor() joins their fields
 * into a line, and FajlIras() encodes and saves the text, the company of the job bag choosing
 * between two folders. SzamlaFajl is the core of the invoice posting; its live and test entries
 * differ in folders, callback, machine name column and whether the job bag is marked. Button
 * handlers check the data before they post, and Initialization ties them to the hooks and the job
 * bag form.
 */
#include "interfaces/nm/dmmorvak.h"

#include "base/kxfilesystools.h"
#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/dispatchhooks.h"
#include "hooks/interfaceshooks.h"
#include "jobbag/taska.h"
#include "jobsheets/tervixtaskabaseform.h"
#include "partners/partner.h"
#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/core/strutils.h"
#include "platform/gui/forms.h"
#include "platform/gui/guitools.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"

#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QStringEncoder>

#include <memory>

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace dmMorvak {

namespace {

constexpr int FigyelmeztetoIkon = 48;
const char* const TesztMappa = "Morvak_Feladas_Teszt";

using TervixRovid::Nyit;

using TervixRovid::S;
double F(TDataSet* d, const char* Nev) { return d->FieldByName(L(Nev))->AsFloat(); }
int I(TDataSet* d, const char* Nev) { return d->FieldByName(L(Nev))->AsInteger(); }
// The first text unless it is empty; PartnerFeladas uses it to prefer one address column over
// another.
QString Vagy(const QString& a, const QString& b) { return a.isEmpty() ? b : a; }

// The job bag with its first calculation (the job's weight, copies, pages
// and binding; the calculation's key for the parts).
const char* const TaskaSQL =
    "select t.*, m.kod as munkakod, m.suly as munkasuly, m.pld, m.oldal, m.kottipus from taska t left join lateral"
    " (select * from munka where munka.taska = t.szam order by munka.kod limit 1) m on true where t.szam = :szam";

// The job's machines by the cost of their printing hours, the dearest first,
// each named by its code column (a fixed name, never outside text).
QString MGepnevSQL(const char* NevMezo)
{
    // In "order by" the name ora means the sum selected here, hours times hourly rate, not the
    // column tetel.ora: 2 hours at 10000 (20000) come before 5 hours at 3000 (15000). Equal sums
    // are ordered by mgep.kod, so the first row, the only one the caller reads, stays the same
    // from run to run.
    return L("select mgep.%1 as nev, mgep.kod, sum(tetel.ora * mmuvelet.oradij) as ora from tetel"
             " join mgep on mgep.kod = tetel.gep join mmuvelet on mmuvelet.kod = tetel.muvelet and mmuvelet.muvelet = 2"
             " where tetel.taska = :tsz group by mgep.kod, mgep.%1 order by ora desc, mgep.kod")
        .arg(QLatin1String(NevMezo));  // sql-from-code: "kamsakod" or "revokod" of this file
}

// Raises instead of returning an empty result, so callers read fields without testing Eof. The
// left join keeps a job bag that has no calculation; its munka columns are null then.
std::unique_ptr<TTervixQuery> TaskaSor(int Szam)
{
    auto t = Nyit(L(TaskaSQL), L("szam"), Szam);
    if (t->Eof())
        throw Exception(L("Ismeretlen táska!"));
    return t;
}

// Written beside the old file and renamed over it: a failure leaves the
// earlier file as it was.
void FajlIras(const QString& Mappa, const QString& Nev, const QString& Szoveg)
{
    // The text is encoded before the save begins, so an unknown code page raises while the old
    // file is still untouched.
    kxtextfiles::SaveAnsiStringToFile(QDir(Mappa).filePath(Nev), Kodolas(Szoveg));
}

// A job number names files: a path separator in it stays in the folder.
QString FajlNev(const QString& Betu, const QString& Kod)
{
    // For example, "T" and "123/4" give T123-4.txt.
    QString k = Kod;
    k.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    return Betu + k + L(".txt");
}

QString MappaCeg(const TMappak& M, bool Holding) { return Holding ? M.Holding : M.Fo; }

struct TTermekdij {
    QString Nev;
    QString Cikkszam;
};

// Dij is filled only when the row exists. An empty Cikkszam still returns true; the callers test
// for it, so that their message can name the fee.
bool Termekdij(int Kod, TTermekdij& Dij)
{
    const auto q = Nyit(L("select nev, kamsa_cikkszam from termekdij where kod = :kod"), L("kod"), Kod);
    if (q->Eof())
        return false;
    Dij = {S(q.get(), "nev"), S(q.get(), "kamsa_cikkszam").trimmed()};
    return true;
}

// An unknown code gives an empty name, not an error.
QString VtszNev(const QString& Kod)
{
    const auto q = Nyit(L("select nev from vtsz where kod = :kod"), L("kod"), Kod);
    return q->Eof() ? QString() : S(q.get(), "nev");
}

// The amounts go to the log only, not into the file. With 10 kg, a fee of 85 and 27 percent tax
// the net is 850.00 and the gross 850 * 127 / 100 = 1079.50.
void DijNaplo(double Kg, double Dij, double Afa)
{
    const double netto = Kg * Dij;
    const TFormatSettings fs;
    Naploz(L("Nettó: ") + FormatFloat(L("0.00"), netto, fs));
    Naploz(L("ÁFA: ") + FloatToStr(Afa, fs));
    Naploz(L("Bruttó: ") + FormatFloat(L("0.00"), netto * (Afa + 100) / 100, fs));
}

// Numbers the fields from 1. It gets them before Sor() replaces semicolons and line breaks, so the
// log can differ from the file in those characters.
void FeladandoSorNaplozasa(const QStringList& Mezok)
{
    QString s = L("Feladandó sor: ");
    for (int i = 0; i < Mezok.size(); ++i)
        s += L("\r\n") + QString::number(i + 1) + L(".) ") + Mezok[i];
    Naploz(s);
}

// True when the partner's address lacks the city, street or postal code;
// then the user chooses between the partner editor and stopping.
bool CimRendben(int Partner, int Ikon)
{
    // The result is true for a complete address, and also after the user has chosen to open the
    // partner editor; the address is not read again then. False comes only when the user declines,
    // and the callers stop on it. A partner that is not found counts as incomplete.
    const auto p = Nyit(L("select city, street, zip from partner where code = :kod"), L("kod"), Partner);
    const bool hianyos = p->Eof() || S(p.get(), "city").isEmpty() || S(p.get(), "street").isEmpty()
                         || S(p.get(), "zip").isEmpty();
    if (!hianyos)
        return true;
    if (!TervixQuestion(L("A megrendelő adatainál a cím nincs teljesen kitöltve! Módosítja?"), -1, nullptr, false,
                        Ikon)) {
        TervixShowMessage(L("Hiányos adatokkal a számlázási utasítás nem adható fel!"));
        return false;
    }
    Partner::PartnerTorzsMegnyitas(Partner);
    return true;
}

}  // namespace

TMappak KonfiguraltMappak()
{
    return {GlobalOpcioTabla()->ReadText(L("Feladas"), QString()),
            GlobalOpcioTabla()->ReadText(L("FeladasHolding"), QString())};
}

QString Kodlap()
{
    const QString k = GlobalOpcioTabla()->ReadText(L("FeladasKodlap"), QString()).trimmed();
    return k.isEmpty() ? L("windows-1250") : k;
}

// windows-1250, which Kodlap() also gives when the option is empty, goes through EncodeAnsi, and
// other names through Qt's encoder. Case does not matter in the two names tested here. An unknown
// name raises, so no file is written in a wrong encoding.
QByteArray Kodolas(const QString& Szoveg)
{
    const QString k = Kodlap();
    if (k.compare(L("windows-1250"), Qt::CaseInsensitive) == 0 || k.compare(L("cp1250"), Qt::CaseInsensitive) == 0)
        return codepage::EncodeAnsi(Szoveg);
    QStringEncoder e(k.toLatin1().constData());
    if (!e.isValid())
        throw Exception(L("Ismeretlen kódlap: %1").arg(k));
    return e.encode(Szoveg);
}

// Gives a decimal comma when fed a number formatted with invariant settings: "12.5" becomes
// "12,5".
QString Vesszo(const QString& s) { return QString(s).replace(QLatin1Char('.'), QLatin1Char(',')); }

QString SimaSzam(double v) { return FloatToStr(v, TFormatSettings()); }

// Keeps two decimals where SimaSzam writes only the digits needed: 12.5 has two decimal digits
// here and one there.
QString KgSzam(double v) { return FormatFloat(L("0.00"), v, TFormatSettings()); }

// Each field is closed by a semicolon, the last one too, and an empty field keeps its place: "A",
// an empty text and "x;y" give "A;;x,y;" and a line end. Semicolons and line breaks inside a field
// are replaced because they would shift the fields or split the line.
QString Sor(const QStringList& Mezok)
{
    QString s;
    for (QString m : Mezok) {
        m.replace(QLatin1Char(';'), QLatin1Char(','));
        // The pair must be replaced before the single characters, or one line break would turn
        // into two spaces.
        m.replace(L("\r\n"), L(" "));
        m.replace(QLatin1Char('\r'), QLatin1Char(' '));
        m.replace(QLatin1Char('\n'), QLatin1Char(' '));
        s += m + QLatin1Char(';');
    }
    return s + L("\r\n");
}

// The write test is for the log only: a folder that cannot be written does not stop the posting
// here.
void FeladasiKonyvtarakNaplozasa(bool Irhato, const TMappak& Mappak)
{
    const auto egy = [Irhato](const QString& Cim, const QString& Mappa) {
        Naploz(Cim + Mappa);
        if (Irhato)
            Naploz(L("Írható: ") + kxsystools::BoolToYesNo(kxfilesystools::IsDirectoryWritable(Mappa)));
    };
    egy(L("KAMSA feladás könyvtár: "), Mappak.Fo);
    egy(L("KAMSA feladás könyvtár 2: "), Mappak.Holding);
}

// An unknown partner writes no file and raises nothing. The address columns fall back one by one,
// utca to street, isz to zip, varos to city, so a line can mix the two sets. The file is named
// after the partner's key, so a later posting into the same folder replaces it.
void PartnerFeladas(int Kod, bool Holding, const TMappak& Mappak)
{
    const auto p = Nyit(L("select * from partner where code = :kod"), L("kod"), Kod);
    if (p->Eof())
        return;
    TDataSet* d = p.get();
    const QString utca = Vagy(S(d, "utca"), S(d, "street"));
    const QString sor = Sor({L("0"), S(d, "code"), Vagy(S(d, "ceg"), S(d, "company")), QString(),
                             Vagy(S(d, "isz"), S(d, "zip")), Vagy(S(d, "varos"), S(d, "city")), utca, utca, S(d, "tel"),
                             S(d, "fax"), S(d, "email"), QString(), S(d, "adoszam")});
    FajlIras(MappaCeg(Mappak, Holding), L("P") + QString::number(Kod) + L(".txt"), sor);
}

// The user's file goes into both folders, whereas partner and job files go only into the one of
// the job bag's company. An unknown user is passed over.
void UserFeladas(int Kod, const TMappak& Mappak)
{
    Naploz(L("Felh. feladás."));
    FeladasiKonyvtarakNaplozasa(true, Mappak);
    const auto u = Nyit(L("select kod, nev, beosztas from felhasznalo where kod = :kod"), L("kod"), Kod);
    if (!u->Eof()) {
        const QString sor =
            Sor({L("KOLTSEGVISELO"), S(u.get(), "kod"), S(u.get(), "nev"), L("001"), S(u.get(), "beosztas")});
        const QString nev = L("G") + QString::number(Kod) + L(".txt");
        FajlIras(Mappak.Fo, nev, sor);
        FajlIras(Mappak.Holding, nev, sor);
    }
    Naploz(L("Felh. feladás vége"));
}

// Partner and user files are written before the job's own, so an error in either leaves the job
// file unwritten. The values come from the database, not from an open editor.
void TaskaFeladas(int Szam, const TMappak& Mappak)
{
    Naploz(L("Táska feladás."));
    FeladasiKonyvtarakNaplozasa(true, Mappak);
    const auto t = TaskaSor(Szam);
    TDataSet* d = t.get();
    // Any value of ceg but 0 selects the Holding folder.
    const bool holding = I(d, "ceg") != 0;
    PartnerFeladas(I(d, "partner"), holding, Mappak);
    UserFeladas(I(d, "userkod"), Mappak);
    const QString tsz = S(d, "taskaszam");
    // The weight is formatted with invariant settings and its point turned into a comma, so the
    // title ends in "(12,5 kg)" whatever the regional settings are. The copies go through
    // SimaSzam, which uses the default settings.
    const QString sor = Sor({L("MUNKASZAM"), tsz,
                             tsz + L(". ") + S(d, "cim") + L(" (")
                                 + Vesszo(FloatToStr(F(d, "munkasuly"), TFormatSettings::Invariant())) + L(" kg)"),
                             VtszNev(S(d, "vtsz")),
                             S(d, "partner") + L(", ") + SimaSzam(F(d, "pld")) + L(" pld, ") + S(d, "oldal")
                                 + L(" oldal, ") + S(d, "kottipus")});
    FajlIras(MappaCeg(Mappak, holding), FajlNev(L("T"), tsz), sor);
    Naploz(L("Táska feladás vége."));
}

void TaskaFeladas(int Szam) { TaskaFeladas(Szam, KonfiguraltMappak()); }

namespace {

// A line of the invoice file: the job bag's fields around the line's own.
struct TSzamlaSorok {
    // Filled by position in SzamlaFajl. All are texts, so a changed order would still compile and
    // put values into the wrong fields.
    QString Partner, Datum, Koltseghely, Userkod, Taskaszam, Ugyintezo;

    // Builds the twelve fields of a line; the third is a fixed 1, and the tenth stays empty to
    // hold its place. Quantity and price arrive as finished text, because the caller knows whether
    // it counts pieces or kilograms.
    QString operator()(const QString& Cikkszam, const QString& Menny, const QString& Ar, const QString& Szoveg) const
    {
        QStringList m{Partner, Datum, L("1"), Cikkszam, Menny, Ar, Koltseghely, Userkod, Taskaszam, QString(),
                      Ugyintezo, Szoveg};
        FeladandoSorNaplozasa(m);
        return Sor(m);
    }
};

// The machine of the work's parts, "---" for a job without parts or with a
// subcontracted one.
QString Koltseghely(int munka, const QString& tsz, const char* GepnevMezo)
{
    // "---" is also kept when no machine is found or when the chosen column of the dearest one is
    // empty. A single part on a subcontracted machine is enough for it, whatever the other parts
    // use.
    QString koltseghely = L("---");
    const bool vanTag = !Nyit(L("select 1 from tag where munka = :munka"), L("munka"), munka)->Eof();
    const bool alvall = !Nyit(L("select 1 from tag inner join gep on gep.kod = tag.gep and gep.alvall"
                                " where tag.munka = :munka"),
                              L("munka"), munka)
                             ->Eof();
    if (vanTag && !alvall) {
        const auto g = Nyit(MGepnevSQL(GepnevMezo), L("tsz"), tsz);
        if (!g->Eof() && !S(g.get(), "nev").isEmpty())
            koltseghely = S(g.get(), "nev");
    }
    return koltseghely;
}

// The job bag's product fee line, when it has a fee.
QString TermekdijSor(TDataSet* t, TDataSet* sor, const TSzamlaSorok& mezok)
{
    // A fee of 0 or less gives an empty text, which SzamlaFajl can append without a test. With a
    // fee set, a missing fee record or an empty item number raises and stops the posting.
    const double td = F(t, "td");
    Naploz(L("Táska termékdíj: ") + SimaSzam(td));
    if (td <= 0) {
        Naploz(L(" - nincs ilyen adat."));
    } else {
        Naploz(L("Táska termékdíj sor felépítése."));
        const int kod = I(t, "termekdij");
        Naploz(L("Termékdíj kód: ") + QString::number(kod));
        TTermekdij dij;
        if (!Termekdij(kod, dij))
            throw Exception(L("A táskához tartozó termékdíj adatok nem találhatóak (kód: %1)!").arg(kod));
        Naploz(L("A termékdíj neve: ") + dij.Nev + L(" / Kamsa cikkszám: ") + dij.Cikkszam);
        if (dij.Cikkszam.isEmpty())
            throw Exception(L("A termékdíjhoz (%1) kitöltetlen a Kamsa cikkszám!").arg(dij.Nev));
        Naploz(L("Me: kg"));
        // The job bag's own weight counts when positive, otherwise that of the first calculation,
        // which the query behind sor joins in: tdsuly 80 gives 80, tdsuly 0 with munkasuly 120
        // gives 120.
        const double kg = F(t, "tdsuly") > 0 ? F(t, "tdsuly") : F(sor, "munkasuly");
        DijNaplo(kg, td, F(t, "afa"));
        return mezok(dij.Cikkszam, KgSzam(kg), SimaSzam(td), dij.Nev + L(" termékdíj"));
    }
    return QString();
}

// The job bag's invoice lines, each with its product fee line.
QString SzamlaTetelSorok(int Szam, const TSzamlaSorok& mezok)
{
    // The lines follow the order of kod, a fee line coming right after its item. The items are
    // read from the table szamla even when the job bag itself comes from the editor.
    QString szoveg;
    Naploz(L("Táska számla tételek megnyitása."));
    const auto tetelek = Nyit(L("select * from szamla where taska = :szam order by kod"), L("szam"), Szam);
    Naploz(L("Rekordok száma: ") + QString::number(tetelek->RecordCount()));
    for (; !tetelek->Eof(); tetelek->Next()) {
        TDataSet* e = tetelek.get();
        Naploz(L("Számla sor felépítése: ") + QString::number(e->RecNo()));
        const QString vtsz = S(e, "vtsz").trimmed();
        const auto v = Nyit(L("select nev, kamsa_cikkszam from vtsz where kod = :kod"), L("kod"), vtsz);
        const QString vCikk = v->Eof() ? QString() : S(v.get(), "kamsa_cikkszam").trimmed();
        // Stops the whole posting at the first item without an item number. The file is written
        // only after all lines are built, so no partial invoice file results.
        if (vtsz.isEmpty() || vCikk.isEmpty())
            throw Exception(L("Egy tételhez tartozó VTSZ üres, vagy kitöltetlen a Kamsa cikkszáma!\r\nVTSZ kód / név: ")
                            + vtsz + L(" / ") + (v->Eof() ? QString() : S(v.get(), "nev")));
        szoveg += mezok(vCikk, SimaSzam(F(e, "db")), SimaSzam(F(e, "netto")), S(e, "nev"));
        const double tdar = F(e, "tdar");
        const int dijkod = I(e, "termekdij");
        // Both are needed: a price without a fee key, or a key without a price, adds no line.
        if (tdar > 0 && dijkod > 0) {
            Naploz(L("Termékdíj ár / kód: ") + SimaSzam(tdar) + L(" / ") + QString::number(dijkod));
            TTermekdij dij;
            if (!Termekdij(dijkod, dij))
                throw Exception(L("Egy tételhez tartozó termékdíj adatok nem találhatóak (kód: %1)!").arg(dijkod));
            if (dij.Cikkszam.isEmpty())
                throw Exception(L("A termékdíjhoz (%1) kitöltetlen a Kamsa cikkszám!").arg(dij.Nev));
            Naploz(L("Számla termékdíj sor felépítése: ") + QString::number(e->RecNo()));
            const double kg = F(e, "kg");
            Naploz(L("Kg: ") + SimaSzam(kg));
            DijNaplo(kg, tdar, F(e, "afa"));
            // A weight of zero or less is written as a plain "0", a positive one with two
            // decimals.
            szoveg += mezok(dij.Cikkszam, kg > 0 ? KgSzam(kg) : L("0"), SimaSzam(tdar), L("Termékdíj - ") + dij.Nev);
        }
    }
    return szoveg;
}

// The job bag marked as handed over: in the editor's record, or in the table.
void FeladvaJeloles(int Szam, TDataSet* Taska)
{
    // With the editor's record the mark is only set in the dataset and not posted here, so it is
    // saved together with the user's other edits. Edit is called only when the record is not being
    // edited or inserted already. Without a record the table is updated at once.
    Naploz(L("Táska \"feladva\" mező beállítása."));
    if (Taska) {
        if (Taska->State() != dsEdit && Taska->State() != dsInsert)
            Taska->Edit();
        Taska->FieldByName(L("feladva"))->SetAsBoolean(true);
    } else {
        TervixQuery::ExecSQLParams(L("update taska set feladva = true where szam = :szam"), {L("szam")}, {Szam});
    }
    Naploz(L(" - kész."));
}

// Runs the callback, builds all lines, saves the file and sets the mark last, so a posting that
// raised is not marked as done. Returns the full path of the file, or an empty text for a job bag
// that is passed over.
QString SzamlaFajl(int Szam, const QString& Mappa, bool FeladvaBeallitas, const QString& HoldingMappa,
                   const std::function<void(int Szam)>& Visszahivas, TDataSet* Taska, const char* GepnevMezo)
{
    const TMappak mappak{Mappa, HoldingMappa};
    Naploz(L("Számla (új típusú) feladás."));
    FeladasiKonyvtarakNaplozasa(true, mappak);
    // Read even when Taska is given; an unknown key raises here, before any posting file is
    // written.
    const auto sor = TaskaSor(Szam);
    // The editor's record holds the edited values; the calculation comes from the database.
    TDataSet* t = Taska ? Taska : sor.get();
    // Leaves before the callback, so no job, partner or user file is written either and feladva
    // stays as it was.
    if (S(t, "vtsz").trimmed() == L("4997")) {
        Naploz(L("Táska VTSZ miatt nem adjuk fel."));
        return QString();
    }
    // Runs before the invoice lines are checked: with a callback that exports the job, those files
    // are there even if a missing item number then stops the invoice.
    if (Visszahivas)
        Visszahivas(Szam);

    const QString tsz = S(t, "taskaszam");
    Naploz(L("Költséghely előállítása."));
    const QString koltseghely = Koltseghely(I(sor.get(), "munkakod"), tsz, GepnevMezo);

    Naploz(L("Mappa/fájl ellenőrzése."));
    // The same rule as for the job file, so both end up with the same company.
    const QString mappa = I(t, "ceg") != 0 ? HoldingMappa : Mappa;
    const QString nev = FajlNev(L("B"), tsz);

    const auto p = Nyit(L("select p.code, u.nev as ugyintezonev from partner p left join felhasznalo u"
                          " on u.kod = p.ugyintezo where p.code = :kod"),
                        L("kod"), I(t, "partner"));
    const QString ugyintezo = p->Eof() ? QString() : S(p.get(), "ugyintezonev");
    const QDateTime szallitas = DateTimeToQDateTime(t->FieldByName(L("szallitas"))->AsDateTime());
    // The null test keeps a job bag without a delivery date from getting whatever day the
    // conversion of a null yields.
    const QString datum = t->FieldByName(L("szallitas"))->IsNull() ? QString() : szallitas.date().toString(L("yyyy.MM.dd."));
    const TSzamlaSorok mezok{S(t, "partner"), datum, koltseghely, S(t, "userkod"), tsz, ugyintezo};

    Naploz(L("Táska sor felépítése."));
    const auto k = Nyit(L("select nev, kamsa_cikkszam from taskateg where kod = :kod"), L("kod"), I(t, "kateg"));
    const QString katCikk = k->Eof() ? QString() : S(k.get(), "kamsa_cikkszam").trimmed();
    // The job bag's main line cannot be built without the item number of its category, so the
    // posting stops here.
    if (katCikk.isEmpty())
        throw Exception(L("A termék kategória üres, vagy nincs kitöltve a Kamsa cikkszám mező!"));
    QString szoveg = mezok(katCikk, SimaSzam(F(t, "szamlazni")), SimaSzam(F(t, "ear")), S(t, "cim"));

    Naploz(L("További sorok."));
    szoveg += TermekdijSor(t, sor.get(), mezok);
    szoveg += SzamlaTetelSorok(Szam, mezok);

    Naploz(L("Mentés."));
    // Comes after the checks that raise on missing data. Posting the same job bag again replaces
    // its file, as the name holds only the job number.
    FajlIras(mappa, nev, szoveg);
    const QString teljes = QDir(mappa).filePath(nev);
    Naploz(L("Mentve a fájlba: ") + teljes);
    if (FeladvaBeallitas)
        FeladvaJeloles(Szam, Taska);
    Naploz(L("Számla (új típusú) feladás vége."));
    return teljes;
}

}  // namespace

// Uses the machine column kamsakod; a null Taska means that the values are read from the database
// and the mark is written there.
QString SzamlaFeladasUjTipus(int Szam, const QString& Mappa, bool FeladvaBeallitas, const QString& HoldingMappa,
                             const std::function<void(int Szam)>& Visszahivas, TDataSet* Taska)
{
    return SzamlaFajl(Szam, Mappa, FeladvaBeallitas, HoldingMappa, Visszahivas, Taska, "kamsakod");
}

// Writes the invoice file alone: there is no callback and no mark. The one folder is passed for
// both companies, so ceg makes no difference, and the machine is named by revokod.
QString TaskaExportTeszt(int Szam, TDataSet* Taska, const QString& Mappa)
{
    kxfilesystools::ForceDirectoriesEx(Mappa);
    return SzamlaFajl(Szam, Mappa, false, Mappa, nullptr, Taska, "revokod");
}

// The live posting. The folders are read once and copied into the callback, so the job files and
// the invoice file go to the same pair. Both folders are created first, since the job bag's
// company is not known here.
QString SzamlaFeladasKonyvtarakba(int Szam, TDataSet* Taska)
{
    const TMappak m = KonfiguraltMappak();
    kxfilesystools::ForceDirectoriesEx(IncludeTrailingPathDelimiter(m.Fo));
    kxfilesystools::ForceDirectoriesEx(m.Holding);
    return SzamlaFeladasUjTipus(Szam, m.Fo, true, m.Holding, [m](int Kulcs) { TaskaFeladas(Kulcs, m); }, Taska);
}

QString TesztGyoker() { return QDir::temp().filePath(L(TesztMappa)); }

// An empty Gyoker means the test folder under the system's temporary one. The two companies get
// the subfolders Kft and Holding, and the job bag is not marked as handed over.
QString SzamlaFeladasTeszt(int Szam, TDataSet* Taska, const QString& Gyoker)
{
    const QDir g(Gyoker.isEmpty() ? TesztGyoker() : Gyoker);
    const TMappak m{g.filePath(L("Kft")), g.filePath(L("Holding"))};
    kxfilesystools::ForceDirectoriesEx(m.Fo);
    kxfilesystools::ForceDirectoriesEx(m.Holding);
    // The job export of a test run writes into the test folders too, never the live ones.
    return SzamlaFeladasUjTipus(Szam, m.Fo, false, m.Holding, [m](int Kulcs) { TaskaFeladas(Kulcs, m); }, Taska);
}

// The last match wins, as the loop does not stop at the first: "A3" in the list "A3 old", "A3 new"
// gives 1. The search minds case, and no match gives -1.
int NyomtatoIndex(const QStringList& Nyomtatok, const QString& Minta)
{
    int index = -1;
    for (int i = 0; i < Nyomtatok.size(); ++i)
        if (Nyomtatok[i].contains(Minta, Qt::CaseSensitive))
            index = i;
    return index;
}

// Without the setting the word "Alapértelmezett" is searched for, so a printer without it in its
// name is not picked and the index is -1.
int TaskaNyomtatoIndex()
{
    return NyomtatoIndex(qrprinters::PrinterNames(),
                         TervixCommonTools::TervixIniErtek(L("TaskaNyomtato"), L("Alapértelmezett")));
}

int RaklapNyomtatoIndex()
{
    return NyomtatoIndex(qrprinters::PrinterNames(),
                         TervixCommonTools::TervixIniErtek(L("RaklapNyomtato"), L("Alapértelmezett")));
}

// Only the key is passed on, so the files hold the values saved in the table, not edits still open
// in the form. The wait cursor starts after the questions and ends with the function.
void FeladasBtnClick(TDataSet* Taska)
{
    if (!CimRendben(I(Taska, "partner"), 32))
        return;
    if (I(Taska, "ajanlat") <= 0) {
        TervixShowMessage(L("A kiinduló ajánlat nincs megadva!"));
        return;
    }
    TWaitCursor homokora;
    TaskaFeladas(I(Taska, "szam"));
}

// Passes the dataset itself, unlike FeladasBtnClick: the invoice is made from the values being
// edited, and feladva is set in that record. The stops come before anything is written.
void SzamlafeladBtnClick(TDataSet* Taska)
{
    const QString vtsz = S(Taska, "vtsz");
    if (VtszNev(vtsz) == L("Táska-munka")) {
        TervixShowMessage(L("A számla nem adható fel."));
        return;
    }
    if (vtsz.trimmed().isEmpty()) {
        TervixShowMessage(L("Nincs kitöltve a kategória! A számlázási utasítás nem adható fel."));
        return;
    }
    if (!CimRendben(I(Taska, "partner"), FigyelmeztetoIkon))
        return;
    TWaitCursor homokora;
    SzamlaFeladasKonyvtarakba(I(Taska, "szam"), Taska);
}

// Tag 2 posts the job and prints one copy on the configured printer without asking. Otherwise the
// answer of the hook decides: 1 shows the job bag through GuiAdatmodul, 2 posts and prints three
// copies with printer index -1, and any other value does nothing.
void TaskaNyomtatas(TTaskaForm* Form, int Tag)
{
    // Must come first: TaskaFeladas reads the job bag from the table and would otherwise hand over
    // the values from before the edit.
    Form->TaskaMentesEsEllenorzes();
    TDataSet* t = Form->Taska;
    const int szam = I(t, "szam");
    const QString tsz = S(t, "taskaszam");
    const auto lap = [&](int Index, int Peldany) {
        TTervixTaskaBaseForm* f = TaskaRiportValasztas(-1);
        if (!f || !f->Report())
            return;
        TQuickRep* r = f->Report();
        QString hiba;
        r->PrinterSettings.PrinterIndex = Index;
        // Its destructor cleans up on each way out, after a failed Prepare or an exception in
        // Print too. The report is not freed here, so without the reset it would keep the chosen
        // printer.
        struct TVege {
            TTervixTaskaBaseForm* F;
            TQuickRep* R;
            ~TVege()
            {
                F->UnPrepare();
                R->PrinterSettings.PrinterIndex = -1;
            }
        } vege{f, r};
        if (!f->Prepare(tsz, true, hiba, false))
            return;
        for (int i = 0; i < Peldany; ++i)
            r->Print();
    };
    if (Tag == 2) {
        TaskaFeladas(szam);
        lap(TaskaNyomtatoIndex(), 1);
        return;
    }
    // With no hook set the mode is 0 and nothing is printed.
    const int mod = DispatchHooks.NyomtatasiModKerdes ? DispatchHooks.NyomtatasiModKerdes() : 0;
    if (mod == 1) {
        if (GuiAdatmodul)
            GuiAdatmodul->TaskakepMutatas(tsz);
    } else if (mod == 2) {
        TaskaFeladas(szam);
        lap(-1, 3);
    }
}

// Gives the form's print buttons new actions and adds a button for the job posting. Buttons the
// form does not have are skipped.
void MorvakTaskaFormBekotes(TTaskaForm* Form)
{
    const auto atkot = [Form](const char* Nev, std::function<void()> Tennivalo) {
        TButton* b = Form->Gomb(L(Nev));
        if (!b)
            return static_cast<TButton*>(nullptr);
        // Removes all earlier receivers of the click; otherwise the button would run its old
        // action as well as the new one. Form as context ends the new connection when the form is
        // destroyed.
        QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(b, &QPushButton::clicked, Form, [Tennivalo] { Tennivalo(); });
        b->setEnabled(true);
        return b;
    };
    atkot("btnTaskaNyomtatas", [Form] { TaskaNyomtatas(Form, 0); });
    atkot("btnTaskaNyomtatas2", [Form] { TaskaNyomtatas(Form, 0); });
    atkot("TaskaA3btn", [Form] { TaskaNyomtatas(Form, 2); });
    if (QWidget* w = Form->Item(L("lcszamlafeladBtn"))) {
        w->setVisible(true);
        // The job posting's button beside the invoice posting's.
        if (!Form->Gomb(L("FeladasBtn1")) && w->layout()) {
            auto* b = new TButton(w);
            // The name is what the test above looks for, so a second run on the same form adds no
            // second button.
            b->setObjectName(L("FeladasBtn1"));
            b->setText(L("Feladás"));
            w->layout()->addWidget(b);
            QObject::connect(b, &QPushButton::clicked, Form, [Form] {
                // FeladasBtnClick reads fields at once, so it needs an open dataset with a row.
                if (Form->Taska->Active() && !Form->Taska->IsEmpty())
                    FeladasBtnClick(Form->Taska);
            });
        }
    }
}

// The test hook depends on the installation: family 114 runs the whole posting into the test
// folders, the others write only the invoice file into the temporary folder. The form extension is
// registered under the key "114".
void Initialization()
{
    InterfacesHooks.SzamlaFeladasProc = [](TDataSet* Taska) { SzamlafeladBtnClick(Taska); };
    InterfacesHooks.SzamlaFeladasTesztProc = [](TDataSet* Taska) {
        const int szam = I(Taska, "szam");
        if (TNyomdaProfil::Aktualis().Csalad114())
            return SzamlaFeladasTeszt(szam, Taska);
        return TaskaExportTeszt(szam, Taska, QDir::tempPath());
    };
    Taska::TaskaFormKiegeszitok[L("114")] = [](TTaskaForm* Form) { MorvakTaskaFormBekotes(Form); };
}

}  // namespace dmMorvak
