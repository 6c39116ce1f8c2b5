/*
 * Takes changes to a job bag's order from ms_orders into the job bag, and also handles its
 * template mark, its material charges and the XML job file. Initialization registers the editor
 * page and the hooks through which the rest of the program gets here. The page holds no job data
 * of its own: it works on the editor's two datasets, handed over once after creation, and reloads
 * when the editor announces a loaded job bag. Its buttons pass those datasets or the job bag's
 * number to the functions of VJBTaska, which do the checks, questions and writes. Writes of
 * several steps run in a transaction that becomes a savepoint inside an open one, so they can be
 * nested.
 */
#include "interfaces/nm/vjbtaska.h"

#include "framework/tervixrovid.h"
#include "interfaces/nm/lsspec.h"
#include "interfaces/nm/statuslog.h"
#include "jobsheets/rtaskavjb.h"

#include "base/kxtextfiles.h"
#include "communication/followup/todolezaras.h"
#include "costing/parts/dmvjb.h"
#include "dispatch/labels/cimkek.h"
#include "dispatch/pallets/rraklapazonosito.h"
#include "dispatch/labels/sznyom.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "jobbag/lezaraslog.h"
#include "jobbag/palettalista.h"
#include "jobbag/taska.h"
#include "jobbag/tagstat.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/outtext.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/guidatamodule.h"

#include <QDate>
#include <QDir>

#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <sstream>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace VJBTaska {

// Shared by Valtozasok and the grid of the page, so both see the same rows in the same order.
// Newest first is a rule Teendok builds on: it takes the first fitting row as the valid one.
// Coalesce turns a missing flag into false and a missing status into the empty one, which is left
// out together with NEW. The three keys are compared with plain equality, so a null key finds no
// row.
const char* const ValtozasSQL =
    "select o.*, coalesce(o.quantitychanged = 'Y', false) as bquantitychanged,"
    " coalesce(o.duedatechanged = 'Y', false) as bduedatechanged from ms_orders o where o.lot = :lot"
    " and o.solutionid = :solutionid and o.linenum = :linenum"
    " and coalesce(upper(o.orderstatus), '') not in ('NEW', '') order by o.id desc";

namespace {

constexpr int HibaIkon = 16;

// Throws instead of returning null, so callers can use the result without a check.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(L("Nincs adatbázis kapcsolat!"));
    return c;
}

using TervixRovid::Nyit;

using TervixRovid::S;
// Blanks around the letter and its case do not matter; anything else, an empty field included,
// counts as no.
bool Igen(const QString& s) { return s.trimmed().compare(L("Y"), Qt::CaseInsensitive) == 0; }

QString DatumSzoveg(const QDateTime& d) { return d.date().toString(L("yyyy.MM.dd.")); }

// An edit or insert already under way is kept as it is, with the values entered so far.
void Szerkeszt(TDataSet* d)
{
    if (d->State() != dsEdit && d->State() != dsInsert)
        d->Edit();
}

}  // namespace

// Reduces the rows, which must come newest first, to the one date and one quantity that count.
// Example: row 9 SENT with a new quantity, row 7 SENT with a new date and already processed, row 5
// SENT with a quantity, unprocessed. The result is MennyisegId 9, DatumId 7 with DatumFeldolgozva
// true, and Atugrando 9 and 5; the quantity of row 5 is never used.
TTeendok Teendok(const QList<TValtozas>& Sorok)
{
    TTeendok t;
    for (const TValtozas& v : Sorok) {
        const QString allapot = v.Allapot.trimmed().toUpper();
        if (allapot == L("SENT")) {
            // An Id of 0 means none found yet, so the first hit stays and older rows cannot
            // replace it. A processed row is taken too: it shows that the newest value is already
            // in the job bag and keeps an older, unprocessed one from being applied.
            if (v.MennyisegValtozott && !t.MennyisegId) {
                t.MennyisegId = v.Id;
                t.MennyisegFeldolgozva = v.Feldolgozva;
                t.Mennyiseg = v.Mennyiseg;
            }
            if (v.DatumValtozott && !t.DatumId) {
                t.DatumId = v.Id;
                t.DatumFeldolgozva = v.Feldolgozva;
                t.Datum = v.Datum;
            }
            // The rows chosen above land in this list as well. That does no harm, because
            // ValtozasElfogadas marks those first and a second marking of a processed row changes
            // nothing.
            if (!v.Feldolgozva)
                t.Atugrando << v.Id;
        } else if (allapot == L("CNCL") && !t.VanStorno) {
            // Only the newest cancellation is noted. It does not stop the evaluation, so changes
            // next to it are still collected and the caller decides.
            t.VanStorno = true;
            t.StornoFeldolgozva = v.Feldolgozva;
        }
    }
    return t;
}

