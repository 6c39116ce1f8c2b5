/*
 * Fills the placeholders of a label-printer script, writes the result to a temporary file and
 * hands its bytes to CUPS as a raw job. SablonPRNNyomtatas runs the whole road for one template
 * label: SablonMezok gathers the pairs, PRNMezokCsereje inserts them, PRNFajlIras writes the file
 * and PRNNyomtatas sends it. The label dialog builds its own pairs and calls the last three steps
 * itself for each label. Errors travel as Exception, except that PRNSpoolba returns a code, which
 * PRNNyomtatas turns into one.
 */
#include "dispatch/labels/cimkeprn.h"

#include "base/kxmsapptools.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/outtext.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/cupsprint.h"
#include "platform/report/qrprinter.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <memory>
#include "platform/core/utf8.h"

namespace CimkePrn {

namespace {

// The label printer's escapes of the Hungarian accented letters. Its own
// table, not a code page: Ó is \E3.
struct TEkezet {
    // One UTF-16 unit, so a letter stored as a base letter plus a combining accent does not match
    // and passes through unescaped.
    char16_t Betu;
    // The escape as three plain characters, not the byte it names, so the later ANSI encoding
    // leaves it as it is.
    const char* Kod;
};
constexpr TEkezet Ekezetek[] = {
    {u'Á', "\\B5"}, {u'á', "\\A0"}, {u'É', "\\90"}, {u'é', "\\82"}, {u'Í', "\\D6"}, {u'í', "\\A1"},
    {u'Ó', "\\E3"}, {u'ó', "\\A2"}, {u'Ö', "\\99"}, {u'ö', "\\94"}, {u'Ő', "\\E5"}, {u'ő', "\\E4"},
    {u'Ú', "\\E9"}, {u'ú', "\\A3"}, {u'Ü', "\\9A"}, {u'ü', "\\81"}, {u'Ű', "\\EA"}, {u'ű', "\\96"},
};

// cfTaska and a value outside the enum both reach the return after the switch, so there is always
// a column name.
const char* FajtaOszlop(TCimkeFajta Fajta)
{
    switch (Fajta) {
    case cfTekercs: return "tekercs";
    case cfTekercsDoboz: return "tekdoboz";
    case cfTaska: break;
    }
    return "alap";
}

// Everything up to U+0020 counts as blank, so spaces, tabs and line breaks alone make an empty
// script. An empty string skips the loop and is blank too.
bool UresScript(const QString& Script)
{
    for (const QChar c : Script)
        if (c.unicode() > u' ')
            return false;
    return true;
}

}  // namespace

QString PRNKonvertString(const QString& Szoveg, bool Konvert)
{
    if (!Konvert)
        return Szoveg;
    QString out;
    // Only a starting size: each escaped letter grows from one character to three, as "Ár" becomes
    // "\B5r".
    out.reserve(Szoveg.size());
    for (const QChar c : Szoveg) {
        const TEkezet* e = std::find_if(std::begin(Ekezetek), std::end(Ekezetek),
                                        [c](const TEkezet& x) { return x.Betu == c.unicode(); });
        if (e != std::end(Ekezetek))
            out += QLatin1String(e->Kod);
        else
            out += c;
    }
    return out;
}

// The values are prepared first, so ertekek[k] belongs to Mezok[k], and then the script is copied
// character by character. With "0012" for the mezo7 placeholder, "A<MEZO7>B" gives "A0012B". The
// closing bracket is part of the name, which keeps mezo1 from matching the start of mezo16.
QString PRNMezokCsereje(const QString& Script, const QList<TMezo>& Mezok, bool Konvert)
{
    // One pass over the script: an inserted value is never searched again,
    // also not for the placeholders of later pairs.
    QList<QString> ertekek;
    ertekek.reserve(Mezok.size());
    // A value is one field on one script line: its line breaks and other
    // control characters become blanks (the platform's text rule), but for
    // the line end the template's values are given with; quotes and
    // backslashes stay, their escape is the printer language's.
    for (const TMezo& m : Mezok) {
        QString v = m.Ertek;
        // Only the final carriage return is spared; one further inside the value goes through
        // OutText like the rest.
        const bool sorvege = v.endsWith(QLatin1Char('\r'));
        if (sorvege)
            v.chop(1);
        v = OutText(v);
        if (sorvege)
            v += QLatin1Char('\r');
        // Escaping touches the values alone. Accented letters of the script itself stay as they
        // are until PRNFajlTartalom encodes them.
        ertekek.append(PRNKonvertString(v, Konvert));
    }
    QString out;
    out.reserve(Script.size());
    qsizetype i = 0;
    while (i < Script.size()) {
        qsizetype talalt = -1;
        // The search ends at the first hit, which gives earlier pairs precedence; the label dialog
        // relies on this. An empty name has to be skipped, because it would match everywhere with
        // length 0 and i would never advance.
        for (qsizetype k = 0; k < Mezok.size() && talalt < 0; ++k)
            if (!Mezok[k].Nev.isEmpty()
                && QStringView(Script).mid(i, Mezok[k].Nev.size()).compare(Mezok[k].Nev, Qt::CaseInsensitive) == 0)
                talalt = k;
        if (talalt < 0) {
            out += Script[i++];
            continue;
        }
        out += ertekek[talalt];
        // Moves on by the length of the name in the script, whatever the length of the value.
        i += Mezok[talalt].Nev.size();
    }
    return out;
}

bool PRNDebugMod()
{
    // Debug copies are kept at installation 998 alone.
    return TNyomdaProfil::Aktualis().Fejleszto() && kxmsapptools::HasCmdLineParam(QStringLiteral("/prn_debug"));
}

QByteArray PRNFajlTartalom(const QString& Script)
{
    QString text = Script;
    // CR LF goes first. If single CRs were replaced before it, each CR LF would become two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Every break left starts a line: a value "12" with its carriage return, followed by the
    // script's own CR LF, gives the line "12" and then an empty one.
    QStringList sorok = text.split(QLatin1Char('\n'));
    // A text ending in a line break has no line after it.
    if (sorok.size() > 1 && sorok.last().isEmpty())
        sorok.removeLast();
    QByteArray out;
    for (const QString& s : sorok)
        out += codepage::EncodeAnsi(s) + "\r\n";
    return out;
}

QString PRNFajlIras(const QString& Script)
{
    const QByteArray tartalom = PRNFajlTartalom(Script);
    // The stamp has milliseconds; a name taken by another program's label
    // of the same millisecond is tried again a moment later.
    for (int proba = 0; proba < 100; ++proba) {
        const QString nev = QDir::temp().filePath(QStringLiteral("cimke") + FormatDateTime(QStringLiteral("mmddhhmmsszz"), Now())
                                                  + QStringLiteral(".prn"));
        QFile f(nev);
        // NewOnly tests for the name and creates the file in one step, so two programs cannot both
        // take it. A failed open with the file present means the name is taken; otherwise the
        // folder cannot be written and trying again would not help.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (f.exists()) {
                QThread::msleep(1);
                continue;
            }
            throw Exception(L("A címke fájl nem írható: ") + nev);
        }
        // The flush belongs to the check, since a full disk may show only when the buffer is
        // written out. The partial file is removed before raising.
        if (f.write(tartalom) != tartalom.size() || !f.flush()) {
            f.remove();
            throw Exception(L("A címke fájl nem írható: ") + nev);
        }
        // The file is closed as f goes out of scope, and from here on it is the caller's to
        // remove.
        return nev;
    }
    throw Exception(L("A címke fájl nem írható: ") + QDir::tempPath());
}

