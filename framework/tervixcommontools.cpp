#include "framework/tervixcommontools.h"

#include "base/kxtextfiles.h"
#include "framework/kxsimpletranstools.h"

#include <QUuid>

namespace TervixCommonTools {

QString EgySorosSzoveg(const QString& Text)
{
    QString s = Text;
    s.replace(u'\t', u' ');
    s = kxtextfiles::ReplaceLineBreaks(s, QStringLiteral(" "));
    s = kxtextfiles::ReplaceControlChars(s, QStringLiteral(" "));
    return s.trimmed();
}

QString CrossTrans(const QString& Text)
{
    return kxsimpletranstools::GlobalTransTool()->CrossTransEx(Text);
}

QString SzovegVesszovel(const QString& Text)
{
    return Text.isEmpty() ? QString() : Text + QStringLiteral(", ");
}

QString ListaElemVesszovel(const QString& Text) { return SzovegVesszovel(Text); }

QString IfThenStr(bool Flag, const QString& A, const QString& B) { return Flag ? A : B; }
int IfThenInt(bool Flag, int A, int B) { return Flag ? A : B; }
double IfThenFloat(bool Flag, double A, double B) { return Flag ? A : B; }
QObject* IfThenObject(bool Flag, QObject* A, QObject* B) { return Flag ? A : B; }
QWidget* IfThenForm(bool Flag, QWidget* A, QWidget* B) { return Flag ? A : B; }

QString PenznemNormalizalas(const QString& Code, bool EmptyIsHUF)
{
    for (const char* alias : {"Ft", "HU", "HUN", "Forint"})
        if (Code.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return QStringLiteral("HUF");
    if (Code.isEmpty() && EmptyIsHUF)
        return QStringLiteral("HUF");
    return Code;
}

bool PenznemEgyezik(const QString& A, const QString& B, bool EmptyIsHUF)
{
    return PenznemNormalizalas(A, EmptyIsHUF).compare(PenznemNormalizalas(B, EmptyIsHUF), Qt::CaseInsensitive)
           == 0;
}

QString GUIDSzoveg(bool Upper, bool Braces, bool Hyphens, bool SetVersion, int Hi, int Lo)
{
    QUuid g = QUuid::createUuid();
    if (SetVersion)
        g.data3 = quint16(Hi * 256 + Lo);
    QString d4;
    for (uchar b : g.data4)
        d4 += QStringLiteral("%1").arg(b, 2, 16, QChar(u'0'));
    QString s = QStringLiteral("%1").arg(g.data1, 8, 16, QChar(u'0'));
    const QString g2 = QStringLiteral("%1").arg(g.data2, 4, 16, QChar(u'0'));
    const QString g3 = QStringLiteral("%1").arg(g.data3, 4, 16, QChar(u'0'));
    if (Hyphens)
        s += u'-' + g2 + u'-' + g3 + u'-' + d4.left(4) + u'-' + d4.mid(4);
    else
        s += g2 + g3 + d4;
    s = s.toUpper();
    if (Braces)
        s = u'{' + s + u'}';
    return Upper ? s.toUpper() : s;
}

}  // namespace TervixCommonTools
