/*
 * Merges the stored participants of a project with the people found through its partner, job bags
 * and quotes, and edits the stored rows. Lista reads the stored rows first and then passes each
 * derived person to TGyujto, which either adds a row or gives a new role to the one already there,
 * so the order of the passes is the order of the list. The display text is put together last, when
 * the roles are complete. Tablaba copies a finished list into an in-memory table. The writing
 * routines work directly on the database, so a list built earlier does not change and has to be
 * read again.
 */
#include "partners/projektresztvevok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <memory>

namespace ProjektResztvevok {

namespace {

const QString Sortores = QStringLiteral("\r\n");

using TervixRovid::Nyit;

QString Mezo(TTervixQuery* q, const char* Nev)
{
    return q->FBN(QLatin1String(Nev))->AsString();
}

// Name, position, e-mail and partner of a user or contact.
void Adatok(TResztvevo& r)
{
    std::unique_ptr<TTervixQuery> q;
    // Both queries return the same five column names, so the reading below serves users and
    // contacts alike; a user gets partner -1 and a null company.
    if (r.tipuskod == rtKontakt)
        q = Nyit(QStringLiteral("select n.nev, n.beosztas, n.email, n.partner, p.company from nev n"
                                " left join partner p on p.code = n.partner where n.kod = :kod"),
                 r.resztvevokod);
    else
        q = Nyit(QStringLiteral("select nev, beosztas, email, -1 as partner, cast(null as text) as company"
                                " from felhasznalo where kod = :kod"),
                 r.resztvevokod);
    // Without a record r keeps its defaults: the person stays on the list with empty texts and
    // partnerkod -1.
    if (q->IsEmpty())
        return;
    r.Nev = Mezo(q.get(), "nev");
    r.beosztas = Mezo(q.get(), "beosztas");
    r.email = Mezo(q.get(), "email");
    // A contact with a null partner gets -1, the same value a user has.
    r.partnerkod = q->FBN(QStringLiteral("partner"))->IsNull() ? -1 : q->FBN(QStringLiteral("partner"))->AsInteger();
    r.partnernev = Mezo(q.get(), "company");
}

// Collects the list and keeps a derived person from appearing twice. A person is identified by
// type and code together: user 5 and contact 5 are two different people.
class TGyujto {
public:
    QList<TResztvevo> Lista;

