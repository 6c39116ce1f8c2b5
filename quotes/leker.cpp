// The job and quote list: its SQL, its calculated fields, the window and
// the pickers.
#include "quotes/leker.h"

#include "base/kxdstools.h"
#include "base/kxvcltools.h"
#include "costing/editor/setflxpap.h"
#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/tagbeagyazas.h"
#include "customfields/cxtervixegyenimezobutton.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/nevek.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/grid/gridexport.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>

#include <cmath>
#include "hooks/jobbaghooks.h"
#include "platform/core/utf8.h"

namespace Leker {

namespace {

// The SQL text with its parameters, built line by line.
struct TEpito {
    // The caller's result, held by reference: each parameter lands in it at once, name and value
    // at the same index of the two lists.
    TipKeres::TParameteresSQL& Cel;
    // Conditions gathered so far, each with its own leading "and". The text can therefore be
    // appended only behind a where clause that already has a condition.
    QString Feltetelek;
    int Szamlalo = 0;

    // A parameter of a fresh name; its ":name".
    QString P(const QVariant& Ertek, const char* Alap = "p")
    {
        // The counter is shared by all prefixes and raised before use, so generated names do not
        // repeat: the first call gives ":p1", the next ":p2", whatever the prefix.
        const QString nev = QLatin1String(Alap) + QString::number(++Szamlalo);
        Cel.Nevek << nev;
        Cel.Ertekek << Ertek;
        return QLatin1Char(':') + nev;
    }
    // A parameter of a given name (the names some of them are given).
    QString Nevvel(const QString& Nev, const QVariant& Ertek)
    {
        // Nothing makes the name unique here, so a given name may be added once per statement. The
        // returned placeholder can be repeated in the SQL text as often as needed.
        Cel.Nevek << Nev;
        Cel.Ertekek << Ertek;
        return QLatin1Char(':') + Nev;
    }
    void Es(const QString& Feltetel) { Feltetelek += QStringLiteral("\n and ") + Feltetel; }
};

// Lower case by ICU, whatever the database's own character type: the typed
// text is lowered the same way (Unicode) before it is bound.
QString Kisbetus(const QString& Kifejezes)
{
    // A null column becomes an empty string, so a comparison yields true or false instead of null,
    // and the cast lets columns that are not text be searched too.
    return QStringLiteral("lower(coalesce(cast(") + Kifejezes + QStringLiteral(" as text), '') collate \"hu-HU-x-icu\")");
}

// The lower-cased column contains the lower-cased text.
QString Tartalmaz(TEpito& e, const QString& Kifejezes, const QString& Szoveg, const char* Nev = "p")
{
    // The pattern is built by SQLLikeMinta and bound as a parameter; the escape clause names the
    // backslash as the character that makes a typed percent sign or underscore literal.
    return Kisbetus(Kifejezes) + QStringLiteral(" like ") +
           e.P(TervixQuery::SQLLikeMinta(Szoveg.toLower(), true, true), Nev) + QStringLiteral(" escape '\\'");
}

QString Egyenlo(TEpito& e, const QString& Kifejezes, const QString& Szoveg)
{
    // Whole-text comparison without regard to case. Because Kisbetus turns null into an empty
    // string, an empty search text finds the rows where the column is empty or null.
    return Kisbetus(Kifejezes) + QStringLiteral(" = ") + e.P(Szoveg.toLower());
}

// A typed whole number; empty or not a number counts as 0.
int Egesz(const QString& Szoveg)
{
    // toInt also gives 0 for a number too large for an int, so "12a" and "99999999999" both end up
    // as 0.
    return Szoveg.trimmed().toInt();
}

bool Kitoltve(const QString& Szoveg)
{
    return !Szoveg.trimmed().isEmpty();
}

double Tort(const QString& Szoveg)
{
    // Accepts a decimal comma and spaces between the thousands: " 1 234,5 " is trimmed, becomes "1
    // 234.5", then "1234.5", and is read as 1234.5. Text that is no number gives 0.
    QString s = Szoveg.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    s.remove(QLatin1Char(' '));
    return s.toDouble();
}

// Conditions that apply to the job bag list. The table taska carries the alias ajanlat there (see
// FromJoinok), which is why bag columns are written with that prefix. Each ticked filter adds one
// condition, so several filters narrow the list together.
void TaskaSzurok(const TLekerSzuro& s, const TLekerKornyezet& k, const TNyomdaProfil& p, TEpito& e)
{
    // The ledger column is asked for under the same switch that puts it into the select list.
    if (s.FokonyviSzla && k.DodezAktiv)
        e.Es(QStringLiteral("ajanlat.tas_dodez_fokonyvi_szam = ") + e.P(s.FokonyviSzlaKod));
    // The custom-field texts are appended raw, not through Es, so each non-empty one has to bring
    // its own leading "and".
    e.Feltetelek += s.EgyeniMezoTaska + s.EgyeniMezoPartner;
    if (s.Keszitette)
        e.Es(QStringLiteral("ajanlat.userkod = ") + e.P(s.KeszitetteKod));
    if (s.Kereskedo)
        e.Es(QStringLiteral("ajanlat.kereskedo = ") + e.P(s.KereskedoKod));
    if (s.Gyartas)
        e.Es(QStringLiteral("ajanlat.utan = ") + e.P(s.GyartasIndex));
    if (s.Fontos)
        e.Es(QStringLiteral("ajanlat.vip"));
    if (s.Visszamondott)
        e.Es(QStringLiteral("ajanlat.storno"));
    if (s.Webshop && p.Csalad1())
        e.Es(QStringLiteral("ajanlat.tirvalesk"));
    if (s.Tipus)
        e.Es(QStringLiteral("ajanlat.utan = ") + e.P(s.TipusIndex));
    if (s.AktivTaska && p.Csalad431())
        e.Es(QStringLiteral("not ajanlat.terv and not ajanlat.storno"));
    // Bag numbers are bound as trimmed text, not converted to integers as the quote numbers are in
    // AjanlatSzurok. An empty upper field turns the range into an exact match.
    if (s.Szam) {
        if (Kitoltve(s.SzamIg))
            e.Es(QStringLiteral("ajanlat.taskaszam between ") + e.P(s.SzamTol.trimmed()) + QStringLiteral(" and ") +
                 e.P(s.SzamIg.trimmed()));
        else
            e.Es(QStringLiteral("ajanlat.taskaszam = ") + e.P(s.SzamTol.trimmed()));
    }
    if (s.Alvallalkozo)
        e.Es(QStringLiteral("exists (select 1 from alvrend where alvrend.taska = ajanlat.taskaszam and alvrend.partner = ") +
             e.P(s.AlvallalkozoKod) + QLatin1Char(')'));
    if (s.Cim)
        e.Es(Tartalmaz(e, QStringLiteral("ajanlat.cim"), s.CimSzoveg));
    if (s.ISBN)
        e.Es(Egyenlo(e, QStringLiteral("ajanlat.isbn"), s.ISBNSzoveg));
    // This table does not exist in every installation. Kornyezet looks for it beforehand, and the
    // conditions below must not name it when it is missing, since the whole statement would then
    // fail.
    const bool cikkek = k.Tablak.contains(QStringLiteral("taskacikkek"));
    // Without the article table no bag can match, so the condition is a plain "false" and the list
    // comes back empty instead of unfiltered.
    if (s.CikkVagyVerzioCim)
        e.Es(cikkek ? QStringLiteral("exists (select 1 from taskacikkek tc where tc.taska = ajanlat.szam and ") +
                          Tartalmaz(e, QStringLiteral("tc.nev"), s.CikkVagyVerzioCimSzoveg) + QLatin1Char(')')
                    : QStringLiteral("false"));
    if (s.FizMod)
        e.Es(Tartalmaz(e, QStringLiteral("ajanlat.fizmod"), s.FizModSzoveg));
    if (s.Cikkszam) {
        // One bound pattern serves up to three columns: the bag's own article number and, where
        // the article table exists, the number and the info text of its articles. The opening
        // bracket is closed in the last Es, so the "or" parts stay together against the other
        // conditions.
        const QString minta = TervixQuery::SQLLikeMinta(s.CikkszamSzoveg.toLower(), true, true);
        const QString par = e.Nevvel(QStringLiteral("cikkszamX"), minta);
        QString f = QStringLiteral("(") + Kisbetus(QStringLiteral("ajanlat.cikkszam")) + QStringLiteral(" like ") + par +
                    QStringLiteral(" escape '\\'");
        if (cikkek)
            f += QStringLiteral(" or exists (select 1 from taskacikkek tc where tc.taska = ajanlat.szam and (") +
                 Kisbetus(QStringLiteral("tc.cikkszam")) + QStringLiteral(" like ") + par + QStringLiteral(" escape '\\' or ") +
                 Kisbetus(QStringLiteral("tc.info")) + QStringLiteral(" like ") + par + QStringLiteral(" escape '\\'))");
        e.Es(f + QLatin1Char(')'));
    }
    if (s.RendSzam) {
        const QString par = e.Nevvel(QStringLiteral("LRENDSZAM"),
                                     TervixQuery::SQLLikeMinta(s.RendSzamSzoveg.toLower(), true, true));
        // The lambda repeats the one LRENDSZAM placeholder for each column, so the value is bound
        // once. The profile setting is checked first; the article table is searched only when that
        // setting is off.
        const auto like = [&](const QString& x) { return Kisbetus(x) + QStringLiteral(" like ") + par + QStringLiteral(" escape '\\'"); };
        if (p.LekerRendelesiSzamCikkszammal())
            e.Es(QStringLiteral("(") + like(QStringLiteral("ajanlat.rendszam")) + QStringLiteral(" or ") +
                 like(QStringLiteral("ajanlat.cikkszam")) + QLatin1Char(')'));
        else if (cikkek)
            e.Es(QStringLiteral("(") + like(QStringLiteral("ajanlat.rendszam")) +
                 QStringLiteral(" or exists (select 1 from taskacikkek tc where tc.taska = ajanlat.szam and ") +
                 like(QStringLiteral("tc.rendszam")) + QStringLiteral("))"));
        else
            e.Es(like(QStringLiteral("ajanlat.rendszam")));
    }
    // The tick on FSCMunka is the value looked for, so an unticked one lists the bags without FSC.
    // The type matters only for FSC jobs, and an empty type adds no condition.
    if (s.FSC) {
        e.Es(QStringLiteral("ajanlat.fsc = ") + e.P(s.FSCMunka));
        if (s.FSCMunka && Kitoltve(s.FSCTipus))
            e.Es(Egyenlo(e, QStringLiteral("ajanlat.fsctipus"), s.FSCTipus));
    }
    if (s.Tervezett)
        e.Es(QStringLiteral("ajanlat.terv"));
    if (s.Allapot)
        e.Es(QStringLiteral("ajanlat.allapot between ") + e.P(s.AllapotTol) + QStringLiteral(" and ") + e.P(s.AllapotIg));
    // The currency filter and the two plate filters exclude each other by the same profile setting
    // that shows or hides their controls in Init.
    if (s.Dev && !p.LekerLemezSzurok())
        e.Es(QStringLiteral("ajanlat.dev = ") + e.P(s.DevKod));
    if (s.Lemez && p.LekerLemezSzurok())
        e.Es(QStringLiteral("ajanlat.lemeztkezelni = ") + e.P(s.LemezKikezelve));
    if (s.Nyomas && p.LekerLemezSzurok())
        e.Es(QStringLiteral("ajanlat.kezeltlemez = ") + e.P(s.NyomasKikezeltrol));
    // The cast drops the time of day, so a delivery at any hour of the last day still falls inside
    // the range.
    if (s.Szallitas)
        e.Es(QStringLiteral("cast(ajanlat.szallitas as date) between ") + e.P(s.SzallitasTol) + QStringLiteral(" and ") +
             e.P(s.SzallitasIg));
    if (s.Anyagleadas)
        e.Es(QStringLiteral("cast(ajanlat.anyagle as date) between ") + e.P(s.AnyagleadasTol) + QStringLiteral(" and ") +
             e.P(s.AnyagleadasIg));
    if (s.Webes)
        e.Es(QStringLiteral("ajanlat.webre"));
}

// Conditions that apply to the quote list, where ajanlat is the real quote table and munka a
// version of it. A condition on munka also removes quotes that have no version, as their joined
// columns are null.
void AjanlatSzurok(const TLekerSzuro& s, TEpito& e)
{
    e.Feltetelek += s.EgyeniMezoAjanlat + s.EgyeniMezoPartner;
    if (s.Cim)
        e.Es(Tartalmaz(e, QStringLiteral("ajanlat.cim"), s.CimSzoveg));
    if (s.CikkVagyVerzioCim)
        e.Es(Tartalmaz(e, QStringLiteral("munka.cim"), s.CikkVagyVerzioCimSzoveg));
    if (s.Keszitette)
        e.Es(QStringLiteral("ajanlat.userkod = ") + e.P(s.KeszitetteKod));
    // The column keeps its time here, so the upper limit is the day after, exclusive: a range up
    // to the 10th becomes "before the 11th" and includes the whole of the 10th.
    if (s.UtolsoVerzio)
        e.Es(QStringLiteral("munka.kelt >= ") + e.P(s.UtolsoVerzioTol) + QStringLiteral(" and munka.kelt < ") +
             e.P(s.UtolsoVerzioIg.addDays(1)));
    // The lower value comes from a spin box, the upper one is typed. With the upper field empty
    // both limits are the same value, which makes it an exact match.
    if (s.Egysegar)
        e.Es(QStringLiteral("munka.kitotal between ") + e.P(s.EgysegarTol) + QStringLiteral(" and ") +
             e.P(Kitoltve(s.EgysegarIg) ? Tort(s.EgysegarIg) : s.EgysegarTol));
    if (s.Kalkulalta)
        e.Es(QStringLiteral("munka.userkod = ") + e.P(s.KalkulaltaKod));
    if (s.BelsoMegj)
        e.Es(Tartalmaz(e, QStringLiteral("munka.memo"), s.BelsoMegjSzoveg));
    if (s.Megrendelonek)
        e.Es(Tartalmaz(e, QStringLiteral("munka.memo2"), s.MegrendelonekSzoveg));
    // Quotes are filtered by a single status, held in the column mod. The upper status belongs to
    // the bag list and is not read here.
    if (s.Allapot)
        e.Es(QStringLiteral("ajanlat.mod = ") + e.P(s.AllapotTol));
    if (s.Alvallalkozo)
        e.Es(QStringLiteral("exists (select 1 from ajanlatok where ajanlatok.munka = munka.kod and ajanlatok.partner = ") +
             e.P(s.AlvallalkozoKod) + QLatin1Char(')'));
    // Quote numbers are integers, so typed text goes through Egesz; text that is no number
    // searches for 0.
    if (s.Szam) {
        if (Kitoltve(s.SzamIg))
            e.Es(QStringLiteral("ajanlat.szam between ") + e.P(Egesz(s.SzamTol)) + QStringLiteral(" and ") +
                 e.P(Egesz(s.SzamIg)));
        else
            e.Es(QStringLiteral("ajanlat.szam = ") + e.P(Egesz(s.SzamTol)));
    }
}

// Conditions shared by both lists. They can be written once because both FROM clauses in
// FromJoinok provide the aliases ajanlat and munka.
void KozosSzurok(const TLekerSzuro& s, const TLekerKornyezet& k, const TNyomdaProfil& p, TEpito& e)
{
    const bool taska = k.Mod != lmAjanlat;
    if (s.IktSzam && p.LekerIktatoSzam())
        e.Es(QStringLiteral("ajanlat.rendszam = ") + e.P(s.IktSzamSzoveg));
    if (s.Ceg)
        e.Es(QStringLiteral("ajanlat.ceg = ") + e.P(s.CegIndex));
    if (s.Megrendelo)
        e.Es(QStringLiteral("ajanlat.partner = ") + e.P(s.MegrendeloKod));
    // A ticked box with no person chosen adds nothing: the form holds -1 until KontaktClick stores
    // a code.
    if (s.Kontakt && s.KontaktKod > 0)
        e.Es(QStringLiteral("ajanlat.nev = ") + e.P(s.KontaktKod));
    if (s.Kategoria)
        e.Es(QStringLiteral("ajanlat.kateg = ") + e.P(s.KategoriaKod));
    // A partner can be tied to a staff member through two columns, ugyintezo and belsos. The
    // "none" option keeps the partners for which neither applies; otherwise one bound code is
    // compared with both columns.
    if (s.Kapcsolattarto) {
        if (s.NincsKapcsolattarto)
            e.Es(QStringLiteral("ajanlat.partner not in (select code from partner where (not x_aktiv and ugyintezo > 0)"
                                " or belsos > 0)"));
        else {
            const QString u = e.P(s.KapcsolattartoKod);
            e.Es(QStringLiteral("ajanlat.partner in (select code from partner where (not x_aktiv and ugyintezo = ") + u +
                 QStringLiteral(") or belsos = ") + u + QLatin1Char(')'));
        }
    }
    if (s.Datum)
        e.Es(QStringLiteral("cast(ajanlat.kelt as date) between ") + e.P(s.DatumTol) + QStringLiteral(" and ") +
             e.P(s.DatumIg));
    // An empty upper field means exactly the given quantity; a filled one makes a range that
    // includes both ends.
    if (s.Peldanyszam) {
        if (Kitoltve(s.PeldanyszamIg))
            e.Es(QStringLiteral("munka.pld between ") + e.P(s.PeldanyszamTol) + QStringLiteral(" and ") +
                 e.P(Egesz(s.PeldanyszamIg)));
        else
            e.Es(QStringLiteral("munka.pld = ") + e.P(s.PeldanyszamTol));
    }
    // The upper limits count only when both are filled. With 210 and 297 as lower values and one
    // upper field empty, the second condition repeats 210 and 297, which leaves exactly that size.
    if (s.Alak) {
        e.Es(QStringLiteral("munka.meretx >= ") + e.P(s.XTol) + QStringLiteral(" and munka.merety >= ") + e.P(s.YTol));
        if (Kitoltve(s.XIg) && Kitoltve(s.YIg))
            e.Es(QStringLiteral("munka.meretx <= ") + e.P(Egesz(s.XIg)) + QStringLiteral(" and munka.merety <= ") +
                 e.P(Egesz(s.YIg)));
        else
            e.Es(QStringLiteral("munka.meretx <= ") + e.P(s.XTol) + QStringLiteral(" and munka.merety <= ") + e.P(s.YTol));
        // Depth is optional and differs from the two other sizes: without an upper limit it stays
        // open upwards.
        if (Kitoltve(s.ZTol)) {
            if (Kitoltve(s.ZIg))
                e.Es(QStringLiteral("munka.meretz between ") + e.P(Egesz(s.ZTol)) + QStringLiteral(" and ") +
                     e.P(Egesz(s.ZIg)));
            else
                e.Es(QStringLiteral("munka.meretz >= ") + e.P(Egesz(s.ZTol)));
        }
    }
    // The pattern is asked for with other flags than in Tartalmaz, hence the separate call. A
    // ticked extent also makes the part condition below appear, even if no part filter is set.
    if (s.Terjedelem)
        e.Es(Kisbetus(QStringLiteral("munka.oldal")) + QStringLiteral(" like ") +
             e.Nevvel(QStringLiteral("LTERJ"), TervixQuery::SQLLikeMinta(s.TerjedelemSzoveg.toLower(), false, true)) +
             QStringLiteral(" escape '\\'"));
    if (s.Koteszet)
        e.Es(Tartalmaz(e, QStringLiteral("munka.kottipus"), s.KoteszetSzoveg));
    if (s.Cimke)
        e.Es(QStringLiteral("exists (select 1 from parttip where parttip.partner = ajanlat.partner and parttip.tipus = ") +
             e.P(s.CimkeKod) + QLatin1Char(')'));
    // The quote list ignores this filter. On the bag list a missing bizfo table gives "false", so
    // nothing is listed.
    if (s.KeszletBizonylat && taska)
        e.Es(k.Tablak.contains(QStringLiteral("bizfo"))
                 ? QStringLiteral("exists (select 1 from bizfo where bizfo.taska = ajanlat.szam)")
                 : QStringLiteral("false"));

    // Part conditions: one part of the version meets every ticked one.
    QStringList tag;
    // From here on the conditions go into a list of their own instead of Es, because they all have
    // to speak about the same row of tag.
    if (s.Gep)
        tag << QStringLiteral("tag.gep = ") + e.P(s.GepKod);
    if (s.NyersMeret)
        tag << QStringLiteral("tag.papirx = ") + e.P(Egesz(s.NyersX)) + QStringLiteral(" and tag.papiry = ") +
                   e.P(Egesz(s.NyersY));
    // Parts of type 3 are left out here and for the weight below; the cover filters further down
    // look at exactly those parts.
    if (s.Anyag)
        tag << Tartalmaz(e, QStringLiteral("tag.papirnev"), s.AnyagSzoveg) + QStringLiteral(" and tag.tipus <> 3");
    if (s.Gm2)
        tag << QStringLiteral("tag.papirsuly = ") + e.P(s.Gm2Ertek) + QStringLiteral(" and tag.tipus <> 3");
    // The cover filters need the general technology as well as the tick, the same condition that
    // shows their controls in Init.
    if (s.BoritoPapir && k.AltalanosTech)
        tag << Tartalmaz(e, QStringLiteral("tag.papirnev"), s.BoritoPapirSzoveg) + QStringLiteral(" and tag.tipus = 3");
    if (s.BoritoGm2 && k.AltalanosTech)
        tag << QStringLiteral("tag.papirsuly = ") + e.P(s.BoritoGm2Ertek) + QStringLiteral(" and tag.tipus = 3");
    if (s.Lakk)
        tag << QStringLiteral("tag.gepilakk1");
    // The profile decides which parts the colour numbers are compared with: type 2 alone, or every
    // type but 3.
    if (s.Szin)
        tag << QStringLiteral("tag.szin1 = ") + e.P(s.Szin1) + QStringLiteral(" and tag.szin2 = ") + e.P(s.Szin2) +
                   (p.Csalad427() ? QStringLiteral(" and tag.tipus = 2") : QStringLiteral(" and tag.tipus <> 3"));
    if (s.Borito && k.AltalanosTech)
        tag << QStringLiteral("tag.szin1 = ") + e.P(s.BoritoSzin1) + QStringLiteral(" and tag.szin2 = ") +
                   e.P(s.BoritoSzin2) + QStringLiteral(" and tag.tipus = 3");
    // All part conditions go into one exists. With a machine and a weight ticked it reads "tag.gep
    // = :p1 and tag.papirsuly = :p2 and tag.tipus <> 3" on one part, so two parts that each meet
    // half of it do not count. With the extent alone, the version merely needs to have a part.
    if (!tag.isEmpty() || s.Terjedelem)
        e.Es(QStringLiteral("exists (select 1 from tag where tag.munka = munka.kod") +
             (tag.isEmpty() ? QString() : QStringLiteral(" and ") + tag.join(QStringLiteral(" and "))) + QLatin1Char(')'));
    // An operation can be a cost line of the version or of one of its parts. Both places are
    // searched with the same bound pattern, and the outer brackets keep the "or" away from the
    // other filters.
    if (s.Muvelet) {
        const QString minta = e.P(TervixQuery::SQLLikeMinta(s.MuveletSzoveg.toLower(), true, true));
        e.Es(QStringLiteral("(exists (select 1 from munkaktg where munkaktg.kod = munka.kod and ") +
             Kisbetus(QStringLiteral("munkaktg.nev")) + QStringLiteral(" like ") + minta +
             QStringLiteral(" escape '\\') or exists (select 1 from tag join tagktg on tagktg.kod = tag.kod"
                            " where tag.munka = munka.kod and ") +
             Kisbetus(QStringLiteral("tagktg.nev")) + QStringLiteral(" like ") + minta + QStringLiteral(" escape '\\'))"));
    }
}

// Builds the select list so that both lists return the names the grid columns and the calculated
// fields rely on. What a quote does not have is filled with an empty value cast to a fixed type. A
// column added to one branch usually needs a counterpart in the other, or code that reads it must
// allow for its absence.
QString SelectLista(const TLekerKornyezet& k, const TNyomdaProfil& p)
{
    const bool taska = k.Mod != lmAjanlat;
    // The quote number is cast to text under the name taskaszam, so code that reads this field
    // gets a string in both modes.
    QString s = (taska ? QStringLiteral("select ajanlat.taskaszam,")
                       : QStringLiteral("select cast(ajanlat.szam as varchar(10)) as taskaszam,")) +
                QStringLiteral(
        " ajanlat.szam, ajanlat.partner, ajanlat.cim, ajanlat.userkod,"
        " partner.company as partnernev, munka.kod, munka.verzio, cast(munka.pld as integer) as pld, munka.elokeszit,"
        " munka.nyomas, munka.oldal, cast(munka.meretx as integer) as meretx, cast(munka.merety as integer) as merety,"
        " cast(munka.meretz as integer) as meretz, munka.memo, munka.osszm2, munka.koteszet, munka.anyag, munka.alvall,"
        " munka.kottipus, munka.suly, ajanlat.egyszerutechmod, munka.fedezet, munka.fedalv, munka.afedezet,");
    // The weight in tdsuly is the bag's own figure when it is above zero, otherwise the calculated
    // weight of the version. For quotes it is the version's weight directly.
    if (taska)
        s += QStringLiteral(
            " allapot.nev as allapotnev, allapot.szin, allapot.nev as munkacim,"
            " cast(ajanlat.ear as double precision) as kitotal, ajanlat.kelt, taskateg.nev as kategnev,"
            " keszito.nev as usernev, kt.nev as kapcsolattarto, kereskedo.nev as kereskedonev, ajanlat.elo,"
            " ajanlat.rendszam, ajanlat.utan, ajanlat.cikkszam, ajanlat.vtsz, ajanlat.isbn, ajanlat.dev,"
            " ajanlat.szamlamemo, ajanlat.ceg as cegkod, cast(ajanlat.anyagle as date) as anyagle, ajanlat.nyomasd,"
            " ajanlat.reszdatum, cast(ajanlat.szallitas as date) as szallitas, ajanlat.lezarasd,"
            " cast(ajanlat.szallido as varchar(50)) as szallido, ajanlat.anyagleido,"
            " cast(ajanlat.szamlazni as integer) as szamlapld, coalesce(ajanlat.xml, '') <> '' as qwtaska,"
            " case when ajanlat.tdsuly > 0 then cast(ajanlat.tdsuly as double precision) else munka.suly end as tdsuly,"
            " ajanlat.terv, ajanlat.problema, ajanlat.storno, ajanlat.allapot");
    else
        s += QStringLiteral(
            " jelzo.nev as allapotnev, jelzo.szin, munka.cim as munkacim,"
            " cast(munka.kitotal as double precision) as kitotal, ajanlat.kelt, taskateg.nev as kategnev,"
            " keszito.nev as usernev, kt.nev as kapcsolattarto, cast('' as varchar(30)) as elo,"
            " cast('' as varchar(100)) as rendszam, 1 as utan, cast('' as varchar(50)) as cikkszam,"
            " cast('' as varchar(20)) as vtsz, cast('' as varchar(50)) as isbn, cast('HUF' as varchar(10)) as dev,"
            " cast('' as text) as szamlamemo, ajanlat.ceg as cegkod, ajanlat.kelt as anyagle, ajanlat.kelt as nyomasd,"
            " ajanlat.kelt as reszdatum, ajanlat.kelt as szallitas, ajanlat.kelt as lezarasd,"
            " cast('' as varchar(50)) as szallido, cast('' as varchar(50)) as anyagleido, 0 as szamlapld,"
            " false as qwtaska, munka.suly as tdsuly");
    // TLekerMezok looks up the fixed, sco, egyeb and arfolyam columns by name under this same
    // profile switch, so the two places have to change together. Other installations get an empty
    // paper category.
    if (p.Csalad431()) {
        s += QStringLiteral(", munka.papirkateg, munka.sco_anyag, munka.sco_alv, munka.sco_muv, munka.fixmuv,"
                            " munka.fixalv, munka.fixanyag, munka.egyeb, munka.arfolyam");
    } else {
        s += QStringLiteral(", cast('' as varchar(100)) as papirkateg");
    }
    // The aliases used here exist only if FromJoinok has added its three colour and machine joins,
    // which it does for the quote list under the same flag.
    if (k.Szinek && !taska)
        s += QStringLiteral(", beliv_szinek.szininfo as beliv_szininfo, egyeb_szinek.szininfo as egyeb_szininfo,"
                            " beliv_gepek.gepinfo as beliv_gepinfo");
    if (taska && p.Csalad238())
        s += QStringLiteral(", ajanlat.familycode as family, ajanlat.koltseghely_nev, ajanlat.code");
    if (p.LekerKategoriaFedezet())
        s += QStringLiteral(", munka.egyeb as egyebfed, munka.kategfed, munka.kulonktg");
    // The earliest release date among the bag's matching terhel rows. As a subselect it cannot
    // multiply the list rows, and where the table is missing an empty timestamp keeps the column
    // in place.
    if (taska && p.Csalad431())
        s += k.Tablak.contains(QStringLiteral("terhel"))
                 ? QStringLiteral(", (select min(terhel.trhl_szabaddatum) from terhel where terhel.taska = ajanlat.szam"
                                  " and terhel.trhl_szabaditas and terhel.allapot < 3) as szabaditas")
                 : QStringLiteral(", cast(null as timestamp) as szabaditas");
    if (taska && p.Csalad251())
        s += QStringLiteral(", ajanlat.dodez_minosites");
    else
        s += QStringLiteral(", cast(' ' as varchar(50)) as dodez_minosites");
    if (taska && k.DodezAktiv)
        s += QStringLiteral(", ajanlat.tas_dodez_fokonyvi_szam");
    // The material columns' places, last as in the run with materials.
    if (p.Csalad431() && !k.Anyaggal)
        s += QStringLiteral(", cast('' as varchar(50)) as tagtipnev, cast('' as varchar(150)) as papirnev,"
                            " cast(0.0 as double precision) as papirsuly, cast(0.0 as double precision) as bruttokg");
    return s;
}

// Supplies the tables behind the aliases used by SelectLista and the filter functions. The partner
// join is an inner one, so a row without a partner is not listed; the other tables in these texts
// are left joins and merely leave their columns null.
QString FromJoinok(const TLekerKornyezet& k)
{
    // The bag table gets the alias ajanlat, which lets the shared select list and filters work
    // unchanged on bags.
    if (k.Mod != lmAjanlat)
        return QStringLiteral(
            "\n from taska ajanlat inner join partner on partner.code = ajanlat.partner"
            "\n left join felhasznalo kt on kt.kod = partner.ugyintezo"
            "\n left join allapot on allapot.kod = ajanlat.allapot"
            "\n left join munka on munka.taska = ajanlat.szam"
            "\n left join felhasznalo keszito on keszito.kod = ajanlat.userkod"
            "\n left join felhasznalo kereskedo on kereskedo.kod = ajanlat.kereskedo"
            "\n left join taskateg on taskateg.kod = ajanlat.kateg");
    // The rule about munka.taska stands in the join, not in the where clause, so a quote with no
    // version of its own still appears with empty version columns. A null taska is read as -1 and
    // counts as a version.
    QString s = QStringLiteral(
        "\n from ajanlat inner join partner on partner.code = ajanlat.partner"
        "\n left join felhasznalo kt on kt.kod = partner.ugyintezo"
        "\n left join jelzo on jelzo.szam = ajanlat.mod"
        // a job bag's calculation keeps its quote's number; it is no version
        "\n left join munka on munka.ajanlat = ajanlat.szam and coalesce(munka.taska, -1) <= 0"
        "\n left join felhasznalo keszito on keszito.kod = munka.userkod"
        "\n left join taskateg on taskateg.kod = ajanlat.kateg");
    // The costing module supplies the three subqueries. Each is joined on the version's code, so
    // more than one row per version from any of them would repeat list rows.
    if (k.Szinek) {
        TGyekData* gy = GetGyekData();
        s += QStringLiteral("\n left join (\n") + gy->Tag_Szinek_Osszevonva_AlapQuery(true, true) +
             QStringLiteral(") beliv_szinek on beliv_szinek.munka = munka.kod");
        s += QStringLiteral("\n left join (\n") + gy->Tag_Szinek_Osszevonva_AlapQuery(true, false) +
             QStringLiteral(") egyeb_szinek on egyeb_szinek.munka = munka.kod");
        s += QStringLiteral("\n left join (\n") + gy->Tag_Gepek_Osszevonva_AlapQuery(true, true) +
             QStringLiteral(") beliv_gepek on beliv_gepek.munka = munka.kod");
    }
    return s;
}

}  // namespace

// Puts the statement together in the order SQL needs: select list, joins, a first where condition,
// the filters, the sort order. It touches no window or query; everything it depends on comes in
// through the three arguments, and the bound values go back beside the text.
TipKeres::TParameteresSQL LekerSQL(const TLekerSzuro& s, const TLekerKornyezet& k, const TNyomdaProfil& p)
{
    TipKeres::TParameteresSQL r;
    // The builder writes its parameters straight into r, so r has to live as long as e, and only
    // the text is left to be set at the end.
    TEpito e{r, {}};
    const bool taska = k.Mod != lmAjanlat;
    QString sql = SelectLista(k, p) + FromJoinok(k);
    if (taska) {
        // The distinct subselect returns each bag once, so a bag with several matching invoices
        // stays a single row. The join also drops the bags with no match, which makes it a filter.
        if (s.Szamlazando)
            sql += QStringLiteral("\n inner join (select distinct szamla.taska from szamla where ") +
                   Tartalmaz(e, QStringLiteral("szamla.nev"), s.SzamlazandoSzoveg) +
                   QStringLiteral(") szlk on szlk.taska = ajanlat.szam");
        // The watched bags of the current user, joined in the same way; the user code comes from
        // the environment and not from the filter panel.
        if (s.Megfigyeltek)
            sql += QStringLiteral("\n inner join (select distinct usertaska.taska from usertaska where usertaska.userkod = ") +
                   e.P(k.UserKod) + QStringLiteral(") figy on figy.taska = ajanlat.szam");
        // This condition also gives the filters something to follow, as each of them starts with
        // "and". The quote branch has no basic condition and uses "where true" for that.
        sql += QStringLiteral("\n where ajanlat.x_aktiv and not ajanlat.tas_keszaru");
        TaskaSzurok(s, k, p, e);
    } else {
        sql += QStringLiteral("\n where true");
        AjanlatSzurok(s, e);
    }
    KozosSzurok(s, k, p, e);
    // The conditions are added after both filter functions have run; up to here they exist only
    // inside the builder.
    sql += e.Feltetelek;
    if (!k.Anyaggal) {
        r.SQL = sql + QStringLiteral("\n order by szam, verzio");
        return r;
    }
    // With materials the list becomes a subquery whose version codes limit the parts that are
    // summed. Parts are grouped by type, paper and weight, so a version with two papers takes two
    // rows, and the left join keeps versions without parts. Gross weight example: 300 g on 700 x
    // 1000 sheets, biv 1000 and vagas 2 give 0.3 * 0.7 * 1.0 * 500 = 105. A zero vagas becomes
    // null, which sum skips.
    r.SQL = QStringLiteral("with lista as (\n") + sql +
            QStringLiteral(
                "\n), tagok as (\n select tag.munka, tagtip.nev as tagtipnev, tag.papirnev, tag.papirsuly,"
                " sum((tag.papirsuly / 1000.0) * (tag.papirx / 1000.0) * (tag.papiry / 1000.0)"
                " * (tag.biv * 1.0 / nullif(tag.vagas, 0))) as bruttokg\n from tag left join tagtip on tagtip.kod = tag.tipus"
                "\n where tag.munka in (select kod from lista)"
                "\n group by tag.munka, tagtip.nev, tag.papirnev, tag.papirsuly\n)"
                "\nselect lista.*, cast(tagok.tagtipnev as varchar(50)) as tagtipnev,"
                " cast(tagok.papirnev as varchar(150)) as papirnev,"
                " cast(tagok.papirsuly as double precision) as papirsuly,"
                " cast(tagok.bruttokg as double precision) as bruttokg"
                "\n from lista left join tagok on tagok.munka = lista.kod"
                "\n order by lista.szam, lista.verzio, tagok.papirnev");
    return r;
}

// ---------------------------------------------------------------- calculated fields

namespace {

// The nearest integer, halves to the even neighbour.
double N(double x)
{
    // nearbyint follows the current rounding mode, by default to the nearest with ties to even:
    // 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(x);
}

double KetTizedes(double x)
{
    // Two decimals with the same tie rule: 0.125 becomes 12.5, then 12, then 0.12.
    return N(x * 100) / 100;
}

double Euro(double x, double Arfolyam)
{
    // Scales to hundredths for the integer step and back again: 1000 at a rate of 400 is 2.5, then
    // 250, then 2.5. It divides by the rate, so callers must rule out zero first, as Szamitas
    // does.
    return double(TervixUtils::BiztonsagosTrunc(x / Arfolyam * 100)) / 100;
}

}  // namespace

// Some technology codes share a name, and for 46, 104 and the default the installation profile
// chooses between two. A code not listed here falls to the default, so a new technology needs its
// own case to show a name of its own.
QString KalkTipusNev(int TechMod, const TNyomdaProfil& Profil)
{
    switch (TechMod) {
    case 1:
    case 43:
        return QStringLiteral("Ofszet");
    case 15:
    case 28:
        return QStringLiteral("Doboz");
    case 40:
        return QStringLiteral("Flexo");
    case 42:
        return QStringLiteral("Digit.");
    case 45:
        return QStringLiteral("Fólia gyártás");
    case 46:
        return Profil.KalkTipusNyomasNelkul() ? QStringLiteral("Nyomás nélkül") : QStringLiteral("Konfekcionálás");
    case 50:
        return QStringLiteral("Info");
    case 51:
        return QStringLiteral("Öntés");
    case 70:
        return QStringLiteral("Kit");
    case 100:
        return QStringLiteral("Boríték");
    case 103:
        return QStringLiteral("Ívesítés");
    case 104:
        return Profil.KalkTipusLegparnas() ? QStringLiteral("Légpárnás") : QStringLiteral("Fólia gyártás");
    default:
        return Profil.Csoport5088() ? QStringLiteral("Multi") : QStringLiteral("Teljes");
    }
}

// Works out one list row from plain numbers, with no data set involved, so the window and
// SzamitottMezok share the same rules. Figures that cannot be worked out are left as empty
// optionals, which Beir then does not write.
TLekerErtekek Szamitas(const TLekerSor& r, const TNyomdaProfil& Profil)
{
    TLekerErtekek v;
    // Example for this block: 1000 + 5000 + 4000 makes an operation cost of 10000. A 20 percent
    // margin gives Fed 2000, material of 5000 with 10 percent gives 5500, subcontracting of 3000
    // with 5 percent gives 3150. Total is 20650 and MuvFed 12000.
    v.muvelet = r.Elokeszit + r.Nyomas + r.Koteszet;
    v.Fed = N(r.Fedezet * v.muvelet / 100);
    // Fed above is the margin alone, whereas the two gross figures here contain the cost and its
    // margin together. That is why Total adds muvelet and Fed but takes these two as they are.
    v.BrAnyag = N((r.AFedezet + 100) * r.Anyag / 100);
    v.BrAlvall = N((r.FedAlv + 100) * r.Alvall / 100);
    v.Total = v.muvelet + v.Fed + v.BrAnyag + v.BrAlvall;
    v.MuvFed = v.muvelet + v.Fed;
    // Unit figures need a positive quantity, otherwise they stay empty and no division takes
    // place. A total of 20650 for 1000 copies gives a unit price of 20.65. Each figure is rounded
    // by itself, so the parts need not add up exactly to ear.
    if (r.Pld > 0) {
        const auto e = [&](double x) { return KetTizedes(x / r.Pld); };
        v.EElo = e(r.Elokeszit);
        v.ENyom = e(r.Nyomas);
        v.EKot = e(r.Koteszet);
        v.EFed = e(v.Fed);
        v.EMuv = e(v.muvelet);
        v.EAlv = e(r.Alvall);
        v.EBrAnyag = e(v.BrAnyag);
        v.EBrAlvall = e(v.BrAlvall);
        v.Eanyag = e(r.Anyag);
        v.ear = e(v.Total);
        v.EMuvFed = e(v.MuvFed);
    }
    static const QString utan[] = {QStringLiteral(" Új "), QStringLiteral(" Utánny."), QStringLiteral(" Mód.Utánny."),
                                   QStringLiteral(" Javítás ")};
    // The range check protects the array index. Sor passes -1 for an empty field, which therefore
    // gets no name.
    if (r.Utan >= 0 && r.Utan <= 3)
        v.utannev = utan[r.Utan];
    v.kalktipus = KalkTipusNev(r.EgyszeruTechMod, Profil);
    // The rest needs the cost columns that are selected for this profile alone; for other profiles
    // their row values are not read at all.
    if (!Profil.Csalad431())
        return v;

    // The fixed costs get their margin first, then one surcharge from the sum of the two
    // percentages. A fixed cost of 1000 with 20 percent margin is 1200; with a sco of 2 and egyeb
    // of 3 it becomes 1200 * 1.05 = 1260. These values are not rounded here.
    double fixmuv = (r.Fedezet + 100) * r.Fixmuv / 100 * (r.ScoMuv + 100 + r.Egyeb) / 100;
    double fixanyag = (r.AFedezet + 100) * r.Fixanyag / 100 * (r.ScoAnyag + 100 + r.Egyeb) / 100;
    double fixalv = (r.FedAlv + 100) * r.Fixalv / 100 * (r.ScoAlv + 100 + r.Egyeb) / 100;
    // Here the two percentages are applied one after the other, each step rounded to a whole
    // number. Taking 12000 with egyeb 3 and sco 2, the inner step gives 12360 and the outer one
    // 12607.2, rounded to 12607.
    const auto brutto = [&](double Sco, double x) { return N((Sco + 100) * N((r.Egyeb + 100) * x / 100) / 100); };
    const double gm = brutto(r.ScoMuv, v.MuvFed), ga = brutto(r.ScoAnyag, v.BrAnyag), gs = brutto(r.ScoAlv, v.BrAlvall);
    // Without a quantity there is no per-thousand figure, without a rate no
    // EUR figure; those fields alone stay empty.
    const bool ezer = r.Pld > 0;
    // Euro divides by the rate, so a zero rate leaves all the EUR fields empty.
    const bool arfolyam = r.Arfolyam != 0;
    std::optional<double> tm, ta, ts;
    if (ezer) {
        // The variable cost is the gross figure less the fixed part, per thousand copies. With
        // 12607 and 1260 for 2000 copies it is 11347 / 2 = 5673.5.
        const double e = r.Pld / 1000.0;
        tm = KetTizedes((gm - fixmuv) / e);
        ta = KetTizedes((ga - fixanyag) / e);
        ts = KetTizedes((gs - fixalv) / e);
    }
    if (arfolyam) {
        v.brFixmuv = Euro(fixmuv, r.Arfolyam);
        v.brFixanyag = Euro(fixanyag, r.Arfolyam);
        v.brFixalv = Euro(fixalv, r.Arfolyam);
        if (ezer) {
            // The three optionals are read only inside this branch, where the quantity check above
            // has filled them.
            v.tovmuv1000eur = Euro(*tm, r.Arfolyam);
            v.tovanyag1000eur = Euro(*ta, r.Arfolyam);
            v.tovalv1000eur = Euro(*ts, r.Arfolyam);
            // The sum is converted as a whole, so it can differ by a cent from the sum of the
            // three converted figures.
            v.tov1000eur = Euro(*tm + *ta + *ts, r.Arfolyam);
        }
    }
    return v;
}

// Finds the fields once, so calculating a row needs no search by name. The source columns are
// looked up with FieldByName, as a row cannot be worked out without them. The pointers belong to
// the data set, so this object must not outlive its fields.
TLekerMezok::TLekerMezok(TDataSet* d, bool Csalad431) : FDataSet(d), FCsalad431(Csalad431)
{
    const auto m = [d](const char* Nev) { return d->FieldByName(QLatin1String(Nev)); };
    FElokeszit = m("elokeszit");
    FNyomas = m("nyomas");
    FKoteszet = m("koteszet");
    FAnyag = m("anyag");
    FAlvall = m("alvall");
    FFedezet = m("fedezet");
    FAFedezet = m("afedezet");
    FFedAlv = m("fedalv");
    FPld = m("pld");
    FUtan = m("utan");
    FEgyszeruTechMod = m("egyszerutechmod");
    // The same profile switch decides whether SelectLista returns these columns. If the flag and
    // the select list disagreed, the lookup would fail here.
    if (Csalad431) {
        FFixmuv = m("fixmuv");
        FFixanyag = m("fixanyag");
        FFixalv = m("fixalv");
        FScoMuv = m("sco_muv");
        FScoAnyag = m("sco_anyag");
        FScoAlv = m("sco_alv");
        FEgyeb = m("egyeb");
        FArfolyam = m("arfolyam");
    }
    // The calculated fields, where they are (a data set of the row alone
    // has none).
    const auto c = [d](const char* Nev) { return d->FindField(QLatin1String(Nev)); };
    Fmuvelet = c("muvelet");
    FFed = c("Fed");
    FBrAnyag = c("BrAnyag");
    FBrAlvall = c("BrAlvall");
    FTotal = c("Total");
    FMuvFed = c("MuvFed");
    FEElo = c("EElo");
    FENyom = c("ENyom");
    FEKot = c("EKot");
    FEFed = c("EFed");
    FEMuv = c("EMuv");
    FEAlv = c("EAlv");
    FEBrAnyag = c("EBrAnyag");
    FEBrAlvall = c("EBrAlvall");
    FEanyag = c("Eanyag");
    Fear = c("ear");
    FEMuvFed = c("EMuvFed");
    Futannev = c("utannev");
    Fkalktipus = c("kalktipus");
    // These pointers are needed by Beir for this profile only; MezokLetrehozasa creates the
    // matching fields under the same condition.
    if (Csalad431) {
        FbrFixmuv = c("brFixmuv");
        FbrFixanyag = c("brFixanyag");
        FbrFixalv = c("brFixalv");
        Ftovmuv1000eur = c("tovmuv1000eur");
        Ftovanyag1000eur = c("tovanyag1000eur");
        Ftovalv1000eur = c("tovalv1000eur");
        Ftov1000eur = c("tov1000eur");
    }
}

// Copies the current row into plain numbers for Szamitas. It reads through the stored pointers, so
// the result belongs to whatever row the data set stands on at the time of the call.
TLekerSor TLekerMezok::Sor() const
{
    TLekerSor r;
    r.Elokeszit = FElokeszit->AsFloat();
    r.Nyomas = FNyomas->AsFloat();
    r.Koteszet = FKoteszet->AsFloat();
    r.Anyag = FAnyag->AsFloat();
    r.Alvall = FAlvall->AsFloat();
    r.Fedezet = FFedezet->AsFloat();
    r.AFedezet = FAFedezet->AsFloat();
    r.FedAlv = FFedAlv->AsFloat();
    r.Pld = FPld->AsInteger();
    // An empty value must not read as 0, because 0 has a name of its own in Szamitas; -1 lies
    // outside the table and leaves the name blank.
    r.Utan = FUtan->IsNull() ? -1 : FUtan->AsInteger();
    r.EgyszeruTechMod = FEgyszeruTechMod->AsInteger();
    if (FCsalad431) {
        r.Fixmuv = FFixmuv->AsFloat();
        r.Fixanyag = FFixanyag->AsFloat();
        r.Fixalv = FFixalv->AsFloat();
        r.ScoMuv = FScoMuv->AsFloat();
        r.ScoAnyag = FScoAnyag->AsFloat();
        r.ScoAlv = FScoAlv->AsFloat();
        r.Egyeb = FEgyeb->AsFloat();
        r.Arfolyam = FArfolyam->AsFloat();
    }
    return r;
}

// Writes one row's results into the calculated fields. Field names are passed along with the
// pointers just for the case that a pointer is null.
void TLekerMezok::Beir(const TLekerErtekek& v) const
{
    // A missing calculated field raises as the name search does.
    const auto kell = [this](TField* f, const char* Nev) {
        // The constructor stores null for a calculated field it did not find. Searching by name
        // again at this point raises the usual error with the field's name instead of using a null
        // pointer.
        return f ? f : FDataSet->FieldByName(QLatin1String(Nev));
    };
    const auto be = [&kell](TField* f, double x, const char* Nev) { kell(f, Nev)->SetAsFloat(x); };
    // An empty optional is skipped entirely: nothing is written, and a missing field goes
    // unnoticed in that case.
    const auto opt = [&be](TField* f, const std::optional<double>& x, const char* Nev) {
        if (x)
            be(f, *x, Nev);
    };
    be(Fmuvelet, v.muvelet, "muvelet");
    be(FFed, v.Fed, "Fed");
    be(FBrAnyag, v.BrAnyag, "BrAnyag");
    be(FBrAlvall, v.BrAlvall, "BrAlvall");
    be(FTotal, v.Total, "Total");
    be(FMuvFed, v.MuvFed, "MuvFed");
    opt(FEElo, v.EElo, "EElo");
    opt(FENyom, v.ENyom, "ENyom");
    opt(FEKot, v.EKot, "EKot");
    opt(FEFed, v.EFed, "EFed");
    opt(FEMuv, v.EMuv, "EMuv");
    opt(FEAlv, v.EAlv, "EAlv");
    opt(FEBrAnyag, v.EBrAnyag, "EBrAnyag");
    opt(FEBrAlvall, v.EBrAlvall, "EBrAlvall");
    opt(FEanyag, v.Eanyag, "Eanyag");
    opt(Fear, v.ear, "ear");
    opt(FEMuvFed, v.EMuvFed, "EMuvFed");
    kell(Futannev, "utannev")->SetAsString(v.utannev);
    kell(Fkalktipus, "kalktipus")->SetAsString(v.kalktipus);
    // For other profiles these fields do not exist, so they must not be asked for.
    if (FCsalad431) {
        opt(FbrFixmuv, v.brFixmuv, "brFixmuv");
        opt(FbrFixanyag, v.brFixanyag, "brFixanyag");
        opt(FbrFixalv, v.brFixalv, "brFixalv");
        opt(Ftovmuv1000eur, v.tovmuv1000eur, "tovmuv1000eur");
        opt(Ftovanyag1000eur, v.tovanyag1000eur, "tovanyag1000eur");
        opt(Ftovalv1000eur, v.tovalv1000eur, "tovalv1000eur");
        opt(Ftov1000eur, v.tov1000eur, "tov1000eur");
    }
}

TLekerSor SorAdatai(TDataSet* d, bool Csalad431)
{
    // Works on a data set without the calculated fields as well, since the constructor tolerates
    // their absence and Sor does not use them.
    return TLekerMezok(d, Csalad431).Sor();
}

void SzamitottMezok(TDataSet* d, const TNyomdaProfil& Profil)
{
    // Looks the fields up afresh on each call, which suits a single row. The window keeps one
    // TLekerMezok for all rows instead.
    const TLekerMezok m(d, Profil.Csalad431());
    m.Beir(Szamitas(m.Sor(), Profil));
}

}  // namespace Leker