QString PRNDebugMappa()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tervix/PRN_DEBUG");
}

int PRNSpoolba(const QString& Fajl, const QString& Nyomtato, const QString& Talca, QString* Hiba)
{
    QFile f(Fajl);
    if (!f.open(QIODevice::ReadOnly)) {
        if (Hiba)
            *Hiba = f.errorString();
        // After a failed open Qt's error number is not zero, so the caller's test against 0 covers
        // an unreadable file as well.
        return int(f.error());
    }
    cupsprint::TCupsJob job;
    job.Printer = Nyomtato;
    job.Title = QFileInfo(Fajl).fileName();
    job.Tray = Talca;
    int status = 0;
    QString hiba;
    if (cupsprint::PrintRaw(job, f.readAll(), &hiba, &status) > 0)
        return 0;
    if (Hiba)
        *Hiba = hiba;
    return status;
}

QString PRNDebugMentes(const QString& Fajl, const QString& Info)
{
    const QString mappa = PRNDebugMappa();
    if (!QDir().mkpath(mappa))
        throw Exception(L("A mappa nem hozható létre: ") + mappa);
    // Both the stamp and n change on each round, so a taken name is not tried twice.
    for (int n = 1;; ++n) {
        const QString alap = mappa + QStringLiteral("/PRND_") + FormatDateTime(QStringLiteral("YYMMDD_HHNNSSZZZ"), Now())
                             + QLatin1Char('-') + QString::number(n);
        const QString nev = alap + QStringLiteral(".prn");
        if (QFile::exists(nev)) {
            QThread::msleep(25);
            continue;
        }
        // QFile::copy does not overwrite, so a file that appears after the test above makes the
        // copy fail and raise.
        if (!QFile::copy(Fajl, nev))
            throw Exception(L("A fájl nem másolható: ") + nev);
        QFile info(alap + QStringLiteral(".info"));
        if (!info.open(QIODevice::WriteOnly | QIODevice::Truncate) || info.write(codepage::EncodeAnsi(Info)) < 0)
            throw Exception(L("A fájl nem írható: ") + info.fileName());
        return nev;
    }
}

