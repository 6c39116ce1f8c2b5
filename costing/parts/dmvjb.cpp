/*
 * Reads a job's attribute rows, compares them with the calculation and looks for the job's PDF
 * files on disk. One instance holds both queries, so the panel and the checks share SpecSQL:
 * SpecEllenorzes and CheckTagOldalszam reopen it and leave its cursor at a place of their own. The
 * serial rows depend on IvesTagFormShow, which sets the part that new rows are tied to. File
 * lookup runs from FajlNevek, which builds relative names, through FajlKereses, which resolves
 * them under a configured folder, to GetSoftproofFilename, which attaches the hits.
 */
#include "costing/parts/dmvjb.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/strutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "ui/guidatamodule.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

using TervixRovid::Tr;

// The list keeps the untranslated text while the dialog shows the translated one, so callers can
// compare entries whatever the language.
void Uzenet(QStringList& Uzenetek, const QString& Szoveg)
{
    Uzenetek << Szoveg;
    frmTervixMsgDialog::TervixShowMessage(Tr(Szoveg));
}

// Takes off one dot at most: "4512 A." becomes "4512 A", but "A.." becomes "A.".
QString PontNelkul(QString s)
{
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// With both separators refused, the "/" added by FajlNevek is the only one in a name, so
// FajlKereses always sees one folder and one file.
bool JoResz(const QString& s)
{
    return !s.isEmpty() && s != QLatin1String(".") && s != QLatin1String("..") && !s.contains(QLatin1Char('/')) &&
           !s.contains(QLatin1Char('\\'));
}

// A QPointer turns null when its object is destroyed, which lets GetVJBData build a new instance
// after VJBDataFelszabaditas.
QPointer<TVJBData> Peldany;

}  // namespace

TVJBBeallitas TVJBBeallitas::Olvasas()
{
    const TIniFile ini(ExtractProgramPath() + QStringLiteral("tervix4.ini"));
    const QString sz = QStringLiteral("Tervix");
    TVJBBeallitas b;
    // A missing key gives an empty folder, and FajlKereses then finds nothing instead of searching
    // the working directory.
    b.SoftProofPath = ini.ReadString(sz, QStringLiteral("SoftProofPath"), QString());
    b.ProdFilePath = ini.ReadString(sz, QStringLiteral("ProdFilePath"), QString());
    b.WSTDir = ini.ReadString(sz, QStringLiteral("WSTDir"), QString());
    return b;
}

TVJBData::TVJBData(const TVJBBeallitas& Beallitas, QObject* AOwner) : QObject(AOwner), FBeallitas(Beallitas)
{
    SpecSQL = CreateTervixQuery(this, QStringLiteral("select * from lsspecs where taska=:szam order by id"));
    Sorszamok = CreateTervixQuery(this, QStringLiteral("select * from tagsorszam where tag=:kod order by kod"), true,
                                  QStringLiteral("kod"));
    // The part's code comes from the query's current parameter, so a new serial row belongs to the
    // part opened last.
    Sorszamok->AfterInsert = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("tag"))->SetAsInteger(Sorszamok->ParamByName(QStringLiteral("kod"))->AsInteger());
    };
}

bool TVJBData::IvesTagFormShow(int Taska, int Tag, bool Sorszamozas)
{
    TervixNaplo::Naploz(QStringLiteral("VJB íves tag show"));
    FSorszamSzerkesztheto = !Sorszamozas;
    TervixQuery::ReopenByParam(SpecSQL, QStringLiteral("szam"), Taska, true);
    TervixQuery::ReopenByParam(Sorszamok, QStringLiteral("kod"), Tag, true);
    return true;
}

bool TVJBData::IvesTagFormClose()
{
    // A row still being edited has to be posted before the query closes, or its last entry would
    // not be stored here. Testing Active first lets the panel close even if it was never shown.
    if (Sorszamok->Active() && (Sorszamok->State() == dsEdit || Sorszamok->State() == dsInsert))
        Sorszamok->Post();
    Sorszamok->Close();
    SpecSQL->Close();
    return true;
}

void TVJBData::SorszamTorles()
{
    try {
        if (Sorszamok->Active() && !Sorszamok->IsEmpty())
            Sorszamok->Delete();
    } catch (const std::exception& e) {
        // The failure is logged and goes no further, so the caller cannot tell a failed delete
        // from a done one.
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
    }
}

