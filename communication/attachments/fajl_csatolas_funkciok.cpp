/*
 * Turns a record mark and code into a local folder that exists, creating it on the way. The
 * settings table is built once from options and the file-type list and then shared through
 * Kozponti, while a second shared list, Utvonalak, translates Windows prefixes into local folders.
 * Folder preparation looks up the mark's row, maps its root through that list, and then makes the
 * record folder and its sub-folders. Callers share one table and therefore one current row, so a
 * Locate by one of them moves it for the others. Releasing the table also marks the path list for
 * reloading.
 */
#include "communication/attachments/fajl_csatolas_funkciok.h"

#include "communication/attachments/xmldataset.h"

#include "base/kxdstools.h"
#include "base/kxfilesystools.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <memory>
#include "hooks/kalkulaciohooks.h"

using TervixNaplo::Naploz;

namespace {

// Atomic, so data sets created on different threads still get distinct numbers.
std::atomic<int> NaplozoSorszam{0};

}  // namespace

TTVDS_Naplozo::TTVDS_Naplozo(QObject* AOwner) : TTervixClientDataSet(AOwner)
{
    // The number is kept as a dynamic property so that the destructor can log the same one, which
    // lets a creation and its release be paired in the log. The first data set gets 1.
    setProperty("tvxSorszam", ++NaplozoSorszam);
    Naploz(QStringLiteral("Fájl csatolás adathalmaz létrehozása: ") + QString::number(property("tvxSorszam").toInt()));
}

TTVDS_Naplozo::~TTVDS_Naplozo()
{
    Naploz(QStringLiteral("Fájl csatolás adathalmaz megsemmisítés: ") + QString::number(property("tvxSorszam").toInt()));
}