// The job bag's lot, solution and line number select its order rows. An unknown job bag gives an
// empty list, not an error. The order of the query is kept, as Teendok needs it.
QList<TValtozas> Valtozasok(int Szam)
{
    const auto t = Nyit(L("select rendszam, solutionid, linenum from taska where szam = :szam"), L("szam"), Szam);
    QList<TValtozas> sorok;
    if (t->Eof())
        return sorok;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L(ValtozasSQL)));
    q->ParamByName(L("lot"))->SetValue(S(t.get(), "rendszam"));
    q->ParamByName(L("solutionid"))->SetValue(t->FieldByName(L("solutionid"))->AsVariant());
    q->ParamByName(L("linenum"))->SetValue(t->FieldByName(L("linenum"))->AsVariant());
    q->Open();
    for (; !q->Eof(); q->Next()) {
        TValtozas v;
        v.Id = q->FieldByName(L("id"))->AsInteger();
        v.Allapot = S(q.get(), "orderstatus");
        v.Feldolgozva = Igen(S(q.get(), "tervixprocessed"));
        v.MennyisegValtozott = q->FieldByName(L("bquantitychanged"))->AsBoolean();
        v.Mennyiseg = q->FieldByName(L("quantity"))->AsFloat();
        v.DatumValtozott = q->FieldByName(L("bduedatechanged"))->AsBoolean();
        // Without a due date in the row, Datum keeps its initial value instead of a converted
        // null.
        if (!q->FieldByName(L("duedate"))->IsNull())
            v.Datum = DateTimeToQDateTime(q->FieldByName(L("duedate"))->AsDateTime());
        sorok << v;
    }
    return sorok;
}

// Switches the processed mark of one row and writes who did it, when and why. True means the row
// was changed; false means it already stood as wanted, and then neither the job bag list nor the
// log is touched. Called within a transaction of the caller, its work is undone together with the
// caller's.
bool ValtozasFeldolgozasJeloles(int Id, const QString& Taskaszam, const QString& Szoveg, bool Visszaallitas)
{
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    // The row lock holds until the transaction ends, so two users marking the same row come one
    // after the other and the second sees the first one's mark. The time comes from the database,
    // not from the workstation.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select tervixprocessed, incidens_taskak, incidens_naplo, localtimestamp as most from ms_orders"
                   " where id = :id for update")));
    q->ParamByName(L("id"))->SetValue(Id);
    q->Open();
    // A row gone since it was listed: the locate's error.
    if (q->Eof())
        throw Exception(L("A keresett tétel nem található!"));
    const bool feldolgozva = Igen(S(q.get(), "tervixprocessed"));
    // Marking needs an unprocessed row and restoring a processed one. With Visszaallitas false and
    // a row already at Y, true differs from false and the call ends here.
    if (feldolgozva != Visszaallitas) {
        // Ended here, so that a failure of its end is not lost in the destructor.
        tr.Commit();
        return false;
    }
    // The brackets make the search exact: [12] is not found inside [112], while a bare 12 would
    // be. A job bag already listed is not added twice.
    const QString jel = L("[") + Taskaszam + L("]");
    QString taskak = S(q.get(), "incidens_taskak");
    if (!taskak.contains(jel))
        taskak = taskak.isEmpty() ? jel : taskak + L(", ") + jel;
    const QString most =
        DateTimeToQDateTime(q->FieldByName(L("most"))->AsDateTime()).toString(L("yyyy.MM.dd. HH:mm:ss"));
    // Entries are added at the end, one to a line. The trim removes the line break that would
    // otherwise stand before the very first entry.
    const QString naplo = (S(q.get(), "incidens_naplo") + L("\r\n") + Szoveg + L(" [") + most + L(" - ")
                           + TervixCommonTools::CurUserData.nev + L("]"))
                              .trimmed();
    c->ExecSQL(L("update ms_orders set tervixprocessed = $1, incidens_taskak = $2, incidens_naplo = $3 where id = $4"),
               {Visszaallitas ? L("N") : L("Y"), taskak, naplo, Id});
    tr.Commit();
    return true;
}

