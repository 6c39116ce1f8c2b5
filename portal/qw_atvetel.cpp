/*
 * Pulls four kinds of items from the portal into local tables. The exported functions differ in
 * the interface calls and the SQL they hand over as lambdas; Atvetel runs the shared loop of list,
 * read, store and mark, and counts the results. Tranzakcioban turns a failed store into text, so
 * the loop can go on with the next item. The order matters: a mark sent before the commit could
 * lose an item whose storing then fails. Soft proofs update existing rows, while the other kinds
 * insert or update by the portal's identifier.
 */
#include "portal/qw_atvetel.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "portal/qw_altalanos_ifacev1.h"

#include <functional>

namespace qw_atvetel {

namespace {

// A zero date means no date and is stored as null, so the column does not get the calendar day
// that 0 would convert to.
QVariant Ido(TDateTime d) { return d == 0 ? QVariant() : QVariant(DateTimeToQDateTime(d)); }

// Variant of a portal text that should hold an integer: null when empty.
QVariant EgeszVagyNull(const QVariant& v)
{
    // The text is trimmed, and whatever does not parse as an int becomes null too: " 42 " gives 42
    // and "0" gives 0, while "", "12a" and "3000000000" give null.
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    return ok ? QVariant(i) : QVariant();
}



// aLista fills the identifiers, aOlvasEsTarol reads and stores one item and must set its text when
// it returns false, and aJelzes reports the stored item to the portal. For the list 5, x, 7, where
// 5 goes through and the mark of 7 fails, the result is Atvett 1, Jelzetlen 1 and two lines in
// Hibak, one for x and one for 7.
TQWAtvetelEredmeny Atvetel(TQWAltalanosIFace_V1_Object& o, const QString& aNev,
                           const std::function<bool(QStringList&)>& aLista,
                           const std::function<bool(int, QString&)>& aOlvasEsTarol,
                           const std::function<bool(int)>& aJelzes)
{
    TQWAtvetelEredmeny e;
    QStringList azon;
    // ListaRendben tells a failed query from an empty list, which returns with both counters at 0
    // and no errors.
    if (!aLista(azon)) {
        e.ListaRendben = false;
        e.Hibak << aNev + QStringLiteral(" lista: ") + o.HibaSzoveg_Generalasa();
        return e;
    }
    for (const QString& a : azon) {
        bool ok = false;
        const int kod = a.trimmed().toInt(&ok);
        if (!ok) {
            e.Hibak << QStringLiteral("%1 %2: hibás azonosító").arg(aNev, a);
            continue;
        }
        QString hiba;
        if (!aOlvasEsTarol(kod, hiba)) {
            // hiba goes in with the last arg call, so percent signs in an error text are not taken
            // for further place markers.
            e.Hibak << QStringLiteral("%1 %2: %3").arg(aNev).arg(kod).arg(hiba);
            continue;
        }
        // By now the row is committed. A failed mark undoes nothing; the item is counted in
        // Jelzetlen and also leaves a line in Hibak.
        if (aJelzes(kod)) {
            ++e.Atvett;
        } else {
            ++e.Jelzetlen;
            e.Hibak << QStringLiteral("%1 %2 jelzése: %3").arg(aNev).arg(kod).arg(o.HibaSzoveg_Generalasa());
        }
    }
    for (const QString& h : e.Hibak)
        TervixNaplo::NaplozHiba(QStringLiteral("QW átvétel: ") + h);
    return e;
}

// Runs the statements of one item in one transaction; false with the error.
bool Tranzakcioban(const std::function<void()>& aMunka, QString& oHiba)
{
    // Commit is reached only if aMunka returns, so aMunka rejects an item by throwing, as the soft
    // proof update does. The exception's message becomes the item's error text.
    try {
        TPgTransaction tr(DefaultPgConnection());
        aMunka();
        tr.Commit();
        return true;
    } catch (const Exception& ex) {
        oHiba = ex.Message();
        return false;
    }
}

}  // namespace

// Comments are keyed by qw_id. The update branch leaves out felhasznalo_tervix_id, web and
// feltoltve, so these keep their present values when a comment comes again; the insert starts them
// at 0, true and true.
TQWAtvetelEredmeny KommentekAtvetele(TQWAltalanosIFace_V1_Object& o, int aNyomda_Kod)
{
    return Atvetel(
        o, QStringLiteral("Komment"), [&](QStringList& l) { return o.GetKomment_Tetelek(aNyomda_Kod, true, l, -1); },
        [&](int kod, QString& hiba) {
            TQWKommentRec k;
            QString plusz;
            if (!o.GetKomment_Tetel(aNyomda_Kod, kod, plusz, k)) {
                hiba = o.HibaSzoveg_Generalasa();
                return false;
            }
            return Tranzakcioban(
                [&] {
                    // Names and values are two parallel lists matched by position, here seven of
                    // each; a new column needs an entry at the same place in both, besides the SQL
                    // text.
                    TervixQuery::ExecSQLParams(
                        QStringLiteral(
                            "insert into qw_komment (qw_id, hivatkozas_tipus, hivatkozas_tipus_nev, "
                            "hivatkozas_tervix_id, felhasznalo_tervix_id, felhasznalo_nev, szoveg, web, feltoltve, "
                            "idopont) values (:qw_id, :tipus, :tipusnev, :ref, 0, :nev, :szoveg, true, true, :ido) "
                            "on conflict (qw_id) do update set hivatkozas_tipus = excluded.hivatkozas_tipus, "
                            "hivatkozas_tipus_nev = excluded.hivatkozas_tipus_nev, "
                            "hivatkozas_tervix_id = excluded.hivatkozas_tervix_id, "
                            "felhasznalo_nev = excluded.felhasznalo_nev, szoveg = excluded.szoveg, "
                            "idopont = excluded.idopont"),
                        {QStringLiteral("qw_id"), QStringLiteral("tipus"), QStringLiteral("tipusnev"),
                         QStringLiteral("ref"), QStringLiteral("nev"), QStringLiteral("szoveg"), QStringLiteral("ido")},
                        {k.Kod, k.Hivatkozas_Tipus, k.Hivatkozas_Tipus_Nev, k.Hivatkozas_Tervix_ID, k.Felhasznalo_Nev,
                         k.Szoveg, Ido(k.Idopont)});
                },
                hiba);
        },
        [&](int kod) { return o.Komment_Tetel_Letoltve_Jelzes(aNyomda_Kod, kod); });
}

// Files are keyed by the identifier that was asked for. taska is written by the insert but is
// absent from the update list, which is how a job bag assigned here is kept; file name, size,
// checksum and preflight fields are overwritten by the newer delivery.
TQWAtvetelEredmeny FajlokAtvetele(TQWAltalanosIFace_V1_Object& o, int aNyomda_Kod)
{
    return Atvetel(
        o, QStringLiteral("Fájl"), [&](QStringList& l) { return o.GetFajl_Tetelek(aNyomda_Kod, true, l, -1); },
        [&](int kod, QString& hiba) {
            TQWFajlRec f;
            if (!o.GetFajl_Tetel(aNyomda_Kod, kod, f)) {
                hiba = o.HibaSzoveg_Generalasa();
                return false;
            }
            // The local columns (the job bag assigned here, the download
            // state) survive a repeated delivery.
            return Tranzakcioban(
                [&] {
                    TervixQuery::ExecSQLParams(
                        QStringLiteral(
                            "insert into qw_webfajlok (kod, nyomda, megrendeles_kod, taska, lokalisfajl, leiras, "
                            "megjegyzes, teljes_meret, checksum, preflightallapot, preflightallapotkod, "
                            "preflightreport, url) values (:kod, :nyomda, :megr, :taska, :fajl, :leiras, :megj, "
                            ":meret, :checksum, :pfa, :pfk, :pfr, :url) on conflict (kod) do update set "
                            "nyomda = excluded.nyomda, megrendeles_kod = excluded.megrendeles_kod, "
                            "lokalisfajl = excluded.lokalisfajl, leiras = excluded.leiras, "
                            "megjegyzes = excluded.megjegyzes, teljes_meret = excluded.teljes_meret, "
                            "checksum = excluded.checksum, preflightallapot = excluded.preflightallapot, "
                            "preflightallapotkod = excluded.preflightallapotkod, "
                            "preflightreport = excluded.preflightreport, url = excluded.url"),
                        {QStringLiteral("kod"), QStringLiteral("nyomda"), QStringLiteral("megr"),
                         QStringLiteral("taska"), QStringLiteral("fajl"), QStringLiteral("leiras"),
                         QStringLiteral("megj"), QStringLiteral("meret"), QStringLiteral("checksum"),
                         QStringLiteral("pfa"), QStringLiteral("pfk"), QStringLiteral("pfr"), QStringLiteral("url")},
                        {kod, f.Nyomda, f.Megrendeles, f.Taska, f.Fajlnev, f.Leiras, f.Megjegyzes, f.FajlMeret,
                         f.Checksum, f.PreflightAllapot, f.PreflightAllapotKod, f.PreflightReport, f.URL});
                },
                hiba);
        },
        [&](int kod) { return o.Fajl_Tetel_Letoltve_Jelzes(aNyomda_Kod, kod); });
}

// Items are keyed by webes_kod. One that is already deleted on its first arrival is still
// inserted, with state -1. As with files, taska_kod is set by the insert only.
TQWAtvetelEredmeny DiszpokAtvetele(TQWAltalanosIFace_V1_Object& o, int aNyomda_Kod)
{
    return Atvetel(
        o, QStringLiteral("Diszpó"), [&](QStringList& l) { return o.GetDiszpo_Tetelek(aNyomda_Kod, true, l, -1); },
        [&](int kod, QString& hiba) {
            TQWWebDiszpoRekord d;
            QString plusz;
            if (!o.GetDiszpo_Tetel(aNyomda_Kod, kod, plusz, d)) {
                hiba = o.HibaSzoveg_Generalasa();
                return false;
            }
            // New: state 0; again: 1 (changed on the portal); deleted there: -1.
            return Tranzakcioban(
                [&] {
                    // torolt is used in both the insert and the update branch but is bound once,
                    // by name. The order and job bag codes pass through EgeszVagyNull, so an empty
                    // or non-numeric portal text is stored as null.
                    TervixQuery::ExecSQLParams(
                        QStringLiteral(
                            "insert into qw_webdiszpo (webes_kod, megrendeles_kod, taska_kod, cegnev, orszag, isz, "
                            "varos, utca, kontaktnev, telefon, idopont, idopont_megjegyzes, mennyiseg, megjegyzes, "
                            "allapot, weben_modositva, xml) values (:webes, :megr, :taska, :ceg, :orszag, :isz, "
                            ":varos, :utca, :kontakt, :tel, :ido, :idomegj, :menny, :megj, "
                            "case when :torolt then -1 else 0 end, :webmod, :xml) "
                            "on conflict (webes_kod) do update set megrendeles_kod = excluded.megrendeles_kod, "
                            "cegnev = excluded.cegnev, orszag = excluded.orszag, isz = excluded.isz, "
                            "varos = excluded.varos, utca = excluded.utca, kontaktnev = excluded.kontaktnev, "
                            "telefon = excluded.telefon, idopont = excluded.idopont, "
                            "idopont_megjegyzes = excluded.idopont_megjegyzes, mennyiseg = excluded.mennyiseg, "
                            "megjegyzes = excluded.megjegyzes, weben_modositva = excluded.weben_modositva, "
                            "xml = excluded.xml, allapot = case when :torolt then -1 else 1 end"),
                        {QStringLiteral("webes"), QStringLiteral("megr"), QStringLiteral("taska"),
                         QStringLiteral("ceg"), QStringLiteral("orszag"), QStringLiteral("isz"),
                         QStringLiteral("varos"), QStringLiteral("utca"), QStringLiteral("kontakt"),
                         QStringLiteral("tel"), QStringLiteral("ido"), QStringLiteral("idomegj"),
                         QStringLiteral("menny"), QStringLiteral("megj"), QStringLiteral("torolt"),
                         QStringLiteral("webmod"), QStringLiteral("xml")},
                        {d.Webes_Kod, EgeszVagyNull(d.Megrendeles_Kod), EgeszVagyNull(d.Taska_Kod), d.Cegnev,
                         d.Orszag, d.Isz, d.Varos, d.Utca, d.Kontaktnev, d.Telefon, Ido(d.Idopont),
                         d.Idopont_Megjegyzes, d.Mennyiseg, d.Megjegyzes, d.Torolt, Ido(d.Weben_Modositva), d.XML});
                },
                hiba);
        },
        [&](int kod) { return o.Diszpo_Tetel_Letoltve_Jelzes(aNyomda_Kod, kod); });
}

// There is no insert here: the row must already exist, and kod selects it. The portal supplies the
// state, the time and the data of the person who checked the proof.
TQWAtvetelEredmeny SoftProofokAtvetele(TQWAltalanosIFace_V1_Object& o, int aNyomda_Kod)
{
    return Atvetel(
        o, QStringLiteral("Softproof"),
        [&](QStringList& l) { return o.GetSoftProof_Tetelek(aNyomda_Kod, true, l, -1); },
        [&](int kod, QString& hiba) {
            TQWSoftProofRec s;
            if (!o.GetSoftProof_Tetel(aNyomda_Kod, kod, s)) {
                hiba = o.HibaSzoveg_Generalasa();
                return false;
            }
            return Tranzakcioban(
                [&] {
                    const int n = TervixQuery::ExecSQLParams(
                        QStringLiteral("update softproofok set allapot = :allapot, allapotnev = :nev, "
                                       "idopont = :ido, ellenorizve = :ell, ellenorzo_kod = :ekod, "
                                       "ellenorzo_nev = :enev, ellenorzo_mobil = :emob, ellenorzo_telefon = :etel "
                                       "where kod = :kod"),
                        {QStringLiteral("allapot"), QStringLiteral("nev"), QStringLiteral("ido"),
                         QStringLiteral("ell"), QStringLiteral("ekod"), QStringLiteral("enev"),
                         QStringLiteral("emob"), QStringLiteral("etel"), QStringLiteral("kod")},
                        {s.Allapot, s.AllapotNev, Ido(s.Idopont), s.Ellenorizve, s.Ellenorzo_Kod, s.Ellenorzo_Nev,
                         s.Ellenorzo_Mobil, s.Ellenorzo_Telefon, kod});
                    // An update that hits no row is no error for the database, so the count is
                    // checked. The throw ends the work before Commit, Tranzakcioban returns false
                    // with this text, and Atvetel leaves the item unmarked.
                    if (n != 1)
                        throw Exception(QStringLiteral("Nincs ilyen softproof: %1").arg(kod));
                },
                hiba);
        },
        [&](int kod) { return o.SoftProof_Tetel_Letoltve_Jelzes(aNyomda_Kod, kod); });
}

}  // namespace qw_atvetel