void PRNNyomtatas(const QString& Fajl, const QString& Nyomtato, const QString& Talca)
{
    if (PRNDebugMod()) {
        PRNDebugMentes(Fajl, QStringLiteral("SPOOL: ") + Nyomtato);
        return;
    }
    // Created only after the debug branch has returned, so there the file stays. Here the
    // destructor removes it on a normal return and also when the throw below leaves the function.
    struct TTorles {
        QString Fajl;
        ~TTorles() { QFile::remove(Fajl); }
    } torles{Fajl};
    QString hiba;
    const int kod = PRNSpoolba(Fajl, Nyomtato, Talca, &hiba);
    if (kod != 0)
        throw Exception(L("PRN fájl nyomtatási hiba! CUPS hibakód: ") + QString::number(kod)
                        + (hiba.isEmpty() ? QString() : QStringLiteral(" (") + hiba + QStringLiteral(")")));
}

int NyomtatoIndexNevbol(const QString& Szoveg)
{
    // Every name contains the empty text, so without this test the last printer would be returned.
    if (Szoveg.isEmpty())
        return -1;
    const QStringList nevek = qrprinters::PrinterNames();
    // Searching from the end makes the first hit the last match: in "Label A", "Office", "Label B"
    // the text "Label" gives 2.
    for (qsizetype i = nevek.size() - 1; i >= 0; --i)
        if (nevek[i].contains(Szoveg, Qt::CaseSensitive))
            return int(i);
    return -1;
}

TPrnSablon PrnSablonBetoltes(int Kod)
{
    // The query has no owner; the unique_ptr frees it on return and on the throw below.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select etfo_prnfile, datumformatum, etfo_konvertstring, nyomtato from etikettfo"
                                " where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    if (q->Eof())
        throw Exception(L("Nincs ilyen címke sablon: ") + QString::number(Kod));
    TPrnSablon s;
    s.Script = q->FieldByName(QStringLiteral("etfo_prnfile"))->AsString();
    s.DatumFormatum = q->FieldByName(QStringLiteral("datumformatum"))->AsString();
    s.Konvert = q->FieldByName(QStringLiteral("etfo_konvertstring"))->AsBoolean();
    s.Nyomtato = q->FieldByName(QStringLiteral("nyomtato"))->AsString();
    return s;
}

QList<TMezo> SablonMezok(TCimkeFajta Fajta, const QString& DatumFormatum, const TErtekFv& Ertek)
{
    const QString oszlop = QLatin1String(FajtaOszlop(Fajta));
    TDataSet* adatok = dmKonstansok::KonstansData->EtikettAdatok();
    QList<TMezo> mezok;
    // Walks the shared catalogue dataset and leaves it at its end. Ertek is called inside the
    // loop, so it must not move this cursor.
    for (adatok->First(); !adatok->Eof(); adatok->Next()) {
        // A field needs both marks: prn, and the column of the label kind.
        if (!adatok->FieldByName(QStringLiteral("prn"))->AsBoolean() || !adatok->FieldByName(oszlop)->AsBoolean())
            continue;
        const int kod = adatok->FieldByName(QStringLiteral("kod"))->AsInteger();
        mezok.append({QStringLiteral("<mezo%1>").arg(kod), Ertek(kod, DatumFormatum, QString()) + QLatin1Char('\r')});
    }
    return mezok;
}

void SablonPRNNyomtatas(const TPrnSablon& Sablon, TCimkeFajta Fajta, const TErtekFv& Ertek)
{
    // Tested before the log and the file, so a blank script leaves neither behind.
    if (UresScript(Sablon.Script)) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs PRN script!"));
        return;
    }
    TervixNaplo::Naploz(L("******** Címke nyomtatás *************"));
    // Converted once here, because Ertek expects format letters and not the Hungarian ones the
    // template stores.
    const QString formatum = TervixUtils::DatumFormatumMagyar(Sablon.DatumFormatum, QStringLiteral("yy.mm.dd"));
    const QString kesz = PRNMezokCsereje(Sablon.Script, SablonMezok(Fajta, formatum, Ertek), Sablon.Konvert);
    TervixNaplo::Naploz(L("Cserélt:--------------------"));
    // Logged before the file is written, so the filled script can be read in the log even when
    // writing or printing fails.
    TervixNaplo::Naploz(kesz);
    const QString fajl = PRNFajlIras(kesz);
    TervixNaplo::Naploz(L("Temp file:--------------------"));
    TervixNaplo::Naploz(fajl);
    TervixNaplo::Naploz(L("Nyomtató:--------------------"));
    TervixNaplo::Naploz(Sablon.Nyomtato);
    PRNNyomtatas(fajl, Sablon.Nyomtato);
}

}  // namespace CimkePrn