// Applies the newest unprocessed date and quantity to the editor's datasets and marks the rows.
// Returns the summary shown to the user, empty when neither value was rewritten, whether by
// refusal or because nothing called for it.
QString ValtozasElfogadas(TDataSet* Taska, TDataSet* Munka)
{
    const int szam = Taska->FieldByName(L("szam"))->AsInteger();
    const QList<TValtozas> sorok = Valtozasok(szam);
    if (sorok.isEmpty())
        return QString();
    // This is the job bag's own cancelled state and ends the call. A cancellation among the order
    // rows, further down, only leads to a question and is not carried out here.
    if (Taska->FieldByName(L("storno"))->AsBoolean()) {
        TervixErrorMessage(L("Ez a táska már stornózva lett!"), -1, nullptr, false, HibaIkon);
        return QString();
    }
    const TTeendok t = Teendok(sorok);
    if (!t.VanTeendo()) {
        TervixErrorMessage(L("Jelenleg nincs teendő!"), -1, nullptr, false, HibaIkon);
        return QString();
    }
    if (t.VanStorno
        && !TervixQuestion(L("A sorban egy táska/munka stornó is szerepel (feldolgozva: ")
                           + (t.StornoFeldolgozva ? L("igen") : L("nem"))
                           + L("). Ennek ellenére futtatja a módosításokat?")))
        return QString();

    const QString tsz = S(Taska, "taskaszam");
    QString osszegzes;
    // The job bag, its calculation and the marks of the rows change together or not at all.
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    if (t.DatumId && !t.DatumFeldolgozva) {
        Szerkeszt(Taska);
        Taska->FieldByName(L("szallitas"))->SetAsDateTime(QDateTimeToDateTime(t.Datum));
        Taska->Post();
        // The job bag goes straight back into edit state after the post, so the editor can go on
        // working on it.
        Taska->Edit();
        ValtozasFeldolgozasJeloles(t.DatumId, tsz, L("Új dátum: ") + DatumSzoveg(t.Datum), false);
        osszegzes += L("\r\n - Dátum átírva!");
    }
    if (t.MennyisegId && !t.MennyisegFeldolgozva) {
        Szerkeszt(Munka);
        Munka->FieldByName(L("pld"))->SetAsFloat(t.Mennyiseg);
        Munka->Post();
        ValtozasFeldolgozasJeloles(t.MennyisegId, tsz, L("Új pld: ") + FloatToStr(t.Mennyiseg, TFormatSettings()),
                                   false);
        osszegzes += L("\r\n - Példányszám átírva!");
    }
    // Must come after the two blocks above: their rows are in this list too, and marked here first
    // they would get the text of a skipped row in their log. Coming later, they are already
    // processed and the call leaves them alone.
    for (int id : t.Atugrando)
        ValtozasFeldolgozasJeloles(id, tsz, L("Átugorva, van újabb."), false);
    tr.Commit();
    if (!osszegzes.isEmpty())
        TervixShowMessage(osszegzes);
    return osszegzes;
}

// The marking by hand of a single row; date and quantity of the job bag stay untouched. No message
// appears when the row already had the wanted mark.
void KezziJeloles(int Id, const QString& Taskaszam, bool Visszaallitas)
{
    if (ValtozasFeldolgozasJeloles(Id, Taskaszam,
                                   Visszaallitas ? L("Kézzel visszaállítva.") : L("Kézzel feldolgozva."),
                                   Visszaallitas))
        TervixShowMessage(L("Sikeres módosítás!"));
}

// Turns the template mark of the job bag off, or on while taking it from the other job bags with
// the same code, so that one template stays per code. The mark of this job bag is only set in the
// dataset, which is left in edit state without a post; the others are changed in the database at
// once.
void SablonModositas(TDataSet* Taska)
{
    const int szam = Taska->FieldByName(L("szam"))->AsInteger();
    if (Taska->FieldByName(L("sablonkent"))->AsBoolean()) {
        if (TervixQuestion(L("Valóban nem kívánja sablonként használni a táskát?"))) {
            Szerkeszt(Taska);
            Taska->FieldByName(L("sablonkent"))->SetAsBoolean(false);
        }
        return;
    }
    // Other templates of the code are looked up without this job bag. If there are several, the
    // question names the one with the lowest number, but the update below clears them all.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select szam, taskaszam, cim, sablonkent from taska where code = :code and sablonkent"
                   " and szam <> :szam order by szam")));
    q->ParamByName(L("code"))->SetValue(S(Taska, "code"));
    q->ParamByName(L("szam"))->SetValue(szam);
    q->Open();
    if (q->Eof()) {
        Szerkeszt(Taska);
        Taska->FieldByName(L("sablonkent"))->SetAsBoolean(true);
        return;
    }
    if (!TervixQuestion(L("Jelenleg ehhez a Part # a ") + S(q.get(), "taskaszam") + L(". ") + S(q.get(), "cim")
                        + L(" táska a sablon. Átjelöli erre a táskára?")))
        return;
    try {
        TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
        // Every other template of the part number, so that one stays.
        Kapcsolat()->ExecSQL(L("update taska set sablonkent = false where code = $1 and sablonkent and szam <> $2"),
                             {S(Taska, "code"), szam});
        tr.Commit();
    } catch (const std::exception&) {
        TervixErrorMessage(L("Hiba! Az eredeti táska nem módosítható!"));
        return;
    }
    // Reached only when the other templates were cleared; after a failure the function has
    // returned and this job bag keeps its old state.
    Szerkeszt(Taska);
    Taska->FieldByName(L("sablonkent"))->SetAsBoolean(true);
}