TSpecEgyezes TVJBData::SpecEllenorzes(int Taska, const QString& Papirnev)
{
    TervixQuery::ReopenByParam(SpecSQL, QStringLiteral("szam"), Taska, true);
    TSpecEgyezes e;
    for (SpecSQL->First(); !SpecSQL->Eof(); SpecSQL->Next()) {
        // The value is compared exactly, including case and spaces, and in every row whatever its
        // AttributeName. The loop runs to the end because the two flags may come from different
        // rows.
        if (SpecSQL->FieldByName(QStringLiteral("AttributeValue"))->AsString() == Papirnev)
            e.PapirMegvan = true;
        if (SpecSQL->FieldByName(QStringLiteral("AttributeName"))->AsString().contains(QStringLiteral("PMS#")) &&
            !SpecSQL->FieldByName(QStringLiteral("AttributeValue"))->AsString().trimmed().isEmpty())
            e.PmsKell = true;
    }
    return e;
}

QStringList TVJBData::CheckTagOldalszam(int Taska, int Munka)
{
    QStringList uzenetek;
    QVariant v;
    // A calculation without parts has a null sum, which toInt turns into 0.
    TervixQuery::GetSQLValue(QStringLiteral("select sum(oldal) as oldal from tag where munka=:munka"),
                             {QStringLiteral("munka")}, {Munka}, QStringLiteral("oldal"), v);
    const int kalk = v.toInt();
    TervixQuery::ReopenByParam(SpecSQL, QStringLiteral("szam"), Taska, false);
    // Returns the first row whose name matches in any case. Van tells a missing attribute from one
    // whose value is 0, and each call starts again from the first row.
    auto ertek = [this](const QString& Nev, bool& Van) {
        Van = false;
        for (SpecSQL->First(); !SpecSQL->Eof(); SpecSQL->Next()) {
            if (SpecSQL->FieldByName(QStringLiteral("AttributeName"))->AsString().compare(Nev, Qt::CaseInsensitive) ==
                0) {
                Van = true;
                const QString s = SpecSQL->FieldByName(QStringLiteral("AttributeValue"))->AsString().trimmed();
                bool ok = false;
                const int n = s.toInt(&ok);
                // A blank value or text such as "64 pp" raises here instead of passing as 0, so
                // the whole check ends without a result.
                if (!ok)
                    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
                return n;
            }
        }
        return 0;
    };
    bool van = false;
    int spec = ertek(QStringLiteral("Number of Total pages"), van);
    if (!van)
        Uzenet(uzenetek, QStringLiteral("\"Number of Total pages\" nem található."));
    else if (spec == 0) {
        // The body pages stand in when the total is present but 0: total 0, body 64 and a
        // calculation of 64 give no message. A missing total does not get this fallback.
        bool torzs = false;
        const int b = ertek(QStringLiteral("Number of Body Pages"), torzs);
        if (torzs)
            spec = b;
    }
    // Without a usable count both figures are shown and no mismatch is reported. A missing total
    // leaves spec at 0, so this message follows the "nem található" one.
    if (spec < 1)
        Uzenet(uzenetek, QStringLiteral("specifikáció ") + QString::number(spec) + QStringLiteral(" kalkuláció ") +
                             QString::number(kalk));
    else if (spec != kalk)
        Uzenet(uzenetek, QStringLiteral("A specifikáció és a kalkuláció oldalszáma nem egyezik! (") +
                             QString::number(kalk) + QStringLiteral(" <> ") + QString::number(spec) +
                             QLatin1Char(')'));
    return uzenetek;
}

// Values 2 and 3 are kept as they are. Otherwise 0 becomes 1 when no part has more than one colour
// on a side, and 1 becomes 0 when some part has. The caller has to post the row, which is in edit
// even if nothing changed.
void TVJBData::GetProofkell(TDataSet* Taska)
{
    TField* proof = Taska->FieldByName(QStringLiteral("proofkell"));
    if (proof->AsInteger() == 2 || proof->AsInteger() == 3)
        return;
    if (Taska->State() != dsEdit && Taska->State() != dsInsert)
        Taska->Edit();
    const bool tobbszin = TervixQuery::SQLHasRows(
        QStringLiteral("select tag.kod from tag inner join munka on munka.kod=tag.munka and munka.taska=:szam "
                       "where szin1>1 or szin2>1"),
        {QStringLiteral("szam")}, {Taska->FieldByName(QStringLiteral("szam"))->AsInteger()});
    if (!tobbszin && proof->AsInteger() == 0)
        proof->SetAsInteger(1);
    else if (tobbszin && proof->AsInteger() == 1)
        proof->SetAsInteger(0);
}

