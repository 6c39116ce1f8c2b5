/*
 * Derives the year sign of invoice numbers from a date and compares it with the one stored in
 * szadm. The sign's length gives the format, the format gives the sign, and the reminder appears
 * only when the stored sign is behind.
 */
#include "communication/attachments/szamlajel.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"

namespace szamlajel {

namespace {

using TervixRovid::Tr;

}  // namespace

int SzamlaJelEvHossz()
{
    return TervixCommonTools::IsNyomda(446) ? 4 : 2;
}

QString SzamlaJelFormatum()
{
    // Length 2 makes "yy/" and length 4 makes "yyyy/", so the stored sign has to be kept in the
    // same length for the comparison to mean anything.
    return QString(SzamlaJelEvHossz(), QLatin1Char('y')) + QLatin1Char('/');
}

QString SzamlaJelDatumbol(TDateTime Datum)
{
    // The sign is written with a slash whatever the workstation's date separator.
    TFormatSettings fs = FormatSettings();
    fs.DateSeparator = QLatin1Char('/');
    return FormatDateTime(SzamlaJelFormatum(), Datum, fs);
}

QString SzamlaJelMai()
{
    return SzamlaJelDatumbol(Date());
}

QString SzamlaJelOlvasas()
{
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select jel from szadm"), QStringLiteral("jel"), v);
    return v.isNull() ? QString() : v.toString();
}

bool SzamlaJelElavult()
{
    // A missing row or a null jel reads as empty text, which sorts before "21/" and so counts as
    // behind.
    return SzamlaJelOlvasas() < SzamlaJelMai();
}

QString UjEvFigyelmeztetesSzoveg()
{
    return Tr(QStringLiteral("Új év!")) + QLatin1Char('\r')
           + Tr(QStringLiteral("Kérjük, hogy a számla sorszámok aktualizálását végezze el a \"Számla beállítások\" menüben!"))
           + QLatin1Char('(') + Tr(QStringLiteral("új jel")) + QStringLiteral(": \"") + SzamlaJelMai()
           + QStringLiteral("\")");
}

void UjEvSzamlaSorszamFigyelmeztetes()
{
    if (SzamlaJelElavult())
        frmTervixMsgDialog::TervixShowMessage(UjEvFigyelmeztetesSzoveg());
}

}  // namespace szamlajel