// New charges start at state 0 and deleted ones are set to 90; a charge in any other state counts
// as issued and blocks both deleting and rebuilding the list. A null state is not counted.
bool VaneKiadott(int Szam)
{
    return !Nyit(L("select kod from terhel where taska = :szam and not allapot in (0, 90)"), L("szam"), Szam)->Eof();
}

// Sheets to be requested for a part: its sheets divided by the cuts, rounded up. With 1000 sheets
// and 3 cuts, 333.33 becomes 334. The tiny amount subtracted keeps rounding noise from adding a
// sheet: 300.0000000001 gives 300, not 301.
int TerhelesIvek(double Biv, int Vagas)
{
    // No cut defined: the part's sheets go uncut.
    const int vagas = Vagas < 1 ? 1 : Vagas;
    return static_cast<int>(std::ceil(Biv / vagas - 1e-9));
}

// Builds the job bag's charges anew, one for each part of the given calculation. Returns false
// without writing a charge when the user declines or one has been issued. Old charges are
// withdrawn and new ones inserted in one transaction, so a failing insert leaves the old list in
// force.
bool UjTerheles(int Szam, int MunkaKod, const QDateTime& Szallitas)
{
    // The request touches the job bag's material to-do whatever it comes to.
    auto tipusok = TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok);
    TodoLezaras::TaskaTodoTipusHozzaadasa(tipusok, 4);
    ErintettTodoTipusok = tipusok;
    const bool van = !Nyit(L("select terhel.taska from terhel where terhel.taska = :szam"), L("szam"), Szam)->Eof();
    if (van) {
        if (!TervixQuestion(L("Törli az összes utalványt?")))
            return false;
        if (VaneKiadott(Szam)) {
            TervixShowMessage(L("Már van kiadott utalvány, a lista nem törölhető!"));
            return false;
        }
    }
    const auto tagok = Nyit(L("select * from tag where munka = :munka order by kod"), L("munka"), MunkaKod);
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    // The old charges stay in the table at state 90, which VaneKiadott does not count as issued.
    if (van)
        c->ExecSQL(L("update terhel set allapot = 90 where taska = $1"), {Szam});
    const QDateTime ma = QDateTime(QDate::currentDate(), QTime(0, 0));
    // The charge is never dated before today. If today is the 10th, a delivery on the 8th or a
    // missing one gives the 10th at midnight, while a delivery on the 12th is kept.
    const QDateTime datum = Szallitas.isValid() && Szallitas > ma ? Szallitas : ma;
    for (; !tagok->Eof(); tagok->Next()) {
        TDataSet* t = tagok.get();
        const auto f = [t](const char* n) { return t->FieldByName(L(n))->AsFloat(); };
        // Stays empty when there is no GUI data module to describe the part; the charge is written
        // all the same.
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(t, tipus);
        const int vagas = static_cast<int>(std::lround(f("vagas")));
        c->ExecSQL(L("insert into terhel (taska, datum, tag, ok, db, allapot, alap, dbok, x, y, tipus, suly, nev,"
                     " vagottx, vagotty, vagas, szalirany, vjb_cikkszam) values ($1, $2, $3, false, $4, 0, true, 0, $5,"
                     " $6, $7, $8, $9, $10, $11, $12, $13, $14)"),
                   {Szam, datum, t->FieldByName(L("kod"))->AsInteger(), TerhelesIvek(f("biv"), vagas), f("papirx"),
                    f("papiry"), tipus, f("papirsuly"), S(t, "papirnev"), f("vagottx"), f("vagotty"), vagas,
                    S(t, "szi"), S(t, "cikkszam")});
    }
    tr.Commit();
    return true;
}

// Withdraws all charges of the job bag by setting them to 90; no row is removed. True only when
// the update ran, false after a declined question or an issued charge.
bool TerhelesTorles(int Szam)
{
    if (!TervixQuestion(L("Valóban törli az összes utalványt?")))
        return false;
    if (VaneKiadott(Szam)) {
        TervixShowMessage(L("Már van kiadott utalvány, a lista nem törölhető!"));
        return false;
    }
    Kapcsolat()->ExecSQL(L("update terhel set allapot = 90 where taska = $1"), {Szam});
    return true;
}