// For code "4512", language "HUN" and version "A." the names are "4512 A", "4512_HUN_A" and
// "4512_HU_A", each after the family code and "/". A refused name stays in the list as an empty
// entry.
QStringList TVJBData::FajlNevek(const QString& Familycode, const QString& Code, const QString& Nyelv,
                                const QString& Version)
{
    const QString kod = Code.trimmed(), ver = Version.trimmed(), nyelv = Nyelv.trimmed();
    auto nev = [&](const QString& Fajl) {
        const QString f = PontNelkul(Fajl);
        return JoResz(Familycode) && JoResz(f) ? Familycode + QLatin1Char('/') + f : QString();
    };
    QStringList n;
    n << nev(kod + QLatin1Char(' ') + ver);
    n << nev(kod + QLatin1Char('_') + nyelv + QLatin1Char('_') + ver);
    // A language of one or two characters would only repeat the name above, so it adds no third
    // one.
    if (Nyelv.length() > 2)
        n << nev(kod + QLatin1Char('_') + Nyelv.left(2).trimmed() + QLatin1Char('_') + ver);
    return n;
}

QString TVJBData::FajlKereses(const QString& Mappa, const QString& Nev)
{
    if (Mappa.isEmpty() || Nev.isEmpty())
        return QString();
    QDir d(Mappa);
    const QStringList reszek = Nev.split(QLatin1Char('/'));
    for (int i = 0; i < reszek.size(); ++i) {
        const bool utolso = i == reszek.size() - 1;
        // The last part may match only a file and the earlier ones only folders. Sorting by name
        // makes the choice stable when entries differ just in case.
        const QStringList elemek =
            d.entryList(utolso ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QString talalt;
        for (const QString& e : elemek)
            if (e.compare(reszek[i], Qt::CaseInsensitive) == 0) {
                talalt = e;
                break;
            }
        // A folder that does not exist lists no entries and therefore ends here too.
        if (talalt.isEmpty())
            return QString();
        if (utolso)
            return d.filePath(talalt);
        d.setPath(d.filePath(talalt));
    }
    return QString();
}

QString TVJBData::GetSoftproofFilename(TDataSet* Taska)
{
    auto s = [Taska](const char* m) { return Taska->FieldByName(QLatin1String(m))->AsString(); };
    const int szam = Taska->FieldByName(QStringLiteral("szam"))->AsInteger();
    QString utolso;
    // The loop does not stop at a hit, so files of several names may be attached. The returned
    // name is the last in the list, found or not, and may be empty.
    for (const QString& n : FajlNevek(s("familycode"), s("code"), s("nyelv"), s("version"))) {
        utolso = n;
        if (n.isEmpty())
            continue;
        const QString prod = FajlKereses(FBeallitas.ProdFilePath, n + QStringLiteral(".pdf"));
        if (!prod.isEmpty() && GuiAdatmodul)
            GuiAdatmodul->TaskaFajlCsatolas(this, szam, QStringLiteral("Termelési fájl"), prod);
        QString soft = FajlKereses(FBeallitas.SoftProofPath, n + QStringLiteral("_sof.pdf"));
        // The "_soft.pdf" spelling is tried only when there is no "_sof.pdf" file.
        if (soft.isEmpty())
            soft = FajlKereses(FBeallitas.SoftProofPath, n + QStringLiteral("_soft.pdf"));
        if (!soft.isEmpty() && GuiAdatmodul)
            GuiAdatmodul->TaskaFajlCsatolas(this, szam, QStringLiteral("Soft proof"), soft);
    }
    return utolso;
}

namespace dmVJB {

TVJBData* GetVJBData()
{
    // The instance has no owner and lives until VJBDataFelszabaditas. The settings are read just
    // here, so a changed ini file takes effect after the instance is freed and made again.
    if (!Peldany)
        Peldany = new TVJBData(TVJBBeallitas::Olvasas());
    return Peldany.data();
}

void VJBDataFelszabaditas()
{
    delete Peldany.data();
}

}  // namespace dmVJB