    // A derived person with one more role; someone already listed only gets the role.
    void Szarmaztatott(int Tipus, int Kod, const QString& Szerep)
    {
        // A code of 0 or less stands for nobody, so the callers pass their fields on without
        // checking them.
        if (Kod <= 0)
            return;
        // The search covers the fixed rows as well. A fixed user 7 who is also the partner's
        // ugyintezo stays one row, keeps Listarol and kod, and gains the role.
        for (TResztvevo& r : Lista)
            if (r.tipuskod == Tipus && r.resztvevokod == Kod) {
                r.Szerepek << TervixCommonTools::CrossTrans(Szerep);
                return;
            }
        TResztvevo r;
        r.tipuskod = Tipus;
        r.resztvevokod = Kod;
        Adatok(r);
        r.Szerepek << TervixCommonTools::CrossTrans(Szerep);
        Lista << r;
    }
};

}  // namespace

QList<TResztvevo> Lista(int ProjektKod)
{
    TGyujto gy;
    std::unique_ptr<TTervixQuery> q = Nyit(
        QStringLiteral(
            "select kod, tipuskod, resztvevokod, megjegyzes from prj_resztvevo where projectkod = :kod order by kod"),
        ProjektKod);
    // Fixed rows are appended directly, without the search in Szarmaztatott, and keep the order of
    // their keys.
    for (; !q->Eof(); q->Next()) {
        TResztvevo r;
        r.Listarol = true;
        r.kod = q->FBN(QStringLiteral("kod"))->AsInteger();
        r.tipuskod = q->FBN(QStringLiteral("tipuskod"))->AsInteger();
        r.resztvevokod = q->FBN(QStringLiteral("resztvevokod"))->AsInteger();
        r.megjegyzes = Mezo(q.get(), "megjegyzes");
        Adatok(r);
        gy.Lista << r;
    }

    // The inner join returns no row for a project without a partner, and both partner roles are
    // then skipped.
    q = Nyit(QStringLiteral("select p.ugyintezo, p.belsos from project pr join partner p on p.code = pr.partnerkod"
                            " where pr.kod = :kod"),
             ProjektKod);
    if (!q->IsEmpty()) {
        gy.Szarmaztatott(rtFelhasznalo, q->FBN(QStringLiteral("ugyintezo"))->AsInteger(), QStringLiteral("Partner ügyintéző"));
        gy.Szarmaztatott(rtFelhasznalo, q->FBN(QStringLiteral("belsos"))->AsInteger(), QStringLiteral("Partner belsős"));
    }
    // Job bags and quotes are opened once and walked several times below; that is why each loop
    // begins with First.
    std::unique_ptr<TTervixQuery> taskak = Nyit(
        QStringLiteral("select szam, taskaszam, cim, userkod, nev, anyaglenev, impnev, imprimalas, impbelso, ertnev,"
                       " ertesites, ertbelso from taska where projectkod = :kod order by szam"),
        ProjektKod);
    std::unique_ptr<TTervixQuery> ajanlatok =
        Nyit(QStringLiteral("select szam, cim, userkod, nev from ajanlat where projectkod = :kod order by szam"),
             ProjektKod);
    // The title helpers read the row their dataset stands on at the time of the call, so they
    // belong inside the loops.
    const auto taskaCim = [&taskak] { return Mezo(taskak.get(), "taskaszam") + QStringLiteral(". ") + Mezo(taskak.get(), "cim"); };
    const auto ajanlatCim = [&ajanlatok] { return Mezo(ajanlatok.get(), "szam") + QStringLiteral(". ") + Mezo(ajanlatok.get(), "cim"); };
    const auto kod = [](TTervixQuery* d, const char* Nev) { return d->FBN(QLatin1String(Nev))->AsInteger(); };
    const auto igaz = [](TTervixQuery* d, const char* Nev) { return d->FBN(QLatin1String(Nev))->AsBoolean(); };

    // Every user pass has to come before the first contact pass, otherwise derived users and
    // contacts would mix in the list.
    for (taskak->First(); !taskak->Eof(); taskak->Next())
        gy.Szarmaztatott(rtFelhasznalo, kod(taskak.get(), "userkod"), QStringLiteral("Táska gyekes: ") + taskaCim());
    for (ajanlatok->First(); !ajanlatok->Eof(); ajanlatok->Next())
        gy.Szarmaztatott(rtFelhasznalo, kod(ajanlatok.get(), "userkod"), QStringLiteral("Ajánlat kalkulátor: ") + ajanlatCim());

    for (ajanlatok->First(); !ajanlatok->Eof(); ajanlatok->Next())
        gy.Szarmaztatott(rtKontakt, kod(ajanlatok.get(), "nev"), QStringLiteral("Ajánlat kontakt: ") + ajanlatCim());
    for (taskak->First(); !taskak->Eof(); taskak->Next())
        gy.Szarmaztatott(rtKontakt, kod(taskak.get(), "nev"), QStringLiteral("Táska kontakt: ") + taskaCim());
    for (taskak->First(); !taskak->Eof(); taskak->Next())
        gy.Szarmaztatott(rtKontakt, kod(taskak.get(), "anyaglenev"), QStringLiteral("Táska anyagleadás: ") + taskaCim());
    // The impnev of a job bag counts as a contact only with imprimalas set and impbelso not set;
    // the next loop treats ertnev the same way with its own two flags.
    for (taskak->First(); !taskak->Eof(); taskak->Next())
        if (igaz(taskak.get(), "imprimalas") && !igaz(taskak.get(), "impbelso"))
            gy.Szarmaztatott(rtKontakt, kod(taskak.get(), "impnev"), QStringLiteral("Táska imprimálás: ") + taskaCim());
    for (taskak->First(); !taskak->Eof(); taskak->Next())
        if (igaz(taskak.get(), "ertesites") && !igaz(taskak.get(), "ertbelso"))
            gy.Szarmaztatott(rtKontakt, kod(taskak.get(), "ertnev"), QStringLiteral("Táska gépindulás: ") + taskaCim());

    for (TResztvevo& r : gy.Lista) {
        // Only a fixed row can be without roles here, since a derived one is created together with
        // its first role. Its text is the note alone.
        if (r.Szerepek.isEmpty()) {
            r.rizsa = r.megjegyzes;
            continue;
        }
        QString szerepek;
        for (const QString& s : r.Szerepek)
            szerepek += QStringLiteral("- ") + s + Sortores;
        // With the note "x" the text is x, an empty line, the dashes, then one "- " line for each
        // role. Without a note trimmed() removes the leading line breaks and the text starts with
        // the dashes; it also drops the break after the last role.
        r.rizsa = (r.megjegyzes + Sortores + Sortores + QStringLiteral("-----------------") + Sortores + szerepek).trimmed();
    }
    return gy.Lista;
}

void Tablaba(const QList<TResztvevo>& Lista, TClientDataSet* Tabla)
{
    // The fields are defined on the first call only, and they must exist before CreateDataSet.
    // Later calls reuse them, so the same table can be filled repeatedly.
    if (Tabla->FieldDefs().Count() == 0) {
        Tabla->FieldDefs().Add(QStringLiteral("Listarol"), ftBoolean);
        for (const char* n : {"tipuskod", "kod", "resztvevokod", "partnerkod"})
            Tabla->FieldDefs().Add(QLatin1String(n), ftInteger);
        for (const char* n : {"Nev", "beosztas", "email", "partnernev"})
            Tabla->FieldDefs().Add(QLatin1String(n), ftString, 200);
        // The note and the role text are memos because the role text grows with every job bag and
        // quote, while the other texts are limited to 200.
        Tabla->FieldDefs().Add(QStringLiteral("megjegyzes"), ftMemo);
        Tabla->FieldDefs().Add(QStringLiteral("rizsa"), ftMemo);
    }
    Tabla->Close();
    Tabla->CreateDataSet();
    for (const TResztvevo& r : Lista) {
        Tabla->Append();
        const auto mezo = [Tabla](const char* Nev) { return Tabla->FieldByName(QLatin1String(Nev)); };
        mezo("Listarol")->SetAsBoolean(r.Listarol);
        mezo("tipuskod")->SetAsInteger(r.tipuskod);
        mezo("kod")->SetAsInteger(r.kod);
        mezo("resztvevokod")->SetAsInteger(r.resztvevokod);
        mezo("partnerkod")->SetAsInteger(r.partnerkod);
        mezo("Nev")->SetAsString(r.Nev);
        mezo("beosztas")->SetAsString(r.beosztas);
        mezo("email")->SetAsString(r.email);
        mezo("partnernev")->SetAsString(r.partnernev);
        mezo("megjegyzes")->SetAsString(r.megjegyzes);
        mezo("rizsa")->SetAsString(r.rizsa);
        Tabla->Post();
    }
    // Appending leaves the table on the last person; the reader should start at the first.
    Tabla->First();
}

bool Fix(int ProjektKod, int Tipus, int ResztvevoKod)
{
    // "select exists" returns one row in either case, so there is a value to convert even when
    // nobody matches.
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select exists (select 1 from prj_resztvevo where projectkod = $1 and tipuskod = $2"
                                    " and resztvevokod = $3)"),
                     {ProjektKod, Tipus, ResztvevoKod})
        .toBool();
}