// Builds the job file in memory from the job bag, its first calculation by kod and that
// calculation's parts. The left join keeps a job bag without a calculation in the result, so the
// error below means that the job bag itself is missing.
QByteArray WSTTartalom(int Szam)
{
    const auto t = Nyit(L("select t.cim, t.rendszam, t.vanborito, t.arab, t.szallitas, m.kod as munkakod, m.pld"
                          " from taska t left join lateral (select * from munka where munka.taska = t.szam"
                          " order by munka.kod limit 1) m on true where t.szam = :szam"),
                        L("szam"), Szam);
    if (t->Eof())
        throw Exception(L("Ismeretlen táska!"));
    const auto tagok =
        Nyit(L("select kotiv from tag where munka = :munka order by kod"), L("munka"), t->FieldByName(L("munkakod"))->AsInteger());
    int ivek = 0;
    // Each part counts with its whole number of forms, but at least one. Parts with 0.5, 2.7 and 4
    // give 1 + 2 + 4 = 7.
    for (; !tagok->Eof(); tagok->Next())
        ivek += std::max(1, static_cast<int>(tagok->FieldByName(L("kotiv"))->AsFloat()));
    const TFormatSettings fs;
    const auto szam = [](qint64 n) { return QString::number(n); };
    TField* szallitas = t->FieldByName(L("szallitas"));

    pugi::xml_document doc;
    // An explicit declaration node makes the file name its encoding; the one pugixml adds by
    // itself gives only the version. It must agree with the encoding passed to save.
    pugi::xml_node dekl = doc.append_child(pugi::node_declaration);
    dekl.append_attribute("version") = "1.0";
    dekl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node gyoker = doc.append_child("VJB_Job");
    // Elements appear in the file in the order of these calls. The text goes in as UTF-8, and
    // pugixml escapes markup characters when saving.
    const auto elem = [&gyoker](const char* Nev, const QString& Ertek) {
        gyoker.append_child(Nev).text().set(Ertek.toUtf8().constData());
    };
    elem("JobTitle", S(t.get(), "cim"));
    elem("JobRedizuroNo", S(t.get(), "rendszam"));
    // With a cover this is the total number of forms, 7 in the case of 7 forms; without one it is
    // 0.
    elem("CoverFeederPos", szam(t->FieldByName(L("vanborito"))->AsBoolean() ? ivek : 0));
    elem("NoOfForms", szam(ivek));
    elem("BarCodeType", L("3"));
    elem("BarCodeDigits", L("10"));
    elem("TotalQty", FloatToStr(t->FieldByName(L("pld"))->AsFloat(), fs));
    elem("DeadLine", szallitas->IsNull() ? QString()
                                         : DateTimeToQDateTime(szallitas->AsDateTime()).date().toString(L("dd.MM.yyyy")));
    elem("CodeReverseOrder", t->FieldByName(L("arab"))->AsBoolean() ? L("1") : L("0"));
    elem("Notes", L("(null)"));
    std::ostringstream ki;
    doc.save(ki, " ", pugi::format_indent, pugi::encoding_utf8);
    return QByteArray::fromStdString(ki.str());
}

// Writes the job file into the given folder, or into the one from the settings when Mappa is
// empty, and returns its path. The name comes from the lot, so a second run for the same lot has
// the same target.
QString WSTFeladas(int Szam, const QString& Mappa)
{
    const QString mappa = Mappa.isEmpty() ? TervixCommonTools::TervixIniErtek(L("WSTDir"), QString()) : Mappa;
    const auto t = Nyit(L("select rendszam from taska where szam = :szam"), L("szam"), Szam);
    // The lot names the file: a path separator or a leading dot in it stays
    // in the folder and visible, a control character becomes a blank.
    QString nev = OutText(t->Eof() ? QString() : S(t.get(), "rendszam")).trimmed();
    // An empty lot would name the hidden ".xml", shared by every such job.
    if (nev.isEmpty())
        throw Exception(L("A(z) %1 számú táskának nincs rendszáma; a feladási fájl neve nem képezhető.").arg(Szam));
    nev.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    if (nev.startsWith(QLatin1Char('.')))
        nev[0] = QLatin1Char('_');
    const QString ut = QDir(mappa).filePath(nev + L(".xml"));
    // The content is built inside the try as well, so an error there gets the same message as a
    // failed write. The exception is passed on, so no caller takes the path of a failed run for a
    // finished file.
    try {
        kxtextfiles::SaveAnsiStringToFile(ut, WSTTartalom(Szam));
    } catch (const std::exception&) {
        TervixErrorMessage(L("A feladás nem sikerült!"));
        throw;
    }
    return ut;
}

}  // namespace VJBTaska

