/*
 * Turns a scanned text into a state change and a description of the pallet. Beolvasas gets the key
 * from Vonalkod, loads the pallet with its instruction, job bag and partner in one query, and
 * leaves early for an unknown or inactive label. Otherwise it builds the lines, sets the state
 * through DiszpoAllapot and picks the destination text from article, carrier and deadline.
 */
#include "dispatch/pallets/palettaallomas.h"

#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/pallets/palettafajl.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <memory>
#include "platform/core/utf8.h"

namespace PalettaAllomas {

namespace {

using TervixRovid::Tr;

QString Szam(TField* F) { return QString::number(F->AsFloat(), 'g', 15); }

}  // namespace

int Vonalkod(const QString& Szoveg)
{
    // " 123 " gives 123; an empty text, "12a" or a number too large for an int gives -1.
    bool ok = false;
    const int k = Szoveg.trimmed().toInt(&ok);
    return ok ? k : -1;
}

TBeolvasas Beolvasas(const QString& Szoveg, int Allapot, const TCelok& Celok, const QDateTime& Most)
{
    TBeolvasas r;
    r.Paletta = Vonalkod(Szoveg);
    // Left joins keep the pallet findable when its instruction, job bag, partner or article row is
    // missing; those fields are then null.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select p.aktiv, p.statusz, p.alap, p.sor, p.csomag, p.darab, t.taskaszam, pa.company as"
                                " megrendelo, t.cim, s.ceg, s.isz, s.varos, s.utca, s.sajat, s.datum,"
                                " coalesce(tc.keszarucikkkod, 0) as keszarucikkkod from palettak p left join szallit s on"
                                " s.kod = p.diszpokod left join taska t on t.szam = s.taskaszam left join partner pa on"
                                " pa.code = t.partner left join taskacikkek tc on tc.kod = s.taskacikk where p.kod ="
                                " :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(r.Paletta);
    q->Open();
    if (q->Eof()) {
        // Eredmeny is still Ismeretlen here, its initial value.
        r.Sorok << L("ISMERETLEN VONALKÓD!");
        return r;
    }
    auto f = [&q](const char* m) { return q->FieldByName(QString::fromLatin1(m)); };
    if (!f("aktiv")->AsBoolean()) {
        r.Eredmeny = TEredmeny::Inaktiv;
        r.Sorok << L("INAKTÍV RAKLAPCÍMKE!");
        return r;
    }
    r.Eredmeny = TEredmeny::Beallitva;
    // A locked pallet only gets this line on top; it goes on to be set like the others.
    if (f("statusz")->AsInteger() == 20)
        r.Sorok << L("Z Á R O L T!");
    const bool sajat = f("sajat")->AsBoolean();
    const QDateTime datum = f("datum")->IsNull() ? QDateTime() : f("datum")->AsVariant().toDateTime();
    r.Sorok << L("Táska: ") + f("taskaszam")->AsString() + L(". ") + f("megrendelo")->AsString() + L(" - ") +
                   f("cim")->AsString()
            << L("Címzett: ") + f("ceg")->AsString()
            << L("Cím: ") + f("isz")->AsString() + L(" ") + f("varos")->AsString() + L(", ") + f("utca")->AsString()
            << L("Szallító: ") + (sajat ? Tr(L("Nyomda")) : Tr(L("Megrendelő")))
            << L("Határidő: ") + (f("datum")->IsNull() ? QString() : DateTimeToStr(f("datum")->AsDateTime()))
            << L("Alap: ") + Szam(f("alap")) + L(" Sor: ") + Szam(f("sor")) + L(" + csomag: ") + Szam(f("csomag")) +
                   L(" + darab: ") + Szam(f("darab"));
    // Reached only by an active pallet, as both refusals have returned above.
    DiszpoAllapot::SetPalettaAllapot(r.Paletta, Allapot);
    r.Keszaru = f("keszarucikkkod")->AsInteger() >= 1;
    if (r.Keszaru) {
        r.Cel = Celok.Keszaru;
    } else {
        // Without a deadline the class is 0, the same as for today.
        const int o = datum.isValid() ? PalettaFajl::SzallitasiNapOsztaly(datum, Most) : 0;
        // Row by carrier, column by day class: sajat true with class 1 picks t[1][1], Nyomda48, by
        // default "KÖVETKEZŐ SAJÁT"; sajat false with class 2 picks Partner.
        const QString* t[2][3] = {{&Celok.Partner24, &Celok.Partner48, &Celok.Partner},
                                  {&Celok.Nyomda24, &Celok.Nyomda48, &Celok.Nyomda}};
        r.Cel = *t[sajat ? 1 : 0][o];
    }
    return r;
}

}  // namespace PalettaAllomas