int Rogzites(int ProjektKod, int Tipus, int ResztvevoKod, const QString& Megjegyzes)
{
    // The check comes before the insert so that the user gets a message fitting the type. The
    // return value is the key of the new row, taken from "returning kod".
    if (Fix(ProjektKod, Tipus, ResztvevoKod))
        throw Exception(Tipus == rtKontakt ? QStringLiteral("A kontakt már szerepel a listán!")
                                           : QStringLiteral("A felhasználó már szerepel a listán!"));
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("insert into prj_resztvevo (projectkod, tipuskod, resztvevokod, megjegyzes, x_ins_user)"
                                    " values ($1, $2, $3, $4, $5) returning kod"),
                     {ProjektKod, Tipus, ResztvevoKod, Megjegyzes.isEmpty() ? QVariant() : QVariant(Megjegyzes),
                      TervixCommonTools::AktUserKod})
        .toInt();
}

void MegjegyzesModositas(int Kod, const QString& Megjegyzes)
{
    // Kod is the key of the prj_resztvevo row, not the code of the person; derived participants
    // carry -1 there and have no note to change.
    GlobalPgConnection->ExecSQL(QStringLiteral("update prj_resztvevo set megjegyzes = $1 where kod = $2"),
                                {Megjegyzes, Kod});
}

void Torles(int Kod)
{
    // Removes the fixed row only. A person whom the partner, a quote or a job bag also brings in
    // comes back as a derived one in the next Lista.
    GlobalPgConnection->ExecSQL(QStringLiteral("delete from prj_resztvevo where kod = $1"), {Kod});
}

}  // namespace ProjektResztvevok