// --- the editor's page

TVJBTaskaForm::TVJBTaskaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName(L("DataSource1"));
    q_valtozas = CreateTervixQuery(this, L(VJBTaska::ValtozasSQL), true, L("id"), L("ms_orders_id_seq"));
    q_valtozas->setObjectName(L("q_valtozas"));
    q_valtozas->SetUpdatingTable(L("ms_orders"));
    dsValtozas = new TDataSource(this);
    dsValtozas->setObjectName(L("dsValtozas"));
    dsValtozas->SetDataSet(q_valtozas);
    setupUi(this);
    // The page of order changes starts hidden; Betoltes shows it only for a job bag that has such
    // rows.
    pc->setCurrentWidget(page_alap);
    pc->setTabVisible(pc->indexOf(page_valtozas), false);
    tvValtozas = PartnerRacs::Nezet(g_valtozas, L("tvValtozas"), dsValtozas,
                                    {{"", "id", "ID"},
                                     {"", "createdon", "Létrehozva"},
                                     {"", "tervixprocessed", "Tervix Processed"},
                                     {"", "solutionid", "SolutionID"},
                                     {"", "lot", "Lot"},
                                     {"", "linenum", "Linenum"},
                                     {"", "description", "Description"},
                                     {"", "orderstatus", "Order status"},
                                     {"", "quantity", "Quantity"},
                                     {"", "bquantitychanged", "Quantity Changed"},
                                     {"", "duedate", "Due Date"},
                                     {"", "bduedatechanged", "Due Date Changed"}});
    tvValtozas->GetColumnByFieldName(L("createdon"))->Properties.DisplayFormat = L("yyyy.mm.dd. hh:nn");
    tvValtozas->GetColumnByFieldName(L("quantity"))->Properties.DisplayFormat = L(",0.####");
    // The form is the context of the connection, so Qt drops it with the form and the captured
    // pointer is not used afterwards.
    const auto kapcs = [this](QPushButton* b, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [f] { f(); });
    };
    kapcs(btnElfogadas, [this] { btnElfogadasClick(); });
    kapcs(btnFrissites, [this] { ValtozasokMegnyitasa(); });
    // The row's ID is read first, because reopening the query loses the position; Locate then
    // returns to the same row, now with its new mark.
    const auto kezzel = [this](bool Vissza) {
        TDataSet* t = DataSource1->DataSet();
        if (!q_valtozas->Active() || q_valtozas->IsEmpty() || !t)
            return;
        const int id = q_valtozas->FieldByName(L("id"))->AsInteger();
        VJBTaska::KezziJeloles(id, t->FieldByName(L("taskaszam"))->AsString(), Vissza);
        ValtozasokMegnyitasa();
        q_valtozas->Locate(L("id"), id, {});
    };
    kapcs(btnFeldolgozott, [kezzel] { kezzel(false); });
    kapcs(btnFeldolgozatlan, [kezzel] { kezzel(true); });
    kapcs(btnElutasitas, [] { TervixErrorMessage(L("EZ A FUNKCIÓ MÉG NINCSEN KÉSZ!")); });
    kapcs(btnSablon, [this] { btnSablonClick(); });
    kapcs(btnWST, [this] { btnWSTClick(); });
    kapcs(btnCodeCim, [this] { btnCodeCimClick(); });
    // Betoltes sets this field read-only for imported job bags, so the click opens it only for the
    // others.
    kapcs(btnBorito, [this] { e_borito->setEnabled(!e_borito->ReadOnly()); });
    kapcs(btnSpecifikacio, [this] {
        TDataSet* t = DataSource1->DataSet();
        if (t && t->Active() && !t->IsEmpty())
            LSSpec::LSSpecMegjelenites(t->FieldByName(L("szam"))->AsInteger());
    });
    kapcs(btnStatus, [this] {
        TDataSet* t = DataSource1->DataSet();
        if (t && t->Active() && !t->IsEmpty())
            Statuslog::StatusLogMegjelenites(t->FieldByName(L("taskaszam"))->AsString());
    });
    kapcs(btnEgyszerusitett, [this] { btnEgyszerusitettClick(); });
    kapcs(btnRaklap, [this] { btnRaklapClick(); });
    // Shared by the buttons whose window needs nothing but the job bag's number as text; without a
    // loaded job bag the click does nothing.
    const auto munkara = [this](void (*Megnyitas)(const QString&)) {
        TDataSet* t = DataSource1->DataSet();
        if (t && t->Active() && !t->IsEmpty())
            Megnyitas(t->FieldByName(L("taskaszam"))->AsString());
    };
    kapcs(btnIvenkenti, [munkara] { munkara(&TagStat::TagStatMegnyitas); });
    kapcs(btnAnyagkovetes, [munkara] { munkara(&PalettaLista::PalettaListaMegnyitas); });
    kapcs(btnKeszre, [munkara] { munkara(&Lezaraslog::LezarasLogMegnyitas); });
    kapcs(btnCimke, [this] { btnCimkeClick(); });
    kapcs(btnKotegcimke, [this] { btnKotegcimkeClick(); });
    // From here on Betoltes runs through the notification list, not through a direct call of the
    // editor.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TVJBTaskaForm::TervixErtesites, L("TervixErtesites")));
}