namespace fajl_csatolas_funkciok {

namespace {

// Owns the shared table. The pointers handed out by CsatolasBeallitasok are borrowed: callers must
// not delete them, nor keep them past CsatolasBeallitasokFelszabaditasa.
std::unique_ptr<TTVDS_Naplozo> Kozponti;
// Windows prefix (backslashes, lower case) and local folder, longest first.
QList<QPair<QString, QString>> Utvonalak;
// A separate flag, because an empty Utvonalak is also a valid result of loading and must not cause
// the option to be read again for every path.
bool UtvonalakBetoltve = false;

QString Opcio(const QString& Kulcs)
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    return o ? o->ReadText(Kulcs, QString()) : QString();
}

// Parses the option into normalised pairs: a line "D:/Csatolt/ = /srv/csatolt" becomes the prefix
// "d:\csatolt" with the folder "/srv/csatolt". Lines without an equals sign, or with nothing
// before it, are skipped.
void UtvonalakBetoltese()
{
    Utvonalak.clear();
    UtvonalakBetoltve = true;
    for (const QString& sor : Opcio(QStringLiteral("FAJLOK.UTVONALAK")).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const int eq = sor.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QString prefix = sor.left(eq).trimmed().replace(QLatin1Char('/'), QLatin1Char('\\')).toLower();
        // HelyiUtvonal expects a prefix without a closing backslash, since it tests the character
        // after the prefix itself.
        while (prefix.endsWith(QLatin1Char('\\')))
            prefix.chop(1);
        if (!prefix.isEmpty())
            Utvonalak.append({prefix, sor.mid(eq + 1).trimmed()});
    }
    // Longest first makes the first hit in HelyiUtvonal the most specific one. The stable sort
    // keeps the option's order among equal lengths, so of two identical prefixes the earlier line
    // wins.
    std::stable_sort(Utvonalak.begin(), Utvonalak.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

// Accepts a drive letter followed by a colon and either slash, or a leading double backslash.
// "D:file", without a slash, does not count.
bool WindowsUtvonal(const QString& p)
{
    static const QRegularExpression drive(QStringLiteral(R"(^[A-Za-z]:[\\/])"));
    return p.startsWith(QLatin1String("\\\\")) || drive.match(p).hasMatch();
}

// Trimming removes the line break that would otherwise open the text when Hiba was still empty.
void AddHiba(QString& Hiba, const QString& Szoveg)
{
    Hiba = (Hiba + QStringLiteral("\r\n") + Szoveg).trimmed();
}


}  // namespace

QString HelyiUtvonal(const QString& Path)
{
    if (!WindowsUtvonal(Path))
        return Path;
    // Rows are shown (and dragged) before any folder is prepared.
    if (!UtvonalakBetoltve)
        UtvonalakBetoltese();
    const QString w = QString(Path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The lower-case copy serves the comparison alone; the remainder is cut from w, so the letter
    // case of folders and files survives, which matters on a case-sensitive file system.
    const QString lw = w.toLower();
    // The prefix has to end at a folder boundary: "d:\csatolt" matches "D:\Csatolt\PAR\a.pdf" but
    // not "D:\Csatolt2\a.pdf". With "/srv/csatolt" as the folder, the first becomes
    // "/srv/csatolt/PAR/a.pdf".
    for (const auto& [prefix, helyi] : Utvonalak)
        if (lw.startsWith(prefix) && (lw.size() == prefix.size() || lw.at(prefix.size()) == QLatin1Char('\\'))) {
            QString rest = w.mid(prefix.size()).replace(QLatin1Char('\\'), QLatin1Char('/'));
            QString root = helyi;
            while (root.endsWith(QLatin1Char('/')) && root.size() > 1)
                root.chop(1);
            return root + rest;
        }
    // A Windows path without a mapping comes back as it was; callers recognise it by its not being
    // an absolute local path.
    return Path;
}

TTVDS_Naplozo* CsatolasBeallitasDataSet(QObject* AOwner, bool Editable)
{
    auto* ds = new TTVDS_Naplozo(AOwner);
    TFieldDefs& d = ds->FieldDefs();
    d.Add(QStringLiteral("JEL"), ftWideString, 20);
    d.Add(QStringLiteral("NEV"), ftWideString, 50);
    d.Add(QStringLiteral("ROOT"), ftWideString, 200);
    d.Add(QStringLiteral("KELLALKONYVTAR"), ftBoolean);
    d.Add(QStringLiteral("STRUKTURALT"), ftBoolean);
    d.Add(QStringLiteral("AlKONYVTARAK"), ftWideMemo);
    ds->AddIndex(QStringLiteral("PRI"), QStringLiteral("JEL"), ixPrimary);
    ds->AddIndex(QStringLiteral("NEV"), QStringLiteral("NEV"));
    ds->CreateDataSet();
    // Set last, after the fields, indexes and data set have been created.
    ds->SetReadOnly(!Editable);
    return ds;
}

// Merges two sources: rows from the option's XML come first, then the file types flagged fajllehet
// add missing marks and refresh the names of those present. The result is cached until it is
// released.
TTVDS_Naplozo* CsatolasBeallitasok()
{
    if (Kozponti)
        return Kozponti.get();
    UtvonalakBetoltese();
    Naploz(QStringLiteral("Ideiglenes adathalmaz létrehozása."));
    std::unique_ptr<TTVDS_Naplozo> temp(CsatolasBeallitasDataSet(nullptr, true));
    Naploz(QStringLiteral(" - kész."));
    Naploz(QStringLiteral("Központi adathalmaz létrehozása."));
    std::unique_ptr<TTVDS_Naplozo> t(CsatolasBeallitasDataSet(nullptr, true));
    Naploz(QStringLiteral(" - kész."));

    const QString opcio = Opcio(QStringLiteral("FAJLOK.CSATOLAS"));
    if (!opcio.isEmpty())
        xmldataset::XMLDataSetBetoltesSzovegbol(opcio, temp.get(), QString());
    // Remembers whether the option supplied any row; the choice of ROOT below depends on it.
    const bool voltSor = temp->Active() && !temp->IsEmpty();
    for (temp->First(); !temp->Eof(); temp->Next()) {
        t->Append();
        kxdstools::CopyRecord(temp.get(), t.get(), QString(), false);
        t->Post();
    }

    TTervixClientDataSet* tipusok = dmKonstansok::KonstansData ? dmKonstansok::KonstansData->FajlTipusok() : nullptr;
    if (tipusok) {
        tipusok->Open();
        for (tipusok->First(); !tipusok->Eof(); tipusok->Next()) {
            if (!tipusok->FieldByName(QStringLiteral("fajllehet"))->AsBoolean())
                continue;
            const QString jel = tipusok->FieldByName(QStringLiteral("jel"))->AsString().toUpper();
            const bool uj = !t->Locate(QStringLiteral("JEL"), jel, loCaseInsensitive);
            if (uj) {
                t->Append();
                kxdstools::CopyRecord(tipusok, t.get(), QString(), true);
                t->FieldByName(QStringLiteral("JEL"))->SetAsString(jel);
                t->FieldByName(QStringLiteral("KELLALKONYVTAR"))->SetAsBoolean(false);
            } else {
                t->Edit();
            }
            t->FieldByName(QStringLiteral("NEV"))->SetAsString(tipusok->FieldByName(QStringLiteral("nev"))->AsString());
            // A root given by the option is kept. The ROOTDIR option fills in for a new mark, for
            // an option without rows, or for a null ROOT; for PAR its key is "ROOTDIRPAR".
            if (uj || !voltSor || t->FieldByName(QStringLiteral("ROOT"))->IsNull())
                t->FieldByName(QStringLiteral("ROOT"))->SetAsString(Opcio(QStringLiteral("ROOTDIR") + jel));
            // TSK takes its root and sub-folders from the hook, or without one from two options of
            // its own, replacing whatever was set above.
            if (jel == QLatin1String("TSK")) {
                QString root, alk;
                if (KalkulacioHooks.TaskaMappaBeallitasokProc) {
                    KalkulacioHooks.TaskaMappaBeallitasokProc(root, alk);
                } else {
                    root = Opcio(QStringLiteral("rootdir2"));
                    alk = Opcio(QStringLiteral("taska.konyvtarak"));
                }
                t->FieldByName(QStringLiteral("ROOT"))->SetAsString(root);
                t->FieldByName(QStringLiteral("AlKONYVTARAK"))->SetAsString(alk);
            }
            t->Post();
        }
    }
    Naploz(QStringLiteral("Ideiglenes adathalmaz megsemmisítése."));
    temp.reset();
    Naploz(QStringLiteral(" - kész."));
    if (tipusok)
        tipusok->Close();
    // Published when complete: an exception during the build leaves Kozponti empty, and the next
    // call starts afresh.
    Kozponti = std::move(t);
    Kozponti->First();
    return Kozponti.get();
}

void CsatolasBeallitasokFelszabaditasa()
{
    Kozponti.reset();
    UtvonalakBetoltve = false;
}

// An existing folder counts as success. Hiba is appended to, not cleared, so messages of several
// calls collect in it.
bool MappaLetrehozasHibaval(const QString& Mappa, QString& Hiba)
{
    if (QFileInfo(Mappa).isDir() || QDir().mkpath(Mappa))
        return true;
    AddHiba(Hiba, Format(QStringLiteral("Az adott fájl csatolási könyvtára (\"%s\") nem létrehozható!"), {Mappa}));
    return false;
}

bool CsatolasMappakElokeszitese(const QString& AJel, const QVariant& Kod, QString& Mappa, QString& Hiba,
                                QString& Alkonyvtarak)
{
    Mappa.clear();
    Hiba.clear();
    Alkonyvtarak.clear();
    Naploz(QStringLiteral("Fájl csatolás mappák előkészítése. Jel: ") + AJel);
    const QString jel = AJel.toUpper();
    TTVDS_Naplozo* t = CsatolasBeallitasok();
    if (!t->Locate(QStringLiteral("JEL"), jel, loCaseInsensitive))
        throw Exception(Format(QStringLiteral("Az adott fájlcsatolási jel (\"%s\") nem létezik!"), {jel}));
    const QString rootSzoveg = t->FieldByName(QStringLiteral("ROOT"))->AsString();
    Naploz(QStringLiteral("Gyökérkönyvtár: ") + rootSzoveg);
    // Messages and log keep the root as configured, while the disk work uses its mapped form.
    const QString root = HelyiUtvonal(rootSzoveg);
    bool ok = false;
    // A Windows root that no setting maps is not a folder here.
    if (!root.isEmpty() && QDir::isAbsolutePath(root)) {
        // The text of this failure is dropped because the message below names both the mark and
        // the configured root.
        QString ignored;
        ok = MappaLetrehozasHibaval(root, ignored);
        Naploz(QStringLiteral("Ok: ") + QString::number(ok ? -1 : 0));
    }
    if (!ok) {
        AddHiba(Hiba, Format(QStringLiteral("Az adott fájlcsatolási jel (\"%s\") gyökér könyvtára (\"%s\") nem létezik, vagy nem elérhető!"),
                             {jel, rootSzoveg}));
        return false;
    }
    QString folder = IncludeTrailingPathDelimiter(root);
    Naploz(QStringLiteral("Mappa: ") + folder);
    QString nev = Kod.toString();
    // Slashes are replaced before the name is validated, so a code such as "12/3" gives the single
    // folder "12-3" and not a nested one.
    nev.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    nev = kxfilesystools::MakeValidFileName(nev, false, QStringLiteral("_"), false);
    Naploz(QStringLiteral("Strukturálható: nem"));
    folder += nev;
    Naploz(QStringLiteral("Nem strukturált mappa: ") + folder);
    if (!MappaLetrehozasHibaval(folder, Hiba))
        return false;
    // Set once the record folder exists; after an earlier failure Mappa stays empty.
    Mappa = IncludeTrailingPathDelimiter(folder);
    if (t->FieldByName(QStringLiteral("KELLALKONYVTAR"))->AsBoolean()) {
        Naploz(QStringLiteral("Kell alkönyvtár."));
        QStringList sorok = t->FieldByName(QStringLiteral("AlKONYVTARAK"))->AsString().trimmed().split(
            QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        Alkonyvtarak = sorok.join(QStringLiteral("\r\n"));
        for (const QString& sor : sorok) {
            if (sor.trimmed().isEmpty())
                continue;
            // Sub-folders are written the Windows way in older settings.
            const QString ut = kxfilesystools::MakeValidFileName(sor, false, QStringLiteral("_"), true)
                                   .replace(QLatin1Char('\\'), QLatin1Char('/'));
            // A leading slash is dropped because Mappa already ends in a delimiter: "\Terv" and
            // "Terv" both become the folder Terv inside Mappa.
            const QString al = ut.startsWith(QLatin1Char('/')) ? Mappa + ut.mid(1) : Mappa + ut;
            Naploz(QStringLiteral("Alkönyvtár előkészítése: ") + al);
            // A sub-folder that cannot be made adds its line to Hiba but does not change the
            // result, so a caller can get true together with a non-empty Hiba.
            MappaLetrehozasHibaval(al, Hiba);
        }
    }
    Naploz(QStringLiteral("Mappák előkészítve."));
    return true;
}

}  // namespace fajl_csatolas_funkciok