// ---------------------------------------------------------------- the window

namespace Leker {

// Both hooks are set from outside this unit, and MegnyitasClick checks each before calling it, so
// an unset one simply does nothing.
std::function<void(int AjanlatSzam, int Verzio)> AjanlatSzerkesztoMegnyitasProc;
std::function<bool()> AjanlatSzerkesztoLathatoProc;

// Chooses the format by the file extension, whatever its case, and returns the name really
// written, which callers should show to the user. For "lista.xls" that is "lista.xlsx".
QString ExportFajlba(TDataSet* Lista, const QString& FajlNev)
{
    const QString kit = QFileInfo(FajlNev).suffix().toLower();
    QString nev = FajlNev;
    // The default covers ".xlsx" as well as unknown or missing extensions; in those cases the
    // given name is kept as it is.
    TGridExportFormat f = gefXlsx;
    if (kit == QLatin1String("html"))
        f = gefHtml;
    else if (kit == QLatin1String("csv"))
        f = gefTabText;
    else if (kit == QLatin1String("xls"))
        // The old spreadsheet format is written as XLSX, under its own extension.
        nev = FajlNev.left(FajlNev.size() - 3) + QStringLiteral("xlsx");
    // A grid made for the export, with a column for every field of the list.
    TcxGrid racs;
    TDataSource forras;
    forras.SetDataSet(Lista);
    TcxGridDBTableView* v = CreateGridView(&racs, QStringLiteral("ExportView"), &forras, {});
    kxdevextools::RecreateGridColumns(v);
    gridexport::ExportGrid(*v, f, nev);
    return nev;
}

namespace {

// Pairs a field of the list with its display label.
struct TCimke {
    const char* Mezo;
    const char* Felirat;
};

// Used once by MezokLetrehozasa. A name that the current statement does not return is passed over,
// so the table may hold columns that exist for some profiles only.
const TCimke MezoCimkek[] = {
    {"taskaszam", "Táskaszám"}, {"szam", "Szám"}, {"verzio", "Verzió"}, {"partner", "TervixID"},
    {"partnernev", "Megrendelő"}, {"cim", "Cím"}, {"munkacim", "Alcím"}, {"kelt", "Kelt"},
    {"oldal", "Terjedelem"}, {"pld", "Pld"}, {"elokeszit", "Előkészítés"}, {"nyomas", "Nyomás"},
    {"koteszet", "Kötészet"}, {"anyag", "Anyag"}, {"alvall", "Alvállalkozó"}, {"kitotal", "Kiajánlott ár"},
    {"kottipus", "Kötészet"}, {"suly", "Nettó terméksúly"}, {"szamlapld", "Számlázandó"}, {"allapotnev", "Állapot"},
    {"cikkszam", "Cikkszám"}, {"memo", "Belső"}, {"kategnev", "Termék kategória"}, {"usernev", "Készítette"},
    {"szallitas", "Határidő"}, {"kapcsolattarto", "Kapcsolattartó"}, {"papirkateg", "Papír kategória"},
};

// Describes a calculated number field: its name, label, display format and whether it is offered
// as visible.
struct TSzamitott {
    const char* Mezo;
    const char* Felirat;   // empty: the field's name
    const char* Formatum;
    bool Lathato;
};

// The names have to match those TLekerMezok searches for, as Beir raises an error when it has a
// value for a field that is missing. The prefixes "brFix" and "tov" also carry meaning:
// MezokLetrehozasa leaves such fields out for some profiles.
const TSzamitott SzamitottMezoLista[] = {
    {"muvelet", "Művelet", ",###", true},          {"MuvFed", "Bruttó művelet", ",###", true},
    {"BrAnyag", "Bruttó anyag", ",###", true},     {"BrAlvall", "Bruttó alv.", ",###", true},
    {"Total", "", ",###", true},                   {"EElo", "Előkészítés", ",##0.00", true},
    {"ENyom", "Nyomás", ",##0.00", true},          {"EKot", "Kötészet", ",##0.00", true},
    {"EMuv", "Művelet", ",##0.00", true},          {"EMuvFed", "Bruttó művelet", ",##0.00", true},
    {"brFixmuv", "Fix művelet EUR", ",##0.00", true}, {"brFixanyag", "Fix anyag EUR", ",##0.00", true},
    {"brFixalv", "Fix alv EUR", ",##0.00", true},
    {"tovmuv1000eur", "Vált. műv. ktg EUR/1000 pld", ",##0.00", true},
    {"tovanyag1000eur", "Vált. anyag EUR/1000 pld", ",##0.00", true},
    {"tovalv1000eur", "Vált. alv. ktg EUR/1000 pld", ",##0.00", true},
    {"tov1000eur", "Változó ktg EUR/1000 pld", ",##0.00", true},
    {"Eanyag", "Anyag", ",##0.00", true},          {"EBrAnyag", "Bruttó anyag", ",##0.00", true},
    {"EAlv", "Alvállalkozó", ",##0.00", true},     {"EBrAlvall", "Bruttó alv.", ",##0.00", true},
    {"ear", "Egységár", ",##0.00", true},          {"EFed", "", ",##0.00", false},
    {"Fed", "", ",###", false},
};

}  // namespace

}  // namespace Leker