TVJBTaskaForm::~TVJBTaskaForm() = default;

// Must run before the page can do anything: without a dataset the handlers return at once. The
// page keeps the pointers, so the datasets and the editor have to outlive its use of them.
void TVJBTaskaForm::SetTaskaAdatok(TDataSet* Taska, TDataSet* Munka, TTaskaForm* Form)
{
    DataSource1->SetDataSet(Taska);
    FMunka = Munka;
    FTaskaForm = Form;
}

void TVJBTaskaForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus == seTaskaSzerkesztoBetoltes)
        Betoltes();
}

// The label is not bound to the field, so this has to be called after each load and each change of
// the template mark.
void TVJBTaskaForm::SetSablonkent()
{
    TDataSet* t = DataSource1->DataSet();
    const bool sablon = t && t->Active() && !t->IsEmpty() && t->FieldByName(L("sablonkent"))->AsBoolean();
    lSablon->setText(sablon ? L("SABLON TÁSKA") : L("Nem sablon"));
}

// Closes the query before anything else, so rows of the job bag shown before cannot remain. For a
// job bag that is not imported it stays closed, which is why the callers test Active before
// reading from it.
void TVJBTaskaForm::ValtozasokMegnyitasa()
{
    q_valtozas->Close();
    TDataSet* t = DataSource1->DataSet();
    if (!t || !t->Active() || t->IsEmpty() || !t->FieldByName(L("importalt"))->AsBoolean())
        return;
    q_valtozas->ParamByName(L("lot"))->SetValue(t->FieldByName(L("rendszam"))->AsString());
    q_valtozas->ParamByName(L("solutionid"))->SetValue(t->FieldByName(L("solutionid"))->AsVariant());
    q_valtozas->ParamByName(L("linenum"))->SetValue(t->FieldByName(L("linenum"))->AsVariant());
    q_valtozas->Open();
}

// Fits the page to the loaded job bag. The order data of an imported one is read-only, and copying
// the title into the code is blocked with it. The change query has to be opened before its rows
// can decide whether the page appears and comes to the front.
void TVJBTaskaForm::Betoltes()
{
    TDataSet* t = DataSource1->DataSet();
    const bool van = t && t->Active() && !t->IsEmpty();
    const bool importalt = van && t->FieldByName(L("importalt"))->AsBoolean();
    for (TcxDBTextEdit* e : {e_rendszam, e_code, e_version, e_familycode, e_family, e_nyelv, e_borito, e_linenum})
        e->SetReadOnly(importalt);
    btnCodeCim->setEnabled(van && !importalt);
    SetSablonkent();
    ValtozasokMegnyitasa();
    const bool sorok = q_valtozas->Active() && !q_valtozas->IsEmpty();
    pc->setTabVisible(pc->indexOf(page_valtozas), sorok);
    if (sorok)
        pc->setCurrentWidget(page_valtozas);
}

void TVJBTaskaForm::btnElfogadasClick()
{
    TDataSet* t = DataSource1->DataSet();
    if (!t || !FMunka || !q_valtozas->Active() || q_valtozas->IsEmpty())
        return;
    // Kept because the reopening below moves the cursor. The list is read again only when the date
    // or the quantity was rewritten.
    const int id = q_valtozas->FieldByName(L("id"))->AsInteger();
    const bool kesz = !VJBTaska::ValtozasElfogadas(t, FMunka).isEmpty();
    if (kesz)
        ValtozasokMegnyitasa();
    if (q_valtozas->Active())
        q_valtozas->Locate(L("id"), id, {});
}

void TVJBTaskaForm::btnSablonClick()
{
    TDataSet* t = DataSource1->DataSet();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    VJBTaska::SablonModositas(t);
    SetSablonkent();
}

void TVJBTaskaForm::btnWSTClick()
{
    TDataSet* t = DataSource1->DataSet();
    if (t && t->Active() && !t->IsEmpty())
        VJBTaska::WSTFeladas(t->FieldByName(L("szam"))->AsInteger());
}

void TVJBTaskaForm::btnRaklapClick()
{
    TDataSet* t = DataSource1->DataSet();
    if (!FTaskaForm || !t || !t->Active() || t->IsEmpty())
        return;
    // The print receives only the job bag's number, so the editor's changes are saved and checked
    // first.
    FTaskaForm->TaskaMentesEsEllenorzes();
    RRaklapazonosito::RaklapazonositoNyomtatas(t->FieldByName(L("szam"))->AsInteger());
}

void TVJBTaskaForm::btnCimkeClick()
{
    TDataSet* t = DataSource1->DataSet();
    if (t && t->Active() && !t->IsEmpty())
        Cimkek::CimkekMegnyitas(t->FieldByName(L("szam"))->AsInteger(), TervixCommonTools::CurUserData.nev);
}

void TVJBTaskaForm::btnKotegcimkeClick()
{
    TDataSet* t = DataSource1->DataSet();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    // Offered as the default and overwritten by the dialog; any answer but OK ends here, without a
    // print and without a log entry.
    int pld = 1;
    if (SzNyom::PeldanyszamKerdes(pld) != mrOk)
        return;
    Cimkek::KotegCimkeNyomtatas(t->FieldByName(L("code"))->AsString() + L(" ") + t->FieldByName(L("version"))->AsString(),
                                pld);
    if (GuiAdatmodul)
        GuiAdatmodul->NaploBejegyzes(this, L("TSK"), t->FieldByName(L("szam"))->AsInteger(),
                                     L("Felhasználó: ") + TervixCommonTools::CurUserData.nev,
                                     L("Kötegcímke nyomtatás: ") + QString::number(pld) + L(" db"));
}

// Prints the ordinary job bag sheet with its band switched off. Only the VJB sheet has this
// switch, so any other selected report is refused with an error.
void TVJBTaskaForm::btnEgyszerusitettClick()
{
    if (!FTaskaForm)
        return;
    auto* lap = dynamic_cast<TRTaskaVJBForm*>(TaskaRiportValasztas(-1));
    if (!lap)
        throw Exception(L("Az egyszerűsített táska csak a VJB táskalappal nyomtatható!"));
    lap->SetBandEnabled(false);
    // Switches the band back on when the function is left, also through an exception from the
    // print, so that later full prints are complete.
    TRestoreGuard vissza([lap] { lap->SetBandEnabled(true); });
    FTaskaForm->btnTaskaNyomtatas2Click(false);
}

// Overwrites the code with the title and leaves the dataset in edit state; nothing is posted here.
void TVJBTaskaForm::btnCodeCimClick()
{
    TDataSet* t = DataSource1->DataSet();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    if (t->State() != dsEdit && t->State() != dsInsert)
        t->Edit();
    t->FieldByName(L("code"))->SetAsString(t->FieldByName(L("cim"))->AsString());
}

namespace VJBTaska {

// Creates the page, gives it to the editor as a tab and only then connects it to the editor's
// datasets. The returned pointer does not pass ownership.
TVJBTaskaForm* VJBTaskaFormLetrehozas(TTaskaForm* Form)
{
    auto* f = CreateForm<TVJBTaskaForm>(nullptr);
    // Owned by the editor, which lives as long as the program.
    Form->TelepitesiLap(f, L("infolap"), L("vjbtermekadatok"), L("Termék adatok"));
    f->SetTaskaAdatok(Form->Taska, Form->Munka, Form);
    return f;
}

// Has to run before a job bag editor looks up its extensions or a hook is called, since nothing
// else here registers them. The hooks let the rest of the program reach these functions without
// including this module.
void Initialization()
{
    Taska::TaskaFormKiegeszitok[L("238")] = [](TTaskaForm* Form) { VJBTaskaFormLetrehozas(Form); };
    // Each text the check returns is shown in a message of its own; an empty list shows nothing.
    InterfacesHooks.VJBCheckTagOldalszamProc = [](int Szam, int MunkaKod) {
        for (const QString& u : dmVJB::GetVJBData()->CheckTagOldalszam(Szam, MunkaKod))
            TervixShowMessage(u);
    };
    InterfacesHooks.VJBProofkellProc = [](TDataSet* Taska) { dmVJB::GetVJBData()->GetProofkell(Taska); };
    InterfacesHooks.VJBUjTerhelesProc = [](int Szam, int MunkaKod, const QDateTime& Szallitas) {
        return UjTerheles(Szam, MunkaKod, Szallitas);
    };
    InterfacesHooks.VJBTerhelesTorlesProc = [](int Szam) { return TerhelesTorles(Szam); };
}

}  // namespace VJBTaska