// Creates the two queries and their data sources, then calls Init, which binds the grids to them.
// The profile is copied once, so the window works with the same settings for its whole life.
TLekerForm::TLekerForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FProfil(std::make_unique<TNyomdaProfil>(TNyomdaProfil::Aktualis())),
      FStilusok(std::make_unique<TKXDevexStyleList>())
{
    SetPosition(poScreenCenter);
    // The list query starts without a text; SetSQL supplies one at each run.
    qLista = CreateTervixQuery(this, QString());
    qLista->setObjectName(QStringLiteral("qLista"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(qLista);
    const bool csalad1 = FProfil->Csalad1();
    // One profile reads the type name as a column of tag and has a second machine with its
    // colours. The others get tipusnev from the calculated field below, so the parts grid finds a
    // field of that name either way.
    qTagok = CreateTervixQuery(
        this, csalad1 ? QStringLiteral("select tag.oldal, tag.tipus, tag.megj, tag.szin1, tag.szin2, tag.papirnev,"
                                       " tag.papirsuly, gep.nev as gepnev, tag.tipusnev, tag.szin12, tag.szin22,"
                                       " gep2.nev as gep2nev from tag left join gep on gep.kod = tag.gep"
                                       " left join gep gep2 on gep2.kod = tag.gep2 where tag.munka = :kod order by tag.kod")
                      : QStringLiteral("select tag.oldal, tag.tipus, tag.megj, tag.szin1, tag.szin2, tag.papirnev,"
                                       " tag.papirsuly, gep.nev as gepnev from tag left join gep on gep.kod = tag.gep"
                                       " where tag.munka = :kod order by tag.kod"));
    qTagok->setObjectName(QStringLiteral("qTagok"));
    if (!csalad1) {
        // The part type's description as a text field of its own.
        qTagok->AddAllFields();
        qTagok->AddCalcField(QStringLiteral("tipusnev"), TWideStringField::Create, 100);
        // Runs for each part row. Without the GUI data module the description is written as an
        // empty text.
        qTagok->OnCalcFields = [](TDataSet* d) {
            QString t;
            if (GuiAdatmodul)
                GuiAdatmodul->TagTipusLeiras(d, t);
            d->FieldByName(QStringLiteral("tipusnev"))->SetAsString(t);
        };
    }
    dsTagok = new TDataSource(this);
    dsTagok->SetDataSet(qTagok);
    // Init comes last because it uses both data sources and adds listeners to the list query.
    Init();
}

TLekerForm::~TLekerForm() = default;

// The SQL must return the key in its first column and the text in its second. Item data holds the
// key, which Szuro reads back through currentData, so the visible text can change without
// affecting the filters.
void TLekerForm::ComboFeltoltes(QComboBox* Combo, const QString& SQL, const QVariant& Alap)
{
    Combo->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
    q->Open();
    for (; !q->Eof(); q->Next())
        Combo->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsVariant());
    // findData gives -1 for an unknown default, which max turns into the first item. On an empty
    // list there is nothing to select and the combo stays blank.
    Combo->setCurrentIndex(std::max(0, Combo->findData(Alap)));
}

// Sets up the parts of the window that do not depend on the mode: grids, event handlers, filter
// lists and what the installation profile shows or hides. What differs between bags and quotes
// follows in InitLeker, which has to be called before the first run.
void TLekerForm::Init()
{
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    const TNyomdaProfil& p = *FProfil;

    // The list's columns; those an installation never uses are left out.
    struct TOszlop {
        const char* Nev;
        const char* Mezo;
        const char* Felirat;
        // False means the column is not created at all, which is different from a hidden one:
        // later lookups by name then return null and need a check.
        bool Kell;
    };
    const bool csalad431 = p.Csalad431();
    // Asked once and kept, so the grid column, the ledger group and the SQL environment agree with
    // each other.
    FDodezAktiv = TervixTaskaBtn::DodezKapcsolatAktiv();
    const TOszlop oszlopok[] = {
        {"colTaskaszam", "taskaszam", "Szám", true},
        {"colSzam", "szam", "Szám", true},
        {"colVerzio", "verzio", "Verzió", true},
        {"colPartnerNev", "partnernev", "Megrendelő", true},
        {"colCim", "cim", "Munka címe", true},
        {"colMunkaCim", "munkacim", "Verzió cím", true},
        {"colX", "meretx", "X", true},
        {"colY", "merety", "Y", true},
        {"colZ", "meretz", "Z", true},
        {"colPld", "pld", "Mennyiség", true},
        {"colKottipus", "kottipus", "Kötészet", true},
        {"colOldal", "oldal", "Terjedelem", true},
        {"colKelt", "kelt", "Kelt", true},
        {"colAllapot", "allapotnev", "Állapot", true},
        {"colSzallitas", "szallitas", "Határidő", true},
        {"colQW", "qwtaska", "QW rendelés", true},
        {"colKalkTipus", "kalktipus", "Típus", true},
        {"colTagTipNev", "tagtipnev", "Tag típus", csalad431},
        {"colPapirNev", "papirnev", "Papír", csalad431},
        {"colBruttoKg", "bruttokg", "Brutó kg", csalad431},
        {"colRendszam", "rendszam", p.LekerRaktariSzam() ? "Raktári szám" : "Rendelési szám", true},
        {"colUtannev", "utannev", "Gyártás", true},
        {"colElo", "elo", "Előzmény", true},
        {"colSzamlapld", "szamlapld", "Számlázandó", true},
        {"colMuvelet", "muvelet", "Művelet", true},
        {"colMuvFed", "MuvFed", "Bruttó művelet", true},
        {"colBrAnyag", "BrAnyag", "Bruttó anyag", true},
        {"colBrAlvall", "BrAlvall", "Bruttó alv.", true},
        {"colTotal", "Total", "Total", true},
        {"colEar", "ear", "Egységár", true},
        {"colKitotal", "kitotal", "Kiajánlott ár", true},
        {"colPapirKateg", "papirkateg", "Papír kategória", csalad431},
        {"colSzabaditas", "szabaditas", "Szabadítás", csalad431},
        {"colFixMuv", "brFixmuv", "Fix művelet - EUR", csalad431},
        {"colFixAnyag", "brFixanyag", "Fix anyag - EUR", csalad431},
        {"colFixAlv", "brFixalv", "Fix alv - EUR", csalad431},
        {"colTov1000", "tov1000eur", "Vált. ktg EUR/1000", csalad431},
        {"colSubledger", "koltseghely_nev", "Subledger", p.Csalad238()},
        {"colCsaladNev", "family", "Család név", p.Csalad238()},
        {"colCode", "code", "Cikkszám (Code)", p.Csalad238()},
        {"colFokonyv", "tas_dodez_fokonyvi_szam", "Főkönyvi szám", FDodezAktiv},
        {"colSzin", "szin", "", true},
    };
    TGridColumns TableView1Oszlopok;
    for (const TOszlop& o : oszlopok)
        if (o.Kell)
            TableView1Oszlopok.push_back({QLatin1String(o.Mezo), QString::fromUtf8(o.Felirat), QLatin1String(o.Nev)});
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), dsLista, TableView1Oszlopok);
    TableView1->SetColumnsCustomized(true);
    // The view is made read-only as a whole, so opening and choosing a row are left to the
    // handlers below.
    kxdevextools::SetGridViewReadOnly(TableView1);
    // The colour column stays in the view but hidden; the style handler reads the row's colour
    // through the field szin.
    TableView1->FindItemByName(QStringLiteral("colSzin"))->SetVisible(false);
    if (!csalad431)
        btnAnyagokkal->setVisible(false);
    // The material columns appear after a run with materials, when SetSQL turns them on. The null
    // check is needed because they are created for one profile only.
    for (const char* n : {"colTagTipNev", "colPapirNev", "colBruttoKg"})
        if (TcxGridDBColumn* c = TableView1->FindItemByName(QLatin1String(n)))
            c->SetVisible(false);

    // The state's colour and a deadline already past.
    TableView1->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                           TcxStyle*& AStyle) {
        // A style that is already set is kept, and rows that carry no data, such as group rows,
        // are left alone.
        if (!c || !r.IsData() || AStyle)
            return;
        const int rec = r.RecordIndex();
        if (c->Name() == QLatin1String("colAllapot")) {
            // A null colour or -1 means the status has no colour, so the cell keeps its normal
            // look.
            const QVariant szin = TableView1->DataController()->Values(rec, QStringLiteral("szin"));
            if (!szin.isNull() && szin.toInt() != -1)
                AStyle = FStilusok->ForceGetStyleByColor(TColor(szin.toInt()), nullptr);
        } else if (c->Name() == QLatin1String("colSzallitas")) {
            const QVariant d = TableView1->DataController()->Values(rec, QStringLiteral("szallitas"));
            // A missing deadline is treated as today and so is not marked. The comparison is
            // strict: a deadline of yesterday is coloured, today's is not.
            const QDate nap = d.isNull() ? QDate::currentDate() : d.toDate();
            if (nap < QDate::currentDate())
                AStyle = FStilusok->ForceGetStyleByColor(TColor(0x8080FF), nullptr);
        }
    };
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        // Marked as handled before the row is opened, so the flag is set whichever way
        // MegnyitasClick returns.
        AHandled = true;
        MegnyitasClick();
    };
    ElemzoGrid1->InitFrame(cxGrid1, this, false);

    TGridColumns TagokViewOszlopok = {{"tipusnev", "Típus"}, {"oldal", "Oldal"}, {"gepnev", "Gép"}, {"szin1", "E."},
                                      {"szin2", "H."}, {"papirnev", "Papír"}, {"papirsuly", "Súly"}};
    // These columns exist only in the query text chosen for the same profile in the constructor.
    if (p.Csalad1())
        TagokViewOszlopok.insert(TagokViewOszlopok.end(), {{"gep2nev", "Gép2"}, {"szin12", "E."}, {"szin22", "H."}});
    TagokView = CreateGridView(cxGridTagok, QStringLiteral("TagokView"), dsTagok, TagokViewOszlopok);
    TagokView->SetColumnsCustomized(true);
    kxdevextools::SetGridViewReadOnly(TagokView);
    // Opening and scrolling can both report the same row; TagokFrissitese compares the version
    // code and skips the second query.
    qLista->AfterScroll.AddListener([this](TDataSet*) { TagokFrissitese(); });
    qLista->AfterOpen.AddListener([this](TDataSet*) { TagokFrissitese(); });
    // The remembered code is reset together with the parts query, so the next list loads its parts
    // even if it starts on the same version.
    qLista->AfterClose.AddListener([this](TDataSet*) {
        qTagok->Close();
        FTagokKod = -1;
    });

    // The filter panel's lists and its starting values.
    const int user = TervixCommonTools::AktUserKod;
    const QString felhasznalok = QStringLiteral("select kod, nev from felhasznalo order by nev, kod");
    for (const char* n : {"cmbKeszitette", "cmbKapcsolattarto", "cmbKereskedo", "cmbKalkulalta"})
        ComboFeltoltes(Elem<QComboBox>(n), felhasznalok, user);
    const QString partnerek = QStringLiteral("select code, company from partner where not x_aktiv order by company, code");
    ComboFeltoltes(Elem<QComboBox>("cmbMegrendelo"), partnerek, QVariant());
    ComboFeltoltes(Elem<QComboBox>("cmbAlvallalkozo"), partnerek, QVariant());
    ComboFeltoltes(Elem<QComboBox>("cmbKategoria"), QStringLiteral("select kod, nev from taskateg order by nev, kod"),
                   QVariant());
    ComboFeltoltes(Elem<QComboBox>("cmbCimke"),
                   QStringLiteral("select kod, nev from tervixszotar where szuro = 'ptipus' order by nev, kod"),
                   QVariant());
    ComboFeltoltes(Elem<QComboBox>("cmbGep"), QStringLiteral("select kod, nev from gep where aktiv order by nev, kod"),
                   QVariant());
    ComboFeltoltes(Elem<QComboBox>("cmbDev"), QStringLiteral("select dev, dev from dev order by dev"),
                   QStringLiteral("HUF"));
    // The position in this list is the value compared with ajanlat.utan, so the order must not
    // change. It is also the order of the names in Szamitas; the type combo continues the same
    // numbering with 4, 5 and 6.
    const QStringList gyartas = {QStringLiteral("Új munka"), QStringLiteral("Változatlan utánnyomás"),
                                 QStringLiteral("Módosított utánnyomás"), QStringLiteral("Javítás")};
    Elem<QComboBox>("cmbGyartas")->addItems(gyartas);
    Elem<QComboBox>("cmbTipus")->addItems(gyartas + QStringList{QStringLiteral("Altáska"), QStringLiteral("Grafikai"),
                                                                dmKonstansok::TaskaUtanNev(6)});
    Elem<QComboBox>("cmbTipus")->setCurrentIndex(0);
    TervixCommonTools::CegComboFeltoltes(Elem<QComboBox>("cmbCeg"), QString(), nullptr);
    // The creation and last-version ranges cover the past 365 days up to today, while the delivery
    // and material ranges start as today alone. None of them filters until its box is ticked.
    const QDate ma = QDate::currentDate();
    for (const char* n : {"deDatumTol", "deUtolsoVerzioTol"})
        Elem<QDateEdit>(n)->setDate(ma.addDays(-365));
    for (const char* n : {"deDatumIg", "deUtolsoVerzioIg", "deSzallitasTol", "deSzallitasIg", "deAnyagleTol",
                          "deAnyagleIg"})
        Elem<QDateEdit>(n)->setDate(ma);

    // Installation settings.
    Elem<QCheckBox>("cbAktivTaska")->setVisible(csalad431);
    // Hiding a box also switches its filter off, because Szuro does not count a hidden tick.
    Elem<QCheckBox>("cbWebshop")->setVisible(p.Csalad1());
    for (const char* n : {"cbIktSzam", "edIktSzam"})
        Elem<QWidget>(n)->setVisible(p.LekerIktatoSzam());
    // The currency controls and the plate controls take each other's place, in line with the
    // conditions in TaskaSzurok.
    for (const char* n : {"cbDev", "cmbDev"})
        Elem<QWidget>(n)->setVisible(!p.LekerLemezSzurok());
    for (const char* n : {"cbLemez", "cbKikezelve", "cbNyomas", "cbKikezeltrol"})
        Elem<QWidget>(n)->setVisible(p.LekerLemezSzurok());
    if (p.LekerRaktariSzam())
        Elem<QCheckBox>("cbRendSzam")->setText(QStringLiteral("Raktári szám:"));
    if (p.LekerSzallitasElkeszul())
        Elem<QCheckBox>("cbSzallitas")->setText(QStringLiteral("Elkészül:"));
    const bool altalanos = TervixCommonTools::VanAltalanosTechnologia();
    for (const char* n : {"cbBoritoPapir", "edBoritoPapir", "cbBoritoGm2", "seBoritoGm2", "cbBorito", "seBoritoSzin1",
                          "seBoritoSzin2"})
        Elem<QWidget>(n)->setVisible(altalanos);
    // The outside accounting link's table comes with that link.
    QVariant fokonyv;
    // to_regclass answers null for a table that does not exist instead of raising an error, so the
    // check itself cannot fail on that account. The combo is then left empty.
    if (FDodezAktiv)
        TervixQuery::GetSQLValue(QStringLiteral("select cast(to_regclass('dodez_fokonyvi_szamok') as text)"), QString(),
                                 fokonyv);
    if (!fokonyv.isNull())
        ComboFeltoltes(Elem<QComboBox>("cmbFokonyviSzla"),
                       QStringLiteral("select libfksz_kod, libfksz_kod from dodez_fokonyvi_szamok order by libfksz_kod"),
                       QVariant());

    // The custom-field buttons of job bags, quotes and partners.
    TLayoutControl* lc = lcEgyeniMezo;
    TLayoutGroup* g = nullptr;
    cxTervixEgyeniMezoButton::EgyeniMezoButtonLetrehozas(this, lc->Root(), QStringLiteral("taska"),
                                                         FEgyeniMezoGomb_Taska, g, false, QString(), 0);
    cxTervixEgyeniMezoButton::EgyeniMezoButtonLetrehozas(this, lc->Root(), QStringLiteral("ajanlat"),
                                                         FEgyeniMezoGomb_Ajanlat, g, false, QString(), 0);
    cxTervixEgyeniMezoButton::EgyeniMezoButtonLetrehozas(this, lc->Root(), QStringLiteral("partner"),
                                                         FEgyeniMezoGomb_Partner, g, false,
                                                         QStringLiteral("Partner egyéni mezők"), 0);

    connect(btnStart, &QPushButton::clicked, this, [this] { SetSQL(false); });
    connect(btnAnyagokkal, &QPushButton::clicked, this, [this] { SetSQL(true); });
    connect(btnMegnyitas, &QPushButton::clicked, this, [this] { MegnyitasClick(); });
    connect(btnKivalaszt, &QPushButton::clicked, this, [this] { KivalasztClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { ExportClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { SzurokClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] { BeallitasokClick(); });
    connect(btnKontakt, &QPushButton::clicked, this, [this] { KontaktClick(); });
    connect(Elem<QCheckBox>("cbKontakt"), &QCheckBox::toggled, this, [this] { KontaktPipaValtozas(); });
    // Called once by hand, as no toggle has happened yet, to bring the label and the button in
    // line with the box.
    KontaktPipaValtozas();
    // Nothing has been listed so far; SetSQL enables the export once there are rows.
    btnExport->setEnabled(false);
}

// Switches the window to job bags or quotes: which columns, filter groups and status lists are
// shown and which earlier choices are dropped. Every mode but lmAjanlat works on the bag list. It
// runs no query, so the caller can still preset filters before SetSQL.
void TLekerForm::InitLeker(TLekeresMod ALekeresMod)
{
    LekeresMod = ALekeresMod;
    KivalasztottTaskaSzam.clear();
    const bool taska = LekeresMod != lmAjanlat;
    const TNyomdaProfil& p = *FProfil;
    for (const char* n : {"colSubledger", "colCsaladNev"})
        if (TcxGridDBColumn* c = TableView1->FindItemByName(QLatin1String(n)))
            c->SetVisible(!taska);
    Elem<QWidget>("grpFokonyv")->setVisible(taska && FDodezAktiv);
    if (TcxGridDBColumn* c = TableView1->FindItemByName(QStringLiteral("colFokonyv")))
        c->SetVisible(taska);
    // FSzinek is what Kornyezet passes on as Szinek, so the grid columns and the SQL joins appear
    // together. The test for 1 keeps a repeated call in quote mode from adding the three columns
    // again.
    if (taska) {
        FSzinek = 0;
    } else if ((p.LekerSzinOszlopok() || TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/beliv_szinek"))) &&
               FSzinek != 1) {
        FSzinek = 1;
        AddGridColumns(TableView1, {{"beliv_szininfo", "Belív színek"}, {"egyeb_szininfo", "Egyéb színek"},
                                    {"beliv_gepinfo", "Belív gépek"}});
    }
    for (const char* n : {"grpAjanlat"})
        Elem<QWidget>(n)->setVisible(!taska);
    Elem<QWidget>("grpTaska")->setVisible(taska);
    // These columns are created for every profile, so the result of the lookup is used without a
    // check.
    for (const char* n : {"colVerzio", "colMunkaCim"})
        TableView1->FindItemByName(QLatin1String(n))->SetVisible(!taska);
    if (FEgyeniMezoGomb_Taska)
        FEgyeniMezoGomb_Taska->setVisible(taska);
    if (FEgyeniMezoGomb_Ajanlat)
        FEgyeniMezoGomb_Ajanlat->setVisible(!taska);
    // For this profile the first list is limited by a date range from the start, the bag's
    // creation date or the quote's last version.
    if (p.Csalad1())
        Elem<QCheckBox>(taska ? "cbDatum" : "cbUtolsoVerzio")->setChecked(true);
    // A contact person chosen earlier is forgotten, so the filter does not carry over into the new
    // mode.
    KivalasztottKontakt = -1;
    KontaktPipaValtozas();
    btnExport->setEnabled(false);
    Elem<QCheckBox>("cbCikkVerzioCim")
        ->setText(TervixCommonTools::CrossTrans(taska ? QStringLiteral("Táska cikk:") : QStringLiteral("Verzió cím:")));
    // The first column of each query is the value bound by the status filter, so it has to be the
    // key that ajanlat.allapot or ajanlat.mod stores.
    ComboFeltoltes(Elem<QComboBox>("cmbAllapot"),
                   taska ? QStringLiteral("select kod, nev from allapot order by kod")
                         : QStringLiteral("select szam, nev from jelzo order by szam"),
                   QVariant());
    // Code 99 is preselected when it exists, otherwise the first item. Only the bag list uses a
    // status range, so this combo is hidden for quotes.
    ComboFeltoltes(Elem<QComboBox>("cmbAllapotIg"), QStringLiteral("select kod, nev from allapot order by kod"), 99);
    Elem<QWidget>("cmbAllapotIg")->setVisible(taska);
    SetWiki(taska ? QStringLiteral("taska_listazas") : QStringLiteral("ajanlatok_listazasa_listazas"));
    // Hidden by default; a picker function has to show it again after this call.
    btnKivalaszt->setVisible(false);
}

// Copies the state of the filter panel into a plain structure, values included even when their box
// is not ticked. Which of them count, and in which mode, is decided in LekerSQL.
Leker::TLekerSzuro TLekerForm::Szuro() const
{
    Leker::TLekerSzuro s;
    const auto pipa = [this](const char* n) {
        // isHidden is true for a box hidden by itself, not for one whose window or panel is not
        // showing. The ticks therefore count while the filter panel is folded away, and also when
        // a picker runs the list before the window appears.
        const QCheckBox* c = Elem<QCheckBox>(n);
        return c->isChecked() && !c->isHidden();
    };
    const auto szoveg = [this](const char* n) { return Elem<QLineEdit>(n)->text(); };
    const auto kod = [this](const char* n) { return Elem<QComboBox>(n)->currentData().toInt(); };
    const auto datum = [this](const char* n) { return Elem<QDateEdit>(n)->date(); };
    const auto egesz = [this](const char* n) { return Elem<QSpinBox>(n)->value(); };
    const auto tort = [this](const char* n) { return Elem<QDoubleSpinBox>(n)->value(); };
    s.FokonyviSzla = pipa("cbFokonyviSzla");
    s.FokonyviSzlaKod = Elem<QComboBox>("cmbFokonyviSzla")->currentData().toString();
    const bool taska = LekeresMod != lmAjanlat;
    // The custom-field buttons write ready SQL conditions, given the column that holds the
    // record's key. Only the button of the current mode is asked; the partner's button serves
    // both.
    if (taska && FEgyeniMezoGomb_Taska)
        FEgyeniMezoGomb_Taska->SQLFeltetel_Generalas_Alap(QStringLiteral("ajanlat.szam"), s.EgyeniMezoTaska);
    if (!taska && FEgyeniMezoGomb_Ajanlat)
        FEgyeniMezoGomb_Ajanlat->SQLFeltetel_Generalas_Alap(QStringLiteral("ajanlat.szam"), s.EgyeniMezoAjanlat);
    if (FEgyeniMezoGomb_Partner)
        FEgyeniMezoGomb_Partner->SQLFeltetel_Generalas_Alap(QStringLiteral("ajanlat.partner"), s.EgyeniMezoPartner);
    s.Keszitette = pipa("cbKeszitette");
    s.KeszitetteKod = kod("cmbKeszitette");
    s.Kereskedo = pipa("cbKereskedo");
    s.KereskedoKod = kod("cmbKereskedo");
    s.Gyartas = pipa("cbGyartas");
    // The list was filled without item data, so the position itself is the value; the type combo
    // below works the same way.
    s.GyartasIndex = Elem<QComboBox>("cmbGyartas")->currentIndex();
    s.Fontos = pipa("cbFontos");
    s.Visszamondott = pipa("cbVisszamondott");
    s.Webshop = pipa("cbWebshop");
    s.AktivTaska = pipa("cbAktivTaska");
    s.Tervezett = pipa("cbTervezett");
    s.Webes = pipa("cbWebes");
    s.Megfigyeltek = pipa("cbMegfigyeltek");
    s.KeszletBizonylat = pipa("cbKeszletBizonylat");
    s.Tipus = pipa("cbTipus");
    s.TipusIndex = Elem<QComboBox>("cmbTipus")->currentIndex();
    s.Szam = pipa("cbSzam");
    s.SzamTol = szoveg("edSzamTol");
    // Upper limits are passed on as text, since an empty field has a meaning of its own that a
    // number could not express.
    s.SzamIg = szoveg("edSzamIg");
    s.Alvallalkozo = pipa("cbAlvallalkozo");
    s.AlvallalkozoKod = kod("cmbAlvallalkozo");
    s.Cim = pipa("cbCim");
    s.CimSzoveg = szoveg("edCim");
    s.ISBN = pipa("cbISBN");
    s.ISBNSzoveg = szoveg("edISBN");
    s.CikkVagyVerzioCim = pipa("cbCikkVerzioCim");
    s.CikkVagyVerzioCimSzoveg = szoveg("edCikkVerzioCim");
    s.FizMod = pipa("cbFizMod");
    s.FizModSzoveg = szoveg("edFizMod");
    s.Cikkszam = pipa("cbCikkszam");
    s.CikkszamSzoveg = szoveg("edCikkszam");
    s.RendSzam = pipa("cbRendSzam");
    s.RendSzamSzoveg = szoveg("edRendSzam");
    s.FSC = pipa("cbFSC");
    // This box is a value and not a switch: unticked, it asks for the bags without FSC. The two
    // plate values further down are read in the same way.
    s.FSCMunka = Elem<QCheckBox>("cbFSCMunka")->isChecked();
    s.FSCTipus = szoveg("edFSCTipus");
    s.Allapot = pipa("cbAllapot");
    s.AllapotTol = kod("cmbAllapot");
    s.AllapotIg = kod("cmbAllapotIg");
    s.Dev = pipa("cbDev");
    s.DevKod = Elem<QComboBox>("cmbDev")->currentData().toString();
    s.Lemez = pipa("cbLemez");
    s.LemezKikezelve = Elem<QCheckBox>("cbKikezelve")->isChecked();
    s.Nyomas = pipa("cbNyomas");
    s.NyomasKikezeltrol = Elem<QCheckBox>("cbKikezeltrol")->isChecked();
    s.Szallitas = pipa("cbSzallitas");
    s.SzallitasTol = datum("deSzallitasTol");
    s.SzallitasIg = datum("deSzallitasIg");
    s.Anyagleadas = pipa("cbAnyagleadas");
    s.AnyagleadasTol = datum("deAnyagleTol");
    s.AnyagleadasIg = datum("deAnyagleIg");
    s.Szamlazando = pipa("cbSzamlazando");
    s.SzamlazandoSzoveg = szoveg("edSzamlazando");
    s.UtolsoVerzio = pipa("cbUtolsoVerzio");
    s.UtolsoVerzioTol = datum("deUtolsoVerzioTol");
    s.UtolsoVerzioIg = datum("deUtolsoVerzioIg");
    s.Egysegar = pipa("cbEgysegar");
    s.EgysegarTol = tort("seEgysegarTol");
    s.EgysegarIg = szoveg("edEgysegarIg");
    s.Kalkulalta = pipa("cbKalkulalta");
    s.KalkulaltaKod = kod("cmbKalkulalta");
    s.BelsoMegj = pipa("cbBelsoMegj");
    s.BelsoMegjSzoveg = szoveg("edBelsoMegj");
    s.Megrendelonek = pipa("cbMegrendelonek");
    s.MegrendelonekSzoveg = szoveg("edMegrendelonek");
    s.IktSzam = pipa("cbIktSzam");
    s.IktSzamSzoveg = szoveg("edIktSzam");
    s.Ceg = pipa("cbCeg");
    s.CegIndex = Elem<QComboBox>("cmbCeg")->currentIndex();
    s.Megrendelo = pipa("cbMegrendelo");
    s.MegrendeloKod = kod("cmbMegrendelo");
    s.Kontakt = pipa("cbKontakt");
    // The contact person comes from the form's own field, as the panel shows just the name in a
    // label.
    s.KontaktKod = KivalasztottKontakt;
    s.Kategoria = pipa("cbKategoria");
    s.KategoriaKod = kod("cmbKategoria");
    s.Kapcsolattarto = pipa("cbKapcsolattarto");
    s.NincsKapcsolattarto = Elem<QCheckBox>("cbNincsKapcsolattarto")->isChecked();
    s.KapcsolattartoKod = kod("cmbKapcsolattarto");
    s.Datum = pipa("cbDatum");
    s.DatumTol = datum("deDatumTol");
    s.DatumIg = datum("deDatumIg");
    s.Peldanyszam = pipa("cbPeldanyszam");
    s.PeldanyszamTol = egesz("sePldTol");
    s.PeldanyszamIg = szoveg("edPldIg");
    s.Alak = pipa("cbAlak");
    s.XTol = egesz("seXTol");
    s.YTol = egesz("seYTol");
    s.XIg = szoveg("edXIg");
    s.YIg = szoveg("edYIg");
    s.ZTol = szoveg("edZTol");
    s.ZIg = szoveg("edZIg");
    s.Terjedelem = pipa("cbTerjedelem");
    s.TerjedelemSzoveg = szoveg("edTerjedelem");
    s.Koteszet = pipa("cbKoteszet");
    s.KoteszetSzoveg = szoveg("edKoteszet");
    s.Cimke = pipa("cbCimke");
    s.CimkeKod = kod("cmbCimke");
    s.Gep = pipa("cbGep");
    s.GepKod = kod("cmbGep");
    s.NyersMeret = pipa("cbNyersMeret");
    s.NyersX = szoveg("edNyersX");
    s.NyersY = szoveg("edNyersY");
    s.Anyag = pipa("cbAnyag");
    s.AnyagSzoveg = szoveg("edAnyag");
    s.Gm2 = pipa("cbGm2");
    s.Gm2Ertek = tort("seGm2");
    s.BoritoPapir = pipa("cbBoritoPapir");
    s.BoritoPapirSzoveg = szoveg("edBoritoPapir");
    s.BoritoGm2 = pipa("cbBoritoGm2");
    s.BoritoGm2Ertek = tort("seBoritoGm2");
    s.Lakk = pipa("cbLakk");
    s.Szin = pipa("cbSzin");
    s.Szin1 = egesz("seSzin1");
    s.Szin2 = egesz("seSzin2");
    s.Borito = pipa("cbBorito");
    s.BoritoSzin1 = egesz("seBoritoSzin1");
    s.BoritoSzin2 = egesz("seBoritoSzin2");
    s.Muvelet = pipa("cbMuvelet");
    s.MuveletSzoveg = szoveg("edMuvelet");
    return s;
}

// Collects what the SQL depends on besides the filters: the mode, the user, the switches and the
// optional tables. It is gathered anew for each run.
Leker::TLekerKornyezet TLekerForm::Kornyezet(bool AAnyaggal) const
{
    Leker::TLekerKornyezet k;
    k.Mod = LekeresMod;
    k.Anyaggal = AAnyaggal;
    // Both conditions are needed, because the colour joins exist in the quote branch alone.
    k.Szinek = FSzinek == 1 && LekeresMod == lmAjanlat;
    k.DodezAktiv = FDodezAktiv;
    k.UserKod = TervixCommonTools::AktUserKod;
    k.AltalanosTech = TervixCommonTools::VanAltalanosTechnologia();
    for (const char* t : {"terhel", "bizfo", "taskacikkek"})
    {
        // One query per optional table: a null answer means it does not exist. The names found
        // here decide whether the filters and the select list may mention the table.
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select cast(to_regclass(:t) as text)"), {QStringLiteral("t")},
                                 {QString::fromLatin1(t)}, QString(), v);
        if (!v.isNull())
            k.Tablak.insert(QLatin1String(t));
    }
    return k;
}

// Called by SetSQL between setting a statement and opening it, and only while the calculated
// fields do not exist yet. The fields created here stay for later runs, so the columns of later
// statements have to fit them.
void TLekerForm::MezokLetrehozasa()
{
    // The field list is made once, from a run that returns no rows.
    const TDisableControls tiltas(qLista);
    qLista->AddAllFields();
    for (const Leker::TCimke& c : Leker::MezoCimkek)
        if (TField* f = qLista->FindField(QLatin1String(c.Mezo)))
            f->SetDisplayLabel(QString::fromUtf8(c.Felirat));
    // The cast gives null when the field is missing or is of another type, and the format is then
    // skipped.
    if (auto* f = qobject_cast<TDateTimeField*>(qLista->FindField(QStringLiteral("kelt"))))
        f->SetDisplayFormat(QStringLiteral("yy/mm/dd"));
    kxdstools::SetIntegerFieldsFormat(qLista, {QStringLiteral("pld")}, QStringLiteral("# ### ###"));
    kxdstools::SetNumericFieldsFormat(qLista,
                                      {QStringLiteral("elokeszit"), QStringLiteral("nyomas"), QStringLiteral("koteszet"),
                                       QStringLiteral("anyag"), QStringLiteral("alvall")},
                                      QStringLiteral("## ### ###"));
    if (FProfil->LekerRaktariSzam())
        if (TField* f = qLista->FindField(QStringLiteral("rendszam")))
            f->SetDisplayLabel(QStringLiteral("Raktári szám"));
    // Hidden from the user but still needed: kod selects the parts of the row and utan goes into
    // the calculation.
    for (const char* n : {"userkod", "kod", "utan"})
        if (TField* f = qLista->FindField(QLatin1String(n)))
            f->SetVisible(false);
    const bool csalad431 = FProfil->Csalad431();
    for (const Leker::TSzamitott& m : Leker::SzamitottMezoLista) {
        const QString nev = QLatin1String(m.Mezo);
        // These are the fields Beir writes for the one profile alone. The test is case-sensitive,
        // so "Total" and "BrAnyag" are not caught by it.
        if (!csalad431 && (nev.startsWith(QLatin1String("brFix")) || nev.startsWith(QLatin1String("tov"))))
            continue;
        TField* f = qLista->AddCalcField(nev, TFloatField::Create, 0);
        if (*m.Felirat)
            f->SetDisplayLabel(QString::fromUtf8(m.Felirat));
        kxdstools::SetFloatFieldFormat(f, QLatin1String(m.Formatum));
        f->SetVisible(m.Lathato);
    }
    for (const char* n : {"utannev", "kalktipus"})
        qLista->AddCalcField(QLatin1String(n), TWideStringField::Create, 30);
    // The handler gets its own copy of the profile and shares ownership of the field pointers, so
    // both last as long as the handler does.
    const TNyomdaProfil profil = *FProfil;
    // Has to come after the calculated fields were added, since the constructor looks them up at
    // once and would otherwise store null.
    const auto mezok = std::make_shared<const Leker::TLekerMezok>(qLista, profil.Csalad431());
    qLista->OnCalcFields = [profil, mezok](TDataSet*) { mezok->Beir(Leker::Szamitas(mezok->Sor(), profil)); };
}

// Runs the list with the current filters: build the statement, close, set text and parameters,
// open, then adjust the columns to the mode. The button for materials and the normal start differ
// only in the argument.
void TLekerForm::SetSQL(bool AAnyaggal)
{
    // The statement is built before the old list is closed, so an error on the way leaves the
    // previous result on screen.
    const TipKeres::TParameteresSQL q = Leker::LekerSQL(Szuro(), Kornyezet(AAnyaggal), *FProfil);
    qLista->Close();
    qLista->SetSQLText(q.SQL);
    q.Kotes(qLista);
    // The calculated field muvelet serves as the sign that the field list has been made. Later
    // runs keep those fields, which is why a run without materials returns empty material columns
    // under the same names.
    if (!qLista->FindField(QStringLiteral("muvelet")))
        MezokLetrehozasa();
    if (TField* f = qLista->FindField(QStringLiteral("szamlapld")))
        f->SetVisible(LekeresMod != lmAjanlat);
    for (const char* n : {"colTagTipNev", "colPapirNev", "colBruttoKg"})
        if (TcxGridDBColumn* c = TableView1->FindItemByName(QLatin1String(n)))
            c->SetVisible(AAnyaggal);
    {
        // The block limits the wait cursor to the opening itself, and it ends even if Open raises
        // an error.
        const TWaitCursor homokora;
        qLista->Open();
    }
    const bool taska = LekeresMod != lmAjanlat;
    for (const char* n : {"colTaskaszam", "colRendszam", "colUtannev", "colElo"})
        TableView1->FindItemByName(QLatin1String(n))->SetVisible(taska);
    for (const char* n : {"colSzam", "colVerzio"})
        TableView1->FindItemByName(QLatin1String(n))->SetVisible(!taska);
    setWindowTitle(QStringLiteral("Lekérdezés - ") + QString::number(qLista->RecordCount()));
    // The list is sorted by number and version, so the last row is the one with the highest
    // number. Moving there also makes the parts grid follow.
    qLista->Last();
    // The export needs both the user's right and at least one row. ExportClick relies on the
    // button's state and does not ask for the right again.
    btnExport->setEnabled(GuiDatamodule::JogEllenorzes(3) && !qLista->IsEmpty());
}

// Keeps the parts grid on the version of the current row. Called by the listeners of the list
// query after opening and after each move.
void TLekerForm::TagokFrissitese()
{
    // While the controls are disabled the data set may run through many rows, and a query for each
    // would be wasted. An empty list has no version to show.
    if (!qLista->Active() || qLista->ControlsDisabled() || qLista->IsEmpty())
        return;
    const int kod = qLista->FieldByName(QStringLiteral("kod"))->AsInteger();
    // With materials one version can take several rows; moving among them does not reload the same
    // parts.
    if (kod == FTagokKod && qTagok->Active())
        return;
    FTagokKod = kod;
    TervixQuery::ReopenByParam(qTagok, QStringLiteral("kod"), kod, true);
}

// Opens the current row in the way the mode asks for: the bag picker shows the bag's picture, the
// quote list calls the quote editor, and the bag list opens the bag editor for users with the
// right and the picture for the others.
void TLekerForm::MegnyitasClick()
{
    // A double click comes here without passing through the button, so the button's state is
    // checked as well.
    if (!btnMegnyitas->isEnabled() || !qLista->Active() || qLista->IsEmpty())
        return;
    const QString taskaszam = qLista->FieldByName(QStringLiteral("taskaszam"))->AsString();
    if (LekeresMod == lmTaskakereso) {
        if (GuiAdatmodul)
            GuiAdatmodul->TaskakepMutatas(taskaszam);
    } else if (LekeresMod == lmAjanlat) {
        // The quote editor edits one quote at a time: while it is showing,
        // the row is not opened in it.
        if (Leker::AjanlatSzerkesztoLathatoProc && Leker::AjanlatSzerkesztoLathatoProc())
            return;
        if (Leker::AjanlatSzerkesztoMegnyitasProc)
            Leker::AjanlatSzerkesztoMegnyitasProc(qLista->FieldByName(QStringLiteral("szam"))->AsInteger(),
                                                  qLista->FieldByName(QStringLiteral("verzio"))->AsInteger());
    } else if (GuiDatamodule::JogEllenorzes(6)) {
        if (JobbagHooks.LekerTaskaSzerkesztoMegnyitasProc)
            JobbagHooks.LekerTaskaSzerkesztoMegnyitasProc(taskaszam);
        // The list is refreshed after the editor was called and positioned again by the number, as
        // the bag may have been changed there.
        TervixUtils::FrissitesKulcsPozicioval(qLista, QStringLiteral("szam"));
    } else if (GuiAdatmodul) {
        GuiAdatmodul->TaskakepMutatas(taskaszam);
    }
}

// Leaves the chosen row in the form's fields and closes with mrOk. The picker functions read these
// fields after ShowModal, so all of them are set before the result.
void TLekerForm::KivalasztClick()
{
    if (!qLista->Active() || qLista->IsEmpty())
        return;
    KivalasztottTaskaSzam = qLista->FieldByName(QStringLiteral("taskaszam"))->AsString();
    KivalasztottSzam = qLista->FieldByName(QStringLiteral("szam"))->AsInteger();
    KivalasztottVerzio = qLista->FieldByName(QStringLiteral("verzio"))->AsInteger();
    KivalasztottMunkaSzam = qLista->FieldByName(QStringLiteral("kod"))->AsInteger();
    SetModalResult(mrOk);
}

void TLekerForm::ExportClick()
{
    if (!btnExport->isEnabled() || !qLista->Active() || qLista->IsEmpty())
        return;
    TSaveDialog d;
    kxvcltools::PrepareFileDialog(d, QStringLiteral("export.xls"),
                                  QStringLiteral("*.xls|*.xls|*.xlsx|*.xlsx|*.html|*.html|*.csv|*.csv"), QString());
    if (!d.Execute(this))
        return;
    // The message shows the returned name, because the extension may have been changed from the
    // one the user typed.
    const QString fajl = Leker::ExportFajlba(qLista, d.FileName);
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Sikeres exportálás. Fájlnév: ") + fajl);
}

void TLekerForm::SzurokClick()
{
    pnlSzurok->setVisible(!pnlSzurok->isVisible());
}

void TLekerForm::TorlesClick()
{
    Tervix_Lekerdezes_Parameter_Kezelo::SzuroPipakTorlese(pnlSzurok->widget());
}

void TLekerForm::BeallitasokClick()
{
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(
        0, this, {QStringLiteral("leker")}, objectName(), {pnlSzurok->widget()});
}

void TLekerForm::KontaktPipaValtozas()
{
    const bool be = Elem<QCheckBox>("cbKontakt")->isChecked();
    if (!be)
        lblKontakt->setText(TervixCommonTools::CrossTrans(QStringLiteral("Nincs")));
    btnKontakt->setEnabled(be);
}

// Lets the user choose a contact person of the partner set in the customer combo, whether or not
// the customer filter itself is ticked.
void TLekerForm::KontaktClick()
{
    const int partner = Elem<QComboBox>("cmbMegrendelo")->currentData().toInt();
    int kontakt = KivalasztottKontakt;
    // Cancelling keeps the earlier choice, since the picker works on a local copy.
    if (!Nevek::KapcsolattartoValasztas(partner, kontakt, QString(), QString()))
        return;
    KivalasztottKontakt = kontakt;
    // A code of zero or less means no person: the label is emptied, and KozosSzurok then adds no
    // condition.
    lblKontakt->setText(kontakt > 0 ? TervixCommonTools::GetNevData(kontakt, true)->daNev() : QString());
}

// Fills the filter panel from a caller's job data, so similar jobs can be listed at once. Nothing
// is run here.
void TLekerForm::ParamBeallitas(const TLekerParam& Param)
{
    if (!Param.init)
        return;
    // Sizes are whole numbers in the panel: 209.6 becomes 210. The same value goes into the lower
    // and the upper field, so exactly that size is searched.
    const int x = int(std::lround(Param.meretx)), y = int(std::lround(Param.merety));
    Elem<QSpinBox>("seXTol")->setValue(x);
    Elem<QLineEdit>("edXIg")->setText(QString::number(x));
    Elem<QSpinBox>("seYTol")->setValue(y);
    Elem<QLineEdit>("edYIg")->setText(QString::number(y));
    Elem<QCheckBox>("cbAlak")->setChecked(true);
    // Quantity and extent are filled in without ticking their boxes, so they are ready for the
    // user but do not narrow the first list.
    Elem<QSpinBox>("sePldTol")->setValue(Param.pld);
    Elem<QLineEdit>("edPldIg")->setText(QString::number(Param.pld));
    Elem<QLineEdit>("edTerjedelem")->setText(Param.terjedelem);
}

namespace Leker {

// Picks a job bag. The form exists for this call only, and its deleter also runs on the early
// return.
bool LekerTaskaValasztas(QString& Taskaszam, int& MunkaKod, const TLekerParam& Param)
{
    std::unique_ptr<TLekerForm, TFormDeleter> f(CreateForm<TLekerForm>(nullptr));
    f->InitLeker(lmTaskakereso);
    // Has to follow InitLeker, which hides this button.
    f->btnKivalaszt->setVisible(true);
    f->ParamBeallitas(Param);
    // With preset data the list is filled before the window opens; otherwise the user starts it.
    if (Param.init)
        f->SetSQL(false);
    if (f->ShowModal() != mrOk)
        return false;
    // The output arguments are set after mrOk only, so a cancelled choice leaves the caller's
    // values as they were.
    Taskaszam = f->KivalasztottTaskaSzam;
    MunkaKod = f->KivalasztottMunkaSzam;
    return true;
}

bool LekerTaskaValasztas(QString& Taskaszam, int& MunkaKod)
{
    return LekerTaskaValasztas(Taskaszam, MunkaKod, TLekerParam{});
}

bool LekerTaskaValasztas(QString& Taskaszam)
{
    int kod = 0;
    return LekerTaskaValasztas(Taskaszam, kod, TLekerParam{});
}

// Picks a quote version. AjanlatSzam is read as well as written: a positive value on entry presets
// the search for that quote, and on OK it receives the chosen number.
bool LekerAjanlatValasztas(int& AjanlatSzam, int& Verzio, int& MunkaKod, const TLekerParam& Param, int PartnerKod)
{
    std::unique_ptr<TLekerForm, TFormDeleter> f(CreateForm<TLekerForm>(nullptr));
    f->InitLeker(lmAjanlat);
    f->btnKivalaszt->setVisible(true);
    f->ParamBeallitas(Param);
    // A positive partner code selects the customer and ticks its box, so the filter takes effect.
    if (PartnerKod > 0) {
        QComboBox* c = f->Elem<QComboBox>("cmbMegrendelo");
        c->setCurrentIndex(c->findData(PartnerKod));
        f->Elem<QCheckBox>("cbMegrendelo")->setChecked(true);
    }
    if (AjanlatSzam > 0) {
        // The same number in both fields gives a range of one quote.
        f->Elem<QLineEdit>("edSzamTol")->setText(QString::number(AjanlatSzam));
        f->Elem<QLineEdit>("edSzamIg")->setText(QString::number(AjanlatSzam));
        f->Elem<QCheckBox>("cbSzam")->setChecked(true);
    }
    // Any preset is reason enough to run the list at once; without one the window opens empty.
    if (Param.init || AjanlatSzam > 0 || PartnerKod > 0)
        f->SetSQL(false);
    if (f->ShowModal() != mrOk)
        return false;
    AjanlatSzam = f->KivalasztottSzam;
    Verzio = f->KivalasztottVerzio;
    MunkaKod = f->KivalasztottMunkaSzam;
    return true;
}

bool LekerAjanlatValasztas(int& AjanlatSzam, int& Verzio, int& MunkaKod)
{
    // -1 stands for no partner, so that filter stays untouched.
    return LekerAjanlatValasztas(AjanlatSzam, Verzio, MunkaKod, TLekerParam{}, -1);
}

bool LekerAjanlatValasztas(int& AjanlatSzam, int& Verzio)
{
    int kod = 0;
    return LekerAjanlatValasztas(AjanlatSzam, Verzio, kod, TLekerParam{}, -1);
}

}  // namespace Leker

namespace lekertag {

// FieldByName raises an error for an unknown name, so the result can be used without a check.
TField* Mezo(TDataSet* D, const char* Nev) { return D->FieldByName(L(Nev)); }

// Both kept for the program run, as every host shares them.
TTervixQuery* TagQuery()
{
    // The condition "where false" brings the column structure without loading any part, which is
    // all that is needed for appending. The lambda runs once, on the first call.
    static TTervixQuery* q = [] {
        TTervixQuery* t = CreateTervixQuery(nullptr, QStringLiteral("select * from tag where false"), true,
                                            QStringLiteral("kod"), QStringLiteral("tag_kod_seq"));
        t->SetUpdatingTable(QStringLiteral("tag"));
        return t;
    }();
    return q;
}

TTervixQuery* GepQuery()
{
    // One machine at most: the highest alap value comes first and the lowest code decides between
    // equals, so the choice is the same each time.
    static TTervixQuery* q = CreateTervixQuery(
        nullptr, QStringLiteral("select kod, palyakoz, sw, Mfent from gep where techkod=:techkod "
                                "order by alap desc, kod limit 1"));
    return q;
}

// For these technologies a new part takes palyakoz and futo from its machine.
bool Tekercses(int Techkod) { return Techkod == 40 || Techkod == 42 || Techkod == 43; }

// The technologies whose new parts take the partner's roll defaults.
bool PartnerTekNyomos(int Techkod)
{
    // Contains the three codes of Tekercses and three more, so a part can take the partner's
    // defaults without taking the machine's roll values.
    switch (Techkod) {
    case 40:
    case 42:
    case 43:
    case 45:
    case 46:
    case 100:
        return true;
    default:
        return false;
    }
}

}  // namespace lekertag

namespace Leker {

using namespace lekertag;

// Creates a part of the given version with its defaults and automatic cost rows, and returns its
// code. The order of the steps matters: later ones may overwrite fields set earlier, from the
// machine to the general defaults to the partner's.
int UjTagLetrehozas(int Munkakod, int Techkod, int Partnerkod, bool TermekAutoKtg)
{
    TTervixQuery* tag = TagQuery();
    TTervixQuery* gep = GepQuery();
    // Joins a transaction that is already running or starts one, so the part and its cost rows
    // belong together.
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    // Declared after the transaction, so on an error it runs before the transaction object is
    // destroyed: the half-filled row is dropped and the shared query closed, ready for the next
    // caller.
    TRestoreGuard bezaras([tag] {
        if (tag->State() == dsInsert || tag->State() == dsEdit)
            tag->Cancel();
        tag->Close();
    });
    TervixUtils::DataSetFrissites(tag);
    tag->Append();
    Mezo(tag, "munka")->SetAsInteger(Munkakod);
    Mezo(tag, "techkod")->SetAsInteger(Techkod);
    // Technology 15 has its machine looked up under technology 1; the part itself keeps 15.
    TervixQuery::ReopenByParam(gep, QStringLiteral("techkod"), Techkod == 15 ? 1 : Techkod, true);
    // A technology without a machine is allowed: the part is then created with none, and the
    // values copied from it are skipped.
    const bool vanGep = !gep->IsEmpty();
    if (vanGep)
        Mezo(tag, "gep")->SetAsInteger(Mezo(gep, "kod")->AsInteger());
    if (vanGep && Tekercses(Techkod)) {
        Mezo(tag, "palyakoz")->SetAsFloat(Mezo(gep, "palyakoz")->AsFloat());
        Mezo(tag, "futo")->SetAsFloat(Mezo(gep, "mfent")->AsFloat());
    }
    if (vanGep && Techkod == 1)
        Mezo(tag, "sw")->SetAsBoolean(Mezo(gep, "sw")->AsBoolean());
    // 27 takes the info defaults only inside the info editor
    if (Techkod != 27)
        TagBeagyazas::UjTagAlap(Techkod, tag, Partnerkod);
    if (PartnerTekNyomos(Techkod))
        GetGyekData()->SetPartnerTekNyom(tag, Partnerkod);
    // The key is read while the row is still being inserted, so it must have been assigned by
    // then; the cost rows below are attached through it.
    const int kod = Mezo(tag, "kod")->AsInteger();
    tag->Post();
    // The cost rows refer to the part, so they follow its row.
    TGyekData* gyek = GetGyekData();
    gyek->AddTagAutoKtg(kod);
    if (TermekAutoKtg)
        gyek->AddTagMunkaAutoKtg(kod, true, QStringLiteral("tagktg"));
    // The guard is dismissed after the commit has succeeded, so a failing commit still cleans up
    // the query. From there on the query has to be closed by hand.
    tr.Commit();
    bezaras.Dismiss();
    tag->Close();
    return kod;
}

// Appends an empty handler and lets Letrehozas fill it in place. The reference points into the
// list, so nothing may be added to or removed from the list while it is in use.
void TagTechFormKezeloHozzaadas(int Techkod, TTagTechFormKezelok& Kezelok, TDataSet* MunkaQuery, bool Taskaban,
                                std::function<void(QObject* Sender)> TagElmentve, QObject* Host)
{
    Kezelok.append(TTagTechFormKezelo{});
    TTagTechFormKezelo& uj = Kezelok.last();
    // Technology 100 is created as if outside a job bag, even when the caller works in one.
    TagBeagyazas::Letrehozas(Techkod, uj, MunkaQuery, Techkod == 100 ? false : Taskaban, std::move(TagElmentve), Host);
}

// Opens the material picker that suits the part's technology: the paper picker for one group of
// codes, the other one for the rest, in its material or laminating mode. Where a picker opens, its
// result is returned.
bool TagAnyagValasztas(TDataSet* Tag)
{
    switch (Mezo(Tag, "techkod")->AsInteger()) {
    case 1:
    case 15:
    case 20:
    case 28:
    case 30:
        return SetPapir::SetPapirValasztas(Tag, nullptr, pmNevSuly);
    case 40:
    case 42:
    case 43:
        return SetFlxPap::SetFlxPapValasztas(Tag, true, QString(), sfmAnyag);
    case 51:
        return SetFlxPap::SetFlxPapValasztas(Tag, true, QString(), sfmLaminalo);
    default:
        // A technology without a picker counts as success, so the caller can go on without a
        // choice.
        return true;
    }
}

}  // namespace Leker
